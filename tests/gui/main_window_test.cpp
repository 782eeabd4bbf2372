/*
 * Tests the MainWindow built over a TForm1 with an in-memory settings store and scripted UI
 * services. They cover that every form control has a widget, the toolbar, menus, pages, captions,
 * tooltips and defaults, the binding that keeps widgets and form in step, and what the tool
 * buttons do with invalid input and with input still being edited. Tests that need a serial line
 * point Port1 at a PtyPair and watch its master end. Popups and modal dialogs are handled by
 * QTimer::singleShot(0) callbacks set before the call that opens them, because that call runs its
 * own event loop and returns only once they close.
 */
#include <gtest/gtest.h>

#include <poll.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "base/memory_settings_store.h"
#include "base/scripted_ui_services.h"
#include "gui/lamp_strip.h"
#include "gui/main_window.h"
#include "gui/qt_event_loop.h"
#include "gui/spin_box.h"
#include "support/pty_pair.h"

namespace voz::gui {
namespace {

// Member order matters: window is built from form and store, which are declared above it.
struct MainWindowTest : ::testing::Test {
    QtEventLoop loop;
    ScriptedUiServices ui;
    MemorySettingsStore store;
    TForm1 form{loop, ui};
    MainWindow window{form, store};

    // A missing widget fails the test but still returns null, so callers that go on to use it must
    // be sure it exists.
    template <typename W>
    W* widget(const QString& name) {
        auto* found = window.findChild<W*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Collects the entries of every top-level menu with that title; a separator contributes an
    // empty string.
    QStringList actionTexts(const QString& menuTitle) {
        QStringList texts;
        for (QAction* menu : window.menuBar()->actions())
            if (menu->text() == menuTitle)
                for (QAction* entry : menu->menu()->actions()) texts << entry->text();
        return texts;
    }
};

TEST_F(MainWindowTest, EveryControlOfTheFormHasItsWidget) {
    // Each control's Name() must be the object name of a widget in the window.
    for (const Control* control : form.controls())
        EXPECT_NE(window.findChild<QWidget*>(QString::fromStdString(control->Name())), nullptr)
            << control->Name();
    EXPECT_EQ(window.windowTitle(), "DO-Dir Ireroridid");
    EXPECT_EQ(window.size(), QSize(689, 511));
    EXPECT_EQ(window.minimumSize(), QSize(640, 380));
    window.show();
    // A layout that needed more room than 640 by 380 would leave the window larger than asked.
    window.resize(640, 380);
    EXPECT_EQ(window.size(), QSize(640, 380)) << "the layout must fit the smallest window";
}

TEST_F(MainWindowTest, ToolBarHoldsTheSevenButtonsTheVersionBoxAndTheLamps) {
    auto* bar = widget<QToolBar>("ToolBar1");
    QStringList order, hints;
    // Only actions shown as tool buttons are counted; the version label and the lamps are other
    // widgets on the bar.
    for (QAction* action : bar->actions())
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
            order << button->objectName();
            hints << button->toolTip();
            EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        }
    EXPECT_EQ(order, (QStringList{"ToolButton1", "ToolButton2", "ToolButton7", "ToolButton8",
                                  "ToolButton3", "ToolButton4", "ToolButton5"}));
    // ToolButton5 has no hint; it is identified by its text instead.
    EXPECT_EQ(hints, (QStringList{"Запись", "Чтение", "Запись на диск", "Чтение с диска", "Порт",
                                  "Определение скорости", ""}));
    EXPECT_EQ(widget<QToolButton>("ToolButton5")->text(), "Reset");
    auto* version = widget<QLabel>("ST_Version");
    EXPECT_EQ(version->text(), "Версия: ?.?.??");
    EXPECT_EQ(version->size(), QSize(112, 30));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* lamps = widget<LampStrip>("UartLeds1");
    // The lamps sit to the right of the version label in window coordinates, which is known only
    // once the window is exposed.
    EXPECT_GT(lamps->mapTo(&window, QPoint()).x(), version->mapTo(&window, QPoint()).x());
}

TEST_F(MainWindowTest, MenusOfferTheirEntriesWithShortcuts) {
    // The empty entry is the separator before Exit.
    EXPECT_EQ(actionTexts("&File"),
              (QStringList{"&Port", "&Terminal", "Память", "Концентратор", "", "&Exit"}));
    EXPECT_EQ(actionTexts("Templates"), QStringList{"Поселок, 868 Mhz"});
    EXPECT_EQ(actionTexts("Help"), QStringList{"About"});
    EXPECT_EQ(widget<QAction>("Port2")->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_EQ(widget<QAction>("erminal1")->shortcut(), QKeySequence("Ctrl+T"));
}

TEST_F(MainWindowTest, StartsOnTheRoutePageWithTheFocusInTheCustomPath) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* pages = widget<QTabWidget>("PageControl1");
    // The window opens on page 1, not on page 0.
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_EQ(pages->tabText(0), "Конфигурация");
    EXPECT_EQ(pages->tabText(1), "Работа с путями");
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "E_CustomPath");
}

TEST_F(MainWindowTest, PagesShowTheirTabsFieldsAndHints) {
    auto* tabs = widget<QTabWidget>("PageControl2");
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
    // The captions keep their & mnemonics.
    EXPECT_EQ(captions, (QStringList{"(&1) RT", "(&2) FS", "(&3) SW", "(&4) AD", "(&5) TimeOut",
                                     "(&6) Mode"}));
    auto* baud = widget<QComboBox>("CB_TerminalBR");
    EXPECT_TRUE(baud->isEditable());
    EXPECT_EQ(baud->currentText(), "19200");
    EXPECT_EQ(baud->count(), 9);
    EXPECT_EQ(baud->toolTip(), "Терминальная скорость");
    EXPECT_EQ(widget<QLineEdit>("E_IntfNetID")->toolTip(), "Сетевой адрес [0..254]");
    EXPECT_EQ(widget<QLineEdit>("E_RadioNetID")->toolTip(), "Сетевой адрес в радиоканале [0..254]");
    EXPECT_EQ(widget<QLineEdit>("Edit5")->text(), "5");
    EXPECT_EQ(widget<QCheckBox>("CheckBox1")->text(), "Удаленный VOZ");
    EXPECT_EQ(widget<QPushButton>("Button7")->text(), "Открыть");
    EXPECT_EQ(widget<QLineEdit>("E_customPath1")->text(), "2");

    struct TimeOut {
        const char* field;
        const char* caption;
        double value;
    };
    // Each row gives a spin box's name, its label's caption and its default. All of them share a
    // maximum of 255 and a page step of 5. A label counts only if its buddy is that spin box and
    // its text equals the caption.
    for (const TimeOut& row :
         {TimeOut{"SE_AutoHeres", "Авто-секир", 32}, TimeOut{"RzSpinEdit1", "Pkt_End", 10},
          TimeOut{"RzSpinEdit2", "t(Rsend)", 7}, TimeOut{"RzSpinEdit3", "t(Rx/Tx)", 63},
          TimeOut{"RzSpinEdit4", "Мин t(Pkt)", 1}, TimeOut{"RzSpinEdit6", "t(Byte to Byte)", 10},
          TimeOut{"RzSpinEdit8", "t(RX b TX)", 10}}) {
        auto* field = widget<SpinBox>(row.field);
        EXPECT_EQ(field->value(), row.value) << row.field;
        EXPECT_EQ(field->maximum(), 255);
        EXPECT_EQ(field->pageStep(), 5);
        EXPECT_FALSE(field->toolTip().isEmpty()) << row.field;
        bool labelled = false;
        for (auto* label : window.findChildren<QLabel*>())
            labelled |= label->buddy() == field && label->text() == row.caption;
        EXPECT_TRUE(labelled) << row.caption;
    }
    EXPECT_EQ(widget<SpinBox>("RzSpinEdit1")->toolTip(),
              "Время \"тишины в эфире\"  для определения конца приема (защита от мусора в линии)");
    EXPECT_EQ(widget<QLabel>("L_Unit1")->text(), "x 1.0 мc");

    auto* mode = widget<QGroupBox>("RG_ModemMode");
    EXPECT_EQ(mode->title(), "Modem &mode");
    const auto modes = mode->findChildren<QRadioButton*>();
    ASSERT_EQ(modes.size(), 3);
    EXPECT_TRUE(modes[0]->isChecked());
    EXPECT_EQ(modes[2]->text(), "ADN Mode");
    // RG_TermMode starts with its second button checked.
    EXPECT_TRUE(widget<QGroupBox>("RG_TermMode")->findChildren<QRadioButton*>()[1]->isChecked());

    auto* grid = widget<QTableWidget>("SG");
    // Row 0 is the header row; the first route is row 1, labelled "[0]" and holding "2".
    EXPECT_EQ(grid->item(0, 1)->text(), "Маршрут");
    EXPECT_EQ(grid->item(1, 0)->text(), "[0]");
    EXPECT_EQ(grid->item(1, 1)->text(), "2");
    EXPECT_EQ(grid->columnWidth(0), 30);
    EXPECT_EQ(grid->columnWidth(1), 100);
    EXPECT_TRUE(grid->toolTip().startsWith("Ближайшая точка ретрансляции\nСледующая точка\n"));

    auto* neighbours = widget<QTreeWidget>("LV_Neighbours");
    EXPECT_EQ(neighbours->headerItem()->text(0), "Addr");
    EXPECT_EQ(neighbours->headerItem()->text(2), "Quality");
    EXPECT_EQ(neighbours->columnWidth(0), 80);
}

TEST_F(MainWindowTest, WidgetsAndFormFollowEachOther) {
    // Text typed into the widget reaches the form, and text set on the form reaches the widget.
    auto* address = widget<QLineEdit>("E_IntfNetID");
    address->selectAll();
    QTest::keyClicks(address, "17");
    EXPECT_EQ(form.E_IntfNetID.Text(), "17");
    form.E_RadioNetID.setText("42");
    EXPECT_EQ(widget<QLineEdit>("E_RadioNetID")->text(), "42");

    // Clicking the first band button runs the band's handler, which sets SE_Freq to 433.
    widget<QGroupBox>("RG_BAND")->findChildren<QRadioButton*>()[0]->click();
    EXPECT_EQ(form.RG_BAND.ItemIndex(), 0);
    EXPECT_DOUBLE_EQ(widget<SpinBox>("SE_Freq")->value(), 433.0);  // the band's handler ran

    auto* terminalSpeed = widget<QComboBox>("CB_TerminalBR");
    // In the editable combo box, typed text is committed by Return.
    terminalSpeed->lineEdit()->selectAll();
    QTest::keyClicks(terminalSpeed, "115200");
    QTest::keyClick(terminalSpeed, Qt::Key_Return);
    EXPECT_EQ(form.CB_TerminalBR.Text(), "115200");
    EXPECT_EQ(terminalSpeed->currentText(), "115200");

    // CB_Modulation starts checked, so one click clears it.
    widget<QCheckBox>("CB_Modulation")->click();
    EXPECT_FALSE(form.CB_Modulation.Checked());

    auto* count = widget<SpinBox>("SE_PathCount");
    // Three paths give four grid rows: the header row and one row per path.
    count->setValue(3);
    EXPECT_EQ(form.SG.RowCount(), 4);
    auto* grid = widget<QTableWidget>("SG");
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->item(3, 0)->text(), "2");
    grid->item(2, 1)->setText("3 7 12");  // as the cell editor commits it
    // The cell at row 2, column 1 is Cells(1, 2) on the form, so Cells takes the column first.
    EXPECT_EQ(form.SG.Cells(1, 2), "3 7 12");
    // The first column holds labels and cannot be edited.
    EXPECT_FALSE(grid->item(2, 0)->flags() & Qt::ItemIsEditable);

