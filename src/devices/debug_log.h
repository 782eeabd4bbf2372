#pragma once

#include <string_view>

namespace voz {

// Debug output by category, off unless the environment variable VOZ_DEBUG names the category
// (a comma-separated list, or "all"). Lines go to the standard error stream.
bool DebugEnabled(std::string_view category);
void DebugLog(std::string_view category, std::string_view line);

}  // namespace voz
