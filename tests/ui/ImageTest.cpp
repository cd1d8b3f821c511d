/*
 * Exercises atlas lookup, UIImage and UIRawImage: loading by id, from a local copy and through the
 * remote manager, as well as gray drawing, mirrored meshes and linked fades. Loads by id come from
 * mounted bundles; a test makes its request and steps frames until a callback has run or a sprite
 * is present. Callbacks are checked as closely as pictures, because a repeated, missing, empty or
 * failed request each treats them differently. The remote manager's cache is static, so the test
 * that uses it gives back its requests before it ends.
 */
#include "UITest.h"

#include "content/remote/RemoteTexture2DManager.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "ui/Atlas.h"
#include "ui/UIImage.h"
#include "ui/UIRawImage.h"

namespace Vantor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ImageTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = OverlayCanvas();
    }

    // The active state is set before the component is added, so with active false the image does
    // not start until a test activates its object. That leaves room to make requests before the
    // start.
    UIImage* NewImage(Vector2 size = {80, 40}, Vector2 at = {0, 0}, bool active = true) {
        Ref<GameObject> object = Element("Image", canvas->transform());
        object->SetActive(active);
        RectOf(object.Get())->SetSizeDelta(size);
        RectOf(object.Get())->SetAnchoredPosition(at);
        return object->AddComponent<UIImage>();
    }

    /// Records the callbacks that an image makes: the object it handed over, or "nil".
    Callback<void(Object*)> Recorder() {
        // The lambda keeps this and appends to calls, so it must not outlive the fixture. The cast
        // yields null both for a null object and for one that is no Component, and either is
        // recorded as "nil".
        return [this](Object* object) {
            auto* component = dynamic_cast<Component*>(object);
            calls.push_back(component ? component->gameObject()->name : "nil");
        };
    }

    Canvas* canvas = nullptr;
    std::vector<std::string> calls;
};

TEST(AtlasPath, TheSpriteNameEndsAtADotAfterTheLastSlashOnly) {
    struct Case {
        const char* id;
        const char* atlas;
        const char* sprite;
    };
    // The atlas file repeats the name of its folder: ui/atlas/common gives common/common.asset.
    // The dot in the folder v1.2 cuts nothing, and only the last dot of the name counts, so
    // icon.big.png becomes icon.big. A trailing slash leaves the sprite name empty; without a
    // slash both parts are empty.
    const Case cases[] = {
        {"ui/atlas/common/btn_ok.png", "ui/atlas/common/common.asset", "btn_ok"},
        {"ui/atlas/common/btn_ok", "ui/atlas/common/common.asset", "btn_ok"},
        {"ui/atlas/v1.2/icon", "ui/atlas/v1.2/v1.2.asset", "icon"},
        {"ui/atlas/v1.2/icon.big.png", "ui/atlas/v1.2/v1.2.asset", "icon.big"},
        {"atlas/", "atlas/atlas.asset", ""},
        {"noslash", "", ""},
    };
    for (const Case& c : cases) {
        Atlas::SpritePath path = Atlas::Split(c.id);
        EXPECT_EQ(path.atlasPath, c.atlas) << c.id;
        EXPECT_EQ(path.spriteName, c.sprite) << c.id;
    }
}

TEST(AtlasLookup, FindsTheFirstOfANameExactly) {
    Ref<Atlas> atlas = MakeRef<Atlas>();
    auto texture = MakeRef<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    // "star" is listed twice so that the first entry has to win. "Moon" has a capital because this
    // lookup minds case, whereas the resource ids in the tests below do not.
    for (const char* name : {"star", "Moon", "star"}) {
        Ref<Sprite> sprite = Sprite::Create(texture.Get(), Rect(0, 0, 4, 4), {0.5f, 0.5f});
        sprite->name = name;
        atlas->spriteList.push_back(sprite);
    }
    EXPECT_EQ(atlas->GetSprite("star"), atlas->spriteList[0].Get());
    EXPECT_EQ(atlas->GetSprite("Moon"), atlas->spriteList[1].Get());
    EXPECT_EQ(atlas->GetSprite("moon"), nullptr);
    EXPECT_EQ(atlas->GetSprite(""), nullptr);
}

