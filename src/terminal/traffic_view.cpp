/*
 * Holds a hex view's bytes with one sent mark each, plus a selection and a caret. Every mutator
 * keeps these positions within data_ and then calls changed(), so subscribers redraw after each
 * change.
 */
#include "terminal/traffic_view.h"

#include <algorithm>
#include <new>

namespace voz {

std::string_view TrafficView::Selection() const {
    return std::string_view(data_).substr(selStart_, selLength_);
}

void TrafficView::setSelection(std::size_t start, std::size_t length) {
    selStart_ = std::min(start, data_.size());
    // start is clamped first so that data_.size() - selStart_ cannot wrap. For example, size 10,
    // start 12 and length 5 give start 10 and length 0.
    selLength_ = std::min(length, data_.size() - selStart_);
    changed();
}

void TrafficView::setCaret(std::size_t position) {
    caret_ = std::min(position, data_.size());
    changed();
}

void TrafficView::Append(std::string_view bytes, bool sent) {
    // The check runs before the append, so the view can grow past Cap until the next append clears
    // it.
    if (data_.size() > Cap) {
        data_.clear();
        sent_.clear();
    }
    const std::size_t start = data_.size();
    try {
        data_.append(bytes);
        sent_.resize(data_.size(), sent);
    } catch (const std::bad_alloc&) {
        // The view loses these bytes; the window carries on.
        data_.resize(start);
        sent_.resize(start);
        return;
    }
    selStart_ = start;
    selLength_ = bytes.size();
    caret_ = start;
    changed();
}

void TrafficView::Assign(std::string_view bytes) {
    data_.assign(bytes);
    sent_.assign(data_.size(), false);
    selStart_ = selLength_ = caret_ = 0;
    changed();
}

void TrafficView::Clear() {
    Assign({});
}

}  // namespace voz
