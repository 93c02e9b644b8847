#include "platform/SettingsStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"

namespace platform {
namespace {

// Untyped value column: SQLite keeps each value's own storage class, which is the value's type.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT value FROM settings WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
    "excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM settings";

bool isCorruption(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool isLocked(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Resets a cached statement whatever way the call leaves.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~StatementUse() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* stmt_;
};

bool fileExists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

// The path as an SQLite URI with the given query, every byte outside the unreserved ones escaped.
std::string fileUri(const std::string& path, std::string_view query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = path.starts_with('/') ? "file://" : "file:";
    for (const unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        }
    }
    return uri + "?" + std::string(query);
}

// How a store that cannot be written is read, in the order tried.
enum class Reading {
    // A full disk: with the lock held for good SQLite keeps the WAL's index in memory and writes nothing,
    // not even a checkpoint at close.
    EXCLUSIVE,
    // A folder we may not write: the WAL and its index, where the last run left them, read as they are.
    SHARED,
    // The same without them: the file alone, which nothing can change while we read it.
    IMMUTABLE,
};

}  // namespace

struct SettingsStore::Impl {
    sqlite3* db = nullptr;
    std::string path;
    std::chrono::milliseconds busyTimeout{0};
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    int lastCode = SQLITE_OK;
    bool readOnly = false;

    ~Impl() { closeDb(); }

    void closeDb() {
        for (sqlite3_stmt** stmt : {&select, &upsert, &remove, &removeAll}) {
            sqlite3_finalize(*stmt);
            *stmt = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    std::string describe(int code) const {
        if (isLocked(code)) {
            return "locked by another program (waited " + std::to_string(busyTimeout.count()) + " ms)";
        }
        return db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    }

    // Runs one statement to its end; a first row of text lands in firstText.
    bool exec(const char* sql, std::string* firstText = nullptr) {
        sqlite3_stmt* stmt = nullptr;
        lastCode = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        bool first = true;
        while (lastCode == SQLITE_OK || lastCode == SQLITE_ROW) {
            lastCode = sqlite3_step(stmt);
            if (lastCode == SQLITE_ROW && first && firstText) {
                const unsigned char* text = sqlite3_column_text(stmt, 0);
                *firstText = text ? reinterpret_cast<const char*>(text) : "";
            }
            first = false;
        }
        sqlite3_finalize(stmt);
        if (lastCode == SQLITE_DONE) lastCode = SQLITE_OK;
        return lastCode == SQLITE_OK;
    }

    bool prepare(const char* sql, sqlite3_stmt** stmt) {
        lastCode = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        return lastCode == SQLITE_OK;
    }

    bool openDb(int flags, std::chrono::milliseconds wait, const std::string& name) {
        lastCode = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
        if (lastCode != SQLITE_OK) return false;
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, static_cast<int>(wait.count()));
        return true;
    }

    // Everything that touches the file at open; false leaves the failing code in lastCode. The first
    // statements wait for another program's lock no longer than `wait`.
    bool setUp(std::chrono::milliseconds wait) {
        if (!openDb(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, wait, path)) return false;
        // SQLite opens a file it may not write for reading without a word; writes would fail one by one.
        if (sqlite3_db_readonly(db, "main") == 1) {
            closeDb();
            lastCode = SQLITE_READONLY;
            return false;
        }
        std::string mode;
        if (!exec("PRAGMA journal_mode=WAL", &mode)) return false;
        if (mode != "wal") engine::Log::warning("settings store " + path + ": journal mode is " + mode);
        // A write that brings the WAL to kCheckpointPages copies it back into the file, and the next
        // write cuts the WAL back to the limit instead of keeping the largest size it ever had.
        const std::string checkpoints = "PRAGMA wal_autocheckpoint=" + std::to_string(kCheckpointPages);
        const std::string limit = "PRAGMA journal_size_limit=" + std::to_string(kJournalSizeLimit);
        std::string check;
        if (!exec("PRAGMA synchronous=FULL") || !exec(checkpoints.c_str()) || !exec(limit.c_str()) ||
            !exec(kSchema) || !exec("PRAGMA quick_check", &check)) {
            return false;
        }
        if (check != "ok") {
            lastCode = SQLITE_CORRUPT;
            return false;
        }
        // A WAL an older build let grow is emptied now; should that fail, the next writes shrink it.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));
        return prepare(kSelect, &select) && prepare(kUpsert, &upsert) && prepare(kDelete, &remove) &&
               prepare(kDeleteAll, &removeAll);
    }

    // Reading only, for a store that cannot be written: a disk too full for the WAL's shared-memory file,
    // or a folder (or file) we may not write. Each way is tried in turn; none writes anything.
    bool setUpReadOnly(std::chrono::milliseconds wait) {
        readOnly = true;
        for (Reading way : {Reading::EXCLUSIVE, Reading::SHARED, Reading::IMMUTABLE}) {
            if (openReading(way, wait)) {
                if (way == Reading::IMMUTABLE && fileExists(path + "-wal")) {
                    engine::Log::warning("settings store " + path +
                                         ": its WAL has no index beside it and is not read");
                }
                return true;
            }
            const int code = lastCode;
            closeDb();
            lastCode = code;
        }
        return false;
    }

    bool openReading(Reading way, std::chrono::milliseconds wait) {
        const bool exclusive = way == Reading::EXCLUSIVE;
        const int flags = exclusive ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        const std::string name = exclusive                ? path
                                 : way == Reading::SHARED ? fileUri(path, "mode=ro")
                                                          : fileUri(path, "immutable=1");
        if (!openDb(flags, wait, name)) return false;
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (exclusive && !exec("PRAGMA locking_mode=EXCLUSIVE")) return false;
        if (!exec("PRAGMA query_only=1")) return false;
        std::string ignored;
        if (!exec("SELECT count(*) FROM settings", &ignored)) return false;
        sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));
        return prepare(kSelect, &select);
    }

