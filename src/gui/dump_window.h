#pragma once

#include <QWidget>

#include "terminal/dump_form.h"
#include "terminal/ini_file_store.h"

namespace voz::gui {

class HexView;

// The memory window: the view of a TDumpForm. Made hidden with the main window and kept
// until the program ends; its settings are restored when it is shown and saved when it is
// closed or destroyed.
class DumpWindow final : public QWidget {
    Q_OBJECT
  public:
    DumpWindow(EventLoop& loop, UiServices& ui, std::string settingsPath,
               QWidget* parent = nullptr);
    ~DumpWindow() override;

    TDumpForm& form() { return form_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void save();

    IniFileSettingsStore store_;
    TDumpForm form_;
    HexView* hexView_;
};

}  // namespace voz::gui
