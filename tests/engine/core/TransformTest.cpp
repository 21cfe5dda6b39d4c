/*
 * Checks Transform against poses worked out by hand: conversion between local and world space,
 * cached world values, reparenting, setters in world space and the order of children. The
 * hierarchy tests share a fixture of three nested transforms with rotation at each level and
 * non-uniform scale in the middle, while the plain tests build their own scene. Angles are in
 * degrees, and poses are compared with a tolerance because floats pass through several
 * multiplications.
 */
#include <gtest/gtest.h>

#include "engine/ExpectNear.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

using namespace Engine;

namespace {

using EngineTest::ExpectNear;

float AngleBetween(const glm::quat& a, const glm::quat& b) {
    return Quaternion::Angle(a, b);
}

// A rotated, non-uniformly scaled parent under a rotated grandparent: the setting in which
// matrix order, scale order or a stale cache show up.
class TransformHierarchy : public ::testing::Test {
protected:
    TransformHierarchy()
        : grand(scene.CreateGameObject("grand").GetTransform()),
          parent(scene.CreateGameObject("parent", &grand).GetTransform()),
          child(scene.CreateGameObject("child", &parent).GetTransform()) {
        grand.SetLocalPosition({10, 0, 0});
        grand.SetLocalRotation(Quaternion::Euler(0, 0, 30));
        parent.SetLocalPosition({1, 2, 3});
        parent.SetLocalRotation(Quaternion::Euler(0, 90, 0));
        parent.SetLocalScale({2, 1, 0.5f});
        child.SetLocalPosition({1, 0, 2});
        child.SetLocalRotation(Quaternion::Euler(20, 0, 0));
    }

    // The order of these members matters: they are initialised from top to bottom, and each
    // transform is created under the one before it.
    Scene scene;
    Transform& grand;
    Transform& parent;
    Transform& child;
};

TEST_F(TransformHierarchy, WorldPointMatchesHandComputedChain) {
    // Removes the fixture's 30 degree roll, so that grand only adds 10 on x and the chain can be
    // followed by hand.
    grand.SetLocalRotation(Quaternion::Identity);
    // parent: scale (2,1,0.5) then yaw 90 (x -> -z, z -> x), then move by (1,2,3); then +10 x.
    // child local (1,0,2) -> scaled (2,0,1) -> rotated (1,0,-2) -> (2,2,1) -> (12,2,1).
    ExpectNear(child.Position(), {12, 2, 1});
    // The parent's own origin ignores its scale and rotation: (1,2,3) plus 10 on x gives (11,2,3).
    ExpectNear(parent.TransformPoint({0, 0, 0}), {11, 2, 3});
    ExpectNear(parent.LossyScale(), {2, 1, 0.5f});
}

TEST_F(TransformHierarchy, PointAndVectorConversionsRoundTrip) {
    // The origin, a mixed-sign point, a far one and a tiny one, so that errors growing with
    // distance or hiding near zero both show.
    const glm::vec3 points[] = {{0, 0, 0}, {1, -2, 3}, {-5, 0.5f, 100}, {0.001f, 0, -0.001f}};
    for (const glm::vec3& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y << "," << p.z);
        ExpectNear(child.InverseTransformPoint(child.TransformPoint(p)), p, 1e-3f);
        // Both directions are tried, since an inverse must undo the conversion from either side.
        ExpectNear(child.TransformPoint(child.InverseTransformPoint(p)), p, 1e-3f);
        ExpectNear(child.InverseTransformVector(child.TransformVector(p)), p, 1e-3f);
        ExpectNear(child.InverseTransformDirection(child.TransformDirection(p)), p, 1e-3f);
        // A direction keeps its length whatever the scale; a vector does not.
        EXPECT_NEAR(glm::length(child.TransformDirection(p)), glm::length(p), 1e-3f);
    }
    // A vector takes the parent's x scale of 2 along its right axis; grand has no scale to add.
    ExpectNear(parent.TransformVector({1, 0, 0}), parent.Right() * 2.0f);
}