    // Runs a cached statement that returns no rows, after bind(stmt).
    template <typename Bind>
    bool run(sqlite3_stmt* stmt, Bind bind, std::string_view what, std::string_view key) {
        StatementUse use(stmt);
        bind(stmt);
        lastCode = sqlite3_step(stmt);
        if (lastCode == SQLITE_DONE) return true;
        engine::Log::error("settings: cannot " + std::string(what) + " " + std::string(key) + ": " +
                           describe(lastCode));
        return false;
    }

    bool write(std::string_view key, auto bindValue) {
        return run(
            upsert,
            [&](sqlite3_stmt* stmt) {
                bindKey(stmt, key);
                bindValue(stmt);
            },
            "save", key);
    }

    // The key's value when it is stored with the SQLite type wanted.
    template <typename T, typename Read>
    std::optional<T> read(std::string_view key, int type, Read readColumn) {
        StatementUse use(select);
        bindKey(select, key);
        lastCode = sqlite3_step(select);
        if (lastCode == SQLITE_ROW) {
            if (sqlite3_column_type(select, 0) == type) return readColumn(select);
            return std::nullopt;
        }
        if (lastCode != SQLITE_DONE) {
            engine::Log::error("settings: cannot read " + std::string(key) + ": " + describe(lastCode));
        }
        return std::nullopt;
    }

    bool exists(std::string_view key) {
        StatementUse use(select);
        bindKey(select, key);
        lastCode = sqlite3_step(select);
        if (lastCode != SQLITE_ROW && lastCode != SQLITE_DONE) {
            engine::Log::error("settings: cannot read " + std::string(key) + ": " + describe(lastCode));
        }
        return lastCode == SQLITE_ROW;
    }

    static void bindKey(sqlite3_stmt* stmt, std::string_view key) { bindText(stmt, 1, key); }

