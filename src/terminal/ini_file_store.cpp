/*
 * Keeps an ini file's sections as ordered lists of key/value pairs. parse fills them from the file
 * or from a given text, and Text turns them back into the text that Save writes. parse feeds every
 * entry through writeString, so reading and later writes share one rule: a new section or key is
 * appended, and an existing one is updated in place. Lookups are linear searches by exact,
 * case-sensitive name.
 */
#include "terminal/ini_file_store.h"

#include <charconv>
#include <sstream>

#include "base/trim.h"
#include "config/fe_stream.h"

namespace voz {

IniFileSettingsStore::IniFileSettingsStore(std::string path) : path_(std::move(path)) {
    // A missing or unreadable file gives the defaults.
    Bytes text;
    std::string ignored;
    if (ReadWholeFile(path_, text, ignored)) parse(text);
}

IniFileSettingsStore::IniFileSettingsStore(std::string path, std::string_view text)
    : path_(std::move(path)) {
    parse(text);
}

void IniFileSettingsStore::parse(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string line;
    std::string section;
    while (std::getline(lines, line)) {
        const std::string trimmed = trimBlanks(line);
        if (trimmed.empty() || trimmed[0] == ';') continue;
        if (trimmed.front() == '[' && trimmed.back() == ']') {
            section = trimmed.substr(1, trimmed.size() - 2);
            continue;
        }
        const auto equals = trimmed.find('=');
        // Lines without '=' are dropped, and so are entries before the first section header.
        if (equals == std::string::npos || section.empty()) continue;
        // Values keep their inner blanks; only the line end and the blanks around '=' go.
        std::string value = line.substr(line.find('=') + 1);
        if (!value.empty() && value.back() == '\r') value.pop_back();
        // Because this goes through writeString, a repeated key keeps its first position and takes
        // the last value, and a repeated section header continues the same section.
        writeString(section, trimBlanks(trimmed.substr(0, equals)), value);
    }
}

// The returned pointer points into sections_ and is only good until the next writeString, which
// may grow the vectors.
const std::string* IniFileSettingsStore::find(const std::string& group,
                                              const std::string& key) const {
    for (const Section& s : sections_) {
        if (s.name != group) continue;
        for (const auto& [k, v] : s.values)
            if (k == key) return &v;
    }
    return nullptr;
}

std::string IniFileSettingsStore::readString(const std::string& group, const std::string& key,
                                             const std::string& fallback) const {
    const std::string* value = find(group, key);
    return value ? *value : fallback;
}

void IniFileSettingsStore::writeString(const std::string& group, const std::string& key,
                                       const std::string& value) {
    Section* section = nullptr;
    for (Section& s : sections_)
        if (s.name == group) section = &s;
    if (!section) section = &sections_.emplace_back(Section{group, {}});
    for (auto& [k, v] : section->values) {
        if (k == key) {
            v = value;
            return;
        }
    }
    section->values.emplace_back(key, value);
}

int IniFileSettingsStore::readInteger(const std::string& group, const std::string& key,
                                      int fallback) const {
    const std::string* value = find(group, key);
    if (!value) return fallback;
    const std::string text = trimBlanks(*value);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Anything but one whole number falls back. "12ms", an empty value and a number outside the
    // int range all return fallback, while " 42 " reads as 42 after trimming.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return fallback;
    return number;
}

void IniFileSettingsStore::writeInteger(const std::string& group, const std::string& key,
                                        int value) {
    writeString(group, key, std::to_string(value));
}

std::string IniFileSettingsStore::Text() const {
    std::string text;
    for (const Section& s : sections_) {
        // A blank line separates sections, every line ends in CR LF, and an empty store gives
        // empty text.
        if (!text.empty()) text += "\r\n";
        text += "[" + s.name + "]\r\n";
        for (const auto& [k, v] : s.values) text += k + "=" + v + "\r\n";
    }
    return text;
}

bool IniFileSettingsStore::Save(std::string& error) const {
    return WriteFileAtomically(path_, Text(), error);
}

}  // namespace voz
