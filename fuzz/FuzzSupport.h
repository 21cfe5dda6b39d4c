#pragma once
// What every fuzz target shares: a check that stops the run with the broken promise named (so
// libFuzzer keeps the input as a crash), the log kept quiet (a bad input is meant to warn, and
// printing thousands of warnings a second only slows the run), and a scratch folder of the
// process for the targets that must hand the game a real file.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"

#define ZORBIT_FUZZ_CHECK(condition, what)                                                  \
    do {                                                                                    \
        if (!(condition)) {                                                                 \
            std::fprintf(stderr, "fuzz check failed: %s (%s) at %s:%d\n", what, #condition, \
                         __FILE__, __LINE__);                                               \
            std::abort();                                                                   \
        }                                                                                   \
    } while (false)

namespace ZorbitFuzz {

// Drops every log line below errors; an error line still reaches stderr.
inline void QuietLog() {
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
}

// A folder of this process, made on first use and removed when the process ends normally. It
// is in memory (/dev/shm) where the system has that, since the game's store syncs its writes
// to disk, else under the system's temporary folder.
inline const std::filesystem::path& ScratchFolder() {
    struct Folder {
        std::filesystem::path path;
        Folder() {
            std::error_code ec;
            const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                                   ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path();
            path = base / ("zorbit-fuzz-" + std::to_string(::getpid()));
            std::filesystem::create_directories(path);
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
}

}  // namespace ZorbitFuzz
