#pragma once

#include <QWidget>
#include <array>

#include "port/uart_leds.h"

namespace voz::gui {

// Paints the line-state lamps of a TUartLeds: eight captions over coloured faces.
class LampStrip final : public QWidget {
    Q_OBJECT
  public:
    explicit LampStrip(const TUartLeds& leds, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {202, 26}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Repaints when a lamp changed colour since the last call; the owner calls it after each
    // update of the lamps, so an idle line costs no painting.
    void refresh();

    // The colour each lamp was last painted with.
    QColor lampColor(int index) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const TUartLeds& leds_;
    std::array<TColor, TUartLeds::LampCount> shown_{};
};

}  // namespace voz::gui
