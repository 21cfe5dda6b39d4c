#pragma once
// StartProgram: runs a program of the build as a child process, with its output (stdout and
// stderr together) appended to a log file, for the tests that watch or kill a real process.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace ReliabilityTest {

// The child's pid (or -1). `env` entries are set in the child only; a program that cannot be
// started exits with 127.
inline pid_t StartProgram(const std::string& program, std::vector<std::string> args,
                          const std::filesystem::path& log,
                          const std::vector<std::pair<std::string, std::string>>& env = {}) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

}  // namespace ReliabilityTest
