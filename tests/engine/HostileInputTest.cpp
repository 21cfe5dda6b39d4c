// Designer data and files from outside that used to crash or misbehave: each row is an input a
// player's device or a content mistake can produce.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Font.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/storage/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIObject.h"
#include "tests/engine/core/Journal.h"

using namespace Engine;

namespace {

// Writes into the test temp directory and returns the path. Opening the stream truncates an
// existing file, so cases can reuse one name in turn, and the stream closes on return, before a
// caller reads the file back.
std::filesystem::path WriteFile(const std::string& name, const std::vector<unsigned char>& bytes) {
    const auto path = std::filesystem::path(testing::TempDir()) / name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return path;
}

TEST(HostileInput, BrokenFontFilesAreRefusedNotRead) {
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {
        {"empty file", {}},
        {"one byte", {0x00}},
        {"a header claiming 65535 tables", {0, 1, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0}},
        {"a table past the end of the file", {0,   1,   0, 0, 0, 1, 0, 0, 0, 0,  0, 0, 'h',  'e',
                                              'a', 'd', 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0x10, 0}},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the expected count at one; a single capture around
        // the loop would add the warnings up.
        LogCapture log;
        EXPECT_EQ(Font::Load(WriteFile("bad.ttf", c.bytes).string()), nullptr) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Warning, "not a TrueType font"), 1) << c.what;
    }
}

TEST(HostileInput, AFontBakedAtNoHeightIsRefused) {
    const std::string path = Font::FindDefaultPath("");
    ASSERT_FALSE(path.empty()) << "the default font is installed by scripts/setup";
    // NaN needs its own row because every ordered comparison with it is false: a test written as
    // height <= 0 refuses 0 and -4 but lets NaN through.
    for (float height : {0.0f, -4.0f, NAN}) {
        LogCapture log;
        EXPECT_EQ(Font::Load(path, height), nullptr) << height;
        EXPECT_EQ(log.Count(LogLevel::Warning, "bake height"), 1) << height;
    }
}

TEST(HostileInput, ACanvasReferenceOfZeroKeepsAFiniteScale) {
    EngineTest::ResetEngineGlobals();
    Scene scene;
    Canvas& canvas = CreateCanvas(scene, "ui");
    canvas.SetReferenceResolution({0, -5});
    // isfinite turns down NaN as well as both infinities.
    EXPECT_TRUE(std::isfinite(canvas.ScaleFactor()));
}

TEST(HostileInput, AnUnlimitedParticleCapDoesNotReserveItAll) {
    EngineTest::ResetEngineGlobals();
    Scene scene;
    auto& ps = scene.CreateGameObject("fx").AddComponent<ParticleSystem>();
    ps.main.maxParticles = INT_MAX;
    ps.Emit(10);  // used to reserve INT_MAX particles (tens of gigabytes)
    EXPECT_EQ(ps.ParticleCount(), 10);
}

TEST(HostileInput, DeeplyNestedJsonIsRefusedWithAReason) {
    // The brackets balance, so depth is the only ground for refusing this text.
    const std::string deep = std::string(300000, '[') + std::string(300000, ']');
    const Json::ReadResult read = Json::ParseOr(deep, nullptr);
    EXPECT_FALSE(read.Ok());
    EXPECT_NE(read.error.find("nested deeper"), std::string::npos) << read.error;
    // A depth of exactly kMaxJsonDepth still has to parse, which makes the limit inclusive.
    const std::string fine =
        std::string(Json::kMaxJsonDepth, '[') + std::string(Json::kMaxJsonDepth, ']');
    EXPECT_TRUE(Json::ParseOr(fine, nullptr).Ok());
}

TEST(HostileInput, HugeOrBrokenEmissionRatesFillToTheCapOrEmitNothing) {
    struct Case {
        const char* what;
        float rate;
        int expected;
    };
    // At 1e9 per second, 3 simulated seconds ask for 3e9 particles, more than an int holds
    // (2147483647), so the amount has to be limited before it becomes an int.
    const Case cases[] = {
        {"a rate far above the cap fills it", 1e9f, 100},
        {"infinity emits nothing", INFINITY, 0},
        {"NaN emits nothing", NAN, 0},
    };
    for (const Case& c : cases) {
        EngineTest::ResetEngineGlobals();
        Scene scene;
        auto& ps = scene.CreateGameObject("fx").AddComponent<ParticleSystem>();
        ps.main.maxParticles = 100;
        // Lifetimes of 10 seconds outlast the 4 seconds simulated in all, so no particle expires
        // before it is counted.
        ps.main.startLifetime = {10.0f, 10.0f};
        ps.main.duration = 5.0f;
        ps.emission.rateOverTime = c.rate;
        ps.Play();
        ps.Simulate(3.0f);
        EXPECT_EQ(ps.ParticleCount(), c.expected) << c.what;
        ps.emission.rateOverTime = 10.0f;  // a later sane rate still works
        // A NaN or infinity kept in a running total would spoil later sums too, so the two rows
        // that emitted nothing have to emit now. The first row is still full from before.
        ps.Simulate(1.0f);
        EXPECT_GT(ps.ParticleCount(), 0) << c.what;
    }
}

TEST(HostileInput, GridWithExtremeDesignerValuesLaysOut) {
    EngineTest::ResetEngineGlobals();
    Scene scene;
    RectTransform& panel = CreateUIObject(scene, "panel", nullptr);
    panel.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    auto& grid = panel.GetGameObject().AddComponent<GridLayoutGroup>();
    for (int i = 0; i < 3; ++i) CreateUIObject(scene, "cell", &panel);

    grid.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    grid.SetConstraintCount(INT_MAX);  // used to overflow while rounding up
    // This pass only has to finish; no positions are checked. Rounding up as (cells + count - 1) /
    // count would compute 3 + 2147483647 - 1, past the int range.
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);

    grid.SetConstraint(GridLayoutGroup::Constraint::Flexible);
    grid.SetCellSize({0, 0});  // used to divide by zero
    grid.SetSpacing({0, 0});
    // With size and spacing both 0 the step between cells is 0, so the number of columns that fit
    // in 300 cannot come from dividing by it.
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    for (int i = 0; i < panel.GetTransform().ChildCount(); ++i) {
        const auto& child = panel.GetTransform().GetChild(i).GetGameObject();
        const glm::vec2 p = child.GetComponent<RectTransform>()->AnchoredPosition();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "cell " << i;
    }
}

TEST(HostileInput, AMeshAppendedToItselfDoublesCleanly) {
    Mesh mesh = Primitives::Quad();
    const std::size_t vertices = mesh.positions.size(), indices = mesh.indices.size();
    // The argument is the object being grown: a push that reallocates would invalidate references
    // and iterators into the vectors being read.
    mesh.Append(mesh, glm::mat4(1.0f));
    ASSERT_EQ(mesh.positions.size(), 2 * vertices);
    ASSERT_EQ(mesh.indices.size(), 2 * indices);
    for (std::size_t i = indices; i < mesh.indices.size(); ++i) {
        // The second copy refers to its own vertices: with 4 vertices, index 2 comes back as 6.
        EXPECT_EQ(mesh.indices[i], mesh.indices[i - indices] + vertices);
    }
}

}  // namespace
