// Bodies of the head's view parts: they do nothing yet; the looks replace this file.

#include "engine/render/MeshRenderer.h"
#include "game/heads/view/HeadEvolveSet.h"
#include "game/heads/view/HeadHands.h"
#include "game/heads/view/HeadLookBuilder.h"
#include "game/heads/view/HeadVFX.h"
#include "game/heads/view/HeadView.h"

namespace Zorbit {

// A fixed offset that neither SetBannerOffset nor the view's scale changes. HeadView.cpp defines
// these HeadView members too, so a program can link only one of the two files.
glm::vec3 HeadView::BannerOffset() const { return glm::vec3(0.0f, 1.5f, 0.0f); }
void HeadView::UpdateShapes(float, float) {}
void HeadView::ChangeMouth(float, float) {}
void HeadView::SetRenderMaterial(bool) {}
void HeadView::Blink(float) {}
void HeadView::BlinkEvolve(float) {}
void HeadView::BlinkDegrade(float) {}
void HeadView::SetShake(bool) {}
const std::vector<Engine::MeshRenderer*>& HeadView::GetRenderers() {
    // Static, because the method returns a reference that must stay valid after the call.
    static const std::vector<Engine::MeshRenderer*> none;
    return none;
}

void HeadVFX::PlayEvolve() {}
void HeadVFX::PlayBubbles() {}
void HeadVFX::PlayLastChance() {}
void HeadVFX::PlayStunned() {}
void HeadVFX::PlayDead() {}
void HeadVFX::PlayHeadFire() {}
void HeadVFX::StopHeadFire() {}
void HeadVFX::PlayStinkyCloud() {}
void HeadVFX::PlayStinkySplat() {}

float HeadHands::RechargeTime() const { return 1.0f; }
void HeadHands::Show() {}
void HeadHands::Hide() {}
// The tween is null, so a caller must test the result before chaining on it.
Engine::TweenPtr HeadHands::ShowAnimate() { return nullptr; }
Engine::TweenPtr HeadHands::HideAnimate() { return nullptr; }
void HeadHands::PlayAttack() {}
void HeadHands::PlayAttackTrigger() {}
void HeadHands::StopAttack() {}
void HeadHands::SpawnProjectile(Head&, std::function<void()> onHit) {
    // The hit is reported before the call returns, so whatever waits for it still goes on. An
    // empty function is skipped, since calling one would throw.
    if (onHit) onHit();
}

// Zero stages go with the null hand below: callers must cope with a set that has no hands.
int HeadEvolveSet::EvolvesCount() const { return 0; }
HeadHands* HeadEvolveSet::CurrentHeadHand() const { return nullptr; }
void HeadEvolveSet::Setup(const Engine::Observable<int>&) {}
void HeadEvolveSet::SetEvolveStage(int) {}
void HeadEvolveSet::ChangeEvolveStage(int) {}
void HeadEvolveSet::PlayAttack() {}
void HeadEvolveSet::PlayAttackTrigger() {}
void HeadEvolveSet::StopAttack() {}

void BuildHeadLook(Engine::GameObject&, const HeadLook&) {}

}  // namespace Zorbit
