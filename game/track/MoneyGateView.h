#pragma once
// MoneyGateView: a gate labelled as money ("50$"), its plane tinted by the sign and a glow on
// the best gate. No currency pays money: a gate with this look applies its own currency.
//
// Contract:
// - UpdateView(data): the label shows GetText(data); plane and _vfx as BoostGateView does.
// - Activate() and Deactivate() do nothing.

#include <memory>
#include <string>

#include "game/track/BaseGateView.h"

namespace Engine {
class GameObject;
class Material;
class MeshRenderer;
class TextMesh;
}  // namespace Engine

namespace Zorbit {

class MoneyGateView : public BaseGateView {
public:
    // --- Set with the scene ---
    Engine::TextMesh* _textMesh = nullptr;
    Engine::MeshRenderer* _renderer = nullptr;
    std::shared_ptr<Engine::Material> _positivePlane;
    std::shared_ptr<Engine::Material> _negatiePlane;
    Engine::GameObject* _vfx = nullptr;

    // Value in its shortest form (50 reads "50", 2.5 reads "2.5") followed by "$".
    static std::string GetText(const Gate::Data& data);

    void UpdateView(const Gate::Data& data) override;
};

}  // namespace Zorbit
