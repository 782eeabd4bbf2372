#include "gui/guarded_call.h"

#include <QMessageBox>
#include <QWidget>
#include <exception>

namespace voz::gui {

void guardedCall(QWidget* context, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        QWidget* window = context ? context->window() : nullptr;
        QMessageBox::critical(window, window ? window->windowTitle() : QString(),
                              QString::fromUtf8(e.what()));
    }
}

}  // namespace voz::gui
