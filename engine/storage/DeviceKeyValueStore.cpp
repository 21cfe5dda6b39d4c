/*
 * Chooses the key-value backend at compile time, so callers hold only an IKeyValueStore and need
 * no platform checks of their own.
 */
#include "engine/storage/DeviceKeyValueStore.h"

#ifdef __EMSCRIPTEN__
#include "engine/storage/LocalBrowserStorage.h"
#include "engine/storage/WebKeyValueStore.h"
#else
#include "engine/storage/SqliteKeyValueStore.h"
#endif

namespace Engine {

std::unique_ptr<IKeyValueStore> OpenDeviceKeyValueStore(const std::filesystem::path& path) {
#ifdef __EMSCRIPTEN__
    return std::make_unique<WebKeyValueStore>(LocalBrowserStorage::Create(), path.generic_string());
#else
    return SqliteKeyValueStore::Open(path);
#endif
}

}  // namespace Engine