TEST_F(ImageTest, SpritesLoadByIdFromAtlasesAndSinglePicturesOnceStarted) {
    Mount({AtlasBundle("ui/atlas/common", {{"btn_ok", Color::red}, {"btn_no", Color::blue}}),
           SpriteBundle("ui/pictures/sun.png", Color::yellow)});
    // Loads wait for the start: an inactive image only records what it will load.
    UIImage* image = NewImage({80, 40}, {0, 0}, false);
    // This request is replaced before the image starts, so its callback must never run; one
    // recorded call later on proves it.
    image->SetResID(std::string("UI/Atlas/Common/btn_no.png"), true, false, false, Recorder());
    image->SetResID(std::string("ui/atlas/common/btn_ok.png"), true, false, true, Recorder());
    EXPECT_EQ(image->loadStatus(), UIImage::LoadStatus::Wait_Altas);
    EXPECT_EQ(image->loadOperation(), nullptr);
    // These frames give a load the chance to begin too early. Nothing may be called while the
    // object is inactive.
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_THAT(calls, IsEmpty());

    image->gameObject()->SetActive(true);
    ASSERT_TRUE(FramesUntil([&] { return !calls.empty(); }));
    EXPECT_THAT(calls, ElementsAre("Image")) << "the callback gets the image, once";
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name, "btn_ok") << "only the second request was loaded";
    // The rectangle was made 80 x 40, so 8 x 4 shows that the finished load resized it.
    EXPECT_EQ(RectOf(image->gameObject())->sizeDelta(), Vector2(8, 4)) << "native size";

    // The same id in another case does nothing and calls nobody.
    image->SetResID(std::string("UI/ATLAS/COMMON/BTN_OK.PNG"), true, true, false, Recorder());
    Frame();
    EXPECT_EQ(calls.size(), 1u);

    // A missing id calls back at once with nothing and keeps the sprite.
    image->SetResID(std::nullopt, false, false, false, Recorder());
    EXPECT_THAT(calls, ElementsAre("Image", "nil"));
    EXPECT_EQ(image->sprite()->name, "btn_ok");
    // An empty id loads nothing and calls nobody.
    image->SetResID(std::string(""), false, false, false, Recorder());
    Frame();
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(image->loadOperation(), nullptr);

    image->SetResID(std::string("ui/pictures/sun.png"), false, true, false, Recorder());
    // The count goes on from the two earlier entries, "Image" and "nil", so the new picture's
    // callback is the third.
    ASSERT_TRUE(FramesUntil([&] { return calls.size() == 3; }));
    EXPECT_EQ(image->sprite()->name, "sun");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ImageTest, AFailedLoadRemovesTheSpriteLogsAndStillCallsBack) {
    Mount({AtlasBundle("ui/atlas/common", {{"btn_ok", Color::red}}),
           SpriteBundle("ui/pictures/sun.png", Color::yellow)});
    UIImage* image = NewImage();
    image->SetResID(std::string("ui/pictures/sun.png"), false, true, false, Recorder());
    ASSERT_TRUE(FramesUntil([&] { return calls.size() == 1; }));
    ASSERT_NE(image->sprite(), nullptr);

    struct Case {
        const char* id;
        const char* message; ///< "" when nothing is logged.
    };
    const Case cases[] = {
        {"ui/pictures/none.png", "[UIImage] Async load image failed: ui/pictures/none.png"},
        {"ui/atlas/gone/x.png", "[UIImage] Async load atlas failed: ui/atlas/gone/gone.asset"},
        {"ui/atlas/common/missing.png", ""}, // The atlas lacks the sprite: none, silently.
    };
    for (const Case& c : cases) {
        // Both lists are emptied for each row, so a call or message left by the row before cannot
        // satisfy this one.
        calls.clear();
        errors.clear();
        // A sprite is put in place first; without one, a null sprite after the load would not show
        // that the failure removed it.
        image->SetSprite(
            Sprite::Create(Texture2D::whiteTexture(), Rect(0, 0, 4, 4), {0.5f, 0.5f}).Get());
        image->SetResID(std::string(c.id), false, true, true, Recorder());
        ASSERT_TRUE(FramesUntil([&] { return !calls.empty(); })) << c.id;
        EXPECT_THAT(calls, ElementsAre("Image")) << c.id;
        EXPECT_EQ(image->sprite(), nullptr) << c.id;
        if (*c.message) {
            EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(c.message))) << c.id;
        } else {
            // Only messages marked [UIImage] are ruled out, so this row says nothing about what
            // other code may log.
            EXPECT_THAT(errors, Not(Contains(HasSubstr("[UIImage]")))) << c.id;
        }
    }
}

