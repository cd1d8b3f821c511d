#include <gtest/gtest.h>

#include <filesystem>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/gfx/DebugLines.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/gfx/Screen.h"
#include "engine/os/File.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/gfx/DrawingTest.h"
#include "toolkit/SceneExtensions.h"

namespace Vantor::QKToolKit::Utilities {
namespace {

namespace fs = std::filesystem;
using S = SceneExtensions;

/// A headless 320 x 240 screen with the interface's types.
class SceneExtensionsTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterCanvasTypes();
    }
    static Ref<GameObject> Element(const char* name, Transform* parent = nullptr) {
        Ref<GameObject> object = GameObject::Create(name);
        object->AddComponent<RectTransform>();
        if (parent) {
            object->transform()->SetParent(parent, false);
        }
        return object;
    }
    static RectTransform& RectOf(GameObject* object) {
        return static_cast<RectTransform&>(*object->transform());
    }
};

TEST_F(SceneExtensionsTest, MeasuresInterfaceRectangles) {
    Ref<GameObject> root = Element("Canvas");
    Canvas* canvas = root->AddComponent<Canvas>();
    Ref<GameObject> box = Element("Box", root->transform());
    RectTransform& rect = RectOf(box.Get());
    rect.SetSizeDelta(Vector2(100, 50));
    rect.SetPivot(Vector2(0.5f, 0.5f));
    rect.SetPosition(Vector3(200, 300, 0));
    // The worked example: a screen 1000 high, scale ignored.
    float height = float(Screen::height());
    Rect plain = S::GetUIRect(rect, true, false);
    EXPECT_EQ(plain, Rect(150, 275, 100, 50));
    Rect flipped = S::GetUIRect(rect, true, true);
    EXPECT_EQ(flipped, Rect(150, height - 325, 100, 50));

    // Under a canvas scaled by 2, the size on screen doubles about the pivot.
    canvas->SetScaleFactor(2);
    Frame();
    EXPECT_EQ(S::GetRootCanvas(*box), canvas);
    Vector3 at = rect.position();
    Vector2 pos = S::GetScreenPos(rect);
    EXPECT_FLOAT_EQ(pos.x, at.x - 0.5f * 2 * 100);
    EXPECT_FLOAT_EQ(pos.y, height - at.y - 0.5f * 2 * 50);
    Vector2 size = S::GetScreenSize(rect);
    EXPECT_FLOAT_EQ(size.x, 200);
    EXPECT_FLOAT_EQ(size.y, 100);
    Ref<GameObject> loose = GameObject::Create("Loose");
    EXPECT_EQ(S::GetRootCanvas(*loose), nullptr);
}