TEST_F(TransformHierarchy, AncestorChangeReachesCachedDescendants) {
    const glm::vec3 before = child.Position();  // caches the whole chain
    const auto version = child.ChangeVersion();
    const auto grandVersion = grand.ChangeVersion();
    grand.SetLocalPosition(grand.LocalPosition() + glm::vec3(0, 5, 0));
    // grand has no parent, so its own rotation does not turn its position, and the subtree moves
    // by exactly 5 on y.
    ExpectNear(child.Position(), before + glm::vec3(0, 5, 0));
    // Versions are compared only for being different; nothing here relies on their size or on how
    // far they advance.
    EXPECT_NE(child.ChangeVersion(), version);
    EXPECT_NE(grand.ChangeVersion(), grandVersion);

    // A change below must not disturb the ancestors' versions.
    const auto parentVersion = parent.ChangeVersion();
    child.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(parent.ChangeVersion(), parentVersion);

    // A subtree that was clean, moved under a dirty parent, must follow that parent.
    Transform& other = scene.CreateGameObject("other").GetTransform();
    other.SetLocalPosition({0, 1, 0});
    (void)child.Position();
    other.SetLocalPosition({0, 7, 0});  // dirty, not read
    // With `false` the child keeps its local position, set to zero above, so its world position
    // must equal that of its new parent.
    child.SetParent(&other, false);
    // Moves a parent that is already dirty. If a change were passed on only by a clean transform,
    // this one would not reach the child, which would keep its stale position.
    other.SetLocalPosition({0, 9, 0});
    ExpectNear(child.Position(), {0, 9, 0});
}

