/*
 * Reads whole files below a root folder and finds that root by testing candidate folders in a
 * fixed order, where the first one that passes HoldsContent wins. The filesystem queries use the
 * error_code overloads, so a folder that cannot be examined counts as a miss and does not throw.
 */
#include "game/content/ContentFiles.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace Zorbit {

namespace {

bool HoldsContent(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / "levels" / "lists.json", error);
}

std::filesystem::path SearchUpwards(std::filesystem::path from) {
    std::error_code error;
    from = std::filesystem::absolute(from, error);
    if (error) return {};
    while (true) {
        if (HoldsContent(from / "content")) return from / "content";
        // The filesystem root is its own parent, which ends the walk: from /a/b the folders tried
        // are /a/b/content, /a/content and /content.
        if (!from.has_parent_path() || from.parent_path() == from) return {};
        from = from.parent_path();
    }
}

}  // namespace

ContentFiles::ContentFiles(std::filesystem::path root) : _root(std::move(root)) {}

ContentFiles::Text ContentFiles::Read(const std::string& relativePath) const {
    std::ifstream in(_root / relativePath, std::ios::binary);
    if (!in) return {"", "cannot be opened"};
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, not on `in`, so it comes back as read, with an
    // empty text.
    text << in.rdbuf();
    if (in.bad()) return {"", "cannot be read"};
    return {text.str(), ""};
}

std::filesystem::path FindContentRoot() {
    if (const char* dir = std::getenv("ZORBIT_CONTENT_DIR"); dir && *dir && HoldsContent(dir)) {
        return dir;
    }
    if (const char* source = std::getenv("ZORBIT_SOURCE_DIR"); source && *source) {
        if (HoldsContent(std::filesystem::path(source) / "content")) {
            return std::filesystem::path(source) / "content";
        }
    }
    std::error_code error;
    if (auto found = SearchUpwards(std::filesystem::current_path(error)); !found.empty()) {
        return found;
    }
    // Where the platform names the running program; elsewhere the link does not exist.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // read_symlink has overwritten whatever current_path left in `error`, so this tests the link
    // alone.
    if (!error) return SearchUpwards(program.parent_path());
    return {};
}

}  // namespace Zorbit
