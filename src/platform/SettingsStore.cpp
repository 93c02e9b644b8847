#include "platform/SettingsStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "platform/DataFolder.h"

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

    ~Impl() {
        for (sqlite3_stmt* stmt : {select, upsert, remove, removeAll})
            sqlite3_finalize(stmt);
        if (db) sqlite3_close_v2(db);
    }

    std::string describe(int code) const {
        if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED) {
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

    // Everything that touches the file at open; false leaves the failing code in lastCode.
    bool setUp() {
        lastCode = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (lastCode != SQLITE_OK) return false;
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));
        std::string mode;
        if (!exec("PRAGMA journal_mode=WAL", &mode)) return false;
        if (mode != "wal") engine::Log::warning("settings store " + path + ": journal mode is " + mode);
        std::string check;
        if (!exec("PRAGMA synchronous=FULL") || !exec(kSchema) || !exec("PRAGMA quick_check", &check)) {
            return false;
        }
        if (check != "ok") {
            lastCode = SQLITE_CORRUPT;
            return false;
        }
        return prepare(kSelect, &select) && prepare(kUpsert, &upsert) && prepare(kDelete, &remove) &&
               prepare(kDeleteAll, &removeAll);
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

// Keeps the corrupt files for inspection and clears the way for a fresh store.
bool moveAside(const std::string& path, std::string& error) {
    const std::pair<std::string, std::string> moves[] = {
        {path, path + ".corrupt"},
        {path + "-wal", path + ".corrupt-wal"},
        {path + "-journal", path + ".corrupt-journal"},
    };
    for (const auto& [from, to] : moves) {
        if (fileExists(from) && std::rename(from.c_str(), to.c_str()) != 0) {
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
    impl_.reset();
    OpenResult result;
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto impl = std::make_unique<Impl>();
        impl->path = path;
        impl->busyTimeout = busyTimeout;
        if (impl->setUp()) {
            impl_ = std::move(impl);
            result.ok = true;
            return result;
        }
        result.error = "settings store " + path + ": " + impl->describe(impl->lastCode);
        int code = impl->lastCode;
        impl.reset();
        if (attempt > 0 || !isCorruption(code)) break;
        engine::Log::error(result.error + "; moving it aside to " + path + ".corrupt and starting empty");
        std::string moveError;
        if (!moveAside(path, moveError)) {
            result.error += "; " + moveError;
            break;
        }
        result.recovered = true;
    }
    engine::Log::error(result.error);
    return result;
}

void SettingsStore::close() {
    std::lock_guard lock(mutex_);
    impl_.reset();
}

bool SettingsStore::isOpen() const {
    std::lock_guard lock(mutex_);
    return impl_ != nullptr;
}

bool SettingsStore::writable(std::string_view key) {
    if (impl_) return true;
    engine::Log::error("settings: store not open, " + std::string(key) + " not saved");
    return false;
}

int SettingsStore::getInt(std::string_view key, int defaultValue) {
    std::lock_guard lock(mutex_);
    if (!impl_) return defaultValue;
    auto value = impl_->read<sqlite3_int64>(key, SQLITE_INTEGER,
                                            [](sqlite3_stmt* s) { return sqlite3_column_int64(s, 0); });
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(*value);
}

float SettingsStore::getFloat(std::string_view key, float defaultValue) {
    std::lock_guard lock(mutex_);
    if (!impl_) return defaultValue;
    auto value =
        impl_->read<double>(key, SQLITE_FLOAT, [](sqlite3_stmt* s) { return sqlite3_column_double(s, 0); });
    return value ? static_cast<float>(*value) : defaultValue;
}

std::string SettingsStore::getString(std::string_view key, std::string_view defaultValue) {
    std::lock_guard lock(mutex_);
    if (!impl_) return std::string(defaultValue);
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
    if (!impl_) return false;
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
        if (DataFolder::ensureFolder("")) s.store->open(DataFolder::path(kFileName));
    }
    return *s.store;
}

void SettingsStore::resetShared() {
    SharedStore& s = sharedStore();
    std::lock_guard lock(s.mutex);
    s.store.reset();
}

}  // namespace platform
