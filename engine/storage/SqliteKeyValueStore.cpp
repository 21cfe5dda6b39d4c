#include "engine/storage/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Marks the file as a store of this game (PRAGMA application_id, "ZRBT"), so another
// program's database at our path is recognised as foreign rather than read as ours.
constexpr int kApplicationId = 0x5A524254;

// The stored type codes; the Value alternative index plus one.
constexpr int kTypeInt = 1;
constexpr int kTypeFloat = 2;
constexpr int kTypeString = 3;

// Constants only: nothing from outside ever reaches these texts.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
    " int_value INTEGER, real_value REAL, text_value TEXT) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "PRAGMA application_id = 1515340372;"
    "COMMIT;";
static_assert(SqliteKeyValueStore::kSchemaVersion == 1 && kApplicationId == 1515340372,
              "kCreateSchema spells these numbers out");

const std::vector<std::string> kColumns = {"key", "type", "int_value", "real_value", "text_value"};

bool IsCorruptCode(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsBusyCode(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string Describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db) {
        std::string detail = sqlite3_errmsg(db);
        if (!detail.empty() && detail != text) text += ": " + detail;
    }
    return text;
}

// Runs a statement and collects the first column of every row as text.
int QueryTexts(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    rows.clear();
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            rows.emplace_back(text ? text : "");
        }
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int QueryInt(sqlite3* db, const char* sql, long long& value) {
    std::vector<std::string> rows;
    int rc = QueryTexts(db, sql, rows);
    if (rc == SQLITE_OK) value = rows.empty() ? 0 : std::atoll(rows.front().c_str());
    return rc;
}

// Binds a byte string; an empty view with no data must still bind '' rather than NULL.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return SQLITE_TOOBIG;
    return sqlite3_bind_text(statement, index, text.data() ? text.data() : "",
                             static_cast<int>(text.size()), SQLITE_STATIC);
}

