/*
 * Feeds lists of command line words straight to the parser and checks the options or the error
 * that come back; no window or scene is started. One table pairs accepted lines with the mode,
 * frame count and window size they must give, another pairs rejected lines with text their error
 * must contain. The remaining tests cover stored values, defaults, the precedence of help, and the
 * usage text, whose option names are parsed back so that the help and the parser cannot drift
 * apart. The tests share no state, since each call to the parser returns a result of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/core/LaunchOptions.h"

using namespace Zorbit;

namespace {

// The words are views, so the text behind them has to live at least through the call. Literals do,
// and so does the local name in the usage test.
LaunchParse Parse(std::vector<std::string_view> args) {
    return ParseLaunchOptions(args);
}

TEST(LaunchOptionsTest, GoodCommandLinesParseToTheirMode) {
    struct Row {
        std::vector<std::string_view> args;
        LaunchMode mode;
        std::optional<int> frames;
        int width, height;  // 0: no window size given
    };
    // Several rows sit exactly on a limit whose other side is in the error table: 64x8192 passes
    // while 63x960 and 540x8193 fail, and 1000000000 frames pass while 1000000001 fail. Both
    // spellings of a value, "--frames 1" and "--frames=1", have to work, and --validate-content
    // decides the mode even next to --headless.
    const Row rows[] = {
        {{}, LaunchMode::Windowed, std::nullopt, 0, 0},
        {{"--headless", "--frames", "120"}, LaunchMode::Headless, 120, 0, 0},
        {{"--frames=1"}, LaunchMode::Windowed, 1, 0, 0},
        {{"--window", "540x960"}, LaunchMode::Windowed, std::nullopt, 540, 960},
        {{"--window=64x8192", "--frames", "3", "--screenshot", "/tmp/a b.png"},
         LaunchMode::Windowed,
         3,
         64,
         8192},
        {{"--lookbook", "--frames", "2", "--screenshot", "shot.png", "--window", "300x400"},
         LaunchMode::LookBook,
         2,
         300,
         400},
        {{"--headless", "--frames", "1000000000"}, LaunchMode::Headless, 1000000000, 0, 0},
        {{"--validate-content"}, LaunchMode::ValidateContent, std::nullopt, 0, 0},
        {{"--headless", "--validate-content"}, LaunchMode::ValidateContent, std::nullopt, 0, 0},
        {{"--headless", "--autoplay", "6"}, LaunchMode::Headless, std::nullopt, 0, 0},
        {{"--autoplay=2", "--screenshot-every", "3", "--screenshot", "bot.png"},
         LaunchMode::Windowed,
         std::nullopt,
         0,
         0},
    };
    for (const Row& r : rows) {
        std::string line;
        for (auto a : r.args) line += std::string(a) + " ";
        // Every row runs through the same assertions, so without the trace a failure would not
        // tell which command line caused it.
        SCOPED_TRACE(line);
        const LaunchParse p = Parse(r.args);
        // A rejected row ends the whole test here, because its options would mean nothing to the
        // checks below.
        ASSERT_TRUE(p.Ok()) << p.error;
        EXPECT_EQ(p.options.Mode(), r.mode);
        EXPECT_EQ(p.options.frames, r.frames);
        // A missing size is compared as 0, which matches the table's mark for "no window size
        // given".
        EXPECT_EQ(p.options.windowWidth.value_or(0), r.width);
        EXPECT_EQ(p.options.windowHeight.value_or(0), r.height);
        EXPECT_FALSE(p.options.help);
    }
}

TEST(LaunchOptionsTest, PathsAndSeedAreKeptAsGiven) {
    const LaunchParse p = Parse({"--data-dir", "/tmp/z data", "--remote-config=rc.json", "--font",
                                 "f.ttf", "--seed", "4294967295", "--lookbook"});
    ASSERT_TRUE(p.Ok()) << p.error;
    EXPECT_EQ(p.options.dataDir, "/tmp/z data");
    EXPECT_EQ(p.options.remoteConfigPath, "rc.json");
    EXPECT_EQ(p.options.fontPath, "f.ttf");
    // The largest 32-bit unsigned value; one more, 4294967296, is a row of the error table.
    EXPECT_EQ(p.options.seed, 4294967295u);
    // Zero is a seed like any other and has to stay distinct from no seed at all, which the next
    // line checks.
    EXPECT_EQ(Parse({"--seed", "0"}).options.seed, 0u);
    EXPECT_FALSE(Parse({}).options.seed.has_value());
    const LaunchOptions bot =
        Parse({"--autoplay", "12", "--screenshot-every=5", "--screenshot", "b.png"}).options;
    EXPECT_EQ(bot.autoplayLevels, 12);
    EXPECT_EQ(bot.screenshotEverySeconds, 5);
    EXPECT_FALSE(Parse({}).options.autoplayLevels.has_value());
}

TEST(LaunchOptionsTest, EachErrorNamesWhatIsWrong) {
    struct Row {
        std::vector<std::string_view> args;
        std::string_view named;  // must appear in the error line
    };
    // A following word that starts with two dashes is not taken as a value, so "--frames
    // --headless" reports a missing value. A single dash is taken as one: "--frames -5" complains
    // about '-5' itself. Rows that name just an option, such as "--lookbook", leave the rest of
    // the wording free.
    const Row rows[] = {
        {{"--bogus"}, "'--bogus'"},
        {{"-x"}, "'-x'"},
        {{"level3"}, "'level3'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "--headless"}, "--frames needs a value"},
        {{"--frames="}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames: '0'"},
        {{"--frames", "-5"}, "--frames: '-5'"},
        {{"--frames", "+5"}, "--frames: '+5'"},
        {{"--frames", "12x"}, "--frames: '12x'"},
        {{"--frames", " 7"}, "--frames: ' 7'"},
        {{"--frames", "1.5"}, "--frames: '1.5'"},
        {{"--frames", "99999999999999999999"}, "--frames: '99999999999999999999'"},
        {{"--frames", "1000000001"}, "--frames: '1000000001'"},
        {{"--window", "540"}, "--window: '540'"},
        {{"--window", "540x"}, "--window: '540x'"},
        {{"--window", "x960"}, "--window: 'x960'"},
        {{"--window", "63x960"}, "--window: '63x960'"},
        {{"--window", "540x8193"}, "--window: '540x8193'"},
        {{"--window", "540x960x2"}, "--window: '540x960x2'"},
        {{"--window", "540X960"}, "--window: '540X960'"},
        {{"--seed", "4294967296"}, "--seed: '4294967296'"},
        {{"--seed", "-1"}, "--seed: '-1'"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--data-dir="}, "--data-dir needs a value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--frames", "2", "--frames", "3"}, "--frames is given more than once"},
        {{"--headless", "--lookbook"}, "--lookbook"},
        {{"--headless", "--window", "540x960"}, "--window"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot needs a window"},
        {{"--validate-content", "--window", "540x960"}, "--validate-content"},
        {{"--headless", "--console"}, "--console needs the game in a window"},
        {{"--lookbook", "--fps"}, "--fps needs the game in a window"},
        {{"--autoplay", "0"}, "--autoplay: '0'"},
        {{"--autoplay", "many"}, "--autoplay: 'many'"},
        {{"--autoplay", "3", "--frames", "10"}, "--frames cannot be combined with --autoplay"},
        {{"--autoplay", "3", "--lookbook"}, "--autoplay"},
        {{"--autoplay", "3", "--validate-content"}, "--autoplay"},
        {{"--screenshot-every", "2", "--screenshot", "a.png"},
         "--screenshot-every needs --autoplay"},
        {{"--autoplay", "1", "--screenshot-every", "2"}, "--screenshot-every needs --screenshot"},
        {{"--autoplay", "1", "--screenshot-every", "0", "--screenshot", "a.png"},
         "--screenshot-every: '0'"},
        {{"--headless", "--autoplay", "1", "--screenshot-every", "2", "--screenshot", "a.png"},
         "--screenshot needs a window"},
    };
    for (const Row& r : rows) {
        std::string line;
        for (auto a : r.args) line += std::string(a) + " ";
        SCOPED_TRACE(line);
        const LaunchParse p = Parse(r.args);
        EXPECT_FALSE(p.Ok());
        EXPECT_NE(p.error.find(r.named), std::string::npos) << p.error;
        // The error must fit on one line, so a line break anywhere in it fails the row.
        EXPECT_EQ(p.error.find('\n'), std::string::npos) << "one line: " << p.error;
    }
}

TEST(LaunchOptionsTest, TheTestersToolsAreOffUnlessAsked) {
    const LaunchParse plain = Parse({});
    EXPECT_FALSE(plain.options.console);
    EXPECT_FALSE(plain.options.fps);
    const LaunchParse asked = Parse({"--console", "--fps", "--window", "540x960"});
    ASSERT_TRUE(asked.Ok()) << asked.error;
    EXPECT_TRUE(asked.options.console);
    EXPECT_TRUE(asked.options.fps);
    EXPECT_EQ(asked.options.Mode(), LaunchMode::Windowed);
}

// Help makes the parse succeed even when an earlier word is wrong: "--frames 0 -h" is accepted,
// though "--frames 0" alone is an error.
TEST(LaunchOptionsTest, HelpWinsAnywhere) {
    for (const auto& args : std::vector<std::vector<std::string_view>>{
             {"--help"}, {"-h"}, {"--bogus", "--help"}, {"--frames", "0", "-h"}}) {
        const LaunchParse p = Parse(args);
        EXPECT_TRUE(p.Ok()) << p.error;
        EXPECT_TRUE(p.options.help);
    }
}

TEST(LaunchOptionsTest, UsageListsEveryOptionWithItsMeaning) {
    const std::string usage = LaunchUsage("zorbit");
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" check.
    EXPECT_EQ(usage.rfind("usage: zorbit", 0), 0u);
    for (std::string_view option :
         {"--headless", "--frames N", "--window WxH", "--lookbook", "--screenshot PATH",
          "--font PATH", "--data-dir PATH", "--remote-config PATH", "--seed S",
          "--validate-content", "--console", "--fps", "--autoplay N", "--screenshot-every S",
          "--help"}) {
        const std::size_t at = usage.find(option);
        ASSERT_NE(at, std::string::npos) << option;
        // The meaning follows on the same line.
        const std::string line = usage.substr(at, usage.find('\n', at) - at);
        // More than ten characters have to follow the option on its line, so a bare name without
        // an explanation fails.
        EXPECT_GT(line.size(), option.size() + 10) << line;
    }
    // Every option the usage lists is one the parser knows.
    std::size_t listed = 0;
    // An option's own line is recognised by its two-space indent, which keeps mentions of options
    // inside other explanations out of the count.
    for (std::size_t at = usage.find("\n  --"); at != std::string::npos;
         at = usage.find("\n  --", at + 1)) {
        // Skips the line break and the two spaces, so the name starts at its dashes and runs to
        // the next space: "--frames N" gives "--frames".
        const std::size_t start = at + 3;
        const std::string name = usage.substr(start, usage.find(' ', start) - start);
        const LaunchParse p = Parse({name});
        // Options that need a value still fail when parsed alone, which is fine here; the only
        // error ruled out is that the name is unknown.
        EXPECT_EQ(p.error.find("unknown option"), std::string::npos) << name << ": " << p.error;
        ++listed;
    }
    // Equals the number of options in the list above, so a new line in the usage fails the test
    // until it is added there too.
    EXPECT_EQ(listed, 15u);
}

}  // namespace
