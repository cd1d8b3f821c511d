/*
 * Shows a sprite that is given directly, loaded by resource id or fetched from an address, and
 * builds its own mesh when the sprite is mirrored. A request first runs `UnloadResource`, stores
 * its target and callback, then either issues the load or leaves a `LoadStatus` for `Start` to
 * pick up. Loaded assets, remote textures and local files end in `ResLoaded`, which applies the
 * native size and hands the image to the callback once. The mesh path starts in `OnPopulateMesh`,
 * which leaves unmirrored and filled images to the base class and sends the rest to a generator
 * for their image type. Gray mode lives in two places that must agree: the chosen material and the
 * red channel of the vertex colour.
 */
#include "ui/UIImage.h"

#include "engine/reflect/Registry.h"

#include <cmath>

#include "content/resources/ResourceManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "shell/config/AppConfigManager.h"
#include "ui/Atlas.h"
#include "ui/UIMaterials.h"

namespace Vantor {

namespace {

// Looked up in the lower-cased id, so it has to stay lower case itself.
constexpr std::string_view kAtlasMark = "/atlas/";

// Lets code loop over the axes of a border: for axis 0 the near and far sides are `At(v, 0)` and
// `At(v, 2)` (x and z), for axis 1 they are `At(v, 1)` and `At(v, 3)` (y and w). It returns a
// reference because `MirroredBorders` scales the sides through it.
float& At(Vector4& v, int i) {
    switch (i) {
    case 0:
        return v.x;
    case 1:
        return v.y;
    case 2:
        return v.z;
    default:
        return v.w;
    }
}

/// Lays a grid of shared vertices and one quad per cell over it.
void AddGrid(VertexHelper& helper, const float* xs, const float* us, int columns, const float* ys,
             const float* vs, int rows, Color32 color) {
    // Indices count from the vertices already in the helper, so a grid can follow other geometry.
    int start = helper.currentVertCount();
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            helper.AddVert({xs[x], ys[y], 0.0f}, color, {us[x], vs[y], 0.0f, 0.0f});
        }
    }
    // Matches the order of the loops above, which add one column after another. With two rows, the
    // vertex at column 1, row 1 is `start + 1 * 2 + 1 = start + 3`. Swapping the loops would
    // require changing this formula too.
    auto at = [&](int x, int y) { return start + x * rows + y; };
    for (int x = 0; x + 1 < columns; ++x) {
        for (int y = 0; y + 1 < rows; ++y) {
            // Both triangles run round the cell in the same direction and share the diagonal from
            // (x, y) to (x + 1, y + 1).
            helper.AddTriangle(at(x, y), at(x, y + 1), at(x + 1, y + 1));
            helper.AddTriangle(at(x + 1, y + 1), at(x + 1, y), at(x, y));
        }
    }
}

} // namespace

// Defined here, where `Texture2D.h` is included, because the header merely forward-declares the
// class that `m_localTexture` refers to.
UIImage::~UIImage() = default;

Material* UIImage::defaultImageMaterial() {
    return UIMaterials::Get(UIMaterials::kSpriteGrayLinear);
}

// `material()` does not choose this one; it is offered to scripts through `Describe`.
Material* UIImage::defaultImageETCMaterial() {
    return UIMaterials::Get(UIMaterials::kSpriteGrayETCLinear);
}

Material* UIImage::linearMaterial() {
    return UIMaterials::Get(UIMaterials::kDefaultLinear);
}

// --- Gray, materials and fades -------------------------------------------------------------

void UIImage::SetGray(bool gray) {
    if (gray == m_Gray) {
        return;
    }
    // The flag is stored first because both the red channel and `material()` are worked out from
    // it. The material is marked dirty as well, since a colour change alone would not swap the
    // gray material in or out.
    m_Gray = gray;
    SetGrayStatus();
    SetMaterialDirty();
}

// The red channel is overwritten, not saved: a tint of (0.5, 0.2, 0.2) becomes (0, 0.2, 0.2) when
// gray and (1, 0.2, 0.2) afterwards. A later `SetColor` from elsewhere replaces the flag too, and
// calling this again restores it.
void UIImage::SetGrayStatus() {
    Color c = color();
    c.r = m_Gray ? 0.0f : 1.0f;
    SetColor(c);
}

