/*
 * Describes a textured quad cut from a texture, and packs many textures into one atlas. A sprite
 * holds two rectangles: the full one, which governs pivot, size and border, and the texture
 * rectangle, which says where its pixels lie. They agree until packing trims and moves the pixels,
 * and the offset between them then keeps the drawn picture in place. Corners, texture coordinates
 * and bounds are computed from these on each call. Atlas packing trims each texture to its visible
 * texels, lays the areas out on shelves, copies them over and repoints a sprite at each.
 */
#include "engine/gfx/Sprite.h"

#include "engine/core/Format.h"
#include "engine/core/RectInt.h"
#include "engine/gfx/ShelfLayout.h"

namespace Vantor {

Ref<Sprite> Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                           Vector4 border) {
    auto sprite = MakeRef<Sprite>();
    // The order matters: the rectangle is checked against the texture, and the border against the
    // rectangle.
    sprite->SetTexture(texture);
    sprite->SetRect(rect);
    sprite->SetNormalizedPivot(pivot);
    sprite->SetPixelsPerUnit(pixelsPerUnit);
    sprite->SetBorder(border);
    return sprite;
}

namespace {

void CheckRect(Rect rect, const Texture2D& texture) {
    // The slack of 0.001 lets a far edge that float rounding pushed just past the texture still
    // pass.
    if (rect.x < 0.0f || rect.y < 0.0f || rect.width <= 0.0f || rect.height <= 0.0f ||
        rect.xMax() > static_cast<float>(texture.width()) + 0.001f ||
        rect.yMax() > static_cast<float>(texture.height()) + 0.001f) {
        throw ArgumentError(Format("the sprite's rectangle {} is outside the {}x{} texture",
                                   rect.ToString(), texture.width(), texture.height()));
    }
}

} // namespace

void Sprite::SetTexture(Texture2D* texture) {
    if (!texture) {
        throw ArgumentNullError("a sprite needs a texture");
    }
    bool hasRect = m_Rect.width > 0.0f && m_Rect.height > 0.0f;
    // A packed sprite's rectangle is measured on its source picture, so comparing it with the size
    // of an atlas would mean nothing.
    if (hasRect && !m_Packed) {
        CheckRect(m_Rect, *texture);
    }
    // Atlas sprites get their names here, and `SpriteAtlas::GetSprite` looks them up by it.
    if (name.empty()) {
        name = texture->name;
    }
    m_Texture = texture;
    if (!hasRect) {
        m_Rect = Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                      static_cast<float>(texture->height()));
        m_TextureRect = m_Rect;
    }
}

void Sprite::SetRect(Rect rect) {
    if (!m_Texture) {
        throw ArgumentNullError("a sprite needs a texture before its rectangle");
    }
    CheckRect(rect, *m_Texture);
    m_Rect = rect;
    // Once packed, the texture rectangle is a place in the atlas that only `Pack` sets.
    if (!m_Packed) {
        m_TextureRect = rect;
    }
}

void Sprite::SetPixelsPerUnit(float pixelsPerUnit) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!(pixelsPerUnit > 0.0f) || !Mathf::IsFinite(pixelsPerUnit)) {
        throw ArgumentError(
            Format("a sprite needs pixels per unit above 0, not {}", pixelsPerUnit));
    }
    m_PixelsPerUnit = pixelsPerUnit;
}

void Sprite::SetBorder(Vector4 border) {
    // Opposite borders must fit together: a sprite 100 wide takes 60 and 40, but not 60 and 41.
    if (border.x < 0.0f || border.y < 0.0f || border.z < 0.0f || border.w < 0.0f ||
        border.x + border.z > m_Rect.width || border.y + border.w > m_Rect.height) {
        throw ArgumentError(Format("the border {} does not fit the sprite", border.ToString()));
    }
    m_Border = border;
}

Texture2D* Sprite::texture() const {
    Texture2D* texture = m_Texture.Get();
    return texture && !texture->IsDestroyed() ? texture : nullptr;
}

// The full rectangle, pivot and border are left alone, so the sprite keeps its size and position
// in the world. Nothing is checked here; the caller must pass a rectangle inside the atlas.
void Sprite::Pack(Texture2D* atlas, Rect textureRect, Vector2 offset) {
    m_Texture = atlas;
    m_TextureRect = textureRect;
    m_TextureRectOffset = offset;
    m_Packed = true;
}

