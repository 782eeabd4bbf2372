#pragma once

#include <QDoubleSpinBox>

namespace voz::gui {

// A number field whose PageUp/PageDown step is its own, not ten single steps.
class SpinBox final : public QDoubleSpinBox {
    Q_OBJECT
  public:
    using QDoubleSpinBox::QDoubleSpinBox;

    double pageStep() const { return pageStep_; }
    void setPageStep(double step) { pageStep_ = step; }

    void stepBy(int steps) override;

  private:
    double pageStep_ = 10;
};

}  // namespace voz::gui
