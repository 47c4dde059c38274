/*
 * Replaces, reads, deletes and moves whole files through POSIX calls, and makes folders. A
 * replacing write first clears what ended processes left for the same target, then writes, flushes
 * and closes a hidden temporary file, renames it over the target and flushes the folder; that
 * order keeps the old content whole until the new content is on disk. The process id in the
 * temporary name links the two halves: the writer puts it there, and the cleanup reads it back to
 * decide whether the file may go.
 */
#include "engine/io/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string ErrorText(int error) { return std::strerror(error); }

// A bare name gives "." and "/x" gives "/", so neither ends up as an empty folder name that open
// would refuse.
std::string ParentOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// write may take fewer bytes than asked, so p and left advance by what it took. On false, errno
// still holds the cause for the caller.
bool WriteFully(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Renames without ever replacing an existing file; returns 0 or the errno (EEXIST when taken).
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Only these two errors lead to the link fallback. EEXIST goes back as it is, and MoveAside
    // takes it as the sign to try the next name.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // File systems without RENAME_NOREPLACE: a hard link refuses an existing name as well.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

// A rename changes the folder's entries, not the file's bytes, so an fsync of the file alone does
// not cover it.
void SyncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

constexpr std::string_view kTempMark = ".tmp-";

// The writer's process id of a temporary file name ("." + name + ".tmp-" + pid + "-" + n), or 0.
// `name` empty: any target name.
pid_t TempWriter(std::string_view entry, std::string_view name) {
    if (entry.size() < 2 || entry[0] != '.') return 0;
    std::size_t mark;
    if (name.empty()) {
        // The last mark counts, since the target's own name may contain ".tmp-" too; a mark below
        // 2 would leave that name empty.
        mark = entry.rfind(kTempMark);
        if (mark == std::string_view::npos || mark < 2) return 0;
    } else {
        // The mark must follow the name directly, so a write of "save" leaves
        // ".save.json.tmp-4321-7" alone.
        if (entry.size() <= 1 + name.size() + kTempMark.size() || entry.substr(1, name.size()) != name ||
            entry.substr(1 + name.size(), kTempMark.size()) != kTempMark)
            return 0;
        mark = 1 + name.size();
    }
    // For ".save.tmp-4321-7" the mark is at 5, rest is "4321-7" and dash is 4, which gives 4321. A
    // second dash fails the digit test below.
    std::string_view rest = entry.substr(mark + kTempMark.size());
    const auto dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size()) return 0;
    long long pid = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (i == dash) continue;
        if (c < '0' || c > '9') return 0;
        // Only digits before the dash build the id. The limit is tested at each digit, so a long
        // run of digits cannot overflow pid.
        if (i < dash && (pid = pid * 10 + (c - '0')) > 0x7fffffff) return 0;
    }
    return static_cast<pid_t>(pid);
}

// A temporary file is stale once its writer has ended: a write killed half-way leaves it behind.
// Files of this process are spared, as another thread may be writing one now.
bool WriterGone(pid_t pid) {
    // TempWriter's 0 for a name of another form ends here, so such files are kept; kill would also
    // read 0 or a negative id as a process group.
    if (pid <= 0 || pid == ::getpid()) return false;
    // Signal 0 sends nothing and only tests for the process. EPERM means it exists under another
    // user, so only ESRCH counts as ended.
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

int RemoveStale(const std::string& dir, std::string_view name) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return 0;
    int removed = 0;
    while (dirent* e = ::readdir(d)) {
        const pid_t writer = TempWriter(e->d_name, name);
        if (!WriterGone(writer)) continue;
        if (::unlink((dir + "/" + e->d_name).c_str()) == 0) ++removed;
    }
    ::closedir(d);
    return removed;
}

}  // namespace

int Files::RemoveStaleTemporaries(const std::string& folder) {
    const int removed = RemoveStale(folder, {});
    if (removed > 0)
        Log::Info("Files: removed " + std::to_string(removed) + " temporary files of killed writes in '" + folder + "'");
    return removed;
}

