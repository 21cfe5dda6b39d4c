/*
 * Runs component queries, name lookups and activity checks against one small fixed tree that has
 * an inactive branch. Each tagged component carries a label, so a query's result and its order can
 * be compared as one string such as "r,b1,b1x,c". The tests move, rename or switch objects as they
 * go, so later expectations in a test depend on its earlier steps.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/engine/core/Journal.h"

using namespace Engine;

namespace {

struct Tag : Component {
    explicit Tag(std::string text) : label(std::move(text)) {}
    std::string label;
};
// Adds nothing to its base; it exists so that a query for Tag can be seen to match derived types,
// and a query for the derived type to skip plain tags.
struct SpecialTag : Tag {
    using Tag::Tag;
};

// Joins labels with commas in result order, and gives an empty string for no results. The pointers
// must not be null.
std::string Labels(const std::vector<Tag*>& tags) {
    std::string s;
    for (const Tag* t : tags) s += (s.empty() ? "" : ",") + t->label;
    return s;
}

// root(Tag r)
//   a (inactive)        Tag a
//     a1                Tag a1
//   b                   (no tag)
//     b1                SpecialTag b1, Tag b1x
//   c                   Tag c
class Queries : public ::testing::Test {
protected:
    Queries() {
        EngineTest::ResetEngineGlobals();
        root.AddComponent<Tag>("r");
        a.AddComponent<Tag>("a");
        scene.CreateGameObject("a1", &a.GetTransform()).AddComponent<Tag>("a1");
        b1.AddComponent<SpecialTag>("b1");
        b1.AddComponent<Tag>("b1x");
        c.AddComponent<Tag>("c");
        // Done last, after the tags are added. Only a itself is switched off; a1 keeps its own
        // active flag and is inactive through its parent.
        a.SetActive(false);
    }

    Scene scene;
    // Members initialise in declaration order, so the scene must come first and each parent before
    // its children. Creating a, b and c in this order also sets the sibling order that the
    // expected strings rely on.
    GameObject& root = scene.CreateGameObject("root");
    GameObject& a = scene.CreateGameObject("a", &root.GetTransform());
    GameObject& b = scene.CreateGameObject("b", &root.GetTransform());
    GameObject& b1 = scene.CreateGameObject("b1", &b.GetTransform());
    GameObject& c = scene.CreateGameObject("c", &root.GetTransform());
};

TEST_F(Queries, InChildrenIsSelfFirstThenDepthFirstInHierarchyOrder) {
    // The inactive a hides its whole branch, so a1 is missing too. Passing true brings both back
    // in their hierarchy places.
    EXPECT_EQ(Labels(root.GetComponentsInChildren<Tag>()), "r,b1,b1x,c");
    EXPECT_EQ(Labels(root.GetComponentsInChildren<Tag>(true)), "r,a,a1,b1,b1x,c");
    EXPECT_EQ(root.GetComponentInChildren<SpecialTag>()->label, "b1");
    EXPECT_EQ(b.GetComponentInChildren<Tag>()->label, "b1");  // derived types match
    EXPECT_EQ(a.GetComponentInChildren<Tag>(), nullptr);      // inactive itself
    EXPECT_EQ(a.GetComponentInChildren<Tag>(true)->label, "a");

    // Hierarchy order, not creation order, decides.
    c.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(Labels(root.GetComponentsInChildren<Tag>()), "r,c,b1,b1x");
    root.GetComponent<Tag>()->SetEnabled(false);  // enabled does not matter to queries
    EXPECT_EQ(root.GetComponentInChildren<Tag>()->label, "r");
}

TEST_F(Queries, InParentIsSelfFirstThenAncestorsSkippingInactive) {
    EXPECT_EQ(b1.GetComponentInParent<Tag>()->label, "b1");
    EXPECT_EQ(b.GetComponentInParent<Tag>()->label, "r");
    EXPECT_EQ(b.GetComponentInParent<SpecialTag>(), nullptr);
    // a1 has no member in the fixture, so it is reached as the first child of a.
    GameObject& a1 = a.GetTransform().GetChild(0).GetGameObject();
    a1.GetComponent<Tag>()->label = "a1";
    EXPECT_EQ(a1.GetComponentInParent<Tag>()->label, "r");  // inactive a1 and a are skipped
    EXPECT_EQ(a1.GetComponentInParent<Tag>(true)->label, "a1");
    // Leaving the inactive parent is enough to make a1 active, with no SetActive call on it. The
    // search below then climbs past a1, whose own tag is not a SpecialTag, to b1.
    a1.GetTransform().SetParent(&b1.GetTransform());
    EXPECT_TRUE(a1.ActiveInHierarchy());
    EXPECT_EQ(a1.GetComponentInParent<SpecialTag>()->label, "b1");
}

TEST_F(Queries, ActivityFollowsAncestorsAndLayerIsBounded) {
    root.SetActive(false);
    EXPECT_FALSE(b1.ActiveInHierarchy());
    // Its own flag is untouched by the ancestor's, which is why b1 comes back as soon as the root
    // does.
    EXPECT_TRUE(b1.ActiveSelf());
    EXPECT_EQ(scene.Find("b1"), nullptr);
    EXPECT_EQ(scene.Find("b1", true), &b1);
    root.SetActive(true);
    a.SetActive(true);
    EXPECT_TRUE(a.GetTransform().GetChild(0).GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(scene.Find("a1"), &a.GetTransform().GetChild(0).GetGameObject());

    for (int layer : {0, 31}) EXPECT_NO_THROW(root.SetLayer(layer));
    for (int layer : {-1, 32}) EXPECT_THROW(root.SetLayer(layer), std::out_of_range);
    // The rejected calls for -1 and 32 must leave the last accepted value in place.
    EXPECT_EQ(root.GetLayer(), 31);
}

}  // namespace
