#include <gtest/gtest.h>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/reflect/Object.h"
#include "engine/scene/GameObject.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

class PreparedDisplay : public DrawingTest {};

// The display is opened ahead only where no context was made yet in this process, as in the
// player; closing one to open another would leave the driver's unattributable blocks behind.
TEST_F(PreparedDisplay, ADisplayOpenedAheadDrawsAndPreparingLeavesAStandingContextAlone) {
    bool ahead = !Display::HasContext();
    if (ahead) {
        Display::PrepareHeadless();
    }
    VANTOR_NEED_DRAWING();
    EXPECT_EQ(Display::FailureReason(), "");

    Ref<GameObject> object = GameObject::Create("Camera");
    auto* camera = object->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::green;
    camera->SetEnabled(false);
    auto target = MakeRef<RenderTexture>(8, 8, 24);
    camera->SetTargetTexture(target.Get());
    camera->Render();
    EXPECT_TRUE(Near(target->ReadPixels(4, 4, 1, 1).at(0), Color::green));

    uint32_t generation = Display::ContextGeneration();
    Display::PrepareHeadless();
    EXPECT_TRUE(Display::EnsureContext());
    EXPECT_EQ(Display::ContextGeneration(), generation);
    camera->SetTargetTexture(nullptr);
    Object::DestroyImmediate(object.Get());
}

} // namespace
} // namespace Vantor