// A living material set on the image wins, even in gray mode. Next comes the gray or the linear
// default, and the base class answers if that default is not available.
Material* UIImage::material() const {
    if (Material* own = m_Material.Get(); own && own->IsAlive()) {
        return own;
    }
    // Engine sprites carry no separate alpha texture, so every sprite takes the ordinary pair.
    Material* chosen = m_Gray ? defaultImageMaterial() : linearMaterial();
    return chosen ? chosen : Image::material();
}

// Mirroring changes the mesh but not the material, so the vertices alone are marked dirty. The
// rect keeps its size; `SetNativeSize` has to be called again to make room for the mirrored half.
void UIImage::SetUseMirror(bool value) {
    if (value != m_useMirror) {
        m_useMirror = value;
        SetVerticesDirty();
    }
}

void UIImage::SetMirrorType(MirrorType type) {
    if (type != m_mirrorType) {
        m_mirrorType = type;
        SetVerticesDirty();
    }
}

// Takes a snapshot. `Awake` calls it once, so graphics added later, or a flag switched on later,
// have no effect on fades until it is called again. With the flag off, the former list stays as it
// is.
void UIImage::CollectLinkageGraphic() {
    if (!m_LinkageGraphic || !gameObject()) {
        return;
    }
    std::vector<Component*> found;
    gameObject()->GetComponentsInChildren(TypeOf<Graphic>(), true, found);
    m_ChildGraphic.clear();
    for (Component* component : found) {
        // The cast relies on the query above asking for `Graphic` components.
        m_ChildGraphic.emplace_back(static_cast<Graphic*>(component));
    }
}

// Fades this image first, then the graphics gathered by `CollectLinkageGraphic`.
void UIImage::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Graphic::CrossFadeAlpha(alpha, duration, ignoreTimeScale);
    if (!m_LinkageGraphic || m_ChildGraphic.empty()) {
        return;
    }
    m_alpha = alpha;
    for (size_t i = 0; i < m_ChildGraphic.size(); ++i) {
        // The list holds handles, so graphics that have gone since the snapshot are skipped. The
        // image is in its own list and has already been faded above, hence the comparison with
        // `this`.
        Graphic* graphic = m_ChildGraphic[i].TryGet();
        if (graphic && graphic != this) {
            // Holds the graphic for the length of the call.
            Ref<Graphic> keep(graphic);
            graphic->CrossFadeAlpha(alpha, duration, ignoreTimeScale);
        }
    }
}

// Changes the stored colour at once and reads it back first, so the gray flag in the red channel
// survives. Unlike `CrossFadeAlpha`, it does not reach the linked graphics.
void UIImage::SetAlpha(float alpha) {
    Color c = color();
    c.a = alpha;
    SetColor(c);
}

// --- Lifecycle -------------------------------------------------------------------------------

void UIImage::Awake() {
    Image::Awake();
    CollectLinkageGraphic();
}

void UIImage::Start() {
    Image::Start();
    // Must be set before `ResLoaded` below, which returns at once while the image has not started.
    m_isStart = true;
    // The status is taken out and reset before a callback can run. A request made from that
    // callback sees a started image and issues its own load, so nothing is left here to issue a
    // second time.
    LoadStatus waiting = m_loadStatus;
    m_loadStatus = LoadStatus::None;
    if (m_completionWaits) {
        // A local copy shown before the start completes now, as any other load does.
        m_completionWaits = false;
        ResLoaded();
    }
    switch (waiting) {
    case LoadStatus::Wait_Altas:
    // Both cases share one call because `IssueAssetLoad` tells atlas from sprite by the id.
    case LoadStatus::Wait_Image:
        IssueAssetLoad();
        break;
    case LoadStatus::Wait_ExtendImage:
        IssueRemoteLoad();
        break;
    case LoadStatus::None:
        break;
    }
}

// Loads are released while the image is still whole, then the callback is dropped so that it can't
// run for a destroyed image. The base class comes last.
void UIImage::OnDestroy() {
    UnloadResource(true);
    m_callback = nullptr;
    Image::OnDestroy();
}

// --- Loading ---------------------------------------------------------------------------------

