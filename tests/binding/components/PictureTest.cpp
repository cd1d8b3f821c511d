/*
 * Draws two raw images fed by bound data and compares screen pixels after each change. The set-up
 * builds the board and a camera, the test binds the data once, and later writes reach the pictures
 * through that same binding. A two-texel red and green texture makes the shown part and the tint
 * readable from single pixels.
 */
#include <gmock/gmock.h>

#include "binding/components/BindingComponentTypes.h"
#include "binding/components/ObjectAssetListeners.h"
#include "binding/components/ValueListeners.h"
#include "binding/data/BindableObjectManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

/// Two pictures side by side, each wired to the data: the left shows a part of its texture by
/// a vector, the right takes its texture from an asset key and its tint from a colour key.
class BindingPicture : public DrawingTest {
protected:
    // The binding component types are registered before the JSON is loaded, because the board
    // names them by "$type".
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterBindingComponentTypes();
        board = Instantiate(ObjectJson::Load<GameObject>(R"({"$type": "GameObject", "name": "board",
            "components": [{"$type": "RectTransform"}, {"$type": "Canvas"}],
            "children": [
                {"$type": "GameObject", "name": "left", "components": [
                    {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1],
                     "sizeDelta": [0, 0]},
                    {"$type": "RawImage"},
                    {"$type": "BindVectorToRawImageUVRect", "key": "part"}]},
                {"$type": "GameObject", "name": "right", "components": [
                    {"$type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 1],
                     "sizeDelta": [0, 0]},
                    {"$type": "RawImage"},
                    {"$type": "BindObjectToRawImageTexture", "key": "photo"},
                    {"$type": "BindColorToGraphicColor", "key": "tint"}]}]})",
                                                         "board.template.json"));
        Ref<GameObject> eye = GameObject::Create("eye");
        auto* camera = eye->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        // Opaque black, so a spot where nothing is drawn can't pass for red, green, blue or white.
        camera->backgroundColor = Color(0, 0, 0, 1);
        // Held by the fixture so that the camera lives on after SetUp returns.
        m_Eye = eye;
    }

    /// Red on the left half, green on the right.
    static Ref<Texture2D> Halves() {
        auto texture = MakeRef<Texture2D>(2, 1, TextureFormat::RGBA32, false);
        texture->SetPixels(std::vector<Color>{Color(1, 0, 0, 1), Color(0, 1, 0, 1)});
        // Point filtering keeps a hard edge between the two texels. Blending would mix red and
        // green around the middle and upset the pixel checks.
        texture->SetFilterMode(FilterMode::Point);
        texture->Apply(false, false);
        return texture;
    }

    Ref<GameObject> board;

private:
    Ref<GameObject> m_Eye;
};

TEST_F(BindingPicture, DataPicksTexturesTheirPartsAndTints) {
    VANTOR_NEED_DRAWING();
    Ref<Texture2D> halves = Halves();
    // The left picture gets its texture directly, since its listener binds just the part shown.
    // The right one has none until "photo" arrives.
    board->transform()->Find("left")->gameObject()->GetComponent<RawImage>()->SetTexture(
        halves.Get());
    BindableObject* data = BindableObject::New();
    // The vector is read as x, y, width and height in texture space: 0.5 to 1 across and the full
    // height.
    data->SetVector("part", Vector4(0.5f, 0, 0.5f, 1)); // The green half only.
    data->SetAsset("photo", halves);
    data->SetColor("tint", Color(1, 1, 1, 1));
    BindableObjectManager::BindDataToGameObject(board.Get(), data);
    Frame();
    std::string picture = SavePicture("binding-parts-and-photos");
    // The samples at 40 and 120 lie on the left picture, which shows green all over. Those at 200
    // and 280 lie on the two halves of the right one, which shows the whole texture under a white
    // tint that changes nothing.
    EXPECT_TRUE(Near(Pixel(40, 120), Color(0, 1, 0, 1))) << picture;
    EXPECT_TRUE(Near(Pixel(120, 120), Color(0, 1, 0, 1))) << picture;
    EXPECT_TRUE(Near(Pixel(200, 120), Color(1, 0, 0, 1))) << picture;
    EXPECT_TRUE(Near(Pixel(280, 120), Color(0, 1, 0, 1))) << picture;

    // Written to data that is already bound, so no second bind is needed before the frame.
    data->SetVector("part", Vector4(0, 0, 0.5f, 1)); // The red half.
    data->SetColor("tint", Color(0, 0, 1, 1));       // Blue keeps no red and no green.
    Frame();
    picture = SavePicture("binding-parts-and-photos-changed");
    EXPECT_TRUE(Near(Pixel(40, 120), Color(1, 0, 0, 1))) << picture;
    // The tint is multiplied in: red (1, 0, 0) times blue (0, 0, 1) leaves black.
    EXPECT_TRUE(Near(Pixel(200, 120), Color(0, 0, 0, 1))) << picture;

    data->SetAsset("photo", nullptr); // No texture: the raw image shows white, tinted blue.
    Frame();
    picture = SavePicture("binding-parts-and-photos-cleared");
    // White times the blue tint gives pure blue, which tells a cleared texture from the black of
    // the step before.
    EXPECT_TRUE(Near(Pixel(200, 120), Color(0, 0, 1, 1))) << picture;
}

} // namespace
} // namespace Vantor
