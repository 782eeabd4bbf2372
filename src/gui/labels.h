#pragma once

#include <QString>

class QBoxLayout;
class QLabel;
class QWidget;

namespace voz::gui {

// A label whose mnemonic (the letter after "&") moves the focus to `buddy`.
QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent);
// Adds such a label, then `field`, to a row of controls; answers the label.
QLabel* addLabelled(QBoxLayout* row, const QString& text, QWidget* field, int stretch = 0);

}  // namespace voz::gui
