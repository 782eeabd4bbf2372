/*
 * Builds the terminal window around a TTermForm that it owns. The window holds a hex view of the
 * form's data, a bottom panel of bound widgets for the send buffer and transit settings, and
 * context menus for the view, test frames and macros. Settings come from a file-backed store when
 * the window is built and go back to it, with the window placement, when the window is deleted.
 * The form is made before any widget and torn down after the child widgets bound to it.
 */
#include "gui/term_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QVBoxLayout>

#include "gui/binders.h"
#include "gui/guarded_call.h"
#include "gui/hex_view.h"
#include "gui/spin_box.h"
#include "gui/window_placement.h"
#include "terminal/term_form_settings.h"
#include "terminal/transit_send.h"

namespace voz::gui {

namespace {

// Stacks a caption label tightly above a field in a box with no margins, and returns the box for
// placement in a grid.
QWidget* labelled(const char* caption, QWidget* field, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(new QLabel(caption, box));
    layout->addWidget(field);
    return box;
}

}  // namespace

TermWindow::TermWindow(EventLoop& loop, UiServices& ui, TNetNumForm& netNum,
                       std::string settingsPath, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      store_(std::move(settingsPath)),
      form_(std::make_unique<TTermForm>(loop, ui, netNum)) {
    // The window is deleted when closed, so the destructor's saving runs every time it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);  // the program ends with its main window
    setObjectName("TermForm");
    setWindowTitle(QString::fromStdString(std::string(TTermForm::Caption)));
    setMinimumSize(629, 200);
    resize(629, 475);
    // Transit sending is wired to the form and the event loop before any widget is built.
    ConnectTransitSend(*form_, loop);
    // The form launches external programs through this callback. The name is looked up on the
    // executable search path and started detached. The result is false when the name is not found
    // or the start fails.
    form_->StartProgram = [](const std::string& program) {
        const QString path = QStandardPaths::findExecutable(QString::fromStdString(program));
        return !path.isEmpty() && QProcess::startDetached(path, {});
    };

    hexView_ = new HexView(form_->View, 8, this);
    hexView_->setObjectName("HexView");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(hexView_, 1);
    layout->addWidget(buildBottom());
    buildMenus();

    // Settings are loaded only once the widgets and menus exist. The macro menus are then filled
    // from the form's macro item names, and the saved placement is applied last.
    const auto stored = TermFormSettings(store_).Load(*form_);
    rebuildMacroMenus();
    restorePlacement(*this, stored);
}

TermWindow::~TermWindow() {
    // The port link is cleared first, before the settings are saved and before any widget is
    // deleted.
    form_->PortLink1.setPort(nullptr);
    TermFormSettings(store_).Save(*form_, placementOf(*this));
    std::string error;
    store_.Save(error);  // an unwritable file only loses the window's settings
    // The views are bound to the form: they go first.
    qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
}

QWidget* TermWindow::buildBottom() {
    TTermForm& f = *form_;
    auto* bottom = new QWidget(this);
    auto* grid = new QGridLayout(bottom);
    grid->setContentsMargins(0, 0, 0, 0);

    auto* format = boundWidget<QGroupBox>(f.FormatRadioGroup, bottom);
    grid->addWidget(format, 0, 0, 2, 1);

    // Right-clicking the send buffer shows the send menu instead of the standard edit menu.
    toSend_ = boundWidget<QLineEdit>(f.ToSendEdit, bottom);
    toSend_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(toSend_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { sendMenu_->popup(toSend_->mapToGlobal(at)); });
    grid->addWidget(labelled("Буфер отправки", toSend_, bottom), 0, 1, 1, 3);

    auto* send = boundWidget<QPushButton>(f.SendButton, bottom);
    send->setDefault(true);
    send->setAutoDefault(true);
    // Pressing Enter in the send buffer clicks Send, exactly like the button.
    connect(toSend_, &QLineEdit::returnPressed, send, &QPushButton::click);
    grid->addWidget(send, 0, 4);

    auto* transit = new QGroupBox("Транзит", bottom);
    transit->setObjectName("TransitGroupBox");
    auto* transitLayout = new QGridLayout(transit);
    transitLayout->addWidget(boundWidget<QCheckBox>(f.TransitCheckBox, transit), 0, 0);
    transitLayout->addWidget(
        labelled("Канал", boundWidget<QComboBox>(f.ChannelComboBox, transit), transit), 0, 1);
    auto* panel = new QWidget(transit);
    panel->setObjectName("TransitPanel");
    bindCommon(panel, f.TransitPanel);
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(
        labelled("Передача", boundWidget<QComboBox>(f.OutSpeedComboBox, panel), panel));
    panelLayout->addWidget(
        labelled("Прием", boundWidget<QComboBox>(f.InSpeedComboBox, panel), panel));
    panelLayout->addWidget(
        labelled("Формат", boundWidget<QComboBox>(f.FormatComboBox, panel), panel));
    panelLayout->addWidget(
        labelled("Таймаут", boundWidget<SpinBox>(f.TimeOutSpinEdit, panel), panel));
    // The marker field is switched to hexadecimal after binding, and its value is then set again
    // from the model.
    auto* marker = boundWidget<SpinBox>(f.MarkerRxSpinEdit, panel);
    marker->setHexadecimal(true);
    marker->setValue(f.MarkerRxSpinEdit.Value());
    panelLayout->addWidget(labelled("Разд.", marker, panel));
    panelLayout->addWidget(labelled("Длина", boundWidget<SpinBox>(f.LenSpinEdit, panel), panel));
    transitLayout->addWidget(panel, 0, 2);
    auto* iface = boundWidget<QComboBox>(f.InterfaceComboBox, transit);
    // The combo box is editable, so an interface that is not in the list can be typed.
    iface->setEditable(true);
    transitLayout->addWidget(labelled("Интерфейс", iface, transit), 1, 1);
    auto* answer = boundWidget<QLabel>(f.TransitAnswerLabel, transit);
    answer->setAutoFillBackground(true);
    answer->setStyleSheet("background: silver");
    transitLayout->addWidget(labelled("Ответ :", answer, transit), 1, 2);
    grid->addWidget(transit, 1, 1, 1, 4);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(boundWidget<QPushButton>(f.PortButton, bottom));
    buttons->addWidget(boundWidget<QPushButton>(f.CalcButton, bottom));
    auto* macro = boundWidget<QPushButton>(f.Button1, bottom);
    buttons->addWidget(macro);
    // The macro button opens the same send menu at the mouse pointer.
    connect(macro, &QPushButton::clicked, this, [this] { sendMenu_->popup(QCursor::pos()); });
    grid->addLayout(buttons, 0, 5, 2, 1);

    auto* status = boundWidget<QStatusBar>(f.StatusLine, bottom);
    status->setSizeGripEnabled(false);
    grid->addWidget(status, 2, 0, 1, 6);
    return bottom;
}

void TermWindow::buildMenus() {
    TTermForm& f = *form_;
    viewMenu_ = new QMenu(this);
    viewMenu_->setObjectName("ViewPopupMenu");
    connect(viewMenu_->addAction("Очистить"), &QAction::triggered, this, [&f] { f.Clear(); });
    connect(viewMenu_->addAction("Копировать для отправки"), &QAction::triggered, this,
            [&f] { f.CopyForSending(); });
    connect(viewMenu_->addAction("Контрольная сумма"), &QAction::triggered, this,
            [this] { showChecksum(); });
    hexView_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(hexView_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { viewMenu_->popup(hexView_->mapToGlobal(at)); });

    sendMenu_ = new QMenu(this);
    sendMenu_->setObjectName("SendPopupMenu");
    // Each TestFrames entry adds one menu item. The frame is copied into the lambda, and the send
    // runs through guardedCall.
    for (const TestFrameInfo& info : TestFrames) {
        const TestFrame frame = info.frame;
        connect(sendMenu_->addAction(
                    QString::fromUtf8(info.caption.data(), static_cast<int>(info.caption.size()))),
                &QAction::triggered, this,
                [this, frame] { guardedCall(this, [&] { form_->SendTestFrame(frame); }); });
    }
    selectMacro_ = sendMenu_->addMenu("Выбрать макрос");
    saveMacro_ = sendMenu_->addMenu("Сохранить макрос");
    sendMenu_->addSeparator();
    connect(sendMenu_->addAction("Контрольная сумма"), &QAction::triggered, this,
            [this] { showChecksum(); });
}

void TermWindow::rebuildMacroMenus() {
    selectMacro_->clear();
    saveMacro_->clear();
    // The form numbers macros from 1, while the item lists are indexed from 0, so n = 1 reads item
    // 0 and MacroCount reads the last.
    for (int n = 1; n <= TTermForm::MacroCount; ++n) {
        connect(selectMacro_->addAction(QString::fromStdString(form_->SelectMacroItems()[n - 1])),
                &QAction::triggered, this, [this, n] { form_->SelectMacro(n); });
        connect(saveMacro_->addAction(QString::fromStdString(form_->SaveMacroItems()[n - 1])),
                &QAction::triggered, this, [this, n] {
                    // Saving a macro rebuilds both menus, so the new item names appear at once.
                    form_->SaveMacro(n);
                    rebuildMacroMenus();
                });
    }
}

void TermWindow::showChecksum() {
    std::optional<std::string> editSource;
    // Only when the send buffer has focus does the checksum take its selection, or its whole text
    // if nothing is selected. Otherwise nullopt is passed to the form.
    if (toSend_->hasFocus()) {
        editSource =
            (toSend_->hasSelectedText() ? toSend_->selectedText() : toSend_->text()).toStdString();
    }
    form_->ShowChecksum(editSource);
}

}  // namespace voz::gui
