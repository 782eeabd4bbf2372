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
    // Whole numbers shown and typed in upper-case hexadecimal.
    void setHexadecimal(bool on) { hexadecimal_ = on; }

  protected:
    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;

  private:
    double pageStep_ = 10;
    bool hexadecimal_ = false;
};

}  // namespace voz::gui