void UIImage::UnloadResource(bool ReycSprite) {
    // Counted even when there is nothing to release: `IssueRemoteLoad` compares the number before
    // and after its request to learn whether the image has moved on.
    ++m_unloads;
    if (Ref<LoadAssetOperation> op = std::move(m_loadOperation)) {
        op->GiveBack();
    }
    // A remote texture is given back through its request and not destroyed here, unlike the local
    // texture below, which this image created itself.
    if (Ref<RemoteTexture2DManager::Request> request = std::move(m_remoteRequest)) {
        RemoteTexture2DManager::Release(request);
    }
    if (Ref<Texture2D> texture = std::move(m_localTexture)) {
        // The sprite is removed before its texture is destroyed, or the image would go on drawing
        // from a dead texture. A sprite that someone else has set in the meantime is left alone.
        if (m_ownSprite && m_ownSprite->texture() == texture.Get() && sprite() == m_ownSprite) {
            SetSprite(nullptr);
        }
        Object::DestroyImmediate(texture.Get());
    }
    m_resetSize = false;
    // Clearing the address, path and id also lets the same picture be requested again, since both
    // setters return early when the request equals the stored one.
    m_remoteUrl.clear();
    m_localPath.clear();
    m_resID.clear();
    m_completionWaits = false;
    m_loadStatus = LoadStatus::None;
    // With false, a sprite that does not use the local texture stays visible until the next
    // picture replaces it.
    if (ReycSprite) {
        SetSprite(nullptr);
    }
}

void UIImage::Clear() {
    UnloadResource(true);
}

void UIImage::SetResID(const std::optional<std::string>& res_id, bool, bool, bool resetSize,
                       Callback<void(Object*)> callback) {
    // The path decides between a sprite and an atlas, and every load is asynchronous.
    if (!res_id) {
        // Answers with null and leaves the current picture, and a load under way, untouched.
        if (callback) {
            callback(nullptr);
        }
        return;
    }
    // Lower case makes the comparison with the current id, and the search for the atlas mark,
    // independent of how the caller wrote the id.
    std::string id = ToLower(*res_id);
    if (id == m_resID) {
        return;
    }
    // Has to come before the assignments below, because it resets `m_resID` and `m_resetSize`.
    UnloadResource(false);
    m_resetSize = resetSize;
    m_callback = std::move(callback);
    m_resID = id;
    m_isAsyncLoad = true;
    m_spriteName.clear();
    if (id.find(kAtlasMark) != std::string::npos) {
        Atlas::SpritePath path = Atlas::Split(id);
        m_assetPath = path.atlasPath;
        m_spriteName = path.spriteName;
    } else {
        m_assetPath = id;
    }
    if (m_assetPath.empty()) {
        return;
    }
    // Before the start the request is merely remembered. A second request made in that time
    // replaces the first, as the unload above resets the status, so `Start` issues the last one.
    if (!m_isStart) {
        m_loadStatus = m_spriteName.empty() && id.find(kAtlasMark) == std::string::npos
                           ? LoadStatus::Wait_Image
                           : LoadStatus::Wait_Altas;
        return;
    }
    IssueAssetLoad();
}

// Works from the stored fields alone, so it serves both a direct request and one that waited for
// `Start`. The operation is kept so that `UnloadResource` can give it back.
void UIImage::IssueAssetLoad() {
    bool atlas = m_resID.find(kAtlasMark) != std::string::npos;
    const TypeInfo* type = atlas ? &TypeOf<Atlas>() : &TypeOf<Sprite>();
    m_loadOperation = ResourceManager::LoadAssetAsync(
        m_assetPath, type, Callback<void(Object*)>(this, &UIImage::OnAssetLoaded));
}

void UIImage::OnAssetLoaded(Object* asset) {
    // Keeps the asset alive through this function, including the unloads below that give the
    // operation back.
    Ref<Object> keep(asset);
    if (IsDestroyed()) {
        UnloadResource(true);
        return;
    }
    bool atlas = m_resID.find(kAtlasMark) != std::string::npos;
    Sprite* loaded = nullptr;
    if (atlas) {
        if (auto* found = dynamic_cast<Atlas*>(asset)) {
            loaded = found->GetSprite(m_spriteName);
        }
    } else {
        loaded = dynamic_cast<Sprite*>(asset);
    }
    // An atlas that arrives counts as loaded even if it yields no sprite under the name; the image
    // is then left without one. A single image has to be a `Sprite`.
    if (asset == nullptr || (!atlas && loaded == nullptr)) {
        std::string path = m_assetPath;
        // Clears the id, so the same id can be tried again, and the resize flag, so `ResLoaded`
        // skips the native size. The callback is untouched and still runs after a failure; it can
        // tell by the missing sprite.
        UnloadResource(true);
        Log::Error(atlas ? Format("[UIImage] Async load atlas failed: {}", path)
                         : Format("[UIImage] Async load image failed: {}", path),
                   this);
    } else {
        SetSprite(loaded);
    }
    ResLoaded();
}

