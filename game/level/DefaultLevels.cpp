/*
 * Loads the whole game content from disk and hands back just its levels and rewards, or throws
 * with the reasons.
 */
#include "game/level/DefaultLevels.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "game/content/ContentFiles.h"
#include "game/content/GameContent.h"

namespace Zorbit {

DefaultLevelContent BuildDefaultLevelContent() {
    const std::filesystem::path root = FindContentRoot();
    if (root.empty()) {
        throw std::runtime_error(
            "content: no content folder found (set ZORBIT_CONTENT_DIR to the content folder)");
    }
    GameContent content = LoadGameContent(ContentFiles(root));
    // A single problem rejects everything, so callers do not receive partly valid levels.
    if (!content.Problems.empty()) {
        std::string message = ContentSummary(content.Problems);
        for (const ContentProblem& problem : content.Problems) message += "\n" + problem.ToString();
        throw std::runtime_error(message);
    }
    // Moves the two owners out; the rest of the content is destroyed on return.
    return {std::move(content.Levels), std::move(content.Rewards)};
}

}  // namespace Zorbit
