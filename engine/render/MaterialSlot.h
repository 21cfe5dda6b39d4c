#pragma once
// MaterialSlot: the material a renderer component draws with, with the usual shared
// versus instance semantics.
//
// - GetSharedMaterial() is the material shared with every other renderer using it;
//   editing it changes them all.
// - GetMaterial() clones the shared material on first use and from then on returns
//   this slot's own instance; edits touch this renderer only.
// - SetSharedMaterial() drops the instance, so the renderer follows the new shared one.
// - Current() is what gets drawn: the instance if one exists, else the shared one.

#include <memory>

#include "engine/render/Material.h"

namespace Engine {

class MaterialSlot {
public:
    MaterialSlot() = default;
    explicit MaterialSlot(std::shared_ptr<Material> shared) : _shared(std::move(shared)) {}

    const std::shared_ptr<Material>& GetSharedMaterial() const { return _shared; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // Null when there is no shared material to clone.
    Material* GetMaterial();
    bool HasInstance() const { return _instance != nullptr; }
    const Material* Current() const { return _instance ? _instance.get() : _shared.get(); }

private:
    std::shared_ptr<Material> _shared;
    std::shared_ptr<Material> _instance;
};

}  // namespace Engine
