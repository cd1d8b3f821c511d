/*
 * Loads typefaces and turns text into positioned glyphs and atlas pictures, with HarfBuzz shaping
 * and FreeType drawing from the same font bytes. A font and its direct fallbacks form a numbered
 * list of members, 0 being the font itself, and that number runs through lookup, shaping and the
 * atlas keys. The usual path is `FindMember` for a character, `Shape` for a run, `EnsureGlyph` for
 * each glyph and then `FlushAtlas`, which uploads the pixels and reports a rebuilt texture. Each
 * face carries a current raster size, a shaping buffer and a pixel scratch area that successive
 * calls reuse. Installed fonts are listed once, from fontconfig if possible and otherwise by
 * opening the files.
 */
#include "engine/text/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/scene/Engine.h"
#include "engine/text/GlyphAtlas.h"

namespace Vantor {

namespace {

// Created on first use. If starting fails, the exception leaves the static uninitialised, so the
// next call tries again.
FT_Library Library() {
    // One library for the process, like the fonts it serves.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) {
            throw InvalidOperationError("the font rasteriser could not start");
        }
        return made;
    }();
    return library;
}

// The sideways shift per unit of height: a point 10 pixels above the baseline moves 2 pixels to
// the right.
constexpr float kItalicSlant = 0.2f;

// The rim's thickness in pixels: 3 at size 48, and never below 1, so that small text keeps a
// visible rim.
float OutlineRadius(int pixelSize) noexcept {
    return std::max(1.0f, static_cast<float>(pixelSize) / 16.0f);
}

bool IsBold(FontStyle style) noexcept {
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}

bool IsItalic(FontStyle style) noexcept {
    return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
}

} // namespace

/// One typeface: its bytes, FreeType's face for drawing and HarfBuzz's for shaping.
struct FontFace {
    // Both libraries read the font straight from this memory and make no copy, so it must outlive
    // `face` and `shapingFace`. It does, as members are destroyed after the destructor's body has
    // run.
    Ref<SharedBytes> bytes;
    FT_Face face = nullptr;
    hb_face_t* shapingFace = nullptr;
    // One HarfBuzz font per pixel size, kept until the face goes. FreeType's side has a single
    // size at a time, tracked in `rasterSize`.
    std::unordered_map<int, hb_font_t*> shapingFonts;
    hb_buffer_t* buffer = nullptr;
    int rasterSize = 0;
    // The RGBA pixels of the glyph drawn last; the next `Rasterise` on this face overwrites them.
    std::vector<uint8_t> scratch;

    // Also runs for a half-built face when `OpenFace` throws. HarfBuzz's destroy functions accept
    // null, while FreeType's face is checked first.
    ~FontFace() {
        for (auto& [size, font] : shapingFonts) {
            hb_font_destroy(font);
        }
        hb_buffer_destroy(buffer);
        hb_face_destroy(shapingFace);
        if (face) {
            FT_Done_Face(face);
        }
    }

    hb_font_t* ShapingFont(int pixelSize) {
        auto found = shapingFonts.find(pixelSize);
        if (found != shapingFonts.end()) {
            return found->second;
        }
        hb_font_t* font = hb_font_create(shapingFace);
        // Positions come out in 64ths of a pixel: at size 16 the em is 1024 units, and an advance
        // of 576 means 9 pixels. `Shape` divides by 64 to match.
        hb_font_set_scale(font, pixelSize * 64, pixelSize * 64);
        shapingFonts.emplace(pixelSize, font);
        return font;
    }

    bool SetRasterSize(int pixelSize) {
        if (rasterSize != pixelSize) {
            // The size is recorded only on success, so a size that failed is tried again and never
            // taken for the current one.
            if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
                return false;
            }
            rasterSize = pixelSize;
        }
        return true;
    }
};

namespace {

// `data` must lie in memory that `storage` keeps alive. It may be only a part of that memory,
// which is why the two are passed separately.
std::unique_ptr<FontFace> OpenFace(Ref<SharedBytes> storage, std::span<const uint8_t> data,
                                   int faceIndex) {
    auto face = std::make_unique<FontFace>();
    face->bytes = std::move(storage);
    if (data.empty() || faceIndex < 0 ||
        FT_New_Memory_Face(Library(), data.data(), static_cast<FT_Long>(data.size()), faceIndex,
                           &face->face) != 0) {
        // Leaves nothing for the destructor to close when the exception unwinds `face`.
        face->face = nullptr;
        throw FormatError("the bytes are not a font that can be read");
    }
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(data.data()),
                                     static_cast<unsigned>(data.size()), HB_MEMORY_MODE_READONLY,
                                     nullptr, nullptr);
    face->shapingFace = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    // The HarfBuzz face holds its own reference to the blob, so this one can go.
    hb_blob_destroy(blob);
    face->buffer = hb_buffer_create();
    return face;
}

