// How the SQLite store opens what it finds at its path: bad files are set aside and kept,
// places it cannot use leave it running in memory, and nothing of value is destroyed.

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/syscall.h>

#include <regex>

#include "engine/core/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "tests/engine/storage/StorageTestSupport.h"

using namespace Engine;
using StorageTest::OpenQuietly;
using StorageTest::ReadBytes;
using StorageTest::RunInChild;
using StorageTest::TempDir;
using StorageTest::WriteBytes;
namespace fs = std::filesystem;

namespace {

// Files that must be set aside, each written at the store's path before Open.
struct BadFile {
    const char* name;
    // Each builder is a lambda without captures, so it converts to this plain function pointer. It
    // has to close whatever it opens: the test reads the file's bytes straight after the call and
    // requires that no -wal file is left.
    void (*make)(const fs::path& path);
};

// Goes through the store itself, which closes when the pointer leaves scope. With values of 300
// bytes, 200 entries give at least 60,000 bytes, enough pages for the rows below to cut or damage.
// Later checks look for the key "entry 0".
void MakeValidStore(const fs::path& path, int entries) {
    auto store = OpenQuietly(path);
    for (int i = 0; i < entries; ++i) {
        store->SetString("entry " + std::to_string(i), std::string(300, 'a' + i % 26));
    }
}

// Works on a connection of its own, so a row can write what the store never would. sqlite3_open
// creates a missing file, which lets this build a database from nothing. A failed ASSERT here
// returns from this helper only, not from the test.
void Sql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

const BadFile kBadFiles[] = {
    {"garbage",
     [](const fs::path& p) {
         // The pattern is the same on every run. Its first byte is 13 rather than the "S" that
         // begins an SQLite file, and the largest product, 8191 * 7919, still fits an int.
         std::string bytes;
         for (int i = 0; i < 8192; ++i) bytes += static_cast<char>((i * 7919 + 13) % 251);
         WriteBytes(p, bytes);
     }},
    {"text file", [](const fs::path& p) { WriteBytes(p, "{\"coins\": 12}\n"); }},
    {"truncated database",
     [](const fs::path& p) {
         MakeValidStore(p, 200);
         // Half the file still includes SQLite's whole 100-byte header, so the file looks right at
         // its start but lacks pages that the header and the tree refer to.
         fs::resize_file(p, fs::file_size(p) / 2);
     }},
    {"database cut inside its header",
     [](const fs::path& p) {
         MakeValidStore(p, 3);
         // 40 bytes keep SQLite's 16-byte magic string but end before the 100-byte header does.
         fs::resize_file(p, 40);
     }},
    {"damaged pages",
     [](const fs::path& p) {
         MakeValidStore(p, 200);
         std::string bytes = ReadBytes(p);
         // XOR with 0x5a changes every byte it touches. Offsets 12288 to 24575 are damaged while
         // the header before them stays whole, so the file still passes for SQLite at first sight.
         for (std::size_t i = 3 * 4096; i < 6 * 4096 && i < bytes.size(); ++i) bytes[i] ^= 0x5a;
         WriteBytes(p, bytes);
     }},
    // Damage a plain read of the table never meets, but later writes would build on.
    {"broken free-page list",
     [](const fs::path& p) {
         MakeValidStore(p, 200);
         // The temporary store closes at the end of this statement, so the bytes read next are the
         // finished file.
         OpenQuietly(p)->DeleteAll();  // the emptied pages go to the free list
         std::string bytes = ReadBytes(p);
         // Header bytes 36 to 39 count the free pages. With a count of zero the pointer changed
         // below would lead nowhere and the row would test nothing.
         ASSERT_NE(bytes.substr(36, 4), std::string(4, '\0'));      // free pages exist
         // The length is passed because the literal begins with NUL bytes, which would otherwise
         // end it at once. Read as big-endian, the four bytes name page 32767, far beyond the end
         // of this file.
         bytes.replace(32, 4, std::string("\x00\x00\x7f\xff", 4));  // first trunk page
         WriteBytes(p, bytes);
     }},
    {"another program's database",
     [](const fs::path& p) {
         // This is a healthy SQLite file, so only its content shows that it is not a store.
         Sql(p,
             "CREATE TABLE players(id INTEGER PRIMARY KEY, name TEXT);"
             "INSERT INTO players(name) VALUES('someone');");
     }},
    {"our layout from a newer build",
     [](const fs::path& p) {
         MakeValidStore(p, 3);
         // Table, rows and application_id stay as the store wrote them, so the version number
         // alone must be enough to set the file aside.
         Sql(p, "PRAGMA user_version = 2;");
     }},
    {"our marks on another layout",
     [](const fs::path& p) {
         // The marks fit but the table does not: the store's own kv table has a real_value column,
         // which this one lacks. Open therefore has to look at the layout as well as the marks.
         Sql(p,
             "CREATE TABLE kv(key TEXT PRIMARY KEY, value BLOB);"
             "PRAGMA user_version = 1; PRAGMA application_id = 1515340372;");
     }},
};

// regex_match must cover the whole name, so this accepts only the plain form. A suffix added to
// avoid a clash would fail here, but each row has its own folder and nothing to clash with.
const std::regex kKeptName(R"(progress\.db\.corrupt-\d{8}-\d{6})");

TEST(SqliteKeyValueStore, UnusableFileIsKeptAsideAndAFreshStoreStarts) {
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.name);
        TempDir dir;
        const auto path = dir / "progress.db";
        bad.make(path);
        const std::string original = ReadBytes(path);
        // A leftover journal would be set aside too and upset the count of four names below.
        ASSERT_FALSE(fs::exists(path.string() + "-wal"));

