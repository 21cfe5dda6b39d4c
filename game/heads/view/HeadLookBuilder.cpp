// BuildHeadLook. Sections: skin and palette, face parts (eyes, lids, brows, cheeks, mouth,
// tongue), accents per shape, water drop, hands per stage, assembly.

#include "game/heads/view/HeadLookBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/heads/view/HandsVFX.h"
#include "game/heads/view/HeadBody.h"
#include "game/heads/view/HeadEvolveSet.h"
#include "game/heads/view/HeadEyes.h"
#include "game/heads/view/HeadHands.h"
#include "game/heads/view/HeadLookGeometry.h"
#include "game/heads/view/HeadVFX.h"
#include "game/heads/view/HeadView.h"
#include "game/heads/view/HeadWaterDropView.h"
#include "game/heads/view/HeadWeapons.h"
#include "game/heads/view/MaterialOffsetBlenShape.h"
#include "game/heads/view/PositionBlenShape.h"
#include "game/heads/view/RendererBlenShape.h"
#include "game/heads/view/RotateBlenShape.h"
#include "game/heads/view/ScaleBlenShape.h"
#include "game/heads/view/WaterDropBlendShape.h"
#include "game/shooting/PrimitivePart.h"

namespace Zorbit {

namespace {

namespace P = Engine::Primitives;
using HeadLookGeometry::Cached;

// --- skin and palette ---------------------------------------------------------------------

const glm::vec4 kEyeWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kPupil{0.07f, 0.07f, 0.12f, 1.0f};
const glm::vec4 kMouth{0.32f, 0.05f, 0.09f, 1.0f};
const glm::vec4 kTongue{1.0f, 0.42f, 0.52f, 1.0f};
const glm::vec4 kCheek{1.0f, 0.5f, 0.58f, 1.0f};
const glm::vec4 kDrop{0.45f, 0.78f, 1.0f, 1.0f};
const glm::vec4 kPoop{0.42f, 0.28f, 0.12f, 1.0f};

// The thirst tint scrolls the body's uvs by _Offset.x = 0.5 from the left texel (fresh: the
// skin colour as it is) to the right one (parched: darker, greyer and a little brown).
constexpr glm::vec3 kParchedOffset{0.5f, 0.0f, 0.0f};

std::shared_ptr<Engine::Texture> SkinStrip() {
    // Built on the first call and then shared by every skin material, since it holds only the tint
    // and no head's own colour.
    static const auto texture = [] {
        std::vector<std::uint8_t> pixels = {255, 255, 255, 255, 150, 128, 104, 255};
        auto strip = std::make_shared<Engine::Texture>(2, 1, std::move(pixels));
        // A smaller mip level would average the two texels into one colour, and the fresh and
        // parched ends would no longer differ at a distance.
        strip->mipmaps = false;
        // Clamping keeps a coordinate that the scroll pushes past 1 on the right texel; repeating
        // would bring it round to the fresh one.
        strip->wrap = Engine::TextureWrap::Clamp;
        return strip;
    }();
    return texture;
}

// The strip is combined with the base colour, so one texture serves every skin colour. Each call
// makes a new material, which keeps one head's colour from changing another's.
std::shared_ptr<Engine::Material> Skin(const glm::vec4& color) {
    auto material = std::make_shared<Engine::Material>("lit");
    material->SetColor("_BaseColor", color);
    material->SetTexture("_BaseMap", SkinStrip());
    return material;
}

// Scales red, green and blue and leaves alpha alone: a channel of 0.5 with factor 0.9 becomes
// 0.45. Nothing is clamped, so a factor above 1 can push a channel past 1.
glm::vec4 Shade(const glm::vec4& color, float factor) {
    return {glm::vec3(color) * factor, color.a};
}

Engine::Transform& Child(Engine::Transform& parent, const std::string& name,
                         const glm::vec3& position = glm::vec3(0.0f)) {
    // The child is created in the parent's own scene, and the position set next is relative to
    // that parent.
    Engine::GameObject& child = parent.GetGameObject().GetScene().CreateGameObject(name, &parent);
    child.GetTransform().SetLocalPosition(position);
    return child.GetTransform();
}

std::shared_ptr<const Engine::Mesh> Ball() {
    // The diameter is 1, so the scale given to a part made from this mesh is also its full size: a
    // scale of 0.2 gives a ball 0.2 across.
    return Cached("ball", [] { return P::UvSphere(0.5f, 20, 14); });
}

// --- face parts ---------------------------------------------------------------------------

struct Face {
    // The references are borrowed from BuildHeadLook and its arguments, so a Face is good only for
    // the duration of that call.
    HeadView& view;
    Engine::Transform& root;
    const HeadBody& body;
    const HeadLook& look;
    // Filled by Eyes, the -x eye first, and later copied into the eyes' rig.
    std::vector<Engine::Transform*> eyes;

