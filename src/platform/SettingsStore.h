#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace platform {

// The game's key-value settings on SQLite: one table, WAL journal, every write synced before the
// setter returns. The WAL goes back into the file once it holds kCheckpointPages and is then cut to
// kJournalSizeLimit, so it never grows much past the largest single write. Each key
// holds one int, float or string; reading it as another type gives the default, as the game's
// preference code expects. Keys and values are bound, never spliced into SQL.
//
// Failures never crash and are never silent: they are logged, setters return false and getters
// return the default. A file SQLite reports as corrupt is moved aside to path + ".corrupt" (a later
// one to ".corrupt-2", ...; its WAL to the same name + "-wal") and an empty store takes its place, so
// the game can still start. A store that cannot open for writing (a full disk has no room for the
// WAL's shared-memory file, or the folder or the file may not be written) opens for reading only; one
// that does not open at all, or only for reading, is tried again on the next read (when closed) or
// write, until it opens for writing.
class SettingsStore {
public:
    struct OpenResult {
        bool ok = false;
        bool recovered = false;  // a corrupt file was moved aside and an empty store created
        bool readOnly = false;   // open for reading only; writes fail until it opens for writing
        std::string error;
        explicit operator bool() const { return ok; }
    };

    static constexpr std::string_view kFileName = "settings.db";
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{2000};
    static constexpr int kCheckpointPages = 8;  // of 4 KiB
    static constexpr std::uintmax_t kJournalSizeLimit = std::uintmax_t{64} * 1024;
    static constexpr int kMaxCorruptCopies = 100;

    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens or creates the store; an open store is closed first. busyTimeout is how long a write
    // waits for another program's lock before it fails.
    OpenResult open(const std::string& path, std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);
    // Closed for good: nothing opens it again but open().
    void close();
    bool isOpen() const;
    bool isReadOnly() const;

    int getInt(std::string_view key, int defaultValue = 0);
    float getFloat(std::string_view key, float defaultValue = 0.0f);
    std::string getString(std::string_view key, std::string_view defaultValue = {});
    bool setInt(std::string_view key, int value);
    bool setFloat(std::string_view key, float value);  // NaN cannot be stored: false
    bool setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key);
    // True when the key is gone afterwards (also when it was never there).
    bool deleteKey(std::string_view key);
    bool deleteAll();

    // The game's store, DataFolder::root() + "/settings.db", opened on first use. While it cannot be
    // opened (logged once) reads give defaults and writes fail, and each use tries it again.
    static SettingsStore& shared();
    // Closes the shared store; the next shared() opens it again under the current data folder.
    static void resetShared();

private:
    struct Impl;
    OpenResult openFile(std::chrono::milliseconds wait);
    std::unique_ptr<Impl> makeImpl() const;
    void retryOpen();
    bool readable();
    bool writable(std::string_view key);

    mutable std::mutex mutex_;
    std::unique_ptr<Impl> impl_;
    std::string path_;
    std::chrono::milliseconds busyTimeout_ = kDefaultBusyTimeout;
    bool retry_ = false;  // the last open failed or gave reading only
};

}  // namespace platform