void UIImage::SetRemoteResID(const std::string& remote_url, const std::string& local_path,
                             bool resetSize, Callback<void(Object*)> callback) {
    // A repeated request returns without running its callback. Both parts have to match: the same
    // address with another local path loads again.
    if (remote_url == m_remoteUrl && local_path == m_localPath) {
        return;
    }
    UnloadResource(false);
    m_callback = std::move(callback);
    m_remoteUrl = remote_url;
    m_localPath = local_path;
    m_resetSize = resetSize;
    m_isAsyncLoad = true;
    // A local copy takes precedence and is read at once, without a remote request.
    if (!local_path.empty() && AppConfigManager::IsFileExists(local_path)) {
        std::optional<Bytes> bytes = AppConfigManager::SafeReadFile(local_path);
        m_localTexture = MakeRef<Texture2D>(1, 1, TextureFormat::RGBA32, false);
        // If the file can't be read or decoded, nothing new is shown, yet the load still completes
        // and the callback runs.
        if (bytes && m_localTexture->LoadImage(*bytes)) {
            ShowTexture(m_localTexture.Get());
        }
        if (m_isStart) {
            ResLoaded();
        } else {
            // The picture is already visible at this point; the resize and the callback wait for
            // `Start`.
            m_completionWaits = true;
        }
        return;
    }
    if (!m_isStart) {
        m_loadStatus = LoadStatus::Wait_ExtendImage;
        return;
    }
    IssueRemoteLoad();
}

void UIImage::IssueRemoteLoad() {
    // A picture that is already loaded is handed over inside the request, and its callback
    // may clear this image or ask for another picture before the request comes back: then
    // the image has moved on, and the request it made is given back at once.
    uint32_t unloads = m_unloads;
    Ref<RemoteTexture2DManager::Request> request = RemoteTexture2DManager::Load(
        m_remoteUrl, m_localPath, Texture2DCallback(this, &UIImage::OnRemoteTexture));
    if (unloads != m_unloads) {
        RemoteTexture2DManager::Release(request);
        return;
    }
    // Held so that the next `UnloadResource` releases it.
    m_remoteRequest = std::move(request);
}

void UIImage::OnRemoteTexture(Texture2D* texture) {
    if (IsDestroyed()) {
        UnloadResource(true);
        return;
    }
    // Without a texture the sprite stays as it was, but the request still completes.
    if (texture) {
        ShowTexture(texture);
    }
    ResLoaded();
}

// Covers the whole texture with one sprite, centred on its pivot. The sprite is kept in
// `m_ownSprite` so that `UnloadResource` can recognise it before it destroys a local texture.
void UIImage::ShowTexture(Texture2D* texture) {
    Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()),
               static_cast<float>(texture->height()));
    m_ownSprite = Sprite::Create(texture, whole, {0.5f, 0.5f}, 100.0f);
    SetSprite(m_ownSprite.Get());
}

// The common end of the loads. The size is applied before the callback, so the callback already
// sees the final rect.
void UIImage::ResLoaded() {
    if (!m_isStart) {
        return;
    }
    if (m_resetSize) {
        SetNativeSize();
    }
    if (m_callback) {
        // Moved out before the call: the callback may start another load on this image, and the
        // callback stored for that load must not be overwritten or run now.
        Callback<void(Object*)> callback = std::move(m_callback);
        m_callback = nullptr;
        callback(this);
    }
}

// --- Size and mesh ---------------------------------------------------------------------------

