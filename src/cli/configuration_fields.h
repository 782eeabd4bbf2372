#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace voz {
class TForm1;
}

namespace voz::cli {

// The modem configuration as the main window shows it, one value per key, in a fixed
// order. Numbers are numbers, switches booleans, choices without a selection null.
nlohmann::ordered_json readConfigurationFields(const TForm1& form);

// Sets one field the way the user would in the window. Throws std::invalid_argument with
// the reason for an unknown key or a value the field does not take; the form is then
// unchanged.
void setConfigurationField(TForm1& form, std::string_view key, std::string_view value);

// Every key, in display order.
std::vector<std::string> configurationFieldKeys();

}  // namespace voz::cli
