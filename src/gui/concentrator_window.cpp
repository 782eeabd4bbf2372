/*
 * Builds and runs the concentrator window around the TConcentratorForm it owns. That form shares
 * the main form's loop, UI services, Port1 and Port1Use. The constructor stacks a connection bar,
 * a tab widget of the four page views and a status row, all bound to the form. Showing the window
 * restores its placement from the store. Closing it stops any running request, turns auto-poll off
 * and saves; it then only hides. The destructor saves again, then deletes the child widgets before
 * the form member is destroyed.
 */
#include "gui/concentrator_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/binders.h"
#include "gui/concentrator_page_views.h"
#include "gui/labels.h"
#include "gui/spin_box.h"
#include "gui/window_placement.h"
#include "modem/main_form.h"

namespace voz::gui {

ConcentratorWindow::ConcentratorWindow(TForm1& main, SettingsStore& store, QWidget* parent)
    : QWidget(parent, Qt::Window),
      store_(store),
      form_(main.loop(), main.ui(), &main.Port1, main.Port1Use) {
    setAttribute(Qt::WA_QuitOnClose, false);  // the program ends with its main window
    setObjectName("ConcentratorForm");
    // Caption's data and size are passed together, so exactly that many bytes are decoded as UTF-8
    // and no terminating null is needed.
    setWindowTitle(QString::fromUtf8(TConcentratorForm::Caption.data(),
                                     static_cast<int>(TConcentratorForm::Caption.size())));
    setMinimumSize(720, 480);
    resize(900, 620);

    auto* pages = new QTabWidget(this);
    pages->setObjectName("Pages");
    pages->addTab(deviceView(form_.DevicePage, pages), {});
    pages->addTab(configurationView(form_.ConfigurationPage, pages), {});
    pages->addTab(archiveView(form_.ArchivePage, pages), {});
    pages->addTab(pollView(form_.PollPage, pages), {});
    // Bound only once all four page tabs exist, in the order added.
    bind(pages, form_.Pages);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 2);
    layout->addWidget(buildConnectionBar());
    layout->addWidget(pages, 1);
    layout->addWidget(buildStatusRow());
}

ConcentratorWindow::~ConcentratorWindow() {
    // The settings are written while the form and the window's geometry still exist. The children
    // are deleted explicitly next: form_ is destroyed when this body ends, before QWidget's
    // destructor would delete them.
    save();
    // The views are bound to the form: they go first.
    qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
}

QWidget* ConcentratorWindow::buildConnectionBar() {
    TConnectionBar& bar = form_.Bar;
    auto* row = new QWidget(this);
    row->setObjectName("ConnectionBar");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    addLabelled(layout, "&Модель", boundWidget<QComboBox>(bar.CB_Model, row));
    addLabelled(layout, "&Номер", boundWidget<SpinBox>(bar.SE_DeviceId, row));
    addLabelled(layout, "&Кадры", boundWidget<QComboBox>(bar.CB_Framing, row));
    auto* password = boundWidget<QLineEdit>(bar.E_Password, row);
    // The password shows in clear only while it is being edited, and is limited to
    // zereda::PasswordLength characters.
    password->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    password->setMaxLength(static_cast<int>(zereda::PasswordLength));
    password->setMaximumWidth(90);
    addLabelled(layout, "&Пароль", password);
    addLabelled(layout, "&Тайм-аут, мс", boundWidget<SpinBox>(bar.SE_TimeOut, row));
    addLabelled(layout, "П&опыток", boundWidget<SpinBox>(bar.SE_Attempts, row));
    layout->addStretch();
    return row;
}

QWidget* ConcentratorWindow::buildStatusRow() {
    TConnectionBar& bar = form_.Bar;
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* status = boundWidget<QStatusBar>(bar.StatusLine, row);
    // No size grip, since the status bar shares its row with the progress bar and the stop button.
    status->setSizeGripEnabled(false);
    layout->addWidget(status, 1);
    auto* progress = boundWidget<QProgressBar>(bar.Progress, row);
    progress->setMaximumWidth(220);
    layout->addWidget(progress);
    layout->addWidget(boundWidget<QPushButton>(bar.StopButton, row));
    return row;
}

void ConcentratorWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is restored
    // from minimised. Placement is restored only on a show made by the program.
    if (event->spontaneous()) return;
    // The placement that LoadSettings returns from the store is applied to this window.
    restorePlacement(*this, form_.LoadSettings(store_));
}

void ConcentratorWindow::closeEvent(QCloseEvent* event) {
    // A request still running ends at once, and nothing polls behind a hidden window; the
    // window itself only hides.
    if (form_.Bar.Busy()) form_.Bar.StopButton.click();
    form_.PollPage.CB_AutoPoll.setChecked(false);
    save();
    QWidget::closeEvent(event);
}

void ConcentratorWindow::save() {
    // This only writes into the main window's store. Unlike the memory window, it does not write
    // the store out itself.
    form_.SaveSettings(store_, placementOf(*this));
}

}  // namespace voz::gui