/// Renders one glyph of a face into straight RGBA, top row first.
bool Rasterise(FontFace& face, uint32_t glyph, int pixelSize, FontStyle style, int& width,
               int& height, int& left, int& top) {
    // Embedded bitmaps are refused so that scalable fonts give outlines, which the styles below
    // need. Light hinting adjusts shapes vertically only, leaving widths close to those that
    // shaping uses.
    if (!face.SetRasterSize(pixelSize) ||
        FT_Load_Glyph(face.face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        return false;
    }
    FT_GlyphSlot slot = face.face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (IsBold(style)) {
            // FreeType takes the strength in 64ths of a pixel: 2 extra pixels at size 48 become
            // 128. `Shape` widens the advance by the same `BoldExtra`, so bolder glyphs do not
            // crowd each other.
            auto strength = static_cast<FT_Pos>(Font::BoldExtra(pixelSize) * 64.0f);
            FT_Outline_EmboldenXY(&slot->outline, strength, strength);
        }
        if (IsItalic(style)) {
            // A 16.16 fixed-point matrix where 0x10000 is one: x becomes x + 0.2 y and y is
            // unchanged, so the baseline stays where it is.
            FT_Matrix shear{0x10000, static_cast<FT_Fixed>(kItalicSlant * 0x10000), 0, 0x10000};
            FT_Outline_Transform(&slot->outline, &shear);
        }
    }
    FT_Glyph fill = nullptr;
    // Copies the glyph out of the face's slot, which the next load reuses. From here on `fill` is
    // owned by this function, and each way out must release it.
    if (FT_Get_Glyph(slot, &fill) != 0) {
        return false;
    }
    FT_Glyph rim = nullptr;
    if (style == FontStyle::Outline && fill->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(Library(), &stroker) == 0) {
            FT_Stroker_Set(stroker, static_cast<FT_Fixed>(OutlineRadius(pixelSize) * 64.0f),
                           FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // Strokes the outer border of a copy, leaving `fill` for the white interior. On
            // success the stroked glyph replaces the copy; on failure the copy is still ours and
            // is released, and the glyph is drawn without a rim.
            if (FT_Glyph_Copy(fill, &rim) == 0 && FT_Glyph_StrokeBorder(&rim, stroker, 0, 1) != 0) {
                FT_Done_Glyph(rim);
                rim = nullptr;
            }
            FT_Stroker_Done(stroker);
        }
    }
    // Replaces the glyph by its bitmap and destroys the outline, so the caller's pointer changes.
    // After a failure the pointer still holds the old glyph, which remains to be released.
    auto toBitmap = [](FT_Glyph& g) {
        return g && FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
    };
    bool ok = toBitmap(fill);
    // A rim that cannot be rendered is not an error: the fill is drawn alone. Only a failed fill
    // fails the whole glyph.
    bool hasRim = rim && toBitmap(rim);
    if (!ok) {
        FT_Done_Glyph(fill);
        if (rim) {
            FT_Done_Glyph(rim);
        }
        return false;
    }
    auto* fillBitmap = reinterpret_cast<FT_BitmapGlyph>(fill);
    auto* rimBitmap = hasRim ? reinterpret_cast<FT_BitmapGlyph>(rim) : nullptr;
    int x0 = fillBitmap->left;
    int y0 = fillBitmap->top;
    int x1 = x0 + static_cast<int>(fillBitmap->bitmap.width);
    // FreeType's y grows upwards from the baseline, so the bottom edge is the top minus the rows.
    // A top of 9 with 12 rows ends at -3, below the baseline.
    int y1 = y0 - static_cast<int>(fillBitmap->bitmap.rows);
    // The box becomes the union of the two bitmaps, as the rim reaches past the fill on the
    // outside.
    if (rimBitmap) {
        x0 = std::min(x0, rimBitmap->left);
        y0 = std::max(y0, rimBitmap->top);
        x1 = std::max(x1, rimBitmap->left + static_cast<int>(rimBitmap->bitmap.width));
        y1 = std::min(y1, rimBitmap->top - static_cast<int>(rimBitmap->bitmap.rows));
    }
    width = std::max(0, x1 - x0);
    height = std::max(0, y0 - y1);
    left = x0;
    top = y0;
    // Nothing is allocated when an earlier glyph left enough capacity. For a blank glyph such as a
    // space the box is empty, and so is this.
    face.scratch.assign(static_cast<size_t>(width) * height * 4, 0);
    // Reads a bitmap at a position measured from the glyph's origin, giving 0 outside it. Fill and
    // rim have different boxes, so this lets one loop walk both.
    auto coverage = [&](FT_BitmapGlyph g, int x, int y) -> int {
        if (!g) {
            return 0;
        }
        int bx = x - g->left;
        int by = g->top - y;
        if (bx < 0 || by < 0 || bx >= static_cast<int>(g->bitmap.width) ||
            by >= static_cast<int>(g->bitmap.rows)) {
            return 0;
        }
        return g->bitmap.buffer[by * g->bitmap.pitch + bx];
    };
    if (!rimBitmap) {
        // Without a rim the box is the fill's own bitmap: its rows copy straight across, which
        // is most of the work for the big sizes that a size tag asks for.
        for (int row = 0; row < height; ++row) {
            // Rows are `pitch` bytes apart, which need not equal the width.
            const uint8_t* source =
                fillBitmap->bitmap.buffer + static_cast<ptrdiff_t>(row) * fillBitmap->bitmap.pitch;
            uint8_t* texel = face.scratch.data() + static_cast<size_t>(row) * width * 4;
            for (int col = 0; col < width; ++col, texel += 4) {
                // The colour is white even where coverage is 0, so blending between neighbouring
                // texels does not darken the edges.
                texel[0] = texel[1] = texel[2] = 255;
                texel[3] = source[col];
            }
        }
    }
    for (int row = 0; rimBitmap != nullptr && row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            int x = x0 + col;
            int y = y0 - row;
            int f = coverage(fillBitmap, x, y);
            int r = coverage(rimBitmap, x, y);
            uint8_t* texel = face.scratch.data() + (static_cast<size_t>(row) * width + col) * 4;
            // White fill over a black rim, stored straight: alpha is their union.
            int alpha = f + (255 - f) * r / 255;
            // Divides the white share by alpha, because the colour is stored unmultiplied. With
            // fill and rim both 128, alpha is 128 + 127 * 128 / 255 = 191 and the value is 128 *
            // 255 / 191 = 170. Zero alpha is kept out of the division.
            int value = alpha > 0 ? std::min(255, f * 255 / alpha) : 0;
            texel[0] = texel[1] = texel[2] = static_cast<uint8_t>(value);
            texel[3] = static_cast<uint8_t>(alpha);
        }
    }
    FT_Done_Glyph(fill);
    if (rim) {
        FT_Done_Glyph(rim);
    }
    return true;
}

