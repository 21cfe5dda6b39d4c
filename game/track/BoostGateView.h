#pragma once
// BoostGateView: the look of a gate that changes the water jet: a big label ("+Range",
// "-Rate"), the currency's icon, a plane tinted by the sign and a glow on the best gate.
//
// Contract:
// - UpdateView(data): the label shows _data[currency].GetName(IsPositive); the icon renderer's
//   own material instance gets the entry's icon as "_BaseMap"; the plane renderer's shared
//   material becomes _positivePlane or _negatiePlane by the sign; _vfx is active exactly when
//   IsBest. A currency missing from _data is a set-up error: std::logic_error (the content
//   check refuses such a gate before it is built). Missing parts are skipped.
// - Activate() hides the whole gate object, and with it the gate's trigger volume.
// - Deactivate() does nothing: the voided gate of a pair stays in sight.

#include <map>
#include <memory>
#include <string>

#include "game/track/BaseGateView.h"

namespace Engine {
class GameObject;
class Material;
class MeshRenderer;
class TextMesh;
class Texture;
}  // namespace Engine

namespace Zorbit {

class BoostGateView : public BaseGateView {
public:
    struct BoostData {
        std::string Name;
        std::shared_ptr<Engine::Texture> Icon;

        // "+" then Name when positive, else "-" then Name.
        std::string GetName(bool isPositive) const;
    };

    // --- Set with the scene ---
    Engine::TextMesh* _textMesh = nullptr;
    Engine::MeshRenderer* _spriteRenderer = nullptr;
    Engine::MeshRenderer* _planeRenderer = nullptr;
    std::shared_ptr<Engine::Material> _positivePlane;
    std::shared_ptr<Engine::Material> _negatiePlane;
    Engine::GameObject* _vfx = nullptr;
    // An entry for every currency a gate with this view can carry.
    std::map<Gate::Currency, BoostData> _data;

    void UpdateView(const Gate::Data& data) override;
    void Activate() override;
};

}  // namespace Zorbit
