#pragma once
#include <sqlite3.h>

#include <atomic>

namespace platform::test {

// SQLite's own file layer with a switch that makes the disk full, as a small disk is once the game
// has filled it: every write fails with SQLITE_FULL and no shared-memory index (the WAL's -shm file)
// can be sized. Registered as the default while alive, so every connection opened meanwhile uses it.
class FullDiskVfs {
public:
    FullDiskVfs() : real_(sqlite3_vfs_find(nullptr)), vfs_(*real_) {
        vfs_.zName = "full-disk-test";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = open;
        vfs_.pNext = nullptr;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FullDiskVfs() { sqlite3_vfs_unregister(&vfs_); }
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    void setFull(bool full) { full_ = full; }

private:
    // Our part of each open file, followed by the real layer's.
    struct File {
        sqlite3_file base;
        FullDiskVfs* owner;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real(); }
    static const sqlite3_io_methods& io(sqlite3_file* f) { return *real(f)->pMethods; }
    static bool full(sqlite3_file* f) { return reinterpret_cast<File*>(f)->owner->full_; }

    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<FullDiskVfs*>(vfs->pAppData);
        File* f = reinterpret_cast<File*>(file);
        f->owner = self;
        const int rc = self->real_->xOpen(self->real_, name, f->real(), flags, outFlags);
        f->base.pMethods = rc == SQLITE_OK ? &kMethods : nullptr;
        return rc;
    }
    static int write(sqlite3_file* f, const void* data, int n, sqlite3_int64 at) {
        return full(f) ? SQLITE_FULL : io(f).xWrite(real(f), data, n, at);
    }
    static int shmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return full(f) ? SQLITE_IOERR_SHMSIZE : io(f).xShmMap(real(f), page, size, extend, out);
    }

    // Version 2: no memory-mapped reads, which would pass by write().
    static constexpr sqlite3_io_methods kMethods = {
        2,
        [](sqlite3_file* f) { return io(f).xClose(real(f)); },
        [](sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return io(f).xRead(real(f), p, n, at); },
        write,
        [](sqlite3_file* f, sqlite3_int64 n) { return io(f).xTruncate(real(f), n); },
        [](sqlite3_file* f, int flags) { return io(f).xSync(real(f), flags); },
        [](sqlite3_file* f, sqlite3_int64* n) { return io(f).xFileSize(real(f), n); },
        [](sqlite3_file* f, int lock) { return io(f).xLock(real(f), lock); },
        [](sqlite3_file* f, int lock) { return io(f).xUnlock(real(f), lock); },
        [](sqlite3_file* f, int* out) { return io(f).xCheckReservedLock(real(f), out); },
        [](sqlite3_file* f, int op, void* arg) { return io(f).xFileControl(real(f), op, arg); },
        [](sqlite3_file* f) { return io(f).xSectorSize(real(f)); },
        [](sqlite3_file* f) { return io(f).xDeviceCharacteristics(real(f)); },
        shmMap,
        [](sqlite3_file* f, int at, int n, int flags) { return io(f).xShmLock(real(f), at, n, flags); },
        [](sqlite3_file* f) { io(f).xShmBarrier(real(f)); },
        [](sqlite3_file* f, int remove) { return io(f).xShmUnmap(real(f), remove); },
        nullptr,
        nullptr,
    };

    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
    std::atomic<bool> full_{false};
};

}  // namespace platform::test
