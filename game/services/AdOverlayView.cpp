/*
 * Mirrors the kit's advert state onto a canvas and passes the close click back to the kit.
 * BuildAdOverlay makes the widgets and hands the view its kit, then its parts; from there Refresh
 * does all the updating, called when parts are set, after a close click and on each LateUpdate.
 * The kit and every part may be null, and Refresh skips what is absent.
 */
#include "game/services/AdOverlayView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/ui/UIKit.h"
#include "platform/publisher/PublisherKit.h"

namespace Zorbit {

namespace {

using Engine::RectTransform;
using Engine::TextAnchor;
using namespace UIKit;
namespace P = UIKit::Palette;

// Above every screen of the game, the rate-us question and the debug panels included.
constexpr int kOverlaySortOrder = 1000;
using UIKit::kBannerHeight;
using UIKit::Anchors::kCenter;
constexpr float kUnusableAlpha = 0.35f;

}  // namespace

void AdOverlayView::SetParts(const Parts& parts) {
    // The token belongs to the old button, so the listener is removed before _parts is
    // overwritten; otherwise a replaced button would go on closing adverts.
    if (_parts.close) _parts.close->OnClick().RemoveListener(_closeToken);
    _parts = parts;
    _closeToken = 0;
    if (_parts.close) {
        _closeToken = _parts.close->OnClick().AddListener([this] {
            // The kit is looked up at the click, not captured, so a later SetKit takes effect. The
            // Refresh after it shows the new state at once instead of at the next LateUpdate.
            if (_kit) _kit->CloseAd();
            Refresh();
        });
    }
    Refresh();
}

// Rounding up keeps a started second visible: 4.2 left gives 5 and 0.3 gives 1, while a negative
// rest counts as 0. At 0 an interstitial's text is empty, but a rewarded advert reads "Reward in
// 0" until rewardEarned is set.
std::string AdOverlayView::CountdownText(bool rewarded, float secondsLeft, bool rewardEarned) {
    const int seconds = static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f)));
    if (rewarded) return rewardEarned ? "Reward earned" : "Reward in " + std::to_string(seconds);
    return seconds > 0 ? "Close in " + std::to_string(seconds) : "";
}

void AdOverlayView::LateUpdate() {
    Refresh();
}

void AdOverlayView::OnDestroy() {
    // The listener captures `this`, so it must not stay on the button once the view is gone.
    if (_parts.close) _parts.close->OnClick().RemoveListener(_closeToken);
}

// Without a kit both flags are false, so the banner and the panel are hidden.
void AdOverlayView::Refresh() {
    const bool bannerVisible = _kit && _kit->IsBannerVisible();
    if (_parts.banner) {
        _parts.banner->GetGameObject().SetActive(bannerVisible);
        if (bannerVisible) {
            const bool top = _kit->GetBannerPosition() == Platform::BannerPosition::Top;
            const float edge = top ? 1.0f : 0.0f;
            // Anchors from 0 to 1 across stretch the strip over the full width; the pivot on the
            // same edge makes its height grow inwards, down from the top (edge 1) or up from the
            // bottom (edge 0).
            _parts.banner->SetAnchors({0.0f, edge}, {1.0f, edge});
            _parts.banner->SetPivot({0.5f, edge});
        }
    }
    const bool up = _kit && _kit->Overlay().kind != Platform::AdOverlayKind::None;
    if (_parts.panel) _parts.panel->SetActive(up);
    // The texts and the button keep their last values while the panel is hidden; they are
    // rewritten in the same pass that shows it again.
    if (!up) return;
    const Platform::AdOverlayState& state = _kit->Overlay();
    const bool rewarded = state.kind == Platform::AdOverlayKind::Rewarded;
    if (_parts.placement) _parts.placement->SetText(state.placementName);
    if (_parts.countdown) {
        _parts.countdown->SetText(CountdownText(rewarded, state.secondsLeft, state.rewardEarned));
    }
    if (_parts.close) _parts.close->SetInteractable(state.closable);
    if (_parts.closeGroup) _parts.closeGroup->SetAlpha(state.closable ? 1.0f : kUnusableAlpha);
}

AdOverlayView& BuildAdOverlay(Engine::Scene& scene, Platform::PublisherKit& kit) {
    Engine::Canvas& canvas = Engine::CreateCanvas(scene, "AdOverlay");
    canvas.SetMatchWidthOrHeight(0.0f);
    canvas.SetSortOrder(kOverlaySortOrder);
    RectTransform& root = canvas.GetRectTransform();

    // The banner: a strip across the screen's bottom (or top) edge.
    RectTransform& banner =
        Place(scene, root, "Banner", {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 0}, {0, kBannerHeight});
    // Place anchored the strip to a single point with width 0; with stretched anchors that 0 means
    // no difference from the parent's width. Refresh re-anchors it once the banner is visible.
    banner.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    Engine::Image& strip = AddImage(banner, Circle(), P::kInk);
    // Drops the circle that AddImage was given, so that the strip is not drawn in that shape; the
    // panel's backdrop below does the same.
    strip.SetSprite(std::nullopt);
    strip.SetRaycastTarget(true);
    AddText(Fill(scene, banner, "Label"), "AD  " + InlineIcon(Engine::SpriteIcon::Advert), 40,
            P::kWhite, TextAnchor::MiddleCenter);

    // The advert: a full-screen panel that takes every touch meant for the game behind it.
    RectTransform& panel = Fill(scene, root, "Advert");
    Engine::Image& back = AddImage(panel, Circle(), glm::vec4(0.04f, 0.05f, 0.12f, 0.96f));
    back.SetSprite(std::nullopt);
    back.SetRaycastTarget(true);
    RectTransform& card = Place(scene, panel, "Card", kCenter, kCenter, {0, 40}, {600, 560});
    AddPanel(card, P::kWhite);
    AddText(Place(scene, card, "Title", kCenter, kCenter, {0, 170}, {560, 120}), "AD", 110,
            P::kOrange, TextAnchor::MiddleCenter);
    Engine::Text& placement =
        AddText(Place(scene, card, "Placement", kCenter, kCenter, {0, 40}, {560, 70}), "", 40,
                P::kInk, TextAnchor::MiddleCenter);
    Engine::Text& countdown =
        AddText(Place(scene, card, "Countdown", kCenter, kCenter, {0, -80}, {560, 70}), "", 44,
                P::kBlueDark, TextAnchor::MiddleCenter);
    RectTransform& closeRect =
        Place(scene, panel, "Close", {1.0f, 1.0f}, kCenter, {-80, -120}, {96, 96});
    Engine::Button& close = AddRaisedButton(scene, closeRect, Circle(), P::kWhite, P::kGrey);
    Engine::CanvasGroup& closeGroup = closeRect.GetGameObject().AddComponent<Engine::CanvasGroup>();
    // Relies on AddRaisedButton making the button's face its first child, with a RectTransform on
    // it. The cross goes on that face, so a change to the button's structure has to be matched
    // here.
    RectTransform& face =
        *closeRect.GetTransform().GetChild(0).GetGameObject().GetComponent<RectTransform>();
    AddImage(Fill(scene, face, "Icon", glm::vec4(22.0f)), Icon(Engine::SpriteIcon::Cross), P::kInk);

    AdOverlayView& view = canvas.GetGameObject().AddComponent<AdOverlayView>();
    // The kit is set first because SetParts ends in a Refresh, which then already shows the kit's
    // real state rather than that of a missing kit.
    view.SetKit(&kit);
    view.SetParts({&panel.GetGameObject(), &placement, &countdown, &close, &closeGroup, &banner});
    return view;
}

}  // namespace Zorbit
