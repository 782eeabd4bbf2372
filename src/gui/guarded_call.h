#pragma once

#include <functional>

class QWidget;

namespace voz::gui {

// Runs a handler of a form model for a user action. A failure (a field's text that is no
// number, above all) is shown in an error box over `context`'s window and the action ends
// there; the application goes on.
void guardedCall(QWidget* context, const std::function<void()>& action);

}  // namespace voz::gui
