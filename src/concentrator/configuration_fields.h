#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "adapters/zereda44102rc_eprom.h"
#include "concentrator/number_field.h"
#include "devices/zereda.h"

namespace voz {

// Where a field is shown on the configuration page.
enum class TFieldGroup { General, Text, Programm, Sender };

// Which concentrator models keep a field.
enum class TFieldModels { Both, Zereda44102, Zereda44102RC };

// One whole-number field of a concentrator's configuration as the configuration page shows it.
struct TConfigurationField {
    std::string_view Caption;
    TFieldGroup Group = TFieldGroup::General;
    TFieldModels Models = TFieldModels::Both;
    TNumberRange Range;
    std::function<std::int32_t(const TZereda44102Eprom&)> Get;
    std::function<void(TZereda44102Eprom&, std::int32_t)> Set;
    // Whether the configuration uses the field now; one it does not use has no range to keep.
    std::function<bool(const TZereda44102Eprom&)> InUse;

    bool Of(zereda::Model model) const;
    // The field's value lies outside its documented range while the configuration uses it.
    bool OutOfRange(const TZereda44102Eprom& configuration) const;
};

// Every field, in the order the page lists them.
std::span<const TConfigurationField> ConfigurationFields();
// The fields of one group that the model keeps.
std::vector<const TConfigurationField*> ConfigurationFieldsOf(zereda::Model model,
                                                              TFieldGroup group);

}  // namespace voz
