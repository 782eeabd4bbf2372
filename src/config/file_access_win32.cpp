/*
 * Windows forms of ReadWholeFile, CheckOutputFile and WriteFileAtomically, working on wide paths
 * converted from UTF-8. Reading refuses folders and devices, first by their attributes and then by
 * the type of the open handle, and checks the size limit both before reading and while reading.
 * Writing resolves the target through symbolic links and checks its folder. It then fills a
 * temporary file that GetTempFileNameW makes in that folder, flushes and closes it, and moves it
 * over the target, deleting the temporary when a step fails. FileHandle closes any handle it still
 * owns when it goes out of scope.
 */
#include <windows.h>

#include <algorithm>
#include <string>

#include "base/win32_error_text.h"
#include "base/win32_text.h"
#include "config/fe_stream.h"

namespace voz {

namespace {

// Reads GetLastError when the message is built, so it must run before any other call can change
// the thread's last error.
std::string systemError(const std::string& what, const std::string& path) {
    return "cannot " + what + " " + path + ": " + win32ErrorText(GetLastError());
}

// Owns one handle from CreateFileW. INVALID_HANDLE_VALUE marks it empty, so the destructor does
// not close again a handle that close() has already closed.
class FileHandle {
  public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (valid()) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    // Closes now, so that a failure to close is seen; true when it closed cleanly.
    bool close() {
        const bool ok = CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return ok;
    }

  private:
    HANDLE handle_;
};

// Keeps the trailing separator: C:\data\a.cfg gives C:\data\, and a bare name gives the current
// folder.
std::wstring folderOf(const std::wstring& path) {
    const auto slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return L".";
    return path.substr(0, slash + 1);
}

// A folder, a device or a pipe is no file to read or replace; the reason, or empty.
std::string notRegular(const std::string& path, DWORD attributes) {
    // The folder test comes first, so a folder is named as a folder. Any other attributes give an
    // empty reason, which means the path may be used.
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return path + " is a folder, not a regular file";
    if (attributes & FILE_ATTRIBUTE_DEVICE) return path + " is a device, not a regular file";
    return {};
}

// The file an existing output path names, through any symbolic links.
std::wstring finalPath(const std::wstring& path) {
    // No access rights are asked for, because only the final name is wanted.
    // FILE_FLAG_BACKUP_SEMANTICS lets the open succeed on a folder as well.
    const FileHandle file(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    // When the path cannot be opened, it is used as given.
    if (!file.valid()) return path;
    wchar_t buffer[MAX_PATH * 4];
    const DWORD length = GetFinalPathNameByHandleW(file.get(), buffer, MAX_PATH * 4, 0);
    // A return of 0 is a failure, and a return at or above the buffer size is the size that would
    // be needed, not a written length; in both cases the path is used as given.
    if (length == 0 || length >= MAX_PATH * 4) return path;
    return std::wstring(buffer, length);
}

// Where WriteFileAtomically writes `requested`; false with the reason in error.
bool resolveOutput(const std::string& requested, std::wstring& target, std::string& error) {
    if (requested.empty()) {
        error = "no output file name given";
        return false;
    }
    target = wideFromUtf8(requested);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    // A missing target is accepted, because the write will create it. Only an existing target is
    // checked and resolved to its final path.
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (const std::string reason = notRegular(requested, attributes); !reason.empty()) {
            error = "cannot write " + reason;
            return false;
        }
        target = finalPath(target);
    }
    // The folder is taken from the resolved path, so for a link it is the folder of the link's
    // target that must exist.
    const std::wstring folder = folderOf(target);
    const DWORD folderAttributes = GetFileAttributesW(folder.c_str());
    if (folderAttributes == INVALID_FILE_ATTRIBUTES ||
        !(folderAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        error = "cannot write " + requested + ": the folder " + utf8FromWide(folder) +
                " does not exist";
        return false;
    }
    return true;
}

// Creates an empty file with a unique short name in `folder`; its path, or empty.
std::wstring createTemporaryIn(const std::wstring& folder) {
    wchar_t name[MAX_PATH];
    // With 0 as the unique number, GetTempFileNameW picks an unused name and creates the empty
    // file, so no other writer can take the same name.
    if (GetTempFileNameW(folder.c_str(), L"~vz", 0, name) == 0) return {};
    return name;
}

bool writeAll(HANDLE file, std::string_view data) {
    while (!data.empty()) {
        // WriteFile takes a DWORD count, so the data goes out in pieces of at most 1u << 30 bytes.
        // A write that reports 0 bytes counts as a failure, so the loop cannot spin forever.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, data.data(), chunk, &written, nullptr) || written == 0) return false;
        data.remove_prefix(written);
    }
    return true;
}

}  // namespace

bool ReadWholeFile(const std::string& path, Bytes& data, std::string& error, std::size_t limit) {
    const std::wstring name = wideFromUtf8(path);
    // Attributes are tested before the file is opened, so that a folder gets a clear message. A
    // missing path falls through to CreateFileW, and its error is reported.
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (const std::string reason = notRegular(path, attributes); !reason.empty()) {
            error = "cannot read " + reason;
            return false;
        }
    }
    // These share modes let other processes keep the file open for reading, writing or deleting
    // while it is read.
    const FileHandle file(CreateFileW(name.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        error = systemError("open", path);
        return false;
    }
    // A name that passes the attribute test but opens as a pipe or a character device is refused
    // here.
    if (GetFileType(file.get()) != FILE_TYPE_DISK) {
        error = "cannot read " + path + " is a device, not a regular file";
        return false;
    }
    const std::string tooLarge = "cannot read " + path + ": the file is too large (over " +
                                 std::to_string(limit) + " bytes)";
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size)) {
        error = systemError("read", path);
        return false;
    }
    // The size is checked before anything is read: with the default limit of 67,108,864 bytes, a
    // 70,000,000-byte file is refused at once.
    if (static_cast<std::uint64_t>(size.QuadPart) > limit) {
        error = tooLarge;
        return false;
    }
    Bytes content;
    char chunk[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), chunk, sizeof chunk, &got, nullptr)) {
            error = systemError("read", path);
            return false;
        }
        if (got == 0) break;
        // The file may grow while it is read.
        if (content.size() + got > limit) {
            error = tooLarge;
            return false;
        }
        content.append(chunk, got);
    }
    data = std::move(content);
    return true;
}

