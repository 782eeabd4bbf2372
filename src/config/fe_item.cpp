/*
 * Maps type codes to element widths and follows parent links to reach the tree's root or to detach
 * an item from its section.
 */
#include "config/fe_item.h"

#include "config/fe_root_section.h"

namespace voz {

std::uint32_t FEElementWidth(std::uint8_t type) {
    // Only the low three bits count, so type 18 (18 & 7 = 2) gives 2 bytes and type 255 (& 7 = 7)
    // gives 0.
    switch (type & 7) {
        case 1:
            return 1;
        case 2:
            return 2;
        case 3:
            return 4;
        default:
            return 0;
    }
}

std::shared_ptr<IFERootSection> IFEItem::GetRoot() {
    std::shared_ptr<IFEItem> top = shared_from_this();
    while (auto parent = top->GetParent()) top = parent;
    auto root = std::dynamic_pointer_cast<IFERootSection>(top);
    // A detached item is the top of its own chain, so unless it is a root this throws.
    if (!root) throw EFEInterfaceNotSupported();
    return root;
}

void IFEItem::Delete() {
    if (auto parent = GetParent()) parent->Remove(Index);
}

}  // namespace voz
