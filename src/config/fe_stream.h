#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace voz {

// The little a tree needs of a stream: positioned reads and writes and truncation.
class FEStream {
  public:
    virtual ~FEStream() = default;
    // Bytes actually read (fewer at the end).
    virtual std::size_t Read(char* dest, std::size_t count) = 0;
    virtual void Write(std::string_view bytes) = 0;
    virtual std::uint64_t GetPosition() const = 0;
    virtual void SetPosition(std::uint64_t position) = 0;
    virtual void SetSize(std::uint64_t size) = 0;
};

class FEMemoryStream : public FEStream {
  public:
    FEMemoryStream() = default;
    explicit FEMemoryStream(Bytes data) : Data(std::move(data)) {}

    std::size_t Read(char* dest, std::size_t count) override;
    void Write(std::string_view bytes) override;
    std::uint64_t GetPosition() const override { return Position; }
    void SetPosition(std::uint64_t position) override { Position = position; }
    void SetSize(std::uint64_t size) override;

    const Bytes& GetData() const { return Data; }

  private:
    Bytes Data;
    std::uint64_t Position = 0;
};

// A file worked on in memory: read whole when opened, written back by Flush (or when
// destroyed) through a temporary file beside it, so a failure never leaves half a file.
class FEFileStream : public FEMemoryStream {
  public:
    // Null with the reason in error when an existing file cannot be read; a missing file
    // opens empty.
    static std::unique_ptr<FEFileStream> Open(const std::string& path, std::string& error);
    ~FEFileStream() override;

    void Write(std::string_view bytes) override;
    void SetSize(std::uint64_t size) override;
    // Writes the content back if it changed; false with the reason in error.
    bool Flush(std::string& error);

  private:
    FEFileStream(std::string path, Bytes data) : FEMemoryStream(std::move(data)), Path(path) {}

    std::string Path;
    bool Modified = false;
};

// Files larger than this are refused: a configuration or its JSON form is far smaller, and
// a wrong choice (a disk image, a device) must not fill the memory.
inline constexpr std::size_t MaxFileSize = 64 * 1024 * 1024;

// Reads a whole file; false with the reason in error.
bool ReadWholeFile(const std::string& path, Bytes& data, std::string& error);
// Replaces the file by data through a temporary file beside it and a rename. A symbolic
// link is followed, so the file it names is replaced and the link stays.
bool WriteFileAtomically(const std::string& path, std::string_view data, std::string& error);

}  // namespace voz
