#include <gmock/gmock.h>

#include "framework/flow/game_manager.h"
#include "support/game_test.h"

namespace {

using BrokenLevelTest = GameTest;

TEST_F(BrokenLevelTest, ARunStartedWithoutALevelStillComesToAnEnd) {
    Options.AllowsErrors = true;
    WriteContent("resources/Levels/JSON/Level_1.json", "{");
    Run("wait 4\ntap StartPanel");

    const auto flow = Resolve<Corvane::GameManager>();
    EXPECT_TRUE(Game().WaitUntil([&] { return flow->GetState() == Corvane::GameState::End; }, 120));
    EXPECT_THAT(Game().TakeErrors(), testing::ElementsAre(testing::HasSubstr("Level_1.json")));
}

}  // namespace
