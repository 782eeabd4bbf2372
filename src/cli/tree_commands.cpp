// Image files as JSON: a section is {"slot": N, "type": 0, "items": [...]} (the root has no
// "slot"), a parameter {"slot": N, "type": T, "hex": "A1B2..."} with its raw value bytes.

#include <iostream>
#include <memory>
#include <set>
#include <string>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "base/bytes.h"
#include "cli/commands.h"
#include "config/fe_root_section.h"

namespace voz::cli {

namespace {

using Json = nlohmann::ordered_json;

// A section nested as deep as an image holds is a JSON object at depth 2 * MaxDepth (each
// level adds an "items" array); its parameters are objects one array deeper.
constexpr int MaxJsonDepth = 2 * static_cast<int>(IFESection::MaxDepth) + 2;

// Every failure in the tree commands exits with code 1.
[[noreturn]] void fail(const std::string& reason) {
    std::cerr << reason << '\n';
    throw CLI::RuntimeError(1);
}

// Recurses into child sections, taking only the "items" of the child's result, because the entry
// already carries the child's slot and type. Any item that is not a section is read as an
// IFEParam.
Json SectionToJson(const IFESection& section) {
    Json items = Json::array();
    for (const auto& item : section.GetItems()) {
        Json entry = {{"slot", item->GetIndex()}, {"type", item->GetType()}};
        if (const auto* child = dynamic_cast<const IFESection*>(item.get())) {
            entry["items"] = SectionToJson(*child)["items"];
        } else {
            Bytes buffer;
            static_cast<const IFEParam&>(*item).ReadBuffer(buffer);
            entry["hex"] = toHex(buffer);
        }
        items.push_back(std::move(entry));
    }
    // The returned object has no "slot"; for the root it is printed as is.
    return {{"type", feSection}, {"items", std::move(items)}};
}

void dumpTree(const std::string& path) {
    Bytes image;
    std::string error;
    if (!ReadWholeFile(path, image, error)) fail(error);
    // dump(2) indents each level by two spaces.
    std::cout << SectionToJson(*OpenRootSection(image)).dump(2) << '\n';
}

// Rejects a missing key, a negative or fractional number (is_number_unsigned fails) and anything
// above 255: "slot": 256 and "slot": -1 both fail.
unsigned ByteField(const Json& item, const char* key, const std::string& where) {
    const auto it = item.find(key);
    if (it == item.end() || !it->is_number_unsigned() || *it > 255)
        fail(where + ": \"" + key + "\" must be a number from 0 to 255");
    return it->get<unsigned>();
}

const Json& ItemsOf(const Json& section, const std::string& where) {
    const auto it = section.find("items");
    if (it == section.end() || !it->is_array())
        fail(where + ": a section needs an \"items\" array");
    return *it;
}

// where grows into a path such as "root.items[2].items[0]", so every message points at the
// offending item. Slots are checked for duplicates within one section only; sections and
// parameters are created on demand by GetSection and GetParam.
void FillSection(IFESection& section, const Json& items, const std::string& where) {
    std::set<unsigned> slots;
    for (std::size_t k = 0; k < items.size(); ++k) {
        const Json& item = items[k];
        const std::string at = where + ".items[" + std::to_string(k) + "]";
        if (!item.is_object()) fail(at + ": an item must be an object");
        const auto slot = static_cast<std::uint8_t>(ByteField(item, "slot", at));
        const auto type = static_cast<std::uint8_t>(ByteField(item, "type", at));
        if (!slots.insert(slot).second)
            fail(at + ": slot " + std::to_string(slot) + " given twice");
        // A section item ignores any "hex" it has, and a parameter ignores any "items".
        if (type == feSection) {
            FillSection(*section.GetSection(slot, true), ItemsOf(item, at), at);
            continue;
        }
        const auto hex = item.find("hex");
        if (hex == item.end() || !hex->is_string())
            fail(at + ": a parameter needs a \"hex\" string");
        const std::optional<Bytes> value = fromHex(hex->get<std::string>());
        if (!value) fail(at + ": \"hex\" is not a hexadecimal byte string");
        // The size is narrowed to uint16 for SetArray, so longer values are refused first.
        if (value->size() > 0xFFFF) fail(at + ": a value holds at most 65535 bytes");
        section.GetParam(slot, true, type)
            ->SetArray(*value, static_cast<std::uint16_t>(value->size()), 1);
    }
}

void buildTree(const std::string& jsonPath, const std::string& outPath) {
    Bytes text;
    std::string error;
    if (!ReadWholeFile(jsonPath, text, error)) fail(error);
    // Deeper JSON could not make a tree that saves, and building it would exhaust the stack:
    // it is cut while it is read.
    bool tooDeep = false;
    // Once the depth limit is passed, the callback returns false for every later event, so the
    // rest of the input is dropped; parsing without exceptions then yields a discarded value.
    const Json::parser_callback_t limitDepth = [&](int depth, Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth > MaxJsonDepth) tooDeep = true;
        return !tooDeep;
    };
    const Json tree = Json::parse(text, limitDepth, false);
    // Checked before is_discarded, so that a cut-off parse reports depth, not plain invalid JSON.
    if (tooDeep)
        fail(jsonPath + ": not valid JSON (nested deeper than " + std::to_string(MaxJsonDepth) +
             " levels)");
    if (tree.is_discarded()) fail(jsonPath + ": not valid JSON");
    // ByteField reports a missing or malformed root "type" with its own message before this
    // comparison runs.
    if (!tree.is_object() || ByteField(tree, "type", "root") != feSection)
        fail("root: the root must be a section object with \"type\": 0");
    auto root = NewRootSection();
    FillSection(*root, ItemsOf(tree, "root"), "root");
    // The file is written only after the whole tree has been filled and serialised, so a bad item
    // leaves any existing output file untouched.
    const FESaveResult saved = root->SaveToBytes();
    if (!saved) fail("cannot write the tree: " + saved.error);
    if (!WriteFileAtomically(outPath, saved.image, error)) fail(error);
}

}  // namespace

// imagePath is the input of dump and the output of build; only one subcommand runs, so sharing it
// cannot clash.
void addTreeCommands(CLI::App& app) {
    auto* tree = app.add_subcommand("tree", "Show or build configuration images as JSON");
    tree->require_subcommand(1);

    struct Options {
        std::string imagePath;
        std::string jsonPath;
    };
    auto opts = std::make_shared<Options>();

    auto* dump = tree->add_subcommand("dump", "Print the tree of an image file as JSON");
    dump->add_option("FILE", opts->imagePath, "image file")->required();
    dump->callback([opts] { dumpTree(opts->imagePath); });

    auto* build = tree->add_subcommand("build", "Write the image of a tree given as JSON");
    build->add_option("JSON-FILE", opts->jsonPath, "tree as JSON")->required();
    build->add_option("-o,--output", opts->imagePath, "image file to write")->required();
    build->callback([opts] { buildTree(opts->jsonPath, opts->imagePath); });
}

}  // namespace voz::cli
