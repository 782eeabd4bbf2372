#include "cli/configuration_fields.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "base/number_text.h"
#include "modem/main_form.h"

namespace voz::cli {
namespace {

using Json = nlohmann::ordered_json;

struct Field {
    std::string key;
    std::function<Json(const TForm1&)> get;
    std::function<void(TForm1&, const std::string&)> set;
};

[[noreturn]] void reject(const std::string& reason) {
    throw std::invalid_argument(reason);
}

std::int32_t integerIn(const std::string& value, std::int32_t min, std::int32_t max) {
    std::int32_t number = 0;
    try {
        number = StrToInt(value);
    } catch (const ConversionError& e) {
        reject(e.what());
    }
    if (number < min || number > max)
        reject("must be from " + std::to_string(min) + " to " + std::to_string(max));
    return number;
}

// A typed number shows as a number; anything else (the window takes any text) as text.
Json numberOrText(const std::string& text) {
    try {
        return StrToInt(text);
    } catch (const ConversionError&) {
        return text;
    }
}

Field numberText(std::string key, Edit TForm1::*edit, std::int32_t min, std::int32_t max) {
    return {std::move(key), [edit](const TForm1& f) { return numberOrText((f.*edit).Text()); },
            [edit, min, max](TForm1& f, const std::string& value) {
                (f.*edit).setText(std::to_string(integerIn(value, min, max)));
            }};
}

Field spin(std::string key, SpinEdit TForm1::*spin) {
    return {std::move(key), [spin](const TForm1& f) { return (f.*spin).IntValue(); },
            [spin](TForm1& f, const std::string& value) {
                const SpinEdit& s = f.*spin;
                (f.*spin).setValue(integerIn(value, static_cast<std::int32_t>(s.MinValue()),
                                             static_cast<std::int32_t>(s.MaxValue())));
            }};
}

Field check(std::string key, CheckBox TForm1::*box) {
    return {std::move(key), [box](const TForm1& f) { return (f.*box).Checked(); },
            [box](TForm1& f, const std::string& value) {
                if (value == "true" || value == "1" || value == "on" || value == "yes")
                    (f.*box).setChecked(true);
                else if (value == "false" || value == "0" || value == "off" || value == "no")
                    (f.*box).setChecked(false);
                else
                    reject("must be true or false");
            }};
}

std::string choiceList(const std::vector<Json>& values) {
    std::string list;
    for (const Json& v : values) {
        if (!list.empty()) list += ", ";
        list += v.is_string() ? v.get<std::string>() : v.dump();
    }
    return list;
}

// A radio group whose items stand for the given values.
Field choice(std::string key, RadioGroup TForm1::*group, std::vector<Json> values) {
    return {std::move(key),
            [group, values](const TForm1& f) {
                const int i = (f.*group).ItemIndex();
                return i < 0 ? Json() : values[i];
            },
            [group, values](TForm1& f, const std::string& value) {
                for (std::size_t i = 0; i < values.size(); ++i) {
                    const Json& v = values[i];
                    if ((v.is_string() ? v.get<std::string>() : v.dump()) == value) {
                        (f.*group).setItemIndex(static_cast<int>(i));
                        return;
                    }
                }
                reject("must be one of " + choiceList(values));
            }};
}

// A radio group shown and set by the text of its items.
Field itemText(std::string key, RadioGroup TForm1::*group) {
    return {std::move(key),
            [group](const TForm1& f) {
                const int i = (f.*group).ItemIndex();
                return i < 0 ? Json() : Json((f.*group).Items()[i]);
            },
            [group](TForm1& f, const std::string& value) {
                const auto& items = (f.*group).Items();
                const auto it = std::find(items.begin(), items.end(), value);
                if (it == items.end())
                    reject("must be one of " +
                           choiceList(std::vector<Json>(items.begin(), items.end())));
                (f.*group).setItemIndex(static_cast<int>(it - items.begin()));
            }};
}

// A list-only combo box whose items are numbers.
Field numberItem(std::string key, ComboBox TForm1::*box) {
    return {std::move(key), [box](const TForm1& f) { return numberOrText((f.*box).Text()); },
            [box](TForm1& f, const std::string& value) {
                const auto& items = (f.*box).Items();
                if (std::find(items.begin(), items.end(), value) == items.end())
                    reject("must be one of " +
                           choiceList(std::vector<Json>(items.begin(), items.end())));
                (f.*box).setText(value);
            }};
}

Field frequency() {
    // The block holds half kilohertz: four decimals say it all without binary noise.
    return {"frequency_mhz",
            [](const TForm1& f) { return std::round(f.SE_Freq.Value() * 1e4) / 1e4; },
            [](TForm1& f, const std::string& value) {
                double mhz = 0;
                try {
                    mhz = StrToFloat(value);
                } catch (const ConversionError& e) {
                    reject(e.what());
                }
                const SpinEdit& s = f.SE_Freq;
                if (mhz < s.MinValue() || mhz > s.MaxValue())
                    reject("must be from " + FloatToStrF(s.MinValue(), 3) + " to " +
                           FloatToStrF(s.MaxValue(), 3) + " in the selected band");
                f.SE_Freq.setValue(mhz);
            }};
}

// Route texts separated by ";", each a list of addresses.
Field routes() {
    return {"routes",
            [](const TForm1& f) {
                Json list = Json::array();
                for (int row = 1; row <= f.SE_PathCount.IntValue(); ++row)
                    list.push_back(f.SG.Cells(1, row));
                return list;
            },
            [](TForm1& f, const std::string& value) {
                std::vector<std::string> texts;
                std::size_t start = 0;
                for (;;) {
                    const std::size_t end = value.find(';', start);
                    texts.push_back(value.substr(start, end - start));
                    if (end == std::string::npos) break;
                    start = end + 1;
                }
                if (texts.size() > static_cast<std::size_t>(TForm1::MaxRoutes))
                    reject("at most " + std::to_string(TForm1::MaxRoutes) + " routes");
                std::vector<std::string> shown;
                for (const std::string& text : texts) {
                    std::string route;
                    std::size_t i = 0;
                    while (i < text.size()) {
                        if (text[i] == ' ' || text[i] == ',') {
                            ++i;
                            continue;
                        }
                        const std::size_t begin = i;
                        while (i < text.size() && text[i] != ' ' && text[i] != ',') ++i;
                        const auto address = integerIn(text.substr(begin, i - begin), 0, 255);
                        route += (route.empty() ? "" : " ") + std::to_string(address);
                    }
                    shown.push_back(route);
                }
                f.SE_PathCount.setValue(static_cast<double>(shown.size()));
                for (std::size_t i = 0; i < shown.size(); ++i)
                    f.SG.setCell(1, static_cast<int>(i) + 1, shown[i]);
            }};
}

const std::vector<Field>& fields() {
    static const std::vector<Field> table = {
        {"terminal_baud", [](const TForm1& f) { return numberOrText(f.CB_TerminalBR.Text()); },
         [](TForm1& f, const std::string& value) {
             f.CB_TerminalBR.setText(std::to_string(integerIn(value, 1, 691200)));
         }},
        numberText("interface_address", &TForm1::E_IntfNetID, 0, 254),
        numberText("radio_address", &TForm1::E_RadioNetID, 0, 254),
        numberText("retry_count", &TForm1::Edit5, 0, 255),
        choice("band_mhz", &TForm1::RG_BAND, {433, 868, 915}),
        frequency(),
        choice("bandwidth_khz", &TForm1::RG_BandWidth, {200, 600}),
        choice("prefilter_stair_percent", &TForm1::RG_Stair, {10, 20}),
        check("tx_prefilter", &TForm1::CB_TransmitPreFilter),
        check("modulation", &TForm1::CB_Modulation),
        check("iq_amplifier", &TForm1::CB_IQ_Amplify),
        {"deviation_khz", [](const TForm1& f) { return numberOrText(f.CB_FreqDeviation.Text()); },
         [](TForm1& f, const std::string& value) {
             f.CB_FreqDeviation.setText(std::to_string(integerIn(value, 0, 255)));
         }},
        numberItem("radio_bitrate", &TForm1::CB_RadioBR),
        numberItem("output_power_dbm", &TForm1::CB_OutPower),
        choice("receive_mode", &TForm1::RG_ReceiveMode, {"A", "B"}),
        check("bb_filter_regulation", &TForm1::CB_BBFilter_Regulation),
        choice("bb_regulation_every_minute", &TForm1::RG_BBRegulation_Duration, {false, true}),
        spin("auto_reset", &TForm1::SE_AutoHeres),
        spin("pkt_end", &TForm1::RzSpinEdit1),
        spin("t_rsend", &TForm1::RzSpinEdit2),
        spin("t_rx_tx", &TForm1::RzSpinEdit3),
        spin("min_t_pkt", &TForm1::RzSpinEdit4),
        spin("t_byte_to_byte", &TForm1::RzSpinEdit6),
        spin("t_rx_before_tx", &TForm1::RzSpinEdit8),
        itemText("modem_mode", &TForm1::RG_ModemMode),
        spin("eeprom_pages", &TForm1::SE_EEPROM),
        itemText("term_mode", &TForm1::RG_TermMode),
        routes(),
    };
    return table;
}

}  // namespace

Json readConfigurationFields(const TForm1& form) {
    Json shown = Json::object();
    for (const Field& field : fields()) shown[field.key] = field.get(form);
    return shown;
}

void setConfigurationField(TForm1& form, std::string_view key, std::string_view value) {
    const auto& table = fields();
    const auto field =
        std::find_if(table.begin(), table.end(), [key](const Field& f) { return f.key == key; });
    if (field == table.end()) reject("unknown key");
    field->set(form, std::string(value));
}

std::vector<std::string> configurationFieldKeys() {
    std::vector<std::string> keys;
    for (const Field& field : fields()) keys.push_back(field.key);
    return keys;
}

}  // namespace voz::cli
