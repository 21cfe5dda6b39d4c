/*
 * Names a folder under the system's temporary directory after the running test and process,
 * empties it on construction and deletes it on destruction.
 */
#pragma once
// TempDir: a fresh folder for one test, removed with everything in it afterwards.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

class TempDir {
public:
    TempDir() {
        // This is null outside a running test, so build a TempDir only inside one.
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("zorbit-") + info->test_suite_name() + "-" + info->name() +
                           "-" + std::to_string(getpid());
        for (char& c : name) {
            // Parameterised test names contain slashes, which would otherwise create nested
            // folders.
            if (c == '/') c = '_';
        }
        _path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    void Write(const std::filesystem::path& file, const std::string& text) const {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }

private:
    std::filesystem::path _path;
};