bool Files::WriteAtomic(const std::string& path, std::string_view bytes) {
    static std::atomic<unsigned> counter{0};
    // A path ending in '/' has no file name, and an empty name would make RemoveStale below match
    // the temporary files of any target.
    if (path.empty() || path.back() == '/') {
        Log::Error("Files::WriteAtomic: not a file path: '" + path + "'");
        return false;
    }
    const auto slash = path.find_last_of('/');
    const std::string prefix = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);

    RemoveStale(slash == std::string::npos ? std::string(".") : ParentOf(path), name);

    // Hidden, in the target's folder (a rename across file systems is not atomic), unique per call.
    std::string temp;
    int fd = -1;
    int openError = 0;
    // O_EXCL refuses a name that is already there; only that error moves on to the next number,
    // while others, such as a missing folder, end the loop at once.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = prefix + "." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        openError = errno;
        if (fd < 0 && openError != EEXIST) break;
    }
    if (fd < 0) {
        Log::Error("Files::WriteAtomic: cannot create a temporary file for '" + path + "': " + ErrorText(openError));
        return false;
    }

    // The error comes in as an argument because close and unlink may change errno before the
    // message is built.
    auto fail = [&](const char* step, int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        Log::Error("Files::WriteAtomic: " + std::string(step) + " failed for '" + path + "': " + ErrorText(error) +
                   "; the previous file is unchanged");
        return false;
    };

    if (!WriteFully(fd, bytes)) return fail("write", errno);
    // The bytes must be on disk before the rename, or a power cut could leave the new name on an
    // incomplete file.
    if (::fsync(fd) != 0) return fail("fsync", errno);
    int closed = ::close(fd);
    // Keeps fail from closing the descriptor again; its number may already belong to a file
    // another thread opened.
    fd = -1;
    if (closed != 0) return fail("close", errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename", errno);
    // Without this the rename itself may be lost on a power cut.
    SyncDirectory(ParentOf(path));
    return true;
}

std::optional<std::string> Files::ReadAll(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) Log::Error("Files::ReadAll: cannot open '" + path + "': " + ErrorText(errno));
        return std::nullopt;
    }
    struct stat st {};
    // Opening a folder for reading succeeds on Linux and only read would fail, so it is caught
    // here with a clearer message.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        Log::Error("Files::ReadAll: '" + path + "' is a folder");
        return std::nullopt;
    }
    std::string out;
    char buffer[65536];
    // Reads until read returns 0 instead of relying on the size from fstat, so a file that grows
    // meanwhile is still read to its end.
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            Log::Error("Files::ReadAll: cannot read '" + path + "': " + ErrorText(error));
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

// True for folders as well. Links are followed, and a path that stat cannot reach for any reason
// counts as absent.
bool Files::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool Files::Delete(const std::string& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    Log::Error("Files::Delete: cannot delete '" + path + "': " + ErrorText(errno));
    return false;
}

bool Files::EnsureDirectory(const std::string& path) {
    if (path.empty()) return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return true;
        Log::Error("Files::EnsureDirectory: '" + path + "' exists and is not a folder");
        return false;
    }
    // Create each missing level in turn; EEXIST covers a racing creator.
    for (std::size_t i = 1; i <= path.size(); ++i) {
        // "a/b/c" makes "a", "a/b" and "a/b/c" in turn. Starting at 1 skips a leading '/', so no
        // empty name reaches mkdir.
        if (i != path.size() && path[i] != '/') continue;
        std::string part = path.substr(0, i);
        if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) {
            Log::Error("Files::EnsureDirectory: cannot create '" + part + "': " + ErrorText(errno));
            return false;
        }
    }
    // EEXIST may also have come from a plain file of that name, so the result is checked once
    // more.
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
    Log::Error("Files::EnsureDirectory: '" + path + "' exists and is not a folder");
    return false;
}

std::optional<std::string> Files::MoveAside(const std::string& path, std::string_view suffix) {
    const std::string base = path + std::string(suffix);
    // For base "x.bad" the tries are "x.bad", "x.bad-1" and on to "x.bad-9999". The rename itself
    // tests each name, so no other process can take it between a check and the move.
    for (int n = 0; n < 10000; ++n) {
        std::string target = n == 0 ? base : base + "-" + std::to_string(n);
        int error = RenameNoReplace(path, target);
        if (error == 0) return target;
        if (error != EEXIST) {
            Log::Error("Files::MoveAside: cannot move '" + path + "' to '" + target + "': " + ErrorText(error));
            return std::nullopt;
        }
    }
    Log::Error("Files::MoveAside: no free name for '" + base + "'");
    return std::nullopt;
}

}  // namespace engine
