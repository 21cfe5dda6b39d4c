// The SQLite store's own promises about data: what survives a reopen or a killed process,
// and how it degrades when the disk will not take writes.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/engine/storage/StoredValues.h"

using namespace Engine;
using StorageTest::OpenQuietly;
using StorageTest::RunInChild;
using StorageTest::TempDir;
namespace fs = std::filesystem;

namespace {

using StorageTest::Holds;
using StorageTest::OddEntries;
using StorageTest::Put;
using Value = IKeyValueStore::Value;

// The inner scope closes the store before the reads begin, so the values must come from disk.
// Neither writing nor reopening may log a line, since odd values are no reason for a warning.
TEST(SqliteKeyValueStore, ValuesSurviveCloseAndReopenUnchanged) {
    TempDir dir;
    const auto path = dir / "progress.db";
    const auto entries = OddEntries();
    {
        LogCapture log;
        auto store = SqliteKeyValueStore::Open(path);
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
        for (const auto& e : entries) Put(*store, e.key, e.value);
        store->SetInt("deleted", 1);
        store->DeleteKey("deleted");
        store->SetInt("retyped", 1);
        // Writing another type must replace the old integer, not sit beside it. After the reopen
        // GetInt has to return its fallback of -1 for this key.
        store->SetString("retyped", "now text");
    }
    for (int round = 0; round < 2; ++round) {  // the second round reads what a reopen wrote
        LogCapture log;
        auto store = SqliteKeyValueStore::Open(path);
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_TRUE(log.Lines().empty());
        for (const auto& e : entries) EXPECT_TRUE(Holds(*store, e.key, e.value)) << e.name;
        EXPECT_FALSE(store->HasKey("deleted"));
        EXPECT_TRUE(Holds(*store, "retyped", std::string("now text")));
        EXPECT_EQ(store->GetInt("retyped", -1), -1);
    }
}

TEST(SqliteKeyValueStore, AHandEditedFloatBeyondFloatRangeSaturates) {
    TempDir dir;
    const auto path = dir / "progress.db";
    {
        auto store = SqliteKeyValueStore::Open(path);
        store->SetFloat("up", 1.0f);
        store->SetFloat("down", 1.0f);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // 1e300 fits the double that SQLite stores but lies far above the largest float, about 3.4e38.
    // Converting it directly would be undefined in C++, so the store has to clamp it to the
    // nearest limit. A stored infinity is a different case and is kept, as OddEntries checks.
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE kv SET real_value = 1e300 WHERE key = 'up';"
                           "UPDATE kv SET real_value = -1e300 WHERE key = 'down';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    auto store = SqliteKeyValueStore::Open(path);
    EXPECT_EQ(store->GetFloat("up"), std::numeric_limits<float>::max());
    EXPECT_EQ(store->GetFloat("down"), -std::numeric_limits<float>::max());
}

TEST(SqliteKeyValueStore, DeleteAllIsPersisted) {
    TempDir dir;
    const auto path = dir / "progress.db";
    {
        auto store = OpenQuietly(path);
        for (const auto& e : OddEntries()) Put(*store, e.key, e.value);
        store->DeleteAll();
        // Written after the wipe, to show that the delete covers earlier entries only and that the
        // store still takes writes.
        store->SetInt("after", 1);
    }
    auto store = OpenQuietly(path);
    for (const auto& e : OddEntries()) EXPECT_FALSE(store->HasKey(e.key)) << e.name;
    EXPECT_EQ(store->GetInt("after"), 1);
}

TEST(SqliteKeyValueStore, CheckpointMovesTheJournalIntoTheDatabaseFile) {
    TempDir dir;
    const auto path = dir / "progress.db";
    auto store = OpenQuietly(path);
    store->SetInt("coins", 250);
    store->SetString("skin", "gold");
    // If the journal were empty already, the zero size checked after the checkpoint would prove
    // nothing.
    ASSERT_GT(fs::file_size(path.string() + "-wal"), 0u);

    store->Checkpoint();
    // Zero length means the journal was truncated as well as copied over; SQLite's default
    // checkpoint leaves the file at its old length.
    EXPECT_EQ(fs::file_size(path.string() + "-wal"), 0u);
    // The database file alone, without its journal, now holds everything.
    const auto copy = dir / "copy.db";
    // The store is still open, but its journal is empty, so copying the main file alone loses
    // nothing.
    fs::copy_file(path, copy);
    auto reread = OpenQuietly(copy);
    EXPECT_EQ(reread->GetInt("coins"), 250);
    EXPECT_EQ(reread->GetString("skin"), "gold");
}

// Each script runs in a child that is killed the moment its last write returns; the
// parent then reopens the file and checks what must be there.
struct KillCase {
    const char* name;
    // Runs in the child and must end with the write under test, because the kill follows as soon
    // as it returns.
    void (*script)(IKeyValueStore&);
    // Runs in the parent on the reopened store, which it can only read.
    void (*check)(const IKeyValueStore&);
};

const KillCase kKillCases[] = {
    {"one write", [](IKeyValueStore& s) { s.SetInt("level", 12); },
     [](const IKeyValueStore& s) { EXPECT_EQ(s.GetInt("level"), 12); }},
    {"burst of mixed writes",
     [](IKeyValueStore& s) {
         for (int i = 0; i < 300; ++i) {
             const std::string key = "k" + std::to_string(i);
             if (i % 3 == 0) s.SetInt(key, i);
             // Quarters are exact in a float, so the check may compare for equality: i = 298 gives
             // 74.5.
             if (i % 3 == 1) s.SetFloat(key, static_cast<float>(i) / 4.0f);
             if (i % 3 == 2) s.SetString(key, std::string(static_cast<std::size_t>(i), 'x'));
         }
     },
     [](const IKeyValueStore& s) {
         for (int i = 0; i < 300; ++i) {
             const std::string key = "k" + std::to_string(i);
             if (i % 3 == 0) {
                 EXPECT_EQ(s.GetInt(key, -1), i) << key;
             } else if (i % 3 == 1) {
                 EXPECT_EQ(s.GetFloat(key, -1), static_cast<float>(i) / 4) << key;
             } else {
                 // The string lengths are 2, 5, 8 and so on, so the one-byte fallback "?" can
                 // never pass for a stored value.
                 EXPECT_EQ(s.GetString(key, "?").size(), static_cast<std::size_t>(i)) << key;
             }
         }
     }},
    {"last of many overwrites",
     [](IKeyValueStore& s) {
         // Any write lost from the end would leave a number below 500.
         for (int i = 0; i <= 500; ++i) s.SetInt("coins", i);
     },
     [](const IKeyValueStore& s) { EXPECT_EQ(s.GetInt("coins"), 500); }},
    {"delete after write",
     [](IKeyValueStore& s) {
         s.SetInt("gone", 1);
         s.SetInt("kept", 2);
         s.DeleteKey("gone");
     },
     [](const IKeyValueStore& s) {
         EXPECT_FALSE(s.HasKey("gone"));
         EXPECT_EQ(s.GetInt("kept"), 2);
     }},
    {"delete all then write",
     [](IKeyValueStore& s) {
         s.SetInt("old", 1);
         // Order matters when the journal is read back: the wipe must remove "old" without
         // touching "new", which was written after it.
         s.DeleteAll();
         s.SetString("new", "fresh");
     },
     [](const IKeyValueStore& s) {
         EXPECT_FALSE(s.HasKey("old"));
         EXPECT_EQ(s.GetString("new"), "fresh");
     }},
};

TEST(SqliteKeyValueStore, KilledProcessLosesNothingWritten) {
    for (const KillCase& c : kKillCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto path = dir / "progress.db";
        auto child = RunInChild([&](const auto& fail) {
            auto store = OpenQuietly(path);
            if (!store->IsPersistent()) fail("child could not open the store");
            c.script(*store);
            // SIGKILL cannot be caught, so no destructor runs and the store gets no chance to
            // close or checkpoint. What the parent finds was handed to the system by the writes
            // themselves.
            raise(SIGKILL);
        });
        ASSERT_TRUE(child.KilledBy(SIGKILL)) << child.status;
        ASSERT_EQ(child.failures, "");
        ASSERT_TRUE(fs::exists(path.string() + "-wal"));  // the kill left an open journal
        LogCapture log;
        auto store = SqliteKeyValueStore::Open(path);
        // An open journal is a normal state to recover from, so it must cause no warning and no
        // file set aside.
        EXPECT_TRUE(log.Lines().empty());
        c.check(*store);
    }
}
// A file size limit in a child process stands in for the full disk. The child writes normally,
// fails for a while, recovers and is killed; the parent then checks that all three phases reached
// the file.
TEST(SqliteKeyValueStore, FullDiskKeepsValuesInMemoryWithOneWarningAndCatchesUp) {
    TempDir dir;
    const auto path = dir / "progress.db";
    const std::string big(20000, 'b');
    auto child = RunInChild([&](const auto& fail) {
        auto store = OpenQuietly(path);
        store->SetInt("before", 1);
        store->SetInt("untouched", 7);
        store->Checkpoint();  // the journal is empty: its next page would pass the limit

        // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
        // ignored, the write fails with an error that the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit drops to 1024 bytes. The hard limit stays as it was, so the process
        // may raise the soft one again later without special rights.
        const rlimit full{1024, limit.rlim_max};
        if (setrlimit(RLIMIT_FSIZE, &full) != 0) fail("cannot limit file size");
        {
            LogCapture log;
            store->SetString("big", big);
            store->SetInt("coins", 40);
            store->DeleteKey("before");
            // A second value for the same key during the failure: the later catch-up must write
            // 41, not 40.
            store->SetInt("coins", 41);
            store->Checkpoint();
            if (store->GetString("big") != big || store->GetInt("coins") != 41 ||
                store->HasKey("before")) {
                fail("values written during the failure were not kept in memory");
            }
            // Four writes and a checkpoint ran under the limit, yet one warning must cover them
            // all.
            if (log.Count(LogLevel::Warning) != 1 || log.Lines().size() != 1) {
                fail("expected one warning for the failing streak, got " +
                     std::to_string(log.Lines().size()) + " lines");
            }
        }
        setrlimit(RLIMIT_FSIZE, &limit);
        LogCapture log;
        store->SetInt("after", 2);  // the disk works again: everything held is written
        if (log.Count(LogLevel::Info, "work again") != 1) fail("no recovery line");
        // Killing the child rules out a rescue by a clean close, so the held values must already
        // have been written by the SetInt call above.
        raise(SIGKILL);
    });
    ASSERT_TRUE(child.KilledBy(SIGKILL)) << child.status;
    ASSERT_EQ(child.failures, "");
    auto store = OpenQuietly(path);
    EXPECT_EQ(store->GetString("big"), big);
    EXPECT_EQ(store->GetInt("coins"), 41);
    EXPECT_EQ(store->GetInt("after"), 2);
    EXPECT_EQ(store->GetInt("untouched"), 7);
    // The delete was made while writes failed, so the catch-up has to carry out removals as well
    // as new values.
    EXPECT_FALSE(store->HasKey("before"));
}

}  // namespace
