/*
 * Stores every setting as text in one map keyed by the pair (group, key). Integers are written as
 * decimal text and parsed back on reading, so both kinds share storage: readString on a key
 * written by writeInteger returns its digits.
 */
#include "base/memory_settings_store.h"

#include <charconv>

namespace voz {

std::string MemorySettingsStore::readString(const std::string& group, const std::string& key,
                                            const std::string& fallback) const {
    auto it = values_.find({group, key});
    return it == values_.end() ? fallback : it->second;
}

void MemorySettingsStore::writeString(const std::string& group, const std::string& key,
                                      const std::string& value) {
    // Overwrites any earlier value for the pair, whether it was written as a string or an integer.
    values_[{group, key}] = value;
}

int MemorySettingsStore::readInteger(const std::string& group, const std::string& key,
                                     int fallback) const {
    auto it = values_.find({group, key});
    if (it == values_.end()) return fallback;
    const std::string& text = it->second;
    int value = 0;
    // The whole text must parse: "12x", " 12", "+5" and values outside int range all return the
    // fallback, while "-7" returns -7.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : fallback;
}

void MemorySettingsStore::writeInteger(const std::string& group, const std::string& key,
                                       int value) {
    values_[{group, key}] = std::to_string(value);
}

bool MemorySettingsStore::contains(const std::string& group, const std::string& key) const {
    // True for a key written by either kind of write.
    return values_.count({group, key}) != 0;
}

}  // namespace voz
