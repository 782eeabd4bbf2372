/*
 * Implements the in-memory stream and the file stream built on it. FEMemoryStream keeps the whole
 * content in Data with one cursor, and pads Data with zero bytes when a write or SetSize reaches
 * past its end. FEFileStream loads the file once through ReadWholeFile and sets Modified on each
 * Write or SetSize. Flush, which the destructor also calls while dropping its error, writes back
 * through WriteFileAtomically only while Modified is set.
 */
#include "config/fe_stream.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace voz {

std::size_t FEMemoryStream::Read(char* dest, std::size_t count) {
    if (Position >= Data.size()) return 0;
    const std::size_t got = std::min<std::size_t>(count, Data.size() - Position);
    std::memcpy(dest, Data.data() + Position, got);
    Position += got;
    return got;
}

void FEMemoryStream::Write(std::string_view bytes) {
    // A write past the end pads the gap with zeros: with 6 bytes of Data, writing 4 bytes at
    // position 10 grows Data to 14 and leaves bytes 6 to 9 as zeros.
    if (Data.size() < Position + bytes.size()) Data.resize(Position + bytes.size(), '\0');
    Data.replace(Position, bytes.size(), bytes);
    Position += bytes.size();
}

void FEMemoryStream::SetSize(std::uint64_t size) {
    Data.resize(size, '\0');
}

std::unique_ptr<FEFileStream> FEFileStream::Open(const std::string& path, std::string& error) {
    Bytes data;
    // Paths are UTF-8 on every platform.
    const std::filesystem::path name(std::u8string(path.begin(), path.end()));
    std::error_code ec;
    const bool missing =
        std::filesystem::status(name, ec).type() == std::filesystem::file_type::not_found;
    // A missing file gives an empty stream with no error; any other path goes to ReadWholeFile,
    // which gives the reason for a failure.
    if (!missing && !ReadWholeFile(path, data, error)) return nullptr;
    return std::unique_ptr<FEFileStream>(new FEFileStream(path, std::move(data)));
}

FEFileStream::~FEFileStream() {
    std::string ignored;
    Flush(ignored);
}

void FEFileStream::Write(std::string_view bytes) {
    FEMemoryStream::Write(bytes);
    Modified = true;
}

void FEFileStream::SetSize(std::uint64_t size) {
    FEMemoryStream::SetSize(size);
    Modified = true;
}

bool FEFileStream::Flush(std::string& error) {
    if (!Modified) return true;
    if (!WriteFileAtomically(Path, GetData(), error)) return false;
    Modified = false;
    return true;
}

}  // namespace voz
