/*
 * Joins the parts of the shop screen behind one set of streams and slides the table in when the
 * screen opens. SetParts links each part's events to the screen's own subjects, so listeners stay
 * subscribed to the screen even if the parts are replaced. Setup and UpdateContent pass data the
 * other way, down to the parts, and so need SetParts to have run.
 */
#include "game/ui/ShopUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ShopContentUI.h"
#include "game/ui/ShopEvolveButtonUI.h"
#include "game/ui/ShopRotationAreaUI.h"
#include "game/ui/ShopStarsUI.h"
#include "game/ui/ShopTabContainerUI.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

namespace {
// Seconds.
constexpr float kTableSlideDuration = 1.0f;
}

ShopUI::~ShopUI() {
    _links.Dispose();
}

void ShopUI::SetParts(const Parts& parts) {
    // Without this, parts set twice would forward each event twice.
    _links.Clear();
    _parts = parts;
    if (_parts.content) {
        _links.Add(_parts.content->ItemClicked().Subscribe(
            [this](const ItemPtr& item) { _itemClicked.OnNext(item); }));
    }
    if (_parts.tabs) {
        _links.Add(_parts.tabs->TabClicked().Subscribe(
            [this](HeadCategory category) { _tabClicked.OnNext(category); }));
        _links.Add(_parts.tabs->OnClose().Subscribe([this] { _closeClicked.OnNext({}); }));
    }
    if (_parts.evolveButton) {
        _links.Add(_parts.evolveButton->OnClick().Subscribe(
            [this](const ItemPrice& price) { _evolveClicked.OnNext(price); }));
    }
    if (_parts.shopRotation) {
        _links.Add(_parts.shopRotation->Delta().Subscribe(
            [this](const glm::vec2& delta) { _rotationDelta.OnNext(delta); }));
    }
}

void ShopUI::Setup(const Engine::Observable<ItemPtr>& selected) {
    if (_parts.stars) _parts.stars->Setup(selected);
    if (_parts.evolveButton) _parts.evolveButton->Setup(selected);
}

void ShopUI::UpdateContent(HeadCategory startCategory, const std::vector<ItemPtr>& items) {
    if (_parts.tabs) _parts.tabs->SelectOnly(startCategory);
    if (_parts.content) _parts.content->Setup(items);
}

void ShopUI::Show() {
    GetGameObject().SetActive(true);
    // A slide still running from an earlier Show would fight the new one over the table's
    // position.
    UITweens::Kill(_slide);
    if (!_parts.shopTable || !_parts.shopTableStart) return;
    Engine::Transform& table = _parts.shopTable->GetTransform();
    // The start is copied as a world position because the marker and the table may have different
    // parents; the slide then runs in the table's local space, towards zero.
    table.SetPosition(_parts.shopTableStart->GetTransform().Position());
    // Both lambdas hold a reference to the table's transform, so the tween is linked to the
    // table's object and not to the screen's.
    _slide =
        Engine::Tweens::To<glm::vec3>([&table] { return table.LocalPosition(); },
                                      [&table](const glm::vec3& p) { table.SetLocalPosition(p); },
                                      glm::vec3(0.0f), kTableSlideDuration)
            ->SetEase(Engine::Ease::OutBack)
            ->SetLink(table.GetGameObject());
}

void ShopUI::Hide() {
    // The table stays wherever the slide had brought it; the next Show puts it back at the start.
    UITweens::Kill(_slide);
    GetGameObject().SetActive(false);
}

void ShopUI::OnDestroy() {
    UITweens::Kill(_slide);
    _links.Dispose();
}

}  // namespace Zorbit
