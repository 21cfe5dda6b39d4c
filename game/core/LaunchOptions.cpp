/*
 * Turns the command line into a LaunchOptions value or a one-line error, and builds the usage
 * text. The kOptions table drives both: it says which names exist, whether a value follows, and
 * how the usage prints them. ParseLaunchOptions looks for help first, then splits and looks up the
 * arguments in turn, has Apply store them, and stops at the first error; CheckCombination runs
 * once the single options are good. An option added to the table also needs a branch in Apply,
 * which ignores a name it does not know.
 */
#include "game/core/LaunchOptions.h"

#include <charconv>
#include <set>
#include <vector>

namespace Zorbit {

namespace {

enum class Takes { Nothing, Value };

struct OptionInfo {
    std::string_view name;
    Takes takes;
    std::string_view value;  // how the value is written in the usage text
    std::string_view meaning;
};

constexpr OptionInfo kOptions[] = {
    {"--headless", Takes::Nothing, "", "run without a window, in fixed 1/60 s steps"},
    {"--frames", Takes::Value, "N",
     "stop after N frames, then quit (default: headless 60, windowed until closed)"},
    {"--window", Takes::Value, "WxH", "window size in screen units (default 540x960)"},
    {"--lookbook", Takes::Nothing, "", "show the renderer's look-book scene in a window"},
    {"--screenshot", Takes::Value, "PATH", "write the last frame as a PNG (window runs only)"},
    {"--font", Takes::Value, "PATH", "TrueType font for text (default: DejaVu Sans)"},
    {"--data-dir", Takes::Value, "PATH", "folder for saves (default: the user's; headless: none)"},
    {"--remote-config", Takes::Value, "PATH",
     "remote variables file (default: remote-config.json in the data folder)"},
    {"--seed", Takes::Value, "S", "seed of the default random generator (0 to 4294967295)"},
    {"--autoplay", Takes::Value, "N",
     "the autoplay bot plays N levels from the stored progress, one line per level"},
    {"--screenshot-every", Takes::Value, "S",
     "with --autoplay in a window: a shot every S seconds, numbered after --screenshot's PATH"},
    {"--validate-content", Takes::Nothing, "",
     "check every content file, print one line per problem, exit 0 if none (1 otherwise)"},
    {"--console", Takes::Nothing, "", "open the debug console at start (window runs only)"},
    {"--fps", Takes::Nothing, "", "show the frame time in the top-left corner (window runs only)"},
    {"--help", Takes::Nothing, "", "print this text and exit"},
};

// Matches the exact name. The result points into the static table, so it and the name it holds
// stay valid for the whole run; null means the name is unknown.
const OptionInfo* Find(std::string_view name) {
    for (const OptionInfo& o : kOptions) {
        if (o.name == name) return &o;
    }
    return nullptr;
}

// A whole decimal number in [min, max], nothing before or after it.
template <typename T>
std::optional<T> ParseNumber(std::string_view text, T min, T max) {
    // from_chars would read a minus sign for a signed type, so signs are turned away before it
    // sees the text.
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end is checked too:
    // "60abc" reads as 60 with the end at 'a' and is refused. A number too large for T gives an
    // error code, not a wrapped value.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::string Quote(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Applies one option; returns an error line or empty.
std::string Apply(LaunchOptions& o, std::string_view name, std::string_view value) {
    // The caller has already matched the name against kOptions and checked whether it takes a
    // value, so the flags below do not look at `value`.
    const std::string n(name);
    if (name == "--headless") {
        o.headless = true;
    } else if (name == "--lookbook") {
        o.lookbook = true;
    } else if (name == "--validate-content") {
        o.validateContent = true;
    } else if (name == "--console") {
        o.console = true;
    } else if (name == "--fps") {
        o.fps = true;
    } else if (name == "--frames") {
        o.frames = ParseNumber<int>(value, 1, 1'000'000'000);
        if (!o.frames) return n + ": " + Quote(value) + " is not a whole number of 1 or more";
    } else if (name == "--window") {
        // Split at the first lower-case x: "540x960" gives 540 and 960, while "540x960x2" leaves
        // "960x2" for the height, which is refused.
        const std::size_t x = value.find('x');
        const std::string range = std::to_string(LaunchOptions::kMinWindowSide) + " to " +
                                  std::to_string(LaunchOptions::kMaxWindowSide);
        if (x == std::string_view::npos) {
            return n + ": " + Quote(value) + " is not WxH (e.g. 540x960)";
        }
        const auto w = ParseNumber<int>(value.substr(0, x), LaunchOptions::kMinWindowSide,
                                        LaunchOptions::kMaxWindowSide);
        const auto h = ParseNumber<int>(value.substr(x + 1), LaunchOptions::kMinWindowSide,
                                        LaunchOptions::kMaxWindowSide);
        if (!w || !h) {
            return n + ": " + Quote(value) + " is not WxH with each side from " + range;
        }
        // Set only after both sides have parsed, which keeps the two present together;
        // CheckCombination relies on that and tests the width alone.
        o.windowWidth = w;
        o.windowHeight = h;
    } else if (name == "--seed") {
        o.seed = ParseNumber<std::uint32_t>(value, 0, UINT32_MAX);
        if (!o.seed) return n + ": " + Quote(value) + " is not a whole number from 0 to 4294967295";
    } else if (name == "--autoplay") {
        o.autoplayLevels = ParseNumber<int>(value, 1, 1'000'000);
        if (!o.autoplayLevels) {
            return n + ": " + Quote(value) + " is not a whole number of levels of 1 or more";
        }
    } else if (name == "--screenshot-every") {
        o.screenshotEverySeconds = ParseNumber<int>(value, 1, 3600);
        if (!o.screenshotEverySeconds) {
            return n + ": " + Quote(value) + " is not a whole number of seconds from 1 to 3600";
        }
    } else if (name == "--screenshot") {
        o.screenshotPath = value;
    } else if (name == "--font") {
        o.fontPath = value;
    } else if (name == "--data-dir") {
        o.dataDir = value;
    } else if (name == "--remote-config") {
        o.remoteConfigPath = value;
    }
    return {};
}

// Returns the first conflict found, so the order of the tests decides which message the user sees.
// Empty means the options fit together.
std::string CheckCombination(const LaunchOptions& o) {
    const bool window = o.windowWidth.has_value();
    if (o.headless && o.lookbook) return "--lookbook needs a window; it cannot run with --headless";
    if (o.validateContent && (o.lookbook || window || !o.screenshotPath.empty())) {
        return "--validate-content runs on its own; drop the window and screenshot options";
    }
    if (o.headless && window) return "--window cannot be combined with --headless";
    if (o.autoplayLevels && (o.lookbook || o.validateContent)) {
        return "--autoplay plays the game; it cannot run with --lookbook or --validate-content";
    }
    if (o.autoplayLevels && o.frames) return "--frames cannot be combined with --autoplay";
    if (o.screenshotEverySeconds) {
        if (!o.autoplayLevels) return "--screenshot-every needs --autoplay";
        if (o.screenshotPath.empty()) return "--screenshot-every needs --screenshot PATH";
    }
    // This also makes --screenshot-every need a window: that option requires a path, and a path in
    // headless mode ends here.
    if (!o.screenshotPath.empty() && o.Mode() == LaunchMode::Headless) {
        return "--screenshot needs a window: drop --headless";
    }
    if ((o.console || o.fps) && o.Mode() != LaunchMode::Windowed) {
        return std::string(o.console ? "--console" : "--fps") + " needs the game in a window";
    }
    return {};
}

}  // namespace

// The first match wins. "--headless --validate-content" passes CheckCombination, for example, and
// gives ValidateContent.
LaunchMode LaunchOptions::Mode() const {
    if (validateContent) return LaunchMode::ValidateContent;
    if (lookbook) return LaunchMode::LookBook;
    if (headless) return LaunchMode::Headless;
    return LaunchMode::Windowed;
}

LaunchParse ParseLaunchOptions(std::span<const std::string_view> args) {
    LaunchParse parse;
    LaunchOptions& o = parse.options;
    // A pass of its own, so that help beats an error earlier on the line: "--bogus --help" returns
    // with help set, no error and the other options at their defaults.
    for (std::string_view a : args) {
        if (a == "--help" || a == "-h") {
            o.help = true;
            return parse;
        }
    }
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < args.size() && parse.Ok(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string_view> inlineValue;
        if (arg.starts_with("--")) {
            // The first '=' splits, so "--font=a=b.ttf" keeps "a=b.ttf" as its value.
            if (const std::size_t eq = arg.find('='); eq != std::string_view::npos) {
                inlineValue = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
            }
        }
        const OptionInfo* info = Find(arg);
        if (!info) {
            parse.error = arg.starts_with("-") ? "unknown option " + Quote(arg)
                                               : "unexpected argument " + Quote(arg);
            break;
        }
        const std::string name(info->name);
        // Recorded under the table's name, so both spellings count as one option: "--seed 1
        // --seed=2" fails at the second.
        if (!seen.insert(info->name).second) {
            parse.error = name + " is given more than once";
            break;
        }
        std::string_view value;
        if (info->takes == Takes::Nothing) {
            if (inlineValue) {
                parse.error = name + " takes no value";
                break;
            }
        } else {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size()) {
                // Moves i past the value, so the loop does not read it again as an option.
                value = args[++i];
            }
            // A missing value and an empty one ("--frames=") fail alike. The "--" test keeps
            // "--frames --headless" from swallowing the next option; "-5" gets through here and is
            // refused by ParseNumber.
            if (value.empty() || value.starts_with("--")) {
                parse.error = name + " needs a value: " + name + " " + std::string(info->value);
                break;
            }
        }
        parse.error = Apply(o, info->name, value);
    }
    if (parse.Ok()) parse.error = CheckCombination(o);
    return parse;
}

LaunchParse ParseLaunchOptions(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    // Starts at 1 to skip the program name. The views point into argv, but the options hold
    // std::string copies of what they keep.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return ParseLaunchOptions(args);
}

std::string LaunchUsage(std::string_view program) {
    std::string text = "usage: ";
    text.append(program).append(" [options]\n\noptions:\n");
    for (const OptionInfo& o : kOptions) {
        std::string left = "  ";
        left.append(o.name);
        if (!o.value.empty()) left.append(" ").append(o.value);
        // Pads the left column to 24 characters: "  --remote-config PATH" is 22 long and gets two
        // spaces. A longer entry would get two spaces as well, so its meaning still stands apart.
        if (left.size() < 24)
            left.resize(24, ' ');
        else
            left += "  ";
        text += left + std::string(o.meaning) + "\n";
    }
    return text;
}

}  // namespace Zorbit
