/*
 * Checks the two ways a picture reaches disk: saving a texture at the end of the frame, and a
 * screenshot of a camera on the space key. Each test writes into a folder of its own and reads the
 * files back to compare texels. A log listener collects errors, because a failed write is reported
 * through the log and not to the caller. Nothing is written until a frame has run, so the tests
 * call Frame between the request and the checks.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/os/Application.h"
#include "engine/os/File.h"
#include "engine/scene/GameObject.h"
#include "engine/script/LuaState.h"
#include "render/tools/KMeanPP.h"
#include "render/tools/RenderToolsTypes.h"
#include "render/tools/RendererTextureSave.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class TextureSave : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterRenderToolsTypes();
        m_Folder =
            fs::temp_directory_path() /
            ("vantor-save-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run could hold files that make the checks for existence
        // pass, so it is emptied first.
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
        // The listener holds a pointer to the fixture, so TearDown has to remove it before the
        // fixture goes. Warnings and plain messages are not collected.
        m_Listener =
            Log::AddListener([this](std::string_view message, std::string_view, LogType type) {
                if (type == LogType::Error || type == LogType::Exception) {
                    m_Errors.emplace_back(message);
                }
            });
    }
    void TearDown() override {
        Log::RemoveListener(m_Listener);
        // The tests' input sources are local variables and are already gone here, so the pointer
        // to them is dropped before anything else can read input.
        Input::SetSource(nullptr);
        Application::SetDataPath("");
        DrawingTest::TearDown();
        fs::remove_all(m_Folder);
    }

    /// A 4x2 texture whose bottom-left texel is red and the rest blue.
    static Ref<Texture2D> Picture() {
        Ref<Texture2D> picture = Texture2D::Create(4, 2, TextureFormat::RGBA32, false, false);
        // Eight texels for 4 by 2, with rows counted from the bottom: index 0 is pixel (0, 0) and
        // index 7 is pixel (3, 1), the two corners that are read back later.
        std::vector<Color> texels(8, Color(0, 0, 1, 1));
        texels[0] = Color(1, 0, 0, 1);
        picture->SetPixels(texels);
        picture->Apply();
        return picture;
    }

    static Ref<Texture2D> Read(const fs::path& file) {
        std::vector<uint8_t> bytes = File::ReadAllBytes(file.string());
        Ref<Texture2D> back = MakeRef<Texture2D>();
        // An expectation and not an assertion, because an assertion can only leave a function that
        // returns nothing. After a failure the caller still gets a texture.
        EXPECT_TRUE(back->LoadImage(Bytes{bytes}));
        return back;
    }

    // Looks at the first bytes of the content and ignores the file's name. The size is checked
    // first, so a short or empty file gives false instead of a read past its end.
    static bool IsPng(const fs::path& file) {
        std::vector<uint8_t> bytes = File::ReadAllBytes(file.string());
        return bytes.size() > 4 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N';
    }

    fs::path m_Folder;
    int m_Listener = 0;
    std::vector<std::string> m_Errors;
};

TEST_F(TextureSave, SavesAtTheEndOfTheFrameAsTgaWhateverTheExtension) {
    VANTOR_NEED_DRAWING();
    Ref<Texture2D> picture = Picture();
    fs::path first = m_Folder / "first.png";
    fs::path second = m_Folder / "second.tga";
    // The old content serves twice: it shows that Save writes nothing at once, and that the file
    // is replaced when the frame ends.
    File::WriteAllText(first.string(), "old");
    RendererTextureSave::Save(picture.Get(), first.string());
    RendererTextureSave::Save(picture.Get(), second.string());
    EXPECT_EQ(File::ReadAllText(first.string()), "old") << "nothing before the frame ends";

    Frame();
    for (const fs::path& file : {first, second}) {
        ASSERT_TRUE(fs::exists(file)) << file;
        EXPECT_FALSE(IsPng(file)) << file;
        Ref<Texture2D> back = Read(file);
        ASSERT_EQ(back->width(), 4);
        ASSERT_EQ(back->height(), 2);
        EXPECT_TRUE(Near(back->GetPixel(0, 0), Color(1, 0, 0, 1))) << file;
        EXPECT_TRUE(Near(back->GetPixel(3, 1), Color(0, 0, 1, 1))) << file;
    }
    EXPECT_TRUE(m_Errors.empty());
    // The saved frame feeds the palette reduction: the colour of most texels leads.
    ASSERT_TRUE(KMeanPP::KMeansPP(Read(second)->GetPixels32(), 2));
    std::vector<Color32> palette;
    // The reduction works in steps and returns 0 while it is unfinished. The palette is read only
    // after the first other result.
    while (KMeanPP::CheckAndMoveNext(palette) == 0) {
    }
    ASSERT_EQ(palette.size(), 2u);
    EXPECT_EQ(palette[0], Color32(0, 0, 255, 255));
    EXPECT_EQ(palette[1], Color32(255, 0, 0, 255));
    Frame();
    // Each save had an object of its own, which stays; its component is gone.
    GameObject* holder = GameObject::Find("RendererTextureSave");
    ASSERT_TRUE(holder);
    EXPECT_FALSE(holder->GetComponent<RendererTextureSave>());
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
}

// No frame is drawn here: a null texture and an empty path are both turned away in the call
// itself, before an object is made.
TEST_F(TextureSave, NothingToSaveMakesNoObject) {
    Ref<Texture2D> picture = Texture2D::Create(2, 2, TextureFormat::RGBA32, false, false);
    RendererTextureSave::Save(nullptr, (m_Folder / "none.tga").string());
    RendererTextureSave::Save(picture.Get(), "");
    EXPECT_FALSE(GameObject::Find("RendererTextureSave"));
}

TEST_F(TextureSave, AFailedWriteCleansUpAndNamesThePath) {
    VANTOR_NEED_DRAWING();
    Ref<Texture2D> picture = Picture();
    Ref<RenderTexture> mine = MakeRef<RenderTexture>(8, 8, 0);
    // The parent folders do not exist and Save does not create them, so the write has to fail.
    std::string path = (m_Folder / "missing" / "folder" / "frame.tga").string();
    RendererTextureSave::Save(picture.Get(), path);
    // Set after Save but before the frame, so the write happens while a foreign target is active
    // and has to restore that one. The count of temporaries is taken at the same point, so any the
    // failed write kept would show.
    RenderTexture::SetActive(mine.Get());
    int temporaries = RenderTexture::TemporariesInUse();
    Frame();
    EXPECT_EQ(RenderTexture::active(), mine.Get()) << "the active target is put back";
    EXPECT_EQ(RenderTexture::TemporariesInUse(), temporaries);
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_THAT(m_Errors[0], HasSubstr(path));
    EXPECT_FALSE(fs::exists(path));
    // The target is released at the end of the test, so it must not stay active.
    RenderTexture::SetActive(nullptr);
}

TEST_F(TextureSave, ScriptsSave) {
    VANTOR_NEED_DRAWING();
    LuaState lua;
    lua.Create();
    lua.SetGlobal("picture", Picture());
    lua.SetGlobal("path", (m_Folder / "script.tga").string());
    lua.Run("RendererTextureSave.Save(picture, path)", "save");
    Frame();
    EXPECT_TRUE(fs::exists(m_Folder / "script.tga"));
    lua.Close();
}

TEST_F(TextureSave, TheSpaceKeyWritesTheCameraAsPng) {
    VANTOR_NEED_DRAWING();
    Application::SetDataPath(m_Folder.string());
    QueuedInputSource keys;
    Input::SetSource(&keys);
    Ref<GameObject> eye = GameObject::Create("eye");
    Camera* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0, 1, 0, 1);
    Ref<GameObject> shooter = GameObject::Create("shooter");
    ScreenShotRTT* shot = shooter->AddComponent<ScreenShotRTT>();
    shot->cropCamera = camera;
    // The first frame creates the render texture and hands it to the camera as its target. Without
    // that frame there is nothing to check or to save.
    Frame();
    ASSERT_TRUE(shot->renderTexture);
    EXPECT_EQ(camera->targetTexture(), shot->renderTexture.Get());
    EXPECT_EQ(shot->renderTexture->width(), 320);
    fs::path file = ScreenShotRTT::ScreenshotPath();
    EXPECT_EQ(file, m_Folder / "Screenshot.png");
    // The texture exists by now, so this frame shows that only the key leads to a file.
    Frame();
    EXPECT_FALSE(fs::exists(file)) << "no key, no picture";

    // The event waits in the queue and is seen by the next frame, which also writes the file.
    keys.Push(InputEvent::KeyDown(KeyCode::Space));
    Frame();
    ASSERT_TRUE(fs::exists(file));
    EXPECT_TRUE(IsPng(file));
    Ref<Texture2D> back = Read(file);
    EXPECT_EQ(back->width(), 320);
    EXPECT_EQ(back->height(), 240);
    // The centre of the 320 by 240 picture. With nothing in view, the camera's background colour
    // fills it.
    EXPECT_TRUE(Near(back->GetPixel(160, 120), Color(0, 1, 0, 1)));
    EXPECT_EQ(RenderTexture::active(), nullptr);
}

TEST_F(TextureSave, AScreenshotWithoutCameraNamesItsObject) {
    Application::SetDataPath(m_Folder.string());
    QueuedInputSource keys;
    Input::SetSource(&keys);
    Ref<GameObject> shooter = GameObject::Create("shooter");
    // The crop camera is left unset, so the component can make no render texture, and the key
    // press must not write a file either.
    ScreenShotRTT* shot = shooter->AddComponent<ScreenShotRTT>();
    keys.Push(InputEvent::KeyDown(KeyCode::Space));
    Frame();
    Frame();
    EXPECT_FALSE(shot->renderTexture);
    // The number of errors is left open over the two frames; only the first has to name the
    // object.
    ASSERT_FALSE(m_Errors.empty());
    EXPECT_THAT(m_Errors[0], HasSubstr("shooter"));
    EXPECT_FALSE(fs::exists(ScreenShotRTT::ScreenshotPath()));
}

} // namespace
} // namespace Vantor