    form.StatusBar1.setSimpleText("Read OK");
    EXPECT_EQ(widget<QStatusBar>("StatusBar1")->currentMessage(), "Read OK");
}

TEST_F(MainWindowTest, TemplatesMenuAppliesTheVillagePreset) {
    widget<QAction>("N868Mhz1")->trigger();
    EXPECT_TRUE(widget<QGroupBox>("RG_BAND")->findChildren<QRadioButton*>()[1]->isChecked());
    EXPECT_EQ(widget<QComboBox>("CB_TerminalBR")->currentText(), "9600");
    EXPECT_EQ(widget<SpinBox>("SE_AutoHeres")->value(), 60);
}

TEST_F(MainWindowTest, BadNumberShowsTheErrorAndSendsNothing) {
    // "x5" in Edit5 must stop the write before anything is sent: one error message, Timer1 not
    // started, and no byte seen on the master end within 200 ms.
    test::PtyPair line;
    ASSERT_TRUE(line.ok());
    form.Port1.Settings().setPortName(line.path());
    auto* retries = widget<QLineEdit>("Edit5");
    retries->selectAll();
    QTest::keyClicks(retries, "x5");
    QTest::mouseClick(widget<QToolButton>("ToolButton1"), Qt::LeftButton);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "'x5' is not a valid integer value");
    EXPECT_EQ(ui.messages()[0].kind, UiServices::MessageKind::Error);
    EXPECT_FALSE(form.Engine.Timer1.Enabled());
    pollfd received{line.master(), POLLIN, 0};
    EXPECT_EQ(poll(&received, 1, 200), 0);  // nothing reached the line
    EXPECT_TRUE(window.isEnabled());        // the window goes on
}

