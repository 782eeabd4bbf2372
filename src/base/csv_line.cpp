/*
 * Joins fields with commas, quoting only those that need it.
 */
#include "base/csv_line.h"

namespace voz {
namespace {

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    // The field a"b is written as "a""b".
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i != 0) line += ',';
        line += csvField(fields[i]);
    }
    // An empty field list still gives the line "\n".
    return line + '\n';
}

}  // namespace voz
