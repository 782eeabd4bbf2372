/*
 * Asks the system for a code's message text, trims trailing line breaks, spaces and full stops,
 * and falls back to "error N" when nothing is left.
 */
#include "base/win32_error_text.h"

#include <windows.h>

#include "base/win32_text.h"

namespace voz {

std::string win32ErrorText(unsigned long code) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // A null buffer gives an empty text, which ends in the "error N" fallback.
    std::wstring text(buffer != nullptr ? buffer : L"", length);
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                             text.back() == L'.'))
        text.pop_back();
    if (text.empty()) return "error " + std::to_string(code);
    return utf8FromWide(text);
}

}  // namespace voz