// What is still being typed when a tool button is pressed is what the action uses.
TEST_F(MainWindowTest, ToolButtonsTakeTheValuesStillBeingTyped) {
    test::PtyPair line;
    ASSERT_TRUE(line.ok());
    form.Port1.Settings().setPortName(line.path());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The digits are typed without Enter, so the spin box has not committed them when ToolButton1
    // is pressed.
    auto* spin = widget<QAbstractSpinBox>("RzSpinEdit1");
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, "42");
    QTest::mouseClick(widget<QToolButton>("ToolButton1"), Qt::LeftButton);
    EXPECT_EQ(form.RzSpinEdit1.IntValue(), 42);
    // The image queued for writing is the one built from the form after the pending edit was
    // taken.
    EXPECT_EQ(form.Engine.WriteImage, form.BuildImage());

    auto* grid = widget<QTableWidget>("SG");
    grid->setFocus();
    grid->setCurrentCell(1, 1);
    // The cell editor is left open and uncommitted; the click must commit its text before the
    // image is built.
    grid->editItem(grid->item(1, 1));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "3 7 12");
    QTest::mouseClick(widget<QToolButton>("ToolButton1"), Qt::LeftButton);
    EXPECT_EQ(form.SG.Cells(1, 1), "3 7 12");
    EXPECT_EQ(form.Engine.WriteImage, form.BuildImage());
}

