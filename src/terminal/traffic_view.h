#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/control.h"

namespace voz {

// The bytes behind a read-only hex view, with one "sent" mark per byte, a selection and a
// caret. Views subscribe to its changes and draw rows with MakeHexDumpRow.
class TrafficView : public Control {
  public:
    // Beyond this many bytes the next append starts the view afresh.
    static constexpr std::size_t Cap = 1048576;

    using Control::Control;

    const Bytes& Data() const { return data_; }
    std::size_t Size() const { return data_.size(); }
    bool IsSent(std::size_t index) const { return sent_[index]; }

    std::size_t SelStart() const { return selStart_; }
    std::size_t SelLength() const { return selLength_; }
    std::string_view Selection() const;
    // Kept within the data.
    void setSelection(std::size_t start, std::size_t length);
    std::size_t Caret() const { return caret_; }
    void setCaret(std::size_t position);

    // Appends (clearing first when the view holds more than Cap bytes); the new bytes become
    // the selection and the caret moves to the first of them.
    void Append(std::string_view bytes, bool sent);
    // Replaces the whole content, unmarked, with nothing selected.
    void Assign(std::string_view bytes);
    // Removes every byte and its mark, as one change.
    void Clear();

  private:
    Bytes data_;
    std::vector<bool> sent_;
    std::size_t selStart_ = 0;
    std::size_t selLength_ = 0;
    std::size_t caret_ = 0;
};

}  // namespace voz
