#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/gfx/RenderTexture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/overlay/GUI.h"
#include "engine/overlay/GUILayout.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

/// An overlay drawn into a render texture, with input pushed through a queued source.
class Overlay : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterOverlayTypes();
        GUI::Install();
        Input::SetSource(&m_Input);
        m_Target = MakeRef<RenderTexture>(kWidth, kHeight, 24);
        GUI::SetTargetTexture(m_Target.Get());
    }
    void TearDown() override {
        GUI::drawing.Clear();
        GUI::SetTargetTexture(nullptr);
        Input::SetSource(nullptr);
        DrawingTest::TearDown();
    }

    /// The target's pixel at (x, y) from the top left, as the overlay counts.
    Color At(int x, int y) {
        RenderTexture::SetActive(m_Target.Get());
        Color pixel = RenderTexture::ReadActivePixels(x, kHeight - 1 - y, 1, 1).at(0);
        RenderTexture::SetActive(nullptr);
        return pixel;
    }

    void Save(const std::string& name) {
        RenderTexture::SetActive(m_Target.Get());
        Texture2D picture(kWidth, kHeight, TextureFormat::RGBA32, false);
        picture.SetPixels(RenderTexture::ReadActivePixels(0, 0, kWidth, kHeight));
        RenderTexture::SetActive(nullptr);
        Bytes png = picture.EncodeToPNG();
        std::error_code error;
        auto program = std::filesystem::read_symlink("/proc/self/exe", error);
        auto folder = program.parent_path().parent_path() / "pictures";
        std::filesystem::create_directories(folder, error);
        std::ofstream(folder / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data.data()),
                   static_cast<std::streamsize>(png.data.size()));
    }

    /// A tap at overlay coordinates: down in one frame, up in the next.
    void Tap(Vector2 at) {
        Vector2 screen{at.x, static_cast<float>(kHeight) - at.y};
        m_Input.Push(InputEvent::MouseMove(screen));
        m_Input.Push(InputEvent::MouseDown(0, screen));
        Frame();
        m_Input.Push(InputEvent::MouseUp(0, screen));
        Frame();
    }

    QueuedInputSource m_Input;
    Ref<RenderTexture> m_Target;
};

TEST_F(Overlay, DrawsPlacedControlsOverTheFrame) {
    VANTOR_NEED_DRAWING();
    auto red = MakeRef<Texture2D>(1, 1, TextureFormat::RGBA32, false);
    red->SetPixel(0, 0, Color::red);
    red->Apply();
    GUI::drawing.Add([&] {
        GUI::DrawTexture(Rect(10, 10, 40, 30), red.Get());
        GUI::Box(Rect(100, 20, 120, 80), "Box");
        GUI::Button(Rect(100, 140, 120, 40), "显示 Show");
        GUI::Label(Rect(10, 200, 300, 30), "<color=#60FF00>label 标签</color>");
    });
    Frame();
    Save("overlay-placed");

    EXPECT_TRUE(Near(At(30, 25), Color::red)) << At(30, 25).ToString();
    EXPECT_TRUE(Near(At(5, 5), Color::clear, 0.01f)) << At(5, 5).ToString();
    // The box's dark translucent fill and the button's grey.
    Color box = At(110, 90);
    EXPECT_GT(box.a, 0.5f);
    EXPECT_LT(box.r, 0.3f);
    EXPECT_GT(At(105, 145).r, 0.25f);
    // Green label ink somewhere along its line.
    int green = 0;
    for (int x = 10; x < 200; ++x) {
        for (int y = 200; y < 230; ++y) {
            Color c = At(x, y);
            green += c.g > 0.6f && c.r < 0.5f ? 1 : 0;
        }
    }
    EXPECT_GT(green, 20);
}

} // namespace
} // namespace Vantor