// Code points from 0x10000 up take a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which gives
// 0xD83D and 0xDE00.
void AppendUtf16(std::u16string& out, char32_t codePoint) {
    if (codePoint >= 0x10000) {
        codePoint -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(codePoint));
    }
}

// Packs what makes a picture distinct into 64 bits: member from bit 56, style from 53, size from
// 40, glyph in the low 32. Member 1, style value 1, size 32, glyph 0x24 gives 0x0120200000000024.
// Each field is masked, so members must stay below 256 and sizes below 8192 for keys to differ.
uint64_t GlyphKey(int member, uint32_t glyph, int pixelSize, FontStyle style) noexcept {
    return (static_cast<uint64_t>(member & 0xff) << 56) |
           (static_cast<uint64_t>(static_cast<int>(style) & 0x7) << 53) |
           (static_cast<uint64_t>(pixelSize & 0x1fff) << 40) | glyph;
}

// Where the system keeps its fonts.
constexpr const char* kFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

struct OsFont {
    std::string path;
    std::string fileName; ///< Without its ending.
    std::string family;
    int faceIndex = 0;
};

bool IsFontFile(const std::filesystem::path& path) {
    std::string ending = ToLower(path.extension().string());
    return ending == ".ttf" || ending == ".otf" || ending == ".ttc";
}