// Steps a cached statement once and leaves it reset with no bindings.
int Run(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int Upsert(sqlite3_stmt* statement, std::string_view key, const IKeyValueStore::Value& value) {
    int rc = BindText(statement, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, 2, static_cast<int>(value.index()) + 1);
    if (rc == SQLITE_OK) {
        if (const int* i = std::get_if<int>(&value)) {
            rc = sqlite3_bind_int(statement, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            // SQLite stores NaN as NULL; loading reads a NULL float back as NaN.
            rc = sqlite3_bind_double(statement, 4, static_cast<double>(*f));
        } else {
            rc = BindText(statement, 5, std::get<std::string>(value));
        }
    }
    if (rc != SQLITE_OK) {
        sqlite3_clear_bindings(statement);
        return rc;
    }
    return Run(statement);
}

std::string TextColumn(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    int size = sqlite3_column_bytes(statement, column);
    return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

// Reads one row of kv into a value; false for a row this build cannot interpret.
bool ReadValue(sqlite3_stmt* row, IKeyValueStore::Value& value) {
    switch (sqlite3_column_int(row, 1)) {
        case kTypeInt: {
            if (sqlite3_column_type(row, 2) != SQLITE_INTEGER) return false;
            sqlite3_int64 v = sqlite3_column_int64(row, 2);
            if (v < INT_MIN || v > INT_MAX) return false;
            value = static_cast<int>(v);
            return true;
        }
        case kTypeFloat: {
            int kind = sqlite3_column_type(row, 3);
            if (kind == SQLITE_NULL) {
                value = std::numeric_limits<float>::quiet_NaN();
            } else if (kind == SQLITE_FLOAT || kind == SQLITE_INTEGER) {
                // A hand-edited file may hold a double beyond float range; converting that is
                // undefined, so it saturates to the largest float of its sign instead.
                const double stored = sqlite3_column_double(row, 3);
                constexpr double kMax = std::numeric_limits<float>::max();
                value = static_cast<float>(std::isfinite(stored) ? std::clamp(stored, -kMax, kMax)
                                                                 : stored);
            } else {
                return false;
            }
            return true;
        }
        case kTypeString: {
            int kind = sqlite3_column_type(row, 4);
            if (kind != SQLITE_TEXT && kind != SQLITE_BLOB) return false;
            value = TextColumn(row, 4);
            return true;
        }
        default: return false;
    }
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames `path` (and its journal, if it came with one) to the first free
// "<path>.corrupt-<stamp>[.N]" name. The -shm index is derived from the journal and is
// dropped, as is a journal that only our own failed attempt created. Returns the new name
// of the main file, or empty with `error` set.
fs::path MoveAside(const fs::path& path, bool hadJournal, std::string& error) {
    const std::string base = path.string() + ".corrupt-" + Timestamp();
    const fs::path journal = path.string() + "-wal";
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        const std::string kept = n == 1 ? base : base + "." + std::to_string(n);
        if (Exists(kept) || Exists(kept + "-wal")) continue;
        fs::rename(path, kept, ec);
        if (ec) {
            error = ec.message();
            return {};
        }
        if (hadJournal) fs::rename(journal, kept + "-wal", ec);
        // A journal left behind would be replayed into the fresh store.
        if (!hadJournal || ec) fs::remove(journal, ec);
        fs::remove(path.string() + "-shm", ec);
        return kept;
    }
    error = "every kept name for this second is taken";
    return {};
}

}  // namespace

struct SqliteKeyValueStore::Attempt {
    enum class Outcome { Ok, Corrupt, Busy, Unusable };
    Outcome outcome = Outcome::Ok;
    std::string reason;

    static Attempt FromCode(int rc, std::string reason) {
        Outcome outcome = IsCorruptCode(rc) ? Outcome::Corrupt
                          : IsBusyCode(rc)  ? Outcome::Busy
                                            : Outcome::Unusable;
        return {outcome, std::move(reason)};
    }
    static Attempt Foreign(std::string reason) { return {Outcome::Corrupt, std::move(reason)}; }
};

SqliteKeyValueStore::SqliteKeyValueStore(fs::path path) : _path(std::move(path)) {}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    if (_db && _failing) FlushPending();
    Close();
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const fs::path& path) {
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(path));
    std::string shown = path.string();
    shown.insert(shown.begin(), '\'');
    shown.push_back('\'');
    const std::string inMemory = "; progress will not be saved this session";

    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (ec) {
        Log::Error("storage: cannot create the folder of " + shown + " (" + ec.message() + ")" +
                   inMemory);
        return store;
    }

    const bool hadJournal = Exists(path.string() + "-wal");
    Attempt first = store->TryOpen();
    if (first.outcome == Attempt::Outcome::Ok) return store;
    store->Close();

    // Only a plain file whose content is bad (corrupt, foreign, of an unknown schema) is moved.
    // A busy store belongs to another process, a folder at the path is not ours to move, and a
    // file that merely cannot be used now (read-only, an I/O error) may be perfectly good: moving
    // it would hide the player's progress behind a fresh store, so it is left for the next start.
    if (first.outcome != Attempt::Outcome::Corrupt || !fs::is_regular_file(path, ec)) {
        Log::Error("storage: cannot open " + shown + " (" + first.reason + ")" + inMemory);
        return store;
    }
    std::string moveError;
    fs::path kept = MoveAside(path, hadJournal, moveError);
    if (kept.empty()) {
        Log::Error("storage: " + shown + " is unusable (" + first.reason +
                   ") and could not be moved aside (" + moveError + ")" + inMemory);
        return store;
    }
    Log::Warning("storage: " + shown + " was unusable (" + first.reason + "); kept it as '" +
                 kept.string() + "' and started a fresh store");

    Attempt second = store->TryOpen();
    if (second.outcome == Attempt::Outcome::Ok) return store;
    store->Close();
    Log::Error("storage: cannot create a fresh store at " + shown + " (" + second.reason + ")" +
               inMemory);
    return store;
}