TEST_F(MainWindowTest, RouteGridMenuRemembersTheRowAndOffersTheChannelEntries) {
    auto* grid = widget<QTableWidget>("SG");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList entries;
    // With a delay of 0, the callback runs inside the popup's own event loop, reads the entries
    // and closes the menu so that the emit returns.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions()) entries << a->text();
            menu->close();
        }
    });
    const QRect cell = grid->visualItemRect(grid->item(1, 1));
    // The menu is asked for at grid row 1, which the form records as route row 0, one less because
    // of the header row.
    emit grid->customContextMenuRequested(cell.center());
    EXPECT_EQ(form.PopupRow, 0);
    EXPECT_EQ(entries, (QStringList{"OpenChannal", "CloseChannal"}));
}

TEST_F(MainWindowTest, AboutBoxNamesTheProductAndVersion) {
    QString shown;
    // The callback accepts the box so that trigger() can return.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    widget<QAction>("About1")->trigger();
    EXPECT_TRUE(shown.contains("DO-Dir Ireroridid"));
    EXPECT_TRUE(shown.contains(VOZ_VERSION));
}

TEST_F(MainWindowTest, PortButtonOpensTheDialogAndCancelKeepsThePort) {
    QString title;
    // Escape cancels the dialog, so the port keeps its default name COM1 and stays closed.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = QApplication::activeModalWidget()) {
            title = dialog->windowTitle();
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    QTest::mouseClick(widget<QToolButton>("ToolButton3"), Qt::LeftButton);
    EXPECT_EQ(title, "Port Settings");
    EXPECT_EQ(form.Port1.Settings().PortName(), "COM1");
    EXPECT_FALSE(form.Port1.Active());
}

TEST_F(MainWindowTest, LampsTurnGreyWithThePortClosed) {
    auto* lamps = widget<LampStrip>("UartLeds1");
    // The port is never opened here; the lamps get up to 2 s to turn grey.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (int i = 0; i < TUartLeds::LampCount; ++i)
                if (lamps->lampColor(i) != QColor(128, 128, 128)) return false;
            return true;
        },
        2000));
}

}  // namespace
}  // namespace voz::gui
