/*
 * Covers how materials are shared and made private. A MaterialSlot draws its shared Material until
 * GetMaterial is called; that clones it once, and Current returns the clone until another shared
 * material is set. The Material tests cover what this rests on: typed properties with fallbacks,
 * independent clones, and a version that changes with edits.
 */
#include <gtest/gtest.h>

#include "engine/render/MaterialSlot.h"

using namespace Engine;

namespace {

std::shared_ptr<Material> Red() {
    auto m = std::make_shared<Material>("lit");
    m->SetColor("_BaseColor", {1, 0, 0, 1});
    return m;
}

TEST(MaterialSlot, GetMaterialClonesOnceAndLeavesTheSharedOneAlone) {
    auto shared = Red();
    MaterialSlot a(shared), b(shared);
    Material* instance = a.GetMaterial();
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance, shared.get());
    EXPECT_EQ(a.GetMaterial(), instance);  // the same instance from then on
    instance->SetFloat("_BlinkFactor", 1.0f);
    EXPECT_FALSE(shared->HasProperty("_BlinkFactor"));
    EXPECT_EQ(a.Current(), instance);
    EXPECT_EQ(b.Current(), shared.get());  // other renderers still draw the shared one
    EXPECT_EQ(instance->GetColor("_BaseColor"), glm::vec4(1, 0, 0, 1));
}

TEST(MaterialSlot, EditingTheSharedMaterialReachesEveryRendererWithoutAnInstance) {
    auto shared = Red();
    MaterialSlot a(shared), b(shared);
    // From here a draws its clone, taken while the colour was still red, so the edit to the shared
    // material below reaches b alone.
    a.GetMaterial();
    shared->SetColor("_BaseColor", {0, 1, 0, 1});
    EXPECT_EQ(b.Current()->GetColor("_BaseColor"), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(a.Current()->GetColor("_BaseColor"), glm::vec4(1, 0, 0, 1));
}

TEST(MaterialSlot, SettingASharedMaterialDropsTheInstance) {
    MaterialSlot slot(Red());
    slot.GetMaterial();
    auto other = std::make_shared<Material>("unlit");
    slot.SetSharedMaterial(other);
    EXPECT_FALSE(slot.HasInstance());
    EXPECT_EQ(slot.Current(), other.get());
    // Asking again clones the new shared material, so the result is neither the old instance nor
    // the shared object itself.
    EXPECT_NE(slot.GetMaterial(), other.get());
}

TEST(MaterialSlot, WithoutASharedMaterialThereIsNothingToClone) {
    MaterialSlot slot;
    EXPECT_EQ(slot.GetMaterial(), nullptr);
    EXPECT_EQ(slot.Current(), nullptr);
}

TEST(Material, ReadsFallBackWhenMissingOrOfAnotherType) {
    Material m;
    m.SetFloat("_Factor", 0.25f);
    m.SetColor("_BaseColor", {0.1f, 0.2f, 0.3f, 1});
    EXPECT_FLOAT_EQ(m.GetFloat("_Factor", 9), 0.25f);
    // A property stored as a colour is not converted when read as a float: the caller's fallback,
    // 9, comes back.
    EXPECT_FLOAT_EQ(m.GetFloat("_BaseColor", 9), 9);
    EXPECT_EQ(m.GetColor("_Factor", glm::vec4(7)), glm::vec4(7));
    EXPECT_EQ(m.GetTexture("_BaseColor"), nullptr);
    m.SetFloat("_Factor", 0.5f);  // overwrite, not a second entry
    EXPECT_EQ(m.Properties().size(), 2u);
}

TEST(Material, CloneIsIndependentAndKeepsBlendAndSidedness) {
    Material m("liquid");
    m.SetBlend(BlendMode::Additive);
    m.SetDoubleSided(true);
    m.SetTexture("_BaseMap", Texture::SolidColor({1, 1, 1, 1}));
    auto copy = m.Clone();
    EXPECT_NE(copy->Id(), m.Id());
    EXPECT_EQ(copy->Shader(), "liquid");
    EXPECT_EQ(copy->Blend(), BlendMode::Additive);
    EXPECT_TRUE(copy->IsTransparent());
    EXPECT_TRUE(copy->DoubleSided());
    // The clone points at the same texture object; pixels are not duplicated. Only the property
    // table is separate, as the next lines show.
    EXPECT_EQ(copy->GetTexture("_BaseMap"), m.GetTexture("_BaseMap"));
    copy->SetFloat("_Factor", 1);
    EXPECT_FALSE(m.HasProperty("_Factor"));
}

TEST(Material, EveryEditChangesTheVersion) {
    Material m;
    auto v = m.Version();
    m.SetFloat("_A", 1);
    EXPECT_NE(m.Version(), v);
    // Read again so that the blend edit is judged by itself and not by the change SetFloat already
    // made.
    v = m.Version();
    m.SetBlend(BlendMode::Alpha);
    EXPECT_NE(m.Version(), v);
}

}  // namespace