    // A text too long for SQLite's int length binds NULL, which no statement accepts as a key or value.
    static void bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
        if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
            sqlite3_bind_null(stmt, index);
        } else {
            sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
    }
};

namespace {

// "settings.db.corrupt", then "settings.db.corrupt-2", ...; each with its "-wal" and "-journal".
std::string corruptCopy(const std::string& path, int n) {
    return path + ".corrupt" + (n > 1 ? "-" + std::to_string(n) : "");
}

// Keeps the corrupt files for inspection, each under a name of its own, and clears the way for a fresh
// store.
bool moveAside(const std::string& path, std::string& copy, std::string& error) {
    const char* parts[] = {"", "-wal", "-journal"};
    int n = 1;
    for (; n <= SettingsStore::kMaxCorruptCopies; ++n) {
        copy = corruptCopy(path, n);
        bool taken = false;
        for (const char* part : parts)
            taken = taken || fileExists(copy + part);
        if (!taken) break;
    }
    if (n > SettingsStore::kMaxCorruptCopies) {
        error = std::to_string(SettingsStore::kMaxCorruptCopies) + " corrupt copies are already kept";
        return false;
    }
    for (const char* part : parts) {
        const std::string from = path + part;
        if (fileExists(from) && !Files::renameNoReplace(from, copy + part)) {
            error = "cannot move " + from + " aside";
            return false;
        }
    }
    ::unlink((path + "-shm").c_str());
    return true;
}

}  // namespace

SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() = default;

SettingsStore::OpenResult SettingsStore::open(const std::string& path,
                                              std::chrono::milliseconds busyTimeout) {
    std::lock_guard lock(mutex_);
    path_ = path;
    busyTimeout_ = busyTimeout;
    OpenResult result = openFile(busyTimeout);
    if (!result.ok) engine::Log::error(result.error);
    if (result.readOnly) {
        engine::Log::error("settings store " + path + " opened read-only (" + result.error +
                           "); writes are tried again later");
    }
    return result;
}

SettingsStore::OpenResult SettingsStore::openFile(std::chrono::milliseconds wait) {
    impl_.reset();
    OpenResult result;
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto impl = makeImpl();
        if (impl->setUp(wait)) {
            impl_ = std::move(impl);
            result.ok = true;
            break;
        }
        result.error = "settings store " + path_ + ": " + impl->describe(impl->lastCode);
        int code = impl->lastCode;
        impl.reset();
        if (isLocked(code)) break;
        if (!isCorruption(code)) {
            // Most often a full disk, which has no room for the WAL's shared-memory file.
            impl = makeImpl();
            if (impl->setUpReadOnly(wait)) {
                impl_ = std::move(impl);
                result.ok = result.readOnly = true;
            }
            break;
        }
        if (attempt > 0) break;
        std::string copy;
        std::string moveError;
        if (!moveAside(path_, copy, moveError)) {
            result.error += "; " + moveError;
            break;
        }
        engine::Log::error(result.error + "; moved it aside to " + copy + " and started empty");
        result.recovered = true;
    }
    retry_ = !result.ok || result.readOnly;
    return result;
}

std::unique_ptr<SettingsStore::Impl> SettingsStore::makeImpl() const {
    auto impl = std::make_unique<Impl>();
    impl->path = path_;
    impl->busyTimeout = busyTimeout_;
    return impl;
}

// Without waiting for a lock: a store that another program holds is tried again on the next use.
void SettingsStore::retryOpen() {
    if (!retry_) return;
    if (openFile(std::chrono::milliseconds(0)).ok && !retry_) {
        engine::Log::warning("settings store " + path_ + " is open for writing again");
    }
}

bool SettingsStore::readable() {
    if (!impl_) retryOpen();
    return impl_ != nullptr;
}

void SettingsStore::close() {
    std::lock_guard lock(mutex_);
    impl_.reset();
    retry_ = false;
}