TEST_F(ImageTest, AnImageDestroyedWhileLoadingReleasesItAndNeverCallsBack) {
    Mount({SpriteBundle("ui/pictures/sun.png", Color::yellow)});
    UIImage* image = NewImage();
    // The extra reference keeps the C++ object alive past DestroyImmediate, so sprite() can still
    // be called on it below.
    Ref<UIImage> keep(image);
    image->SetResID(std::string("ui/pictures/sun.png"), false, true, false, Recorder());
    Frame(); // The start issues the load.
    ASSERT_NE(image->loadOperation(), nullptr);
    Object::DestroyImmediate(image->gameObject());
    // Twenty frames give the abandoned load time to end. Only then is it meaningful that nobody
    // was called and that no operation is still active.
    for (int i = 0; i < 20; ++i) {
        Frame();
    }
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), 0);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ImageTest, ALocalCopyShowsAtOnceAndCompletesWhenTheImageStarts) {
    fs::path file = root / "remote" / "face.png";
    fs::create_directories(file.parent_path());
    std::vector<uint8_t> png = SolidPng(30, 10, Color::green);
    // The stream is a temporary, closed at the end of this statement, so the whole picture is on
    // disk before the image looks for it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    UIImage* image = NewImage({80, 40}, {0, 0}, false);
    // The address is never asked: the local copy is there.
    image->SetRemoteResID("http://127.0.0.1:9/face.png", file.string(), true, Recorder());
    ASSERT_NE(image->sprite(), nullptr) << "shown before the start";
    EXPECT_EQ(image->sprite()->rect(), Rect(0, 0, 30, 10));
    EXPECT_THAT(calls, IsEmpty());
    // Showing and completing are separate steps: the sprite is already there, but the callback
    // waits until the image has started.
    image->gameObject()->SetActive(true);
    Frame();
    EXPECT_THAT(calls, ElementsAre("Image")) << "completed at the start";
    EXPECT_EQ(RectOf(image->gameObject())->sizeDelta(), Vector2(30, 10));
    image->SetRemoteResID("http://127.0.0.1:9/face.png", file.string(), true, Recorder());
    EXPECT_EQ(calls.size(), 1u) << "the same address and file do nothing";
    image->Clear();
    EXPECT_EQ(image->sprite(), nullptr);
}

