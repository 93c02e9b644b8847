#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"

namespace platform {
namespace {

struct FaultState {
    std::mutex mutex;
    Files::Faults faults;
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
    int count = ++s.calls[static_cast<std::size_t>(op)];
    return s.faults.failOp == op && count == s.faults.failOnCall ? s.faults.error : 0;
}

std::size_t writeChunk(std::size_t wanted) {
    FaultState& s = faultState();
    std::lock_guard lock(s.mutex);
    std::size_t cap = s.faults.maxWriteChunk;
    return cap && cap < wanted ? cap : wanted;
}

std::string errorText(int err) {
    return std::strerror(err);
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

int openTemporary(const std::string& path, std::string& tmpPath) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 8; ++attempt) {
        tmpPath = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
        if (int err = injected(Files::Op::Open)) {
            errno = err;
            return -1;
        }
        int fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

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
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool syncFd(int fd, Files::Op op) {
    while (true) {
        int err = injected(op);
        int rc = err ? -1 : ::fsync(fd);
        if (err) errno = err;
        if (rc == 0) return true;
        if (errno != EINTR) return false;
    }
}

bool renameFile(const std::string& from, const std::string& to) {
    if (int err = injected(Files::Op::Rename)) {
        errno = err;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = syncFd(fd, Files::Op::SyncFolder);
    // Some file systems cannot sync a folder; the rename is as durable as they allow.
    if (!ok && (errno == EINVAL || errno == ENOTSUP)) ok = true;
    int err = errno;
    ::close(fd);
    errno = err;
    return ok;
}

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

bool fail(const std::string& path, const char* step, int err) {
    engine::Log::error("cannot save " + path + ": " + step + " failed: " + errorText(err));
    return false;
}

}  // namespace

bool Files::writeAtomic(const std::string& path, std::string_view bytes) {
    std::string tmp;
    int fd = openTemporary(path, tmp);
    if (fd < 0) return fail(path, "creating the temporary file", errno);

    const char* step = nullptr;
    if (!writeFully(fd, bytes)) {
        step = "writing";
    } else if (!syncFd(fd, Op::Sync)) {
        step = "syncing";
    }
    int err = errno;
    if (::close(fd) != 0 && !step) {
        step = "closing";
        err = errno;
    }
    if (!step && !renameFile(tmp, path)) {
        step = "renaming";
        err = errno;
    }
    if (step) {
        ::unlink(tmp.c_str());
        return fail(path, step, err);
    }
    if (!syncFolder(folderOf(path))) return fail(path, "syncing the folder after the rename", errno);
    return true;
}

Files::ReadResult Files::read(const std::string& path, std::size_t maxBytes) {
    int fd = openForReading(path);
    if (fd < 0) {
        if (errno == ENOENT) return readFailure(path, ReadResult::Status::Missing);
        return readFailure(path, ReadResult::Status::Failed, errno);
    }
    ReadResult result;
    struct stat info {};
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

void Files::setFaults(const Faults& faults) {
    FaultState& s = faultState();
    std::lock_guard lock(s.mutex);
    s.faults = faults;
    s.calls = {};
}

void Files::resetFaults() {
    setFaults(Faults{});
}

}  // namespace platform
