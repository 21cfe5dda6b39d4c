#pragma once
// OpenDeviceKeyValueStore: the persistent store of the platform the game was built for. On
// desktops and phones it is the SQLite file at `path`; in the browser it is the page's own
// storage, with `path` naming the store (the page has no files that outlive a reload).
// Never fails: each backend falls back to memory as its header says.

#include <filesystem>
#include <memory>

#include "engine/storage/IKeyValueStore.h"

namespace Engine {

std::unique_ptr<IKeyValueStore> OpenDeviceKeyValueStore(const std::filesystem::path& path);

}  // namespace Engine
