/*
 * Builds the main window's widgets from the controls of a TForm1, each through boundWidget or
 * bind, and arranges them as a tool bar, two tab pages that scroll when the window is small, a
 * status bar and menus. Placement and settings go through settings_: loaded once in the
 * constructor, where a stored placement is restored, and saved with the current placement in the
 * destructor. Menu actions forward to the form, with handlers that may fail wrapped in guardedCall
 * so an error box shows instead. Terminal and memory windows come from one TerminalWindows made
 * with the menus; the concentrator window is created on first use and reused.
 */
#include "gui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gui/binders.h"
#include "gui/concentrator_window.h"
#include "gui/guarded_call.h"
#include "gui/labels.h"
#include "gui/lamp_strip.h"
#include "gui/port_settings_dialog_view.h"
#include "gui/spin_box.h"
#include "gui/terminal_windows.h"

namespace voz::gui {

namespace {

// The explicit size lets views that are not null-terminated convert correctly.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), text.size());
}

// In a window made smaller than the page needs, the page scrolls instead of squeezing.
QWidget* scrollable(QWidget* page) {
    // The name derived from the page keeps the scroll area findable by name; a resizable widget
    // fills the area, and scroll bars appear only once the page's minimum size no longer fits.
    auto* area = new QScrollArea;
    area->setObjectName(page->objectName() + "_Scroll");
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}

}  // namespace

MainWindow::MainWindow(TForm1& form, SettingsStore& store, QWidget* parent)
    : QMainWindow(parent),
      form_(form),
      store_(store),
      settings_(store),
      portDialog_(form, showPortSettingsModally(this)) {
    setObjectName("Form1");
    setWindowTitle(qs(TForm1::Caption));
    resize(689, 511);
    setMinimumSize(640, 380);

    // buildToolBar answers the QToolBar it made, so the cast holds.
    addToolBar(static_cast<QToolBar*>(buildToolBar()));

    auto* pages = new QTabWidget(this);
    pages->setObjectName("PageControl1");
    pages->addTab(scrollable(buildConfigurationPage()), {});
    pages->addTab(scrollable(buildPathsPage()), {});
    bind(pages, form_.PageControl1);
    setCentralWidget(pages);

    setStatusBar(boundWidget<QStatusBar>(form_.StatusBar1, this));
    buildMenus();

    // Load gets the form and the port settings; when it answers a stored placement the window
    // takes it, otherwise the 689 x 511 size above stays.
    if (const auto stored = settings_.Load(form_, form_.Port1.Settings()))
        restorePlacement(*stored);
    // findChild answers null when no child has that name, and then the focus stays where Qt put
    // it.
    if (auto* path = findChild<QLineEdit*>("E_CustomPath")) path->setFocus();
}

MainWindow::~MainWindow() {
    // The placement is taken as the window is at destruction, so a maximised window is saved as
    // maximised.
    settings_.Save(form_, form_.Port1.Settings(), placement());
}

void MainWindow::restorePlacement(const WindowPlacement& stored) {
    // Stored as edges: Left 100 and Right 789 give a width of 689.
    setGeometry(stored.Left, stored.Top, stored.Right - stored.Left, stored.Bottom - stored.Top);
    // A window closed minimised comes back as a normal one.
    if (stored.WindowState == WindowPlacement::wsMaximized) setWindowState(Qt::WindowMaximized);
}

WindowPlacement MainWindow::placement() const {
    // While maximised or minimised, geometry() is not the size the window returns to, so the
    // normal geometry is saved instead.
    const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    // Right and Bottom are one past the last pixel, matching the subtraction in restorePlacement.
    WindowPlacement placed{normal.left(), normal.top(), normal.left() + normal.width(),
                           normal.top() + normal.height(), WindowPlacement::wsNormal};
    if (isMaximized()) placed.WindowState = WindowPlacement::wsMaximized;
    if (isMinimized()) placed.WindowState = WindowPlacement::wsMinimized;
    return placed;
}

