/*
 * Queued mouse input is turned into strokes for three components: one stamps a finished stroke
 * into a texture, one paints into two render textures in turn, and one wipes the alpha off a fog
 * image. Each mouse step is pushed into the input source and followed by a frame, so that the
 * component sees it as a separate point. Results are read from the component's fields, from its
 * textures and from the words its Lua callbacks record. Logged errors are collected on the side,
 * and many tests end by checking that there were none.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "character/paint/PaintTypes.h"
#include "character/paint/PaintView.h"
#include "character/paint/UIPaint.h"
#include "character/paint/WipeGlass.h"
#include "engine/asset/Resources.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "support/gfx/DrawingTest.h"
#include "ui/UIImage.h"

namespace Vantor {
namespace {

using testing::IsEmpty;

/// A 320 x 240 screen seen by an orthographic camera whose world units are the screen's pixels,
/// so that an overlay canvas and the camera's viewport agree; the mouse comes from a queue and
/// scripts from a Lua state.
class PaintTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterCharacterPaintTypes();
        // The engine is handed a pointer to a member of the fixture, so TearDown has to withdraw
        // it before the fixture goes away.
        Input::SetSource(&m_Input);
        // Without the variable the resource root stays as it is.
        if (const char* source = std::getenv("VANTOR_SOURCE_DIR")) {
            Resources::SetRoot(std::string(source) + "/resources");
        }
        // Only errors and exceptions are kept. Since the output below is silenced, this list is
        // where a test can see them.
        m_Listener = Log::AddListener([this](const LogMessage& message) {
            if (message.type == LogType::Error || message.type == LogType::Exception) {
                errors.emplace_back(message.message);
            }
        });
        Log::SetOutput([](LogType, std::string_view) {});
        Ref<GameObject> eye = GameObject::Create("PaintCamera");
        camera = eye->AddComponent<Camera>();
        camera->SetOrthographic(true);
        // The size is half the view's height, so 120 gives 240 units and the aspect makes that 320
        // across. With the camera centred on (160, 120), a world position equals its screen pixel.
        camera->SetOrthographicSize(120.0f);
        camera->SetAspect(320.0f / 240.0f);
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::white;
        eye->transform()->SetPosition({160.0f, 120.0f, -100.0f});
        canvas = Element("Canvas")->AddComponent<Canvas>();
        lua.Create();
        lua.SetGlobal("camera", camera);
        lua.SetGlobal("canvas", canvas);
    }
    void TearDown() override {
        // The state holds the camera, the canvas and callbacks, so it closes while the scene still
        // exists.
        lua.Close();
        Input::SetSource(nullptr);
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
        DrawingTest::TearDown();
    }

    std::string Lua(const std::string& source) {
        auto results = lua.Run(source, "=test");
        return results.empty() ? "" : results[0].ToString();
    }

    // The RectTransform is added before parenting, and the parent is set without keeping the world
    // position, so the element's own layout values apply under the parent.
    static Ref<GameObject> Element(const char* name, Transform* parent = nullptr) {
        Ref<GameObject> object = GameObject::Create(name);
        object->AddComponent<RectTransform>();
        if (parent != nullptr) {
            object->transform()->SetParent(parent, false);
        }
        return object;
    }
    // The cast is unchecked: it holds for objects whose transform is a RectTransform, such as
    // those made by Element().
    static RectTransform* RectOf(GameObject* object) {
        return static_cast<RectTransform*>(object->transform());
    }
    /// A raw image over the whole screen.
    RawImage* FullScreenImage(const char* name) {
        Ref<GameObject> object = Element(name, canvas->transform());
        // Anchors at opposite corners with no extra size make the image follow the canvas's size.
        RectOf(object.Get())->SetAnchorMin({0, 0});
        RectOf(object.Get())->SetAnchorMax({1, 1});
        RectOf(object.Get())->SetSizeDelta({0, 0});
        return object->AddComponent<RawImage>();
    }

    // The move and the press arrive in the same frame, so the stroke begins at this point and not
    // where the mouse was before.
    void Press(Vector2 at) {
        m_Input.Push(InputEvent::MouseMove(at));
        m_Input.Push(InputEvent::MouseDown(0, at));
        Frame();
    }
    void MoveTo(Vector2 at) {
        m_Input.Push(InputEvent::MouseMove(at));
        Frame();
    }
    void Release(Vector2 at) {
        m_Input.Push(InputEvent::MouseUp(0, at));
        Frame();
    }
    // Needs at least one point. Each further point takes a frame of its own, and the release
    // repeats the last one, so it adds no length. A single point is a click.
    void Stroke(std::vector<Vector2> points) {
        Press(points.front());
        for (size_t i = 1; i < points.size(); ++i) {
            MoveTo(points[i]);
        }
        Release(points.back());
    }

    // Reads one pixel of a render texture. Reading works on the active texture, so it is set for
    // the read and cleared afterwards to keep later drawing off it.
    static Color PixelOf(RenderTexture* texture, int x, int y) {
        RenderTexture::SetActive(texture);
        Color color = RenderTexture::ReadActivePixels(x, y, 1, 1).at(0);
        RenderTexture::SetActive(nullptr);
        return color;
    }
    // Counts whatever has any alpha at all, so 0 means an untouched texture, whatever the
    // painter's colour is.
    static int PaintedPixels(const Texture2D& texture) {
        int painted = 0;
        for (const Color32& pixel : texture.GetPixels32()) {
            painted += pixel.a != 0 ? 1 : 0;
        }
        return painted;
    }

    QueuedInputSource m_Input;
    LuaState lua;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    // Filled by the log listener as messages arrive. It is not cleared between the steps of a
    // test.
    std::vector<std::string> errors;

private:
    int m_Listener = 0;
};

// Drawing a stroke into a texture.

class UIPaintTest : public PaintTest {
protected:
    void SetUp() override {
        PaintTest::SetUp();
        // The base SetUp has to come first, since the image goes under its canvas and the globals
        // into its Lua state.
        lua.SetGlobal("shown", FullScreenImage("Result"));
        painter = GameObject::Create("Painter")->AddComponent<UIPaint>();
        lua.SetGlobal("painter", painter);
        // note() returns a callback that appends its word, so Seen() shows which callbacks ran and
        // in what order. The threshold of 0.3 is a share of the screen's width, about 96 of its
        // 320 pixels.
        Lua(R"lua(
            seen = {}
            function note(word) return function() seen[#seen + 1] = word end end
            painter.image = shown
            painter.painterWide = 2
            painter.painterColor = Color(1, 0, 0, 1)
            function start()
                painter:StartPaint(camera, 0.3, note("start"), note("done"), note("error"))
            end
            function Seen() return table.concat(seen, " ") end
        )lua");
    }
    UIPaint* painter = nullptr;
};

TEST_F(UIPaintTest, AShortStrokeIsRejectedAndALongOneIsStampedAfterItsPreview) {
    VANTOR_NEED_DRAWING();
    Lua("start()");
    Frame();
    ASSERT_TRUE(painter->texture);
    EXPECT_EQ(painter->texture->width(), 320);
    EXPECT_EQ(painter->texture->format(), TextureFormat::ARGB32);

    // 30 pixels of 320 is below the threshold: the texture stays empty, and painting goes on.
    Stroke({{100, 60}, {115, 60}, {130, 60}});
    // The stroke's length is 30 / 320 = 0.094, below 0.3, so its start is followed by an error
    // instead of a completion.
    EXPECT_EQ(Lua("return Seen()"), "start error");
    EXPECT_EQ(PaintedPixels(*painter->texture), 0);
    EXPECT_FALSE(painter->isComplete);
    // The rejected length must not carry over, or several short strokes would add up to an
    // accepted one.
    EXPECT_EQ(painter->distance, 0.0f);

    Press({40, 120});
    MoveTo({160, 120});
    MoveTo({280, 120});
    // The press and the two moves each add a point.
    EXPECT_EQ(Lua("return painter.mousePoints.Count"), "3");
    // Two moves of 120 pixels on a screen 320 wide: 2 x 0.375.
    EXPECT_NEAR(painter->distance, 0.75f, 1e-5f);
    // The preview is drawn over the camera's picture; nothing is stamped yet.
    SavePicture("paint-stroke-preview");
    EXPECT_TRUE(Near(Pixel(100, 120), Color::red, 0.05f));
    EXPECT_TRUE(Near(Pixel(100, 140), Color::white));
    EXPECT_EQ(PaintedPixels(*painter->texture), 0);

    // Releasing is what turns the preview into pixels of the texture and decides between the two
    // outcomes.
    Release({280, 120});
    EXPECT_EQ(Lua("return Seen()"), "start error start done");
    EXPECT_TRUE(painter->isComplete);
    EXPECT_TRUE(painter->mousePoints.empty());
    // Squares 4 pixels across, 100 a segment: the line from x 40 to 280 on rows 118 .. 121.
    EXPECT_EQ(painter->texture->GetPixel(40, 118), Color::red);
    // A painterWide of 2 reaches two pixels to each side of row 120, and the upper edge is not
    // included: row 121 is painted and 122 is not. A hundred stamps over 120 pixels lie 1.2 apart,
    // so squares of 4 leave no gaps.
    EXPECT_EQ(painter->texture->GetPixel(200, 121), Color::red);
    EXPECT_EQ(painter->texture->GetPixel(200, 122).a, 0.0f);
    EXPECT_EQ(painter->texture->GetPixel(20, 120).a, 0.0f);
    Frame();
    SavePicture("paint-stroke-stamped");
    EXPECT_TRUE(Near(Pixel(200, 119), Color::red, 0.05f)); // Shown by the raw image.
    EXPECT_TRUE(Near(Pixel(200, 140), Color::white));

    // Painting has ended: input is ignored until it starts again, with a new, empty texture.
    int painted = PaintedPixels(*painter->texture);
    // This stroke is long enough to be accepted, so the unchanged words and pixel count can only
    // come from painting having ended.
    Stroke({{40, 200}, {280, 200}});
    EXPECT_EQ(Lua("return Seen()"), "start error start done");
    EXPECT_EQ(PaintedPixels(*painter->texture), painted);
    Lua("start()");
    EXPECT_FALSE(painter->isComplete);
    EXPECT_EQ(PaintedPixels(*painter->texture), 0);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(UIPaintTest, PointsOutsideTheAreaAreNeitherKeptNorCounted) {
    // The area spans x 110 .. 210 and y 70 .. 170 of the screen.
    Ref<GameObject> area = Element("Area");
    // 100 by 100 around (160, 120) gives the bounds named above.
    RectOf(area.Get())->SetSizeDelta({100, 100});
    area->transform()->SetPosition({160, 120, 0});
    // The area is set before painting starts, and its corners can be read as shares of the screen
    // straight after the start.
    painter->paintArea = RectOf(area.Get());
    Lua("start()");
    EXPECT_NEAR(painter->viewPort1.x, 110.0f / 320.0f, 1e-5f);
    EXPECT_NEAR(painter->viewPort2.y, 170.0f / 240.0f, 1e-5f);
    Press({130, 120});
    MoveTo({300, 120});
    MoveTo({20, 120});
    MoveTo({190, 120});
    // Of the four points only x 130 and 190 lie inside. The length is measured between kept
    // points, 60 pixels, and not along the 560 that the mouse travelled.
    EXPECT_EQ(painter->mousePoints.size(), 2u);
    EXPECT_NEAR(painter->distance, 60.0f / 320.0f, 1e-5f); // Below 0.3.
    Release({190, 120});
    EXPECT_EQ(Lua("return Seen()"), "start error");
    // Painting goes on after a rejection, so the new threshold applies to the next stroke without
    // another start.
    Lua("painter.distanceThreshold = 0.1");
    Stroke({{130, 120}, {300, 120}, {190, 120}});
    EXPECT_EQ(Lua("return Seen()"), "start error start done");
    // Joined by a straight segment across the gap, and nothing beyond the area.
    EXPECT_EQ(painter->texture->GetPixel(160, 120), Color::red);
    // x 250 is on the mouse's path to 300 but outside the area.
    EXPECT_EQ(painter->texture->GetPixel(250, 120).a, 0.0f);
}

// Painting into two render textures in turn.

constexpr const char* kPaintViewTemplate = R"({"$type": "GameObject", "name": "Painter",
  "components": [
    {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"$type": "PaintView", "_brushSize": 20, "distanceThreshold": 50,
     "_paintBrushMat": {"$type": "Material", "shaderName": "Vantor/PaintBrush",
                        "floats": {"_Size": 20}},
     "_clearBrushMat": {"$type": "Material", "shaderName": "Vantor/PaintClear"},
     "_paintCanvas": {"$ref": 1}, "targetRT": {"$ref": 2}, "paintArea": {"$ref": 3}}],
  "children": [
    {"$type": "GameObject", "name": "Canvas", "components": [
      {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"$type": "RawImage", "$id": 1}]},
    {"$type": "GameObject", "name": "Target", "components": [
      {"$type": "RectTransform", "sizeDelta": [80, 60], "anchoredPosition": [110, 80]},
      {"$type": "RawImage", "$id": 2}]},
    {"$type": "GameObject", "name": "Area", "components": [
      {"$type": "RectTransform", "$id": 3, "sizeDelta": [200, 100]}]}]})";

class PaintViewTest : public PaintTest {
protected:
    void SetUp() override {
        PaintTest::SetUp();
        // The fixture keeps the loaded template alive and works on a copy of it placed under the
        // canvas, where the stretched elements take the screen's size.
        m_Template = ObjectJson::Load<GameObject>(kPaintViewTemplate, "painter.template.json");
        Ref<GameObject> painter = Instantiate(m_Template.Get(), canvas->transform());
        view = painter->GetComponent<PaintView>();
        // These plain pointers are taken from the copy and must not be used once the painter is
        // destroyed.
        shownCanvas = view->_paintCanvas.Get();
        target = view->targetRT.Get();
        lua.SetGlobal("view", view);
        Lua(R"lua(
            seen = {}
            function note(word) return function() seen[#seen + 1] = word end end
            function Seen() return table.concat(seen, " ") end
        )lua");
    }
    Ref<GameObject> m_Template;
    PaintView* view = nullptr;
    RawImage* shownCanvas = nullptr;
    RawImage* target = nullptr;
};

TEST_F(PaintViewTest, StampsAlternateTheTexturesAndAReleaseHandsThePictureOver) {
    VANTOR_NEED_DRAWING();
    Frame(); // The first frame makes the textures.
    ASSERT_TRUE(view->_renderTex1 && view->_renderTex2);
    EXPECT_EQ(view->_screenWidth, 320);
    EXPECT_FLOAT_EQ(view->_brushLerpSize, 12.8f);
    EXPECT_EQ(shownCanvas->texture(), view->_renderTex1.Get());
    // The arguments are ordered differently from UIPaint's StartPaint: both outcomes of a good
    // stroke first, then the camera, the error callback and the threshold, which is in pixels
    // here.
    Lua("view:StartPaint(note('start'), note('done'), camera, note('error'), "
        "view.distanceThreshold)");
    // The area is 200 by 100 around the screen's centre, so it spans x 60 to 260 and y 70 to 170.
    EXPECT_NEAR(view->viewPort1.x, 60.0f / 320.0f, 1e-5f);
    EXPECT_NEAR(view->viewPort2.y, 170.0f / 240.0f, 1e-5f);

    // A release outside the area paints nothing, yet hands the canvas over and fails.
    Stroke({{20, 20}});
    EXPECT_EQ(Lua("return Seen()"), "start error");
    // The handover does not depend on the outcome: the target shows the picture and the painting
    // canvas is left without a texture even after a failure.
    EXPECT_EQ(target->texture(), view->_renderTex1.Get());
    EXPECT_EQ(shownCanvas->texture(), nullptr);
    EXPECT_EQ(PixelOf(view->_renderTex1.Get(), 20, 20).a, 0.0f);

    Press({100, 120}); // One stamp: drawn into the second texture, which shows.
    EXPECT_EQ(shownCanvas->texture(), view->_renderTex2.Get());
    // isTex1 turns with each stamp, because a stamp is drawn from one texture into the other and
    // the one just written is shown.
    EXPECT_FALSE(view->isTex1);
    MoveTo({110, 120}); // Within the spacing: one more stamp, into the first.
    EXPECT_EQ(shownCanvas->texture(), view->_renderTex1.Get());
    MoveTo({200, 120}); // 90 pixels: the end and seven stamps between.
    // The spacing is 12.8 pixels, and 90 / 12.8 = 7.03 gives seven stamps between and one at the
    // end. Eight is even, so the first texture shows again; one stamp more or less would show the
    // second.
    EXPECT_EQ(shownCanvas->texture(), view->_renderTex1.Get());
    // The two moves add 10 + 90 pixels, which is above the threshold of 50.
    EXPECT_FLOAT_EQ(view->_distance, 100.0f);
    SavePicture("paint-view-stroke");
    Release({200, 120});
    EXPECT_EQ(Lua("return Seen()"), "start error start done");
    EXPECT_TRUE(view->isComplete);
    // Length and last point are reset so that the next stroke neither starts with old length nor
    // is joined to this one.
    EXPECT_EQ(view->_distance, 0.0f);
    EXPECT_EQ(view->_lastPoint, Vector2::zero);
    EXPECT_EQ(target->texture(), view->_renderTex1.Get());
    EXPECT_EQ(shownCanvas->texture(), nullptr);
    // The brush is black, 20 pixels across; the line runs from x 100 to 200 on row 120.
    RenderTexture* picture = view->_renderTex1.Get();
    // The samples include both ends and places between stamps, so a gap in the line would show up.
    for (int x : {100, 130, 157, 199}) {
        EXPECT_TRUE(Near(PixelOf(picture, x, 120), Color::black)) << x;
    }
    EXPECT_TRUE(Near(PixelOf(picture, 150, 127), Color::black));
    // The brush reaches 10 pixels from the line. Row 127 is inside it, while row 135 and x 80, 20
    // pixels before the start, are not.
    EXPECT_EQ(PixelOf(picture, 150, 135).a, 0.0f);
    EXPECT_EQ(PixelOf(picture, 80, 120).a, 0.0f);

    Stroke({{100, 100}, {200, 100}}); // Ended: ignored.
    EXPECT_EQ(Lua("return Seen()"), "start error start done");
    EXPECT_EQ(PixelOf(picture, 150, 100).a, 0.0f);
    Frame();
    SavePicture("paint-view-handed-over");

    Lua("view:SetBrushSize(40)");
    // The new size goes to the brush material only; the spacing between stamps stays as it was.
    EXPECT_FLOAT_EQ(view->_brushLerpSize, 12.8f);
    EXPECT_EQ(view->_paintBrushMat->GetFloat(Shader::PropertyToID("_Size")), 40.0f);
    // The failure is thrown to the caller of the script and not logged, so the error list below
    // remains empty.
    EXPECT_THROW(Lua("view:StartPaint(nil, nil, nil, nil, 1)"), Error);
    EXPECT_THAT(errors, IsEmpty());

    // Both render textures are borrowed from the pool of temporaries. Destroying the painter must
    // give back exactly those two, which is why the count is taken just before.
    int pooled = RenderTexture::TemporariesInUse();
    Object::DestroyImmediate(view->gameObject());
    EXPECT_EQ(RenderTexture::TemporariesInUse(), pooled - 2);
}

// Calls out from inside a stroke's handling may end the painter or what it draws into.

struct Teardown {
    const char* name;
    const char* component;
    // The callback that does the destroying: "start", "done" or "error".
    const char* callback;
    // What goes: "painter" is the component's own object and "picture" the image it shows its work
    // in.
    const char* destroyed;
};

TEST_F(PaintTest, ACallbackThatDestroysItsPainterOrItsPictureEndsTheFrameCleanly) {
    VANTOR_NEED_DRAWING();
    const Teardown rows[] = {
        {"UIPaint started, painter", "UIPaint", "start", "painter"},
        {"UIPaint accepted, painter", "UIPaint", "done", "painter"},
        {"UIPaint rejected, painter", "UIPaint", "error", "painter"},
        {"UIPaint started, picture", "UIPaint", "start", "picture"},
        {"UIPaint accepted, picture", "UIPaint", "done", "picture"},
        {"PaintView started, painter", "PaintView", "start", "painter"},
        {"PaintView accepted, painter", "PaintView", "done", "painter"},
        {"PaintView rejected, painter", "PaintView", "error", "painter"},
        {"PaintView started, picture", "PaintView", "start", "picture"},
        {"PaintView accepted, picture", "PaintView", "done", "picture"},
    };
    Ref<GameObject> paintTemplate =
        ObjectJson::Load<GameObject>(kPaintViewTemplate, "painter.template.json");
    for (const Teardown& row : rows) {
        SCOPED_TRACE(row.name);
        // A new picture is made for each row, because the row before destroyed or cleaned up its
        // own.
        Ref<GameObject> picture = Element("Picture", canvas->transform());
        RawImage* shown = picture->AddComponent<RawImage>();
        lua.SetGlobal("shown", shown);
        lua.SetGlobal("pictureObject", picture);
        Behaviour* painter = nullptr;
        if (std::string(row.component) == "UIPaint") {
            auto* paint = GameObject::Create("Painter")->AddComponent<UIPaint>();
            paint->image = shown;
            painter = paint;
        } else {
            Ref<GameObject> object = Instantiate(paintTemplate.Get(), canvas->transform());
            auto* view = object->GetComponent<PaintView>();
            // The copy is pointed at this row's picture in place of its own canvas, so that
            // destroying the picture takes away what the view is showing.
            view->_paintCanvas = shown;
            painter = view;
        }
        // The reference keeps the component's memory valid after its object is destroyed, so that
        // IsDestroyed() can still be asked below.
        Ref<Behaviour> keep(painter);
        lua.SetGlobal("painter", painter);
        // The four placeholders are filled in order with what to destroy, the callback twice and
        // the component. The stroke is 20 pixels long, 0.0625 of the width: both measures exceed
        // 0.01, and 1000 is out of reach for either, which forces the error callback. The counter
        // lets only the first matching call destroy anything, as a painter that survives may call
        // back again.
        Lua(Format(R"lua(
            calls = 0
            local doomed = "{}" == "painter" and painter.gameObject or pictureObject
            local function call(word)
                return function()
                    if word == "{}" and calls == 0 then
                        calls = calls + 1
                        Object.DestroyImmediate(doomed)
                    end
                end
            end
            local threshold = "{}" == "error" and 1000 or 0.01
            if "{}" == "UIPaint" then
                painter:StartPaint(camera, threshold, call("start"), call("done"), call("error"))
            else
                painter:StartPaint(call("start"), call("done"), camera, call("error"), threshold)
            end
        )lua",
                   row.destroyed, row.callback, row.callback, row.component));
        Frame();
        Stroke({{150, 120}, {170, 120}});
        // A second stroke sends input to whatever survived the first, now that its picture or
        // painter is gone.
        Stroke({{150, 100}, {170, 100}});
        // Exactly one call shows that the chosen callback really ran, so a row cannot pass without
        // having destroyed anything.
        EXPECT_EQ(Lua("return calls"), "1");
        // In the rows that destroy the picture the painter is still there, and the other way
        // round. The survivor is removed so that it does not react to the next row's strokes.
        if (!painter->IsDestroyed()) {
            Object::DestroyImmediate(painter->gameObject());
        }
        if (!picture->IsDestroyed()) {
            Object::DestroyImmediate(picture.Get());
        }
        // One more frame runs after the clean-up, so that an error caused by something left behind
        // is still collected.
        Frame();
    }
    EXPECT_THAT(errors, IsEmpty());
}

// Wiping fog off a glass.

class WipeGlassTest : public PaintTest {
protected:
    /// A 64 x 64 fog texture shown by an image of the same size at the screen's centre, so that
    /// the image's local point (0, 0) is texel (32, 32) and screen pixel (160, 120).
    void Glass(float alpha) {
        m_Fog = MakeRef<Texture2D>(64, 64, TextureFormat::RGBA32, false);
        // One colour everywhere and one alpha chosen by the test: 1 for full fog, 0 for a glass
        // with nothing to wipe.
        m_Fog->SetPixels(std::vector<Color>(64 * 64, Color(0.25f, 0.4f, 0.55f, alpha)));
        m_Fog->Apply(false);
        m_Sprite = Sprite::Create(m_Fog.Get(), Rect(0, 0, 64, 64), {0.5f, 0.5f});
        Ref<GameObject> object = Element("Glass", canvas->transform());
        RectOf(object.Get())->SetSizeDelta({64, 64});
        UIImage* image = object->AddComponent<UIImage>();
        image->SetSprite(m_Sprite.Get());
        lua.SetGlobal("image", image);
        lua.SetGlobal("rect", RectOf(object.Get()));
        glass = object->AddComponent<wipeglass>();
        lua.SetGlobal("glass", glass);
        Lua(R"lua(
            glass.recttransform = rect
            glass.canvas = canvas
            glass.uiTex = image
            glass.ftime = 0.5
        )lua");
        Frame(); // Starts.
    }
    /// Pixels that have lost any of their alpha.
    int Touched() const {
        // Comparing this with the component's count makes sense only for a glass that started
        // fully opaque.
        int touched = 0;
        for (const Color32& pixel : m_Fog->GetPixels32()) {
            touched += pixel.a < 255 ? 1 : 0;
        }
        return touched;
    }
    // A glass without a canvas group counts as fully visible, so this can be asked before any fade
    // has begun.
    float GroupAlpha() {
        auto* group = glass->gameObject()->GetComponent<CanvasGroup>();
        return group != nullptr ? group->alpha() : 1.0f;
    }

    // The fixture holds the texture itself, so the tests can read the wiped pixels directly.
    Ref<Texture2D> m_Fog;
    Ref<Sprite> m_Sprite;
    wipeglass* glass = nullptr;
};

TEST_F(WipeGlassTest, EachPixelCountsOnceAndNothingBeyondTheTextureCounts) {
    Glass(1.0f);
    // The component works on the sprite's own texture and not on a copy, which is why m_Fog shows
    // the wiping.
    EXPECT_EQ(glass->tex.Get(), m_Fog.Get());
    EXPECT_EQ(glass->Leftcount, 64 * 64);
    Press({160, 120});
    // The middle rows clear; the top and bottom ten rows of the disc keep half their alpha.
    EXPECT_EQ(m_Fog->GetPixel(32, 32).a, 0.0f);
    // Half of 255 is 127.5, stored as 128. Fifteen rows from the centre lies within the outer band
    // at either end of the disc.
    EXPECT_EQ(m_Fog->GetPixel(32, 32 - 15).a, 128.0f / 255.0f);
    EXPECT_EQ(m_Fog->GetPixel(32, 32 + 15).a, 128.0f / 255.0f);
    // Wiping lowers the alpha and leaves the colour. The expected value goes through Color32 to
    // get the same rounding to 8 bits.
    EXPECT_EQ(m_Fog->GetPixel(32, 32 + 15).r, Color32(Color(0.25f, 0.4f, 0.55f, 1)).r / 255.0f);
    EXPECT_EQ(m_Fog->GetPixel(32 + 25, 32).a, 1.0f);
    int once = glass->count;
    EXPECT_GT(once, 1000);
    // The count has to agree with an independent pass over the texture, both here and after each
    // move below.
    EXPECT_EQ(once, Touched());
    Frame(); // Held on the same spot.
    EXPECT_EQ(glass->count, once);
    // Near each edge, and over half-wiped pixels: still one count a pixel.
    for (Vector2 at : {Vector2{132, 120}, Vector2{160, 150}, Vector2{190, 90}, Vector2{170, 120}}) {
        MoveTo(at);
        EXPECT_EQ(glass->count, Touched()) << at.x << ", " << at.y;
    }
    // Still true, so the wipes so far have not ended the wiping.
    EXPECT_TRUE(glass->IsMouseBtn);
    SavePicture("paint-glass-wiped");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WipeGlassTest, WipingMostOfTheGlassFadesItOut) {
    Glass(1.0f);
    // The four centres are the texels (12, 12), (52, 12), (52, 52) and (12, 52), one in each
    // quarter of the glass.
    Press({140, 100});
    for (Vector2 at : {Vector2{180, 100}, Vector2{180, 140}, Vector2{140, 140}}) {
        MoveTo(at);
    }
    ASSERT_FALSE(glass->IsMouseBtn);
    // The share needed is 0.8 x 4096 = 3276.8 pixels.
    EXPECT_GE(glass->count, 0.8f * 64 * 64);
    int wiped = glass->count;
    for (int i = 0; i < 40; ++i) {
        // The button is still held while the mouse goes to the centre, so only the end of wiping
        // can keep the count from growing. The same frames let the fade run out.
        MoveTo({160, 120});
    }
    EXPECT_EQ(glass->count, wiped); // Wiping has ended.
    EXPECT_EQ(GroupAlpha(), 0.0f);
}

TEST_F(WipeGlassTest, AClearGlassFadesAtTheFirstWipeInsideIt) {
    Glass(0.0f);
    // Pixels with no alpha at the start are not counted as left to wipe.
    EXPECT_EQ(glass->Leftcount, 0);
    // The image covers x 128 to 192 and y 88 to 152. A press outside it must not set off the fade,
    // even with nothing left to wipe.
    Press({20, 20}); // Outside the image.
    EXPECT_TRUE(glass->IsMouseBtn);
    MoveTo({161, 121});
    EXPECT_FALSE(glass->IsMouseBtn);
    for (int i = 0; i < 40; ++i) {
        Frame();
    }
    EXPECT_EQ(GroupAlpha(), 0.0f);
}

TEST_F(WipeGlassTest, AnImageWithoutAReadableTextureIsAnErrorNamingIt) {
    Ref<GameObject> object = Element("Plain", canvas->transform());
    glass = object->AddComponent<wipeglass>();
    // The image has no sprite, so there is no texture to find when the component starts.
    glass->uiTex = object->AddComponent<UIImage>();
    Frame();
    // Exactly one message is expected, and it has to name the object so that the faulty image can
    // be found in a scene.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("Plain needs a readable 2D texture"));
    // After the failed start a press must be harmless and count nothing.
    Press({160, 120});
    EXPECT_EQ(glass->count, 0);
}

} // namespace
} // namespace Vantor
