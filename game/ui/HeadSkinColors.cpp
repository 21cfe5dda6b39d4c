/*
 * Copies the skin colours into a map that the returned function keeps alive, so the list may go
 * away; for a repeated id the first entry wins.
 */
#include "game/ui/HeadSkinColors.h"

#include <memory>
#include <unordered_map>

namespace Zorbit {

HeadProgressUI::HeadColors HeadSkinColors(const std::vector<HeadDescription>& heads) {
    auto colors = std::make_shared<std::unordered_map<int, glm::vec4>>();
    for (const HeadDescription& head : heads) colors->emplace(head.ID, head.Look.SkinColor);
    return [colors](int id) -> std::optional<glm::vec4> {
        const auto found = colors->find(id);
        if (found == colors->end()) return std::nullopt;
        return found->second;
    };
}

}  // namespace Zorbit
