/*
 * Tests `vozctl tree build`, which turns a JSON description of sections and parameters into an
 * image file, and `tree dump`, which prints an image back as JSON. A fixed example must build to
 * an exact byte image and dump back to the identical JSON text. Bad JSON, bad fields, nesting that
 * is too deep and values too long for their type must fail with exit 1 and leave no file beside
 * the input. Each test works in its own temporary directory, created in SetUp and removed in
 * TearDown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "vozctl_runner.h"

namespace {

// The tree of a root with byte 5 in slot 1, "abc" in slot 2 and a section in slot 3 holding
// the word 1234h, as `tree dump` prints it.
const std::string exampleJson = R"({
  "type": 0,
  "items": [
    {
      "slot": 1,
      "type": 1,
      "hex": "05"
    },
    {
      "slot": 2,
      "type": 9,
      "hex": "616263"
    },
    {
      "slot": 3,
      "type": 0,
      "items": [
        {
          "slot": 0,
          "type": 2,
          "hex": "3412"
        }
      ]
    }
  ]
}
)";

// The 32-byte image that exampleJson must build to; the length is given because the bytes include
// zeros.
const std::string exampleImage(
    "\x14\x00\x00\x00\x03\x01\x01\x05\x00\x02\x09\x11\x00\x03\x00\x16\x00\x03\x61\x62\x63\x6A"
    "\x08\x00\x00\x00\x01\x00\x02\x34\x12\x25",
    32);

// A root holding sections nested `levels` deep, the innermost with one byte parameter.
std::string nestedSections(int levels) {
    // Each level wraps the next in an array and an object, so the nesting grows by two per level;
    // 256 levels must build and 257 must be refused.
    std::string json = R"({"type": 0, "items": )";
    for (int k = 0; k < levels; ++k) json += R"([{"slot": 0, "type": 0, "items": )";
    json += R"([{"slot": 1, "type": 1, "hex": "07"}])";
    for (int k = 0; k < levels; ++k) json += "}]";
    return json + "}";
}

class TreeCliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tree_cli_XXXXXX").string();
        // mkdtemp fills in the X's in the string's own buffer, which then names the directory.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string write(const std::string& name, const std::string& content) {
        // The path is returned so the call can sit inside an argument list.
        const std::string path = dir / name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    static std::string read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    std::filesystem::path dir;
};

TEST_F(TreeCliTest, BuildWritesTheImageAndDumpGivesTheJsonBack) {
    const std::string image = (dir / "example.voz").string();
    const VozctlResult built =
        runVozctl({"tree", "build", write("tree.json", exampleJson), "-o", image});
    ASSERT_EQ(built.exitCode, 0) << built.err;
    EXPECT_EQ(read(image), exampleImage);

    const VozctlResult dumped = runVozctl({"tree", "dump", image});
    EXPECT_EQ(dumped.exitCode, 0) << dumped.err;
    EXPECT_EQ(dumped.out, exampleJson);
}

TEST_F(TreeCliTest, DumpOfAnEmptyImageIsAnEmptyRoot) {
    const VozctlResult r =
        runVozctl({"tree", "dump", write("empty.voz", std::string(6, '\0').replace(0, 1, "\x04"))});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"type\": 0,\n  \"items\": []\n}\n");
}

TEST_F(TreeCliTest, FailuresLeaveNoImage) {
    struct Case {
        const char* name;
        std::string json;
        std::string errPart;
    };
    // 600 hex digits make 300 bytes, the count the error reports.
    const std::string longHex(600, 'A');
    const Case cases[] = {
        {"not JSON", "{\"type\": 0, ", "not valid JSON"},
        {"root not a section", R"({"type": 1, "items": []})", "root must be a section"},
        {"no items", R"({"type": 0})", "root: a section needs an \"items\" array"},
        {"slot out of range", R"({"type": 0, "items": [{"slot": 256, "type": 1, "hex": "00"}]})",
         "root.items[0]: \"slot\" must be a number from 0 to 255"},
        {"slot twice",
         R"({"type": 0, "items": [{"slot": 1, "type": 1, "hex": "00"}, {"slot": 1, "type": 1, "hex": "01"}]})",
         "root.items[1]: slot 1 given twice"},
        {"no hex", R"({"type": 0, "items": [{"slot": 1, "type": 1}]})", "needs a \"hex\" string"},
        {"bad hex", R"({"type": 0, "items": [{"slot": 1, "type": 1, "hex": "0G"}]})",
         "not a hexadecimal byte string"},
        {"nested section without items",
         R"({"type": 0, "items": [{"slot": 4, "type": 0, "items": [{"slot": 2, "type": 0}]}]})",
         "root.items[0].items[0]: a section needs an \"items\" array"},
        {"sections nested deeper than an image holds", nestedSections(257),
         "not valid JSON (nested deeper than 514 levels)"},
        {"sections nested 3000 deep", nestedSections(3000),
         "not valid JSON (nested deeper than 514 levels)"},
        {"arrays nested 100000 deep", std::string(100000, '[') + std::string(100000, ']'),
         "not valid JSON (nested deeper than 514 levels)"},
        {"value its type cannot carry",
         R"({"type": 0, "items": [{"slot": 7, "type": 9, "hex": ")" + longHex + R"("}]})",
         "cannot write the tree: parameter 7: 300 elements"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string image = (dir / "out.voz").string();
        // Every case rewrites in.json and uses the same output name.
        const VozctlResult r = runVozctl({"tree", "build", write("in.json", c.json), "-o", image});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(image));
        // Apart from the missing output, the directory must hold only in.json, so no partial or
        // temporary file is left behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);  // in.json
    }
}

TEST_F(TreeCliTest, SectionsAsDeepAsAnImageHoldsAreBuilt) {
    const std::string image = (dir / "deep.voz").string();
    const VozctlResult r =
        runVozctl({"tree", "build", write("deep.json", nestedSections(256)), "-o", image});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(image));
}

TEST_F(TreeCliTest, MissingFilesAreReported) {
    const std::string missing = (dir / "missing").string();
    // Both subcommands get a file that does not exist; each must exit with 1 and name the file in
    // a "cannot open" message.
    for (const auto& args :
         {std::vector<std::string>{"tree", "dump", missing},
          std::vector<std::string>{"tree", "build", missing, "-o", missing + ".voz"}}) {
        const VozctlResult r = runVozctl(args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("cannot open " + missing), std::string::npos) << r.err;
    }
}

}  // namespace
