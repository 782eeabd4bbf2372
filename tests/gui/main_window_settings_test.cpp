/*
 * Tests that the main window keeps its settings through a QtSettingsStore named ZE_915, with the
 * per-user settings path redirected into a QTemporaryDir. On a first start the window shows the
 * defaults. A second window, made after the first has been destroyed, shows the path text, port
 * settings and geometry that the first one was left with.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include "base/scripted_ui_services.h"
#include "gui/main_window.h"
#include "gui/qt_event_loop.h"
#include "gui/qt_settings_store.h"

namespace voz::gui {
namespace {

// The per-user settings go into a folder of the test's own.
struct MainWindowSettingsTest : ::testing::Test {
    QTemporaryDir home;
    QtEventLoop loop;
    ScriptedUiServices ui;

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
        // Both formats are redirected, whichever one the store writes.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
    }
};

TEST_F(MainWindowSettingsTest, FirstStartUsesTheDefaults) {
    QtSettingsStore store("ZE_915");
    TForm1 form{loop, ui};
    MainWindow window{form, store};
    EXPECT_EQ(window.findChild<QLineEdit*>("E_CustomPath")->text(), "2");
    EXPECT_EQ(form.Port1.Settings().PortName(), "COM1");
    EXPECT_EQ(form.Port1.Settings().BaudRate(), 19200);
    EXPECT_EQ(window.size(), QSize(689, 511));
}

TEST_F(MainWindowSettingsTest, ClosedWindowComesBackAsItWasLeft) {
    QtSettingsStore store("ZE_915");
    const QRect placed(50, 60, 700, 520);
    {
        TForm1 form{loop, ui};
        MainWindow window{form, store};
        form.E_CustomPath.setText("4 9");
        form.Port1.Settings().setPortName("ttyUSB3");
        form.Port1.Settings().setBaudRate(9600);
        form.Port1.Settings().setParity(TParitys::Odd);
        window.setGeometry(placed);
    }
    // The store writes its file as Raver_OR.conf inside a folder named after the store.
    EXPECT_TRUE(QFileInfo::exists(home.filePath("ZE_915/Raver_OR.conf")));

    TForm1 form{loop, ui};
    MainWindow window{form, store};
    EXPECT_EQ(window.findChild<QLineEdit*>("E_CustomPath")->text(), "4 9");
    EXPECT_EQ(form.Port1.Settings().PortName(), "ttyUSB3");
    EXPECT_EQ(form.Port1.Settings().BaudRate(), 9600);
    EXPECT_EQ(form.Port1.Settings().Parity(), TParitys::Odd);
    EXPECT_EQ(window.geometry(), placed);
}

}  // namespace
}  // namespace voz::gui
