#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace voz {

// The configuration image keeps the seven password characters scrambled: nibbles swapped,
// then XOR 0x55. The scrambling is its own inverse.

// The password at byte `At` of an image as 14 upper-case hex digits of its characters.
std::string ReadImagePassword(std::string_view Image, std::size_t At);

// Stores the password given as 14 hex digits of its characters; false, with the image
// untouched, when the text is not exactly that or the field lies outside the image.
bool WriteImagePassword(std::string& Image, std::size_t At, std::string_view PasswordHex);

}  // namespace voz