    template <class Shape>
    Shape& AddShape(bool mouth = false) {
        auto shape = std::make_unique<Shape>();
        // Taken before the pointer is moved away. Moving a unique_ptr does not move the object, so
        // callers can still fill in the shape's fields after the view has taken it over.
        Shape& result = *shape;
        if (mouth) {
            view.AddMouthShape(std::move(shape));
        } else {
            view.AddShape(std::move(shape));
        }
        return result;
    }

    // The start value belongs to a content head and the finish value to a parched one; Scales and
    // Turns keep the same order. A part that moves, scales and turns gets three separate shapes
    // with one target.
    void Moves(Engine::Transform& target, const glm::vec3& content, const glm::vec3& parched) {
        auto& shape = AddShape<PositionBlenShape>();
        shape._target = &target;
        shape._startPosition = content;
        shape._finishPosition = parched;
    }
    void Scales(Engine::Transform& target, const glm::vec3& content, const glm::vec3& parched) {
        auto& shape = AddShape<ScaleBlenShape>();
        shape._target = &target;
        shape._startScale = content;
        shape._finishScale = parched;
    }
    void Turns(Engine::Transform& target, const glm::vec3& content, const glm::vec3& parched) {
        auto& shape = AddShape<RotateBlenShape>();
        shape._target = &target;
        shape._startRotation = content;
        shape._finishRotation = parched;
    }

    void Eyes() {
        const float r = body.eyeRadius;
        // The eye's own scale stays 1 at rest (blinking reads it), so the white is made at size.
        const auto white =
            Cached("eye" + std::to_string(r), [r] { return P::UvSphere(r, 24, 16); });
        for (float side : {-1.0f, 1.0f}) {
            // The pupil and its shine sit on the eye's +z: turning the eye turns the look.
            Engine::MeshRenderer& eye =
                AddPrimitivePart(root, "Eye", white, kEyeWhite,
                                 {{side * body.eyeX, body.eyeY, body.eyeZ}, {}, glm::vec3(1.0f)});
            Engine::Transform& t = eye.GetTransform();
            eyes.push_back(&t);
            // The pupil's centre is at 0.78r and its half depth is 0.25r, so its front reaches
            // 1.03r, just proud of the white's surface at r. The shine reaches 1.14r and so stays
            // in front of the pupil.
            AddPrimitivePart(t, "Pupil", Ball(), kPupil,
                             {{0.0f, 0.0f, r * 0.78f}, {}, {r * 1.05f, r * 1.05f, r * 0.5f}});
            // The sideways offset is not mirrored by side, so both eyes carry the highlight at the
            // same place, as if lit from one direction.
            AddPrimitivePart(t, "Shine", Ball(), kEyeWhite,
                             {{-0.22f * r, 0.24f * r, r * 0.98f}, {}, glm::vec3(r * 0.32f)});
        }
    }

    void Lids() {
        const float r = body.eyeRadius;
        const auto lid = Ball();
        for (float side : {-1.0f, 1.0f}) {
            // At rest the lid is a thin cap over the eye: centred 1.0r above the eye's centre and
            // 0.25r high, it spans 0.875r to 1.125r. Its width of 2.2r exceeds the eye's 2r, so
            // the eyeball does not poke out at the sides.
            Engine::MeshRenderer& part =
                AddPrimitivePart(root, "Lid", lid, Shade(look.SkinColor, 0.9f),
                                 {{side * body.eyeX, body.eyeY + 1.0f * r, body.eyeZ + 0.05f * r},
                                  {},
                                  {2.2f * r, 0.25f * r, 2.2f * r}});
            Engine::Transform& t = part.GetTransform();
            // The content ends of both shapes are read back from the part just placed, so the
            // resting pose is written in one place only.
            Moves(t, t.LocalPosition(),
                  {side * body.eyeX, body.eyeY + 0.62f * r, body.eyeZ + 0.08f * r});
            // Together with the move down to 0.62r, a height of 1.05r brings the lower edge to
            // 0.095r above the eye's centre, which leaves the eye about half covered.
            Scales(t, t.LocalScale(), {2.25f * r, 1.05f * r, 2.25f * r});
        }
    }

