#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace voz {

// A concentrator configuration file holds the image as the device layer does: hex text, two
// upper-case characters a byte. Files made elsewhere are taken as hex text in either case with
// any white space, or, when they hold anything else, as a raw dump of the memory.

// The image's hex text of a file's contents; none for a file with nothing in it or with an
// odd number of hex digits.
std::optional<std::string> ConfigurationImageOfFile(std::string_view Contents);

// Reads the image from a file; none with the reason in `Error`.
std::optional<std::string> LoadConfigurationImage(const std::string& FileName, std::string& Error);

// Writes the image through a temporary file and a rename; false with the reason in `Error`.
bool SaveConfigurationImage(const std::string& FileName, std::string_view HexImage,
                            std::string& Error);

}  // namespace voz
