#pragma once
// SharedFont: the game's text face, loaded (and its atlas baked) once per process and shared by
// whatever draws text: the screens' labels and the labels in the world. Baking a face is a good
// part of the start-up, and one atlas is also one texture to upload.
//
// Contract: SharedFont(path) is the font at Engine::Font::FindDefaultPath(path), loaded on the
// first call for that file and kept for the process; null (one warning from the loader, on the
// first call only) when there is no font there. Any thread (Engine::Font::Shared keeps it).

#include <memory>
#include <string>

namespace Engine {
class Font;
}

namespace Zorbit {

std::shared_ptr<const Engine::Font> SharedFont(const std::string& overridePath = {});

}  // namespace Zorbit
