/*
 * Saves, reads and moves files, built so that a failed save leaves the old content in place until
 * the rename. A save fills a locked temporary beside the target, syncs and closes it, renames it
 * to the target and then syncs the folder. The clean-up takes a temporary's lock to tell an
 * abandoned one from one being written. Helpers report failure through errno, so its value has to
 * be kept across clean-up calls. Tests can make chosen steps fail through injected().
 */
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"

namespace platform {
namespace {

struct FaultState {
    std::mutex mutex;
    Files::Faults faults;
    // Sized by Op::Read, so Read has to stay the largest value of Op; an operation added after it
    // would index past the end.
    std::array<int, static_cast<std::size_t>(Files::Op::Read) + 1> calls{};
};

FaultState& faultState() {
    static FaultState s;
    return s;
}

// The errno an injected fault asks for on this call, or 0.
int injected(Files::Op op) {
    FaultState& s = faultState();
    std::lock_guard lock(s.mutex);
    // Calls are counted from 1, with or without a fault set. With failOnCall 2 the first call
    // passes, the second fails and the third passes again, so a retry can succeed.
    int count = ++s.calls[static_cast<std::size_t>(op)];
    return s.faults.failOp == op && count == s.faults.failOnCall ? s.faults.error : 0;
}

std::size_t writeChunk(std::size_t wanted) {
    FaultState& s = faultState();
    std::lock_guard lock(s.mutex);
    // A cap of 0 means no limit. A small cap forces the short writes that writeFully() has to cope
    // with.
    std::size_t cap = s.faults.maxWriteChunk;
    return cap && cap < wanted ? cap : wanted;
}

std::string errorText(int err) {
    return std::strerror(err);
}

// The folder to sync after a rename: "a/b" gives "a", "/b" gives "/", and a bare "b" gives the
// current folder.
std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// 64 random bits as hex; should the system have none to give yet, the time and the process id still
// tell this process's names from an earlier one's.
std::string randomSuffix() {
    std::uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
        static std::atomic<std::uint64_t> counter{0};
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        // The counter keeps two names apart when both calls read the same clock value.
        bits =
            (static_cast<std::uint64_t>(now.tv_sec) * 1000000000u + static_cast<std::uint64_t>(now.tv_nsec)) ^
            (static_cast<std::uint64_t>(::getpid()) << 40) ^ (++counter * 0x9E3779B97F4A7C15u);
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(bits));
    return hex;
}

// Locks a new temporary for as long as it is written, so that a clean-up at start never takes a live
// one. False when a clean-up got to it first: it holds the lock, or has already deleted the file. A
// file system without locks writes unlocked.
bool ownTemporary(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
    struct stat info {};
    // The clean-up deletes a file while holding its lock and then lets go, so the lock can succeed
    // on a file that no longer has a name. A link count of 0 shows that; writing on would end in a
    // rename that finds nothing.
    return ::fstat(fd, &info) != 0 || info.st_nlink > 0;
}

// Gives the open descriptor and its name in tmpPath, or -1 with errno set. The temporary lies in
// the target's own folder because rename() cannot cross file systems.
int openTemporary(const std::string& path, std::string& tmpPath) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        tmpPath = path + std::string(Files::kTemporaryMark) + randomSuffix();
        if (int err = injected(Files::Op::Open)) {
            errno = err;
            return -1;
        }
        // O_EXCL fails on a name already in use, so another save's temporary is never opened or
        // overwritten; the loop then tries a new suffix.
        int fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return -1;
        if (ownTemporary(fd)) return fd;
        // A clean-up took it between the open and the lock: it is gone or going; take another name.
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// write() may take fewer bytes than it is given, so the loop goes on from done: 10 bytes with a
// cap of 4 go out as 4, 4 and 2. Empty content makes no call and succeeds.
bool writeFully(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n;
        if (int err = injected(Files::Op::Write)) {
            errno = err;
            n = -1;
        } else {
            n = ::write(fd, bytes.data() + done, writeChunk(bytes.size() - done));
        }
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno; EIO gives the caller a reason to log and ends what
            // could be an endless loop.
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Repeats fsync() while a signal interrupts it. An injected EINTR is retried too, and each retry
// counts as another call of op.
bool syncFd(int fd, Files::Op op) {
    while (true) {
        int err = injected(op);
        int rc = err ? -1 : ::fsync(fd);
        if (err) errno = err;
        if (rc == 0) return true;
        if (errno != EINTR) return false;
    }
}

// Writes, syncs and closes the temporary file; the failed step, or null, with its errno in err.
const char* fillTemporary(int fd, std::string_view bytes, int& err) {
    const char* step = nullptr;
    if (!writeFully(fd, bytes)) {
        step = "writing";
    } else if (!syncFd(fd, Files::Op::Sync)) {
        step = "syncing";
    }
    // Taken before close(), which may change errno. When both steps succeeded it holds a leftover
    // value, so callers look at the returned step first.
    err = errno;
    // The descriptor is closed whatever happened before. A failure here can be a delayed write
    // error, so it fails the save too, but it does not hide an earlier failed step.
    if (::close(fd) != 0 && !step) {
        step = "closing";
        err = errno;
    }
    return step;
}

// rename() replaces the target in one step, so a reader opening it finds the old file or the new
// one, not a mixture.
bool renameFile(const std::string& from, const std::string& to) {
    if (int err = injected(Files::Op::Rename)) {
        errno = err;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// rename() that keeps a file already at to (EEXIST).
bool renameFree(const std::string& from, const std::string& to) {
    if (int err = injected(Files::Op::Rename)) {
        errno = err;
        return false;
    }
    int rc = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    // These two mean that the file system or the kernel lacks the no-replace flag. Other errors,
    // EEXIST among them, are final.
    if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // Without no-replace moves a link takes the name only when it is free.
        rc = ::link(from.c_str(), to.c_str());
        // After the link both names lead to the same file, so dropping the old one completes the
        // move. Should that fail, the result is still success, because the target is in place.
        if (rc == 0) ::unlink(from.c_str());
    }
    return rc == 0;
}

// A rename changes the folder's entries, not the file, so the folder needs a sync of its own for
// the new name to survive a power loss.
bool syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = syncFd(fd, Files::Op::SyncFolder);
    // Some file systems cannot sync a folder; the rename is as durable as they allow.
    if (!ok && (errno == EINVAL || errno == ENOTSUP)) ok = true;
    int err = errno;
    ::close(fd);
    // The caller logs this errno, and close() may have changed it.
    errno = err;
    return ok;
}

// Logs and builds a failed result. Missing is not logged, since a file that is not there may be
// expected; TooLarge is logged by tooLarge(), which knows the limit.
Files::ReadResult readFailure(const std::string& path, Files::ReadResult::Status status, int err = 0) {
    using Status = Files::ReadResult::Status;
    if (status == Status::Failed) engine::Log::error("cannot read " + path + ": " + errorText(err));
    if (status == Status::NotAFile) engine::Log::error("cannot read " + path + ": not a regular file");
    Files::ReadResult result;
    result.status = status;
    result.error = err;
    return result;
}

Files::ReadResult tooLarge(const std::string& path, std::size_t maxBytes) {
    engine::Log::error("cannot read " + path + ": larger than " + std::to_string(maxBytes) + " bytes");
    return readFailure(path, Files::ReadResult::Status::TooLarge);
}

ssize_t readSome(int fd, char* buffer, std::size_t size) {
    if (int err = injected(Files::Op::Read)) {
        errno = err;
        return -1;
    }
    return ::read(fd, buffer, size);
}

// The size can change under us: read to the end, but never past the limit.
Files::ReadResult readToEnd(int fd, const std::string& path, std::size_t sizeHint, std::size_t maxBytes) {
    Files::ReadResult result;
    result.bytes.reserve(sizeHint);
    char buffer[65536];
    while (true) {
        ssize_t n = readSome(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return readFailure(path, Files::ReadResult::Status::Failed, errno);
        if (n == 0) {
            result.status = Files::ReadResult::Status::Ok;
            return result;
        }
        // Checked before appending, so the result never holds more than maxBytes. A file of
        // exactly maxBytes passes; one byte more gives TooLarge, even if the file grew after its
        // size was taken.
        if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) return tooLarge(path, maxBytes);
        result.bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

int openForReading(const std::string& path) {
    if (int err = injected(Files::Op::OpenRead)) {
        errno = err;
        return -1;
    }
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

// The result is false each time, so that a caller can log and return in one statement.
bool fail(const std::string& path, const char* step, int err) {
    engine::Log::error("cannot save " + path + ": " + step + " failed: " + errorText(err));
    return false;
}

}  // namespace

bool Files::writeAtomic(const std::string& path, std::string_view bytes) {
    std::string tmp;
    int fd = openTemporary(path, tmp);
    if (fd < 0) return fail(path, "creating the temporary file", errno);

    int err = 0;
    const char* step = fillTemporary(fd, bytes, err);
    // The rename is reached only after the content was written, synced and closed; otherwise a
    // crash could leave an incomplete file under the final name.
    if (!step && !renameFile(tmp, path)) {
        step = "renaming";
        err = errno;
    }
    if (step) {
        ::unlink(tmp.c_str());
        return fail(path, step, err);
    }
    // The new file is already in place by now, so false from here means that its name may not
    // survive a power loss, not that the old content is still there.
    if (!syncFolder(folderOf(path))) return fail(path, "syncing the folder after the rename", errno);
    return true;
}

Files::NewFile Files::writeNew(const std::string& path, std::string_view bytes) {
    std::string tmp;
    int fd = openTemporary(path, tmp);
    if (fd < 0) {
        fail(path, "creating the temporary file", errno);
        return NewFile::Failed;
    }
    int err = 0;
    const char* step = fillTemporary(fd, bytes, err);
    if (!step && !renameFree(tmp, path)) {
        // Saved before unlink(), which may change errno and so turn a taken name into a failure.
        err = errno;
        ::unlink(tmp.c_str());
        // A taken name is an ordinary answer: the temporary is gone, the existing file is
        // untouched and nothing is logged.
        if (err == EEXIST) return NewFile::Taken;
        fail(path, "renaming", err);
        return NewFile::Failed;
    }
    if (step) {
        ::unlink(tmp.c_str());
        fail(path, step, err);
        return NewFile::Failed;
    }
    if (!syncFolder(folderOf(path))) {
        fail(path, "syncing the folder after the rename", errno);
        return NewFile::Failed;
    }
    return NewFile::Written;
}

Files::ReadResult Files::read(const std::string& path, std::size_t maxBytes) {
    int fd = openForReading(path);
    if (fd < 0) {
        if (errno == ENOENT) return readFailure(path, ReadResult::Status::Missing);
        return readFailure(path, ReadResult::Status::Failed, errno);
    }
    ReadResult result;
    struct stat info {};
    // Asked of the open descriptor, not the path, so the type and size belong to the very file
    // that is read, even if another is renamed over it meanwhile.
    if (::fstat(fd, &info) != 0) {
        result = readFailure(path, ReadResult::Status::Failed, errno);
    } else if (!S_ISREG(info.st_mode)) {
        result = readFailure(path, ReadResult::Status::NotAFile);
    } else if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        result = tooLarge(path, maxBytes);
    } else {
        result = readToEnd(fd, path, static_cast<std::size_t>(info.st_size), maxBytes);
    }
    ::close(fd);
    return result;
}

std::optional<std::string> Files::readAll(const std::string& path, std::size_t maxBytes) {
    ReadResult result = read(path, maxBytes);
    if (!result.ok()) return std::nullopt;
    return std::move(result.bytes);
}

int Files::removeStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    std::uintmax_t bytes = 0;
    while (dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.find(kTemporaryMark) == std::string_view::npos) continue;
        const std::string path = folder + "/" + std::string(name);
        // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps the open from waiting on a
        // named pipe; the check for a regular file then rejects what else may carry the mark.
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat info {};
        // A writer holds its lock while it writes; a free lock means its process is gone.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::unlink(path.c_str()) == 0) {
            ++removed;
            // The size was read before the unlink and serves only the log message.
            bytes += static_cast<std::uintmax_t>(info.st_size);
        }
        ::close(fd);
    }
    ::closedir(dir);
    if (removed > 0) {
        engine::Log::warning("removed " + std::to_string(removed) + " temporary files (" +
                             std::to_string(bytes) + " bytes) that unfinished saves left in " + folder);
    }
    return removed;
}

bool Files::renameNoReplace(const std::string& from, const std::string& to) {
    int rc = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without no-replace moves: the game is the only writer of its folder.
        if (::access(to.c_str(), F_OK) == 0) {
            // rc is still -1 from the first attempt, so the move fails below and the log gives
            // this reason.
            errno = EEXIST;
        } else {
            rc = ::rename(from.c_str(), to.c_str());
        }
    }
    if (rc == 0) return true;
    engine::Log::error("cannot move " + from + " to " + to + ": " + errorText(errno));
    return false;
}

void Files::setFaults(const Faults& faults) {
    FaultState& s = faultState();
    std::lock_guard lock(s.mutex);
    s.faults = faults;
    // Counting starts afresh with each set of faults, so failOnCall is relative to this call.
    s.calls = {};
}

void Files::resetFaults() {
    setFaults(Faults{});
}

}  // namespace platform
