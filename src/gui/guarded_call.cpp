#include "gui/guarded_call.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <exception>

namespace voz::gui {
namespace {

// A value still being typed belongs to the action the user starts: a spin box takes its
// text, and a cell editor of a table gives its text to the cell as it closes.
void commitPendingEdit() {
    QWidget* focused = QApplication::focusWidget();
    if (!focused) return;
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(focused)) {
        spin->interpretText();
        return;
    }
    for (QWidget* w = focused->parentWidget(); w; w = w->parentWidget()) {
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            view->setFocus();  // the editor loses the focus and commits
            return;
        }
    }
}

}  // namespace

void guardedCall(QWidget* context, const std::function<void()>& action) {
    try {
        commitPendingEdit();
        action();
    } catch (const std::exception& e) {
        QWidget* window = context ? context->window() : nullptr;
        QMessageBox::critical(window, window ? window->windowTitle() : QString(),
                              QString::fromUtf8(e.what()));
    }
}

}  // namespace voz::gui