void UIImage::SetNativeSize() {
    Sprite* s = sprite();
    if (!s) {
        return;
    }
    if (!m_useMirror) {
        Image::SetNativeSize();
        return;
    }
    float width = s->rect().width / pixelsPerUnit();
    float height = s->rect().height / pixelsPerUnit();
    if (MirrorsX()) {
        width *= 2.0f;
    }
    if (MirrorsY()) {
        height *= 2.0f;
    }
    RectTransform* rect = rectTransform();
    if (!rect) {
        return;
    }
    // With both anchors at the same point the size delta is the size itself; between stretched
    // anchors it would be added to the distance they span.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta({width, height});
    SetAllDirty();
}

void UIImage::OnPopulateMesh(VertexHelper& helper) {
    helper.Clear();
    // No sprite draws nothing, not a white rectangle.
    if (!sprite()) {
        return;
    }
    // Filled images are not mirrored; the base class draws them even with mirroring on.
    if (!m_useMirror || type() == Type::Filled) {
        Image::OnPopulateMesh(helper);
        return;
    }
    switch (type()) {
    case Type::Simple:
        GenerateMirroredSimple(helper, preserveAspect());
        break;
    case Type::Sliced:
        if (hasBorder()) {
            GenerateMirroredSliced(helper);
        } else {
            // Without a border there is nothing to slice, so the sprite is stretched over the rect
            // and its aspect is not preserved.
            GenerateMirroredSimple(helper, false);
        }
        break;
    case Type::Tiled:
        GenerateMirroredTiled(helper);
        break;
    case Type::Filled:
        break;
    }
}

void UIImage::GenerateMirroredSimple(VertexHelper& helper, bool preserveAspect) {
    Vector4 v = GetDrawingDimensions(preserveAspect);
    Vector4 uv = activeSprite()->outerUV();
    // The middle of the rect is the mirror line. For x from 0 to 200 and u from 0 to 0.5, the
    // columns at 0, 100 and 200 take u = 0, 0.5 and 0, so the second half runs backwards. The
    // halves share the middle vertices, and `Quarter` needs nine in all.
    float xm = (v.x + v.z) * 0.5f;
    float ym = (v.y + v.w) * 0.5f;
    Color32 color(m_Color);
    float xs3[3] = {v.x, xm, v.z};
    float us3[3] = {uv.x, uv.z, uv.x};
    float ys3[3] = {v.y, ym, v.w};
    float vs3[3] = {uv.y, uv.w, uv.y};
    float xs2[2] = {v.x, v.z};
    float us2[2] = {uv.x, uv.z};
    float ys2[2] = {v.y, v.w};
    float vs2[2] = {uv.y, uv.w};
    switch (m_mirrorType) {
    case MirrorType::Horizontal:
        AddGrid(helper, xs3, us3, 3, ys2, vs2, 2, color);
        break;
    case MirrorType::Vertical:
        AddGrid(helper, xs2, us2, 2, ys3, vs3, 3, color);
        break;
    case MirrorType::Quarter:
        AddGrid(helper, xs3, us3, 3, ys3, vs3, 3, color);
        break;
    }
}

// Fits the borders to the rect that is really drawn. The border comes by value, so the caller's
// copy is unchanged.
Vector4 UIImage::MirroredBorders(Vector4 border, const Rect& adjusted) const {
    Rect original = rectTransform() ? rectTransform()->rect() : adjusted;
    for (int axis = 0; axis <= 1; ++axis) {
        float originalSize = axis == 0 ? original.width : original.height;
        float size = axis == 0 ? adjusted.width : adjusted.height;
        // Scales the borders along with the pixel adjustment of the rect. A zero size is skipped
        // because the ratio would divide by it.
        if (originalSize != 0.0f) {
            float ratio = size / originalSize;
            At(border, axis) *= ratio;
            At(border, axis + 2) *= ratio;
        }
        bool mirrored = axis == 0 ? MirrorsX() : MirrorsY();
        // Along a mirrored axis the far border is the near one again.
        float combined =
            mirrored ? At(border, axis) * 2.0f : At(border, axis) + At(border, axis + 2);
        // Borders that would overlap are shrunk to meet. On a mirrored axis of size 40, a near
        // border of 30 counts as 60, the ratio is 40 / 60, and the border becomes 20, exactly half
        // the rect.
        if (combined != 0.0f && combined > size) {
            float ratio = size / combined;
            At(border, axis) *= ratio;
            At(border, axis + 2) *= ratio;
        }
    }
    return border;
}

