/*
 * Builds a modal number prompt from a UiServices::NumberDialog request. The constructor lays out
 * an optional prompt label, a range-limited spin box and OK/Cancel buttons. ask runs the dialog
 * and returns the spin box's value only when the dialog is accepted.
 */
#include "gui/net_number_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace voz::gui {

NetNumberDialog::NetNumberDialog(const UiServices::NumberDialog& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      field_(new QSpinBox(this)) {
    setWindowTitle(QString::fromStdString(dialog.caption));
    setObjectName("TNetNumForm");
    field_->setObjectName("NetNumSpinEdit");
    // The range is set before the value, so the initial number is clamped into [min, max]. For
    // example, with min 1, max 254 and initial 0 the field shows 1. Setting the value first would
    // clamp it against the spin box's default range instead.
    field_->setRange(dialog.min, dialog.max);
    field_->setValue(dialog.initial);
    // The number starts selected, so typing replaces it.
    field_->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText("OK");
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setText("Cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    if (!dialog.prompt.empty())
        layout->addWidget(new QLabel(QString::fromStdString(dialog.prompt)));
    layout->addWidget(field_);
    layout->addWidget(buttons);
    // The size is fixed at the layout's hint but never below 150 by 86 pixels. A short caption
    // therefore still leaves a usable box, and the fixed size keeps the border from being resized.
    setFixedSize(std::max(150, sizeHint().width()), std::max(86, sizeHint().height()));
}

int NetNumberDialog::value() const {
    return field_->value();
}

std::optional<int> NetNumberDialog::ask(const UiServices::NumberDialog& dialog, QWidget* parent) {
    NetNumberDialog box(dialog, parent);
    // Any result other than Accepted, such as from Cancel or Escape, yields nothing rather than
    // the field's current value.
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.value();
}

}  // namespace voz::gui
