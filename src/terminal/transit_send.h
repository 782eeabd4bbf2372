#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "base/event_loop.h"

namespace voz {

class TTermForm;

// Channel codes of the terminal's "Канал" items: "0", "1", "2", "Осн." (7), "Доп." (6).
// Empty for another text.
std::optional<std::uint8_t> TransitChannelCode(std::string_view item);

// Makes the terminal's "Отправить" pass its payload through a concentrator's transit channel
// when the transit box is ticked: a 4410.2RC device on the terminal's port, ASCII frames,
// any device id, the transit controls' settings; the meter's answer goes to
// TransitAnswerLabel as hex, a failed transit clears it.
void ConnectTransitSend(TTermForm& form, EventLoop& loop);

// One transit with the form's settings (what the connected send runs).
void TransitSend(TTermForm& form, EventLoop& loop, const Bytes& payload);

}  // namespace voz
