#pragma once

#include <string>
#include <vector>

namespace voz {

// One line of comma-separated values ending in "\n". A field holding a comma, a quote or a
// line break is quoted, its quotes doubled, so that any text reads back as it was.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace voz