bool InFontFolders(std::string_view path) {
    for (std::string_view folder : kFontFolders) {
        // The slash must follow the folder's name, so that a sibling such as
        // "/usr/share/fonts-extra" does not match.
        if (path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/') {
            return true;
        }
    }
    return false;
}

/// The system's faces as fontconfig's caches describe them, without opening a file: the first
/// family and style name of a face are FreeType's. Nothing when fontconfig cannot start.
std::optional<std::vector<OsFont>> ListedFonts() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        // Distinct from an empty list, which means that fontconfig ran and found no usable face;
        // `OsFonts` scans the files in either case.
        return std::nullopt;
    }
    FcPattern* all = FcPatternCreate();
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_STYLE, nullptr);
    FcFontSet* listed = all && wanted ? FcFontList(config, all, wanted) : nullptr;
    std::optional<std::vector<OsFont>> found;
    if (listed != nullptr) {
        found.emplace();
        for (int i = 0; i < listed->nfont; ++i) {
            FcPattern* face = listed->fonts[i];
            FcChar8* file = nullptr;
            int index = 0;
            // The strings read here belong to the pattern and go with the font set, so they are
            // copied into `font` before the set is destroyed.
            if (FcPatternGetString(face, FC_FILE, 0, &file) != FcResultMatch ||
                FcPatternGetInteger(face, FC_INDEX, 0, &index) != FcResultMatch) {
                continue;
            }
            std::filesystem::path path(reinterpret_cast<const char*>(file));
            // A variable font's named instances are listed as faces of their own; the file
            // scan sees the face they share.
            if ((index >> 16) != 0 || !IsFontFile(path) || !InFontFolders(path.native())) {
                continue;
            }
            OsFont font;
            font.path = path.string();
            font.fileName = path.stem().string();
            FcChar8* text = nullptr;
            if (FcPatternGetString(face, FC_FAMILY, 0, &text) == FcResultMatch) {
                font.family = reinterpret_cast<const char*>(text);
            }
            // The style joins the family unless it is "Regular": a bold face is listed as "Noto
            // Sans Bold", the regular one as plain "Noto Sans". `ScannedFonts` builds names the
            // same way, so lookups work with either list.
            if (FcPatternGetString(face, FC_STYLE, 0, &text) == FcResultMatch &&
                std::string_view(reinterpret_cast<const char*>(text)) != "Regular") {
                font.family += ' ';
                font.family += reinterpret_cast<const char*>(text);
            }
            font.faceIndex = index;
            found->push_back(std::move(font));
        }
        FcFontSetDestroy(listed);
    }
    if (wanted != nullptr) {
        FcObjectSetDestroy(wanted);
    }
    if (all != nullptr) {
        FcPatternDestroy(all);
    }
    FcConfigDestroy(config);
    return found;
}

/// The system's faces, each file opened with FreeType.
std::vector<OsFont> ScannedFonts() {
    std::vector<OsFont> found;
    std::error_code error;
    for (const char* folder : kFontFolders) {
        std::filesystem::recursive_directory_iterator it(folder, error), end;
        // Errors go into `error` instead of being thrown: a folder that is missing or cannot be
        // walked ends its own scan, and the next folder is still tried.
        for (; !error && it != end; it.increment(error)) {
            const auto& path = it->path();
            if (!IsFontFile(path)) {
                continue;
            }
            FT_Face face = nullptr;
            // Index -1 opens the file only to learn how many faces it holds; a collection has
            // several, and each is then opened in turn.
            if (FT_New_Face(Library(), path.c_str(), -1, &face) != 0) {
                continue;
            }
            FT_Long faces = face->num_faces;
            FT_Done_Face(face);
            for (FT_Long index = 0; index < faces; ++index) {
                if (FT_New_Face(Library(), path.c_str(), index, &face) != 0) {
                    continue;
                }
                OsFont font;
                font.path = path.string();
                font.fileName = path.stem().string();
                font.family = face->family_name ? face->family_name : "";
                if (face->style_name && std::string_view(face->style_name) != "Regular") {
                    font.family += ' ';
                    font.family += face->style_name;
                }
                font.faceIndex = static_cast<int>(index);
                FT_Done_Face(face);
                found.push_back(std::move(font));
            }
        }
    }
    return found;
}

