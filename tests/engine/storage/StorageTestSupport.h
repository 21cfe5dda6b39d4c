#pragma once
// Helpers shared by the storage tests: a scratch folder, raw file access, and a forked
// child for the cases that must kill a process or change its rights.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"

namespace StorageTest {

namespace fs = std::filesystem;

// A fresh folder under /tmp, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "zorbit-storage-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!mkdtemp(buffer.data())) std::abort();
        _path = buffer.data();
    }
    ~TempDir() {
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(_path, ec)) {
            if (entry.is_directory(ec)) fs::permissions(entry.path(), fs::perms::owner_all, ec);
        }
        fs::permissions(_path, fs::perms::owner_all, ec);
        fs::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& Path() const { return _path; }
    fs::path operator/(const std::string& name) const { return _path / name; }
    // File names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(_path)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    fs::path _path;
};

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Opens a store with its log lines swallowed, for steps that are not under test.
inline std::unique_ptr<Engine::SqliteKeyValueStore> OpenQuietly(const fs::path& path) {
    Engine::LogCapture quiet;
    return Engine::SqliteKeyValueStore::Open(path);
}

// How a child ended, and the failures it reported before it did.
struct ChildOutcome {
    int status = 0;
    std::string failures;

    bool KilledBy(int signal) const { return WIFSIGNALED(status) && WTERMSIG(status) == signal; }
    bool ExitedCleanly() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

// Runs `body` in a forked child. The child reports failures through `fail(message)`; they
// reach the parent even if the child then kills itself. A body that returns exits with 0
// without running exit handlers.
inline ChildOutcome RunInChild(
    const std::function<void(const std::function<void(const std::string&)>& fail)>& body) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) std::abort();
    pid_t pid = fork();
    if (pid < 0) std::abort();
    if (pid == 0) {
        close(pipeFds[0]);
        const int out = pipeFds[1];
        body([out](const std::string& message) {
            std::string line = message + "\n";
            if (write(out, line.data(), line.size()) < 0) _exit(3);
        });
        _exit(0);
    }
    close(pipeFds[1]);
    ChildOutcome outcome;
    char buffer[512];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) break;
        outcome.failures.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    waitpid(pid, &outcome.status, 0);
    return outcome;
}

}  // namespace StorageTest
