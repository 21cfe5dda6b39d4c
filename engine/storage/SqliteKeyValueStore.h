#pragma once
// SqliteKeyValueStore: the persistent IKeyValueStore, one SQLite file per store.
//
// Contract:
// - Open(path) never fails and never throws. It creates the folder if needed. A file that
//   cannot be opened, is not a database, fails PRAGMA quick_check, or carries a schema
//   that is not ours (another table layout, application id or schema version) is moved
//   aside as "<path>.corrupt-YYYYMMDD-HHMMSS" (".N" appended if that name is taken; a
//   journal it came with follows as "<kept>-wal", so the kept pair still opens) and a fresh
//   store is created; one warning line names both files. Nothing kept earlier is ever
//   overwritten; kept files are never read again.
// - If no usable file can be had (read-only or missing folder, the file is busy in another
//   process, a path that is a folder), the store runs in memory: IsPersistent() is false,
//   everything else works, and one error line says so. A file that could not be moved is
//   left untouched.
// - Every Set/Delete/DeleteAll is one committed write (WAL journal, synchronous=NORMAL): a
//   killed process loses nothing that was written. Reads come from a cache loaded at open;
//   the store assumes it is the file's only user.
// - A write that fails at run time (disk full) keeps the value in memory, logs one warning
//   for the whole failing streak, and is retried with the next write or Checkpoint; an
//   info line reports when writes work again.
// - Checkpoint() moves the journal into the database file and syncs it
//   (PRAGMA wal_checkpoint(TRUNCATE)).

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/storage/IKeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class SqliteKeyValueStore final : public IKeyValueStore {
public:
    // The layout this build reads and writes (PRAGMA user_version).
    static constexpr int kSchemaVersion = 1;

    static std::unique_ptr<SqliteKeyValueStore> Open(const std::filesystem::path& path);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    void DeleteAll() override;
    void Checkpoint() override;
    bool IsPersistent() const override { return _db != nullptr; }

    const std::filesystem::path& GetPath() const { return _path; }

protected:
    const Value* Find(std::string_view key) const override { return _cache.FindEntry(key); }
    void Write(std::string_view key, Value value) override;
    void Erase(std::string_view key) override;

private:
    struct Attempt;

    explicit SqliteKeyValueStore(std::filesystem::path path);
    Attempt TryOpen();
    void Close();
    // Sends the cached state of `key` (its value or its absence) to the database.
    void Persist(std::string_view key);
    // One statement for one key; returns the SQLite result code.
    int PersistKey(std::string_view key);
    // Writes every change held in memory in one transaction; false if it failed again.
    bool FlushPending();
    // Logs the first failure of a failing streak and enters it.
    void ReportFailure(int code);

    std::filesystem::path _path;
    MemoryKeyValueStore _cache;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
    // Changes held in memory only, after a failed write.
    std::set<std::string, std::less<>> _pendingKeys;
    bool _pendingDeleteAll = false;
    bool _failing = false;
};

}  // namespace Engine