TEST_F(ImageTest, ACallbackThatAsksForAnotherPictureWhileTheFirstIsAnsweredAtOnceKeepsTheNewOne) {
    // A texture already held by someone else is handed over inside the request itself.
    using Manager = RemoteTexture2DManager;
    fs::path first = root / "remote" / "held.png";
    fs::create_directories(first.parent_path());
    std::vector<uint8_t> png = SolidPng(6, 4, Color::red);
    std::ofstream(first, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    Texture2D* held = nullptr;
    // This request keeps the texture in the manager's cache under the file's path. That is what
    // lets the image's later request for the same path be answered at once, so the holder must not
    // be released before the loop is done.
    Ref<Manager::Request> holder =
        Manager::Load("http://127.0.0.1:9/held.png", first.string(),
                      Texture2DCallback([&held](Texture2D* texture) { held = texture; }));
    ASSERT_TRUE(FramesUntil([&] { return held != nullptr; }));
    fs::remove(first); // The image goes through the manager, not the file.

    const std::string second = (root / "remote" / "later.png").string();
    UIImage* image = NewImage();
    // The image starts in this frame, so that the callbacks below are not put off until a later
    // start.
    Frame();
    struct Case {
        const char* name;
        bool clear; // else: ask for another picture
    };
    for (Case row : {Case{"another picture", false}, Case{"cleared", true}}) {
        SCOPED_TRACE(row.name);
        // The callback runs before this call has returned, so the inner request or Clear takes
        // effect while the outer request is still being set up. If the outer call stored its own
        // request afterwards, it would replace the newer one, and the held picture would count two
        // requests instead of one.
        image->SetRemoteResID(
            "http://127.0.0.1:9/held.png", first.string(), false, [&, row](Object*) {
                if (row.clear) {
                    image->Clear();
                } else {
                    image->SetRemoteResID("http://127.0.0.1:9/later.png", second, false, nullptr);
                }
            });
        // Only the holder keeps the first picture; the image holds what it asked for last.
        ASSERT_TRUE(Manager::sCache.contains(first.string()));
        EXPECT_EQ(Manager::sCache.at(first.string())->requests.size(), 1u);
        // Asking for another picture leaves an entry for later.png, while clearing leaves none.
        EXPECT_EQ(Manager::sCache.contains(second), !row.clear);
        image->Clear();
        EXPECT_FALSE(Manager::sCache.contains(second)) << "every request is given back";
        EXPECT_EQ(Manager::sCache.at(first.string())->requests.size(), 1u);
    }
    // The holder's request is the last one, and giving it back removes the entry. Anything left in
    // the static cache would carry over into later tests.
    Manager::Release(holder);
    EXPECT_TRUE(Manager::sCache.empty());
}

TEST_F(ImageTest, GrayFlagsTheRedChannelAndDrawsGrey) {
    VANTOR_NEED_DRAWING();
    Mount({SpriteBundle("ui/pictures/red.png", Color(0.9f, 0.1f, 0.1f, 1.0f), 4, 4)});
    UIImage* normal = NewImage({100, 100}, {-60, 0});
    UIImage* gray = NewImage({100, 100}, {60, 0});
    // The red of 0.3 makes the side effect visible. SetGray(true) overwrites it with 0 and
    // SetGray(false) sets it to 1, not back to 0.3, so a caller's own red tint does not survive a
    // round trip.
    gray->SetColor(Color(0.3f, 1.0f, 1.0f, 1.0f));
    for (UIImage* image : {normal, gray}) {
        image->SetResID(std::string("ui/pictures/red.png"), false, true, false, {});
    }
    ASSERT_TRUE(FramesUntil([&] { return normal->sprite() && gray->sprite(); }));
    gray->SetGray(true);
    EXPECT_EQ(gray->color().r, 0.0f) << "the tint's red is lost";
    EXPECT_EQ(gray->color().g, 1.0f);
    EXPECT_EQ(gray->material(), UIImage::defaultImageMaterial());
    EXPECT_EQ(normal->material(), UIImage::linearMaterial());
    // Both must exist, since two null materials would also satisfy the comparisons with material()
    // above.
    ASSERT_NE(UIImage::defaultImageMaterial(), nullptr);
    ASSERT_NE(UIImage::linearMaterial(), nullptr);
    EXPECT_NE(UIImage::defaultImageMaterial(), UIImage::linearMaterial());
    Frame();
    Frame();
    // The samples are the centres of the two images. Each is 100 wide, so they cover -110 to -10
    // and 10 to 110 and do not overlap.
    Color left = Pixel(160 - 60, 120);
    Color right = Pixel(160 + 60, 120);
    SavePicture("ui-image-gray");
    EXPECT_GT(left.r, 0.5f) << "normal keeps its red";
    EXPECT_LT(left.g, 0.3f);
    // Gray is judged by equal channels and not by a certain brightness. The source is 0.9 red
    // against 0.1 green and blue, so an image drawn in colour would fail by far.
    EXPECT_NEAR(right.r, right.g, 0.02f) << "gray: equal channels";
    EXPECT_NEAR(right.g, right.b, 0.02f);

    gray->SetGray(false);
    EXPECT_EQ(gray->color().r, 1.0f);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ImageTest, GrayDrawsGreyOnRegionsOfAnAtlasPicture) {
    VANTOR_NEED_DRAWING();
    // As the packer writes an atlas: one picture listed as a texture, and sprite documents
    // naming regions of it.
    const std::string folder = "ui/atlas/common/";
    std::vector<Asset> assets = {
        {folder + "common.png", "Texture2D", SolidPng(16, 4, Color(0.9f, 0.1f, 0.1f, 1.0f))},
        {folder + "common.asset", "Atlas",
         Text(R"({"$type": "Atlas", "spriteList": [{"$asset": "ui/atlas/common/a.sprite.json"},
                                                   {"$asset": "ui/atlas/common/b.sprite.json"}]})")}};
    // The two regions halve the 16 x 4 picture: a covers x 0 to 8, and b covers 8 to 16.
    for (const auto& [name, x] : {std::pair{"a", 0}, std::pair{"b", 8}}) {
        // Doubled braces stand for literal ones in the format string; the two single pairs take
        // the name and x.
        assets.push_back({folder + name + ".sprite.json", "Sprite",
                          Text(Format(R"({{"$type": "Sprite", "name": "{}", "texture": {{"$asset":
                              "ui/atlas/common/common.png"}}, "rect": [{}, 0, 8, 4]}})",
                                      name, x))});
    }
    Mount({{folder + "common.asset", assets}});
    UIImage* normal = NewImage({100, 100}, {-60, 0});
    UIImage* gray = NewImage({100, 100}, {60, 0});
    // The ids use capitals and end in .png, while the assets are lower case and the sprites are
    // named just a and b. Both differences have to be resolved on the way to the atlas.
    normal->SetResID(std::string("UI/Atlas/Common/a.png"), true, true, false, {});
    gray->SetResID(std::string("UI/Atlas/Common/b.png"), true, true, false, {});
    ASSERT_TRUE(FramesUntil([&] { return normal->sprite() && gray->sprite(); }));
    // Without a shared texture this would only repeat the test on a single picture. Sharing it
    // shows that gray belongs to the image: one region turns grey while the other keeps its
    // colour.
    ASSERT_EQ(normal->sprite()->texture(), gray->sprite()->texture()) << "one atlas picture";
    gray->SetGray(true);
    Frame();
    Frame();
    Color left = Pixel(160 - 60, 120);
    Color right = Pixel(160 + 60, 120);
    SavePicture("ui-image-gray-atlas");
    EXPECT_GT(left.r, 0.5f) << "normal keeps its red";
    EXPECT_LT(left.g, 0.3f);
    EXPECT_NEAR(right.r, right.g, 0.02f) << "gray: equal channels";
    EXPECT_NEAR(right.g, right.b, 0.02f);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ImageTest, MirroringSharesTheSplitVerticesAndDoublesTheNativeSize) {
    UIImage* image = NewImage({100, 50});
    auto texture = MakeRef<Texture2D>(100, 50, TextureFormat::RGBA32, false);
    image->SetSprite(Sprite::Create(texture.Get(), Rect(0, 0, 100, 50), {0.5f, 0.5f}).Get());
    struct Case {
        UIImage::MirrorType type;
        size_t vertices;
        size_t triangles;
        Vector2 nativeSize;
    };
    // A plain quad has 4 vertices and 2 triangles. A split along one axis gives 3 x 2 = 6 vertices
    // and two cells, so 4 triangles; without shared vertices it would be 8. A split along both
    // gives 3 x 3 = 9 vertices and four cells, so 8 triangles. The native size of 100 x 50 doubles
    // along each mirrored axis.
    const Case cases[] = {
        {UIImage::MirrorType::Horizontal, 6, 4, {200, 50}},
        {UIImage::MirrorType::Vertical, 6, 4, {100, 100}},
        {UIImage::MirrorType::Quarter, 9, 8, {200, 100}},
    };
    image->SetUseMirror(true);
    for (const Case& c : cases) {
        image->SetMirrorType(c.type);
        image->UpdateGeometryNow();
        EXPECT_EQ(image->MeshVertices().size(), c.vertices);
        EXPECT_EQ(image->MeshIndices().size(), c.triangles * 3);
        // This changes the rectangle after the mesh was built, so the geometry has to be updated
        // again before any position is read.
        image->SetNativeSize();
        EXPECT_EQ(RectOf(image->gameObject())->sizeDelta(), c.nativeSize);
    }
    // The right half runs its texture backwards: u is 1 at the split and 0 at the far edge.
    image->SetMirrorType(UIImage::MirrorType::Horizontal);
    image->UpdateGeometryNow();
    const std::vector<UIVertex>& v = image->MeshVertices();
    // Vertices 0, 2 and 4 lie on the near edge, the split and the far edge.
    EXPECT_FLOAT_EQ(v[2].uv0.x, 1.0f);
    EXPECT_FLOAT_EQ(v[4].uv0.x, 0.0f);
    // The last row of the loop left the rectangle 200 wide, not the 100 it was created with, so
    // the far edge is 200 from vertex 0.
    EXPECT_FLOAT_EQ(v[4].position.x, v[0].position.x + 200.0f);

    // Mirroring is still switched on here, so the plain four vertices come from the change of type
    // alone.
    image->SetType(Image::Type::Filled);
    image->UpdateGeometryNow();
    EXPECT_EQ(image->MeshVertices().size(), 4u) << "a filled image is never mirrored";
    image->SetSprite(nullptr);
    image->UpdateGeometryNow();
    EXPECT_TRUE(image->MeshVertices().empty()) << "no sprite draws nothing";
}