QWidget* MainWindow::buildToolBar() {
    auto* bar = new QToolBar(this);
    bar->setObjectName("ToolBar1");
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setFixedHeight(43);
    bar->setIconSize(QSize(24, 24));
    bar->setContextMenuPolicy(Qt::PreventContextMenu);

    struct Tool {
        Button& model;
        const char* icon;
    };
    // The array's order is the order of the buttons on the bar; each icon is loaded from the
    // resource ":/icons/<name>.svg".
    const Tool tools[] = {{form_.ToolButton1, "write"}, {form_.ToolButton2, "read"},
                          {form_.ToolButton7, "save"},  {form_.ToolButton8, "load"},
                          {form_.ToolButton3, "port"},  {form_.ToolButton4, "speed"},
                          {form_.ToolButton5, "reset"}};
    for (const Tool& tool : tools) {
        auto* button = boundWidget<QToolButton>(tool.model, bar);
        button->setIcon(QIcon(QString(":/icons/%1.svg").arg(tool.icon)));
        button->setAutoRaise(true);
        // Buttons with no caption become fixed 31 x 30 icons; captioned ones keep their text
        // width.
        if (tool.model.Caption().empty()) {
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            button->setFixedSize(31, 30);
        } else {
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            button->setFixedHeight(30);
        }
        bar->addWidget(button);
    }

    auto* version = boundWidget<QLabel>(form_.ST_Version, bar);
    version->setFixedSize(112, 30);
    version->setAlignment(Qt::AlignCenter);
    version->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(version);

    // The expanding spacer pushes the lamp strip to the right end of the bar.
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);

    auto* lamps = new LampStrip(form_.UartLeds1, bar);
    lamps->setObjectName("UartLeds1");
    bar->addWidget(lamps);
    // Every lamp update of the form is shown right after it.
    lampRefresh_ = Subscription<>(form_.Timer2.OnTimer, [lamps] { lamps->refresh(); });
    return bar;
}

QWidget* MainWindow::buildConfigurationPage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");

    auto* group = new QGroupBox("Конфигурация", page);
    group->setObjectName("GroupBox1");
    auto* fields = new QGridLayout;
    // Row 0 heads the two value columns; each later row pairs a labelled terminal field with its
    // radio counterpart or extras.
    fields->addWidget(new QLabel("Terminal", group), 0, 1, Qt::AlignHCenter);
    fields->addWidget(new QLabel("Radio", group), 0, 2, Qt::AlignHCenter);
    auto* baud = boundWidget<QComboBox>(form_.CB_TerminalBR, group);
    fields->addWidget(labelFor("&Baud", baud, group), 1, 0);
    fields->addWidget(baud, 1, 1);
    auto* intfNetId = boundWidget<QLineEdit>(form_.E_IntfNetID, group);
    fields->addWidget(labelFor("Net&Adr", intfNetId, group), 2, 0);
    fields->addWidget(intfNetId, 2, 1);
    fields->addWidget(boundWidget<QLineEdit>(form_.E_RadioNetID, group), 2, 2);
    auto* retries = boundWidget<QLineEdit>(form_.Edit5, group);
    fields->addWidget(labelFor("&Retry count", retries, group), 3, 0);
    fields->addWidget(retries, 3, 1);
    fields->addWidget(boundWidget<QCheckBox>(form_.CheckBox1, group), 3, 2);
    fields->addWidget(boundWidget<QPushButton>(form_.Button4, group), 3, 3);
    fields->setVerticalSpacing(3);
    // Runs before the tab widget and route grid are made, so only the fields created above are
    // capped at 90 pixels, and labels and check boxes keep their natural widths.
    for (QWidget* narrow : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QLabel*>(narrow) && !qobject_cast<QCheckBox*>(narrow))
            narrow->setMaximumWidth(90);
    // The empty fifth column takes the spare width so the field columns stay narrow.
    fields->setColumnStretch(4, 1);

    auto* tabs = new QTabWidget(group);
    tabs->setObjectName("PageControl2");
    // Six tabs share the width left of the route grid.
    tabs->setUsesScrollButtons(false);
    // Tight padding and a one-pixel gap keep each tab narrow.
    tabs->setStyleSheet(
        "QTabBar::tab { padding: 3px 5px; margin-right: 1px; border: 1px solid palette(mid);"
        " border-bottom: none; border-top-left-radius: 3px; border-top-right-radius: 3px;"
        " background: palette(button); }"
        " QTabBar::tab:selected { background: palette(window); }");
    // Tab order is four radio tabs, then time-outs, then mode, matching the page indices bound to
    // PageControl2.
    for (int i = 0; i < 4; ++i) tabs->addTab(buildRadioTab(i), {});
    tabs->addTab(buildTimeOutTab(), {});
    tabs->addTab(buildModeTab(), {});
    bind(tabs, form_.PageControl2);

    auto* routes = new QVBoxLayout;
    routes->addWidget(new QLabel("PATHs", group));
    auto* count = boundWidget<SpinBox>(form_.SE_PathCount, group);
    auto* amount = new QHBoxLayout;
    amount->addWidget(labelFor("Amount", count, group));
    amount->addWidget(count);
    routes->addLayout(amount);
    routes->addWidget(new QLabel("Dst1 Dst2 ... DstLast", group));
    auto* grid = boundWidget<QTableWidget>(form_.SG, group);
    grid->verticalHeader()->setDefaultSectionSize(20);
    // Right-clicks on the grid are routed to showRouteMenu with the pointer position.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QTableWidget::customContextMenuRequested, this,
            [this, grid](const QPoint& pos) { showRouteMenu(grid, pos); });
    grid->setFixedWidth(150);
    routes->addWidget(grid, 1);

    auto* lower = new QHBoxLayout;
    lower->addWidget(tabs, 1);
    lower->addLayout(routes);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(6, 4, 6, 6);
    groupLayout->addLayout(fields);
    groupLayout->addLayout(lower, 1);

    auto* custom = new QVBoxLayout;
    auto* customPath = boundWidget<QLineEdit>(form_.E_customPath1, page);
    auto* customLabel = labelFor("Произвольный маршрут", customPath, page);
    customLabel->setWordWrap(true);
    customLabel->setFixedWidth(110);
    custom->addWidget(customLabel);
    custom->addWidget(customPath);
    auto* open = boundWidget<QPushButton>(form_.Button7, page);
    open->setFixedWidth(110);
    custom->addWidget(open);
    custom->addStretch(1);
    // The same 110 pixels as the label and button keep this column aligned.
    customPath->setFixedWidth(110);

    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(group, 1);
    layout->addLayout(custom);
    return page;
}

