/*
 * Provides "frame encode", which turns hexadecimal payload bytes into an ASCII line frame through
 * TProtocol_Ascii, and "frame decode", which rebuilds a line from shell text and reports
 * diagnoseFrame's payload and result code. Option values live in a shared struct that the
 * subcommand callbacks hold. Bad input exits with 2 and a rejected frame exits with 1.
 */
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "base/bytes.h"
#include "cli/commands.h"
#include "modem/frame_diagnosis.h"
#include "modem/protocol_ascii.h"

namespace voz::cli {

namespace {

constexpr int ExitRejected = 1;
constexpr int ExitBadInput = 2;

// Prints the reason on stderr and ends the command with exitCode.
[[noreturn]] void fail(const std::string& reason, int exitCode) {
    std::cerr << reason << '\n';
    throw CLI::RuntimeError(exitCode);
}

// Shell-typed frame text: "\r" and "\n" stand for CR and LF; a missing line end is added.
std::string lineFromArgument(const std::string& text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash before any other character is kept literally, e.g. "\t" stays two
        // characters.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'r' || text[i + 1] == 'n')) {
            line += text[++i] == 'r' ? '\r' : '\n';
        } else {
            line += text[i];
        }
    }
    // The line is made to end in CR LF: "ABC" and "ABC\r" both become "ABC\r\n".
    if (line.ends_with("\r\n")) return line;
    if (line.ends_with('\r')) return line + '\n';
    return line + "\r\n";
}

void encode(const std::string& hex, bool raw) {
    const auto payload = fromHex(hex);
    if (!payload) fail("not a hexadecimal byte string: " + hex, ExitBadInput);
    const Bytes frame = TProtocol_Ascii().Encode(*payload);
    // An empty result from Encode is reported as a payload that is too short.
    if (frame.empty()) fail("a frame needs at least 3 payload bytes", ExitBadInput);
    if (raw) {
        std::cout.write(frame.data(), static_cast<std::streamsize>(frame.size()));
    } else {
        // Without --raw, the trailing CR LF is cut off and the stream's own newline is printed
        // instead.
        std::cout << std::string_view(frame).substr(0, frame.size() - 2) << '\n';
    }
    std::cout.flush();
}

void decode(const std::string& text) {
    const FrameDiagnosis d = diagnoseFrame(lineFromArgument(text));
    // An empty answer means diagnoseFrame refused the frame, and its fault text explains why.
    if (!d.answer) fail("frame rejected: " + d.fault, ExitRejected);
    // int{} makes the result code print as a number; the same code indexes ResultTexts for its
    // text.
    std::cout << "payload: " << toHex(*d.answer, " ") << '\n'
              << "result: " << int{d.resultCode} << ' ' << ResultTexts[d.resultCode] << '\n';
}

}  // namespace

void addFrameCommands(CLI::App& app) {
    auto* frame = app.add_subcommand("frame", "Encode or decode modem ASCII frames");
    // Exactly one of encode or decode must be given.
    frame->require_subcommand(1);

    struct Options {
        std::string hex;
        bool raw = false;
        std::string text;
    };
    // Shared ownership keeps the option storage alive in the callbacks after this function
    // returns.
    auto opts = std::make_shared<Options>();

    auto* enc = frame->add_subcommand("encode", "Print the line frame for a payload");
    enc->add_option("HEX", opts->hex, "payload bytes in hexadecimal (blanks between bytes allowed)")
        ->required();
    enc->add_flag("--raw", opts->raw, "write the exact frame bytes, CR LF included");
    enc->callback([opts] { encode(opts->hex, opts->raw); });

    auto* dec = frame->add_subcommand("decode", "Decode a received frame text");
    dec->add_option("TEXT", opts->text, R"(frame text; "\r" and "\n" stand for CR and LF)")
        ->required();
    dec->callback([opts] { decode(opts->text); });
}

}  // namespace voz::cli
