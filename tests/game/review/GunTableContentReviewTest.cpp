// Gun tables in the content: a level's gun is chosen from its table by cost, so a table must
// hold at least one gun. A table left empty must be reported by the validator; accepted, it
// gives the level no gun table and the runner plays the level without a gun model.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/content/ContentProblem.h"
#include "game/content/ContentValidator.h"
#include "game/content/GameContent.h"
#include "game/level/Level.h"
#include "game/level/LevelsStorage.h"
#include "game/level/LevelsStoragesStorage.h"
#include "tests/game/content/ContentFixture.h"

namespace {

std::string Lines(const std::vector<Zorbit::ContentProblem>& problems) {
    std::string text;
    for (const Zorbit::ContentProblem& problem : problems) text += problem.ToString() + "\n";
    return text;
}

TEST(GunTableContentReviewTest, AnEmptyGunTableIsReportedNotPlayedWithoutAGun) {
    ContentTesting::OverlayFiles files;
    nlohmann::json guns = files.Shipped("levels/guns.json");
    guns["tables"]["starter"] = nlohmann::json::array();  // the first level's table
    files.Replace("levels/guns.json", guns.dump());

    const std::vector<Zorbit::ContentProblem> problems = Zorbit::ValidateContent(files);
    bool named = false;
    for (const Zorbit::ContentProblem& problem : problems) {
        named = named ||
                (problem.File == "levels/guns.json" && problem.Path.find("/tables/starter") == 0);
    }
    EXPECT_TRUE(named) << "an empty gun table is not reported; problems:\n" << Lines(problems);

    // What the game gets when the table is accepted: a level without a gun table.
    Zorbit::GameContent content = Zorbit::LoadGameContent(files);
    if (content.Problems.empty()) {
        Engine::Scene scene;
        Engine::GameObject& level = scene.Instantiate(content.Levels->GetStorage(0).GetLevel(0));
        EXPECT_NE(level.GetComponent<Zorbit::Level>()->GunsSettings().Storage, nullptr)
            << "accepted content gave the first level no gun table";
    }
}

}  // namespace