QWidget* MainWindow::buildRadioTab(int index) {
    auto* tab = new QWidget;
    tab->setObjectName(QString("TabSheet_Radio%1").arg(index + 1));
    auto* layout = new QGridLayout(tab);
    // Indices 0 to 2 pick their own tabs; any other index builds the baseband filter tab.
    switch (index) {
        case 0: {  // band, frequency, bit rate, power
            layout->addWidget(boundWidget<QGroupBox>(form_.RG_BAND, tab), 0, 0, 3, 1);
            auto* freq = boundWidget<SpinBox>(form_.SE_Freq, tab);
            layout->addWidget(labelFor("Frequency, MHz", freq, tab), 0, 1);
            layout->addWidget(freq, 0, 2);
            auto* rate = boundWidget<QComboBox>(form_.CB_RadioBR, tab);
            layout->addWidget(labelFor("Radio bit rate", rate, tab), 1, 1);
            layout->addWidget(rate, 1, 2);
            auto* power = boundWidget<QComboBox>(form_.CB_OutPower, tab);
            layout->addWidget(labelFor("Power, dBm", power, tab), 2, 1);
            layout->addWidget(power, 2, 2);
            layout->addWidget(boundWidget<QPushButton>(form_.Button1, tab), 3, 2);
            break;
        }
        case 1: {  // frequency shaping
            auto* deviation = boundWidget<QComboBox>(form_.CB_FreqDeviation, tab);
            layout->addWidget(labelFor("Frequency deviation, kHz", deviation, tab), 0, 0);
            layout->addWidget(deviation, 0, 1);
            layout->addWidget(boundWidget<QCheckBox>(form_.CB_Modulation, tab), 1, 0, 1, 2);
            layout->addWidget(boundWidget<QCheckBox>(form_.CB_TransmitPreFilter, tab), 2, 0, 1, 2);
            layout->addWidget(boundWidget<QGroupBox>(form_.RG_Stair, tab), 3, 0, 1, 2);
            break;
        }
        case 2:  // receiver switches
            layout->addWidget(boundWidget<QGroupBox>(form_.RG_ReceiveMode, tab), 0, 0);
            layout->addWidget(boundWidget<QCheckBox>(form_.CB_IQ_Amplify, tab), 1, 0);
            break;
        default:  // baseband filter
            layout->addWidget(boundWidget<QGroupBox>(form_.RG_BandWidth, tab), 0, 0);
            layout->addWidget(boundWidget<QCheckBox>(form_.CB_BBFilter_Regulation, tab), 1, 0);
            layout->addWidget(boundWidget<QGroupBox>(form_.RG_BBRegulation_Duration, tab), 2, 0);
            break;
    }
    // rowCount and columnCount are one past the last used cell, so the stretch goes to an empty
    // row and column and holds the controls at the top left; case 0 uses rows 0 to 3, so row 4
    // stretches.
    layout->setRowStretch(layout->rowCount(), 1);
    layout->setColumnStretch(layout->columnCount(), 1);
    return tab;
}

