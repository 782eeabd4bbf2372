#pragma once

#include <QAbstractScrollArea>

#include "base/control.h"

namespace voz {
class TrafficView;
}

namespace voz::gui {

// A read-only hex view of a TrafficView: a ruler, offsets with the caret's row highlighted,
// 16 byte cells a row in alternating blue and navy, sent bytes maroon on light yellow, the
// character pane, the selection and the caret. Only the visible rows are painted, so a full
// view costs no more than an empty one. The model must outlive the view.
class HexView final : public QAbstractScrollArea {
    Q_OBJECT
  public:
    HexView(TrafficView& model, int offsetDigits, QWidget* parent = nullptr);
    ~HexView() override;

    // Scrolls so that the caret's row is visible.
    void showCaret();
    int rowHeight() const { return rowHeight_; }
    int visibleRows() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void modelChanged();
    void updateScrollBar();
    // The byte under a point of the viewport, or -1.
    long long byteAt(const QPoint& point) const;

    TrafficView& model_;
    Control::ListenerId subscription_;
    int offsetDigits_;
    int charWidth_ = 8;
    int rowHeight_ = 13;
    std::size_t anchor_ = 0;
};

}  // namespace voz::gui
