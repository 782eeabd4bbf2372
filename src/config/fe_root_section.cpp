/*
 * Produces the tree's image in a fixed 64 KB scratch buffer and trims it to the written length.
 * Roots come only from the factory functions here, which load from a stream and can bind it so the
 * destructor writes the tree back.
 */
#include "config/fe_root_section.h"

namespace voz {

IFERootSection::~IFERootSection() {
    if (!BoundStream) return;
    // A tree that cannot be written leaves the stream as it was rather than empty.
    if (FESaveResult saved = SaveToBytes()) {
        // Truncating and rewinding first leaves no stale tail from the old content; the image
        // lands at offset 0, not where the load started.
        BoundStream->SetSize(0);
        BoundStream->SetPosition(0);
        BoundStream->Write(saved.image);
    }
    if (OwnsBoundStream) delete BoundStream;
}

FESaveResult IFERootSection::SaveToBytes() const {
    FESaveResult result;
    // SaveToBuffer returns the end offset of the root's subtree, with 0 meaning failure and the
    // reason left in result.error.
    Bytes buffer(65536, '\0');
    const std::uint32_t end = SaveToBuffer(buffer, 0, 0, 0, result.error);
    if (end == 0) return result;
    buffer.resize(end);
    result.ok = true;
    result.image = std::move(buffer);
    return result;
}

FESaveResult IFERootSection::SaveToStream(FEStream& stream) const {
    FESaveResult result = SaveToBytes();
    if (result) stream.Write(result.image);
    return result;
}

std::shared_ptr<IFERootSection> NewRootSection() {
    // The constructor is private, so std::make_shared cannot reach it; the factories use new
    // directly.
    return std::shared_ptr<IFERootSection>(new IFERootSection());
}

std::shared_ptr<IFERootSection> OpenRootSection(FEStream* stream, bool Bind, bool OwnsStream) {
    std::shared_ptr<IFERootSection> root(new IFERootSection());
    // A null stream gives an empty root that is never bound, whatever Bind says.
    if (!stream) return root;
    std::uint64_t loadedEnd = 0;
    // The stream's current position is passed as the image base, so an image may sit after other
    // data in the stream.
    root->LoadFromStream(*stream, 0, stream->GetPosition(), 0, loadedEnd);
    if (Bind) {
        root->BoundStream = stream;
        root->OwnsBoundStream = OwnsStream;
    }
    return root;
}

std::shared_ptr<IFERootSection> OpenRootSection(std::string_view image) {
    FEMemoryStream stream{Bytes(image)};
    // The memory stream lives only for this call, so it must not be bound; the returned root keeps
    // no reference to it.
    return OpenRootSection(&stream, false, false);
}

}  // namespace voz