TEST_F(ImageTest, AMirroredSlicedImageDrawsTheFarBorderAsWideAsTheNearOne) {
    UIImage* image = NewImage({200, 100});
    auto texture = MakeRef<Texture2D>(40, 40, TextureFormat::RGBA32, false);
    // The left border is 12 and the others are 4. The unequal widths tell the cases apart: a
    // mirrored far column is 12 wide, and one that kept the sprite's right border would be 4.
    image->SetSprite(
        Sprite::Create(texture.Get(), Rect(0, 0, 40, 40), {0.5f, 0.5f}, 100.0f, {12, 4, 4, 4})
            .Get());
    image->SetType(Image::Type::Sliced);
    image->SetUseMirror(true);
    image->UpdateGeometryNow();
    const std::vector<UIVertex>& v = image->MeshVertices();
    // Nine quads of four vertices each, stored column by column. With three quads to a column,
    // column 2 begins at 2 x 3 x 4 = 24, and vertices 0 and 2 of a quad are on its left and right
    // sides.
    ASSERT_EQ(v.size(), 36u);
    float left = -100.0f;
    // Column 0 runs from the left edge to the left border; column 2 ends at the right edge
    // and starts one left border before it.
    EXPECT_FLOAT_EQ(v[0].position.x, left);
    EXPECT_FLOAT_EQ(v[2].position.x, left + 12.0f);
    EXPECT_FLOAT_EQ(v[24].position.x, 100.0f - 12.0f);
    EXPECT_FLOAT_EQ(v[26].position.x, 100.0f);
    // Mirrored in u: the last column's texture runs back to the outer minimum.
    EXPECT_FLOAT_EQ(v[26].uv0.x, 0.0f);
}