    void Brows() {
        const auto brow = Cached("brow", [] { return P::Capsule(0.035f, 0.2f, 10); });
        for (float side : {-1.0f, 1.0f}) {
            // The brow drops by 0.07 between the two ends, from 0.035 above browY to 0.035 below
            // it, and shifts 0.01 towards the middle.
            const glm::vec3 content{side * body.eyeX, body.browY + 0.035f, body.browZ};
            const glm::vec3 parched{side * (body.eyeX - 0.01f), body.browY - 0.035f,
                                    body.browZ + 0.005f};
            Engine::MeshRenderer& part = AddPrimitivePart(root, "Brow", brow, look.AccentColor,
                                                          {content, {0, 0, 90.0f}, glm::vec3(1)});
            // Content: raised and nearly level; parched: the outer ends droop, the inner ones rise.
            Turns(part.GetTransform(), {0.0f, 0.0f, 90.0f - side * 5.0f},
                  {0.0f, 0.0f, 90.0f - side * 26.0f});
            Moves(part.GetTransform(), content, parched);
        }
    }

    void Cheeks() {
        for (float side : {-1.0f, 1.0f}) {
            // The yaw of 28 degrees has the sign of the side, so each flat disc faces outwards and
            // follows the curve of the face instead of looking straight ahead.
            Engine::MeshRenderer& part =
                AddPrimitivePart(root, "Cheek", Ball(), kCheek,
                                 {{side * body.cheekX, body.cheekY, body.cheekZ - 0.005f},
                                  {0.0f, side * 28.0f, 0.0f},
                                  {0.16f, 0.09f, 0.04f}});
            // Rosy when content, gone when parched.
            Scales(part.GetTransform(), part.GetTransform().LocalScale(), glm::vec3(0.0f));
        }
    }

    Engine::SkinnedMeshRenderer& Mouth() {
        Engine::GameObject& mouth = Child(root, "Mouth").GetGameObject();
        auto material = std::make_shared<Engine::Material>("lit");
        material->SetColor("_BaseColor", kMouth);
        material->SetColor("_RimColor", {0, 0, 0, 0});
        material->SetDoubleSided(true);
        auto& renderer = mouth.AddComponent<Engine::SkinnedMeshRenderer>(body.mouth, material);
        // Registered as a mouth shape, apart from the thirst shapes, so that opening the mouth can
        // be driven by its own value.
        auto& open = AddShape<RendererBlenShape>(true);
        // The index refers to a blend shape of body.mouth, so each body's mouth mesh has to
        // provide the open shape at kMouthOpenShape.
        open._renderer = &renderer;
        open._index = kMouthOpenShape;
        return renderer;
    }

