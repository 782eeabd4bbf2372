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

// Reads a whole regular file of at most `limit` bytes; false with the reason in error. A
// FIFO, a device or a folder is refused at once, never waited on.
bool ReadWholeFile(const std::string& path, Bytes& data, std::string& error,
                   std::size_t limit = MaxFileSize);
// True when WriteFileAtomically may write `path`: the name is not empty, its folder exists
// and may be written, and it names a regular file or nothing (through any symbolic links).
// Lets a command refuse before long work whose result it could not save.
bool CheckOutputFile(const std::string& path, std::string& error);
// Replaces the regular file by data through a short-named temporary file beside it, an
// fsync and a rename; false with the reason in error, and then the old file is intact and
// no temporary is left. A symbolic link is followed, also a dangling one, whose target is
// created; the link stays. Anything but a regular file is refused (see CheckOutputFile).
// A file-size limit makes the write fail instead of ending the program.
bool WriteFileAtomically(const std::string& path, std::string_view data, std::string& error);

}  // namespace voz
