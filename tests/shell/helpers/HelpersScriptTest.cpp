#include <gmock/gmock.h>

#include <filesystem>

#include "HelpersFixture.h"
#include "shell/helpers/CaptureCameraEvent.h"
#include "shell/helpers/CommonUtil.h"
#include "shell/helpers/EditorConfigs.h"
#include "shell/helpers/FileUtil.h"
#include "shell/helpers/GameObjectUtil.h"
#include "shell/helpers/MeshExtension.h"
#include "shell/helpers/PermissionControl.h"
#include "shell/helpers/SceneTimer.h"
#include "shell/helpers/TransformUtil.h"
#include "support/script/ScriptSweep.h"

namespace Vantor::HelpersTests {
namespace {

using testing::IsEmpty;

class HelpersScriptTest : public HelpersTest {};

TEST_F(HelpersScriptTest, WrongCallsFromScriptsAreErrorsNeverCrashes) {
    // The file helpers write where they are told: keep that inside this test's folder.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    CommonUtil::SetLuaState(&state);
    ScriptSweepResult result = SweepScriptApi(state, [](const TypeInfo& type) {
        for (const TypeInfo* mine :
             {&TypeOf<SceneTimer>(), &TypeOf<SceneTimerControl>(), &TypeOf<CaptureCameraEvent>(),
              &TypeOf<MeshExtension>(), &TypeOf<TransformUtil>(), &TypeOf<RectTransformUtil>(),
              &TypeOf<GameObjectUtil>(), &TypeOf<GameObjectExt>(), &TypeOf<FileUtil>(),
              &TypeOf<CommonUtil>(), &TypeOf<PermissionControl>(), &TypeOf<SceneExportAsset>(),
              &TypeOf<SceneExportConfig>(), &TypeOf<SceneExportConfigs>()}) {
            if (&type == mine) {
                return true;
            }
        }
        return false;
    });
    CommonUtil::SetLuaState(nullptr);
    std::filesystem::current_path(previous);
    EXPECT_GT(result.calls, 300);
    EXPECT_THAT(result.failures, IsEmpty());
    EXPECT_TRUE(state.IsOpen());
}

} // namespace
} // namespace Vantor::HelpersTests