TEST_F(SceneExtensionsTest, SavesAndScalesTextures) {
    VANTOR_NEED_DRAWING();
    // A gradient: red across, green up.
    const int w = 64, h = 32;
    auto source = MakeRef<Texture2D>(w, h, TextureFormat::RGBA32, false);
    std::vector<Color> pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            pixels.emplace_back(float(x) / (w - 1), float(y) / (h - 1), 0.5f, 1.0f);
        }
    }
    source->SetPixels(pixels);
    source->Apply(false, false);
    Ref<Texture2D> scaled = S::ScaleTexture(*source, 128, 64);
    EXPECT_EQ(scaled->width(), 128);
    EXPECT_EQ(scaled->height(), 64);
    // Pixel (x, y) samples at (x / W, y / H): its lower-left corner.
    EXPECT_TRUE(Near(scaled->GetPixel(0, 0), source->GetPixelBilinear(0, 0)));
    EXPECT_TRUE(Near(scaled->GetPixel(64, 32), source->GetPixelBilinear(0.5f, 0.5f)));

    fs::path folder = fs::path(std::getenv("VANTOR_TEST_DIR")) / "saved/pictures";
    S::SaveTexture2D(scaled.Get(), (folder / "gradient.JPG").string(), 90);
    S::SaveTexture2D(scaled.Get(), (folder / "gradient.jpeg").string(), 90);
    S::SaveTexture2D(scaled.Get(), (folder / "gradient.png").string());
    S::SaveTexture2D(nullptr, (folder / "none.png").string());
    std::vector<uint8_t> jpeg = File::ReadAllBytes((folder / "gradient.JPG").string());
    ASSERT_GE(jpeg.size(), 3u);
    EXPECT_EQ(jpeg[0], 0xFF); // JPEG's start-of-image marker.
    EXPECT_EQ(jpeg[1], 0xD8);
    EXPECT_FALSE(fs::exists(folder / "gradient.jpeg"));
    EXPECT_FALSE(fs::exists(folder / "none.png"));
    // A copy through a render texture reads back the same picture.
    Ref<Texture2D> duplicate = S::DuplicateTexture(*scaled);
    EXPECT_EQ(duplicate->width(), 128);
    EXPECT_TRUE(duplicate->isReadable());
    EXPECT_TRUE(Near(duplicate->GetPixel(100, 50), scaled->GetPixel(100, 50), 0.03f));
    RgbaImage decoded = DecodeImage(File::ReadAllBytes((folder / "gradient.png").string()));
    EXPECT_EQ(decoded.width, 128);
    // Kept for people to look at, beside the other pictures of the tests.
    fs::path pictures = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "pictures";
    fs::create_directories(pictures);
    fs::copy_file(folder / "gradient.JPG", pictures / "toolkit-gradient.jpg",
                  fs::copy_options::overwrite_existing);
    RgbaImage fromJpeg = DecodeImage(jpeg);
    EXPECT_EQ(fromJpeg.width, 128);
    File::WriteAllBytes((pictures / "toolkit-gradient-jpeg.png").string(), EncodePng(fromJpeg));
}

TEST_F(SceneExtensionsTest, RectanglesColoursAndLayers) {
    EXPECT_EQ(S::Scale(Rect(0, 0, 10, 10), 2, Vector2(0.5f, 0.5f)), Rect(-5, -5, 20, 20));
    EXPECT_EQ(S::Scale(Rect(0, 0, 10, 10), Vector2(2, 1), Vector2(0, 0)), Rect(0, 0, 20, 10));
    EXPECT_FLOAT_EQ(S::GetDiagonalLength(Rect(0, 0, 6, 8), 99), 5);
    Rect outer(0, 0, 10, 10);
    EXPECT_FALSE(S::CompletelyContains(outer, outer));
    EXPECT_TRUE(S::CompletelyContains(outer, Rect(1, 1, 5, 5)));
    EXPECT_FALSE(S::CompletelyContains(outer, Rect(5, 5, 6, 1)));
    EXPECT_FLOAT_EQ(S::GetLuminance(Color(1, 1, 1, 0)), 1.0f);
    EXPECT_TRUE(S::ContainsLayer(1 << 5, 37));
    EXPECT_TRUE(S::ContainsLayer(1 << 5, "UI"));
    EXPECT_FALSE(S::ContainsLayer(1 << 5, "Default"));
    Vector3 moved =
        S::ApplyTRS(Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, 90, 0), Vector3(2, 2, 2));
    EXPECT_NEAR(moved.x, 0, 1e-5);
    EXPECT_NEAR(moved.z, -1, 1e-5);
}