        LogCapture log;
        auto store = SqliteKeyValueStore::Open(path);
        ASSERT_TRUE(store->IsPersistent());
        // Several rows start from a store that held this key, so finding it would mean old data
        // had reached the fresh store.
        EXPECT_FALSE(store->HasKey("entry 0"));

        const auto names = dir.Names();
        // The store is still open, which is why its -shm and -wal files are listed.
        ASSERT_EQ(names.size(), 4u) << testing::PrintToString(names);  // db, -shm, -wal, kept
        const std::string kept = names.back();                         // '.' sorts after '-'
        EXPECT_TRUE(std::regex_match(kept, kKeptName)) << kept;
        EXPECT_TRUE(ReadBytes(dir / kept) == original) << "kept bytes differ";

        ASSERT_EQ(log.Lines().size(), 1u) << log.Lines().back().text;
        EXPECT_EQ(log.Count(LogLevel::Warning, path.string()), 1);
        EXPECT_EQ(log.Count(LogLevel::Warning, (dir / kept).string()), 1);

        store->SetInt("coins", 5);
        // Closes the first store, so the next line reads the value from disk through a new one.
        store.reset();
        EXPECT_EQ(OpenQuietly(path)->GetInt("coins"), 5);
    }
}

TEST(SqliteKeyValueStore, KeptFilesTakeTheirJournalAndAreNeverOverwritten) {
    TempDir dir;
    const auto path = dir / "progress.db";
    const auto wal = path.string() + "-wal";
    // Twice within one second: the second set must get a name of its own.
    for (const char* garbage : {"first garbage", "second garbage"}) {
        WriteBytes(path, std::string(garbage) + std::string(4096, '!'));
        WriteBytes(wal, std::string(garbage) + " journal");
        // The returned store is a temporary and closes here, before the next round writes over
        // both paths.
        OpenQuietly(path);
    }
    std::vector<std::string> kept;
    for (const auto& name : dir.Names()) {
        if (name.find(".corrupt-") != std::string::npos) kept.push_back(name);
    }
    ASSERT_EQ(kept.size(), 4u) << testing::PrintToString(kept);  // two files, two journals
    std::vector<std::string> contents;
    // Fourteen bytes are just enough: "first garbage" has 13, so the next byte tells the main file
    // ("!") from the journal (" "). "second garbage" fills all 14, so its two files look alike in
    // the expected list.
    for (const auto& name : kept) contents.push_back(ReadBytes(dir / name).substr(0, 14));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage ", "first garbage!",
                                                  "second garbage", "second garbage"}));
    for (const auto& name : kept) {
        const bool journal = name.size() > 4 && name.substr(name.size() - 4) == "-wal";
        // SQLite finds a journal by adding -wal to the database's name, so a kept pair stays
        // readable together only if both share the same stem.
        const std::string main = journal ? name.substr(0, name.size() - 4) : name;
        EXPECT_TRUE(fs::exists(dir / main)) << name << " has no main file beside it";
    }
}

TEST(SqliteKeyValueStore, UnusableLocationFallsBackToMemory) {
    TempDir dir;
    WriteBytes(dir / "file", "not a folder");
    fs::create_directory(dir / "folder.db");
    const struct {
        const char* name;
        fs::path path;
    } rows[] = {
        {"folder path runs through a file", dir / "file" / "progress.db"},
        {"the path is a folder", dir / "folder.db"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto before = dir.Names();
        LogCapture log;
        auto store = SqliteKeyValueStore::Open(row.path);
        EXPECT_FALSE(store->IsPersistent());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Count(LogLevel::Error, row.path.string()), 1);
        store->SetInt("coins", 3);
        // With no file behind the store, a checkpoint must neither fail nor lose the value read
        // next.
        store->Checkpoint();
        EXPECT_EQ(store->GetInt("coins"), 3);
        EXPECT_EQ(dir.Names(), before);  // nothing moved, nothing created
        // The list of names would look the same if a file had replaced the folder, so its type is
        // checked too.
        EXPECT_TRUE(fs::is_directory(dir / "folder.db"));
    }
}