bool CheckOutputFile(const std::string& path, std::string& error) {
    std::wstring target;
    if (!resolveOutput(path, target, error)) return false;
    // Folder permissions on Windows are only known by trying.
    const std::wstring probe = createTemporaryIn(folderOf(target));
    if (probe.empty()) {
        error = systemError("write in the folder", utf8FromWide(folderOf(target)));
        return false;
    }
    DeleteFileW(probe.c_str());
    return true;
}

bool WriteFileAtomically(const std::string& requestedPath, std::string_view data,
                         std::string& error) {
    std::wstring target;
    if (!resolveOutput(requestedPath, target, error)) return false;
    // The temporary file is made in the target's own folder, so MoveFileExW replaces the target
    // within one volume.
    const std::wstring temp = createTemporaryIn(folderOf(target));
    if (temp.empty()) {
        error = systemError("create a file beside", requestedPath);
        return false;
    }
    const auto fail = [&](const char* what) {
        error = systemError(what, requestedPath);
        DeleteFileW(temp.c_str());
        return false;
    };
    {
        // TRUNCATE_EXISTING opens the empty file that GetTempFileNameW made. Share mode 0 keeps
        // other processes out while it is written.
        FileHandle file(CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.valid()) return fail("create a file beside");
        // The buffers are flushed before the move, so the new content is on disk before it
        // replaces the old file.
        if (!writeAll(file.get(), data) || !FlushFileBuffers(file.get())) return fail("write");
        if (!file.close()) return fail("write");
    }
    // The target is replaced only after a full write and a clean close. A failure here deletes the
    // temporary file through fail.
    if (!MoveFileExW(temp.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return fail("replace");
    return true;
}

}  // namespace voz
