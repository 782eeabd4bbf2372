/*
 * Turns a configuration file's bytes into the image's hex text, and moves images between files and
 * the device layer's hex form. Loading reads the whole file and lets ConfigurationImageOfFile
 * decide how to read it. Saving writes the hex text as given.
 */
#include "devices/configuration_file.h"

#include <cctype>

#include "base/bytes.h"
#include "config/fe_stream.h"

namespace voz {

std::optional<std::string> ConfigurationImageOfFile(std::string_view Contents) {
    std::string digits;
    digits.reserve(Contents.size());
    for (const char c : Contents) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isspace(u)) continue;
        if (!std::isxdigit(u))
            return Contents.empty() ? std::nullopt : std::optional(toHex(Contents));
        digits += static_cast<char>(std::toupper(u));
    }
    // A file of only white space, or with an odd digit count such as 3, gives no image.
    if (digits.empty() || digits.size() % 2 != 0) return std::nullopt;
    return digits;
}

std::optional<std::string> LoadConfigurationImage(const std::string& FileName, std::string& Error) {
    Bytes contents;
    if (!ReadWholeFile(FileName, contents, Error)) return std::nullopt;
    auto image = ConfigurationImageOfFile(contents);
    if (!image) Error = "the file holds no configuration image";
    return image;
}

bool SaveConfigurationImage(const std::string& FileName, std::string_view HexImage,
                            std::string& Error) {
    return WriteFileAtomically(FileName, HexImage, Error);
}

}  // namespace voz
