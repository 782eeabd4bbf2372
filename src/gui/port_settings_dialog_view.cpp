/*
 * Shows the port settings form as a Qt dialog. Each control of the form becomes a bound widget,
 * laid out in a two-column grid with the "Advanced" group underneath. The form decides when the
 * dialog ends by setting its modal result, which the view turns into done().
 * showPortSettingsModally wraps this in the callback TCOMSettingsForm uses, building one view per
 * call over the parent window.
 */
#include "gui/port_settings_dialog_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "gui/binders.h"
#include "gui/spin_box.h"

namespace voz::gui {

namespace {

// Converts by explicit length, so a string_view that is not null-terminated is still read
// correctly as UTF-8.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), text.size());
}

}  // namespace

PortSettingsDialogView::PortSettingsDialogView(TUartSettings_Form& form, QWidget* parent)
    : QDialog(parent), form_(form) {
    setObjectName("TUartSettings_Form");
    setWindowTitle(qs(TUartSettings_Form::Caption));

    auto* portName = boundWidget<QComboBox>(form.PortName, this);
    auto* baudRate = boundWidget<QComboBox>(form.BaudRate, this);
    auto* ok = boundWidget<QPushButton>(form.Ok_Bt, this);
    ok->setDefault(true);
    auto* cancel = boundWidget<QPushButton>(form.Cancel_Bt, this);
    auto* saveDefaults = boundWidget<QPushButton>(form.SaveDefaults, this);
    auto* loadDefaults = boundWidget<QPushButton>(form.LoadDefaults, this);
    auto* saveOnExit = boundWidget<QCheckBox>(form.SaveOnExit_Bt, this);
    auto* advancedButton = boundWidget<QPushButton>(form.Advanced_Bt, this);

    auto* advanced = new QGroupBox("Advanced", this);
    advanced->setObjectName("Advanced");
    auto* dataBits = boundWidget<SpinBox>(form.DataBits, advanced);
    // Only the spinner changes the data bits.
    if (auto* text = dataBits->findChild<QLineEdit*>()) text->setReadOnly(true);
    // With wrapping off, stepping stops at the limits instead of rolling over from the highest
    // value to the lowest.
    dataBits->setWrapping(false);
    auto* advancedLayout = new QFormLayout(advanced);
    advancedLayout->addRow("Data Bits", dataBits);
    advancedLayout->addRow("Stop Bits", boundWidget<QComboBox>(form.StopBits, advanced));
    advancedLayout->addRow("Parity", boundWidget<QComboBox>(form.Parity, advanced));
    advancedLayout->addRow("DTR Control", boundWidget<QComboBox>(form.DTRControl, advanced));
    advancedLayout->addRow("RTS Control", boundWidget<QComboBox>(form.RTSControl, advanced));
    bindCommon(advanced, form.Advanced);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Port Name", this), 0, 0);
    layout->addWidget(portName, 1, 0);
    layout->addWidget(new QLabel("Baud Rate", this), 2, 0);
    layout->addWidget(baudRate, 3, 0);
    layout->addWidget(saveOnExit, 4, 0);
    layout->addWidget(ok, 0, 1);
    layout->addWidget(cancel, 1, 1);
    layout->addWidget(saveDefaults, 2, 1);
    layout->addWidget(loadDefaults, 3, 1);
    layout->addWidget(advancedButton, 4, 1);
    layout->addWidget(advanced, 5, 0, 1, 2);
    // The dialog grows and shrinks with the "Advanced" group.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(TUartSettings_Form::ClientWidth);

    // The form's TabStop answers are read again after each click of the Advanced button, and once
    // here for the starting state.
    connect(advancedButton, &QPushButton::clicked, this, [this] { applyTabStops(); });
    applyTabStops();

    // The form ends the dialog: mrOk becomes Accepted and any other modal result becomes Rejected,
    // which returns from exec() in showPortSettingsModally.
    form_.OnModalResult = [this] {
        done(form_.ModalResult() == TModalResult::mrOk ? Accepted : Rejected);
    };
}

PortSettingsDialogView::~PortSettingsDialogView() {
    // The form outlives this view, so the callback is cleared to stop the form from calling into a
    // destroyed dialog.
    form_.OnModalResult = nullptr;
}

void PortSettingsDialogView::reject() {
    // Escape and the window's close request go through the form's Cancel button rather than
    // closing at once. The dialog then ends when the form sets a modal result.
    form_.Cancel_Bt.click();
}

void PortSettingsDialogView::applyTabStops() {
    for (Control* control :
         std::initializer_list<Control*>{&form_.DataBits, &form_.StopBits, &form_.Parity,
                                         &form_.DTRControl, &form_.RTSControl}) {
        // Each advanced widget is found by its control's name, and a control with no such child is
        // skipped. ClickFocus keeps the widget usable with the mouse but takes it out of the Tab
        // order.
        if (auto* widget = findChild<QWidget*>(QString::fromStdString(control->Name())))
            widget->setFocusPolicy(form_.TabStop(*control) ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

TCOMSettingsForm::ShowModal showPortSettingsModally(QWidget* parent) {
    // If the parent window is deleted before the callback runs, the QPointer becomes null and the
    // view is made without a parent instead of over a dangling pointer.
    QPointer<QWidget> owner(parent);
    return [owner](TUartSettings_Form& form) {
        // The view lives on the stack for one call. exec blocks until OnModalResult calls done,
        // and the destructor then detaches the view from the form.
        PortSettingsDialogView view(form, owner);
        view.exec();
    };
}

}  // namespace voz::gui
