/*
 * Makes QLabels whose mnemonic focuses a buddy, and puts such a label followed by its field into a
 * box row.
 */
#include "gui/labels.h"

#include <QBoxLayout>
#include <QLabel>

namespace voz::gui {

QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QLabel* addLabelled(QBoxLayout* row, const QString& text, QWidget* field, int stretch) {
    QLabel* label = labelFor(text, field, field->parentWidget());
    row->addWidget(label);
    row->addWidget(field, stretch);
    return label;
}

}  // namespace voz::gui
