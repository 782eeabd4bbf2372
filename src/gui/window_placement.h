#pragma once

#include <optional>

#include "terminal/form_placement.h"

class QWidget;

namespace voz::gui {

// Where a window stands, as its ini file keeps it.
FormPlacement placementOf(const QWidget& window);
// Puts the window where it stood; with nothing stored, centres it on its screen.
void restorePlacement(QWidget& window, const std::optional<FormPlacement>& stored);

}  // namespace voz::gui
