// The typed contract of IKeyValueStore, run against every backend (and against the
// SQLite store in its in-memory fallback), so the backends cannot drift apart.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/storage/WebKeyValueStore.h"
#include "tests/engine/storage/FakeBrowserStorage.h"
#include "tests/engine/storage/StorageTestSupport.h"

using namespace Engine;
using StorageTest::TempDir;

namespace {

// One way of creating a store. The persistent flag is what IsPersistent must report for it, which
// is how a row proves that the fallback really happened, or did not.
struct Backend {
    const char* name;
    bool persistent;
    // A plain function pointer, so the lambdas in the table cannot capture anything. Whatever a
    // backend needs on disk goes into the folder passed in.
    std::unique_ptr<IKeyValueStore> (*make)(const TempDir& dir);
};

const Backend kBackends[] = {
    {"Memory", false,
     [](const TempDir&) -> std::unique_ptr<IKeyValueStore> {
         return std::make_unique<MemoryKeyValueStore>();
     }},
    {"Sqlite", true,
     [](const TempDir& dir) -> std::unique_ptr<IKeyValueStore> {
         return SqliteKeyValueStore::Open(dir / "progress.db");
     }},
    // A folder path that runs through a plain file cannot be created: the store falls back.
    {"SqliteFallback", false,
     [](const TempDir& dir) -> std::unique_ptr<IKeyValueStore> {
         // With "blocker" a plain file, it cannot also serve as the parent folder of the database.
         StorageTest::WriteBytes(dir / "blocker", "x");
         return SqliteKeyValueStore::Open(dir / "blocker" / "progress.db");
     }},
    {"Web", true,
     [](const TempDir&) -> std::unique_ptr<IKeyValueStore> {
         // Every call makes a new page, so nothing stored by one test is visible to the next.
         return std::make_unique<WebKeyValueStore>(
             std::make_unique<StorageTest::FakeBrowserStorage>(
                 std::make_shared<StorageTest::BrowserPage>()),
             "progress");
     }},
    // A page that may not store anything: the browser store falls back to memory.
    {"WebUnavailable", false,
     [](const TempDir&) -> std::unique_ptr<IKeyValueStore> {
         auto page = std::make_shared<StorageTest::BrowserPage>();
         // Set before the store is constructed, so the store meets an unavailable page from the
         // start.
         page->available = false;
         return std::make_unique<WebKeyValueStore>(
             std::make_unique<StorageTest::FakeBrowserStorage>(page), "progress");
     }},
};

// GoogleTest finds this overload through the argument's type and prints the row's name in messages
// instead of its raw bytes.
void PrintTo(const Backend& backend, std::ostream* out) {
    *out << backend.name;
}

class KeyValueStoreContract : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        LogCapture quiet;  // the fallback's one error line is checked elsewhere
        // A fresh store for each test and backend. If the check below fails, the fatal assertion
        // in SetUp keeps the test body from running against the wrong kind of store.
        store = GetParam().make(dir);
        ASSERT_EQ(store->IsPersistent(), GetParam().persistent);
    }

    // Declared before the store so that it is destroyed after it: the store closes its files while
    // the folder object still exists.
    TempDir dir;
    std::unique_ptr<IKeyValueStore> store;
};

// What a key holds before it is read through every typed getter (with non-zero defaults,
// so a stored zero cannot pass for a default).
struct Held {
    const char* name;
    // Empty means that the key is never set, so every getter has to return its default.
    std::optional<IKeyValueStore::Value> value;
};

constexpr int kIntDefault = -17;
constexpr float kFloatDefault = 4.25f;
const char* const kStringDefault = "fallback";

