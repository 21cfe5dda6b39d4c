#pragma once
// ContentProblem: one thing wrong in one content file, printed as one line:
//   content/levels/level03.json: /track/points/2: "x" is not a number (expected a number)
// File is relative to the content root; Path is the JSON pointer of the offending value (an
// empty path is the whole file and prints as "(root)"); Expected may be empty, and the
// parenthesised part is then left out.

#include <string>
#include <vector>

namespace Zorbit {

struct ContentProblem {
    std::string File;
    std::string Path;
    std::string What;
    std::string Expected;

    std::string ToString() const;
    bool operator==(const ContentProblem&) const = default;
};

// The closing line of a content check: "content: no problems" or
// "content: 3 problems in 2 files".
std::string ContentSummary(const std::vector<ContentProblem>& problems);

}  // namespace Zorbit
