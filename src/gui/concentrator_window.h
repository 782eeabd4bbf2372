#pragma once

#include <QWidget>

#include "concentrator/concentrator_form.h"

namespace voz {
class TForm1;
}

namespace voz::gui {

// The concentrator window: the view of a TConcentratorForm on the main window's port. Made on
// first use and kept until the main window goes; its settings live in the main window's store,
// restored when it is shown and saved when it is closed or destroyed.
class ConcentratorWindow final : public QWidget {
    Q_OBJECT
  public:
    ConcentratorWindow(TForm1& main, SettingsStore& store, QWidget* parent = nullptr);
    ~ConcentratorWindow() override;

    TConcentratorForm& form() { return form_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* buildConnectionBar();
    QWidget* buildStatusRow();
    void save();

    SettingsStore& store_;
    TConcentratorForm form_;
};

}  // namespace voz::gui