const std::vector<OsFont>& OsFonts() {
    // Opening each of the system's few hundred faces took most of a start-up's first frame;
    // fontconfig has them in its caches already.
    static const std::vector<OsFont> fonts = [] {
        std::vector<OsFont> found = ListedFonts().value_or(std::vector<OsFont>());
        if (found.empty()) {
            found = ScannedFonts();
        }
        // By path, and a collection's faces by index, whichever way they were found.
        std::stable_sort(found.begin(), found.end(), [](const OsFont& a, const OsFont& b) {
            return a.path != b.path ? a.path < b.path : a.faceIndex < b.faceIndex;
        });
        return found;
    }();
    return fonts;
}

// Tries the family name across all fonts first, and only then the file name, so a family is never
// hidden by a file that happens to bear its name. A file name leads to the first face of a
// collection. The result points into the static list and stays valid.
const OsFont* FindOsFont(std::string_view name) {
    for (const OsFont& font : OsFonts()) {
        if (EqualsIgnoreCase(font.family, name)) {
            return &font;
        }
    }
    for (const OsFont& font : OsFonts()) {
        if (EqualsIgnoreCase(font.fileName, name) && font.faceIndex == 0) {
            return &font;
        }
    }
    return nullptr;
}

} // namespace

Event<void(Font*)> Font::textureRebuilt;

Font::Font() : m_Atlas(std::make_unique<GlyphAtlas>()) {}

Font::~Font() = default;

Ref<Font> Font::FromBytes(Ref<SharedBytes> bytes, std::string_view name, int faceIndex) {
    if (!bytes) {
        throw ArgumentNullError("a font needs bytes");
    }
    // Taken before the call, since `bytes` is moved from in the argument list.
    auto range = bytes->Bytes();
    return FromBytes(std::move(bytes), range, name, faceIndex);
}

Ref<Font> Font::FromBytes(Ref<SharedBytes> storage, std::span<const uint8_t> bytes,
                          std::string_view name, int faceIndex) {
    if (!storage) {
        throw ArgumentNullError("a font needs bytes");
    }
    Ref<Font> font = MakeRef<Font>();
    font->m_Face = OpenFace(std::move(storage), bytes, faceIndex);
    FT_Face face = font->m_Face->face;
    // The family name may be null in a font without one.
    font->m_FamilyName = face->family_name ? face->family_name : "";
    font->name = name.empty() ? font->m_FamilyName : std::string(name);
    return font;
}

Ref<Font> Font::FromFile(const std::string& path, int faceIndex) {
    std::error_code error;
    // Checked separately so that a wrong path and an unreadable file raise different messages.
    if (!std::filesystem::is_regular_file(path, error)) {
        throw IOError(Format("no font file at {}", path));
    }
    Ref<SharedBytes> bytes = SharedBytes::MapFile(path);
    if (!bytes) {
        throw IOError(Format("the font file {} cannot be read", path));
    }
    return FromBytes(std::move(bytes), std::filesystem::path(path).stem().string(), faceIndex);
}

// The first name that is installed becomes the font and the later ones its fallbacks, in the order
// given. Names that are not found are skipped, and null is returned when none is.
Ref<Font> Font::CreateDynamicFontFromOSFont(const std::vector<std::string>& fontNames, int size) {
    Ref<Font> font;
    std::vector<Ref<Font>> fallbacks;
    for (const std::string& fontName : fontNames) {
        const OsFont* found = FindOsFont(fontName);
        if (!found) {
            continue;
        }
        Ref<Font> member = FromFile(found->path, found->faceIndex);
        member->name = fontName;
        if (!font) {
            font = member;
        } else {
            fallbacks.push_back(member);
        }
    }
    if (font) {
        // Only the main font needs the size: members are drawn at the pixel size passed to them,
        // not at their own.
        font->SetFontSize(size);
        font->SetFallbackFonts(std::move(fallbacks));
    }
    return font;
}

std::vector<std::string> Font::GetOSInstalledFontNames() {
    std::vector<std::string> names;
    for (const OsFont& font : OsFonts()) {
        if (std::find(names.begin(), names.end(), font.family) == names.end()) {
            names.push_back(font.family);
        }
    }
    return names;
}

