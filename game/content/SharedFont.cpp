/*
 * Resolves the font path first, so an empty result gives null without reaching the loader.
 */
#include "game/content/SharedFont.h"

#include "engine/render/Font.h"

namespace Zorbit {

std::shared_ptr<const Engine::Font> SharedFont(const std::string& overridePath) {
    const std::string path = Engine::Font::FindDefaultPath(overridePath);
    return path.empty() ? nullptr : Engine::Font::Shared(path);
}

}  // namespace Zorbit
