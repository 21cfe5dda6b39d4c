// Font::Shared: one bake per face for the whole process, whichever thread asks first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Font.h"

using namespace Engine;

namespace {

TEST(FontShared, EveryCallerOfOneFaceGetsTheSameBakeAndAMissingFileStaysNull) {
    const std::string path = Font::FindDefaultPath();
    ASSERT_FALSE(path.empty()) << "fonts-dejavu-core is needed";
    std::vector<std::shared_ptr<const Font>> got(4);
    std::vector<std::thread> askers;
    // Each thread writes only its own element of a vector sized beforehand, so the slots need no
    // lock and their addresses stay put. The joins below must finish before the results are
    // compared.
    for (auto& slot : got) askers.emplace_back([&slot, &path] { slot = Font::Shared(path); });
    for (std::thread& t : askers) t.join();
    ASSERT_NE(got[0], nullptr);
    for (const auto& font : got) EXPECT_EQ(font, got[0]);
    EXPECT_EQ(Font::Shared(path), got[0]);

    const std::string missing = "/nonexistent/zorbit-no-such-font.ttf";
    // Asked twice so that the answer after a first failure is covered as well.
    EXPECT_EQ(Font::Shared(missing), nullptr);
    EXPECT_EQ(Font::Shared(missing), nullptr);
}

}  // namespace