TEST_F(SceneExtensionsTest, WalksAndBuildsHierarchies) {
    GameObject* leaf = GameObjectUtils::FindOrCreateGameObject("Root/a//b");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->name, "b");
    GameObject* root = GameObjectUtils::FindRootGameObject("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(GameObjectUtils::FindOrCreateGameObject("Root/a/b"), leaf);
    Transform& top = *root->transform();
    EXPECT_EQ(S::GetTransformPath(*leaf->transform()), "Root/a/b");
    EXPECT_EQ(S::GetTransformPath(*leaf->transform(), &top, "."), "a.b");
    EXPECT_EQ(S::GetTransformPath(*leaf->transform(), leaf->transform()), "b");
    EXPECT_EQ(S::FindFirstChildWithName(top, "Root"), &top);
    EXPECT_EQ(S::FindFirstChildWithName(top, "b"), leaf->transform());
    EXPECT_EQ(S::FindOrCreateChild(top, "a/b"), leaf->transform());

    std::vector<std::string> names;
    auto record = [&](Transform& t) { names.push_back(t.gameObject()->name); };
    S::EnumerateChildren(top, record, false);
    EXPECT_EQ(names, (std::vector<std::string>{"a"}));
    names.clear();
    S::EnumerateChildren(top, record, true);
    EXPECT_EQ(names, (std::vector<std::string>{"Root", "a", "b"}));
    S::SetLayerRecursive(top, "UI");
    EXPECT_EQ(leaf->layer(), 5);

    S::SetLocalPositionX(*leaf->transform(), 3);
    S::AddLocalPositionX(*leaf->transform(), 1);
    S::AddLocalScaleY(*leaf->transform(), 1);
    EXPECT_EQ(leaf->transform()->localPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(leaf->transform()->localScale(), Vector3(1, 2, 1));
    S::ResetTransform(*leaf->transform());
    EXPECT_EQ(leaf->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(S::GetOrAddComponent<RectTransform>(*leaf),
              S::GetOrAddComponent<RectTransform>(*leaf));

    S::DestroyChildren(top);
    EXPECT_EQ(top.childCount(), 0);
    S::DestroySelf(root);
    S::DestroySelf(nullptr);
}

TEST_F(SceneExtensionsTest, FindsAndRemovesComponents) {
    Ref<GameObject> top = Element("Top");
    Ref<GameObject> shown = Element("Shown", top->transform());
    Ref<GameObject> hidden = Element("Hidden", top->transform());
    Ref<GameObject> below = Element("Below", hidden->transform());
    hidden->SetActive(false);
    top->AddComponent<Image>();
    shown->AddComponent<Image>();
    below->AddComponent<Image>();

    // An inactive child is not entered, unless asked; the start node counts whatever its state.
    EXPECT_EQ(S::EnumerateComponentsInChildren(*top->transform(), TypeOf<Image>(), false).size(),
              2u);
    EXPECT_EQ(S::EnumerateComponentsInChildren(*top->transform(), TypeOf<Image>(), true).size(),
              3u);
    EXPECT_EQ(S::EnumerateComponentsInChildren(*hidden->transform(), TypeOf<Image>(), false).size(),
              1u);
    auto nodes = S::EnumerateComponentsInChildren(*top->transform(), TypeOf<Transform>(), true);
    EXPECT_EQ(nodes.size(), 4u);
    EXPECT_EQ(nodes[3], below->transform()); // Breadth first.

    EXPECT_EQ(S::GetComponentInParent(*below, TypeOf<Image>(), true), below->GetComponent<Image>());
    Ref<GameObject> bare = Element("Bare", hidden->transform());
    // The engine's search skips the inactive objects on the way up.
    EXPECT_EQ(S::GetComponentInParent(*bare, TypeOf<Image>(), false), top->GetComponent<Image>());
    EXPECT_EQ(S::GetComponentInParent(*bare, TypeOf<Image>(), true), top->GetComponent<Image>());
    EXPECT_EQ(S::GetComponentInParent(*bare, TypeOf<Canvas>(), true), nullptr);

    S::RemoveComponentsIfExists(*top, TypeOf<Image>(), true);
    Frame();
    EXPECT_EQ(top->GetComponent<Image>(), nullptr);
    EXPECT_EQ(shown->GetComponent<Image>(), nullptr);
    EXPECT_NE(below->GetComponent<Image>(), nullptr); // Under an inactive object.
    S::RemoveComponentIfExists(*below, TypeOf<Image>());
    Frame();
    EXPECT_EQ(below->GetComponent<Image>(), nullptr);
    EXPECT_EQ(S::DuplicateMaterial(nullptr), nullptr);
}

} // namespace
} // namespace Vantor::QKToolKit::Utilities
