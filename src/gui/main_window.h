#pragma once

#include <QMainWindow>
#include <functional>

#include "base/settings_store.h"
#include "base/signal.h"
#include "modem/main_form.h"
#include "modem/main_form_port_dialog.h"
#include "modem/main_form_settings.h"

class QAction;
class QMenu;
class QTableWidget;

namespace voz::gui {

class ConcentratorWindow;

// The configurator's main window: the view of TForm1. Every control is a widget named
// after its model and bound to it; buttons and menu entries call the form's handlers.
// The persistent settings are loaded when the window is built and saved when it is
// destroyed. The form must outlive the window.
class MainWindow final : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow(TForm1& form, SettingsStore& store, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The About box text: product, purpose and version.
    static QString aboutText();

    // Shows the concentrator window, made on first use.
    ConcentratorWindow* showConcentrator();

  private:
    QWidget* buildToolBar();
    QWidget* buildConfigurationPage();
    QWidget* buildRadioTab(int index);
    QWidget* buildTimeOutTab();
    QWidget* buildModeTab();
    QWidget* buildPathsPage();
    void buildMenus();
    void showRouteMenu(QTableWidget* grid, const QPoint& pos);
    void restorePlacement(const WindowPlacement& placement);
    WindowPlacement placement() const;


    TForm1& form_;
    SettingsStore& store_;
    MainFormSettings settings_;
    MainFormPortDialog portDialog_;
    // The form's own lamp tick, which the strip's repaint follows.
    Subscription<> lampRefresh_;  // the lamp strip repaints after each lamp tick
    ConcentratorWindow* concentrator_ = nullptr;
};

}  // namespace voz::gui
