/*
 * Tests the concentrator window, opened from the main window's menu, on a simulated concentrator
 * with device id 3 whose answers each come 200 ms late. A button click returns only when its
 * request ends, so QTimer single shots set before the click fire while the request runs and can
 * sample the window mid-request. The tests cover the page captions, unique object names,
 * concentrator requests and modem operations disabling each other, Stop ending a request that gets
 * no answer, and the window's settings kept in the main window's store.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "concentrator_window_rig.h"

namespace voz::gui {
namespace {

// The main window on a simulated 4410.2RC that answers each request after 200 ms, and its
// concentrator window.
struct ConcentratorWindowTest : ::testing::Test, ConcentratorWindowRig {
    // openConcentrator stores the window in `conc`, which the tests then use.
    ConcentratorWindowTest() : ConcentratorWindowRig(config(), answersAfter(200)) {
        openConcentrator();
    }
    static sim::ConcentratorConfig config() {
        sim::ConcentratorConfig c;
        c.deviceId = 3;
        return c;
    }
};

TEST_F(ConcentratorWindowTest, TheMenuOpensOneWindowWithItsPages) {
    ASSERT_NE(conc, nullptr);
    EXPECT_TRUE(conc->isVisible());
    // Triggering the menu a second time must not create a second window.
    window->findChild<QAction*>("Concentrator1")->trigger();
    EXPECT_EQ(window->findChildren<ConcentratorWindow*>().size(), 1);
    auto* pages = child<QTabWidget>("Pages");
    QStringList captions;
    for (int i = 0; i < pages->count(); ++i) captions << pages->tabText(i);
    EXPECT_EQ(captions, (QStringList{"Устройство", "Конфигурация", "Архив", "Опрос"}));
}

TEST_F(ConcentratorWindowTest, EveryControlHasANameOfItsOwn) {
    // Counts how many widgets share each object name; any count above one fails and names the
    // duplicate.
    QMap<QString, int> seen;
    // Qt's own parts (tab bar scroll buttons, stacks) are left out.
    for (const QWidget* w : conc->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_") &&
            qobject_cast<QTabBar*>(w->parentWidget()) == nullptr)
            ++seen[w->objectName()];
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
}

// 100 ms into the 200 ms wait for the answer, the timer samples the main window's ToolButton2 and
// the Stop button.
TEST_F(ConcentratorWindowTest, ARequestClosesTheModemButtonsUntilItEnds) {
    auto* read = child<QToolButton>("ToolButton2", window.get());
    auto* version = child<QPushButton>("VersionButton");
    bool modemOpenDuring = true;
    bool stopOpenDuring = false;
    QTimer::singleShot(100, [&] {
        modemOpenDuring = read->isEnabled();
        stopOpenDuring = child<QPushButton>("StopButton")->isEnabled();
    });
    version->click();  // returns when the answer is in
    EXPECT_FALSE(modemOpenDuring);
    EXPECT_TRUE(stopOpenDuring);
    EXPECT_TRUE(read->isEnabled());
    EXPECT_EQ(child<QLabel>("L_Version")->text(), "2.05RC");
    EXPECT_EQ(child<QStatusBar>("StatusLine")->currentMessage(), "Версия: 2.05RC");
}

TEST_F(ConcentratorWindowTest, AModemOperationClosesTheConcentratorsActions) {
    auto* version = child<QPushButton>("VersionButton");
    // A reset waits a second for the modem that is not there.
    child<QToolButton>("ToolButton5", window.get())->click();
    // Sampled right after the click, while the reset is still waiting.
    EXPECT_FALSE(version->isEnabled());
    EXPECT_FALSE(child<QPushButton>("PollButton")->isEnabled());
    // Waits up to 5 s for the reset to end; by then the engine must no longer be running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return version->isEnabled(); }, 5000));
    EXPECT_FALSE(form.Engine.Running());
}

// No device answers id 9, and the timeout is 5000 ms. Stop pressed at 300 ms must bring the click
// back in under 4000 ms, well short of the timeout.
TEST_F(ConcentratorWindowTest, StopEndsARequestThatGetsNoAnswer) {
    conc->form().Bar.SE_DeviceId.setValue(9);  // nobody answers this id
    conc->form().Bar.SE_TimeOut.setValue(5000);
    QTimer::singleShot(300, [&] { child<QPushButton>("StopButton")->click(); });
    QElapsedTimer clock;
    clock.start();
    child<QPushButton>("VersionButton")->click();
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_FALSE(child<QStatusBar>("StatusLine")->currentMessage().isEmpty());
    EXPECT_TRUE(child<QPushButton>("VersionButton")->isEnabled());
    EXPECT_TRUE(child<QToolButton>("ToolButton2", window.get())->isEnabled());
}

TEST_F(ConcentratorWindowTest, ItsSettingsLiveInTheMainWindowsStore) {
    conc->form().Bar.SE_DeviceId.setValue(3);
    conc->form().Pages.setActivePageIndex(3);
    // Closing writes Pages_ActivePageIndex and SE_DeviceId_Value under the ConcentratorForm
    // section of the store.
    conc->close();
    EXPECT_EQ(store.readInteger("ConcentratorForm", "Pages_ActivePageIndex", -1), 3);
    EXPECT_EQ(store.readString("ConcentratorForm", "SE_DeviceId_Value", ""), "3");
    // The page is reset to 0 before the reopen, so showing page 3 again proves that the value
    // comes from the store.
    conc->form().Pages.setActivePageIndex(0);
    window->findChild<QAction*>("Concentrator1")->trigger();
    EXPECT_EQ(child<QTabWidget>("Pages")->currentIndex(), 3);
}

}  // namespace
}  // namespace voz::gui