Vector4 Sprite::padding() const noexcept {
    // With a full width of 64 and 40 columns kept from offset 10, the left padding is 10 and the
    // right is 64 - 40 - 10 = 14.
    return {m_TextureRectOffset.x, m_TextureRectOffset.y,
            m_Rect.width - m_TextureRect.width - m_TextureRectOffset.x,
            m_Rect.height - m_TextureRect.height - m_TextureRectOffset.y};
}

Vector4 Sprite::outerUV() const {
    Texture2D* t = texture();
    // Without a live texture the divisor is 1, so the result is in pixels instead of a division by
    // zero.
    float w = t ? static_cast<float>(t->width()) : 1.0f;
    float h = t ? static_cast<float>(t->height()) : 1.0f;
    return {m_TextureRect.x / w, m_TextureRect.y / h, m_TextureRect.xMax() / w,
            m_TextureRect.yMax() / h};
}

Vector4 Sprite::innerUV() const {
    Texture2D* t = texture();
    float w = t ? static_cast<float>(t->width()) : 1.0f;
    float h = t ? static_cast<float>(t->height()) : 1.0f;
    // The border is measured on the untrimmed rectangle; trimming moves it by the padding.
    Vector4 pad = padding();
    // A left border of 12 with 10 columns trimmed leaves 2; a border of 8 lies wholly in the
    // trimmed part and gives 0, not a negative inset.
    float left = std::max(m_Border.x - pad.x, 0.0f);
    float bottom = std::max(m_Border.y - pad.y, 0.0f);
    float right = std::max(m_Border.z - pad.z, 0.0f);
    float top = std::max(m_Border.w - pad.w, 0.0f);
    return {(m_TextureRect.x + left) / w, (m_TextureRect.y + bottom) / h,
            (m_TextureRect.xMax() - right) / w, (m_TextureRect.yMax() - top) / h};
}