TEST_F(ImageTest, LinkedFadesReachTheGraphicsBelowTakenAtCreation) {
    Ref<GameObject> object = Element("Parent", canvas->transform());
    // The child and the linkage flag are put in place while the parent is inactive, so both are
    // there when it is activated. What is added after that is not linked.
    object->SetActive(false);
    Ref<GameObject> child = Element("Child", object->transform());
    auto* childImage = child->AddComponent<Image>();
    auto* image = object->AddComponent<UIImage>();
    image->SetLinkageGraphicFlag(true);
    object->SetActive(true);
    Ref<GameObject> late = Element("Late", object->transform());
    auto* lateImage = late->AddComponent<Image>();
    image->CrossFadeAlpha(0.0f, 0.0f, true);
    Frame();
    EXPECT_FLOAT_EQ(childImage->crossFadeColor().a, 0.0f);
    EXPECT_FLOAT_EQ(lateImage->crossFadeColor().a, 1.0f) << "added later: not linked";
    // Adding a child does not refresh the linked graphics, so code that adds some later has to
    // collect again before the next fade.
    image->CollectLinkageGraphic();
    image->CrossFadeAlpha(0.0f, 0.0f, true);
    Frame();
    EXPECT_FLOAT_EQ(lateImage->crossFadeColor().a, 0.0f);
}

