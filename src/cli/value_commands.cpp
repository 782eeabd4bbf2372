/*
 * Adds the value decode, value encode and units subcommands. decode and encode share the CODEC and
 * SIZE positionals through addField and pass them to DecodeValue and EncodeValue. units builds one
 * JSON array from MeasureGroups and prints it either as JSON or as indented text. Each malformed
 * argument exits with code 2.
 */
#include "cli/value_commands.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "adapters/measure_units.h"
#include "adapters/value_codec.h"

namespace voz::cli {

namespace {

using Json = nlohmann::ordered_json;

constexpr int ExitBadInput = 2;

[[noreturn]] void fail(const std::string& reason) {
    std::cerr << reason << '\n';
    throw CLI::RuntimeError(ExitBadInput);
}

// Integers in decimal, decimal fractions in the shortest text that reads back to the same
// double.
std::string valueText(Extended value, int codec) {
    // Non-float codecs print the value truncated to int64, so 12.0 prints as "12".
    if (!IsFloatCodec(codec)) return std::to_string(static_cast<std::int64_t>(value));
    char text[64];
    // to_chars without a precision gives the shortest round-trip text, but of the double, so any
    // extra precision of Extended is dropped first.
    const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(value)).ptr;
    return std::string(text, end);
}

Extended numberOf(const std::string& text) {
    char* end = nullptr;
    // strtold also accepts leading spaces, "inf", "nan" and hex floats such as "0x1p3"; the end
    // check only rejects trailing text like "12x".
    const Extended value = std::strtold(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size()) fail("not a number: " + text);
    return value;
}

void printUnits(bool json) {
    Json groups = Json::array();
    for (const TMeasureGroup& g : MeasureGroups) {
        Json units = Json::array();
        for (const TMeasure& m : g.Measures) {
            // Units with factor -1 are left out of both outputs, so the text indices count listed
            // units only: if the second unit is skipped, the third prints as index 1.
            if (m.Factor == -1) continue;
            units.push_back({{"name", m.Name}, {"short", m.ShortName}, {"factor", m.Factor}});
        }
        groups.push_back({{"index", g.Id}, {"group", g.Name}, {"units", units}});
    }
    if (json) {
        std::cout << groups.dump(2) << '\n';
        return;
    }
    for (const Json& g : groups) {
        std::cout << g["index"].get<int>() << ' ' << g["group"].get<std::string>() << '\n';
        int index = 0;
        for (const Json& u : g["units"]) {
            std::cout << "  " << index++ << ' ' << u["name"].get<std::string>() << " \""
                      << u["short"].get<std::string>() << "\" " << u["factor"].dump() << '\n';
        }
    }
}

}  // namespace

void addValueCommands(CLI::App& app) {
    struct Options {
        int codec = 0;
        int size = 0;
        std::string text;
        bool json = false;
    };
    auto opts = std::make_shared<Options>();

    auto* value = app.add_subcommand("value", "Decode or encode a numeric field of hex text");
    value->require_subcommand(1);
    // Used at once on both subcommands, so capturing opts by reference is enough; both subcommands
    // write the same codec and size fields.
    const auto addField = [&](CLI::App* cmd) {
        // Any byte value is accepted as a codec, not only 0..8.
        cmd->add_option("CODEC", opts->codec, "codec 0..8 (others decode to -1300000)")
            ->required()
            ->check(CLI::Range(0, 255));
        cmd->add_option("SIZE", opts->size, "field size in bytes")
            ->required()
            ->check(CLI::Range(0, MaxFieldSize));
    };
    auto* decode = value->add_subcommand("decode", "Print the value of a field");
    addField(decode);
    decode->add_option("HEX", opts->text, "the field's hex text")->required();
    decode->callback([opts] {
        const Extended v = DecodeValue(opts->text, opts->codec, opts->size);
        // A NoValue result is printed through the unsigned path, so it always appears as an
        // integer even for a float codec.
        std::cout << valueText(v, v == NoValue ? vcUnsigned : opts->codec) << '\n';
    });
    auto* encode = value->add_subcommand("encode", "Print the hex text of a value");
    addField(encode);
    encode->add_option("NUMBER", opts->text, "the value (decimal, may be negative or 1e200)")
        ->required();
    encode->callback([opts] {
        std::cout << EncodeValue(opts->codec, opts->size, numberOf(opts->text)) << '\n';
    });

    auto* units = app.add_subcommand("units", "List the measure groups and their units");
    units->add_flag("--json", opts->json, "Print JSON");
    units->callback([opts] { printUnits(opts->json); });
}

}  // namespace voz::cli
