#pragma once

#include <string>
#include <string_view>

namespace voz {

// Texts travel to and from a concentrator in the OEM code page 866, while the program keeps
// them in 1251. Both directions map a character to the same character of the other page; one
// that the other page lacks becomes "?". The lower half (ASCII) is the same in both.
char CharToOem(char ansi);
char OemToChar(char oem);
std::string CharToOem(std::string_view ansi);
std::string OemToChar(std::string_view oem);

}  // namespace voz