SqliteKeyValueStore::Attempt SqliteKeyValueStore::TryOpen() {
    Close();
    _cache.DeleteAll();
    int rc =
        sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Attempt::FromCode(rc, Describe(_db, rc));
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, 250);
    // Until the file is known to be ours, closing must not delete its journal: a file that
    // is set aside keeps the journal it came with.
    int keepJournal = 1;
    sqlite3_file_control(_db, "main", SQLITE_FCNTL_PERSIST_WAL, &keepJournal);
    if (sqlite3_db_readonly(_db, "main") == 1) {
        return Attempt::FromCode(SQLITE_READONLY, "the file is read-only");
    }

    // Is it a sound database? quick_check reads every page but skips the index cross-checks.
    std::vector<std::string> rows;
    rc = QueryTexts(_db, "PRAGMA quick_check", rows);
    if (rc != SQLITE_OK) return Attempt::FromCode(rc, Describe(_db, rc));
    if (rows.empty() || rows.front() != "ok") {
        return Attempt::Foreign("quick_check: " + (rows.empty() ? "no result" : rows.front()));
    }

    // Is it ours? An empty file is a new store; anything else must carry our marks.
    long long version = 0, applicationId = 0, objects = 0;
    rc = QueryInt(_db, "PRAGMA user_version", version);
    if (rc == SQLITE_OK) rc = QueryInt(_db, "PRAGMA application_id", applicationId);
    if (rc == SQLITE_OK) {
        rc = QueryInt(_db, "SELECT count(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite%'",
                      objects);
    }
    if (rc != SQLITE_OK) return Attempt::FromCode(rc, Describe(_db, rc));
    const bool fresh = version == 0 && applicationId == 0 && objects == 0;
    if (!fresh) {
        if (applicationId != kApplicationId) {
            return Attempt::Foreign("a database of another program (application id " +
                                    std::to_string(applicationId) + ")");
        }
        if (version != kSchemaVersion) {
            return Attempt::Foreign("schema version " + std::to_string(version) +
                                    ", this build reads " + std::to_string(kSchemaVersion));
        }
        rc = QueryTexts(_db, "SELECT name FROM pragma_table_info('kv') ORDER BY cid", rows);
        if (rc != SQLITE_OK) return Attempt::FromCode(rc, Describe(_db, rc));
        if (rows != kColumns) return Attempt::Foreign("unknown table layout");
    }

    keepJournal = 0;
    sqlite3_file_control(_db, "main", SQLITE_FCNTL_PERSIST_WAL, &keepJournal);
    rc = QueryTexts(_db, "PRAGMA journal_mode = WAL", rows);
    if (rc != SQLITE_OK) return Attempt::FromCode(rc, Describe(_db, rc));
    if (rows.empty() || rows.front() != "wal") {
        Log::Warning("storage: '" + _path.string() + "' cannot use a WAL journal");
    }
    rc = sqlite3_exec(_db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && fresh) {
        rc = sqlite3_exec(_db, kCreateSchema, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK && !sqlite3_get_autocommit(_db)) {
            sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    if (rc != SQLITE_OK) return Attempt::FromCode(rc, Describe(_db, rc));

    sqlite3_stmt* select = nullptr;
    rc = sqlite3_prepare_v2(_db, "SELECT key, type, int_value, real_value, text_value FROM kv", -1,
                            &select, nullptr);
    int ignored = 0;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(select);
        if (rc != SQLITE_ROW) break;
        Value value;
        if (ReadValue(select, value)) {
            _cache.WriteEntry(TextColumn(select, 0), std::move(value));
        } else {
            ++ignored;
        }
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return Attempt::FromCode(rc, Describe(_db, rc));
    if (ignored > 0) {
        Log::Warning("storage: ignored " + std::to_string(ignored) +
                     " entries this build cannot read in '" + _path.string() + "'");
    }

    const unsigned persistent = SQLITE_PREPARE_PERSISTENT;
    rc = sqlite3_prepare_v3(_db,
                            "INSERT OR REPLACE INTO kv(key, type, int_value, real_value,"
                            " text_value) VALUES(?1, ?2, ?3, ?4, ?5)",
                            -1, persistent, &_upsert, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v3(_db, "DELETE FROM kv WHERE key = ?1", -1, persistent, &_delete,
                                nullptr);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v3(_db, "DELETE FROM kv", -1, persistent, &_deleteAll, nullptr);
    }
    if (rc != SQLITE_OK) return Attempt::FromCode(rc, Describe(_db, rc));
    return {};
}

void SqliteKeyValueStore::Close() {
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    sqlite3_finalize(_deleteAll);
    _upsert = _delete = _deleteAll = nullptr;
    // The last connection to close checkpoints the journal and removes it.
    sqlite3_close_v2(_db);
    _db = nullptr;
    _pendingKeys.clear();
    _pendingDeleteAll = false;
    _failing = false;
}

void SqliteKeyValueStore::Write(std::string_view key, Value value) {
    _cache.WriteEntry(key, std::move(value));
    Persist(key);
}

void SqliteKeyValueStore::Erase(std::string_view key) {
    _cache.EraseEntry(key);
    Persist(key);
}

void SqliteKeyValueStore::DeleteAll() {
    _cache.DeleteAll();
    if (!_db) return;
    _pendingKeys.clear();
    _pendingDeleteAll = true;
    if (_failing) {
        FlushPending();
        return;
    }
    int rc = Run(_deleteAll);
    if (rc == SQLITE_OK) {
        _pendingDeleteAll = false;
    } else {
        ReportFailure(rc);
    }
}

void SqliteKeyValueStore::Checkpoint() {
    if (!_db) return;
    if (_failing && !FlushPending()) return;
    std::vector<std::string> rows;
    int rc = QueryTexts(_db, "PRAGMA wal_checkpoint(TRUNCATE)", rows);
    if (rc != SQLITE_OK) {
        Log::Warning("storage: checkpoint of '" + _path.string() + "' failed (" +
                     Describe(_db, rc) + ")");
    } else if (!rows.empty() && rows.front() != "0") {
        Log::Warning("storage: checkpoint of '" + _path.string() + "' could not finish");
    }
}

void SqliteKeyValueStore::Persist(std::string_view key) {
    if (!_db) return;
    if (_failing) {
        _pendingKeys.emplace(key);
        FlushPending();
        return;
    }
    int rc = PersistKey(key);
    if (rc == SQLITE_OK) return;
    _pendingKeys.emplace(key);
    ReportFailure(rc);
}

int SqliteKeyValueStore::PersistKey(std::string_view key) {
    if (const Value* value = _cache.FindEntry(key)) return Upsert(_upsert, key, *value);
    int rc = BindText(_delete, 1, key);
    return rc == SQLITE_OK ? Run(_delete) : rc;
}

bool SqliteKeyValueStore::FlushPending() {
    int rc = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && _pendingDeleteAll) {
        rc = Run(_deleteAll);
        for (const auto& [key, value] : _cache.GetEntries()) {
            if (rc != SQLITE_OK) break;
            rc = Upsert(_upsert, key, value);
        }
    } else if (rc == SQLITE_OK) {
        for (const auto& key : _pendingKeys) {
            rc = PersistKey(key);
            if (rc != SQLITE_OK) break;
        }
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        if (!sqlite3_get_autocommit(_db)) {
            sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        ReportFailure(rc);
        return false;
    }
    if (_failing) {
        Log::Info(
            "storage: writes to '" + _path.string() + "' work again; " +
            std::to_string(_pendingDeleteAll ? _cache.GetEntries().size() : _pendingKeys.size()) +
            " changes held in memory are saved");
    }
    _pendingKeys.clear();
    _pendingDeleteAll = false;
    _failing = false;
    return true;
}

void SqliteKeyValueStore::ReportFailure(int rc) {
    if (_failing) return;
    _failing = true;
    Log::Warning("storage: cannot write to '" + _path.string() + "' (" + Describe(_db, rc) +
                 "); keeping changes in memory and retrying with the next write");
}

}  // namespace Engine
