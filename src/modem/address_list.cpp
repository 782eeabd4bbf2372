/*
 * Scans the text once, turning each maximal run of decimal digits into one byte of its value
 * modulo 256, so "1, 300" yields the bytes 1 and 44.
 */
#include "modem/address_list.h"

#include "base/number_text.h"

namespace voz {

Bytes ParseAddressList(std::string_view text) {
    Bytes addresses;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        addresses.push_back(static_cast<char>(StrToInt(text.substr(start, i - start)) & 0xFF));
    }
    return addresses;
}

}  // namespace voz
