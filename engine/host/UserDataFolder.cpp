/*
 * Asks SDL for the per-user folder and copies it into a path, because the string SDL returns must
 * be released with SDL_free.
 */
#include "engine/host/UserDataFolder.h"

#include <SDL.h>

namespace Engine {

std::filesystem::path UserDataFolder(const std::string& organisation, const std::string& app,
                                     std::string* error) {
    char* path = SDL_GetPrefPath(organisation.c_str(), app.c_str());
    if (!path) {
        if (error) *error = SDL_GetError();
        return {};
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

}  // namespace Engine
