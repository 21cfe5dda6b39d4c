/*
 * Turns JSON text and files into values and back, reporting each handled failure as a string.
 * LoadFile reads the whole file and leaves parsing to ParseOr, adding the path to its error.
 * WriteFileAtomic serialises first, then goes through write, sync, close and rename in that order.
 */
#include "engine/storage/Json.h"

#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Engine::Json {

namespace {

// nlohmann prefixes its messages with "[json.exception.<kind>.<id>] "; the rest is the reason.
std::string Reason(const std::exception& error) {
    std::string text = error.what();
    if (!text.empty() && text.front() == '[') {
        auto end = text.find("] ");
        if (end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}

// Takes the code as an argument because calls made after the failure may change errno.
std::string Errno(const std::filesystem::path& path, std::string_view what, int code) {
    return path.string() + ": " + std::string(what) + ": " + std::strerror(code);
}

// write() may accept only part of the data, so the loop resumes at the first unwritten byte; a
// call interrupted by a signal is repeated.
bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

ReadResult ParseOr(std::string_view text, nlohmann::json fallback) {
    // Copying or destroying a parsed value recurses once per level, so a hostile file nested a
    // few hundred thousand levels deep would overflow the stack: refuse deep nesting up front.
    const auto limitDepth = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // The throw leaves the parser at once and lands in the catch below, which therefore takes
        // std::exception and not just the library's own type.
        if (depth > kMaxJsonDepth) {
            throw std::runtime_error("nested deeper than " + std::to_string(kMaxJsonDepth) +
                                     " levels");
        }
        return true;
    };
    try {
        return {nlohmann::json::parse(text.begin(), text.end(), limitDepth), {}};
    } catch (const std::exception& error) {
        std::string reason = Reason(error);
        // Ok() means an empty error, so a failure without a message still needs some text.
        return {std::move(fallback), reason.empty() ? "unreadable JSON" : reason};
    }
}

ReadResult LoadFile(const std::filesystem::path& path) {
    std::error_code ec;
    // Opening a folder as a stream can succeed on some systems and fail only on reading, so it is
    // ruled out first.
    if (std::filesystem::is_directory(path, ec)) return {nullptr, path.string() + ": is a folder"};
    std::ifstream file(path, std::ios::binary);
    if (!file) return {nullptr, Errno(path, "cannot open", errno)};
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return {nullptr, path.string() + ": read failed"};
    ReadResult result = ParseOr(text.str(), nullptr);
    if (!result.Ok()) result.error = path.string() + ": " + result.error;
    return result;
}

std::string WriteFileAtomic(const std::filesystem::path& path, const nlohmann::json& value,
                            int indent) {
    std::string text;
    try {
        // dump() throws on strings that are not valid UTF-8; doing it before any file is opened
        // leaves the disk untouched.
        text = value.dump(indent);
    } catch (const std::exception& error) {
        return path.string() + ": " + Reason(error);
    }
    if (indent >= 0) text += '\n';

    const std::filesystem::path temporary = path.string() + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Errno(temporary, "cannot create", errno);
    // Without the sync, the rename could reach the disk before the data, and a crash would leave a
    // cut file under the real name.
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    int code = errno;
    // close() comes first in the condition so that it runs even after a failed write; its error
    // counts only if nothing failed earlier.
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return Errno(path, "cannot write", code);
    }
    // The rename is durable only once the folder's entry is on disk.
    std::filesystem::path folder = path.parent_path();
    // A bare name such as "save.json" has an empty parent, which open() would refuse.
    if (folder.empty()) folder = ".";
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace Engine::Json