TEST(SqliteKeyValueStore, StoreBusyInAnotherProcessIsNotMovedAside) {
    TempDir dir;
    const auto path = dir / "progress.db";
    MakeValidStore(path, 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN EXCLUSIVE takes the lock at once instead of at a first write, and this connection
    // holds it until it is closed. A second connection in the same process plays the part of the
    // other program.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    {
        LogCapture log;
        auto store = SqliteKeyValueStore::Open(path);
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_EQ(log.Count(LogLevel::Error, path.string()), 1);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    sqlite3_close(other);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"progress.db"}));
    EXPECT_TRUE(OpenQuietly(path)->HasKey("entry 0"));
}

// Drops the rights that let root ignore file permissions, so a read-only folder is read-only.
bool DropFileOverride() {
    // Version 3 capability sets are 64 bits wide and split over two structs, hence the array of
    // two. Process id 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        // Reading the sets first keeps all other rights as they were; only the effective bits are
        // cleared. The three capabilities are numbers 1, 2 and 3, so they all fall in data[0].
        data[cap / 32].effective &= ~(1u << (cap % 32));
    }
    return syscall(SYS_capset, &header, data) == 0;
}

TEST(SqliteKeyValueStore, ReadOnlyFolderFallsBackAndLeavesTheFileAlone) {
    for (bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "existing store" : "no store yet");
        TempDir dir;
        const auto path = dir / "progress.db";
        if (existing) MakeValidStore(path, 2);
        const auto before = dir.Names();
        const std::string bytes = existing ? ReadBytes(path) : "";
        // Without the write right on the folder, no file in it can be created, renamed or removed,
        // and that includes SQLite's -wal and -shm files.
        fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);

        // Rights are dropped in the child alone, so the parent can still restore the folder. The
        // fail callback only reports and returns, so later checks in the body still run.
        auto child = RunInChild([&](const auto& fail) {
            if (!DropFileOverride()) fail("cannot drop the file override right");
            LogCapture log;
            auto store = SqliteKeyValueStore::Open(path);
            if (store->IsPersistent()) fail("a read-only folder gave a persistent store");
            if (log.Count(LogLevel::Error, path.string()) != 1 || log.Lines().size() != 1) {
                fail("expected one error line naming the file, got " +
                     std::to_string(log.Lines().size()) + " lines");
            }
            store->SetString("name", "runner");
            // The key exists in the file when there is one, so the byte comparison after the child
            // ends shows that this delete stayed in memory.
            store->DeleteKey("entry 0");
            store->Checkpoint();
            if (store->GetString("name") != "runner") fail("memory fallback lost a value");
        });
        EXPECT_TRUE(child.ExitedCleanly()) << child.status;
        EXPECT_EQ(child.failures, "");
        fs::permissions(dir.Path(), fs::perms::owner_all);
        EXPECT_EQ(dir.Names(), before);
        if (existing) {
            EXPECT_TRUE(ReadBytes(path) == bytes) << "the store file changed";
        }
    }
}
TEST(SqliteKeyValueStore, ReadOnlyFileIsLeftInPlaceNotMovedAside) {
    TempDir dir;
    const auto path = dir / "progress.db";
    MakeValidStore(path, 2);
    const auto before = dir.Names();
    const std::string bytes = ReadBytes(path);
    // The folder stays writable, and renaming depends on the folder's rights, not the file's. The
    // system would therefore allow a move, and only the store's own decision keeps the file in
    // place.
    fs::permissions(path, fs::perms::owner_read);

    auto child = RunInChild([&](const auto& fail) {
        if (!DropFileOverride()) fail("cannot drop the file override right");
        LogCapture log;
        auto store = SqliteKeyValueStore::Open(path);
        if (store->IsPersistent()) fail("a read-only file gave a persistent store");
        if (log.Count(LogLevel::Error, path.string()) != 1 || log.Lines().size() != 1) {
            fail("expected one error line naming the file, got " +
                 std::to_string(log.Lines().size()) + " lines");
        }
    });
    EXPECT_TRUE(child.ExitedCleanly()) << child.status;
    EXPECT_EQ(child.failures, "");
    // Gives the write right back so that the final open can use the file itself.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(dir.Names(), before) << "a good but read-only store must not be moved aside";
    EXPECT_TRUE(ReadBytes(path) == bytes) << "the store file changed";
    EXPECT_TRUE(OpenQuietly(path)->HasKey("entry 0")) << "the progress is still there";
}

}  // namespace
