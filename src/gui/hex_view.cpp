/*
 * Paints a TrafficView's bytes as a hex dump and turns left-button presses and drags into the
 * model's selection and caret. The constructor takes the character width and row height from the
 * monospace font once, and every position used later (ruler, offset gutter, byte cells, character
 * pane, hit testing) is built from those two numbers. A subscription to the model makes each
 * change re-range the scroll bar, scroll the caret's row into view and repaint; the destructor
 * drops it. The vertical scroll bar's value is the index of the first dump row drawn under the
 * ruler.
 */
#include "gui/hex_view.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "terminal/hex_dump.h"
#include "terminal/traffic_view.h"

namespace voz::gui {

namespace {

// Cast once so the pixel arithmetic below stays in int.
constexpr int BytesPerRow = static_cast<int>(HexDumpRow::BytesPerRow);
// Cells for which the model's IsSent answers true are painted in these two colours unless they are
// selected.
const QColor SentText(128, 0, 0);
const QColor SentBack(255, 255, 168);
const QColor OddDigits(Qt::blue);
const QColor EvenDigits(0, 0, 128);  // navy

// The style hint and fixed pitch let Qt fall back to another monospace face, which keeps every
// character as wide as the '0' measured in the constructor.
QFont viewFont() {
    QFont font("Courier New");
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(13);
    return font;
}

}  // namespace

HexView::HexView(TrafficView& model, int offsetDigits, QWidget* parent)
    : QAbstractScrollArea(parent), model_(model), offsetDigits_(offsetDigits) {
    setFont(viewFont());
    const QFontMetrics metrics(font());
    // Column positions are multiples of this one width, which holds only for a fixed-pitch font.
    charWidth_ = metrics.horizontalAdvance('0');
    rowHeight_ = metrics.height();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setBackgroundRole(QPalette::Base);
    setFocusPolicy(Qt::StrongFocus);
    // The lambda captures this; the destructor's unsubscribe keeps the model from calling a
    // destroyed view.
    subscription_ = model_.subscribe([this] { modelChanged(); });
    updateScrollBar();
}

HexView::~HexView() {
    model_.unsubscribe(subscription_);
}

// One row height goes to the ruler: a 200-pixel viewport with 13-pixel rows shows (200 - 13) / 13
// = 14 rows. The floor of 1 keeps the page step and caret scrolling away from zero in a tiny
// viewport.
int HexView::visibleRows() const {
    return std::max(1, (viewport()->height() - rowHeight_) / rowHeight_);  // less the ruler
}

void HexView::updateScrollBar() {
    // Rounds up: 33 bytes make 3 rows. The maximum scroll value is the rows that do not fit, and 0
    // when all of them fit.
    const int rows = static_cast<int>((model_.Size() + BytesPerRow - 1) / BytesPerRow);
    verticalScrollBar()->setRange(0, std::max(0, rows - visibleRows()));
    verticalScrollBar()->setPageStep(visibleRows());
}

void HexView::modelChanged() {
    // The range must be updated before showCaret, as the scroll bar clamps setValue to its range
    // and a caret in a newly added row could otherwise not be reached.
    updateScrollBar();
    showCaret();
    viewport()->update();
}

// Scrolls only as far as needed. With 14 visible rows, value 0 and the caret at byte 500 (row 31),
// the value becomes 31 - 14 + 1 = 18, so the caret's row is the last one shown.
void HexView::showCaret() {
    const int row = static_cast<int>(model_.Caret() / BytesPerRow);
    QScrollBar* bar = verticalScrollBar();
    if (row < bar->value()) bar->setValue(row);
    if (row >= bar->value() + visibleRows()) bar->setValue(row - visibleRows() + 1);
}

void HexView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new height changes visibleRows, so both the range and the page step are recomputed.
    updateScrollBar();
}

long long HexView::byteAt(const QPoint& point) const {
    // The row is a gutter of offsetDigits_ + 3 characters, 16 cells three characters wide, one
    // blank column, then one character a byte. With 8 digits and 8-pixel characters the cells span
    // 88..471 and the pane starts at 88 + 49 * 8 = 480; a click at x = 100 gives column 12 / 24 =
    // 0.
    const int gutter = (offsetDigits_ + 3) * charWidth_;
    // Integer division rounds y values inside the ruler toward row 0, which is why the ruler is
    // rejected separately below.
    const int row = (point.y() - rowHeight_) / rowHeight_ + verticalScrollBar()->value();
    int column = -1;
    const int x = point.x() - gutter;
    // The space after each pair of digits counts as part of that byte's cell.
    if (x >= 0 && x < BytesPerRow * 3 * charWidth_) column = x / (3 * charWidth_);
    const int charsLeft = gutter + (BytesPerRow * 3 + 1) * charWidth_;
    if (point.x() >= charsLeft && point.x() < charsLeft + BytesPerRow * charWidth_)
        column = (point.x() - charsLeft) / charWidth_;
    // Points in the ruler, on the gutter or on the gap between panes answer -1, and so does a
    // point past the last byte of the last row.
    if (point.y() < rowHeight_ || column < 0) return -1;
    const long long index = static_cast<long long>(row) * BytesPerRow + column;
    return index < static_cast<long long>(model_.Size()) ? index : -1;
}

