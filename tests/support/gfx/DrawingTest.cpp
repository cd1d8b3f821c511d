/*
 * Sets up a headless 320 by 240 display and a hand-driven clock for each drawing test, and takes
 * them down afterwards. Frame moves the clock and steps the engine, after which the free functions
 * read pixels from the screen or save it as a picture. The fixture's Pixel and SavePicture only
 * forward to them, so code outside the fixture can use the same helpers.
 */
#include "support/gfx/DrawingTest.h"

#include <filesystem>

#include "engine/core/Time.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/ScreenCapture.h"
#include "engine/input/Input.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneTypes.h"

namespace Vantor {

void DrawingTest::SetUp() {
    RegisterCoreTypes();
    RegisterSceneTypes();
    RegisterGfxTypes();
    Clock::Set(&m_Clock);
    Time::Reset();
    DisplaySettings settings;
    settings.mode = DisplayMode::Headless;
    settings.width = 320;
    settings.height = 240;
    Display::Configure(settings);
    Graphics::Install();
    Input::Install();
}

void DrawingTest::TearDown() {
    Engine::Shutdown();
    RenderSettings::Reset();
    // The global clock points at a member of this fixture, so it must be let go before the fixture
    // is destroyed.
    Clock::Set(nullptr);
}

void DrawingTest::Frame() {
    // The clock moves before the step, so the frame runs at its new time; 60 calls make one
    // second.
    m_Clock.Advance(1.0 / 60.0);
    Engine::Step();
}

Color DrawingTest::Pixel(int x, int y) {
    return ScreenPixel(x, y);
}

std::string DrawingTest::SavePicture(const std::string& name) {
    return SaveScreenPicture(name);
}

Color ScreenPixel(int x, int y) {
    // Selects the screen in place of a render texture that is still active. The earlier selection
    // is not restored.
    RenderTexture::SetActive(nullptr);
    return RenderTexture::ReadActivePixels(x, y, 1, 1).at(0);
}

std::string SaveScreenPicture(const std::string& name) {
    // Beside the test programs: build/tests/../pictures.
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // A program at build/tests/x gives build/pictures. When the link cannot be read, the system's
    // temporary folder is used instead.
    std::filesystem::path folder = error ? std::filesystem::temp_directory_path() / "pictures"
                                         : program.parent_path().parent_path() / "pictures";
    std::filesystem::create_directories(folder);
    std::string path = (folder / (name + ".png")).string();
    ScreenCapture::WritePng(path);
    return path;
}

bool Near(Color a, Color b, float tolerance) {
    // The bound is inclusive and alpha counts too. The default of 0.02 lets a channel differ by 5
    // steps of 255.
    return Mathf::Abs(a.r - b.r) <= tolerance && Mathf::Abs(a.g - b.g) <= tolerance &&
           Mathf::Abs(a.b - b.b) <= tolerance && Mathf::Abs(a.a - b.a) <= tolerance;
}

} // namespace Vantor