void UIImage::GenerateMirroredSliced(VertexHelper& helper) {
    Sprite* s = activeSprite();
    Vector4 outer = s->outerUV();
    Vector4 inner = s->innerUV();
    float ppu = multipliedPixelsPerUnit();
    Vector4 padding = s->padding() / ppu;
    Rect r = GetPixelAdjustedRect();
    Vector4 border = MirroredBorders(s->border() / ppu, r);
    // Four corner points give the three columns and three rows of the slices. They are measured
    // from the rect's lower left corner, and the loop below moves them to its position.
    Vector2 vert[4];
    vert[0] = {padding.x, padding.y};
    vert[1] = {border.x, border.y};
    vert[2] = {r.width - (vert[1].x - vert[0].x), r.height - (vert[1].y - vert[0].y)};
    vert[3] = {r.width - padding.z, r.height - padding.w};
    for (Vector2& p : vert) {
        p.x += r.x;
        p.y += r.y;
    }
    Vector2 uv[4] = {
        {outer.x, outer.y}, {inner.x, inner.y}, {inner.z, inner.w}, {outer.z, outer.w}};
    if (MirrorsX()) {
        // The far side samples the near border backwards. With no padding, a width of 200 and a
        // left border of 20, x is 0, 20, 180, 200 and u is outer, inner, inner, outer. The middle
        // column has the same u on both sides, so it stretches a single line of the texture.
        uv[2].x = inner.x;
        uv[3].x = outer.x;
    }
    if (MirrorsY()) {
        uv[2].y = inner.y;
        uv[3].y = outer.y;
    }
    Color32 color(m_Color);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            // The centre cell is left out for a frame; the eight cells around it are still drawn.
            if (!fillCenter() && x == 1 && y == 1) {
                continue;
            }
            AddQuad(helper, {vert[x].x, vert[y].y}, {vert[x + 1].x, vert[y + 1].y}, color,
                    {uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y});
        }
    }
}

