#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "config/fe_section.h"
#include "config/fe_stream.h"

namespace voz {

// Outcome of writing a tree. A tree that cannot be written faithfully (image over 64 KB,
// more than 255 filled slots in a section, a value its type cannot carry) gives ok false
// and the reason; nothing is written then.
struct FESaveResult {
    bool ok = false;
    Bytes image;
    std::string error;
    explicit operator bool() const { return ok; }
};

// The top section of a tree; it may be bound to the stream it was loaded from and then
// writes itself back into it when destroyed.
class IFERootSection final : public IFESection {
  public:
    ~IFERootSection() override;

    // Writes the image at the stream's position, or nothing when the tree cannot be written.
    FESaveResult SaveToStream(FEStream& stream) const;
    FESaveResult SaveToBytes() const;

  private:
    friend std::shared_ptr<IFERootSection> NewRootSection();
    friend std::shared_ptr<IFERootSection> OpenRootSection(FEStream* stream, bool Bind,
                                                           bool OwnsStream);

    IFERootSection() : IFESection(0, {}) {}

    FEStream* BoundStream = nullptr;
    bool OwnsBoundStream = false;
};

// A new empty root, bound to no stream.
std::shared_ptr<IFERootSection> NewRootSection();
// A root loaded from the stream at its position (a bad image gives an empty or partial tree).
// With Bind the root keeps the stream and, when destroyed, replaces its content by the
// tree's image (left untouched if the tree cannot be written); with OwnsStream as well it
// then deletes the stream.
std::shared_ptr<IFERootSection> OpenRootSection(FEStream* stream, bool Bind, bool OwnsStream);
// A root loaded from an image held in memory.
std::shared_ptr<IFERootSection> OpenRootSection(std::string_view image);
// Whether the image starts with a root block that loads (length, parent and checksum
// agree): without one, every byte string would load as an empty tree.
bool RootBlockLoads(std::string_view image);

}  // namespace voz
