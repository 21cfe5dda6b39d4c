#pragma once
// UserDataFolder: the platform's per-user folder for the game's saves and logs
// (SDL_GetPrefPath: ~/.local/share/<org>/<app>/ on Linux), created if missing. Empty,
// with the platform's reason in `error`, when there is none. Windowed runs use it when
// no --data-dir is given; headless runs never ask, so they leave no files behind.

#include <filesystem>
#include <string>

namespace Engine {

std::filesystem::path UserDataFolder(const std::string& organisation, const std::string& app,
                                     std::string* error = nullptr);

}  // namespace Engine