// A press starts a one-byte selection and remembers it as the anchor for a drag; only the press
// moves the caret.
void HexView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const long long index = byteAt(event->position().toPoint());
    if (index < 0) return;
    anchor_ = static_cast<std::size_t>(index);
    model_.setSelection(anchor_, 1);
    model_.setCaret(anchor_);
}

void HexView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const long long index = byteAt(event->position().toPoint());
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    const std::size_t first = std::min(anchor_, at);
    // The selection runs from the anchor to the byte under the pointer in either direction: anchor
    // 20 and pointer on byte 5 give start 5, length 16. Points off the bytes leave the selection
    // as it was.
    model_.setSelection(first, std::max(anchor_, at) - first + 1);
}

void HexView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setFont(font());
    const QPalette& pal = palette();
    const int gutter = (offsetDigits_ + 3) * charWidth_;
    const int width = viewport()->width();
    const int ascent = QFontMetrics(font()).ascent();
    const int charsLeft = gutter + (BytesPerRow * 3 + 1) * charWidth_;

    // Ruler
    painter.fillRect(0, 0, width, rowHeight_, pal.button());
    // The ruler labels each column with the same cell format as the bytes use.
    painter.setPen(pal.buttonText().color());
    for (int c = 0; c < BytesPerRow; ++c)
        painter.drawText(gutter + c * 3 * charWidth_, ascent,
                         QString::fromStdString(HexCell(static_cast<unsigned char>(c))));
    // The gutter's background stops one character short of the cells.
    painter.fillRect(0, rowHeight_, gutter - charWidth_, viewport()->height(), pal.button());

    const std::string_view data = model_.Data();
    const std::size_t selFirst = model_.SelStart();
    const std::size_t selEnd = selFirst + model_.SelLength();
    const std::size_t caretRow = model_.Caret() / BytesPerRow;
    const int firstRow = verticalScrollBar()->value();
    // The loop runs one row past visibleRows so a partly visible bottom row is painted too.
    for (int r = 0; r <= visibleRows(); ++r) {
        const std::size_t rowIndex = static_cast<std::size_t>(firstRow + r);
        const HexDumpRow row = MakeHexDumpRow(data, rowIndex, offsetDigits_);
        // An empty row marks the end of the data; row 0 is still drawn so an empty view shows its
        // first offset.
        if (row.bytes.empty() && rowIndex != 0) break;
        const int y = rowHeight_ * (r + 1);
        if (rowIndex == caretRow)
            painter.fillRect(0, y, gutter - charWidth_, rowHeight_, pal.mid());
        painter.setPen(Qt::black);
        painter.drawText(0, y + ascent, QString::fromStdString(row.offsetText));
        // Plain cells go out as two strings a row (odd and even columns) and the character
        // pane as one; only sent and selected cells are drawn one by one.
        const QString chars = QString::fromStdString(row.characters);
        // Each string holds every cell at its character position with spaces elsewhere, so both
        // can be drawn from the same x and overlay each other; positions drawn cell by cell stay
        // blank in both, so nothing overwrites them.
        QString odd(BytesPerRow * 3, ' ');
        QString even(BytesPerRow * 3, ' ');
        QString plainChars(BytesPerRow, ' ');
        for (int c = 0; c < static_cast<int>(row.bytes.size()); ++c) {
            const std::size_t index = row.offset + static_cast<std::size_t>(c);
            const bool selected = index >= selFirst && index < selEnd;
            const bool sent = model_.IsSent(index);
            const QString cell =
                QString::fromLatin1(HexCell(static_cast<unsigned char>(row.bytes[c])).c_str());
            // The character pane falls back to a space where the row's text is shorter than its
            // bytes.
            const QChar character = c < chars.size() ? chars[c] : QChar(' ');
            const int x = gutter + c * 3 * charWidth_;
            const int cx = charsLeft + c * charWidth_;
            if (selected || sent) {
                const QBrush back = selected ? pal.highlight() : QBrush(SentBack);
                painter.fillRect(x, y, 2 * charWidth_, rowHeight_, back);
                painter.fillRect(cx, y, charWidth_, rowHeight_, back);
                painter.setPen(selected ? pal.highlightedText().color() : SentText);
                painter.drawText(x, y + ascent, cell);
                painter.drawText(cx, y + ascent, QString(character));
            } else {
                // Column indices 0, 2, 4... (first, third... counting from one) fill `odd` and are
                // drawn in blue.
                QString& target = c % 2 == 0 ? odd : even;
                target[c * 3] = cell[0];
                target[c * 3 + 1] = cell[1];
                plainChars[c] = character;
            }
            // The caret frame is drawn only while the view has the focus, over whatever colours
            // the cell got.
            if (index == model_.Caret() && hasFocus()) {
                painter.setPen(pal.text().color());
                painter.drawRect(x, y, 2 * charWidth_ - 1, rowHeight_ - 1);
            }
        }
        painter.setPen(OddDigits);
        painter.drawText(gutter, y + ascent, odd);
        painter.setPen(EvenDigits);
        painter.drawText(gutter, y + ascent, even);
        painter.setPen(pal.text().color());
        painter.drawText(charsLeft, y + ascent, plainChars);
    }
}

}  // namespace voz::gui