QWidget* MainWindow::buildTimeOutTab() {
    auto* tab = new QWidget;
    tab->setObjectName("TabSheet_TimeOut");
    auto* layout = new QGridLayout(tab);
    layout->setVerticalSpacing(1);
    layout->setContentsMargins(6, 4, 6, 4);
    int row = 0;
    // Each entry of timeOutRows gives one grid row: labelled spin box, then its unit label.
    for (const auto& timeOut : form_.timeOutRows()) {
        auto* field = boundWidget<SpinBox>(timeOut.field, tab);
        layout->addWidget(labelFor(qs(timeOut.caption), field, tab), row, 0);
        layout->addWidget(field, row, 1);
        layout->addWidget(boundWidget<QLabel>(timeOut.unit, tab), row, 2);
        ++row;
    }
    layout->setRowStretch(row, 1);
    layout->setColumnStretch(3, 1);
    return tab;
}

QWidget* MainWindow::buildModeTab() {
    auto* tab = new QWidget;
    tab->setObjectName("TabSheet_Mode");
    auto* layout = new QGridLayout(tab);
    layout->addWidget(boundWidget<QGroupBox>(form_.RG_ModemMode, tab), 0, 0, 2, 1);
    auto* eeprom = boundWidget<SpinBox>(form_.SE_EEPROM, tab);
    auto* memory = new QHBoxLayout;
    memory->addWidget(labelFor("EEPROM", eeprom, tab));
    memory->addWidget(eeprom);
    memory->addWidget(new QLabel("x 256 Byte", tab));
    layout->addLayout(memory, 0, 1);
    layout->addWidget(boundWidget<QGroupBox>(form_.RG_TermMode, tab), 1, 1);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(2, 1);
    return tab;
}

