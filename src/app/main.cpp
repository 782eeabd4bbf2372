/*
 * Starts the configuration tool. It parses the command line, picks a settings store, builds the
 * form and the main window, and applies the port and speed options. It can also open the
 * concentrator window with a model and schedule a screenshot before it runs the Qt event loop.
 */
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <memory>

#include "base/memory_settings_store.h"
#include "gui/concentrator_window.h"
#include "gui/main_window.h"
#include "gui/qt_event_loop.h"
#include "gui/qt_settings_store.h"
#include "gui/qt_ui_services.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("vozconf");
    QApplication::setApplicationVersion(VOZ_VERSION);

    QCommandLineParser options;
    options.setApplicationDescription("Configuration and service tool for VOZ radio modems");
    options.addHelpOption();
    options.addVersionOption();
    const QCommandLineOption port("port", "Use the serial port <name> (e.g. /dev/ttyUSB0).",
                                  "name");
    const QCommandLineOption baud("baud", "Use the line speed <bit/s> on that port.", "bit/s");
    const QCommandLineOption concentrator(
        "concentrator",
        "Open the concentrator window too, for a concentrator of <model> "
        "(4410.2 or 4410.2RC).",
        "model");
    const QCommandLineOption transient(
        "transient", "Start from the default settings and store none (for demonstrations).");
    const QCommandLineOption screenshot(
        "screenshot",
        "Save a picture of the window (the concentrator window when it opens) to <file> once it "
        "is shown, then quit.",
        "file");
    options.addOption(port);
    options.addOption(baud);
    options.addOption(concentrator);
    options.addOption(transient);
    options.addOption(screenshot);
    options.process(app);

    voz::gui::QtEventLoop loop;
    voz::gui::QtUiServices ui;
    // With --transient, settings are kept only in memory. Otherwise they persist through
    // QtSettingsStore under a fixed key.
    std::unique_ptr<voz::SettingsStore> store;
    if (options.isSet(transient))
        store = std::make_unique<voz::MemorySettingsStore>();
    else
        store = std::make_unique<voz::gui::QtSettingsStore>("ZE_915");
    voz::TForm1 form(loop, ui);
    // Errors reported by the event loop are shown as error message boxes through the form's UI
    // services.
    loop.onError = [&form](const std::string& message) {
        form.ui().messageBox(std::string(voz::TForm1::Caption), message,
                             voz::UiServices::MessageKind::Error);
    };
    {
        // The window lives in this inner block, so it is destroyed before the form, the store and
        // the UI services declared above it.
        voz::gui::MainWindow window(form, *store);
        ui.setParent(&window);
        if (options.isSet(port))
            form.Port1.Settings().setPortName(options.value(port).toStdString());
        if (options.isSet(baud)) {
            bool number = false;
            const int speed = options.value(baud).toInt(&number);
            // A speed that is not a number, or is not positive, is ignored and the port keeps its
            // stored speed.
            if (number && speed > 0) form.Port1.Settings().setBaudRate(speed);
        }
        window.show();
        QWidget* shown = &window;
        if (options.isSet(concentrator)) {
            auto* concentratorWindow = window.showConcentrator();
            concentratorWindow->form().Bar.CB_Model.setText(
                options.value(concentrator).toStdString());
            shown = concentratorWindow;
        }
        if (options.isSet(screenshot)) {
            // Once the window has been laid out and painted.
            QTimer::singleShot(0, shown, [&options, &screenshot, shown] {
                const bool saved = shown->grab().save(options.value(screenshot));
                // The exit status tells whether the picture was saved: 0 if it was, 1 if not.
                QApplication::exit(saved ? 0 : 1);
            });
        }
        const int status = QApplication::exec();
        // The UI services are detached from the window before it is destroyed, and the port is
        // closed while the form still exists.
        ui.setParent(nullptr);
        form.Port1.setActive(false);
        return status;
    }
}
