// A material track on an interface image, drawn: the clip's material shows while it plays, a
// global texture is copied into it, and the image's own material comes back with the graph.

#include <gmock/gmock.h>

#include "binding/data/BindableObject.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectJson.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "support/gfx/DrawingTest.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/tracks/GraphicMaterialTracks.h"
#include "timeline/tracks/TimelineTracksTypes.h"
#include "timeline/tracks/TrackBinds.h"

namespace Vantor::TrackTests {
namespace {

// Plays one track with two back-to-back clips on an interface image and checks screen pixels and
// material values at each stage. The JSON gives the timeline; the test adds a yellow material and
// a green global texture before the director plays it. Control then runs from binding to the first
// clip, into the second, and ends with Stop. One image and one director carry through all stages,
// so their order matters.
const char* kMaterials = R"({"$type": "TimelineAsset", "tracks": [
    {"$type": "GraphicMaterialPlayableTrack", "name": "Badge", "clips": [
        {"$type": "TimelineClip", "start": 0, "duration": 0.5,
         "asset": {"$type": "GraphicMaterialPlayableAsset", "template": {
             "$type": "GraphicMaterialPlayableBehaviour",
             "floatProperties": [
                 {"desc": "drawn nowhere", "propName": "_Progress", "curve": {"keys": [
                     {"time": 0, "value": 0, "outTangent": 1},
                     {"time": 1, "value": 1, "inTangent": 1}]}},
                 {"propName": ""}],
             "vector2Properties": [
                 {"propName": "_MainTex_ST",
                  "curveX": {"keys": [{"time": 0, "value": 1}]},
                  "curveY": {"keys": [{"time": 0, "value": 1}]}}]}}},
        {"$type": "TimelineClip", "start": 0.5, "duration": 0.5,
         "asset": {"$type": "GraphicShaderTexturePlayableAsset", "template": {
             "$type": "GraphicShaderTexturePlayableBehaviour"}}}]}]})";

class GraphicMaterialTracksTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterTimelineTracksTypes();
        GraphicMaterialPlayableTrack::InitPlayable();
    }
};

TEST_F(GraphicMaterialTracksTest, TheGraphicShowsTheClipsMaterialThenItsOwnAgain) {
    VANTOR_NEED_DRAWING();
    Ref<GameObject> eye = GameObject::Create("Camera");
    auto* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    // Blue is used for nothing else here, so a blue pixel means that no graphic covered it, while
    // yellow, green and white each belong to one stage.
    camera->backgroundColor = Color(0, 0, 1, 1);
    Ref<GameObject> canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    Ref<GameObject> badge = GameObject::Create("Badge");
    badge->AddComponent<RectTransform>();
    badge->transform()->SetParent(canvasObject->transform(), false);
    static_cast<RectTransform*>(badge->transform())->SetSizeDelta({100, 60});
    auto* image = badge->AddComponent<Image>();
    // Taken before anything plays, so that the last stage can check that the very same object
    // returns and not merely one that looks alike.
    Material* own = image->material();

    Ref<TimelineAsset> timeline = ObjectJson::Load<TimelineAsset>(kMaterials, "badge.json");
    // The cast is unchecked, so the material clip must stay the first clip of the first track in
    // the JSON.
    auto* clip = static_cast<GraphicMaterialPlayableAsset*>(
        timeline->GetOutputTrack(0)->GetClips()[0]->asset.Get());
    // Tinting a copy leaves the shared default alone; a tint on the default itself could colour
    // the image in its restored state too.
    Ref<Material> yellow = Material::Copy(*Graphic::defaultGraphicMaterial());
    yellow->SetColor(Shader::PropertyToID("_Color"), Color(1, 1, 0, 1));
    clip->templateBehaviour->material = yellow;
    auto green = MakeRef<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    // One colour for each texel: 4 x 4 = 16.
    green->SetPixels(std::vector<Color>(16, Color::green));
    green->Apply(false, false);
    Shader::SetGlobalTexture(Shader::PropertyToID("_ScreenRT"), green.Get());

    Ref<GameObject> stage = GameObject::Create("Stage");
    auto* director = stage->AddComponent<PlayableDirector>();
    director->playOnAwake = false;
    director->SetPlayableAsset(timeline.Get());
    BindableObject* data = BindableObject::New();
    data->SetGameObject("Badge", Handle<GameObject>(badge.Get()));
    PlayableManager::BindPlayable(director, data, nullptr);
    // The track is named "Badge" like the entry in the data, and the game object stored there has
    // to come out as its Image. The test stops here on failure, since an unbound track would make
    // the later checks meaningless.
    ASSERT_EQ(director->GetGenericBinding(timeline->GetOutputTrack(0)), image);

    director->Play();
    Frame();
    std::string picture = SavePicture("timeline-material-clip");
    EXPECT_EQ(image->material(), yellow.Get());
    // Read at 0.01 on the clip's first frame; an empty name writes without failing.
    EXPECT_NEAR(yellow->GetFloat(Shader::PropertyToID("_Progress")), 0.01f, 1e-4f);
    EXPECT_TRUE(Near(Pixel(160, 120), Color(1, 1, 0, 1))) << picture;
    EXPECT_TRUE(Near(Pixel(5, 5), Color(0, 0, 1, 1))) << picture;

    // The first frame was at time 0, so 40 more reach 40 / 60 = 0.67 seconds, inside the second
    // clip, which runs from 0.5 to 1.
    for (int frame = 0; frame < 40; ++frame) { // Into the texture clip, at 60 frames a second.
        Frame();
    }
    picture = SavePicture("timeline-material-texture");
    EXPECT_EQ(yellow->GetTexture(Shader::PropertyToID("_MainTex")), green.Get());
    // A yellow tint over the green texture is still green: (1 * 0, 1 * 1, 0 * 0) = (0, 1, 0).
    EXPECT_TRUE(Near(Pixel(160, 120), Color::green)) << picture;

    director->Stop();
    Frame();
    picture = SavePicture("timeline-material-restored");
    EXPECT_EQ(image->material(), own);
    EXPECT_TRUE(Near(Pixel(160, 120), Color::white)) << picture;
    // The global outlives the test body, so it is cleared to keep the texture from reaching later
    // tests.
    Shader::SetGlobalTexture(Shader::PropertyToID("_ScreenRT"), nullptr);
}

} // namespace
} // namespace Vantor::TrackTests
