// The arena borders: box and disc clamps in the border object's own space, and the arena's
// border lookup.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/levelend/FightArena.h"
#include "game/levelend/RectArenaBorder.h"
#include "game/levelend/RoundArenaBorder.h"

namespace {

using namespace Zorbit;

struct ClampCase {
    glm::vec3 in;
    glm::vec3 out;
};

void ExpectNear(const glm::vec3& got, const glm::vec3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

// A box 4 x 2 x 6 about local (0, 1, 0), on an object at (10, 0, 0) turned 90 degrees about y:
// its local x runs along world -z and its local z along world +x.
TEST(RectArenaBorder, ClampsEachAxisInItsOwnSpace) {
    Engine::Scene scene;
    auto& border = scene.CreateGameObject("Border").AddComponent<RectArenaBorder>();
    border.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    border.GetTransform().SetRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    border._bounds = {{0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 6.0f}};
    const std::vector<ClampCase> cases = {
        {{10.0f, 1.0f, 0.0f}, {10.0f, 1.0f, 0.0f}},    // inside
        {{11.0f, 0.5f, -1.0f}, {11.0f, 0.5f, -1.0f}},  // inside, off centre
        {{20.0f, 1.0f, 0.0f}, {13.0f, 1.0f, 0.0f}},    // past local +z (3)
        {{10.0f, 1.0f, 9.0f}, {10.0f, 1.0f, 2.0f}},    // past local -x (2)
        {{0.0f, 5.0f, -9.0f}, {7.0f, 2.0f, -2.0f}},    // a corner, above the box
        {{10.0f, -4.0f, 0.0f}, {10.0f, 0.0f, 0.0f}},   // below
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << ", " << c.in.y << ", " << c.in.z);
        ExpectNear(border.ClampPosition(c.in), c.out);
    }
}

TEST(RoundArenaBorder, PullsPointsOutsideTheDiscInAndKeepsTheirHeight) {
    Engine::Scene scene;
    auto& border = scene.CreateGameObject("Border").AddComponent<RoundArenaBorder>();
    border.GetTransform().SetPosition({0.0f, 2.0f, 50.0f});
    border._radius = 5.0f;
    const std::vector<ClampCase> cases = {
        {{0.0f, 2.0f, 50.0f}, {0.0f, 2.0f, 50.0f}},
        {{3.0f, 9.0f, 54.0f}, {3.0f, 9.0f, 54.0f}},  // exactly on the rim
        {{6.0f, 2.0f, 58.0f}, {3.0f, 2.0f, 54.0f}},  // 10 out along (3, 4)
        {{-20.0f, 0.0f, 50.0f}, {-5.0f, 0.0f, 50.0f}},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << ", " << c.in.y << ", " << c.in.z);
        ExpectNear(border.ClampPosition(c.in), c.out);
    }
}

TEST(FightArena, FindsTheBorderBelowItOrLetsEverythingThrough) {
    Engine::Scene scene;
    auto& arena = scene.CreateGameObject("Arena").AddComponent<FightArena>();
    const glm::vec3 far(100.0f, 3.0f, -100.0f);
    EXPECT_EQ(arena.GetArenaBorder().ClampPosition(far), far);
    Engine::GameObject& ring = scene.CreateGameObject("Ring", &arena.GetTransform());
    auto& border = ring.AddComponent<RoundArenaBorder>();
    border._radius = 2.0f;
    ring.SetActive(false);
    EXPECT_EQ(&arena.GetArenaBorder(), &border) << "an inactive border still counts";
}

}  // namespace