QWidget* MainWindow::buildPathsPage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet2");
    auto* group = new QGroupBox("Работа с путями", page);
    group->setObjectName("GroupBox_Paths");

    auto* custom = new QHBoxLayout;
    auto* customPath = boundWidget<QLineEdit>(form_.E_CustomPath, group);
    custom->addWidget(labelFor("Произвольный маршрут:", customPath, group));
    custom->addWidget(customPath, 1);
    custom->addWidget(boundWidget<QPushButton>(form_.Button2, group));

    auto* search = new QGroupBox("Поиск соседних модемов", group);
    search->setObjectName("GroupBox_Search");
    auto* range = new QHBoxLayout;
    // Each pair is a label caption and the spin-box model it labels.
    for (auto [caption, field] :
         {std::pair{"с", &form_.SE_SearchFrom}, std::pair{"по", &form_.SE_SearchTO},
          std::pair{"Глубина до", &form_.RzSpinEdit5}}) {
        auto* spin = boundWidget<SpinBox>(*field, search);
        range->addWidget(labelFor(caption, spin, search));
        range->addWidget(spin);
    }
    range->addStretch(1);
    auto* actions = new QHBoxLayout;
    for (Button* button : {&form_.Button8, &form_.Button3, &form_.Button6, &form_.Button5})
        actions->addWidget(boundWidget<QPushButton>(*button, search));
    actions->addStretch(1);
    auto* searchLayout = new QVBoxLayout(search);
    searchLayout->addLayout(range);
    searchLayout->addLayout(actions);

    auto* selected = new QVBoxLayout;
    auto* selectRow = new QHBoxLayout;
    selectRow->addWidget(boundWidget<SpinBox>(form_.SE_selectedNet, group));
    selectRow->addWidget(boundWidget<QPushButton>(form_.Button9, group));
    selected->addLayout(selectRow);
    selected->addWidget(boundWidget<QTreeWidget>(form_.LV_selected, group), 1);
    auto* lists = new QHBoxLayout;
    lists->addWidget(boundWidget<QTreeWidget>(form_.LV_Neighbours, group), 1);
    lists->addLayout(selected, 1);

    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(custom);
    groupLayout->addWidget(search);
    groupLayout->addLayout(lists, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    return page;
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("File1");
    QAction* port = file->addAction("&Port");
    port->setObjectName("Port2");
    port->setShortcut(QKeySequence("Ctrl+P"));
    // Clicking the tool button's model runs the same handler as the tool bar's port button.
    connect(port, &QAction::triggered, this, [this] { form_.ToolButton3.click(); });
    QAction* terminal = file->addAction("&Terminal");
    terminal->setObjectName("erminal1");
    terminal->setShortcut(QKeySequence("Ctrl+T"));
    // One TerminalWindows, owned by the window, serves both the Terminal and the memory actions.
    auto* terminals = new TerminalWindows(form_, this);
    connect(terminal, &QAction::triggered, terminals, &TerminalWindows::RequestTerminal);
    QAction* memory = file->addAction("Память");
    memory->setObjectName("Memory1");
    connect(memory, &QAction::triggered, terminals, &TerminalWindows::ShowMemory);
    QAction* concentrator = file->addAction("Концентратор");
    concentrator->setObjectName("Concentrator1");
    concentrator->setShortcut(QKeySequence("Ctrl+K"));
    connect(concentrator, &QAction::triggered, this, &MainWindow::showConcentrator);
    file->addSeparator();
    QAction* exit = file->addAction("&Exit");
    exit->setObjectName("N2");
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* templates = menuBar()->addMenu("Templates");
    templates->setObjectName("Templates1");
    QAction* village = templates->addAction("Поселок, 868 Mhz");
    village->setObjectName("N868Mhz1");
    connect(village, &QAction::triggered, this,
            [this] { guardedCall(this, [this] { form_.ApplyVillagePreset(); }); });

    QMenu* help = menuBar()->addMenu("Help");
    help->setObjectName("Help1");
    QAction* about = help->addAction("About");
    about->setObjectName("About1");
    connect(about, &QAction::triggered, this,
            [this] { QMessageBox::about(this, "About", aboutText()); });
}

ConcentratorWindow* MainWindow::showConcentrator() {
    // Parented to the main window, so it is destroyed with it; later calls reuse it and only bring
    // it to the front.
    if (concentrator_ == nullptr) concentrator_ = new ConcentratorWindow(form_, store_, this);
    concentrator_->show();
    concentrator_->raise();
    concentrator_->activateWindow();
    return concentrator_;
}

void MainWindow::showRouteMenu(QTableWidget* grid, const QPoint& pos) {
    // The menu lives on the stack; exec blocks until it closes, and the action and its connection
    // go with it.
    QMenu menu(grid);
    menu.setObjectName("PopupMenu1");
    // The form learns the row under the pointer before the menu opens; rowAt answers -1 below the
    // last row.
    form_.SGContextPopup(grid->rowAt(pos.y()));
    QAction* open = menu.addAction("OpenChannal");
    open->setObjectName("OpenChannal1");
    connect(open, &QAction::triggered, this,
            [this] { guardedCall(this, [this] { form_.OpenChannal1Click(); }); });
    // Closing a channel has no request of its own.
    menu.addAction("CloseChannal")->setObjectName("CloseChannal1");
    // The context-menu position is in viewport coordinates, hence the mapping through the
    // viewport.
    menu.exec(grid->viewport()->mapToGlobal(pos));
}

QString MainWindow::aboutText() {
    // The caption fills %1 and the version %2, in that order.
    return QString(
               "<b>%1</b><br>Configuration and service tool for Zereda 4410.9 VOZ radio "
               "modems<br>Version %2")
        .arg(qs(TForm1::Caption), VOZ_VERSION);
}

}  // namespace voz::gui
