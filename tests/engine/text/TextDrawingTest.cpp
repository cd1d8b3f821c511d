/*
 * Draws laid-out text through a camera into a render texture and judges the pixels that come back.
 * Draw lays the text out, builds a mesh from the quads, renders one frame and stores the picture;
 * InkIn and StrayInk then compare that picture with the quads still held by the generator. Both
 * therefore speak of the last text drawn. The tests check that glyphs fill their own quads and
 * nothing else, and that colours and the outline show.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextGenerator.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

// The layout box, the render texture and the camera's view all take their size from these two,
// which is what keeps one unit equal to one pixel.
constexpr int kWidth = 480;
constexpr int kHeight = 160;

/// Draws laid-out text into a render texture through the interface shader, one pixel a unit,
/// and reads it back.
class TextDrawing : public DrawingTest {
protected:
    // The font may be null where the system has none, so a test has to check it before it calls
    // Draw, which reads the font's texture.
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterTextTypes();
        m_Font = Font::GetDefault();
        m_Settings.font = m_Font;
        m_Settings.fontSize = 48;
        m_Settings.generationExtents = {static_cast<float>(kWidth), static_cast<float>(kHeight)};
        m_Settings.textAnchor = TextAnchor::MiddleCenter;
    }

    // Leaves the picture in m_Pixels. The assertion returns from this helper only, so after a
    // failed layout the calling test goes on with the pixels of the picture before.
    void Draw(const std::string& text, const std::string& picture) {
        ASSERT_TRUE(m_Generator.Populate(text, m_Settings));
        const auto& verts = m_Generator.verts();
        std::vector<Vector3> positions;
        std::vector<Color32> colors;
        std::vector<Vector2> uvs;
        std::vector<int> triangles;
        for (size_t i = 0; i < verts.size(); i += 4) {
            int base = static_cast<int>(positions.size());
            for (size_t k = 0; k < 4; ++k) {
                positions.push_back(verts[i + k].position);
                colors.push_back(verts[i + k].color);
                uvs.push_back({verts[i + k].uv0.x, verts[i + k].uv0.y});
            }
            // Corners run round the quad from the top left, so 0, 1, 2 and 2, 3, 0 are its two
            // halves along one diagonal.
            for (int corner : {0, 1, 2, 2, 3, 0}) {
                triangles.push_back(base + corner);
            }
        }
        auto mesh = MakeRef<Mesh>();
        mesh->SetVertices(positions);
        mesh->SetColors32(colors);
        mesh->SetUV(0, uvs);
        mesh->SetTriangles(triangles);

        m_Target = MakeRef<RenderTexture>(kWidth, kHeight, 0);
        auto cameraObject = GameObject::Create("Camera");
        cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = m_Background;
        camera->SetOrthographic(true);
        // The orthographic size is half the view's height: 80 units up and down over 160 pixels
        // gives one pixel a unit, with the origin in the middle.
        camera->SetOrthographicSize(kHeight * 0.5f);
        camera->SetTargetTexture(m_Target.Get());
        auto material = MakeRef<Material>(Shader::Find("UI/Default"));
        // Taken after Populate, because laying out text can add glyphs and make the font's atlas
        // grow.
        material->SetMainTexture(m_Font->texture());
        auto label = GameObject::Create("Label");
        label->AddComponent<MeshFilter>()->SetSharedMesh(mesh.Get());
        label->AddComponent<MeshRenderer>()->SetSharedMaterial(material.Get());
        Frame();
        // Reading back works on the active target, so it is set for the read and cleared again
        // afterwards.
        RenderTexture::SetActive(m_Target.Get());
        m_Pixels = RenderTexture::ReadActivePixels(0, 0, kWidth, kHeight);
        Save(picture);
        RenderTexture::SetActive(nullptr);
        // Both objects go at once. Otherwise the next Draw of the same test would render this
        // label along with its own.
        Object::DestroyImmediate(label.Get());
        Object::DestroyImmediate(cameraObject.Get());
    }

    // Writes the picture for people to look at. No check depends on it: the error codes are
    // ignored, and a file that cannot be opened is passed over in silence.
    void Save(const std::string& name) {
        Texture2D picture(kWidth, kHeight, TextureFormat::RGBA32, false);
        picture.SetPixels(m_Pixels);
        Bytes png = picture.EncodeToPNG();
        std::error_code error;
        auto program = std::filesystem::read_symlink("/proc/self/exe", error);
        // Goes two levels up from the program, so /a/bin/tests saves to /a/pictures. If the link
        // cannot be read the path is empty, and "pictures" lands in the working directory.
        auto folder = program.parent_path().parent_path() / "pictures";
        std::filesystem::create_directories(folder, error);
        std::ofstream(folder / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data.data()),
                   static_cast<std::streamsize>(png.data.size()));
    }

    /// Pixels inside the quad of a unit, from the render texture's bottom left.
    Color At(int x, int y) const {
        // Rows are stored one after another, so x has to stay within 0 to 479; 480 would give the
        // first pixel of the next row.
        return m_Pixels.at(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x));
    }
    /// The share of lit pixels in a unit's quad, and the colour they add up to.
    float InkIn(int unit, Color* sum = nullptr) const {
        // Checked: a unit of a line that the layout cut off has no quad to read.
        const auto& v = m_Generator.verts();
        auto at = static_cast<size_t>(unit) * 4;
        // Layout positions count from the middle of the picture and pixels from its bottom left,
        // hence the added half size. The cast drops the fraction towards zero: -30.4 becomes -30,
        // and then pixel 210.
        int x0 = static_cast<int>(v.at(at).position.x) + kWidth / 2;
        int x1 = static_cast<int>(v.at(at + 1).position.x) + kWidth / 2;
        int y1 = static_cast<int>(v.at(at).position.y) + kHeight / 2;
        int y0 = static_cast<int>(v.at(at + 3).position.y) + kHeight / 2;
        int lit = 0, all = 0;
        Color total{0, 0, 0, 0};
        // The quad is clamped to the picture, and the far edges are left out, so quads that share
        // an edge do not both count its pixels.
        for (int y = std::max(0, y0); y < std::min(kHeight, y1); ++y) {
            for (int x = std::max(0, x0); x < std::min(kWidth, x1); ++x) {
                Color c = At(x, y);
                ++all;
                // The strongest channel decides, so pure red or pure green text counts as lit just
                // as white does.
                if (std::max({c.r, c.g, c.b}) > 0.5f) {
                    ++lit;
                    total = total + c;
                }
            }
        }
        if (sum) {
            *sum = total;
        }
        // An empty quad covers no pixels and yields 0 instead of a division by zero.
        return all ? static_cast<float>(lit) / static_cast<float>(all) : 0.0f;
    }
    /// Lit pixels outside every quad.
    int StrayInk() const {
        // Meant for a black background: on grey every pixel would pass the brightness limit below.
        int stray = 0;
        const auto& v = m_Generator.verts();
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                Color c = At(x, y);
                // A lower limit than in InkIn, so that faint traces outside the quads count too.
                if (c.r + c.g + c.b < 0.3f) {
                    continue;
                }
                bool inside = false;
                for (size_t q = 0; q + 3 < v.size() && !inside; q += 4) {
                    // Tests the middle of the pixel, hence the half: pixel 240 has its centre at
                    // 0.5. One unit of slack on each side lets the soft edge of a glyph spill over
                    // its quad.
                    float px = static_cast<float>(x - kWidth / 2) + 0.5f;
                    float py = static_cast<float>(y - kHeight / 2) + 0.5f;
                    inside = px >= v[q].position.x - 1 && px <= v[q + 1].position.x + 1 &&
                             py <= v[q].position.y + 1 && py >= v[q + 3].position.y - 1;
                }
                stray += inside ? 0 : 1;
            }
        }
        return stray;
    }

    // Read by each Draw, so a test can change it between two pictures.
    Color m_Background = Color::black;
    Font* m_Font = nullptr;
    TextGenerationSettings m_Settings;
    TextGenerator m_Generator;
    Ref<RenderTexture> m_Target;
    std::vector<Color> m_Pixels;
};

TEST_F(TextDrawing, LatinKoreanAndChineseGlyphsLandInTheirQuads) {
    VANTOR_NEED_DRAWING();
    if (!m_Font) {
        GTEST_SKIP() << "the system has no Noto fonts";
    }
    struct Case {
        const char* picture;
        std::string text;
        int fontSize;
    };
    // The paragraph is set smaller, so that all of its lines fit the picture: a line that the
    // layout cuts off has no quads at all.
    const Case cases[] = {
        {"text-latin", "Vantor text", 48},
        {"text-korean", "한국어 글자", 48},
        {"text-chinese", "中文字体", 48},
        {"text-mixed", "Hi 안녕 你好", 48},
        {"text-paragraph",
         "The <b>quick</b> <i>brown</i> <size=24>fox</size> jumps. 다람쥐 헌 "
         "쳇바퀴에 타고파. 我能吞下玻璃而不伤身体。",
         30},
    };
    for (const Case& c : cases) {
        m_Settings.fontSize = c.fontSize;
        Draw(c.text, c.picture);
        // Has to hold before the loop below, which reads a quad for every unit; a unit that was
        // cut off has none, and reading it would throw.
        ASSERT_EQ(m_Generator.characterCountVisible(), m_Generator.characterCount()) << c.picture;
        ASSERT_EQ(m_Generator.verts().size(), static_cast<size_t>(m_Generator.characterCount()) * 4)
            << c.picture;
        for (int unit = 0; unit < m_Generator.characterCount(); ++unit) {
            // Spaces and tags draw nothing.
            if (m_Generator.verts().at(unit * 4).position ==
                m_Generator.verts().at(unit * 4 + 2).position) {
                // Corners 0 and 2 lie opposite each other, so they meet only in a quad without
                // size.
                continue;
            }
            // Too little ink means that the quad shows an empty part of the atlas, and too much
            // that it is a filled box rather than a glyph.
            float ink = InkIn(unit);
            EXPECT_GT(ink, 0.08f) << c.picture << ", unit " << unit;
            EXPECT_LT(ink, 0.9f) << c.picture << ", unit " << unit;
        }
        EXPECT_EQ(StrayInk(), 0) << c.picture;
    }
}

TEST_F(TextDrawing, ColourTagsAndTheOutlineStyleShowInPixels) {
    VANTOR_NEED_DRAWING();
    if (!m_Font) {
        GTEST_SKIP() << "the system has no Noto fonts";
    }
    // The opening tag takes 15 units, so the first glyph is unit 15. Its closing tag takes 16 to
    // 23 and the second opening tag 24 to 38, which puts the second glyph at 39.
    Draw("<color=#ff0000>红</color><color=#00ff00>녹</color>", "text-colours");
    Color red, green;
    EXPECT_GT(InkIn(15, &red), 0.08f);
    // The colour is summed over lit pixels only, so the black ground does not weigh on the ratio.
    EXPECT_GT(red.r, red.g * 10.0f);
    EXPECT_GT(InkIn(39, &green), 0.08f);
    EXPECT_GT(green.g, green.r * 10.0f);

    // On a grey ground the outline style's rim is darker than the ground; plain text has none.
    m_Background = Color(0.5f, 0.5f, 0.5f, 1.0f);
    m_Settings.color = Color::yellow;
    // Counts in the picture drawn last, as it refers to m_Pixels. Blue is left out because yellow
    // has little of it; yellow over grey never takes red or green below the ground's 0.5.
    auto darkPixels = [&] {
        int dark = 0;
        for (const Color& c : m_Pixels) {
            dark += c.r < 0.25f && c.g < 0.25f ? 1 : 0;
        }
        return dark;
    };
    Draw("圈O", "text-plain-on-grey");
    EXPECT_EQ(darkPixels(), 0);
    m_Settings.fontStyle = FontStyle::Outline;
    Draw("圈O", "text-outline");
    EXPECT_GT(darkPixels(), 200);
    Color fill;
    EXPECT_GT(InkIn(0, &fill), 0.08f);
    EXPECT_LT(fill.b, fill.r * 0.2f) << "the fill keeps the text's colour";
}

} // namespace
} // namespace Vantor