TEST_F(ImageTest, ARawImageLoadsEveryTimeAndDropsALoadAfterItsDestruction) {
    Mount({{"ui/tex/sky.png", {{"ui/tex/sky.png", "Texture2D", SolidPng(16, 8, Color::cyan)}}}});
    Ref<GameObject> object = Element("Raw", canvas->transform());
    auto* raw = object->AddComponent<UIRawImage>();
    raw->UpdateGeometryNow();
    EXPECT_TRUE(raw->MeshVertices().empty()) << "no texture draws nothing";

    int called = 0;
    // The counter also checks that the raw image itself is handed over, which holds for the failed
    // load below as well as for the successful ones.
    auto count = [&](Object* o) {
        EXPECT_EQ(o, raw);
        ++called;
    };
    raw->SetResID(std::string("UI/Tex/Sky.png"), false, true, true, count);
    ASSERT_TRUE(FramesUntil([&] { return called == 1; }));
    ASSERT_NE(raw->texture(), nullptr);
    EXPECT_EQ(RectOf(object.Get())->sizeDelta(), Vector2(16, 8));
    // A UIImage ignores a repeated id, but a raw image loads it again and calls back again.
    raw->SetResID(std::string("ui/tex/sky.png"), false, true, false, count);
    ASSERT_TRUE(FramesUntil([&] { return called == 2; })) << "the same id loads again";

    // The empty id must not call back, or the count of 3 awaited below would be reached before the
    // missing picture had failed.
    raw->SetResID(std::string(""), false, true, false, count);
    EXPECT_TRUE(Logged("res_id is null"));
    EXPECT_NE(raw->texture(), nullptr);
    raw->SetResID(std::string("ui/tex/none.png"), false, true, false, count);
    ASSERT_TRUE(FramesUntil([&] { return called == 3; }));
    EXPECT_TRUE(Logged("Async load image failed: ui/tex/none.png"));
    // This differs from UIImage, which loses its sprite when a load fails.
    EXPECT_NE(raw->texture(), nullptr) << "a failure keeps the texture shown";

    raw->SetResID(std::string("ui/tex/sky.png"), false, true, false, count);
    // Destruction follows the request with no frame in between, so the callback has had no frame
    // in which to run. The count must stay at 3 and the operation must still come to an end.
    Object::DestroyImmediate(object.Get());
    for (int i = 0; i < 20; ++i) {
        Frame();
    }
    EXPECT_EQ(called, 3) << "a destroyed raw image hears nothing";
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), 0);
}

} // namespace
} // namespace Vantor
