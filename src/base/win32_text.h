#pragma once

#include <string>
#include <string_view>

namespace voz {

// Windows speaks UTF-16; the program keeps its texts and paths in UTF-8.
std::wstring wideFromUtf8(std::string_view text);
std::string utf8FromWide(std::wstring_view text);

}  // namespace voz
