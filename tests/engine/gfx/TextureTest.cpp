/*
 * These tests cover the texture classes, first on the CPU and then through the GPU. The CPU tests
 * write texels, read them back, and run them through image encoders, damaged files, format
 * conversions and volume slices. The drawing tests blit or render textures and read the result
 * back from a target or the screen. Two small pictures, one with distinct texels and one smooth,
 * serve as known input. Texels changed on the CPU are sent with Apply before a draw uses them, and
 * temporary targets are handed back after use.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/Texture3D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

/// A 4 x 3 picture with a different colour in every texel, alpha included.
Ref<Texture2D> Checker(TextureFormat format = TextureFormat::RGBA32) {
    // The picture is returned without Apply, so the tests that draw it call Apply themselves.
    auto texture = MakeRef<Texture2D>(4, 3, format, false);
    std::vector<Color32> texels;
    // No channel leaves the range of a byte: at i = 11 the texel is (220, 35, 77, 210).
    for (int i = 0; i < 12; ++i) {
        texels.emplace_back(static_cast<uint8_t>(i * 20), static_cast<uint8_t>(255 - i * 20),
                            static_cast<uint8_t>(i * 7), static_cast<uint8_t>(100 + i * 10));
    }
    texture->SetPixels32(texels);
    return texture;
}

TEST(CompressedTextures, TheSoftwareRasteriserReadsAstc6x6) {
    VANTOR_NEED_DRAWING();
    EXPECT_TRUE(GraphicsDevice::SupportsAstc6x6());
}

TEST(Texture2DCpu, PixelsAreKeptApartFromTheUpload) {
    auto texture = Checker();
    // Texel (1, 0) is number 1 of the list: 20, 255 - 20 = 235, 7 and 100 + 10 = 110.
    EXPECT_EQ(texture->GetPixel(1, 0), Color(Color32(20, 235, 7, 110)));
    // Coordinates outside follow the wrap mode.
    EXPECT_EQ(texture->GetPixel(5, 0), texture->GetPixel(1, 0));
    // Until here the texture repeats, so x = 5 wraps to 5 - 4 = 1. Clamping instead pulls x = 9
    // back to the last column, 3, and y = -3 up to row 0.
    texture->SetWrapMode(TextureWrapMode::Clamp);
    EXPECT_EQ(texture->GetPixel(9, -3), texture->GetPixel(3, 0));
    texture->SetPixel(2, 2, Color::red);
    // Texels are stored row by row, so (2, 2) in a picture 4 wide is number 2 * 4 + 2 = 10.
    EXPECT_EQ(texture->GetPixels().at(10), Color::red);
    // The picture needs 4 * 3 = 12 colours, and an array of another length is refused.
    EXPECT_THROW(texture->SetPixels(std::vector<Color>(5)), ArgumentError);
    // The second argument gives up the copy readable by the CPU, which is why this comes after the
    // other checks.
    texture->Apply(true, true);
    EXPECT_FALSE(texture->isReadable());
}

/// A smooth 16 x 16 gradient: what lossy encoding keeps well.
Ref<Texture2D> Gradient() {
    auto texture = MakeRef<Texture2D>(16, 16, TextureFormat::RGBA32, false);
    std::vector<Color32> texels;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Neighbouring texels differ by 16 in one channel at most and the largest value is 15
            // * 16 = 240, so there are no hard edges for JPEG to smear.
            texels.emplace_back(static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), 128,
                                255);
        }
    }
    texture->SetPixels32(texels);
    return texture;
}

TEST(Texture2DCpu, EncodedPicturesReadBackTheSamePixels) {
    // A case joins a source picture, an encoder and the largest error allowed per channel.
    // Captureless lambdas convert to these plain function pointers. Checker needs such a wrapper
    // because its defaulted parameter is still part of its type, while Gradient fits directly.
    struct Case {
        const char* name;
        Ref<Texture2D> (*picture)();
        Bytes (*encode)(const Texture2D&);
        int tolerance;
    };
    const Case cases[] = {
        {"png", [] { return Checker(); }, [](const Texture2D& t) { return t.EncodeToPNG(); }, 0},
        {"tga", [] { return Checker(); }, [](const Texture2D& t) { return t.EncodeToTGA(); }, 0},
        {"jpeg", &Gradient, [](const Texture2D& t) { return t.EncodeToJPG(95); }, 12},
    };
    for (const Case& c : cases) {
        auto original = c.picture();
        std::vector<Color32> expected = original->GetPixels32();
        // Loading starts from a 1 x 1 texture, so the size checks below also prove that LoadImage
        // resizes it.
        auto loaded = MakeRef<Texture2D>(1, 1);
        ASSERT_TRUE(loaded->LoadImage(c.encode(*original))) << c.name;
        // Size mismatches end the test at once, because the loop below indexes both arrays with
        // the same number.
        ASSERT_EQ(loaded->width(), original->width()) << c.name;
        ASSERT_EQ(loaded->height(), original->height()) << c.name;
        std::vector<Color32> got = loaded->GetPixels32();
        for (size_t i = 0; i < got.size(); ++i) {
            for (int channel = 0; channel < 3; ++channel) {
                EXPECT_NEAR(got[i][channel], expected[i][channel], c.tolerance)
                    << c.name << " texel " << i << " channel " << channel;
            }
            // JPEG has no alpha channel, so alpha is compared for the lossless formats alone.
            // Wrapping the name in std::string compares its text rather than two pointers.
            if (std::string(c.name) != "jpeg") {
                EXPECT_EQ(got[i].a, expected[i].a) << c.name << " texel " << i;
            }
        }
    }
}

TEST(Texture2DCpu, DamagedPicturesLeaveTheTextureAsItWas) {
    std::vector<uint8_t> png = Checker()->EncodeToPNG().data;
    std::vector<uint8_t> jpeg = Checker()->EncodeToJPG().data;
    std::vector<uint8_t> tga = Checker()->EncodeToTGA().data;
    // Only the 18-byte header is kept, and its size fields are then overwritten. It announces over
    // four billion texels with no pixel data behind them, and loading has to fail.
    std::vector<uint8_t> hugeTga(tga.begin(), tga.begin() + 18);
    hugeTga[12] = hugeTga[13] = hugeTga[14] = hugeTga[15] = 0xFF; // 65535 x 65535.
    std::vector<uint8_t> rleOverrun = {
        0, 0, 10, 0, 0, 0,  0, 0,    0, 0, 0,
        0, 2, 0,  1, 0, 24, 0, 0xFF, 1, 2, 3}; // A run of 128 for 2 pixels.
    // The cases range from no data at all, through files cut short, to headers and runs that
    // promise more than they should. For all of them LoadImage must return false rather than
    // throw.
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"empty", {}},
        {"junk", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"cut PNG",
         std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2))},
        {"cut JPEG", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 40)},
        {"cut TGA", std::vector<uint8_t>(tga.begin(), tga.begin() + 30)},
        {"huge TGA", hugeTga},
        {"TGA run past the end", rleOverrun},
    };
    // The log is silenced while loads fail on purpose. The output is a global setting, so it is
    // put back after the loop.
    Log::SetOutput([](LogType, std::string_view) {});
    for (const auto& [name, bytes] : cases) {
        // Each case gets a fresh picture, so a texture changed by one failure can't affect the
        // next. The contents are then compared with another fresh copy.
        auto texture = Checker();
        EXPECT_FALSE(texture->LoadImage(Bytes{bytes})) << name;
        EXPECT_EQ(texture->width(), 4) << name;
        EXPECT_EQ(texture->GetPixels32(), Checker()->GetPixels32()) << name;
    }
    Log::SetOutput(nullptr);
}

TEST(Texture2DCpu, FormatsConvertOnTheWayInAndOut) {
    // Each row holds a format, the colour written and the colour expected back. Missing channels
    // read as fixed values: RGB24 returns alpha 1, Alpha8 returns white with the stored alpha, and
    // R8 returns zero green and blue. The half and float formats keep values outside 0 to 1, such
    // as 2.5 and -1.
    const std::tuple<TextureFormat, Color, Color> cases[] = {
        {TextureFormat::RGB24, Color(0.2f, 0.4f, 0.6f, 0.5f), Color(0.2f, 0.4f, 0.6f, 1.0f)},
        {TextureFormat::Alpha8, Color(0.2f, 0.4f, 0.6f, 0.5f), Color(1.0f, 1.0f, 1.0f, 0.5f)},
        {TextureFormat::R8, Color(0.2f, 0.4f, 0.6f, 0.5f), Color(0.2f, 0.0f, 0.0f, 1.0f)},
        {TextureFormat::RGBAHalf, Color(2.5f, -1.0f, 0.125f, 1.0f),
         Color(2.5f, -1.0f, 0.125f, 1.0f)},
        {TextureFormat::RGBAFloat, Color(7.0f, 0.1f, 0.2f, 0.3f), Color(7.0f, 0.1f, 0.2f, 0.3f)},
        {TextureFormat::ARGB32, Color(0.2f, 0.4f, 0.6f, 0.8f), Color(0.2f, 0.4f, 0.6f, 0.8f)},
    };
    for (const auto& [format, in, out] : cases) {
        Texture2D texture(2, 2, format, false);
        texture.SetPixel(1, 1, in);
        Color got = texture.GetPixel(1, 1);
        // Rounding to eight bits moves a channel by at most half of 1/255, about 0.002, which fits
        // within the tolerance of 0.005.
        EXPECT_TRUE(Near(got, out, 0.005f)) << static_cast<int>(format) << ": " << got.ToString();
    }
}

TEST(Texture3DCpu, TexelsAreAddressedByThreeCoordinatesAndChecked) {
    Texture3D volume(3, 2, 4, TextureFormat::RGBA32, false, true);
    EXPECT_EQ(volume.dimension(), TextureDimension::Tex3D);
    EXPECT_EQ(volume.depth(), 4);
    volume.SetPixel(2, 1, 3, Color(0.5f, 0.25f, 1.0f, 1.0f));
    std::vector<Color> texels = volume.GetPixels();
    ASSERT_EQ(texels.size(), 24u);
    // The far corner (2, 1, 3) has index 2 + 1 * 3 + 3 * 6 = 23, the last of 3 * 2 * 4 = 24
    // texels. A different axis order would be caught by other coordinates, but this one confirms
    // the last element.
    EXPECT_EQ(texels.back(), volume.GetPixel(2, 1, 3)) << "x fastest, then y, then z";
    EXPECT_TRUE(Near(texels.back(), Color(0.5f, 0.25f, 1.0f, 1.0f), 0.003f));
    // Half of 255 is 127.5, which is stored rounded up to 128.
    EXPECT_EQ(Color32(texels.back()).r, 128) << "eight-bit texels read back as stored";

    Texture3D precise(2, 2, 2, TextureFormat::RGBAFloat);
    precise.SetPixel(1, 0, 1, Color(0.123f, 2.5f, -1.0f, 1.0f));
    // The comparison is exact, since float texels are neither rounded to eight bits nor clamped to
    // 0 to 1.
    EXPECT_EQ(precise.GetPixel(1, 0, 1), Color(0.123f, 2.5f, -1.0f, 1.0f)) << "floats kept whole";

    // Unlike the flat texture above, a volume doesn't wrap or clamp coordinates in GetPixel and
    // SetPixel. With a depth of 4, z must be 0 to 3.
    EXPECT_THROW(volume.GetPixel(0, 0, 4), ArgumentError);
    EXPECT_THROW(volume.SetPixel(-1, 0, 0, Color::red), ArgumentError);
    EXPECT_THROW(volume.SetPixels(std::vector<Color>(23)), ArgumentError);
    // The refused volumes have a zero side, a side of 2049, too many texels in total, or a format
    // volumes don't take. The third has 512 * 512 * 512 = 134,217,728 texels, 512 MiB at four
    // bytes each.
    const struct {
        int w, h, d;
        TextureFormat format;
    } impossible[] = {{0, 1, 1, TextureFormat::RGBA32},
                      {1, 1, 2049, TextureFormat::RGBA32},
                      {512, 512, 512, TextureFormat::RGBA32},
                      {2, 2, 2, TextureFormat::RGB24}};
    for (const auto& c : impossible) {
        EXPECT_THROW(Texture3D(c.w, c.h, c.d, c.format), ArgumentError) << c.w << "x" << c.d;
    }
}

TEST(Texture3DCpu, APictureOfSlicesSideBySideIsACubicTable) {
    // Two slices of 2x2: slice z sits at x from 2z; each texel records its own coordinates.
    auto strip = MakeRef<Texture2D>(4, 2, TextureFormat::RGBA32, false, true);
    // In each row x % 2 is the column within a slice and x / 2 is the slice. Strip texel (3, 1)
    // therefore stores (1, 1, 1) and must end up at that place in the volume.
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            strip->SetPixel(x, y,
                            Color(static_cast<float>(x % 2), static_cast<float>(y),
                                  static_cast<float>(x / 2), 1.0f));
        }
    }
    // The strip's height gives the side of the cube: 2 rows mean slices 2 wide, and a width of 4
    // holds two of them.
    Ref<Texture3D> table = Texture3D::FromSlices(strip.Get());
    ASSERT_EQ(table->width(), 2);
    ASSERT_EQ(table->depth(), 2);
    EXPECT_FALSE(table->isSRGB()) << "a table holds data, not colours";
    EXPECT_EQ(table->wrapModeW(), TextureWrapMode::Clamp);
    for (int z = 0; z < 2; ++z) {
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2; ++x) {
                Color want(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
                           1.0f);
                EXPECT_EQ(table->GetPixel(x, y, z), want) << x << y << z;
            }
        }
    }
    // A cubic table with 4 rows needs 4 slices of 4 columns, a strip 16 wide, so a 4 x 4 picture
    // is refused. A null picture has its own error type.
    auto square = MakeRef<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    EXPECT_THROW(Texture3D::FromSlices(square.Get()), ArgumentError);
    EXPECT_THROW(Texture3D::FromSlices(nullptr), ArgumentNullError);
}

class TextureDrawing : public DrawingTest {};

TEST_F(TextureDrawing, AVolumeIsSampledByItsThreeCoordinates) {
    VANTOR_NEED_DRAWING();
    // The vertex stage uses mesh positions directly as clip coordinates, so no camera is involved.
    // The fragment stage ignores where it is and samples the volume at _At, giving the whole
    // target one colour.
    Ref<Shader> shader = Shader::FromSource("#shader \"Test/Volume\"\n"
                                            "#pass \"Sample\"\n#cull off\n#ztest off\n#glsl\n"
                                            "uniform sampler3D _Volume;\nuniform vec4 _At;\n"
                                            "#ifdef VERTEX\nvoid main() {\n"
                                            "gl_Position = vec4(a_Position.xy, 0.0, 1.0);\n}\n"
                                            "#endif\n#ifdef FRAGMENT\nvoid main() {\n"
                                            "o_Color = texture(_Volume, _At.xyz);\n}\n"
                                            "#endif\n#endglsl\n",
                                            "volume.shader");
    // If compiling fails, the test stops here and prints the first shader error.
    ASSERT_TRUE(shader->isSupported()) << shader->errors().front();
    auto volume = MakeRef<Texture3D>(2, 2, 2, TextureFormat::RGBA32, false, true);
    // With point filtering a sample returns one texel unmixed. Two texels along an axis have their
    // centres at 0.25 and 0.75.
    volume->SetFilterMode(FilterMode::Point);
    volume->SetWrapMode(TextureWrapMode::Clamp);
    const Color corners[] = {Color::red, Color::green, Color::blue, Color::white};
    // The first three coloured texels each differ from the origin along a single axis, so swapped
    // axes would show up as swapped colours.
    volume->SetPixel(1, 0, 0, corners[0]);
    volume->SetPixel(0, 1, 0, corners[1]);
    volume->SetPixel(0, 0, 1, corners[2]);
    volume->SetPixel(1, 1, 1, corners[3]);
    volume->Apply();
    auto material = MakeRef<Material>(shader.Get());
    material->SetTexture(Shader::PropertyToID("_Volume"), volume.Get());
    auto target = RenderTexture::GetTemporary(1, 1);
    // Entry i is the centre of the texel that received corners[i]: (0.75, 0.25, 0.25) addresses
    // texel (1, 0, 0), which is red.
    const Vector4 at[] = {{0.75f, 0.25f, 0.25f, 0.0f},
                          {0.25f, 0.75f, 0.25f, 0.0f},
                          {0.25f, 0.25f, 0.75f, 0.0f},
                          {0.75f, 0.75f, 0.75f, 0.0f}};
    for (int i = 0; i < 4; ++i) {
        material->SetVector(Shader::PropertyToID("_At"), at[i]);
        Graphics::Blit(nullptr, target.Get(), material.Get());
        Color got = target->ReadPixels(0, 0, 1, 1).at(0);
        EXPECT_TRUE(Near(got, corners[i])) << i << ": " << got.ToString();
    }
    // A flat picture given to a volume's sampler reads the fallback, never the picture.
    material->SetTexture(Shader::PropertyToID("_Volume"), Texture2D::redTexture());
    Graphics::Blit(nullptr, target.Get(), material.Get());
    // The flat picture is red and the expected colour white, so a red result would reveal that the
    // picture itself had been sampled.
    EXPECT_TRUE(Near(target->ReadPixels(0, 0, 1, 1).at(0), Color::white));
    RenderTexture::ReleaseTemporary(target.Get());
}

TEST_F(TextureDrawing, PixelsGoToTheGpuAndComeBackUnchanged) {
    VANTOR_NEED_DRAWING();
    auto source = Checker();
    // Source and target are both 4 x 3, so with point filtering each texel lands on one pixel
    // without blending.
    source->SetFilterMode(FilterMode::Point);
    source->Apply();
    auto target = RenderTexture::GetTemporary(4, 3);
    Graphics::Blit(source.Get(), target.Get());
    // Texture2D::ReadPixels isn't told which target to read and takes the active one. The target
    // is set just before the read and cleared after it.
    RenderTexture::SetActive(target.Get());
    auto readBack = MakeRef<Texture2D>(4, 3, TextureFormat::RGBA32, false);
    readBack->ReadPixels(Rect(0, 0, 4, 3), 0, 0);
    RenderTexture::SetActive(nullptr);
    std::vector<Color32> expected = source->GetPixels32();
    std::vector<Color32> got = readBack->GetPixels32();
    for (size_t i = 0; i < got.size(); ++i) {
        for (int channel = 0; channel < 4; ++channel) {
            // Alpha is compared too, and one step out of 255 is allowed per channel.
            EXPECT_NEAR(got[i][channel], expected[i][channel], 1) << "texel " << i;
        }
    }
    RenderTexture::ReleaseTemporary(target.Get());
}

TEST_F(TextureDrawing, ATextureSentAgainDrawsItsNewTexelsAndLeavesEarlierDrawsAlone) {
    VANTOR_NEED_DRAWING();
    auto source = Checker();
    source->SetFilterMode(FilterMode::Point);
    source->Apply();
    auto before = RenderTexture::GetTemporary(4, 3);
    auto after = RenderTexture::GetTemporary(4, 3);
    Graphics::Blit(source.Get(), before.Get());
    // This is a copy of the texels taken before the change below, so it still describes what the
    // first blit should have drawn.
    std::vector<Color32> old = source->GetPixels32();
    source->SetPixel(1, 1, Color::green);
    source->Apply(false);
    Graphics::Blit(source.Get(), after.Get());
    std::vector<Color32> changed = source->GetPixels32();
    // Both targets are read only after the second upload and draw. If the earlier draw picked up
    // the new texels, texel 5, at (1, 1), would already be green in the first target.
    for (auto [target, want] : {std::pair{before.Get(), &old}, std::pair{after.Get(), &changed}}) {
        RenderTexture::SetActive(target);
        auto readBack = MakeRef<Texture2D>(4, 3, TextureFormat::RGBA32, false);
        readBack->ReadPixels(Rect(0, 0, 4, 3), 0, 0);
        std::vector<Color32> got = readBack->GetPixels32();
        for (size_t i = 0; i < got.size(); ++i) {
            for (int channel = 0; channel < 4; ++channel) {
                EXPECT_NEAR(got[i][channel], (*want)[i][channel], 1)
                    << (target == before.Get() ? "before" : "after") << ", texel " << i;
            }
        }
    }
    RenderTexture::SetActive(nullptr);
    RenderTexture::ReleaseTemporary(before.Get());
    RenderTexture::ReleaseTemporary(after.Get());
}

TEST_F(TextureDrawing, TemporaryTargetsComeFromAPoolAndStartCleared) {
    VANTOR_NEED_DRAWING();
    auto first = RenderTexture::GetTemporary(8, 8, 24);
    // Filling the target with white gives the later check for a cleared one something to detect.
    Graphics::Blit(Texture2D::whiteTexture(), first.Get());
    RenderTexture::ReleaseTemporary(first.Get());
    RenderTexture::ReleaseTemporary(first.Get()); // Twice is harmless.
    // The variable first still holds its reference after the release, so equal pointers mean real
    // reuse and not a new object at a recycled address.
    auto second = RenderTexture::GetTemporary(8, 8, 24);
    EXPECT_EQ(second.Get(), first.Get()) << "the released one is handed out again";
    EXPECT_EQ(second->ReadPixels(3, 3, 1, 1).at(0), Color::clear) << "and it starts cleared";
    auto other = RenderTexture::GetTemporary(8, 8, 0);
    EXPECT_NE(other.Get(), second.Get()) << "another descriptor, another texture";
    // The count covers second and other. The double release of first must not have lowered it.
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 2);
    RenderTexture::ReleaseTemporary(second.Get());
    RenderTexture::ReleaseTemporary(other.Get());
    // Pooled targets aren't freed at once on release, so the test runs 20 frames without using
    // them before it looks at the pool.
    for (int i = 0; i < 20; ++i) {
        Frame();
    }
    EXPECT_EQ(RenderTexture::TemporariesPooled(), 0) << "unused ones are freed";
}

TEST_F(TextureDrawing, ADestroyedTextureDrawsTheFallback) {
    VANTOR_NEED_DRAWING();
    auto cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -2.0f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::black;
    auto texture = MakeRef<Texture2D>(2, 2);
    texture->SetPixels(std::vector<Color>(4, Color::blue));
    texture->Apply();
    auto material = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
    material->SetMainTexture(texture.Get());
    // The tint is multiplied with the texture. Yellow (1, 1, 0) times blue (0, 0, 1) is black,
    // while yellow times a white fallback stays yellow, so the two frames must differ.
    material->SetColor(Color(1.0f, 1.0f, 0.0f));
    auto quad = Primitives::CreatePrimitive(PrimitiveType::Quad);
    quad->GetComponent<MeshRenderer>()->SetSharedMaterial(material.Get());

    Frame();
    Color drawn = Pixel(Screen::width() / 2, Screen::height() / 2);
    EXPECT_TRUE(Near(drawn, Color(0.0f, 0.0f, 0.0f, 1.0f))) << drawn.ToString();
    // The material isn't touched here, so the next frame draws with a material whose texture has
    // been destroyed.
    Object::DestroyImmediate(texture.Get());
    Frame();
    drawn = Pixel(Screen::width() / 2, Screen::height() / 2);
    EXPECT_TRUE(Near(drawn, Color(1.0f, 1.0f, 0.0f, 1.0f)))
        << "white fallback times yellow: " << drawn.ToString();
}

} // namespace
} // namespace Vantor
