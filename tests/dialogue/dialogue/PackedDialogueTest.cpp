// Two black cuts in a row over packed content: the second reuses the first one's deferred
// interface instance.

#include "PackedDialogueFixture.h"

namespace Vantor::ResourceTests {
namespace {

TEST_F(PackedDialogueTest, ABlackCutThatReusesTheInstanceOfADeferredOneStaysShown) {
    Run(R"lua(
        log = {}
        DialogueUIManager.customExitAction = function(id, step) log[#log + 1] = "closed " .. step end
        id = PlayableManager.Play("Assets/Game/Timelines/Cuts.template", false)
    )lua");
    ASSERT_TRUE(RunUntilLua("PlayableManager.IsPlaying(id)"));
    Frames(17);
    // The first cut's deferred close runs, with its exit hook, before its instance is reused, so
    // the second cut's entry does not hide what it has just shown.
    EXPECT_EQ(Run(R"lua(
        local d = DialogueUIManager.GetCurrentData()
        local go = BindableObjectManager.QueryGameObjectByData(d)
        return table.concat({table.concat(log, ","), d:GetInt("Step"), tostring(go.activeSelf),
            tostring(d:GetBool("activebg")), DialogueUIManager.current.delayToCloseInstances.Count},
            " ")
    )lua"),
              "closed 20 21 true true 0");
    EXPECT_THAT(errors, testing::IsEmpty());
}

} // namespace
} // namespace Vantor::ResourceTests
