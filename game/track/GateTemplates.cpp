/*
 * Turns a gate description into scene objects: a frame, a trigger volume, one of three looks and
 * the gate component itself. The template functions check their input at once and capture it in a
 * callback, which later builds everything under the root object it is given, so bad input throws
 * before a template exists. Single gates and pairs share one gate builder, which adds the view,
 * points it at the parts it will drive, and adds the gate component last. The spawn functions take
 * the width from the level's start track and parent the result to the level's gates object.
 */
#include "game/track/GateTemplates.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/level/Level.h"
#include "game/level/Track.h"
#include "game/track/BoostGateView.h"
#include "game/track/ComposeGates.h"
#include "game/track/EvolveGateView.h"
#include "game/track/GateLooks.h"
#include "game/track/GateViewAssets.h"
#include "game/track/MoneyGateView.h"

namespace Zorbit {

namespace {

using Engine::GameObject;
namespace G = GateGeometry;

// Labels and icons sit just in front of the plane (towards the runner) so they sort after it.
constexpr float kFront = -0.06f;
constexpr float kLabelFill = 0.86f;  // of the gate's width a label may take
// Added once to the whole width and height, so the glow sticks out 0.6 past the plane on each
// side.
constexpr float kGlowMargin = 1.2f;
constexpr float kArrowsHeight = 0.8f;
constexpr float kEvolveLabelHeight = 1.95f;

// The new object is created in the parent's scene and under its transform, so position and scale
// are relative to the parent: a part moves and turns with its gate.
GameObject& Child(GameObject& parent, std::string name, const glm::vec3& position = glm::vec3(0),
                  const glm::vec3& scale = glm::vec3(1)) {
    GameObject& child = parent.GetScene().CreateGameObject(std::move(name), &parent.GetTransform());
    child.GetTransform().SetLocalPosition(position);
    child.GetTransform().SetLocalScale(scale);
    return child;
}

// A child object that carries one mesh. It returns the renderer, not the object, since the views
// mostly keep renderers; callers that need the object go through GetGameObject().
Engine::MeshRenderer& Piece(GameObject& parent, std::string name,
                            const std::shared_ptr<const Engine::Mesh>& mesh,
                            const std::shared_ptr<Engine::Material>& material,
                            const glm::vec3& position, const glm::vec3& scale) {
    return Child(parent, std::move(name), position, scale)
        .AddComponent<Engine::MeshRenderer>(mesh, material);
}

// The posts are centred on the edges of `width`, so each reaches kPostRadius beyond it, and the
// bar is one diameter longer than `width` to cover both. In a pair the inner posts of the two
// gates fall on the same spot, the middle of the root.
void BuildFrame(GameObject& gate, float width, const GateLooks& looks) {
    const float diameter = 2.0f * G::kPostRadius;
    const glm::vec3 post(diameter, G::kHeight, diameter);
    Piece(gate, "PostLeft", looks.PostMesh, looks.Frame, {-width * 0.5f, G::kHeight * 0.5f, 0},
          post);
    Piece(gate, "PostRight", looks.PostMesh, looks.Frame, {width * 0.5f, G::kHeight * 0.5f, 0},
          post);
    Piece(gate, "TopBar", looks.BarMesh, looks.Frame, {0, G::kHeight, 0},
          {width + diameter, 0.26f, 0.3f});
}

Engine::MeshRenderer& BuildPlane(GameObject& gate, const char* name, float width,
                                 const std::shared_ptr<Engine::Material>& material,
                                 const GateLooks& looks) {
    return Piece(gate, name, looks.QuadMesh, material, {0, G::kHeight * 0.5f, 0},
                 {width, G::kHeight, 1.0f});
}

// The label's text is the one its view will show; it is set here too so the size can be
// fitted to the gate's width (long names shrink, short ones keep the full size).
Engine::TextMesh& BuildLabel(GameObject& gate, const std::string& text, float width, float height,
                             const GateViewAssets& assets) {
    auto& label = Child(gate, "Label", {0, height, kFront}).AddComponent<Engine::TextMesh>();
    label.SetFont(assets.Font);
    label.SetColor(assets.Looks->LabelColor);
    label.SetText(text);
    // The full size has to be set, together with the font and the text, before measuring: the fit
    // below scales down from the width at exactly this size.
    label.SetFontSize(G::kLabelSize);
    const float measured = label.Size().x;
    const float room = width * kLabelFill;
    // Text width is taken as proportional to font size. At width 2 the room is 1.72, so a label
    // measuring 3.44 gets half of kLabelSize, while one measuring 1.5 is left alone.
    if (measured > room) label.SetFontSize(G::kLabelSize * room / measured);
    return label;
}

// Placed at z 0.08, behind the plane as the runner sees it. It starts inactive, so a gate does not
// glow until its view turns the object on.
GameObject& BuildGlow(GameObject& gate, float width, const GateLooks& looks) {
    GameObject& glow =
        Piece(gate, "BestGlow", looks.QuadMesh, looks.Glow, {0, G::kHeight * 0.5f, 0.08f},
              {width + kGlowMargin, G::kHeight + kGlowMargin, 1.0f})
            .GetGameObject();
    glow.SetActive(false);
    return glow;
}

// Only the plus has to be added by hand, as std::to_string already writes the minus: 1 gives "+1
// Evolve" and -2 gives "-2 Evolve".
std::string EvolveLabel(const Gate::Data& data) {
    return (data.IsPositive() ? "+" : "") + std::to_string(data.IntValue()) + " Evolve";
}

// The parts a labelled view tints by the sign: the plane (its renderer goes to `plane`, as each
// view names that field itself) and the best gate's glow.
template <class View>
void BuildSignLook(View& view, Engine::MeshRenderer*& plane, GameObject& gate, float width,
                   const GateLooks& looks) {
    // The view keeps both materials because it picks one by sign when it is updated. Until then
    // the plane wears the positive one, whatever the gate's value.
    view._positivePlane = looks.PositivePlane;
    view._negatiePlane = looks.NegativePlane;
    plane = &BuildPlane(gate, "Plane", width, looks.PositivePlane, looks);
    view._vfx = &BuildGlow(gate, width, looks);
}

void BuildBoostView(GameObject& gate, const Gate::Data& data, float width,
                    const GateViewAssets& assets) {
    const GateLooks& looks = *assets.Looks;
    auto& view = gate.AddComponent<BoostGateView>();
    view._data = assets.Boost;
    BuildSignLook(view, view._planeRenderer, gate, width, looks);
    // at() throws for a currency that is not in the dictionary; Validate has already refused such
    // a boost gate, so the lookup finds its entry here.
    view._textMesh = &BuildLabel(gate, assets.Boost.at(data.Currency).GetName(data.IsPositive()),
                                 width, G::kLabelHeight, assets);
    view._spriteRenderer = &Piece(gate, "Icon", looks.QuadMesh, looks.Icon,
                                  {0, G::kIconHeight, kFront}, glm::vec3(G::kIconSize));
    // A water gate's drop shows the water it gives, so dirty water reads brown from afar.
    if (data.Currency == Gate::Currency::ChangeWaterJet && !data.JetColors.empty()) {
        glm::vec4 tint = data.JetColors.front();
        // The jet's own alpha is dropped so that the icon's tint is fully opaque.
        tint.a = 1.0f;
        view._spriteRenderer->GetMaterial()->SetColor("_BaseColor", tint);
    }
}

// The same parts as a boost gate without the icon. The label is sized with the very text that
// MoneyGateView::UpdateView will set later, so the fitted size stays right.
void BuildMoneyView(GameObject& gate, const Gate::Data& data, float width,
                    const GateViewAssets& assets) {
    auto& view = gate.AddComponent<MoneyGateView>();
    BuildSignLook(view, view._renderer, gate, width, *assets.Looks);
    view._textMesh =
        &BuildLabel(gate, MoneyGateView::GetText(data), width, G::kLabelHeight, assets);
}

// Unlike the other two looks, the sign is settled here: the field's material and the arrows'
// direction are chosen at build time. The view receives the field's object and the arrows'
// transform but not the label, so the text set here is the final one as far as this builder is
// concerned.
void BuildEvolveView(GameObject& gate, const Gate::Data& data, float width,
                     const GateViewAssets& assets) {
    const GateLooks& looks = *assets.Looks;
    const bool positive = data.IsPositive();
    auto& view = gate.AddComponent<EvolveGateView>();
    view._gateField = &BuildPlane(gate, "Field", width,
                                  positive ? looks.PositiveField : looks.NegativeField, looks)
                           .GetGameObject();
    BuildLabel(gate, EvolveLabel(data), width, kEvolveLabelHeight, assets);
    // The arrows jump from their anchor's height: their own local height rests at 0.
    GameObject& anchor = Child(gate, "ArrowsAnchor", {0, kArrowsHeight, kFront});
    // One parent for all three arrows, so the view moves them together through a single transform.
    GameObject& arrows = Child(anchor, "Arrows");
    // Up for a positive gate, down for a negative one.
    const glm::quat facing = Engine::Quaternion::Euler({0.0f, 0.0f, positive ? 0.0f : 180.0f});
    // The arrows are spread around the middle: at width 3 they stand at x -0.81, 0 and 0.81.
    for (int i = -1; i <= 1; ++i) {
        Piece(arrows, "Arrow", looks.ArrowMesh, looks.ArrowMaterial,
              {static_cast<float>(i) * width * 0.27f, 0, 0}, {0.5f, 0.6f, 0.16f})
            .GetTransform()
            .SetLocalRotation(facing);
    }
    view._arrows = &arrows.GetTransform();
}

// Called before a template is made, so that a mistake shows up at the caller and not when the gate
// is built. The builders rely on these checks and dereference the looks without testing them
// again.
void Validate(const GateDescription& gate, float width, const GateViewAssets* assets) {
    auto fail = [](const std::string& what) {
        throw std::invalid_argument("GateTemplate: " + what);
    };
    // Must come first: the boost check below reads through `assets`.
    if (!assets || !assets->Looks) fail("the gate assets have no looks");
    // Written as a negated comparison so that NaN is refused too; `width <= 0` would let it
    // through.
    if (!(width > 0.0f)) fail("the width must be positive");
    if (gate.View == GateViewKind::Boost && !assets->Boost.contains(gate.Data.Currency)) {
        fail(std::string("the boost view has no entry for ") + ToString(gate.Data.Currency));
    }
}

// Builds one gate on `root`, which may be a template's own root or one side of a pair. The input
// must have passed Validate.
void BuildGate(GameObject& root, const GateDescription& description, float width,
               const GateViewAssets& assets) {
    root.SetLayer(kGateLayer);
    // Centred at half height so the box stands on the gate's origin. It spans `width` from post
    // centre to post centre, so the boxes of a pair meet in the middle without overlapping.
    root.AddComponent<Engine::BoxCollider>(glm::vec3(0, G::kHeight * 0.5f, 0),
                                           glm::vec3(width, G::kHeight, G::kDepth))
        .SetIsTrigger(true);
    BuildFrame(root, width, *assets.Looks);
    switch (description.View) {
        case GateViewKind::Boost: BuildBoostView(root, description.Data, width, assets); break;
        case GateViewKind::Money: BuildMoneyView(root, description.Data, width, assets); break;
        case GateViewKind::Evolve: BuildEvolveView(root, description.Data, width, assets); break;
    }
    // Last: the gate's Awake hands its data to the view added above.
    root.AddComponent<Gate>()._data = description.Data;
}

// Works out the gate width from the level. A site whose root has no Level and a level without a
// start track end in the same std::logic_error.
float TrackWidth(const LevelSite& site) {
    const Level* level = site.Root.GetComponent<Level>();
    const Track* track = level ? level->StartTrack() : nullptr;
    if (!track) throw std::logic_error("SpawnGate: the level has no start track");
    return track->Width();
}

}  // namespace

// JetColors stays empty, so a water gate described this way keeps the icon's untinted material.
GateDescription GateDescription::Of(GateViewKind view, Gate::Currency currency, float value,
                                    bool isBest) {
    GateDescription gate;
    gate.View = view;
    gate.Data.Currency = currency;
    gate.Data.Value = value;
    gate.Data.IsBest = isBest;
    return gate;
}

Engine::Template GateTemplate(const GateDescription& gate, float width,
                              std::shared_ptr<const GateViewAssets> assets) {
    // Has to run before the capture below moves `assets` away.
    Validate(gate, width, assets.get());
    return Engine::Template("Gate", [gate, width, assets = std::move(assets)](GameObject& root) {
        BuildGate(root, gate, width, *assets);
    });
}

// Both descriptions are checked against the same width and assets, so one bad side refuses the
// whole pair.
Engine::Template GatePairTemplate(const GateDescription& left, const GateDescription& right,
                                  float trackWidth, std::shared_ptr<const GateViewAssets> assets) {
    Validate(left, trackWidth, assets.get());
    Validate(right, trackWidth, assets.get());
    return Engine::Template(
        "GatePair", [left, right, trackWidth, assets = std::move(assets)](GameObject& root) {
            auto& pair = root.AddComponent<ComposeGates>();
            // With trackWidth 4 the gates are centred at -2 and 2 and cover -4 to 0 and 0 to 4.
            GameObject& leftGate = Child(root, "Left", {-trackWidth * 0.5f, 0, 0});
            GameObject& rightGate = Child(root, "Right", {trackWidth * 0.5f, 0, 0});
            BuildGate(leftGate, left, trackWidth, *assets);
            BuildGate(rightGate, right, trackWidth, *assets);
            // Only possible after BuildGate, which is what adds the Gate to each side; looked up
            // earlier, there would be nothing to find.
            pair._left = leftGate.GetComponent<Gate>();
            pair._right = rightGate.GetComponent<Gate>();
        });
}

// The pose is handed to Instantiate along with the gates object as parent. The template is made
// afresh on each call, so validation runs for every spawn.
Engine::GameObject& SpawnGate(const LevelSite& site, const PlacedObjectPose& pose,
                              const GateDescription& gate,
                              const std::shared_ptr<const GateViewAssets>& assets) {
    return site.Gates.GetScene().Instantiate(GateTemplate(gate, TrackWidth(site), assets),
                                             pose.Position, pose.Rotation,
                                             &site.Gates.GetTransform());
}

// Each gate gets the full TrackWidth, not half of it, so the pair is twice as wide as a single
// spawned gate.
Engine::GameObject& SpawnGatePair(const LevelSite& site, const PlacedObjectPose& pose,
                                  const GateDescription& left, const GateDescription& right,
                                  const std::shared_ptr<const GateViewAssets>& assets) {
    return site.Gates.GetScene().Instantiate(
        GatePairTemplate(left, right, TrackWidth(site), assets), pose.Position, pose.Rotation,
        &site.Gates.GetTransform());
}

}  // namespace Zorbit
