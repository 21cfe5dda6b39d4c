// fuzz_content: the content loader on designer files that are wrong in any way. An input is
//
//   <path of a content file, relative to the content root>\n<the file's new text>
//
// and the shipped content is served from memory with that one file replaced (a first line
// naming no content file picks one of them by its hash, so every input changes a file). The
// whole content is then loaded and checked as `zorbit --validate-content` does, which also
// builds every listed level in a scratch scene. To keep a run quick the level list names only
// the level being changed (or the first level), unless the list itself is the file changed.
// Beyond the sanitizers: loading never throws, and every problem names a file and says what
// is wrong.
//
// The content root is ZORBIT_CONTENT_DIR when set, else the source tree's content/.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "game/content/ContentFiles.h"
#include "game/content/ContentProblem.h"
#include "game/content/GameContent.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLists = "levels/lists.json";

// The shipped files, read once, with one of them replaceable.
class MemoryContent final : public Zorbit::ContentFiles {
public:
    explicit MemoryContent(const fs::path& root) : ContentFiles(root) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            _shipped[relative] = ContentFiles::Read(relative).text;
            _names.push_back(relative);
        }
    }

    Text Read(const std::string& relativePath) const override {
        if (relativePath == _replaced) return {_text, ""};
        if (relativePath == kLists && !_lists.empty()) return {_lists, ""};
        const auto found = _shipped.find(relativePath);
        if (found == _shipped.end()) return ContentFiles::Read(relativePath);
        return {found->second, ""};
    }

    // Serves `text` for `path` (a shipped file, else one picked by the path's hash) and a level
    // list naming just the level being changed; returns the path replaced.
    const std::string& Replace(std::string_view path, std::string text) {
        _replaced = std::string(path);
        if (_shipped.count(_replaced) == 0) {
            _replaced = _names[std::hash<std::string_view>{}(path) % _names.size()];
        }
        _text = std::move(text);
        std::string level = "level01";
        if (_replaced.rfind("levels/level", 0) == 0) {
            level = fs::path(_replaced).stem().string();
        }
        _lists = _replaced == kLists
                     ? std::string()
                     : "{\"lists\": [{\"name\": \"main\", \"levels\": [\"" + level + "\"]}]}";
        return _replaced;
    }

private:
    std::map<std::string, std::string> _shipped;
    std::vector<std::string> _names;
    std::string _replaced;
    std::string _text;
    std::string _lists;
};

MemoryContent* g_content = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ZorbitFuzz::QuietLog();
    if (!std::getenv("ZORBIT_CONTENT_DIR"))
        setenv("ZORBIT_CONTENT_DIR", ZORBIT_FUZZ_CONTENT_DIR, 0);
    const fs::path root = Zorbit::FindContentRoot();
    if (root.empty()) {
        std::fprintf(stderr, "fuzz_content: no content folder (set ZORBIT_CONTENT_DIR)\n");
        std::exit(2);
    }
    static MemoryContent content(root);
    g_content = &content;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view path = input.substr(0, newline);
    const std::string text(newline == std::string_view::npos ? std::string_view()
                                                             : input.substr(newline + 1));
    g_content->Replace(path, text);
    const std::vector<Zorbit::ContentProblem> problems = Zorbit::ValidateContent(*g_content);
    for (const Zorbit::ContentProblem& problem : problems) {
        ZORBIT_FUZZ_CHECK(!problem.File.empty() && !problem.What.empty(),
                          "a problem names its file and what is wrong");
    }
    return 0;
}