TEST_P(KeyValueStoreContract, EachGetterSeesOnlyItsOwnType) {
    const Held rows[] = {
        {"missing", std::nullopt},
        {"int", 7},
        {"int zero", 0},
        {"int min", INT_MIN},
        {"float", 2.5f},
        {"float zero", 0.0f},
        {"string", std::string("7")},
        {"empty string", std::string()},
    };
    for (const Held& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows share one store and the key "k", so the previous row's entry must go first.
        store->DeleteAll();
        if (row.value) {
            // The variant holds one type at a time, so exactly one of these three setters runs.
            if (auto* i = std::get_if<int>(&*row.value)) store->SetInt("k", *i);
            if (auto* f = std::get_if<float>(&*row.value)) store->SetFloat("k", *f);
            if (auto* s = std::get_if<std::string>(&*row.value)) store->SetString("k", *s);
        }
        // Null stands for a missing key, which lets the expectations below treat a missing entry
        // and one of another type alike.
        const IKeyValueStore::Value* v = row.value ? &*row.value : nullptr;
        EXPECT_EQ(store->HasKey("k"), v != nullptr);
        // No getter converts between types. For the row holding the string "7", GetInt returns -17
        // and GetFloat 4.25, while GetString returns "7".
        EXPECT_EQ(store->GetInt("k", kIntDefault),
                  v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : kIntDefault);
        EXPECT_EQ(store->GetFloat("k", kFloatDefault),
                  v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : kFloatDefault);
        EXPECT_EQ(store->GetString("k", kStringDefault),
                  v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v)
                                                               : kStringDefault);
    }
    // The documented defaults when none is given.
    EXPECT_EQ(store->GetInt("nothing"), 0);
    EXPECT_EQ(store->GetFloat("nothing"), 0.0f);
    EXPECT_EQ(store->GetString("nothing"), "");
}

TEST_P(KeyValueStoreContract, SettingAnotherTypeReplacesTheEntry) {
    store->SetInt("k", 3);
    store->SetString("k", "three");
    // A key has a single entry whatever its type. If the types were stored side by side, the old 3
    // would still be found here.
    EXPECT_EQ(store->GetInt("k", kIntDefault), kIntDefault);
    EXPECT_EQ(store->GetString("k"), "three");

    store->SetFloat("k", 3.5f);
    EXPECT_EQ(store->GetString("k", kStringDefault), kStringDefault);
    EXPECT_EQ(store->GetFloat("k"), 3.5f);

    store->SetInt("k", 4);
    EXPECT_EQ(store->GetFloat("k", kFloatDefault), kFloatDefault);
    EXPECT_EQ(store->GetInt("k"), 4);

    store->SetInt("k", 5);  // same type: a plain overwrite
    EXPECT_EQ(store->GetInt("k"), 5);
}

TEST_P(KeyValueStoreContract, DeleteRemovesOnlyItsKeyAndDeleteAllEverything) {
    store->SetInt("a", 1);
    store->SetFloat("b", 2.0f);
    store->SetString("c", "3");

    store->DeleteKey("b");
    store->DeleteKey("never-set");  // not an error
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetFloat("b", kFloatDefault), kFloatDefault);
    EXPECT_EQ(store->GetString("c"), "3");

    store->DeleteAll();
    for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(store->HasKey(key)) << key;

    // Reuses a key that was just cleared, so a leftover marker for the deleted entry would show up
    // as well.
    store->SetInt("a", 10);  // the store stays usable after clearing
    EXPECT_EQ(store->GetInt("a"), 10);
}

TEST_P(KeyValueStoreContract, KeysAreExactByteStrings) {
    // The length is given because the literal would otherwise end at its NUL and become plain "a".
    const std::string withNul("a\0b", 3);
    store->SetInt("a", 1);
    store->SetInt(withNul, 2);
    store->SetInt("A", 3);
    store->SetInt("", 4);
    store->SetInt("a ", 5);
    // Read back only after all five keys are set. A backend that cut keys at the NUL, ignored case
    // or trimmed spaces would have overwritten this 1 with 2, 3 or 5.
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(store->GetInt(withNul), 2);
    EXPECT_EQ(store->GetInt("A"), 3);
    EXPECT_EQ(store->GetInt(""), 4);
    EXPECT_EQ(store->GetInt("a "), 5);
    // Deletion has to match the full key too; stopping at the NUL would remove "a" instead.
    store->DeleteKey(withNul);
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey(withNul));
}

INSTANTIATE_TEST_SUITE_P(Backends, KeyValueStoreContract, testing::ValuesIn(kBackends),
                         [](const testing::TestParamInfo<Backend>& row) {
                             // Used as the last part of the test name, so the names in the table
                             // must be unique and free of spaces and punctuation.
                             return std::string(row.param.name);
                         });

}  // namespace
