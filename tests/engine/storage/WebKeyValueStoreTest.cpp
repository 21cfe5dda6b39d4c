// The browser store's own promises: what survives a reload of the page, what it leaves alone of
// the page's other items, and how it degrades when the page will not store.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/WebKeyValueStore.h"
#include "tests/engine/storage/FakeBrowserStorage.h"
#include "tests/engine/storage/StoredValues.h"

using namespace Engine;
using StorageTest::BrowserPage;
using StorageTest::FakeBrowserStorage;
using StorageTest::Holds;
using StorageTest::OddEntries;
using StorageTest::Put;

namespace {

// A page shared by the stores opened on it: each Open is the game after a reload.
class WebStoreFixture : public testing::Test {
protected:
    std::unique_ptr<WebKeyValueStore> Open(const std::string& name = "/data/progress.db") {
        return std::make_unique<WebKeyValueStore>(std::make_unique<FakeBrowserStorage>(page), name);
    }

    std::shared_ptr<BrowserPage> page = std::make_shared<BrowserPage>();
};

bool PrintableAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

TEST_F(WebStoreFixture, ValuesSurviveAReloadUnchanged) {
    const auto entries = OddEntries();
    {
        LogCapture log;
        auto store = Open();
        ASSERT_TRUE(store->IsPersistent());
        for (const auto& e : entries) Put(*store, e.key, e.value);
        store->SetInt("deleted", 1);
        store->DeleteKey("deleted");
        store->SetInt("retyped", 1);
        store->SetString("retyped", "now text");
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    }
    // The page's text crosses into JavaScript as UTF-8: only plain ASCII may go there, or
    // bytes that are not UTF-8 would come back changed.
    for (const auto& [key, value] : page->items) {
        EXPECT_TRUE(PrintableAscii(key)) << key;
        EXPECT_TRUE(PrintableAscii(value)) << key;
    }
    for (int round = 0; round < 2; ++round) {  // the second round reads what a reload wrote
        LogCapture log;
        auto store = Open();
        for (const auto& e : entries) EXPECT_TRUE(Holds(*store, e.key, e.value)) << e.name;
        EXPECT_FALSE(store->HasKey("deleted"));
        EXPECT_TRUE(Holds(*store, "retyped", std::string("now text")));
        EXPECT_EQ(store->GetInt("retyped", -1), -1);
        EXPECT_TRUE(log.Lines().empty());
        for (const auto& e : entries) Put(*store, e.key, e.value);
    }
}

TEST_F(WebStoreFixture, StoresKeepToTheirOwnItemsOfThePage) {
    page->items["another site script's key"] = "its value";
    auto a = Open("a");
    auto ab = Open("a:b");  // a name that starts like another store's prefix
    a->SetInt("level", 1);
    ab->SetInt("level", 2);
    ab->SetString("b:level", "text");  // a key that, unescaped, would look like it sat in "a"

    EXPECT_EQ(Open("a")->GetInt("level"), 1);
    EXPECT_FALSE(Open("a")->HasKey("b:level"));
    EXPECT_EQ(Open("a:b")->GetInt("level"), 2);

    a->DeleteAll();
    EXPECT_FALSE(Open("a")->HasKey("level"));
    EXPECT_EQ(Open("a:b")->GetInt("level"), 2);
    EXPECT_EQ(Open("a:b")->GetString("b:level"), "text");
    EXPECT_EQ(page->items["another site script's key"], "its value");
}

TEST_F(WebStoreFixture, UnreadableItemsAreSkippedWithOneWarningAndClearedByDeleteAll) {
    const std::string prefix = "zorbit:progress:";
    const char* const broken[][2] = {
        {"empty", ""},
        {"unknown tag", "q12"},
        {"int with junk", "i12a"},
        {"int too large", "i99999999999"},
        {"int empty", "i"},
        {"float too short", "f3FC0000"},
        {"string cut escape", "sab%4"},
        {"string bad escape", "s%zz"},
        {"string raw colon", "sa:b"},
    };
    for (const auto& [key, text] : broken) page->items[prefix + key] = text;
    page->items[prefix + "bad%key"] = "i1";  // a key whose escape is broken
    page->items[prefix + "LEVEL"] = "i7";
    page->items[prefix + "SPEED"] = "f3FC00000";  // 1.5
    page->items[prefix + "NAME%3Ax"] = "sA%25%00B";

    LogCapture log;
    auto store = Open("progress");
    EXPECT_EQ(log.Count(LogLevel::Warning, "10 unreadable entries"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(store->GetInt("LEVEL"), 7);
    EXPECT_EQ(store->GetFloat("SPEED"), 1.5f);
    EXPECT_EQ(store->GetString("NAME:x"), std::string("A%\0B", 4));
    for (const auto& [key, text] : broken) EXPECT_FALSE(store->HasKey(key)) << key;
    EXPECT_FALSE(store->HasKey("bad%key"));
    EXPECT_EQ(page->items.size(), std::size(broken) + 4);  // left as they were

    store->DeleteAll();
    EXPECT_TRUE(page->items.empty());
}

TEST_F(WebStoreFixture, AnUnavailablePageKeepsTheStoreInMemoryWithOneError) {
    page->available = false;
    LogCapture log;
    auto store = Open();
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(log.Count(LogLevel::Error, "unavailable"), 1);
    store->SetInt("LEVEL", 3);
    EXPECT_EQ(store->GetInt("LEVEL"), 3);
    page->available = true;
    EXPECT_TRUE(page->items.empty());
    EXPECT_EQ(log.Lines().size(), 1u);

    const WebKeyValueStore noPage(nullptr, "progress");
    EXPECT_FALSE(noPage.IsPersistent());
}

TEST_F(WebStoreFixture, RefusedWritesStayInMemoryAndAreRetried) {
    auto store = Open();
    store->SetInt("LEVEL", 1);
    store->SetInt("OLD", 1);

    LogCapture log;
    page->full = true;
    store->SetInt("LEVEL", 2);
    store->SetInt("MONEY", 50);
    store->DeleteKey("OLD");  // a removal goes through even on a full page
    EXPECT_EQ(log.Count(LogLevel::Warning, "refused"), 1);  // one per failing streak
    EXPECT_EQ(store->GetInt("LEVEL"), 2);
    EXPECT_EQ(store->GetInt("MONEY"), 50);
    EXPECT_EQ(Open()->GetInt("LEVEL"), 1);  // what the page held before it filled up
    EXPECT_FALSE(Open()->HasKey("OLD"));

    store->Checkpoint();  // still full: no second warning
    EXPECT_EQ(log.Count(LogLevel::Warning, "refused"), 1);

    page->full = false;
    store->Checkpoint();
    EXPECT_EQ(log.Count(LogLevel::Info, "stored again"), 1);
    auto reloaded = Open();
    EXPECT_EQ(reloaded->GetInt("LEVEL"), 2);
    EXPECT_EQ(reloaded->GetInt("MONEY"), 50);

    page->full = true;  // a new streak warns again; the next write after it flushes the rest
    store->SetInt("MONEY", 60);
    EXPECT_EQ(log.Count(LogLevel::Warning, "refused"), 2);
    page->full = false;
    store->SetInt("LEVEL", 3);
    EXPECT_EQ(Open()->GetInt("MONEY"), 60);
    EXPECT_EQ(Open()->GetInt("LEVEL"), 3);
}

}  // namespace
