#pragma once
// ContentFiles: the one way content is read. Every designer file is addressed by its path
// relative to the content root ("levels/lists.json"), so a build that packages the content
// differently (the browser build's preloaded file system) replaces this class and nothing else.
//
// Contract:
// - Read never throws: a file that cannot be read yields an empty text and the reason.
// - Read is virtual so that tests (and tools) may serve some files from memory over a root.
// - FindContentRoot looks for a folder "content" holding "levels/lists.json": first the folder
//   named by the environment variable ZORBIT_CONTENT_DIR, then <ZORBIT_SOURCE_DIR>/content,
//   then "content" in the working folder and each of its parents, then beside the running
//   program and its parents. It returns an empty path when none is found.

#include <filesystem>
#include <string>

namespace Zorbit {

class ContentFiles {
public:
    struct Text {
        std::string text;
        // Empty when the file was read; otherwise why not.
        std::string error;

        bool Ok() const { return error.empty(); }
    };

    explicit ContentFiles(std::filesystem::path root);
    virtual ~ContentFiles() = default;

    const std::filesystem::path& Root() const { return _root; }
    virtual Text Read(const std::string& relativePath) const;

private:
    std::filesystem::path _root;
};

std::filesystem::path FindContentRoot();

}  // namespace Zorbit