Font* Font::GetDefault() {
    // Noto Sans for Latin, then the simplified Chinese face of Noto Sans CJK, which also holds
    // Hangul and kana. Kept for the process, like the built-in textures.
    static Font* font = [] {
        Ref<Font> made = CreateDynamicFontFromOSFont(
            {"Noto Sans", "Noto Sans CJK SC", "Noto Sans CJK KR", "Noto Sans CJK JP"}, 16);
        if (made) {
            made->name = "Default Font";
        }
        // Gives up the reference without releasing it, so the font is never destroyed, not even at
        // exit.
        return made.Detach();
    }();
    return font;
}

void Font::PrepareDefaultBetweenFrames() {
    // The handler must know its own number to remove itself, but the number exists only after it
    // has been added. A shared cell, filled afterwards, carries it in.
    auto handler = std::make_shared<int>(-1);
    *handler = Engine::AddIdleHandler([handler] {
        // Removed before the font is made, so the work runs once even if `GetDefault` throws.
        Engine::RemoveIdleHandler(*handler);
        GetDefault();
        return false;
    });
}

void Font::SetFontSize(int size) {
    if (size < 1 || size > kMaxPixelSize) {
        throw ArgumentError(Format("a font size must lie in 1 .. {}, not {}", kMaxPixelSize, size));
    }
    m_FontSize = size;
}

int Font::ascent() const {
    return static_cast<int>(std::lround(Metrics(m_FontSize).ascent));
}

int Font::lineHeight() const {
    return static_cast<int>(std::lround(Metrics(m_FontSize).lineHeight));
}

// Follows fallbacks of fallbacks to any depth. It ends because `SetFallbackFonts` refuses whatever
// would close a circle.
bool Font::LeadsTo(const Font* target) const {
    if (this == target) {
        return true;
    }
    for (const Ref<Font>& fallback : m_Fallbacks) {
        if (fallback && fallback->LeadsTo(target)) {
            return true;
        }
    }
    return false;
}

void Font::SetFallbackFonts(std::vector<Ref<Font>> fonts) {
    std::erase_if(fonts, [](const Ref<Font>& f) { return !f; });
    for (const Ref<Font>& fallback : fonts) {
        // If A already falls back to B, giving B the fallback A is refused here, as A leads to B.
        // A circle would make this search endless and keep the fonts referencing each other
        // forever. All checks come before the assignment, so a refused list changes nothing.
        if (fallback->LeadsTo(this)) {
            throw ArgumentError(Format("the font {} cannot fall back to itself", name));
        }
    }
    if (fonts.size() > kMaxFallbacks) {
        throw ArgumentError(Format("a font takes at most {} fallbacks", kMaxFallbacks));
    }
    m_Fallbacks = std::move(fonts);
    // Atlas keys name members by position.
    m_Atlas->Clear();
}

std::vector<std::string> Font::fontNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < MemberCount(); ++i) {
        const Font* font = i == 0 ? this : m_Fallbacks[static_cast<size_t>(i - 1)].Get();
        if (font->m_Face) {
            names.push_back(font->m_FamilyName);
        }
    }
    return names;
}

Texture2D* Font::texture() {
    return m_Atlas->texture();
}

uint32_t Font::atlasVersion() const noexcept {
    return m_Atlas->version();
}

uint32_t Font::atlasClearCount() const noexcept {
    return m_Atlas->clearCount();
}

// Returns null for a number outside the list, including the -1 of `FindMember`, which callers pass
// on unchecked. A fallback contributes its own face only; its own fallbacks are not looked at.
FontFace* Font::Member(int member) const {
    if (member == 0) {
        return m_Face.get();
    }
    if (member < 1 || member > static_cast<int>(m_Fallbacks.size())) {
        return nullptr;
    }
    return m_Fallbacks[static_cast<size_t>(member - 1)]->m_Face.get();
}

int Font::FindMember(char32_t codePoint) const {
    for (int i = 0; i < MemberCount(); ++i) {
        FontFace* face = Member(i);
        // FreeType's index 0 is the missing glyph. The first member that has the character wins,
        // so the order of fallbacks is their priority.
        if (face && FT_Get_Char_Index(face->face, codePoint) != 0) {
            return i;
        }
    }
    return -1;
}

bool Font::HasCharacter(int codePoint) const {
    return codePoint >= 0 && FindMember(static_cast<char32_t>(codePoint)) >= 0;
}

