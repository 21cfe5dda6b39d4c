/*
 * Checks segment, ray and sphere-overlap queries against small scenes of boxes, spheres and
 * capsules whose hit points can be worked out by hand. Colliders are placed through the fixture's
 * helpers, a query is run, and the name, distance, point or normal it returns is compared with the
 * expected value. Colliders stay in the fixture's scene until it is cleared, so a loop that builds
 * a new arrangement on each pass calls scene.Clear() before the next one. Layer names are shared
 * outside the scene; the fixture's SetUp resets them before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace Engine;
using EngineTest::ExpectNear;

namespace {

class Linecast : public EngineTest::PhysicsScene {
protected:
    // Turns a miss into the string "none", so hits and misses compare in one EXPECT_EQ and a
    // failure prints the object's name. No test object may therefore be called "none".
    static std::string HitName(const std::optional<RaycastHit>& hit) {
        return hit ? hit->collider->GetGameObject().GetName() : "none";
    }
};

// Three shapes along +z, created in every order: the nearest entry wins whatever the
// registry order, from either end of the segment.
TEST_F(Linecast, FirstColliderAlongTheSegmentWins) {
    // Must start sorted: std::next_permutation returns false after the last ordering, so only an
    // ascending start visits all six.
    std::array<int, 3> order{0, 1, 2};
    do {
        SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2]);
        for (int which : order) {
            // The default box is 1 unit wide, so its near face is at 3 - 0.5 = 2.5.
            if (which == 0) Box("box", {0, 0, 3});
            if (which == 1) Sphere("sphere", {0, 0, 6});
            if (which == 2) Place("capsule", {0, 0, 9}).AddComponent<CapsuleCollider>();
        }
        const auto forward = Physics::Linecast({0, 0, 0}, {0, 0, 20});
        // Stops the test on a miss, because the lines below dereference the optional.
        ASSERT_TRUE(forward);
        EXPECT_EQ(HitName(forward), "box");
        EXPECT_FLOAT_EQ(forward->distance, 2.5f);
        ExpectNear(forward->point, {0, 0, 2.5f});
        ExpectNear(forward->normal, {0, 0, -1});

        // The capsule's far side is at z = 9 + 0.5 = 9.5, which is 20 - 9.5 = 10.5 from this
        // start.
        const auto backward = Physics::Linecast({0, 0, 20}, {0, 0, 0});
        EXPECT_EQ(HitName(backward), "capsule");
        ASSERT_TRUE(backward);
        EXPECT_FLOAT_EQ(backward->distance, 10.5f);  // capsule side, radius 0.5

        // The two end points bracket the face at 2.5: stopping 0.01 short misses, while ending
        // exactly on it counts as a hit.
        const auto shortOfAll = Physics::Linecast({0, 0, 0}, {0, 0, 2.49f});
        EXPECT_FALSE(shortOfAll);
        const auto endingOnFace = Physics::Linecast({0, 0, 0}, {0, 0, 2.5f});
        EXPECT_EQ(HitName(endingOnFace), "box");
        // Removes this pass's shapes; left in place, they would be hit in the next pass and hide
        // the effect of its creation order.
        scene.Clear();
    } while (std::next_permutation(order.begin(), order.end()));
}

// The blocker is nearer, so the target can be returned only when the mask leaves layer 5 out.
// Excluded colliders are passed through and do not end the search.
TEST_F(Linecast, LayerMaskDecidesWhatHidesTheTarget) {
    Box("blocker", {0, 0, 3}).GetGameObject().SetLayer(5);
    Box("target", {0, 0, 6}).GetGameObject().SetLayer(3);
    // The names must be set before the rows are built, since GetMask looks them up while the array
    // is being initialised.
    LayerMask::SetName(3, "Target");
    LayerMask::SetName(5, "Blocker");
    struct Row {
        const char* name;
        std::uint32_t mask;
        const char* expected;
    };
    const Row rows[] = {
        {"everything", Physics::kAllLayers, "blocker"},
        {"both by number", LayerMask::GetMask({3, 5}), "blocker"},
        {"target only", LayerMask::GetMask({3}), "target"},
        {"target by name", LayerMask::GetMask({"Target"}), "target"},
        {"blocker by name", LayerMask::GetMask({"Blocker"}), "blocker"},
        {"other layers", ~LayerMask::GetMask({3, 5}), "none"},
        {"nothing", LayerMask::kNothing, "none"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(HitName(Physics::Linecast({0, 0, 0}, {0, 0, 10}, row.mask)), row.expected)
            << row.name;
    }
}

// A name that was never set gives -1 from NameToLayer, but in GetMask it only logs a warning and
// adds no bit. Layer numbers outside 0 to 31 throw instead.
TEST_F(Linecast, LayerNamesAndBadInput) {
    LayerMask::SetName(7, "Coins");
    EXPECT_EQ(LayerMask::NameToLayer("Coins"), 7);
    EXPECT_EQ(LayerMask::NameToLayer("Heads"), -1);
    EXPECT_EQ(LayerMask::LayerToName(7), "Coins");
    {
        // The capture is alive only inside this block, so it sees the warning from this one
        // GetMask call. The known name still contributes its bit: 1 << 7 = 128.
        LogCapture log;
        EXPECT_EQ(LayerMask::GetMask({"Coins", "Heads"}), 1u << 7);
        EXPECT_EQ(log.Count(LogLevel::Warning, "'Heads'"), 1);
    }
    // Layer 31 is the highest valid one and uses the top bit of the 32-bit mask, hence the
    // unsigned literal.
    EXPECT_EQ(LayerMask::GetMask({31}), 0x80000000u);
    EXPECT_THROW(LayerMask::GetMask({32}), std::out_of_range);
    EXPECT_THROW(LayerMask::GetMask({-1}), std::out_of_range);
    EXPECT_THROW(LayerMask::SetName(32, "x"), std::out_of_range);
}

// Queries skip triggers unless the last argument is true. By default the segment passes through
// the nearer trigger and reports the solid box behind it.
TEST_F(Linecast, TriggersAreHitOnlyWhenAsked) {
    Sphere("trigger", {0, 0, 3}, 0.5f, true);
    Box("solid", {0, 0, 6});
    EXPECT_EQ(HitName(Physics::Linecast({0, 0, 0}, {0, 0, 10})), "solid");
    EXPECT_EQ(HitName(Physics::Linecast({0, 0, 0}, {0, 0, 10}, Physics::kAllLayers, true)),
              "trigger");
    EXPECT_EQ(Physics::LinecastAll({0, 0, 0}, {0, 0, 10}).size(), 1u);
    EXPECT_EQ(Physics::LinecastAll({0, 0, 0}, {0, 0, 10}, Physics::kAllLayers, true).size(), 2u);
    // The query sphere sits at the trigger's centre, so an empty result can come only from the
    // trigger filter and not from distance.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 3}, 0.1f).empty());
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 0.1f, Physics::kAllLayers, true).size(), 1u);
}

// A collider that is disabled, on an inactive object or under an inactive parent is not hit;
// the one behind it is. Restoring it makes it the nearest again.
TEST_F(Linecast, DisabledCollidersAndInactiveObjectsAreNotHit) {
    struct Row {
        const char* name;
        // One function both takes the collider out (off = true) and restores it (off = false). The
        // lambdas capture nothing, which lets them convert to a plain function pointer.
        void (*apply)(BoxCollider& near, bool off);
    };
    const Row rows[] = {
        {"collider disabled", [](BoxCollider& c, bool off) { c.SetEnabled(!off); }},
        {"object inactive", [](BoxCollider& c, bool off) { c.GetGameObject().SetActive(!off); }},
        {"parent inactive",
         [](BoxCollider& c, bool off) {
             // GetParent() is dereferenced without a check, which holds because the loop below
             // always places "near" under "parent".
             c.GetTransform().GetParent()->GetGameObject().SetActive(!off);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject& parent = Place("parent", {0, 0, 0});
        auto& near = Place("near", {0, 0, 3}, &parent).AddComponent<BoxCollider>();
        Box("far", {0, 0, 6});
        row.apply(near, true);
        EXPECT_EQ(HitName(Physics::Linecast({0, 0, 0}, {0, 0, 10})), "far");
        // The far box starts at z = 5.5, beyond this sphere's reach of 3.2, so an empty result
        // shows that overlap queries drop the near box too.
        EXPECT_TRUE(Physics::OverlapSphere({0, 0, 3}, 0.2f).empty());
        row.apply(near, false);
        EXPECT_EQ(HitName(Physics::Linecast({0, 0, 0}, {0, 0, 10})), "near");
        scene.Clear();
    }
    // Added to an inactive object: joins only when the object is activated.
    GameObject& later = Place("later", {0, 0, 3});
    // Deactivate first, then add: the collider has to be created while its object is already
    // inactive for this case to be covered.
    later.SetActive(false);
    later.AddComponent<SphereCollider>();
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 10}));
    later.SetActive(true);
    EXPECT_EQ(HitName(Physics::Linecast({0, 0, 0}, {0, 0, 10})), "later");
    // Destroyed: hit until the end of the frame that destroys it, then gone.
    Destroy(later);
    // Destroy only takes effect when a frame ends, so a Step is needed before the miss can be
    // expected. The reference must not be used after it.
    Step();
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 10}));
}

// One row of the box table. Start, end, point and normal are in world space, while scale, centre
// and size are the local values given to the box and its parent.
struct BoxPose {
    const char* name;
    glm::vec3 parentScale;
    glm::vec3 euler;
    glm::vec3 scale;
    glm::vec3 center;
    glm::vec3 size;
    glm::vec3 start;
    glm::vec3 end;
    glm::vec3 point;
    glm::vec3 normal;
};

TEST_F(Linecast, RotatedAndScaledBoxHitPoints) {
    // Half the diagonal of a unit square, about 0.7071: how far a unit box turned by 45 degrees
    // reaches along x and z.
    const float d = std::sqrt(0.5f);
    // Expected values follow from the half extents. Parent scale 3 gives 0.5 * 3 = 1.5. A centre
    // offset of 1 under scale 2 moves the centre to 2 with half size 1, so the near face is at 1.
    // The diamond's faces lie on |x| + |z| = d, so at z = 0.2 the left one is at x = 0.2 - d. The
    // tilted top plane is 1 from the centre, and a vertical line meets it at 1 / cos 30 = 1.155.
    // With negative scale the normal must still point outwards, towards the start.
    const BoxPose rows[] = {
        {"long side turned onto z",
         glm::vec3(1),
         {0, 90, 0},
         glm::vec3(1),
         glm::vec3(0),
         {4, 2, 2},
         {0, 0, -10},
         {0, 0, 10},
         {0, 0, -2},
         {0, 0, -1}},
        {"parent scale",
         {1, 1, 3},
         glm::vec3(0),
         glm::vec3(1),
         glm::vec3(0),
         glm::vec3(1),
         {0, 0, -10},
         {0, 0, 10},
         {0, 0, -1.5f},
         {0, 0, -1}},
        {"diamond face",
         glm::vec3(1),
         {0, 45, 0},
         glm::vec3(1),
         glm::vec3(0),
         glm::vec3(1),
         {-5, 0, 0.2f},
         {5, 0, 0.2f},
         {0.2f - d, 0, 0.2f},
         {-d, 0, d}},
        {"own scale then rotation",
         glm::vec3(1),
         {0, 90, 0},
         {2, 1, 1},
         glm::vec3(0),
         glm::vec3(1),
         {0, 0, -5},
         {0, 0, 5},
         {0, 0, -1},
         {0, 0, -1}},
        {"scaled centre offset",
         glm::vec3(1),
         glm::vec3(0),
         glm::vec3(2),
         {0, 0, 1},
         glm::vec3(1),
         {0, 0, 0},
         {0, 0, 5},
         {0, 0, 1},
         {0, 0, -1}},
        {"negative scale",
         glm::vec3(1),
         glm::vec3(0),
         {1, 1, -2},
         glm::vec3(0),
         glm::vec3(1),
         {0, 0, 5},
         {0, 0, -5},
         {0, 0, 1},
         {0, 0, 1}},
        {"tilted top face",
         glm::vec3(1),
         {30, 0, 0},
         glm::vec3(1),
         glm::vec3(0),
         {2, 2, 2},
         {0, 10, 0},
         {0, -10, 0},
         {0, 1.0f / std::cos(glm::radians(30.0f)), 0},
         {0, std::cos(glm::radians(30.0f)), std::sin(glm::radians(30.0f))}},
    };
    for (const BoxPose& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject& parent = Place("parent", {0, 0, 0});
        // The scale goes on the parent and the box is its child, so the collider has to combine
        // both transforms.
        parent.GetTransform().SetLocalScale(row.parentScale);
        GameObject& go = Place("box", {0, 0, 0}, &parent);
        go.GetTransform().SetLocalEulerAngles(row.euler);
        go.GetTransform().SetLocalScale(row.scale);
        go.AddComponent<BoxCollider>(row.center, row.size);
        const auto hit = Physics::Linecast(row.start, row.end);
        // A miss here ends the whole test, so later rows are not run; the trace names the row that
        // failed.
        ASSERT_TRUE(hit);
        ExpectNear(hit->point, row.point);
        ExpectNear(hit->normal, row.normal);
        // Distance is measured in world units from the start, so it is derived from the expected
        // point and not stored in the row.
        EXPECT_NEAR(hit->distance, glm::length(row.point - row.start), 1e-4f);
        scene.Clear();
    }
}

// A moved or re-sized collider is hit where it is now (the cached world shape follows).
TEST_F(Linecast, FollowsMovesOfTheObjectItsParentAndItsValues) {
    GameObject& parent = Place("parent", {0, 0, 0});
    auto& box = Place("box", {0, 0, 5}, &parent).AddComponent<BoxCollider>();
    // Querying before anything moves gives the shape a chance to be cached, so the later queries
    // show that it is refreshed. Near face: 5 - 0.5 = 4.5.
    EXPECT_FLOAT_EQ(Physics::Linecast({0, 0, 0}, {0, 0, 10})->distance, 4.5f);
    // Moving only the parent carries the box to z = 7, so its near face is at 6.5.
    parent.GetTransform().SetPosition({0, 0, 2});
    EXPECT_FLOAT_EQ(Physics::Linecast({0, 0, 0}, {0, 0, 10})->distance, 6.5f);
    // The depth grows from 1 to 3 around the same centre, so the near face moves to 7 - 1.5 = 5.5.
    box.SetSize({1, 1, 3});
    EXPECT_FLOAT_EQ(Physics::Linecast({0, 0, 0}, {0, 0, 10})->distance, 5.5f);
    // Local zero puts the box on its parent at z = 2. With half depth 1.5 it spans 0.5 to 3.5,
    // which the bounds below confirm.
    box.GetTransform().SetLocalPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(Physics::Linecast({0, 0, 0}, {0, 0, 10})->distance, 0.5f);
    const Bounds b = box.Bounds();
    ExpectNear(b.min, {-0.5f, -0.5f, 0.5f});
    ExpectNear(b.max, {0.5f, 0.5f, 3.5f});
}

// A sphere stays a sphere under uneven scale: the radius is multiplied by the largest absolute
// factor, here max(1, 3, 2) * 0.5 = 1.5. The bounds use that radius on every axis.
TEST_F(Linecast, SphereScalesByTheLargestAxis) {
    auto& sphere = Sphere("sphere", {0, 0, 0}, 0.5f);
    sphere.GetTransform().SetLocalScale({1, 3, -2});
    const auto hit = Physics::Linecast({0, 0, -10}, {0, 0, 10});
    ASSERT_TRUE(hit);
    ExpectNear(hit->point, {0, 0, -1.5f});
    ExpectNear(sphere.Bounds().max, glm::vec3(1.5f));
}

// One capsule row. Direction picks the long axis: 0 is x, 1 is y, 2 is z. When hits is false,
// point and normal are placeholders that are not compared.
struct CapsuleRow {
    const char* name;
    int direction;
    glm::vec3 euler;
    float radius;
    float height;
    glm::vec3 start;
    glm::vec3 end;
    bool hits;
    glm::vec3 point;
    glm::vec3 normal;
};

TEST_F(Linecast, CapsuleHits) {
    // Height includes both caps. Radius 0.5 and height 3 give a straight part from -1 to 1 and
    // tips at 1.5 and -1.5. Off centre by 0.3, the cap is met at 1 + sqrt(0.25 - 0.09) = 1.4, with
    // normal (0.3, 0.4) / 0.5 = (0.6, 0.8). A height below twice the radius, such as 0.4, leaves
    // no straight part, so the shape is a sphere of radius 0.5.
    const CapsuleRow rows[] = {
        {"side",
         1,
         glm::vec3(0),
         0.5f,
         3,
         {0, 0.9f, -5},
         {0, 0.9f, 5},
         true,
         {0, 0.9f, -0.5f},
         {0, 0, -1}},
        {"top of cap",
         1,
         glm::vec3(0),
         0.5f,
         3,
         {0, 10, 0},
         {0, -10, 0},
         true,
         {0, 1.5f, 0},
         {0, 1, 0}},
        {"cap off centre",
         1,
         glm::vec3(0),
         0.5f,
         3,
         {0.3f, 10, 0},
         {0.3f, -10, 0},
         true,
         {0.3f, 1.4f, 0},
         {0.6f, 0.8f, 0}},
        {"past the cap's rim",
         1,
         glm::vec3(0),
         0.5f,
         3,
         {0, 1.9f, -5},
         {0, 1.9f, 5},
         false,
         glm::vec3(0),
         glm::vec3(0)},
        {"x axis",
         0,
         glm::vec3(0),
         0.5f,
         3,
         {10, 0, 0},
         {-10, 0, 0},
         true,
         {1.5f, 0, 0},
         {1, 0, 0}},
        {"z axis turned onto x",
         2,
         {0, 90, 0},
         0.5f,
         3,
         {10, 0, 0},
         {-10, 0, 0},
         true,
         {1.5f, 0, 0},
         {1, 0, 0}},
        {"beside",
         1,
         glm::vec3(0),
         0.5f,
         3,
         {0.6f, 0, -5},
         {0.6f, 0, 5},
         false,
         glm::vec3(0),
         glm::vec3(0)},
        {"short is a sphere",
         1,
         glm::vec3(0),
         0.5f,
         0.4f,
         {0, 10, 0},
         {0, -10, 0},
         true,
         {0, 0.5f, 0},
         {0, 1, 0}},
        {"along the axis from below",
         1,
         glm::vec3(0),
         0.25f,
         2,
         {0, -10, 0},
         {0, 10, 0},
         true,
         {0, -1, 0},
         {0, -1, 0}},
    };
    for (const CapsuleRow& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject& go = Place("capsule", {0, 0, 0});
        go.GetTransform().SetEulerAngles(row.euler);
        go.AddComponent<CapsuleCollider>(row.radius, row.height, row.direction);
        const auto hit = Physics::Linecast(row.start, row.end);
        // Compares hit or miss first, so the optional is read only when a value is expected and
        // present.
        ASSERT_EQ(hit.has_value(), row.hits);
        if (hit) {
            ExpectNear(hit->point, row.point);
            ExpectNear(hit->normal, row.normal);
        }
        scene.Clear();
    }
}

// A start inside a shape is reported as an immediate hit: distance 0, the point at the start, and
// a normal opposite to the segment's direction, as there is no entry face.
TEST_F(Linecast, SegmentStartingInsideHitsAtDistanceZero) {
    Box("box", {0, 0, 0}, glm::vec3(2));
    Sphere("sphere", {10, 0, 0}, 1.0f);
    Place("capsule", {20, 0, 0}).AddComponent<CapsuleCollider>();
    // One start inside each shape. The last lies in the capsule's upper cap: 0.4 above the cap
    // centre and 0.2 aside is 0.447, less than the radius of 0.5.
    for (const glm::vec3 start :
         {glm::vec3(0.5f, 0, 0), glm::vec3(10.5f, 0, 0), glm::vec3(20, 0.9f, 0.2f)}) {
        const auto hit = Physics::Linecast(start, start + glm::vec3(0, 0, 0.1f));
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->distance, 0.0f);
        ExpectNear(hit->point, start);
        ExpectNear(hit->normal, {0, 0, -1});
        // A segment of zero length has no direction, so only its distance is checked and not its
        // normal.
        const auto point = Physics::Linecast(start, start);
        ASSERT_TRUE(point);
        EXPECT_EQ(point->distance, 0.0f);
    }
    // The same zero-length query in the gap between the box, which ends at x = 1, and the sphere,
    // which begins at x = 9, hits nothing.
    EXPECT_FALSE(Physics::Linecast({5, 0, 0}, {5, 0, 0}));
}

TEST_F(Linecast, AllHitsAreSortedAndRaysRespectMaxDistance) {
    // Created out of distance order, so the expected a, b, c can come only from sorting.
    Sphere("c", {0, 0, 9});
    Box("a", {0, 0, 3});
    Box("b", {0, 0, 6});
    std::vector<RaycastHit> buffer;
    ASSERT_EQ(Physics::LinecastAll({0, 0, 0}, {0, 0, 20}, buffer), 3);
    std::vector<std::string> names;
    for (const RaycastHit& h : buffer) names.push_back(h.collider->GetGameObject().GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
    // The start at z = 7 leaves "c" behind it, and the far face of "b" at 6.5 is met first, 0.5
    // away.
    ASSERT_EQ(Physics::LinecastAll({0, 0, 7}, {0, 0, 0}, buffer), 2);  // refills, reversed
    EXPECT_EQ(buffer[0].collider->GetGameObject().GetName(), "b");
    EXPECT_FLOAT_EQ(buffer[0].distance, 0.5f);

    // "c" begins at 8.5, just past the limit. If the direction of length 7 were not normalised,
    // the ray would reach it.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 7}, 8.49f).size(), 2u);  // unit length
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).size(), 3u);         // infinite
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 2.49f)), "none");
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 2.5f)), "a");
    // A zero direction or a negative maximum distance gives no hit, and neither throws.
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, {0, 0, 0})), "none");
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, {0, 0, 1}, -1.0f)), "none");
}

TEST_F(Linecast, OverlapSphereFindsTouchingShapes) {
    Box("box", {0, 0, 0});
    Sphere("sphere", {3, 0, 0});
    Place("capsule", {6, 0, 0}).AddComponent<CapsuleCollider>();
    struct Row {
        glm::vec3 center;
        float radius;
        std::vector<std::string> expected;
    };
    // Along x the box ends at 0.5 and the sphere begins at 2.5, so from 1.5 a radius of 1 exactly
    // touches both, which counts, and 0.9 reaches neither.
    const Row rows[] = {
        {{0, 0, 0}, 0.1f, {"box"}},
        {{1.5f, 0, 0}, 1.0f, {"box", "sphere"}},
        {{1.5f, 0, 0}, 0.9f, {}},
        {{6, 1.3f, 0}, 0.31f, {"capsule"}},  // above the default cap: 1 + 0.3
        {{6, 1.3f, 0}, 0.29f, {}},
        {{3, 0, 0}, 10.0f, {"box", "sphere", "capsule"}},
    };
    // Shared by all rows on purpose: a query that appended without clearing would fail the rows
    // that expect nothing.
    std::vector<Collider*> found;
    for (const Row& row : rows) {
        Physics::OverlapSphere(row.center, row.radius, found);
        std::vector<std::string> names;
        for (Collider* c : found) names.push_back(c->GetGameObject().GetName());
        // Comparing vectors also fixes the order, which here is the order of creation.
        EXPECT_EQ(names, row.expected)
            << row.center.x << "," << row.center.y << " r " << row.radius;
    }
}

}  // namespace
