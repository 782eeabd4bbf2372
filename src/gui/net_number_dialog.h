#pragma once

#include <QDialog>
#include <optional>

#include "base/ui_services.h"

class QSpinBox;

namespace voz::gui {

// The "Сетевой номер" prompt: one number field within the asked limits, OK (Enter) and
// Cancel (Escape), a fixed border without title-bar buttons.
class NetNumberDialog final : public QDialog {
    Q_OBJECT
  public:
    NetNumberDialog(const UiServices::NumberDialog& dialog, QWidget* parent = nullptr);
    int value() const;

    // Shows the dialog modally; the number, or nothing when cancelled.
    static std::optional<int> ask(const UiServices::NumberDialog& dialog, QWidget* parent);

  private:
    QSpinBox* field_;
};

}  // namespace voz::gui
