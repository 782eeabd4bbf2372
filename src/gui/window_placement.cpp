/*
 * Converts between a widget's geometry and a FormPlacement, whose NormPos holds the left, top,
 * right and bottom edges.
 */
#include "gui/window_placement.h"

#include <QScreen>
#include <QWidget>

namespace voz::gui {

FormPlacement placementOf(const QWidget& window) {
    // A maximized window's geometry fills the screen; the normal geometry is the one that
    // restoring should bring back.
    const QRect normal = window.isMaximized() ? window.normalGeometry() : window.geometry();
    FormPlacement p;
    p.ShowCmd = window.isMaximized() ? FormPlacement::SwShowMaximized : FormPlacement::SwShowNormal;
    p.NormPos = {normal.left(), normal.top(), normal.left() + normal.width(),
                 normal.top() + normal.height()};
    return p;
}

void restorePlacement(QWidget& window, const std::optional<FormPlacement>& stored) {
    if (stored) {
        const auto& r = stored->NormPos;
        // Example: stored edges {10, 20, 410, 320} give a 400 by 300 window at (10, 20).
        window.setGeometry(r[0], r[1], r[2] - r[0], r[3] - r[1]);
        if (stored->Maximized()) window.setWindowState(Qt::WindowMaximized);
    } else if (QScreen* screen = window.screen()) {
        window.move(screen->availableGeometry().center() - window.rect().center());
    }
}

}  // namespace voz::gui