std::vector<Vector2> Sprite::vertices() const {
    // The trimmed quad, placed where its pixels sit inside the full rectangle.
    float unit = 1.0f / m_PixelsPerUnit;
    // For a 64 pixel wide sprite with a centred pivot and a trim offset of 10, x starts at 10 - 32
    // = -22 pixels, which is -0.22 units at 100 pixels per unit.
    Vector2 origin = m_TextureRectOffset - pivot();
    float x0 = origin.x * unit;
    float y0 = origin.y * unit;
    float x1 = (origin.x + m_TextureRect.width) * unit;
    float y1 = (origin.y + m_TextureRect.height) * unit;
    return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

std::vector<Vector2> Sprite::uv() const {
    Vector4 o = outerUV();
    // Must keep the corner order of `vertices`, as the two lists are paired by index.
    return {{o.x, o.y}, {o.x, o.w}, {o.z, o.w}, {o.z, o.y}};
}

std::vector<int> Sprite::triangles() const {
    // Both triangles share the diagonal from corner 0 to corner 2, and rely on the order
    // `vertices` returns.
    return {0, 1, 2, 0, 2, 3};
}

Bounds Sprite::bounds() const {
    std::vector<Vector2> corners = vertices();
    Bounds result;
    // Corners 0 and 2 are the bottom left and top right, hence the minimum and maximum; the depth
    // is zero.
    result.SetMinMax(Vector3(corners[0], 0.0f), Vector3(corners[2], 0.0f));
    return result;
}

namespace {

/// The smallest rectangle holding every texel that is not fully transparent; the whole texture
/// when none is.
RectInt OpaqueArea(const Texture2D& texture) {
    std::vector<Color32> texels = texture.GetPixels32();
    int w = texture.width();
    int h = texture.height();
    // The box starts inside out, so the first visible texel sets all four sides, and x1 still at
    // -1 means that none was found.
    int x0 = w;
    int y0 = h;
    int x1 = -1;
    int y1 = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (texels[static_cast<size_t>(y) * w + x].a != 0) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) {
        return RectInt(0, 0, w, h);
    }
    // Both ends are inclusive: columns 3 to 7 make a width of 5.
    return RectInt(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

} // namespace

Ref<SpriteAtlas> SpriteAtlas::Pack(const std::string& atlasName,
                                   const std::vector<Ref<Texture2D>>& textures, int padding,
                                   int maxSize, float pixelsPerUnit) {
    padding = std::max(padding, 0);
    struct Entry {
        Texture2D* texture;
        RectInt area;
        int x = 0;
        int y = 0;
    };
    std::vector<Entry> entries;
    for (const Ref<Texture2D>& texture : textures) {
        if (!texture || !texture->isReadable()) {
            throw ArgumentError(Format("atlas \"{}\": every texture must be readable", atlasName));
        }
        entries.push_back({texture.Get(), OpaqueArea(*texture)});
    }
    std::vector<Vector2Int> sizes;
    sizes.reserve(entries.size());
    for (const Entry& entry : entries) {
        sizes.emplace_back(entry.area.width, entry.area.height);
    }
    // Places come back in the order of `sizes`, which is what lets index i pair them with
    // `entries` below.
    ShelfLayout layout = LayOutShelves(sizes, padding, maxSize);
    for (size_t i = 0; i < entries.size(); ++i) {
        // Repeats the layout's own width test for each entry so that the error can name the
        // texture at fault.
        if (entries[i].area.width + 2 * padding > maxSize) {
            throw ArgumentError(Format("atlas \"{}\": \"{}\" is wider than {} pixels", atlasName,
                                       entries[i].texture->name, maxSize));
        }
        entries[i].x = layout.places[i].x;
        entries[i].y = layout.places[i].y;
    }
    int width = layout.width;
    int height = layout.height;
    // Height is known only after the layout. Width needs no such test, because shelves wrap at
    // `maxSize` and wider entries were refused above.
    if (height > maxSize) {
        throw ArgumentError(
            Format("atlas \"{}\": the sprites do not fit in {} pixels", atlasName, maxSize));
    }
    auto atlas = MakeRef<SpriteAtlas>();
    atlas->name = atlasName;
    atlas->m_Texture =
        MakeRef<Texture2D>(std::max(width, 1), std::max(height, 1), TextureFormat::RGBA32, false);
    atlas->m_Texture->name = atlasName;
    // Blocks cover only the trimmed areas, so the padding and the unused shelf ends have to be
    // made transparent first.
    std::vector<Color> clear(
        static_cast<size_t>(atlas->m_Texture->width()) * atlas->m_Texture->height(), Color::clear);
    atlas->m_Texture->SetPixels(clear);
    for (const Entry& entry : entries) {
        std::vector<Color> block = entry.texture->GetPixelBlock(
            entry.area.x, entry.area.y, entry.area.width, entry.area.height);
        atlas->m_Texture->SetPixelBlock(entry.x, entry.y, entry.area.width, entry.area.height,
                                        block);
        // Created on the source texture first, so that the name, full rectangle and pivot come
        // from the untrimmed picture; `Pack` then swaps in the atlas.
        Ref<Sprite> sprite =
            Sprite::Create(entry.texture,
                           Rect(0.0f, 0.0f, static_cast<float>(entry.texture->width()),
                                static_cast<float>(entry.texture->height())),
                           {0.5f, 0.5f}, pixelsPerUnit);
        sprite->Pack(atlas->m_Texture.Get(),
                     Rect(static_cast<float>(entry.x), static_cast<float>(entry.y),
                          static_cast<float>(entry.area.width),
                          static_cast<float>(entry.area.height)),
                     {static_cast<float>(entry.area.x), static_cast<float>(entry.area.y)});
        atlas->m_Sprites.push_back(sprite);
    }
    atlas->m_Texture->Apply(false, false);
    return atlas;
}

Sprite* SpriteAtlas::GetSprite(std::string_view spriteName) const {
    // The first match wins. When two source textures share a name, the later sprite is reachable
    // only through `GetSprites`.
    for (const Ref<Sprite>& sprite : m_Sprites) {
        if (sprite->name == spriteName) {
            return sprite.Get();
        }
    }
    return nullptr;
}

bool SpriteAtlas::CanBindTo(const Sprite* sprite) const {
    // Compares textures, not membership, so a sprite made separately on the atlas texture passes
    // as well.
    return sprite && sprite->texture() == m_Texture.Get();
}

} // namespace Vantor
