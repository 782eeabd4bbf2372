#include "config/fe_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace voz {

std::size_t FEMemoryStream::Read(char* dest, std::size_t count) {
    if (Position >= Data.size()) return 0;
    const std::size_t got = std::min<std::size_t>(count, Data.size() - Position);
    std::memcpy(dest, Data.data() + Position, got);
    Position += got;
    return got;
}

void FEMemoryStream::Write(std::string_view bytes) {
    if (Data.size() < Position + bytes.size()) Data.resize(Position + bytes.size(), '\0');
    Data.replace(Position, bytes.size(), bytes);
    Position += bytes.size();
}

void FEMemoryStream::SetSize(std::uint64_t size) {
    Data.resize(size, '\0');
}

std::unique_ptr<FEFileStream> FEFileStream::Open(const std::string& path, std::string& error) {
    Bytes data;
    struct stat info {};
    const bool missing = ::stat(path.c_str(), &info) != 0 && errno == ENOENT;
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

bool ReadWholeFile(const std::string& path, Bytes& data, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    Bytes content;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = "cannot read " + path + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        if (content.size() + static_cast<std::size_t>(n) > MaxFileSize) {
            error = "cannot read " + path + ": the file is too large";
            ::close(fd);
            return false;
        }
        content.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    data = std::move(content);
    return true;
}

namespace {

// The file a path names, through any symbolic links; the path itself when it names none.
std::string linkTarget(const std::string& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return path;
    std::string target(resolved);
    std::free(resolved);
    return target;
}

// Permissions of a new file: what the user's umask leaves of rw-rw-rw-.
mode_t newFileMode() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the rename itself durable; a failure here loses nothing already written.
void syncDirectoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::string& requestedPath, std::string_view data,
                         std::string& error) {
    const std::string path = linkTarget(requestedPath);
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = "cannot create a file beside " + path + ": " + std::strerror(errno);
        return false;
    }
    const auto fail = [&](const char* what) {
        error = std::string("cannot ") + what + " " + path + ": " + std::strerror(errno);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    };
    // Keep the mode of the file being replaced; a new one gets the usual permissions.
    struct stat existing {};
    const mode_t mode =
        ::stat(path.c_str(), &existing) == 0 ? existing.st_mode & 07777 : newFileMode();
    if (::fchmod(fd, mode) != 0) return fail("set the mode of");
    for (std::size_t done = 0; done < data.size();) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("write");
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return fail("write");
    if (::close(fd) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path + ": " + std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectoryOf(path);
    return true;
}

}  // namespace voz
