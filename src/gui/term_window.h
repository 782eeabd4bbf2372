#pragma once

#include <QWidget>
#include <memory>

#include "terminal/ini_file_store.h"
#include "terminal/term_form.h"

class QLineEdit;
class QMenu;

namespace voz::gui {

class HexView;

// The terminal window: the view of a TTermForm. It reads its ini file when made and writes
// it when it goes; closing the window destroys it (and so detaches its port link).
class TermWindow final : public QWidget {
    Q_OBJECT
  public:
    TermWindow(EventLoop& loop, UiServices& ui, TNetNumForm& netNum, std::string settingsPath,
               QWidget* parent = nullptr);
    ~TermWindow() override;

    TTermForm& form() { return *form_; }
    HexView* hexView() const { return hexView_; }
    QMenu* viewMenu() const { return viewMenu_; }
    QMenu* sendMenu() const { return sendMenu_; }

  private:
    QWidget* buildBottom();
    void buildMenus();
    void rebuildMacroMenus();
    void showChecksum();

    IniFileSettingsStore store_;
    std::unique_ptr<TTermForm> form_;
    HexView* hexView_ = nullptr;
    QLineEdit* toSend_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* sendMenu_ = nullptr;
    QMenu* selectMacro_ = nullptr;
    QMenu* saveMacro_ = nullptr;
};

}  // namespace voz::gui
