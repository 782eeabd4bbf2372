/*
 * Checks that CsvLine joins fields with commas and ends the line with LF. A field is wrapped in
 * quotes only when it holds a comma, a quote, CR or LF, and any quote inside it is doubled.
 */
#include <gtest/gtest.h>

#include "base/csv_line.h"

namespace voz {
namespace {

TEST(CsvLineTest, FieldsAreQuotedOnlyWhenTheyMustBe) {
    struct Case {
        const char* name;
        std::vector<std::string> fields;
        const char* line;
    };
    const Case cases[] = {
        {"plain", {"1", "Время", ""}, "1,Время,\n"},
        {"comma", {"Температура, С", "2"}, "\"Температура, С\",2\n"},
        {"quotes doubled", {"a\"b"}, "\"a\"\"b\"\n"},
        {"line breaks", {"a\nb", "c\rd"}, "\"a\nb\",\"c\rd\"\n"},
        {"no fields", {}, "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CsvLine(c.fields), c.line);
    }
}

}  // namespace
}  // namespace voz
