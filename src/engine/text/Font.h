#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset/SharedBytes.h"
#include "engine/gfx/Texture2D.h"
#include "engine/reflect/Event.h"
#include "engine/text/TextTypes.h"

namespace Vantor {

class GlyphAtlas;
struct FontFace;

/// A typeface from a TrueType or OpenType file, with the fonts that stand in for characters that
/// it lacks. A font and its fallbacks draw from one glyph atlas, owned by the font, so that every
/// text set in it shares one texture. The atlas grows as glyphs are asked for; whenever texture
/// coordinates change (it grew, or was cleared when full), `textureRebuilt` is raised and texts
/// laid out before must be laid out again.
class Font final : public Object {
public:
    static void Describe(TypeBuilder<Font>& type);

    static constexpr size_t kMaxFallbacks = 100;
    /// Glyphs are drawn at most this many pixels tall; larger sizes are drawn at this one.
    static constexpr int kMaxPixelSize = 1024;

    /// A font without a typeface: it has no characters of its own, only its fallbacks'.
    Font();
    ~Font() override;

    /// A font over the bytes of a font file; `faceIndex` picks a face of a collection.
    /// `FormatError` for bytes that are not a font.
    static Ref<Font> FromBytes(Ref<SharedBytes> bytes, std::string_view name = {},
                               int faceIndex = 0);
    /// As above over a range of bytes that `storage` keeps alive.
    static Ref<Font> FromBytes(Ref<SharedBytes> storage, std::span<const uint8_t> bytes,
                               std::string_view name, int faceIndex = 0);
    /// A font over a file, mapped; `IOError` when it cannot be read, `FormatError` when it is not
    /// a font.
    static Ref<Font> FromFile(const std::string& path, int faceIndex = 0);
    /// The system's fonts by family or file name ("Noto Sans", "NotoSansCJK-Regular"): the first
    /// that is installed becomes the font, the others its fallbacks. Null when none is.
    static Ref<Font> CreateDynamicFontFromOSFont(const std::vector<std::string>& fontNames,
                                                 int size);
    /// The names that `CreateDynamicFontFromOSFont` accepts.
    static std::vector<std::string> GetOSInstalledFontNames();
    /// The shared default: the system's Noto Sans with Chinese and Korean fallbacks. Null when the
    /// system has none of them.
    static Font* GetDefault();
    /// Makes the default font in the first time between frames, before a text asks for it:
    /// finding and opening its faces is the longest piece of the frame that first shows text.
    /// Installed by the application's start-up.
    static void PrepareDefaultBetweenFrames();

    /// Raised with the font whose atlas changed its texture coordinates.
    static Event<void(Font*)> textureRebuilt;

    /// The typeface's family name ("" without one).
    const std::string& familyName() const noexcept { return m_FamilyName; }
    /// The size that a text with size 0 uses.
    int fontSize() const noexcept { return m_FontSize; }
    void SetFontSize(int size);
    /// Ascent and line height at `fontSize`, in pixels.
    int ascent() const;
    int lineHeight() const;
    bool dynamic() const noexcept { return true; }

    const std::vector<Ref<Font>>& fallbackFonts() const noexcept { return m_Fallbacks; }
    /// `ArgumentError` when a fallback is this font or leads back to it.
    void SetFallbackFonts(std::vector<Ref<Font>> fonts);
    /// The names of the typefaces of the set: this font's, then its fallbacks'.
    std::vector<std::string> fontNames() const;

    /// The atlas texture that texts in this font draw with: white, with coverage in alpha.
    Texture2D* texture();
    /// Counts atlas rebuilds; texture coordinates taken before a change are stale.
    uint32_t atlasVersion() const noexcept;
    /// Counts the times the atlas started over; atlas slots taken before are gone.
    uint32_t atlasClearCount() const noexcept;

    /// Whether this font or a fallback has a glyph for the code point.
    bool HasCharacter(int codePoint) const;
    bool HasCharacter(std::string_view character) const;
    /// Puts the glyphs of the text's characters into the atlas (size 0: `fontSize`).
    void RequestCharactersInTexture(std::string_view characters, int size = 0,
                                    FontStyle style = FontStyle::Normal);
    /// The metrics and atlas place of a character requested before; false when it is not in the
    /// atlas at that size and style.
    bool GetCharacterInfo(int codePoint, CharacterInfo& info, int size = 0,
                          FontStyle style = FontStyle::Normal);

    // For layout. A font set is this font (member 0) and its fallbacks (1 ..).

    /// One shaped glyph: the UTF-16 index it belongs to, its glyph id and its advance in pixels.
    struct ShapedGlyph {
        int cluster = 0;
        uint32_t glyph = 0;
        float advance = 0.0f;
        float offsetX = 0.0f;
        float offsetY = 0.0f;
    };
    /// A glyph's place in the atlas and its box relative to the pen on the baseline, in pixels.
    struct AtlasGlyph {
        int x = 0, y = 0, width = 0, height = 0;
        int left = 0, top = 0;
    };
    struct VerticalMetrics {
        float ascent = 0.0f;  ///< Above the baseline.
        float descent = 0.0f; ///< Below the baseline, positive.
        float lineHeight = 0.0f;
    };

    int MemberCount() const noexcept { return 1 + static_cast<int>(m_Fallbacks.size()); }
    /// The first member that has the code point, or -1.
    int FindMember(char32_t codePoint) const;
    /// Shapes `length` units from `start` of `text` with member `member`, without ligatures,
    /// appending to `out`. Pixel sizes are whole.
    void Shape(int member, std::u16string_view text, int start, int length, int pixelSize,
               FontStyle style, std::vector<ShapedGlyph>& out);
    /// The primary typeface's vertical metrics at a pixel size (the first fallback's without one).
    VerticalMetrics Metrics(int pixelSize) const;
    /// The atlas slot of a glyph, rasterised first when new; -1 when it cannot be placed. When
    /// the atlas had to be cleared to make room, `atlasVersion` changes and slots taken before
    /// are gone.
    int EnsureGlyph(int member, uint32_t glyph, int pixelSize, FontStyle style);
    const AtlasGlyph& Slot(int slot) const;
    /// A solid white block of the atlas, for quads that draw no glyph.
    Vector2 SolidUV() const;
    /// Sends new glyphs to the texture and raises `textureRebuilt` when coordinates changed.
    void FlushAtlas();
    /// Sends new glyphs to the texture; a change of coordinates is kept for
    /// `RaisePendingRebuild`, so that layout finishes before anyone hears of it.
    void UploadAtlas();
    void RaisePendingRebuild();

    /// Extra advance that synthetic bold adds at a pixel size.
    static float BoldExtra(int pixelSize) noexcept;

protected:
    void OnDestroyObject() override;

private:
    FontFace* Member(int member) const;
    bool LeadsTo(const Font* target) const;

    std::unique_ptr<FontFace> m_Face;
    std::unique_ptr<GlyphAtlas> m_Atlas;
    std::vector<Ref<Font>> m_Fallbacks;
    std::string m_FamilyName;
    int m_FontSize = 16;
    bool m_RebuildPending = false;
};

} // namespace Vantor
