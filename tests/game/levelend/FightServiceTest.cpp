// The arena's landing grid and the fight's steering centre.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/levelend/FightArenaPoints.h"
#include "game/levelend/FightService.h"

namespace {

using namespace Zorbit;

TEST(FightArenaPoints, RowsFillFromTheCentreOutwards) {
    Engine::Scene scene;
    auto& points = scene.CreateGameObject("points").AddComponent<FightArenaPoints>();
    points._offsets = {2.0f, 3.0f};
    points._countInRow = 5;
    points.GetGameObject().GetTransform().SetPosition({10.0f, 1.0f, 0.0f});

    struct Row {
        int count;
        std::vector<float> xs;  // in units of the row spacing, in point order
    };
    const std::vector<Row> rows = {
        {1, {0}},
        {2, {-0.5f, 0.5f}},
        {3, {0, 1, -1}},
        {4, {-0.5f, 0.5f, 1.5f, -1.5f}},
        {5, {0, 1, 2, -1, -2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.count);
        const std::vector<glm::vec3> got = points.GetPoints(row.count);
        ASSERT_EQ(got.size(), row.xs.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i].x, 10.0f + row.xs[i] * 2.0f) << i;
            EXPECT_FLOAT_EQ(got[i].y, 1.0f);
            EXPECT_FLOAT_EQ(got[i].z, 0.0f);
        }
    }
    // A second row starts one row spacing forward, filled the same way.
    const std::vector<glm::vec3> seven = points.GetPoints(7);
    ASSERT_EQ(seven.size(), 7u);
    EXPECT_FLOAT_EQ(seven[5].x, 10.0f - 1.0f);
    EXPECT_FLOAT_EQ(seven[6].x, 10.0f + 1.0f);
    EXPECT_FLOAT_EQ(seven[6].z, 3.0f);
    EXPECT_TRUE(points.GetPoints(0).empty());
}

TEST(FightServiceCentre, IsTheMeanOrZero) {
    EXPECT_EQ(FightService::CalcualteCenterOf({}), glm::vec3(0.0f));
    EXPECT_EQ(FightService::CalcualteCenterOf({{1, 0, 2}, {3, 2, 4}}), glm::vec3(2, 1, 3));
}

}  // namespace