bool SettingsStore::isOpen() const {
    std::lock_guard lock(mutex_);
    return impl_ != nullptr;
}

bool SettingsStore::isReadOnly() const {
    std::lock_guard lock(mutex_);
    return impl_ && impl_->readOnly;
}

bool SettingsStore::writable(std::string_view key) {
    if (!impl_ || impl_->readOnly) retryOpen();
    if (impl_ && !impl_->readOnly) return true;
    engine::Log::error(std::string("settings: store ") + (impl_ ? "read-only" : "not open") + ", " +
                       std::string(key) + " not saved");
    return false;
}

int SettingsStore::getInt(std::string_view key, int defaultValue) {
    std::lock_guard lock(mutex_);
    if (!readable()) return defaultValue;
    auto value = impl_->read<sqlite3_int64>(key, SQLITE_INTEGER,
                                            [](sqlite3_stmt* s) { return sqlite3_column_int64(s, 0); });
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(*value);
}

float SettingsStore::getFloat(std::string_view key, float defaultValue) {
    std::lock_guard lock(mutex_);
    if (!readable()) return defaultValue;
    auto value =
        impl_->read<double>(key, SQLITE_FLOAT, [](sqlite3_stmt* s) { return sqlite3_column_double(s, 0); });
    return value ? static_cast<float>(*value) : defaultValue;
}

std::string SettingsStore::getString(std::string_view key, std::string_view defaultValue) {
    std::lock_guard lock(mutex_);
    if (!readable()) return std::string(defaultValue);
    auto value = impl_->read<std::string>(key, SQLITE_TEXT, [](sqlite3_stmt* s) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    });
    return value ? std::move(*value) : std::string(defaultValue);
}

bool SettingsStore::setInt(std::string_view key, int value) {
    std::lock_guard lock(mutex_);
    if (!writable(key)) return false;
    return impl_->write(key, [&](sqlite3_stmt* s) { sqlite3_bind_int64(s, 2, value); });
}

bool SettingsStore::setFloat(std::string_view key, float value) {
    std::lock_guard lock(mutex_);
    if (!writable(key)) return false;
    // SQLite turns NaN into NULL, which would read back as a missing key.
    if (std::isnan(value)) {
        engine::Log::error("settings: cannot save " + std::string(key) + ": not a number");
        return false;
    }
    return impl_->write(key, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 2, static_cast<double>(value)); });
}

bool SettingsStore::setString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    if (!writable(key)) return false;
    return impl_->write(key, [&](sqlite3_stmt* s) { Impl::bindText(s, 2, value); });
}

bool SettingsStore::hasKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (!readable()) return false;
    return impl_->exists(key);
}

bool SettingsStore::deleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (!writable(key)) return false;
    return impl_->run(
        impl_->remove, [&](sqlite3_stmt* s) { Impl::bindKey(s, key); }, "delete", key);
}

bool SettingsStore::deleteAll() {
    std::lock_guard lock(mutex_);
    if (!writable("all keys")) return false;
    return impl_->run(
        impl_->removeAll, [](sqlite3_stmt*) {}, "delete", "all keys");
}

namespace {

struct SharedStore {
    std::mutex mutex;
    std::unique_ptr<SettingsStore> store;
};

SharedStore& sharedStore() {
    static SharedStore s;
    return s;
}

}  // namespace

SettingsStore& SettingsStore::shared() {
    SharedStore& s = sharedStore();
    std::lock_guard lock(s.mutex);
    if (!s.store) {
        s.store = std::make_unique<SettingsStore>();
        // Opened even without its folder: a store that does not open is tried again on later use.
        DataFolder::ensureFolder("");
        s.store->open(DataFolder::path(kFileName));
    }
    return *s.store;
}

void SettingsStore::resetShared() {
    SharedStore& s = sharedStore();
    std::lock_guard lock(s.mutex);
    s.store.reset();
}

}  // namespace platform