TEST_F(TransformHierarchy, SetParentKeepsWorldPoseOnlyWhenAsked) {
    Transform& target = scene.CreateGameObject("target").GetTransform();
    target.SetLocalPosition({-3, 4, 1});
    target.SetLocalRotation(Quaternion::Euler(10, 45, 0));
    target.SetLocalScale({3, 3, 3});

    // Cases run in sequence. Leaving the non-uniformly scaled parent, the child's world matrix
    // is skewed and cannot be kept whole; from then on it has no skew and must be kept exactly.
    struct Case {
        const char* name;
        Transform* newParent;
        bool wholeMatrixKept;
    };
    const Case cases[] = {
        {"skewed to root", nullptr, false},
        {"root to uniformly scaled", &target, true},
        {"scaled to rotated", &grand, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 position = child.Position();
        const glm::quat rotation = child.Rotation();
        // A point away from the origin depends on position, rotation and scale together, so it
        // reveals a lost scale that the first two checks would miss.
        const glm::vec3 probe = child.TransformPoint({0.5f, 0.25f, -1});
        child.SetParent(c.newParent, true);
        EXPECT_EQ(child.GetParent(), c.newParent);
        // Position and rotation must survive even when the skewed matrix cannot be kept whole.
        ExpectNear(child.Position(), position, 1e-3f);
        EXPECT_LT(AngleBetween(child.Rotation(), rotation), 0.05f);
        if (c.wholeMatrixKept) {
            ExpectNear(child.TransformPoint({0.5f, 0.25f, -1}), probe, 1e-3f);
        }
    }

    const glm::vec3 local = child.LocalPosition();
    const glm::vec3 world = child.Position();
    child.SetParent(&target, false);
    ExpectNear(child.LocalPosition(), local);
    // Guards the test itself: the world position must really jump, or keeping the local one would
    // prove nothing.
    EXPECT_GT(glm::length(child.Position() - world), 1.0f);
    // The same local numbers are now read in the space of the new parent.
    ExpectNear(child.Position(), target.TransformPoint(local));
}

TEST_F(TransformHierarchy, SettersInWorldSpaceUnderScaledParent) {
    child.SetPosition({4, 5, 6});
    ExpectNear(child.Position(), {4, 5, 6}, 1e-3f);
    const glm::quat r = Quaternion::Euler(0, 30, 10);
    child.SetRotation(r);
    EXPECT_LT(AngleBetween(child.Rotation(), r), 0.05f);
    // The target lies 10 ahead on z of the position set above, so forward must come out as world
    // +z whatever the parents' rotation and scale.
    child.LookAt(glm::vec3(4, 5, 16));
    ExpectNear(child.Forward(), {0, 0, 1});
    ExpectNear(child.Up(), {0, 1, 0});
}

TEST(Transform, AxesTranslateAndRotateFollowDesignerConventions) {
    Scene scene;
    Transform& t = scene.CreateGameObject("t").GetTransform();
    t.SetEulerAngles({0, 90, 0});
    // A yaw of 90 degrees turns forward from +z to +x and right from +x to -z.
    ExpectNear(t.Forward(), {1, 0, 0});
    ExpectNear(t.Right(), {0, 0, -1});
    ExpectNear(t.Up(), {0, 1, 0});
    t.Translate({0, 0, 2});  // along own forward
    ExpectNear(t.Position(), {2, 0, 0});
    t.Translate({0, 0, 2}, Space::World);
    ExpectNear(t.Position(), {2, 0, 2});
    t.Rotate({0, 90, 0});
    // Adds to the yaw of 90 already there, and 180 degrees points forward to -z.
    ExpectNear(t.Forward(), {0, 0, -1});
    // Self rotates around the own (pitched) axes, World around the world axes.
    t.SetEulerAngles({90, 0, 0});  // forward points down
    t.Rotate({0, 0, 1}, 90, Space::Self);
    // Turning around its own forward leaves that axis pointing down and swings up from +z to -x.
    ExpectNear(t.Forward(), {0, -1, 0});
    ExpectNear(t.Up(), {-1, 0, 0});
    t.SetEulerAngles({90, 0, 0});
    t.Rotate({0, 0, 1}, 90, Space::World);
    // The world z axis now coincides with the object's up, so up stays and forward swings from -y
    // to +x.
    ExpectNear(t.Forward(), {1, 0, 0});
    ExpectNear(t.Up(), {0, 0, 1});
}

TEST(Transform, ChildrenKeepHierarchyOrder) {
    Scene scene;
    Transform& root = scene.CreateGameObject("root").GetTransform();
    for (const char* name : {"a", "b", "c", "d"}) scene.CreateGameObject(name, &root);
    const auto names = [&root] {
        std::string s;
        for (int i = 0; i < root.ChildCount(); ++i) s += root.GetChild(i).GetGameObject().GetName();
        return s;
    };
    EXPECT_EQ(names(), "abcd");
    // Moves d from place 3 to place 1; b and c shift back by one.
    root.GetChild(3).SetSiblingIndex(1);
    EXPECT_EQ(names(), "adbc");
    root.GetChild(0).SetAsLastSibling();
    EXPECT_EQ(names(), "dbca");
    // Child 2 is c, and an index below zero puts it first.
    root.GetChild(2).SetSiblingIndex(-5);  // clamped
    EXPECT_EQ(names(), "cdba");
    EXPECT_EQ(root.Find("b")->GetSiblingIndex(), 2);

    Transform* b = root.Find("b");
    scene.CreateGameObject("hand", b);
    // A slash descends one level per name, so a grandchild is found by its path but not by its
    // bare name.
    EXPECT_EQ(root.Find("b/hand")->GetParent(), b);
    EXPECT_EQ(root.Find("hand"), nullptr);  // direct children only
    EXPECT_EQ(root.Find("b/nothing"), nullptr);

    b->SetParent(nullptr);
    EXPECT_EQ(names(), "cda");
    EXPECT_EQ(scene.RootCount(), 2);
    // Roots have a sibling order as well: b joins the scene's roots behind `root`, at index 1.
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    EXPECT_THROW(root.SetParent(&root), std::invalid_argument);
    // The first of "cda" is c, which now becomes a child of b and sets up the check below: b may
    // not be placed under something it already contains.
    root.GetChild(0).SetParent(b);
    EXPECT_THROW(b->SetParent(b->Find("c")), std::invalid_argument);  // own descendant
    // Only d and a are left here, so 5 is past the end.
    EXPECT_THROW((void)root.GetChild(5), std::out_of_range);

    Scene other;
    // A parent must belong to the same scene.
    EXPECT_THROW(b->SetParent(&other.CreateGameObject("x").GetTransform()), std::invalid_argument);
}

}  // namespace
