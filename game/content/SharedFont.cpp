#include "game/content/SharedFont.h"

#include <map>

#include "engine/render/Font.h"

namespace Zorbit {

std::shared_ptr<const Engine::Font> SharedFont(const std::string& overridePath) {
    static std::map<std::string, std::shared_ptr<const Engine::Font>> loaded;
    const std::string path = Engine::Font::FindDefaultPath(overridePath);
    if (path.empty()) return nullptr;
    auto found = loaded.find(path);
    if (found == loaded.end()) found = loaded.emplace(path, Engine::Font::Load(path)).first;
    return found->second;
}

}  // namespace Zorbit
