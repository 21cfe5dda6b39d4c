/*
 * Holds a shared material and clones it into a private instance when an editable one is requested.
 */
#include "engine/render/MaterialSlot.h"

namespace Engine {

void MaterialSlot::SetSharedMaterial(std::shared_ptr<Material> material) {
    _shared = std::move(material);
    _instance.reset();
}

Material* MaterialSlot::GetMaterial() {
    if (!_instance && _shared) _instance = _shared->Clone();
    return _instance.get();
}

}  // namespace Engine
