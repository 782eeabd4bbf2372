/*
 * Shows the colour and caption of each lamp of a TUartLeds on a raised panel, keeping its own copy
 * of the colours last painted so that refresh can tell whether anything needs repainting.
 */
#include "gui/lamp_strip.h"

#include <QPainter>

namespace voz::gui {

namespace {

QColor qcolor(TColor c) {
    return QColor(c.r, c.g, c.b);
}

}  // namespace

LampStrip::LampStrip(const TUartLeds& leds, QWidget* parent) : QWidget(parent), leds_(leds) {
    setFixedSize(sizeHint());
    // The initial snapshot means the first refresh repaints only if a lamp changed after
    // construction.
    for (int i = 0; i < TUartLeds::LampCount; ++i) shown_[i] = leds_.Lamps(i).Color();
}

void LampStrip::refresh() {
    bool changed = false;
    for (int i = 0; i < TUartLeds::LampCount; ++i) {
        const TColor now = leds_.Lamps(i).Color();
        // TColor is compared only through ==, hence the negation.
        if (!(now == shown_[i])) {
            shown_[i] = now;
            changed = true;
        }
    }
    if (changed) update();
}

QColor LampStrip::lampColor(int index) const {
    // at() throws for an index outside the lamps.
    return qcolor(shown_.at(index));
}

void LampStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A raised panel, as the strip sits on the tool bar.
    painter.setPen(palette().light().color());
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(palette().dark().color());
    painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);

    QFont font("Arial");
    font.setPixelSize(9);
    painter.setFont(font);
    for (int i = 0; i < TUartLeds::LampCount; ++i) {
        painter.setPen(Qt::black);
        // Lamps sit 24 pixels apart, each caption 20 pixels wide over an 18-pixel face; for i = 7
        // the face ends at 10 + 168 + 18 = 196, inside the 202-pixel width.
        painter.drawText(QRect(8 + 24 * i, 3, 20, 12), Qt::AlignCenter,
                         QString::fromStdString(leds_.Lamps(i).Caption()));
        const QRect face(10 + 24 * i, 14, 18, 8);
        painter.fillRect(face, qcolor(shown_[i]));
        painter.setPen(palette().dark().color());
        painter.drawRect(face.adjusted(0, 0, -1, -1));
    }
}

}  // namespace voz::gui
