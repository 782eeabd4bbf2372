/*
 * Tracks which single party holds the shared line, raising OnChange only when the holder actually
 * changes.
 */
#include "port/line_use.h"

namespace voz {

bool LineUse::Claim(Party party) {
    if (HeldByOther(party)) return false;
    // A holder that claims again gets true without a second OnChange.
    if (holder_ == party) return true;
    holder_ = party;
    OnChange();
    return true;
}

void LineUse::Release(Party party) {
    // A null party never releases.
    if (holder_ != party || party == nullptr) return;
    holder_ = nullptr;
    OnChange();
}

}  // namespace voz
