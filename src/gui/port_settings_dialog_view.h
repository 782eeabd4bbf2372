#pragma once

#include <QDialog>

#include "port/port_settings_dialog.h"

namespace voz::gui {

// The Qt view of the port settings dialog. It closes when the form sets its modal result;
// Enter presses the focused button, else "Ok"; Esc presses "Cancel".
class PortSettingsDialogView final : public QDialog {
    Q_OBJECT
  public:
    explicit PortSettingsDialogView(TUartSettings_Form& form, QWidget* parent = nullptr);
    ~PortSettingsDialogView() override;

    void reject() override;

  private:
    void applyTabStops();

    TUartSettings_Form& form_;
};

// TCOMSettingsForm's way of showing its form: modally over `parent`.
TCOMSettingsForm::ShowModal showPortSettingsModally(QWidget* parent);

}  // namespace voz::gui
