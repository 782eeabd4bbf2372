/*
 * Builds the memory window around a TDumpForm it owns, with its own ini settings store at the
 * given path. The top row picks the memory type, a hexadecimal address and size, and AllCheckBox,
 * then holds read, save, erase and stop buttons with a progress bar. Below it, a HexView of the
 * form's dump fills the window, with a status bar at the bottom. Placement is restored on each
 * show made by the program. Settings are saved and written to the file on close, and again on
 * destruction, before the child views are deleted ahead of the form.
 */
#include "gui/dump_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QVBoxLayout>

#include "gui/binders.h"
#include "gui/hex_view.h"
#include "gui/spin_box.h"
#include "gui/window_placement.h"

namespace voz::gui {

DumpWindow::DumpWindow(EventLoop& loop, UiServices& ui, std::string settingsPath, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      store_(std::move(settingsPath)),
      form_(loop, ui),
      hexView_(new HexView(form_.DumpView, 5, this)) {
    setAttribute(Qt::WA_QuitOnClose, false);  // the program ends with its main window
    setObjectName("DumpForm");
    setWindowTitle(QString::fromStdString(std::string(TDumpForm::Caption)));
    setMinimumSize(640, 200);
    resize(681, 371);

    auto* controls = new QHBoxLayout;
    controls->addWidget(boundWidget<QComboBox>(form_.CB_MemType, this));
    controls->addWidget(new QLabel("Адрес", this));
    auto* address = boundWidget<SpinBox>(form_.AddrRxSpinEdit, this);
    address->setHexadecimal(true);
    // The model's value is set again after switching to hexadecimal, so the spin box shows the
    // current value in that base.
    address->setValue(form_.AddrRxSpinEdit.Value());
    controls->addWidget(address);
    controls->addWidget(new QLabel("Размер", this));
    auto* size = boundWidget<SpinBox>(form_.SizeRxSpinEdit, this);
    size->setHexadecimal(true);
    size->setValue(form_.SizeRxSpinEdit.Value());
    controls->addWidget(size);
    controls->addWidget(boundWidget<QCheckBox>(form_.AllCheckBox, this));
    controls->addWidget(boundWidget<QPushButton>(form_.ReadButton, this));
    controls->addWidget(boundWidget<QPushButton>(form_.SaveButton, this));
    controls->addWidget(boundWidget<QPushButton>(form_.EraseButton, this));
    controls->addWidget(boundWidget<QPushButton>(form_.StopButton, this));
    // The progress bar's stretch of 1 lets it take the spare width left after the buttons.
    controls->addWidget(boundWidget<QProgressBar>(form_.ReadProgress, this), 1);
    controls->addStretch();

    hexView_->setObjectName("DumpView");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(controls);
    layout->addWidget(hexView_, 1);
    auto* status = boundWidget<QStatusBar>(form_.StatusLine, this);
    status->setSizeGripEnabled(false);
    layout->addWidget(status);
}

DumpWindow::~DumpWindow() {
    save();
    // The views are bound to the form: they go first.
    qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
}

void DumpWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous shows, from the window system, leave the placement as it is; only a show made by
    // the program restores it.
    if (event->spontaneous()) return;
    restorePlacement(*this, form_.LoadSettings(store_));
}

void DumpWindow::closeEvent(QCloseEvent* event) {
    save();
    QWidget::closeEvent(event);
}

void DumpWindow::save() {
    form_.SaveSettings(store_, placementOf(*this));
    std::string error;
    // The error text is dropped; a failed write goes unreported.
    store_.Save(error);  // an unwritable file only loses the window's settings
}

}  // namespace voz::gui
