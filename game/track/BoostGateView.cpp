/*
 * Fills a gate's label, icon and plane from the table entry for its currency, and removes the
 * whole gate from play once it is used.
 */
#include "game/track/BoostGateView.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"

namespace Zorbit {

namespace {

const char* const kBaseMap = "_BaseMap";

}  // namespace

std::string BoostGateView::BoostData::GetName(bool isPositive) const {
    return (isPositive ? "+" : "-") + Name;
}

void BoostGateView::UpdateView(const Gate::Data& data) {
    // Looked up with find, since operator[] would quietly insert an empty entry. The check comes
    // before any part is touched, so a throw leaves the look as it was.
    auto entry = _data.find(data.Currency);
    if (entry == _data.end()) {
        throw std::logic_error(std::string("BoostGateView: no entry for the currency ") +
                               ToString(data.Currency));
    }
    if (_textMesh) _textMesh->SetText(entry->second.GetName(data.IsPositive()));
    if (_spriteRenderer) {
        if (Engine::Material* icon = _spriteRenderer->GetMaterial()) {
            icon->SetTexture(kBaseMap, entry->second.Icon);
        }
    }
    ShowSign(data, _planeRenderer, _positivePlane, _negatiePlane, _vfx);
}

void BoostGateView::Activate() {
    GetGameObject().SetActive(false);
}

}  // namespace Zorbit