bool Font::HasCharacter(std::string_view character) const {
    if (character.empty()) {
        return false;
    }
    size_t offset = 0;
    // Looks at the first character only; anything after it is ignored.
    return HasCharacter(static_cast<int>(DecodeUtf8(character, offset)));
}

// Appends to `out` without clearing it, so runs from several members can be gathered in one list.
void Font::Shape(int member, std::u16string_view text, int start, int length, int pixelSize,
                 FontStyle style, std::vector<ShapedGlyph>& out) {
    FontFace* face = Member(member);
    // A negative length would mean the rest of the text to HarfBuzz, so it is stopped here with
    // the empty one.
    if (!face || length <= 0) {
        return;
    }
    hb_buffer_t* buffer = face->buffer;
    hb_buffer_clear_contents(buffer);
    // Keeps a cluster for each character where the default level would merge a base and its marks.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    // Passes the whole text with the run marked inside it. Letters next to the run can thus
    // influence its shaping, and clusters count from the start of `text`, not from `start`.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(start), length);
    // Fills in script, direction and language from the text itself, as none of them is set here.
    hb_buffer_guess_segment_properties(buffer);
    // Texts index their characters one by one, so no glyph may stand for two.
    static const hb_feature_t kFeatures[] = {
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('d', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('r', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    };
    hb_shape(face->ShapingFont(pixelSize), buffer, kFeatures, std::size(kFeatures));
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    float extra = IsBold(style) ? BoldExtra(pixelSize) : 0.0f;
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph glyph;
        glyph.cluster = static_cast<int>(infos[i].cluster);
        glyph.glyph = infos[i].codepoint;
        glyph.advance = static_cast<float>(positions[i].x_advance) / 64.0f + extra;
        glyph.offsetX = static_cast<float>(positions[i].x_offset) / 64.0f;
        glyph.offsetY = static_cast<float>(positions[i].y_offset) / 64.0f;
        out.push_back(glyph);
    }
}

// Uses the first member that has a face, so a line's height does not depend on which fallbacks its
// characters need.
Font::VerticalMetrics Font::Metrics(int pixelSize) const {
    FontFace* face = nullptr;
    for (int i = 0; i < MemberCount() && !face; ++i) {
        face = Member(i);
    }
    VerticalMetrics metrics;
    if (!face) {
        metrics.ascent = static_cast<float>(pixelSize);
        metrics.lineHeight = static_cast<float>(pixelSize);
        return metrics;
    }
    FT_Face ft = face->face;
    float scale =
        static_cast<float>(pixelSize) / static_cast<float>(std::max<int>(1, ft->units_per_EM));
    metrics.ascent = static_cast<float>(ft->ascender) * scale;
    metrics.descent = static_cast<float>(-ft->descender) * scale;
    // The descender is negative in FreeType, hence the sign above. With 1000 units per em,
    // ascender 800, descender -200 and height 900, size 20 gives 16, 4 and 18; the line is raised
    // to 20 so that neighbouring lines do not overlap.
    metrics.lineHeight =
        std::max(static_cast<float>(ft->height) * scale, metrics.ascent + metrics.descent);
    return metrics;
}

int Font::EnsureGlyph(int member, uint32_t glyph, int pixelSize, FontStyle style) {
    uint64_t key = GlyphKey(member, glyph, pixelSize, style);
    int slot = m_Atlas->Find(key);
    if (slot >= 0) {
        return slot;
    }
    FontFace* face = Member(member);
    int width = 0, height = 0, left = 0, top = 0;
    if (!face || !Rasterise(*face, glyph, pixelSize, style, width, height, left, top)) {
        // A glyph that cannot be drawn is stored as an empty picture under its key, so callers
        // still get a slot and the drawing is not attempted on each request.
        return m_Atlas->Add(key, 0, 0, 0, 0, {});
    }
    return m_Atlas->Add(key, width, height, left, top, face->scratch);
}

const Font::AtlasGlyph& Font::Slot(int slot) const {
    return m_Atlas->Slot(slot);
}

Vector2 Font::SolidUV() const {
    return m_Atlas->SolidUV();
}

// The two halves are separate so that the upload can happen at one point and the event, whose
// handlers run other code, at a later one. The flag remembers a rebuild in between, and several
// rebuilds raise one event.
void Font::FlushAtlas() {
    UploadAtlas();
    RaisePendingRebuild();
}

void Font::UploadAtlas() {
    if (m_Atlas->Flush()) {
        m_RebuildPending = true;
    }
}

void Font::RaisePendingRebuild() {
    if (m_RebuildPending) {
        // Cleared before the event, so a handler that flushes the atlas again does not raise the
        // same rebuild twice.
        m_RebuildPending = false;
        Ref<Font> keep(this); // A handler may drop the last other reference.
        textureRebuilt(this);
    }
}

// The pixels that bold adds: 1 at size 16, 2 at 48 and 3 at 60, where 2.5 rounds up. Never less
// than 1, so small bold text still differs from regular.
float Font::BoldExtra(int pixelSize) noexcept {
    return std::max(1.0f, std::round(static_cast<float>(pixelSize) / 24.0f));
}

void Font::RequestCharactersInTexture(std::string_view characters, int size, FontStyle style) {
    // Zero or a negative size means the font's own, and too large a size is lowered to the limit,
    // unlike in `SetFontSize`, which raises. `GetCharacterInfo` does the same, so both form the
    // same key.
    int pixelSize = size > 0 ? std::min(size, kMaxPixelSize) : m_FontSize;
    size_t offset = 0;
    while (offset < characters.size()) {
        char32_t codePoint = DecodeUtf8(characters, offset);
        int member = FindMember(codePoint);
        FontFace* face = Member(member);
        // A character that no member has is passed over; no replacement picture is made.
        if (face) {
            EnsureGlyph(member, FT_Get_Char_Index(face->face, codePoint), pixelSize, style);
        }
    }
    // One upload after the loop covers all the glyphs added.
    FlushAtlas();
}

// Reports only glyphs that are in the atlas already and draws none itself, so
// `RequestCharactersInTexture` must come first with the same size and style. `info` is left
// untouched when false is returned.
bool Font::GetCharacterInfo(int codePoint, CharacterInfo& info, int size, FontStyle style) {
    int pixelSize = size > 0 ? std::min(size, kMaxPixelSize) : m_FontSize;
    int member = codePoint >= 0 ? FindMember(static_cast<char32_t>(codePoint)) : -1;
    FontFace* face = Member(member);
    if (!face) {
        return false;
    }
    uint32_t glyph = FT_Get_Char_Index(face->face, static_cast<FT_ULong>(codePoint));
    int slot = m_Atlas->Find(GlyphKey(member, glyph, pixelSize, style));
    if (slot < 0) {
        return false;
    }
    const AtlasGlyph& placed = m_Atlas->Slot(slot);
    std::u16string unit;
    AppendUtf16(unit, static_cast<char32_t>(codePoint));
    std::vector<ShapedGlyph> shaped;
    // The advance comes from shaping the character alone, so it holds no kerning with neighbours.
    // It does include the extra width of bold.
    Shape(member, unit, 0, static_cast<int>(unit.size()), pixelSize, style, shaped);
    info.index = codePoint;
    info.size = pixelSize;
    info.style = style;
    info.advance = shaped.empty() ? 0 : static_cast<int>(std::lround(shaped[0].advance));
    info.glyphWidth = placed.width;
    info.glyphHeight = placed.height;
    info.bearing = placed.left;
    info.minX = placed.left;
    info.maxX = placed.left + placed.width;
    info.maxY = placed.top;
    // Measured from the baseline, so it is negative for letters that reach below: top 9 and height
    // 12 give -3.
    info.minY = placed.top - placed.height;
    float w = static_cast<float>(m_Atlas->width());
    float h = static_cast<float>(m_Atlas->height());
    // Fractions of the atlas's present size: 64 in a width of 512 is 0.125. They go stale when the
    // atlas changes size or is cleared, so callers must ask again after `textureRebuilt`.
    float u0 = static_cast<float>(placed.x) / w;
    float u1 = static_cast<float>(placed.x + placed.width) / w;
    float v0 = static_cast<float>(placed.y) / h;
    float v1 = static_cast<float>(placed.y + placed.height) / h;
    info.uvBottomLeft = {u0, v0};
    info.uvBottomRight = {u1, v0};
    info.uvTopLeft = {u0, v1};
    info.uvTopRight = {u1, v1};
    return true;
}

void Font::OnDestroyObject() {
    m_Atlas->Clear();
}

} // namespace Vantor
