/*
 * Exercises the JSON helpers on strings in memory and on files in a temporary folder made for each
 * test. Reading reports failure through a result that carries a value and an error text, while
 * writing returns the error text directly, empty on success. The tables pair each bad input with
 * the outcome expected of it, and file errors must begin with the path concerned. The write tests
 * also list the folder, since a write may leave neither a half-written target nor a temporary file
 * behind.
 */
#include <gtest/gtest.h>

#include "engine/storage/Json.h"
#include "tests/engine/storage/StorageTestSupport.h"

using namespace Engine;
using nlohmann::json;
using StorageTest::ReadBytes;
using StorageTest::TempDir;
using StorageTest::WriteBytes;

namespace {

TEST(Json, ParseOrReturnsTheFallbackAndAReasonForAnyBadText) {
    const json fallback = {{"fallback", true}};
    const struct {
        const char* name;
        // A std::string, not a char pointer, so that the row with a NUL keeps all 9 of its bytes
        // instead of ending at the NUL.
        std::string text;
    } bad[] = {
        {"empty", ""},
        {"only spaces", "  \n\t"},
        {"cut short", R"({"coins": 12, "skins": [1, 2)"},
        {"trailing garbage", R"({"coins": 12} x)"},
        {"two values", "1 2"},
        {"single quotes", "{'coins': 12}"},
        {"trailing comma", "[1, 2,]"},
        {"invalid UTF-8", "\"\xff\xfe\""},
        {"NUL inside", std::string("{\"a\":\0 1}", 9)},
    };
    for (const auto& row : bad) {
        SCOPED_TRACE(row.name);
        auto result = Json::ParseOr(row.text, fallback);
        EXPECT_FALSE(result.Ok());
        EXPECT_EQ(result.value, fallback);
        // The JSON library starts its exception texts with this tag, which must be stripped from
        // the reason shown to callers.
        EXPECT_EQ(result.error.find("[json.exception"), std::string::npos) << result.error;
    }
    EXPECT_NE(Json::ParseOr("[1,", nullptr).error.find("line 1"), std::string::npos);
}

TEST(Json, ParseOrReadsWholeValues) {
    const struct {
        const char* text;
        json expected;
    } good[] = {
        {"0", 0},
        {"null", nullptr},
        {" \"\xd0\xba\" ", "\xd0\xba"},
        {R"({"coins": 12, "skins": [1, 2]})", {{"coins", 12}, {"skins", {1, 2}}}},
    };
    for (const auto& row : good) {
        SCOPED_TRACE(row.text);
        // The fallback equals none of the expected values, so returning it by mistake cannot pass.
        // That matters most for "null", which is a valid value and not a failure.
        auto result = Json::ParseOr(row.text, "fallback");
        EXPECT_TRUE(result.Ok()) << result.error;
        EXPECT_EQ(result.value, row.expected);
    }
}

TEST(Json, LoadFileNamesTheFileInItsError) {
    TempDir dir;
    WriteBytes(dir / "good.json", R"({"level": 3})");
    WriteBytes(dir / "bad.json", "{\n  \"level\": 3,\n  oops\n}");
    const auto good = Json::LoadFile(dir / "good.json");
    EXPECT_TRUE(good.Ok()) << good.error;
    EXPECT_EQ(good.value, json({{"level", 3}}));

    const struct {
        const char* name;
        std::string file;
        const char* reason;
    } failures[] = {
        {"missing", "missing.json", "No such file"},
        {"a folder", ".", "is a folder"},
        {"bad JSON", "bad.json", "line 3"},
    };
    for (const auto& row : failures) {
        SCOPED_TRACE(row.name);
        const auto path = dir / row.file;
        const auto result = Json::LoadFile(path);
        EXPECT_FALSE(result.Ok());
        EXPECT_TRUE(result.value.is_null());
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the error begins with the path.
        EXPECT_EQ(result.error.rfind(path.string() + ": ", 0), 0u) << result.error;
        EXPECT_NE(result.error.find(row.reason), std::string::npos) << result.error;
    }
}

TEST(Json, WriteFileAtomicReplacesTheFileWhole) {
    TempDir dir;
    const auto path = dir / "settings.json";
    const json first = {{"volume", 0.5}, {"name", "\xd0\xba"}};
    ASSERT_EQ(Json::WriteFileAtomic(path, first), "");
    EXPECT_EQ(Json::LoadFile(path).value, first);

    const json second = {{"volume", 1}};
    // An indent of -1 writes everything on one line without spaces, which lets the exact bytes be
    // compared. The new text is shorter than the old, so leftovers would show.
    ASSERT_EQ(Json::WriteFileAtomic(path, second, -1), "");
    EXPECT_EQ(ReadBytes(path), R"({"volume":1})");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"settings.json"}));  // no temporary left
}

TEST(Json, FailedWriteLeavesTheOldFileAndNoTemporary) {
    TempDir dir;
    const auto path = dir / "settings.json";
    WriteBytes(path, "old");
    std::filesystem::create_directory(dir / "folder");
    const struct {
        const char* name;
        std::filesystem::path target;
        // A JSON value can hold invalid UTF-8 and fails only when turned into text. That failure
        // must come before the existing file is touched.
        json value;
    } rows[] = {
        {"value cannot be written as UTF-8", path, json("\xff")},
        {"folder does not exist", dir / "none" / "settings.json", json(1)},
        {"target is a folder", dir / "folder", json(1)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string error = Json::WriteFileAtomic(row.target, row.value);
        EXPECT_EQ(error.rfind(row.target.string(), 0), 0u) << error;
        // Checked for every row, including those that aim at another target, because no failure
        // may disturb the neighbouring file or folder.
        EXPECT_EQ(ReadBytes(path), "old");
        EXPECT_EQ(dir.Names(), (std::vector<std::string>{"folder", "settings.json"}));
        EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
    }
}

}  // namespace