void UIImage::GenerateMirroredTiled(VertexHelper& helper) {
    Sprite* s = activeSprite();
    Texture2D* texture = s->texture();
    bool hasSpriteBorder = hasBorder();
    if (!hasSpriteBorder && !s->packed() && texture &&
        texture->wrapMode() == TextureWrapMode::Repeat) {
        // The texture repeats by itself: the base tiling, unmirrored.
        Image::OnPopulateMesh(helper);
        return;
    }
    Vector4 outer = s->outerUV();
    Vector4 inner = s->innerUV();
    Vector4 spriteBorder = s->border();
    Vector2 spriteSize = s->rect().size();
    float ppu = multipliedPixelsPerUnit();
    Rect r = GetPixelAdjustedRect();
    // A tile is the sprite without its borders: 64 pixels with borders of 8 and 8 make a tile of
    // 48 at one pixel per unit.
    float tileWidth = (spriteSize.x - spriteBorder.x - spriteBorder.z) / ppu;
    float tileHeight = (spriteSize.y - spriteBorder.y - spriteBorder.w) / ppu;
    Vector4 border = MirroredBorders(spriteBorder / ppu, r);
    float xMin = border.x;
    float xMax = r.width - border.z;
    float yMin = border.y;
    float yMax = r.height - border.w;
    // A sprite with nothing between its borders gets one tile across the inner area. If that area
    // is empty as well, the return below prevents a division by zero or a negative count.
    if (tileWidth <= 0.0f) {
        tileWidth = xMax - xMin;
    }
    if (tileHeight <= 0.0f) {
        tileHeight = yMax - yMin;
    }
    if (tileWidth <= 0.0f || tileHeight <= 0.0f) {
        return;
    }
    // Rounded up, so the last tile may be cut: an inner width of 100 with tiles of 48 gives three
    // columns, the last from 96 to 100. The counts stay `double` until the limits below have been
    // applied, as tiny tiles could give more than an `int` holds.
    double columns = std::ceil((xMax - xMin) / tileWidth);
    double rows = std::ceil((yMax - yMin) / tileHeight);
    double extra = hasSpriteBorder ? 2.0 : 0.0;
    if (fillCenter()) {
        // Each cell is a quad with four vertices of its own, and the border adds two rows and two
        // columns. Above the limit fewer, larger tiles are used: at least one per axis, with the
        // tile size recomputed so that they still fill the inner area.
        if ((columns + extra) * (rows + extra) * 4.0 > 65000.0) {
            double ratio = (columns + extra) / (rows + extra);
            double root = std::sqrt(16250.0 / ratio);
            columns = std::floor(root) - extra;
            rows = std::floor(ratio * root) - extra;
            columns = std::max(columns, 1.0);
            rows = std::max(rows, 1.0);
            tileWidth = (xMax - xMin) / static_cast<float>(columns);
            tileHeight = (yMax - yMin) / static_cast<float>(rows);
        }
    } else if (hasSpriteBorder && (columns + rows + 2.0) * 2.0 * 4.0 > 65000.0) {
        double ratio = columns / rows;
        double target = 16246.0 / ((ratio + 1.0) * 2.0);
        columns = std::max(std::floor(target), 1.0);
        rows = std::max(std::floor(ratio * target), 1.0);
        tileWidth = (xMax - xMin) / static_cast<float>(columns);
        tileHeight = (yMax - yMin) / static_cast<float>(rows);
    }
    Color32 color(m_Color);
    Vector2 at(r.x, r.y);
    // Takes positions relative to the rect's lower left corner and adds the offset in one place.
    auto quad = [&](float x1, float y1, float x2, float y2, Vector2 uvA, Vector2 uvB) {
        AddQuad(helper, Vector2(x1, y1) + at, Vector2(x2, y2) + at, color, uvA, uvB);
    };
    // A tile cut at the inner edge ends at the proportional point of its range, which runs
    // backwards on a mirrored tile.
    auto range = [](float from, float to, bool reversed, float fraction, float& a, float& b) {
        // For a range from 0.2 to 0.8 and half a tile, the plain result is 0.2 to 0.5 and the
        // reversed one 0.8 to 0.5. Swapping before the cut makes a reversed tile start at the far
        // edge, where its neighbour ended.
        if (reversed) {
            std::swap(from, to);
        }
        a = from;
        b = from + (to - from) * fraction;
    };
    int columnCount = static_cast<int>(columns);
    int rowCount = static_cast<int>(rows);
    if (fillCenter()) {
        for (int j = 0; j < rowCount; ++j) {
            float y1 = yMin + static_cast<float>(j) * tileHeight;
            float y2 = std::min(y1 + tileHeight, yMax);
            float fy = (y2 - y1) / tileHeight;
            // Odd rows are flipped, and odd columns below, so neighbouring tiles meet at the same
            // edge of the sprite.
            bool flipV = MirrorsY() && (j % 2 == 1);
            float v1 = 0.0f;
            float v2 = 0.0f;
            range(inner.y, inner.w, flipV, fy, v1, v2);
            for (int i = 0; i < columnCount; ++i) {
                float x1 = xMin + static_cast<float>(i) * tileWidth;
                float x2 = std::min(x1 + tileWidth, xMax);
                float fx = (x2 - x1) / tileWidth;
                bool flipU = MirrorsX() && (i % 2 == 1);
                float u1 = 0.0f;
                float u2 = 0.0f;
                range(inner.x, inner.z, flipU, fx, u1, u2);
                quad(x1, y1, x2, y2, {u1, v1}, {u2, v2});
            }
        }
    }
    // What follows draws the border, also when the centre is not filled.
    if (!hasSpriteBorder) {
        return;
    }
    // The left and right strips repeat along the same rows as the centre, and the last piece is
    // cut in the same proportion instead of being squeezed.
    for (int j = 0; j < rowCount; ++j) {
        float y1 = yMin + static_cast<float>(j) * tileHeight;
        float y2 = std::min(y1 + tileHeight, yMax);
        float v2 = inner.y + (inner.w - inner.y) * (y2 - y1) / tileHeight;
        quad(0.0f, y1, xMin, y2, {outer.x, inner.y}, {inner.x, v2});
        quad(xMax, y1, r.width, y2, {inner.z, inner.y}, {outer.z, v2});
    }
    // The bottom and top strips do the same along the columns.
    for (int i = 0; i < columnCount; ++i) {
        float x1 = xMin + static_cast<float>(i) * tileWidth;
        float x2 = std::min(x1 + tileWidth, xMax);
        float u2 = inner.x + (inner.z - inner.x) * (x2 - x1) / tileWidth;
        quad(x1, 0.0f, x2, yMin, {inner.x, outer.y}, {u2, inner.y});
        quad(x1, yMax, x2, r.height, {inner.x, inner.w}, {u2, outer.w});
    }
    // The four corners are drawn once each and not repeated.
    quad(0.0f, 0.0f, xMin, yMin, {outer.x, outer.y}, {inner.x, inner.y});
    quad(xMax, 0.0f, r.width, yMin, {inner.z, outer.y}, {outer.z, inner.y});
    quad(0.0f, yMax, xMin, r.height, {outer.x, inner.w}, {inner.x, outer.w});
    quad(xMax, yMax, r.width, r.height, {inner.z, inner.w}, {outer.z, outer.w});
}

