#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QStatusBar>
#include <memory>

#include "base/memory_settings_store.h"
#include "base/scripted_ui_services.h"
#include "gui/concentrator_window.h"
#include "gui/main_window.h"
#include "gui/qt_event_loop.h"
#include "sim/simulated_concentrator.h"

namespace voz::gui {

// The main window on the pseudo-terminal of a simulated concentrator; openConcentrator opens
// the concentrator window from the main window's menu.
struct ConcentratorWindowRig {
    explicit ConcentratorWindowRig(sim::ConcentratorConfig config,
                                   sim::ConcentratorLineOptions line = {})
        : concentrator(std::move(config), std::move(line), {}) {
        form.Port1.Settings().setPortName(concentrator.slavePath());
        window = std::make_unique<MainWindow>(form, store);
    }
    ~ConcentratorWindowRig() {
        window.reset();
        form.Port1.setActive(false);
    }

    // A line whose answers each come `ms` after their request.
    static sim::ConcentratorLineOptions answersAfter(std::uint32_t ms) {
        sim::ConcentratorLineOptions options;
        options.answerDelayMs = ms;
        return options;
    }

    ConcentratorWindow* openConcentrator() {
        window->findChild<QAction*>("Concentrator1")->trigger();
        conc = window->findChild<ConcentratorWindow*>();
        return conc;
    }
    // A widget of the concentrator window (or of `parent`), failing the test when there is none.
    template <typename W>
    W* child(const char* name, const QWidget* parent = nullptr) const {
        auto* found = (parent != nullptr ? parent : conc)->findChild<W*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString status() const { return child<QStatusBar>("StatusLine")->currentMessage(); }

    sim::SimulatedConcentrator concentrator;
    QtEventLoop loop;
    ScriptedUiServices ui;
    MemorySettingsStore store;
    TForm1 form{loop, ui};
    std::unique_ptr<MainWindow> window;
    ConcentratorWindow* conc = nullptr;
};

}  // namespace voz::gui
