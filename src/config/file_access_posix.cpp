#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "config/fe_stream.h"

namespace voz {

namespace {

// How a file that is not a regular one is named in messages.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

std::string notRegular(const std::string& path, mode_t mode) {
    return path + " is " + kindOf(mode) + ", not a regular file";
}

std::string systemError(const std::string& what, const std::string& path) {
    return "cannot " + what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

bool ReadWholeFile(const std::string& path, Bytes& data, std::string& error, std::size_t limit) {
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = systemError("open", path);
        return false;
    }
    const auto fail = [&](std::string reason) {
        error = std::move(reason);
        ::close(fd);
        return false;
    };
    const std::string tooLarge = "cannot read " + path + ": the file is too large (over " +
                                 std::to_string(limit) + " bytes)";
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail(systemError("read", path));
    if (!S_ISREG(info.st_mode)) return fail("cannot read " + notRegular(path, info.st_mode));
    if (static_cast<std::uint64_t>(info.st_size) > limit) return fail(tooLarge);
    Bytes content;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(systemError("read", path));
        if (n == 0) break;
        // The file may grow while it is read.
        if (content.size() + static_cast<std::size_t>(n) > limit) return fail(tooLarge);
        content.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    data = std::move(content);
    return true;
}

namespace {

// The kernel's own limit on links followed in one path.
constexpr int MaxLinkHops = 40;

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The folder of a path, to be opened or tested.
std::string directoryOf(const std::string& path) {
    const std::string folder = folderOf(path);
    return folder.empty() ? "." : folder;
}

// The file an output path names, through any symbolic links, also dangling ones; with its
// status when it exists. False with the reason in error.
struct OutputTarget {
    std::string path;
    bool exists = false;
    struct stat info {};
};

bool resolveOutput(const std::string& requested, OutputTarget& target, std::string& error) {
    if (requested.empty()) {
        error = "no output file name given";
        return false;
    }
    std::string path = requested;
    for (int hop = 0;; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno != ENOENT) {
                error = systemError("write", requested);
                return false;
            }
            target = {path, false, {}};
            break;
        }
        if (!S_ISLNK(info.st_mode)) {
            target = {path, true, info};
            break;
        }
        if (hop == MaxLinkHops) {
            error = "cannot write " + requested + ": its symbolic links form a loop";
            return false;
        }
        std::string link(static_cast<std::size_t>(info.st_size) + 256, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0) {
            error = systemError("follow the link", path);
            return false;
        }
        link.resize(static_cast<std::size_t>(n));
        path = link.starts_with('/') ? link : folderOf(path) + link;
    }
    if (target.exists && !S_ISREG(target.info.st_mode)) {
        error = "cannot write " + notRegular(target.path, target.info.st_mode);
        return false;
    }
    return true;
}

// Checks that a new file may be made in the target's folder.
bool folderTakesFile(const OutputTarget& target, std::string& error) {
    const std::string dir = directoryOf(target.path);
    struct stat info {};
    if (::stat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = "cannot write " + target.path + ": the folder " + dir + " does not exist";
        return false;
    }
    if (::access(dir.c_str(), W_OK | X_OK) != 0) {
        error = systemError("write in the folder", dir);
        return false;
    }
    return true;
}

// Permissions of a new file: what the user's umask leaves of rw-rw-rw-.
mode_t newFileMode() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the rename itself durable; a failure here loses nothing already written.
void syncDirectoryOf(const std::string& path) {
    const std::string dir = directoryOf(path);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// While it lives, a write past the file-size limit fails with EFBIG instead of the
// SIGXFSZ that would end the program; a signal raised meanwhile is taken away unseen.
class FileSizeSignalBlock {
  public:
    FileSizeSignalBlock() {
        sigemptyset(&signal_);
        sigaddset(&signal_, SIGXFSZ);
        pthread_sigmask(SIG_BLOCK, &signal_, &previous_);
        sigset_t pending;
        sigpending(&pending);
        pendingBefore_ = sigismember(&pending, SIGXFSZ) == 1;
    }
    ~FileSizeSignalBlock() {
        if (!pendingBefore_) {
            sigset_t pending;
            sigpending(&pending);
            const timespec now{0, 0};
            if (sigismember(&pending, SIGXFSZ) == 1) sigtimedwait(&signal_, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    FileSizeSignalBlock(const FileSizeSignalBlock&) = delete;
    FileSizeSignalBlock& operator=(const FileSizeSignalBlock&) = delete;

  private:
    sigset_t signal_;
    sigset_t previous_;
    bool pendingBefore_ = false;
};

}  // namespace

bool CheckOutputFile(const std::string& path, std::string& error) {
    OutputTarget target;
    return resolveOutput(path, target, error) && folderTakesFile(target, error);
}

bool WriteFileAtomically(const std::string& requestedPath, std::string_view data,
                         std::string& error) {
    OutputTarget target;
    if (!resolveOutput(requestedPath, target, error) || !folderTakesFile(target, error))
        return false;
    const std::string& path = target.path;
    // A short name, so that a file whose own name is at the length limit can be saved.
    std::string temp = folderOf(path) + ".~XXXXXX";
    const FileSizeSignalBlock sizeSignal;
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = systemError("create a file beside", path);
        return false;
    }
    const auto fail = [&](const char* what) {
        error = systemError(what, path);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    };
    // Keep the mode of the file being replaced; a new one gets the usual permissions.
    const mode_t mode = target.exists ? target.info.st_mode & 07777 : newFileMode();
    if (::fchmod(fd, mode) != 0) return fail("set the mode of");
    for (std::size_t done = 0; done < data.size();) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("write");
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return fail("write");
    if (::close(fd) != 0) {
        error = systemError("write", path);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = systemError("replace", path);
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectoryOf(path);
    return true;
}

}  // namespace voz
