/*
 * Formats a problem as one line, and a list of problems as a closing count.
 */
#include "game/content/ContentProblem.h"

#include <set>

namespace Zorbit {

std::string ContentProblem::ToString() const {
    std::string line = "content/" + File + ": " + (Path.empty() ? "(root)" : Path) + ": " + What;
    if (!Expected.empty()) line += " (expected " + Expected + ")";
    return line;
}

std::string ContentSummary(const std::vector<ContentProblem>& problems) {
    if (problems.empty()) return "content: no problems";
    // A set, because one file may have several problems: two in the same file give "2 problems in
    // 1 file".
    std::set<std::string> files;
    for (const ContentProblem& problem : problems) files.insert(problem.File);
    const auto plural = [](std::size_t n, const char* word) {
        return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
    };
    return "content: " + plural(problems.size(), "problem") + " in " + plural(files.size(), "file");
}

}  // namespace Zorbit