    void Tongue() {
        const auto tongue = Cached("tongue", [] { return P::Capsule(0.06f, 0.22f, 12); });
        // Starts at zero scale and 0.04 behind the mouth, so a content head shows no tongue.
        Engine::MeshRenderer& part =
            AddPrimitivePart(root, "Tongue", tongue, kTongue,
                             {{0.0f, body.mouthY, body.mouthZ - 0.04f}, {}, glm::vec3(0.0f)});
        // Parched: the tongue hangs out of the open mouth, a little to one side.
        Moves(part.GetTransform(), part.GetTransform().LocalPosition(),
              {0.025f, body.mouthY - 0.16f, body.mouthZ + 0.035f});
        // The parched scale widens the capsule and flattens it: a radius of 0.06 becomes 0.072
        // across and 0.033 in depth. These shapes follow thirst and not the mouth group.
        Scales(part.GetTransform(), glm::vec3(0.0f), {1.2f, 1.0f, 0.55f});
        Turns(part.GetTransform(), glm::vec3(0.0f), {12.0f, 0.0f, 10.0f});
    }
};

// --- accents per shape --------------------------------------------------------------------

void Accents(Engine::Transform& root, const HeadBody& body, const HeadLook& look) {
    // Accent heights are measured from the top of the body, so a change to a body's height carries
    // its hair or horns along. The parts are plain children of the root with no blend shape, so
    // thirst does not move them.
    const glm::vec4 accent = look.AccentColor;
    const float top = body.top;
    switch (look.Shape) {
        case HeadShape::Round: {
            // A curly tuft.
            AddPrimitivePart(root, "Tuft", Ball(), accent,
                             {{0.0f, top + 0.02f, 0.06f}, {}, glm::vec3(0.22f)});
            AddPrimitivePart(root, "Tuft", Ball(), accent,
                             {{0.12f, top - 0.02f, 0.02f}, {}, glm::vec3(0.17f)});
            AddPrimitivePart(root, "Tuft", Ball(), accent,
                             {{-0.11f, top - 0.03f, 0.03f}, {}, glm::vec3(0.15f)});
            break;
        }
        case HeadShape::Tall: {
            // A quiff leaning forwards.
            AddPrimitivePart(root, "Quiff",
                             Cached("quiff", [] { return P::Capsule(0.1f, 0.42f, 14); }), accent,
                             {{0.0f, top - 0.02f, 0.12f}, {55.0f, 0.0f, 0.0f}, glm::vec3(1)});
            break;
        }
        case HeadShape::Wide: {
            // A thick fringe across the brow.
            AddPrimitivePart(root, "Fringe",
                             Cached("fringe",
                                    [] {
                                        return P::RoundedBox({1.0f, 0.16f, 0.5f}, 0.07f, 3);
                                    }),
                             accent,
                             {{0.0f, top - 0.06f, 0.12f}, {-12.0f, 0.0f, 0.0f}, glm::vec3(1)});
            break;
        }
        case HeadShape::Square: {
            // A flat-top crew cut.
            AddPrimitivePart(root, "FlatTop",
                             Cached("flattop",
                                    [] {
                                        return P::RoundedBox({1.0f, 0.2f, 0.9f}, 0.06f, 3);
                                    }),
                             accent, {{0.0f, top - 0.04f, -0.02f}, {}, glm::vec3(1)});
            break;
        }
        case HeadShape::Pear: {
            // A top-knot on a short stalk.
            AddPrimitivePart(root, "Knot", Ball(), accent,
                             {{0.0f, top + 0.12f, 0.0f}, {}, glm::vec3(0.26f)});
            AddPrimitivePart(root, "Stalk",
                             Cached("stalk", [] { return P::Cylinder(0.05f, 0.14f, 10); }), accent,
                             {{0.0f, top + 0.0f, 0.0f}, {}, glm::vec3(1)});
            break;
        }
        case HeadShape::Horned: {
            const auto horn = Cached("horn", [] { return P::Cone(0.1f, 0.38f, 16); });
            for (float side : {-1.0f, 1.0f}) {
                // The roll is negative on the +x side and positive on the -x side, so the two tips
                // lean away from each other.
                AddPrimitivePart(
                    root, "Horn", horn, accent,
                    {{side * 0.3f, top - 0.04f, 0.0f}, {0.0f, 0.0f, -side * 28.0f}, glm::vec3(1)});
            }
            break;
        }
    }
}

// --- water drop ---------------------------------------------------------------------------

HeadWaterDropView& WaterDrop(Engine::Transform& root, const HeadBody& body) {
    Engine::Transform& holder = Child(root, "WaterDrop");
    // Filled in while inactive: the drip routine starts when the view is enabled and needs its
    // settings by then, also when the look is built outside a template.
    holder.GetGameObject().SetActive(false);
    // The drop is an empty transform with its visible ball one level below. The view can scale the
    // drop from 0 to 1 while the ball keeps its own stretched proportions.
    Engine::Transform& drop = Child(holder, "Drop");
    AddPrimitivePart(drop, "DropShape", Ball(), kDrop, {{}, {}, {0.075f, 0.11f, 0.075f}});
    // The drop has its own inactive state, so waking the holder at the end does not show it.
    drop.GetGameObject().SetActive(false);
    auto& view = holder.GetGameObject().AddComponent<HeadWaterDropView>();
    view._minMaxHeight = body.dropHeights;
    view._placesXZ = body.dropPlaces;
    view._interval = 0.8f;
    view._duration = 0.7f;
    view._drop = &drop;
    // Swells quickly, then holds its size while it slides.
    view._dropScaleCurve = Engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 4.0f}, {0.3f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    view.HeadFactor = 1.0f;
    // Has to stay after the last setting, because waking the holder is what enables the view.
    holder.GetGameObject().SetActive(true);
    return view;
}

// --- hands per stage ----------------------------------------------------------------------

void Hands(Engine::Transform& root, const HeadBody& body, const HeadLook& look) {
    Engine::Transform& holder = Child(root, "Hands");
    auto& set = holder.GetGameObject().AddComponent<HeadEvolveSet>();
    const glm::vec4 glove = Shade(look.SkinColor, 0.92f);
    // One set of hands is made per weapon. With an empty list the holder and its set still exist,
    // but hold no hands.
    for (std::size_t i = 0; i < look.Weapons.size(); ++i) {
        // Only the first weapon is built plain; the second and all later ones are upgraded.
        const bool upgraded = i >= 1;
        const HeadWeapon weapon = look.Weapons[i];
        Engine::Transform& stage = Child(holder, "Hands" + std::to_string(i + 1));
        // This hand hangs directly from the stage, so it keeps still while the other one swings.
        AddPrimitivePart(stage, "Hand", Ball(), glove,
                         {{-body.handX, body.handY, 0.12f}, {}, glm::vec3(0.2f)});
        // The hand and its weapon share this transform, placed at the hand's centre. Turning it
        // swings both about that point, and its rotation at rest stays identity, which HeadHands
        // returns it to.
        Engine::Transform& weaponHand = Child(stage, "WeaponHand", {body.handX, body.handY, 0.12f});
        AddPrimitivePart(weaponHand, "Hand", Ball(), glove, {{}, {}, glm::vec3(0.2f)});
        std::vector<Engine::GameObject*> attackParts;
        // A null muzzle marks a weapon that does not shoot: it gets no spawn point or shoot
        // effect, and a recharge time of 0.8 s instead of 1.2 s. The call also receives
        // attackParts to fill, so it must come before SetShowForAttack.
        Engine::Transform* muzzle = BuildHeadWeapon(weaponHand, weapon, upgraded, attackParts);
        auto& hands = stage.GetGameObject().AddComponent<HeadHands>();
        hands.SetTimings(0.25f, muzzle ? 1.2f : 0.8f);
        if (muzzle) {
            hands.SetSpawnPoint(muzzle);
            auto& vfx = stage.GetGameObject().AddComponent<HandsVFX>();
            vfx.SetMuzzle(muzzle);
            vfx.SetColor(RangedWeaponColor(weapon, upgraded));
        }
        hands.SetShowForAttack(std::move(attackParts));
        hands.SetSwingPivot(&weaponHand);
        // Hands are registered in weapon order, then switched off, so no stage is visible until
        // one is shown.
        set.AddHands(hands);
        stage.GetGameObject().SetActive(false);
    }
}

}  // namespace

// --- assembly -----------------------------------------------------------------------------

void BuildHeadLook(Engine::GameObject& view, const HeadLook& look) {
    // The order below matters in places: HeadView must exist before any shape is added, Eyes must
    // run before the rig copies its list, and the shapes are applied last, once all their targets
    // are set.
    const HeadBody& body = HeadBodyFor(look.Shape);
    Engine::Transform& root = view.GetTransform();
    // The size is applied once at the root, so every measure taken from the body stays in unscaled
    // units.
    root.SetLocalScale(glm::vec3(look.Size));
    auto& headView = view.AddComponent<HeadView>();
    headView.SetBannerOffset({0.0f, body.top + 0.35f, 0.0f});

    auto skin = Skin(look.SkinColor);
    // A quarter of the skin colour remains: a red channel of 1.0 becomes 0.25 + 0.42 * 0.75 =
    // 0.565, so different heads stay distinguishable.
    auto poopSkin = Skin(glm::mix(look.SkinColor, kPoop, 0.75f));
    Engine::GameObject& bodyObject = Child(root, "Body").GetGameObject();
    auto& face = bodyObject.AddComponent<Engine::SkinnedMeshRenderer>(body.mesh, skin);
    headView.SetSkins(&face, skin, poopSkin);

    Face parts{headView, root, body, look, {}};
    auto& parched = parts.AddShape<RendererBlenShape>();
    parched._renderer = &face;
    parched._index = kBodyParchedShape;
    // The tint targets the renderer that both skins are meant for, and both materials carry the
    // same strip, so the scroll has the same meaning with either skin.
    auto& tint = parts.AddShape<MaterialOffsetBlenShape>();
    tint._renderer = &face;
    tint._finishOffset = kParchedOffset;

    parts.Eyes();
    parts.Lids();
    parts.Brows();
    parts.Cheeks();
    parts.Mouth();
    parts.Tongue();
    Accents(root, body, look);

    HeadWaterDropView& drop = WaterDrop(root, body);
    parts.AddShape<WaterDropBlendShape>()._waterDrop = &drop;

    // The eyes' rig looks along the view's +z; it is set up before it wakes.
    Engine::GameObject& rig = Child(root, "EyesRig").GetGameObject();
    // Kept inactive until the eyes are assigned, so the component does not wake with an empty
    // list.
    rig.SetActive(false);
    auto& eyes = rig.AddComponent<HeadEyes>();
    eyes._eyes = parts.eyes;
    eyes._minMaxDistance = {0.6f, 12.0f};
    rig.SetActive(true);

    Hands(root, body, look);
    Child(root, "VFX").GetGameObject().AddComponent<HeadVFX>();

    // A head starts thirsty; its state sets the shapes again as soon as it runs.
    headView.UpdateShapes(1.0f, 0.0f);
}

}  // namespace Zorbit