// --- Description -----------------------------------------------------------------------------

void Describe(TypeBuilder<UIImage::MirrorType>& type) {
    type.Value("Horizontal", UIImage::MirrorType::Horizontal)
        .Value("Vertical", UIImage::MirrorType::Vertical)
        .Value("Quarter", UIImage::MirrorType::Quarter);
}

void Describe(TypeBuilder<UIImage::LoadStatus>& type) {
    type.Value("None", UIImage::LoadStatus::None)
        .Value("Wait_Altas", UIImage::LoadStatus::Wait_Altas)
        .Value("Wait_Image", UIImage::LoadStatus::Wait_Image)
        .Value("Wait_ExtendImage", UIImage::LoadStatus::Wait_ExtendImage);
}

namespace {
// Reads through the override, so a script gets the gray or linear default when no material was set
// on the image.
Material* MaterialOf(UIImage* image) {
    return image->material();
}
void SetMaterialOf(UIImage* image, Material* material) {
    image->SetMaterial(material);
}
Texture* MainTextureOf(UIImage* image) {
    return image->mainTexture();
}
} // namespace

void UIImage::Describe(TypeBuilder<UIImage>& type) {
    using Self = UIImage;
    // `Gray`, `UseMirror` and `mirrorType` go through their setters, which mark the image dirty.
    // `LinkageGraphic` merely stores its flag, so a script that switches it on after `Awake` must
    // also call `SetLinkageGraphic`, the script name of `CollectLinkageGraphic`. The `Defaults`
    // values fill the last parameters of the method before them: four for `SetResID`, two for
    // `SetRemoteResID`.
    type.Base<Image>()
        .Property("Gray", &Self::Gray, &Self::SetGray, Stored | Script)
        .Property("LinkageGraphic", &Self::LinkageGraphic, &Self::SetLinkageGraphicFlag,
                  Stored | Script)
        .Property("UseMirror", &Self::UseMirror, &Self::SetUseMirror, Stored | Script)
        .Property("mirrorType", &Self::mirrorType, &Self::SetMirrorType, Stored | Script)
        .Property("defaultImageMaterial", &Self::defaultImageMaterial, Script)
        .Property("defaultImageETCMaterial", &Self::defaultImageETCMaterial, Script)
        .Property("linearMaterial", &Self::linearMaterial, Script)
        .Property("material", &MaterialOf, &SetMaterialOf, Script)
        .Property("mainTexture", &MainTextureOf, Script)
        .Field("SFXOnClickDown", &Self::SFXOnClickDown, Stored | Script)
        .Field("SFXOnClickUp", &Self::SFXOnClickUp, Stored | Script)
        .Field("SFXOnClick", &Self::SFXOnClick, Stored | Script)
        .Method("SetGrayStatus", &Self::SetGrayStatus, Script)
        .Method("SetLinkageGraphic", &Self::CollectLinkageGraphic, Script)
        .Method("CrossFadeAlpha", &Self::CrossFadeAlpha, Script)
        .Method("UpdateSpriteEditorOnly", &Self::UpdateSpriteEditorOnly, Script)
        .Method("SetResID", &Self::SetResID, Script)
        .Defaults(false, true, false, Callback<void(Object*)>())
        .Method("SetRemoteResID", &Self::SetRemoteResID, Script)
        .Defaults(false, Callback<void(Object*)>())
        .Method("Clear", &Self::Clear, Script)
        .Method("SetNativeSize", &Self::SetNativeSize, Script)
        .Method("SetAlpha", &Self::SetAlpha, Script);
}

} // namespace Vantor
