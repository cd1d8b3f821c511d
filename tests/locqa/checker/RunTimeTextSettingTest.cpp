/*
 * Checks the drawing helpers on small blank textures by counting or sampling pixels, then drives
 * the marking component with queued mouse events over a screenshot shown on a canvas. The fixture
 * builds the scene, Show gives the component a picture and the path of its file, and Drag turns
 * two points into a press and a release. Show must come before Drag. Save only queues the write,
 * so the tests flush the queue before they look for the marks in the file.
 */
#include "locqa/checker/RunTimeTextSetting.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/gfx/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/os/File.h"
#include "engine/scene/GameObject.h"
#include "locqa/checker/LocqaCheckerTypes.h"
#include "locqa/checker/RunTimeTextExceptionTool.h"
#include "shell/config/AppConfigManager.h"
#include "shell/helpers/CommonUtil.h"
#include "support/gfx/DrawingTest.h"
#include "ui/UIRawImage.h"
#include "ui/UITypes.h"

namespace Vantor::QKToolKit {
namespace {

namespace fs = std::filesystem;
using T = RunTimeTextExceptionTool;

// Gives a texture filled with one colour; the white default lets red marks be told from the
// background.
Ref<Texture2D> Blank(int width, int height, Color color = Color::white) {
    auto texture = MakeRef<Texture2D>(width, height, TextureFormat::RGBA32, false);
    std::vector<Color> pixels(static_cast<size_t>(width * height), color);
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

// Counts the pixels equal to the given colour, so a test can ask whether a shape left a trace
// without knowing where.
int Marked(const Texture2D& texture, Color color = Color::red) {
    int count = 0;
    for (const Color& pixel : texture.GetPixels()) {
        count += pixel == color;
    }
    return count;
}

TEST(RunTimeTextDrawing, StaysInsideTheTexture) {
    struct Case {
        const char* what;
        Rect rect;
    };
    // Partly and wholly off every edge; a write outside would corrupt memory or wrap.
    const Case cases[] = {
        {"inside", Rect(4, 4, 10, 10)},        {"past the right", Rect(25, 4, 20, 10)},
        {"past the top", Rect(4, 25, 10, 20)}, {"below and left", Rect(-10, -10, 15, 15)},
        {"far away", Rect(500, 500, 10, 10)},  {"the whole edge", Rect(0, 0, 32, 32)},
    };
    for (const Case& c : cases) {
        Ref<Texture2D> texture = Blank(32, 32);
        T::DrawRect(texture.Get(), c.rect, Color::red);
        EXPECT_EQ(texture->GetPixels().size(), 32u * 32u) << c.what;
        // The rectangle at 500 lies wholly outside 32 by 32 and may leave nothing. The others have
        // an edge inside: the one from -10 with size 15 ends at 5, so its right and top sides
        // still show.
        if (std::string_view(c.what) == "far away") {
            EXPECT_EQ(Marked(*texture), 0) << c.what;
        } else {
            EXPECT_GT(Marked(*texture), 0) << c.what;
        }
    }
    // Row and column 0 are left alone on a line's minus side, as records were always drawn.
    Ref<Texture2D> texture = Blank(8, 8);
    T::DrawLine(texture.Get(), 0, 0, 7, 0, 2, Color::red);
    EXPECT_EQ(texture->GetPixel(3, 0), Color::red);
    EXPECT_EQ(texture->GetPixel(3, 1), Color::red); // The plus side: (x + 1, y + 1).
    EXPECT_EQ(texture->GetPixel(0, 0), Color::red);
}

TEST(RunTimeTextDrawing, RingsAndArrows) {
    // A point counts as on the ring within a narrow band: with radius 10 a distance of 9.8 passes,
    // while 9.0 and 11 fail.
    EXPECT_TRUE(T::IsOnEllipse({0, 0}, 10, 0, 10, 10));
    EXPECT_TRUE(T::IsOnEllipse({0, 0}, 0, 9.8f, 10, 10));
    EXPECT_FALSE(T::IsOnEllipse({0, 0}, 0, 9.0f, 10, 10));
    EXPECT_FALSE(T::IsOnEllipse({0, 0}, 11, 0, 10, 10));
    Ref<Texture2D> texture = Blank(64, 64);
    // The two points are the ends of a diameter: 12 and 52 on row 32 give centre (32, 32) and
    // radius 20, so (32, 12) is on the ring and the centre stays white.
    T::DrawCircle(texture.Get(), {12, 32}, {52, 32}, Color::red);
    EXPECT_EQ(texture->GetPixel(12, 32), Color::red);
    EXPECT_EQ(texture->GetPixel(32, 12), Color::red);
    EXPECT_EQ(texture->GetPixel(32, 32), Color::white);
    Ref<Texture2D> arrow = Blank(64, 64);
    // With the tip at (50, 32), a stroke ends at x = 50 - 15 cos 30 = 37.0 and y = 32 plus or
    // minus 7.5, hence the pixels (37, 39) and (37, 24) below.
    T::DrawArrow(arrow.Get(), {5, 32}, {50, 32}, Color::red);
    EXPECT_EQ(arrow->GetPixel(30, 32), Color::red);
    // The head's strokes go back 15 pixels, 30 degrees off the line.
    EXPECT_EQ(arrow->GetPixel(37, 39), Color::red);
    EXPECT_EQ(arrow->GetPixel(37, 24), Color::red);
}

class RunTimeTextSettingTest : public DrawingTest {
protected:
    // The types are registered before the scene is built from them, and the folder carries the
    // test's name, so tests do not overwrite one another's pictures.
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterCanvasTypes();
        RegisterUITypes();
        RegisterLocqaCheckerTypes();
        Log::SetOutput([](LogType, std::string_view) {});
        Input::SetSource(&input);
        // VANTOR_TEST_DIR must be set, as a path cannot be built from a null pointer.
        folder = fs::path(std::getenv("VANTOR_TEST_DIR")) /
                 testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(folder);
        Ref<GameObject> canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<Canvas>();
        Ref<GameObject> shown = GameObject::Create("Shot");
        shown->AddComponent<RectTransform>()->SetParent(canvasObject->transform(), false);
        image = shown->AddComponent<UIRawImage>();
        // The component sits on the canvas object, not on the image; it learns of the image
        // through SetData.
        setting = canvasObject->AddComponent<RunTimeTextSetting>();
    }
    // Input was given a pointer to a member of this fixture, so it is cleared before the fixture
    // is destroyed.
    void TearDown() override {
        Input::SetSource(nullptr);
        Log::SetOutput(nullptr);
        DrawingTest::TearDown();
    }

    /// A screenshot of the screen's size, saved as a PNG file and shown.
    std::string Show(const char* name, Color color) {
        Ref<Texture2D> shot = Blank(320, 240, color);
        std::string path = (folder / name).string();
        // The unmarked picture is on disk first, so that a later save can be recognised by changed
        // bytes.
        File::WriteAllBytes(path, shot->EncodeToPNG().data);
        image->SetTexture(shot.Get());
        setting->SetData(image, path);
        return path;
    }
    // Press and release fall in separate frames, so the component sees the button held in one and
    // let go in the next.
    void Drag(Vector2 from, Vector2 to) {
        input.Push(InputEvent::MouseMove(from));
        input.Push(InputEvent::MouseDown(0, from));
        Frame();
        input.Push(InputEvent::MouseMove(to));
        input.Push(InputEvent::MouseUp(0, to));
        Frame();
        Frame(); // The marked copy is shown a frame after it was drawn.
    }

    QueuedInputSource input;
    fs::path folder;
    // Both pointers are borrowed from components in the scene and are set anew by SetUp.
    UIRawImage* image = nullptr;
    RunTimeTextSetting* setting = nullptr;
};

TEST_F(RunTimeTextSettingTest, DrawsEachShapeOverDragsTakesTheLastBackAndSaves) {
    VANTOR_NEED_DRAWING();
    std::string path = Show("shot.png", Color(0.2f, 0.3f, 0.5f, 1));
    Drag({100, 100}, {104, 104}); // Too short: no mark.
    EXPECT_TRUE(setting->m_drawDatas.empty());
    EXPECT_FALSE(setting->Save());

    // From (20, 20) to (120, 90) gives the stored rectangle with size 100 by 70.
    Drag({20, 20}, {120, 90});
    setting->m_drawShape = 1;
    Drag({150, 60}, {260, 200});
    setting->m_drawShape = 2;
    Drag({40, 200}, {140, 130});
    setting->m_drawShape = 0;
    Drag({200, 20}, {300, 50});
    ASSERT_EQ(setting->m_drawDatas.size(), 4u);
    EXPECT_EQ(setting->m_drawDatas[0].m_rect, Rect(20, 20, 100, 70));
    std::string all = SavePicture("checker-overlay-marks");
    // (20, 50) is on the left side of the first rectangle and (250, 20) on the y = 20 side of the
    // last, which spans x from 200 to 300.
    EXPECT_TRUE(Near(Pixel(20, 50), Color::red)) << all;
    EXPECT_TRUE(Near(Pixel(250, 20), Color::red)) << all;

    // Only the newest record goes, so the last rectangle must vanish while the first stays.
    setting->ReBack();
    Frame();
    Frame();
    ASSERT_EQ(setting->m_drawDatas.size(), 3u);
    std::string taken = SavePicture("checker-overlay-taken-back");
    EXPECT_FALSE(Near(Pixel(250, 20), Color::red)) << taken;
    EXPECT_TRUE(Near(Pixel(20, 50), Color::red)) << taken;

    std::vector<uint8_t> before = File::ReadAllBytes(path);
    ASSERT_TRUE(setting->Save());
    AppConfigManager::FlushWrites(); // The writes queued for the frames.
    EXPECT_NE(File::ReadAllBytes(path), before);
    Ref<Texture2D> saved = CommonUtil::ReadLocalImgToTexture2D(path);
    EXPECT_EQ(saved->GetPixel(20, 50), Color::red);
}

TEST_F(RunTimeTextSettingTest, ANewScreenshotReplacesTheOldAndItsMarks) {
    VANTOR_NEED_DRAWING();
    Show("first.png", Color::white);
    Drag({20, 20}, {120, 90});
    ASSERT_EQ(setting->m_drawDatas.size(), 1u);
    std::string second = Show("second.png", Color::black);
    EXPECT_TRUE(setting->m_drawDatas.empty());
    Drag({30, 30}, {90, 90});
    ASSERT_TRUE(setting->Save());
    // Read after Save but before the flush: the bytes differing afterwards shows that the file is
    // written later than Save returns.
    std::vector<uint8_t> before = File::ReadAllBytes(second);
    AppConfigManager::FlushWrites();
    EXPECT_NE(File::ReadAllBytes(second), before);
    // The second picture, marked, went over the second file.
    Ref<Texture2D> saved = CommonUtil::ReadLocalImgToTexture2D(second);
    // (200, 200) is outside the mark and shows the second picture's black; (30, 60) is on the
    // mark's left side.
    EXPECT_EQ(saved->GetPixel(200, 200), Color::black);
    EXPECT_EQ(saved->GetPixel(30, 60), Color::red);
    // Once disabled, the component ignores the drag; the one record left is the mark already
    // saved.
    setting->Enable(false);
    Drag({100, 100}, {200, 200});
    EXPECT_EQ(setting->m_drawDatas.size(), 1u);
}

} // namespace
} // namespace Vantor::QKToolKit
