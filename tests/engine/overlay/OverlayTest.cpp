/*
 * Draws the overlay into a 320 by 240 render texture, feeds it queued mouse, touch and typed
 * input, and checks both pixels and the values that controls return. Each test adds handlers to
 * GUI::drawing, and Frame then runs them, more than once per frame because layout and repaint are
 * separate passes. Handlers work in coordinates from the top left, while input events and pixel
 * reads count from the bottom, so the helpers flip y. The target, the input source and the handler
 * list are shared state that TearDown has to reset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/gfx/RenderTexture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/overlay/GUI.h"
#include "engine/overlay/GUILayout.h"
#include "engine/overlay/OverlayTypes.h"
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
        // The handlers capture locals of the test body by reference, and those are gone by now, so
        // no frame may run before this.
        GUI::drawing.Clear();
        GUI::SetTargetTexture(nullptr);
        Input::SetSource(nullptr);
        DrawingTest::TearDown();
    }

    /// The target's pixel at (x, y) from the top left, as the overlay counts.
    Color At(int x, int y) {
        // ReadActivePixels reads whichever texture is active, so the target is made active just
        // for the read. Row 0 from the top is row 239 from the bottom, hence the extra 1.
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
        // The calls that take this error code do not throw, so a picture that cannot be written
        // does not fail the test by itself. A program at out/bin/test would put its pictures in
        // out/pictures.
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
        GUI::Toggle(Rect(10, 60, 80, 24), true, "on");
        GUI::Toggle(Rect(10, 90, 80, 24), false, "off");
    });
    Frame();
    Save("overlay-placed");
    EXPECT_TRUE(Near(At(30, 25), Color::red)) << At(30, 25).ToString();
    // Outside the controls the target stays fully transparent.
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
            // The label's colour #60FF00 has a red of 96/255, about 0.38, and a full green, so
            // solid ink passes both limits. Counting pixels avoids depending on the exact shapes
            // of the letters.
            Color c = At(x, y);
            green += c.g > 0.6f && c.r < 0.5f ? 1 : 0;
        }
    }
    EXPECT_GT(green, 20);

    // With its target destroyed, the overlay draws on the screen.
    Object::DestroyImmediate(m_Target.Get());
    Frame();
    // Pixel counts from the bottom: 240 - 25 is 215, which is row 24 from the top of a 240-pixel
    // picture and so within the texture's rows 10 to 40.
    EXPECT_TRUE(Near(Pixel(30, kHeight - 25), Color::red)) << Pixel(30, kHeight - 25).ToString();
}

TEST_F(Overlay, ButtonIsPressedInTheFrameItsPressEndsOverIt) {
    VANTOR_NEED_DRAWING();
    std::vector<int> pressedIn;
    int frame = 0;
    GUI::drawing.Add([&] {
        // Button stands first in the condition so that it is called in every pass; testing the
        // event type first would hide it from the layout and input passes.
        if (GUI::Button(Rect(20, 20, 100, 40), "OK") && GUI::eventType() == GUIEventType::Repaint) {
            pressedIn.push_back(frame);
        }
    });
    struct Case {
        const char* name;
        Vector2 down;
        Vector2 up;
        bool touch;
        bool pressed;
    };
    // The button spans x from 20 to 120 and y from 20 to 60. A press counts only when it both
    // starts and ends there. The cases share one handler, and each releases what it pressed, so
    // none leaves a held button to the next.
    const Case cases[] = {
        {"inside", {50, 40}, {60, 45}, false, true},
        {"released outside", {50, 40}, {200, 200}, false, false},
        {"pressed outside", {200, 200}, {50, 40}, false, false},
        {"a finger inside", {50, 40}, {52, 41}, true, true},
        {"a finger leaving", {50, 40}, {200, 41}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pressedIn.clear();
        auto toScreen = [](Vector2 at) { return Vector2{at.x, kHeight - at.y}; };
        if (c.touch) {
            m_Input.Push(InputEvent::Touch(InputEventType::TouchDown, 3, toScreen(c.down)));
        } else {
            m_Input.Push(InputEvent::MouseMove(toScreen(c.down)));
            m_Input.Push(InputEvent::MouseDown(0, toScreen(c.down)));
        }
        frame = 1;
        Frame();
        // Going down alone is not yet a press.
        EXPECT_TRUE(pressedIn.empty());
        if (c.touch) {
            // The finger keeps its id, 3, from down to up, which ties the three events to one
            // touch.
            m_Input.Push(InputEvent::Touch(InputEventType::TouchMove, 3, toScreen(c.up)));
            frame = 2;
            Frame();
            m_Input.Push(InputEvent::Touch(InputEventType::TouchUp, 3, toScreen(c.up)));
            frame = 3;
            Frame();
            // One more frame after the release shows that the press is reported once and does not
            // repeat.
            frame = 4;
            Frame();
            EXPECT_EQ(pressedIn, c.pressed ? std::vector<int>{3} : std::vector<int>{});
            continue;
        }
        m_Input.Push(InputEvent::MouseMove(toScreen(c.up)));
        m_Input.Push(InputEvent::MouseUp(0, toScreen(c.up)));
        frame = 2;
        Frame();
        frame = 3;
        Frame();
        EXPECT_EQ(pressedIn, c.pressed ? std::vector<int>{2} : std::vector<int>{});
    }
}

TEST_F(Overlay, TextFieldTakesTypedTextOnceClicked) {
    VANTOR_NEED_DRAWING();
    std::string text = "ab";
    std::string other = "x";
    GUI::drawing.Add([&] {
        GUILayout::BeginArea(Rect(10, 10, 200, 100));
        // The field is given the current text and returns the edited one, so the result has to be
        // stored for the typing to last.
        text = GUILayout::TextField(text, 5);
        other = GUILayout::TextField(other);
        GUILayout::EndArea();
    });
    m_Input.Push(InputEvent::Typed("lost"));
    Frame();
    EXPECT_EQ(text, "ab"); // Nothing has the keyboard yet.

    Tap({30, 20});
    EXPECT_TRUE(m_Input.textInputActive); // The source is asked for typed text.
    m_Input.Push(InputEvent::Typed("c漢"));
    Frame();
    EXPECT_EQ(text, "abc漢");
    // The two backspaces remove the Chinese character and the c, leaving "ab". Then d, e and f
    // fill the field to five and the g is dropped.
    m_Input.Push(InputEvent::Typed("\b\bdefg"));
    Frame();
    EXPECT_EQ(text, "abdef"); // Five units at most.
    Save("overlay-textfield");
    m_Input.Push(InputEvent::Typed("\n"));
    Frame();
    m_Input.Push(InputEvent::Typed("z"));
    Frame();
    EXPECT_EQ(text, "abdef"); // Return ends the editing.
    EXPECT_EQ(other, "x");
    EXPECT_FALSE(m_Input.textInputActive);
}

TEST_F(Overlay, LayoutPlacesAScrolledColumnBesideButtons) {
    VANTOR_NEED_DRAWING();
    auto back = MakeRef<Texture2D>(1, 1, TextureFormat::RGBA32, false);
    back->SetPixel(0, 0, Color(0, 0, 0, 0.8f));
    back->Apply();
    // Copies are changed because the skin's own styles are shared, and a change there would show
    // in other controls as well.
    auto scrollStyle = GUIStyle::Copy(*GUI::skin()->scrollView);
    scrollStyle->normal->background = back;
    auto boxStyle = GUIStyle::Copy(*GUI::skin()->box);
    boxStyle->alignment = TextAnchor::LowerLeft;
    boxStyle->wordWrap = true;
    std::string log;
    for (int i = 0; i < 30; ++i) {
        log += "<color=red><size=14> line " + std::to_string(i) + " 错误</size></color>\n";
    }
    // Far beyond the end of the content, to ask for the bottom without knowing the height. The
    // view must bring it back into range, or the drag checked below would not move it by exactly
    // 40.
    Vector2 scroll{0, 1000000};
    int hidden = 0;
    bool toggled = false;
    GUI::drawing.Add([&] {
        float w = GUI::screenSize().x, h = GUI::screenSize().y;
        GUILayout::BeginHorizontal();
        // The scroll view may take 224 of the 320 pixels in width and 216 of the 240 in height.
        // Thirty lines of size 14 are taller than that, so there is something to scroll.
        scroll = GUILayout::BeginScrollView(
            scroll, scrollStyle.Get(),
            {{GUILayout::MaxWidth(w * 0.7f), GUILayout::MaxHeight(h * 0.9f)}});
        GUILayout::Label(log, boxStyle.Get(), {{GUILayout::MaxWidth(w * 0.7f)}});
        GUILayout::EndScrollView();
        GUILayout::BeginVertical();
        hidden += GUILayout::Button("隐藏", nullptr,
                                    {{GUILayout::MaxWidth(w * 0.25f), GUILayout::MaxHeight(30)}})
                      ? 1
                      : 0;
        toggled = GUILayout::Toggle(toggled, "on");
        GUILayout::EndVertical();
        GUILayout::EndHorizontal();
    });
    Frame();
    Frame();
    Save("overlay-layout");

    // The scroll view's black background fills its column, and it starts at its bottom.
    EXPECT_GT(scroll.y, 100.0f);
    // The background is black at 0.8 opacity, so the colours stay near zero and alpha lies above
    // 0.7.
    Color back00 = At(150, 100);
    EXPECT_LT(back00.r + back00.g + back00.b, 0.5f);
    EXPECT_GT(back00.a, 0.7f);
    // Red text inside the column, none right of it.
    int redLeft = 0, redRight = 0;
    // Every second pixel in both directions is enough to find the text, and each red one is
    // counted left or right of x = 224.
    for (int y = 0; y < kHeight; y += 2) {
        for (int x = 0; x < kWidth; x += 2) {
            Color c = At(x, y);
            bool red = c.r > 0.6f && c.g < 0.3f;
            (x < kWidth * 0.7f ? redLeft : redRight) += red ? 1 : 0;
        }
    }
    EXPECT_GT(redLeft, 30);
    EXPECT_EQ(redRight, 0);

    // The button sits in the column right of the scroll view.
    Tap({kWidth * 0.7f + 30, 15});
    EXPECT_EQ(hidden, 1);

    // Dragging the content up by 40 pixels scrolls it back by as much.
    float before = scroll.y;
    auto screen = [](float x, float y) { return Vector2{x, kHeight - y}; };
    m_Input.Push(InputEvent::MouseMove(screen(50, 100)));
    m_Input.Push(InputEvent::MouseDown(0, screen(50, 100)));
    Frame();
    // In overlay coordinates the pointer goes from y = 100 to 140 while held. The content follows
    // it, earlier lines come into view and scroll.y falls by the same 40.
    m_Input.Push(InputEvent::MouseMove(screen(50, 140)));
    Frame();
    m_Input.Push(InputEvent::MouseUp(0, screen(50, 140)));
    Frame();
    EXPECT_NEAR(scroll.y, before - 40.0f, 0.5f);
}

TEST_F(Overlay, CallsThatDifferBetweenPassesOrDoNotBalanceHarmNothing) {
    VANTOR_NEED_DRAWING();
    int pressed = 0;
    GUI::drawing.Add([&] {
        GUILayout::EndVertical(); // Never begun.
        pressed += GUILayout::Button("first", nullptr, {{GUILayout::Height(40)}}) ? 1 : 0;
        // Only the repaint pass enters here, so its controls have no place from the layout pass.
        // The horizontal group and the scroll view are also left open.
        if (GUI::eventType() == GUIEventType::Repaint) {
            // Controls the layout pass never saw get no room.
            GUILayout::BeginHorizontal();
            GUILayout::Button("extra");
            GUILayout::BeginScrollView({0, 0});
            GUILayout::Label("x");
        }
        // These end a scroll view, a group and an area that the layout pass never opened, so the
        // calls are unbalanced in a different way in each pass.
        GUI::EndScrollView();
        GUI::EndGroup();
        GUILayout::EndArea();
    });
    // Throws in each pass. The first handler must go on working beside it, in this frame and in
    // later ones.
    GUI::drawing.Add([] { throw ArgumentError("a broken handler"); });
    Tap({20, 20});
    Tap({20, 20});
    // One press for each tap: the second shows that nothing from the first tap's frames upset the
    // state of the button.
    EXPECT_EQ(pressed, 2);
}

} // namespace
} // namespace Vantor
