/*
 * Checks how RemoteConfig turns a JSON file and built-in values into typed reads. Each test gets a
 * fixture with its own temporary folder; the table-driven test writes one document and reads one
 * key per row, while the others rewrite, break or remove the file between reads of one live
 * config. Where warnings are counted, the LogCapture is created before the config, so that
 * messages logged during construction are counted too.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <variant>

#include "engine/core/Log.h"
#include "platform/publisher/RemoteConfig.h"
#include "tests/platform/TempDir.h"

using Engine::LogCapture;
using Engine::LogLevel;
using Platform::RemoteConfig;

namespace {

class RemoteConfigTest : public testing::Test {
protected:
    // Only names the path. The file appears when a test calls Write, so a test can begin without
    // one.
    std::filesystem::path File() const { return dir.Path() / "remote-config.json"; }
    void Write(const std::string& text) const { dir.Write(File(), text); }

    TempDir dir;
};

// Each row reads one key as one type; `expected` is what comes back. Defaults are -7 and
// "dflt", so a fallback row expects those.
struct ReadCase {
    const char* name;
    const char* key;
    // The alternative held here picks the getter: 3 is read with GetInt, 3.0 with GetDouble.
    // Expected text is spelled as std::string so that its alternative is plain.
    std::variant<bool, int, double, std::string> expected;
    // False for an unknown key and for a JSON null too: both fall back without a warning.
    bool warns;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the row's name in a
// failure instead of the struct's bytes.
void PrintTo(const ReadCase& row, std::ostream* os) {
    *os << row.name;
}

class RemoteReads : public RemoteConfigTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(RemoteReads, ConvertSensiblyOrFallBackWithOneWarning) {
    Write(R"({"b": true, "i": 3, "f": 3.0, "half": 3.5, "big": 4000000000, "s": "hello",
              "ns": "42", "nf": "2.5", "zero": 0, "two": 2, "obj": {"x": 1}, "nul": null,
              "word": "false"})");
    LogCapture log;
    RemoteConfig config(File());
    const ReadCase& row = GetParam();
    for (int read = 0; read < 2; ++read) {  // the warning is once per key, not per read
        std::visit(
            [&](const auto& expected) {
                using T = std::decay_t<decltype(expected)>;
                if constexpr (std::is_same_v<T, bool>) {
                    // A conversion must beat the opposite default; a fallback returns it.
                    EXPECT_EQ(config.GetBool(row.key, row.warns ? expected : !expected), expected);
                } else if constexpr (std::is_same_v<T, int>) {
                    // No entry in the document is -7, so getting it back proves that the default
                    // was used.
                    EXPECT_EQ(config.GetInt(row.key, -7), expected);
                } else if constexpr (std::is_same_v<T, double>) {
                    EXPECT_DOUBLE_EQ(config.GetDouble(row.key, -7.0), expected);
                } else {
                    EXPECT_EQ(config.GetString(row.key, "dflt"), expected);
                }
            },
            row.expected);
    }
    // Counted after both reads, so a warning repeated on the second read would give 2 and fail.
    EXPECT_EQ(log.Count(LogLevel::Warning), row.warns ? 1 : 0);
    if (row.warns) {
        // The total is already known to be 1, so this checks that the same warning names the key.
        EXPECT_EQ(log.Count(LogLevel::Warning, row.key), 1);
    }
}

// 3.0 has no fraction and reads as 3, while 3.5 is not rounded and gives -7. 4000000000 is above
// 2147483647, the largest 32-bit int. As a bool, 0 converts but 2 does not. The names become parts
// of test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Conversions, RemoteReads,
    testing::Values(ReadCase{"BoolAsBool", "b", true, false}, ReadCase{"IntAsInt", "i", 3, false},
                    ReadCase{"WholeFloatAsInt", "f", 3, false},
                    ReadCase{"FractionAsIntIsDefault", "half", -7, true},
                    ReadCase{"BeyondIntRangeIsDefault", "big", -7, true},
                    ReadCase{"NumericTextAsInt", "ns", 42, false},
                    ReadCase{"IntAsDouble", "i", 3.0, false},
                    ReadCase{"NumericTextAsDouble", "nf", 2.5, false},
                    ReadCase{"WordAsDoubleIsDefault", "s", -7.0, true},
                    ReadCase{"ZeroAsBool", "zero", false, false},
                    ReadCase{"TwoAsBoolIsDefault", "two", false, true},
                    ReadCase{"FalseTextAsBool", "word", false, false},
                    ReadCase{"StringAsString", "s", std::string("hello"), false},
                    ReadCase{"IntAsString", "i", std::string("3"), false},
                    ReadCase{"FloatAsString", "half", std::string("3.5"), false},
                    ReadCase{"BoolAsString", "b", std::string("true"), false},
                    ReadCase{"ObjectAsStringIsDefault", "obj", std::string("dflt"), true},
                    ReadCase{"ObjectAsIntIsDefault", "obj", -7, true},
                    ReadCase{"NullIsUnknown", "nul", -7, false},
                    ReadCase{"UnknownKeyIsDefault", "missing", -7, false}),
    [](const testing::TestParamInfo<ReadCase>& row) { return std::string(row.param.name); });

TEST_F(RemoteConfigTest, ValuesChangeAtTheNextReadAfterTheFileChanges) {
    Write(R"({"speed": 1})");
    RemoteConfig config(File());
    EXPECT_EQ(config.GetInt("speed", 0), 1);

    Write(R"({"speed": 22})");  // a different size
    // No Refresh call comes between: the getter itself has to notice the new file.
    EXPECT_EQ(config.GetInt("speed", 0), 22);

    Write(R"({"speed": 33})");  // same size: only the modification time tells
    // Both texts are 13 bytes long, and two quick writes can share a timestamp on a coarse clock.
    // Moving the stamp two seconds ahead makes the difference certain.
    const auto stamp = std::filesystem::last_write_time(File());
    std::filesystem::last_write_time(File(), stamp + std::chrono::seconds(2));
    EXPECT_EQ(config.GetInt("speed", 0), 33);

    std::filesystem::remove(File());  // gone: back to what is built in
    // This config has no built-in values, so the argument 0 comes back and the 33 read earlier
    // must be forgotten.
    EXPECT_EQ(config.GetInt("speed", 0), 0);
}

TEST_F(RemoteConfigTest, MalformedFileKeepsDefaultsThenPreviousValuesWithOneWarning) {
    Write(R"({"speed": 5, )");
    LogCapture log;
    // A built-in value outranks the default passed to a getter, hence 2 and not 0 below.
    RemoteConfig config(File(), {{"speed", 2}, {"mode", "calm"}});
    EXPECT_EQ(config.GetInt("speed", 0), 2);
    EXPECT_EQ(config.GetInt("speed", 0), 2);
    // An explicit Refresh of the same broken file must not warn again either.
    config.Refresh();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, File().string()), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "parse error"), 1);

    Write(R"({"speed": 7})");  // a good file overlays the built-in values
    EXPECT_EQ(config.GetInt("speed", 0), 7);
    EXPECT_EQ(config.GetString("mode", ""), "calm");

    Write(R"([1, 2, 3, 4, 5])");  // valid JSON, but not an object: kept as bad data
    // The last good value, 7, stays; it does not drop back to the built-in 2.
    EXPECT_EQ(config.GetInt("speed", 0), 7);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(RemoteConfigTest, MissingFileIsNoError) {
    LogCapture log;
    RemoteConfig config(File(), {{"mode", "calm"}});
    EXPECT_EQ(config.GetString("mode", "x"), "calm");
    EXPECT_TRUE(config.GetBool("missing", true));
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);

    Write(R"({"mode": "wild"})");  // appearing later is picked up
    EXPECT_EQ(config.GetString("mode", "x"), "wild");
}

}  // namespace
