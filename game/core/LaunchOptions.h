#pragma once
// LaunchOptions: the executable's command line, parsed and checked before anything
// starts. Parsing only reads the arguments; whether paths exist is for the caller.
//
// Contract:
// - Options may be written "--name value" or "--name=value"; each may be given once.
// - Numbers are whole decimal numbers, nothing around them: --frames is 1 or more,
//   --window is WxH with each side from kMinWindowSide to kMaxWindowSide, --seed is
//   0 to 4294967295. A value may not be empty or start with "--".
// - Any error (unknown option, missing or bad value, repeated option, a stray argument,
//   options that contradict each other) gives one line naming the option in `error`;
//   the caller prints it with LaunchUsage() and exits with status 2.
// - --help (or -h) anywhere wins over everything else, errors included.
// - Mode(): --validate-content checks the content and exits; --lookbook runs the look-book;
//   --headless runs without a window; otherwise the game runs in a window (of --window's size,
//   or the default size).
// - --autoplay N lets the autoplay bot play N levels from the stored progress, headless or in a
//   window, printing one line per level; --frames cannot be given with it. --screenshot-every S
//   (whole seconds) needs --autoplay, a window and --screenshot PATH: every S seconds a shot is
//   written to PATH with a counter before its extension (shot.png: shot-0001.png, ...).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Zorbit {

enum class LaunchMode { Headless, Windowed, LookBook, ValidateContent };

struct LaunchOptions {
    static constexpr int kMinWindowSide = 64;
    static constexpr int kMaxWindowSide = 8192;
    static constexpr int kDefaultWindowWidth = 540;
    static constexpr int kDefaultWindowHeight = 960;

    bool help = false;
    bool headless = false;
    bool lookbook = false;
    bool validateContent = false;
    bool console = false;  // the debug console open at start
    bool fps = false;      // the frame-time label shown
    std::optional<int> frames;
    std::optional<int> windowWidth;  // both set, or neither
    std::optional<int> windowHeight;
    std::string screenshotPath;
    std::string fontPath;
    std::string dataDir;
    std::string remoteConfigPath;
    std::optional<std::uint32_t> seed;
    std::optional<int> autoplayLevels;
    std::optional<int> screenshotEverySeconds;

    LaunchMode Mode() const;
};

struct LaunchParse {
    LaunchOptions options;
    std::string error;  // empty when the command line is good

    bool Ok() const { return error.empty(); }
};

// `args` are the arguments after the program name.
LaunchParse ParseLaunchOptions(std::span<const std::string_view> args);
LaunchParse ParseLaunchOptions(int argc, const char* const* argv);

// Every option with a one-line meaning, ready to print.
std::string LaunchUsage(std::string_view program = "zorbit");

}  // namespace Zorbit
