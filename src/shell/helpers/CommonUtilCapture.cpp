// The capture and texture helpers of `CommonUtil`.
#include <algorithm>
#include <exception>
#include <optional>

#include "engine/canvas/Image.h"
#include "engine/core/Error.h"
#include "engine/core/Mathf.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/CommandBuffer.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Sprite.h"
#include "engine/os/Application.h"
#include "engine/os/File.h"
#include "shell/config/AppConfigManager.h"
#include "shell/core/Logger.h"
#include "shell/helpers/CaptureCameraEvent.h"
#include "shell/helpers/CommonUtil.h"
#include "shell/helpers/FileUtil.h"

namespace Vantor {

namespace {

/// The folder that a script set; none until one does.
std::optional<std::string> s_ScriptSaveFolder;

int Whole(float value) {
    return Mathf::FloatToInt(value);
}

Camera& LiveCamera(Camera* camera) {
    if (!IsAlive(camera)) {
        throw ArgumentNullError("the camera is null or destroyed");
    }
    return *camera;
}

Texture2D& LiveTexture(Texture2D* texture) {
    if (!IsAlive(texture)) {
        throw ArgumentNullError("the texture is null or destroyed");
    }
    return *texture;
}

/// A pooled render texture, cleared to transparent black: a pooled one still holds the pixels
/// of its last use, which a camera that does not clear would otherwise leave in the capture.
Ref<RenderTexture> TakeCaptureTarget(int width, int height, int depth, const char* name) {
    // The texture comes from the shared pool, so whoever ends up holding it has to give it back
    // with RenderTexture::ReleaseTemporary.
    Ref<RenderTexture> target = RenderTexture::GetTemporary(width, height, depth);
    target->name = name;
    Ref<CommandBuffer> clear = MakeRef<CommandBuffer>();
    clear->SetRenderTarget(RenderTargetIdentifier(target.Get()));
    clear->ClearRenderTarget(true, true, Color(0, 0, 0, 0));
    Graphics::ExecuteCommandBuffer(clear.Get());
    return target;
}

// Detaches the target on success and on failure alike, because a camera left attached would go on
// drawing into a texture that the pool may hand to someone else. The camera ends with no target
// whatever it had before, so RenderCameras and CaptureByCamera2 send only cameras without one
// here.
void RenderInto(Camera& camera, RenderTexture* target) {
    camera.SetTargetTexture(target);
    try {
        camera.Render();
    } catch (...) {
        camera.SetTargetTexture(nullptr);
        throw;
    }
    camera.SetTargetTexture(nullptr);
}

/// The common camera step: cameras in order, each drawing over what the earlier ones left.
void RenderCameras(RenderTexture* target, const std::vector<Camera*>& cameras,
                   const std::optional<std::vector<int>>& masks) {
    for (size_t i = 0; i < cameras.size(); ++i) {
        Camera* camera = cameras[i];
        // A dead camera is skipped but its index is still used up, so the later masks stay matched
        // to their cameras.
        if (!IsAlive(camera)) {
            continue;
        }
        // A camera with its own target texture is not rendered again: the picture it already holds
        // is copied, and its entry in masks has no effect.
        if (RenderTexture* own = camera->targetTexture()) {
            Graphics::Blit(own, target);
            continue;
        }
        const CameraClearFlags clearFlags = camera->clearFlags;
        const int cullingMask = camera->cullingMask;
        // A solid colour clear would wipe what the earlier cameras drew, so it is turned off for
        // this render. Other clear modes are left as they are.
        if (clearFlags == CameraClearFlags::SolidColor) {
            camera->clearFlags = CameraClearFlags::Nothing;
        }
        // The mask list may be shorter than the camera list; cameras beyond its end keep their own
        // culling mask.
        if (masks && i < masks->size()) {
            camera->cullingMask = (*masks)[i];
        }
        try {
            RenderInto(*camera, target);
        } catch (...) {
            // These are live scene cameras, so the borrowed settings are put back on the failure
            // path as well as on the normal one.
            camera->clearFlags = clearFlags;
            camera->cullingMask = cullingMask;
            throw;
        }
        camera->clearFlags = clearFlags;
        camera->cullingMask = cullingMask;
    }
}

/// Reads `rect` of `source` into a new texture at its lower left: only what lies inside both.
Ref<Texture2D> ReadBack(RenderTexture* source, Rect rect, int width, int height,
                        TextureFormat format, bool mipmaps) {
    // ReadPixels reads from the active render texture, so the source has to be active before it.
    // If something throws before the reset at the end, the source stays active, which is why
    // callers with a handler reset it there.
    RenderTexture::SetActive(source);
    Ref<Texture2D> texture = MakeRef<Texture2D>(width, height, format, mipmaps);
    // A negative origin is moved to 0 and the size shrinks by the same amount. With x -10, width
    // 100, a 200 wide source and a 100 wide texture, the read starts at 0 and covers min(90, 200,
    // 100) = 90 pixels.
    const float x = std::max(rect.x, 0.0f);
    const float y = std::max(rect.y, 0.0f);
    const float readWidth =
        std::min({rect.width - (x - rect.x), static_cast<float>(source->width()) - x,
                  static_cast<float>(width)});
    const float readHeight =
        std::min({rect.height - (y - rect.y), static_cast<float>(source->height()) - y,
                  static_cast<float>(height)});
    // When the rectangle misses the source, a size comes out zero or negative; the read is then
    // skipped and the new texture is returned without any pixels copied into it.
    if (Whole(readWidth) > 0 && Whole(readHeight) > 0) {
        texture->ReadPixels(
            Rect{x, y, static_cast<float>(Whole(readWidth)), static_cast<float>(Whole(readHeight))},
            0, 0, mipmaps);
    }
    texture->Apply();
    RenderTexture::SetActive(nullptr);
    return texture;
}

/// The region of `source` from (x, y), copied into a new texture of its size.
Ref<Texture2D> CopyRegion(Texture2D& source, int x, int y, int width, int height) {
    Ref<Texture2D> copy = MakeRef<Texture2D>(width, height, source.format(), false);
    copy->SetPixels(source.GetPixelBlock(x, y, width, height));
    copy->Apply();
    return copy;
}

} // namespace

// Renders a single camera into a target of the rectangle's size. The rectangle's x and y do not
// shift the picture; they only reach CaptureCameraEvent. The result is pooled and becomes the
// caller's to release, and the texture format argument is unused.
Ref<RenderTexture> CommonUtil::CaptureBySceneCamera(Rect rect, Camera* cam, int bufferDeepth,
                                                    TextureFormat /*texForm*/) {
    Camera& camera = LiveCamera(cam);
    CaptureCameraEvent::Begin(rect);
    Ref<RenderTexture> target = TakeCaptureTarget(Whole(rect.width), Whole(rect.height),
                                                  bufferDeepth, "RT_CaptureByCamera");
    RenderInto(camera, target.Get());
    CaptureCameraEvent::End();
    return target;
}

// Draws the cameras in list order into one pooled target, which the caller must release. The
// mipmap and format arguments have no effect.
Ref<RenderTexture> CommonUtil::CaptureByCamera(Rect rect, const std::vector<Camera*>& cameraArr,
                                               bool /*isMipMap*/, int bufferDeepth,
                                               TextureFormat /*texForm*/, float scale) {
    CaptureCameraEvent::Begin(rect);
    const int width = Whole(rect.width);
    const int height = Whole(rect.height);
    Ref<RenderTexture> target =
        TakeCaptureTarget(width, height, bufferDeepth, "RT_CaptureByCamera");
    try {
        RenderCameras(target.Get(), cameraArr, std::nullopt);
    } catch (...) {
        // On failure nobody else will hold the target, so it is returned to the pool here, and the
        // End call keeps the Begin above paired.
        RenderTexture::ReleaseTemporary(target.Get());
        CaptureCameraEvent::End();
        throw;
    }
    CaptureCameraEvent::End();
    // Only a scale strictly between 0 and 1 shrinks the result: 800 by 600 at 0.5 gives 400 by
    // 300. Any other value, including 0 and 1, returns the full-size target.
    if (scale > 0.0f && scale < 1.0f) {
        Ref<RenderTexture> scaled = TakeCaptureTarget(Whole(width * scale), Whole(height * scale),
                                                      bufferDeepth, "RT_CaptureByCamera_Scale");
        Graphics::Blit(target.Get(), scaled.Get());
        // The full-size target has been copied by now and only the scaled one is handed out, so
        // this one goes back to the pool.
        RenderTexture::ReleaseTemporary(target.Get());
        return scaled;
    }
    return target;
}

// Differs from CaptureByCamera in that it returns a readable texture instead of a pooled one,
// raises no CaptureCameraEvent, throws on a dead camera instead of skipping it, and leaves each
// camera's clear flags alone.
Ref<Texture2D> CommonUtil::CaptureByCamera2(Rect rect, const std::vector<Camera*>& cameraList,
                                            bool isMipMap, int bufferDeepth,
                                            TextureFormat texForm) {
    const int width = Whole(rect.width);
    const int height = Whole(rect.height);
    Ref<RenderTexture> target = TakeCaptureTarget(width, height, bufferDeepth, "CaptureByCamera");
    Ref<Texture2D> texture;
    try {
        for (Camera* camera : cameraList) {
            Camera& live = LiveCamera(camera);
            if (RenderTexture* own = live.targetTexture()) {
                Graphics::Blit(own, target.Get());
            } else {
                RenderInto(live, target.Get());
            }
        }
        texture = ReadBack(target.Get(), rect, width, height, texForm, isMipMap);
    } catch (...) {
        RenderTexture::SetActive(nullptr);
        RenderTexture::ReleaseTemporary(target.Get());
        throw;
    }
    RenderTexture::ReleaseTemporary(target.Get());
    // Colours blended over transparent black come out already multiplied by their alpha. Dividing
    // by alpha undoes that: white at half alpha is stored as 0.5 and returns to 1.
    std::vector<Color> pixels = texture->GetPixels();
    for (Color& pixel : pixels) {
        // A fully transparent pixel has no colour to recover: it stays black.
        if (pixel.a > 0.0f) {
            pixel.r /= pixel.a;
            pixel.g /= pixel.a;
            pixel.b /= pixel.a;
        }
    }
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

Ref<Texture2D>
CommonUtil::ScreenCaptureByCamera(int width, int height, Rect rect,
                                  const std::vector<Camera*>& cameraArr,
                                  const std::optional<std::vector<int>>& cameraMaskArr,
                                  bool isMipMap, int bufferDeepth, float scale) {
    // Written as a negated test so that NaN is refused as well. It comes before Begin, so a
    // refused call leaves no capture open.
    if (!(scale > 0.0f)) {
        throw ArgumentError("ScreenCaptureByCamera: the scale must be positive");
    }
    CaptureCameraEvent::Begin(rect);
    Ref<RenderTexture> target =
        TakeCaptureTarget(width, height, bufferDeepth, "RT_ScreenCaptureByCamera");
    Ref<Texture2D> texture;
    try {
        RenderCameras(target.Get(), cameraArr, cameraMaskArr);
        if (scale < 1.0f) {
            Ref<RenderTexture> scaled =
                TakeCaptureTarget(Whole(width * scale), Whole(height * scale), bufferDeepth,
                                  "RT_ScreenCaptureByCamera_Scale");
            Graphics::Blit(target.Get(), scaled.Get());
            RenderTexture::ReleaseTemporary(target.Get());
            // From here on target names the scaled texture, so the release after the read and the
            // one in the handler both return the texture still held, and the full-size one is not
            // released twice.
            target = scaled;
        }
        // The rectangle itself is read, unscaled, as the stored scripts expect.
        texture = ReadBack(target.Get(), rect, Whole(rect.width * scale),
                           Whole(rect.height * scale), TextureFormat::RGB24, isMipMap);
    } catch (...) {
        RenderTexture::SetActive(nullptr);
        RenderTexture::ReleaseTemporary(target.Get());
        CaptureCameraEvent::End();
        throw;
    }
    RenderTexture::ReleaseTemporary(target.Get());
    CaptureCameraEvent::End();
    return texture;
}

// Forgets the folder set by a script, so SaveFolder falls back to the stored setting, and puts
// deviceScore back to -1.
void CommonUtil::ResetClassState() {
    s_ScriptSaveFolder.reset();
    deviceScore = -1.0f;
}

// A folder set through SetSaveFolder wins over the stored setting, and the fixed path is the last
// resort. The setting is read again on each call that gets that far, so a change to it is picked
// up without a reset.
std::string CommonUtil::SaveFolder() {
    if (s_ScriptSaveFolder) {
        return *s_ScriptSaveFolder;
    }
    std::string configured = SettingsStore::Instance().GetString(SAVE_FOLDER_KEY);
    return configured.empty() ? "D://" : configured;
}

void CommonUtil::SetSaveFolder(std::string folder) {
    s_ScriptSaveFolder = std::move(folder);
}

// Writes part of a render texture to disk as a PNG. The source stays the caller's and is not
// released here.
void CommonUtil::SaveRT2Texture(RenderTexture* source, Rect rect, std::string_view name,
                                TextureFormat texForm) {
    if (!IsAlive(source)) {
        throw ArgumentNullError("SaveRT2Texture: the render texture is null or destroyed");
    }
    Ref<Texture2D> texture =
        ReadBack(source, rect, Whole(rect.width), Whole(rect.height), texForm, false);
    Bytes png = texture->EncodeToPNG();
    // The encoded bytes are all that is needed now, so the texture is destroyed before the write,
    // and a failing write cannot leave it behind.
    Object::DestroyImmediate(texture.Get());
    // Folder and name are joined without a separator, so the folder has to end with one.
    File::WriteAllBytes(SaveFolder() + std::string(name) + ".png", png.data);
}

// Stacks the textures vertically in a new one, the first at the top. An empty list gives null, and
// a dead entry throws before anything is allocated.
Ref<Texture2D> CommonUtil::MergeRT2Texture(const std::vector<Texture2D*>& textures) {
    if (textures.empty()) {
        return nullptr;
    }
    int width = 0;
    int height = 0;
    for (Texture2D* texture : textures) {
        width = std::max(width, LiveTexture(texture).width());
        height += texture->height();
    }
    // As wide as the widest, so that no row is written past the edge; narrower ones leave the
    // rest transparent.
    Ref<Texture2D> merged = MakeRef<Texture2D>(width, height);
    merged->SetPixels(std::vector<Color>(static_cast<size_t>(width) * height, Color(0, 0, 0, 0)));
    int offset = 0;
    // Rows are filled from the bottom up, so the list is walked backwards. Heights of 10, 20 and
    // 30 put the third at row 0, the second at 30 and the first at 50, 60 rows in all. The entries
    // are used unchecked because the size pass has already tested each one.
    for (size_t i = textures.size(); i-- > 0;) {
        Texture2D& texture = *textures[i];
        merged->SetPixelBlock(0, offset, texture.width(), texture.height(), texture.GetPixels());
        offset += texture.height();
    }
    merged->Apply();
    return merged;
}

// Equal rectangles mean a plain copy of that region with no scaling. Otherwise the picture,
// trimmed first if the target has an offset, is stretched to the target's size through a pooled
// render texture. The source is left untouched.
Ref<Texture2D> CommonUtil::CopyTexture(Texture2D* source, Rect rect, Rect targetRect) {
    Texture2D& original = LiveTexture(source);
    if (rect == targetRect) {
        return CopyRegion(original, Whole(rect.x), Whole(rect.y), Whole(targetRect.width),
                          Whole(targetRect.height));
    }
    Ref<Texture2D> crop;
    Texture2D* from = &original;
    if (targetRect.x != 0.0f || targetRect.y != 0.0f) {
        // The target's x and y are margins trimmed from both sides of a `rect`-sized picture.
        crop =
            CopyRegion(original, Whole(targetRect.x), Whole(targetRect.y),
                       Whole(rect.width - 2 * targetRect.x), Whole(rect.height - 2 * targetRect.y));
        from = crop.Get();
    }
    const int width = Whole(targetRect.width);
    const int height = Whole(targetRect.height);
    Ref<RenderTexture> target = RenderTexture::GetTemporary(width, height, 0);
    target->SetFilterMode(FilterMode::Bilinear);
    Graphics::Blit(from, target.Get());
    Ref<Texture2D> result;
    try {
        result = ReadBack(target.Get(), rect, width, height, original.format(), false);
    } catch (...) {
        RenderTexture::SetActive(nullptr);
        RenderTexture::ReleaseTemporary(target.Get());
        throw;
    }
    RenderTexture::ReleaseTemporary(target.Get());
    // Only the intermediate crop is destroyed; without one, the pixels came straight from the
    // original, which belongs to the caller.
    if (crop) {
        Object::DestroyImmediate(crop.Get());
    }
    return result;
}

// Makes a smaller copy without alpha by picking single source pixels, with no blending. A dead
// texture gives null, which CompressTex2byte turns into an error.
Ref<Texture2D> CommonUtil::CompressTex2Tex(Texture2D* tex, float ratio) {
    if (!IsAlive(tex)) {
        return nullptr;
    }
    // The limit applies to the height, despite the constant's name: a texture twice as tall as the
    // limit gets a ratio of at most 0.5. The same ratio is used for the width, so the proportions
    // are kept.
    ratio = std::min(ratio, COMPRESS_TEXTURE_DEF_WIDTH / static_cast<float>(tex->height()));
    const int width = Whole(ratio * static_cast<float>(tex->width()));
    const int height = Whole(ratio * static_cast<float>(tex->height()));
    Ref<Texture2D> result = MakeRef<Texture2D>(width, height, TextureFormat::RGB24, false);
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            // Maps each result pixel back to its source: at ratio 0.5, pixel (3, 4) takes its
            // colour from (6, 8).
            result->SetPixel(i, j,
                             tex->GetPixel(Whole(static_cast<float>(i) / ratio),
                                           Whole(static_cast<float>(j) / ratio)));
        }
    }
    result->Apply();
    return result;
}

Bytes CommonUtil::CompressTex2byte(Texture2D* tex, float ratio, bool isJPG) {
    Ref<Texture2D> small = CompressTex2Tex(tex, ratio);
    if (!small) {
        throw ArgumentNullError("CompressTex2byte: the texture is null or destroyed");
    }
    return isJPG ? small->EncodeToJPG(75) : small->EncodeToPNG();
}

// Decodes a picture, stretches it to exactly width by height without keeping its proportions, and
// encodes the result as JPG.
Bytes CommonUtil::getScalePhotoToJPG(const Bytes& bytes, int width, int height, FilterMode fmode) {
    Ref<Texture2D> decoded = MakeRef<Texture2D>(width, height);
    if (!decoded->LoadImage(bytes)) {
        throw FormatError("getScalePhotoToJPG: the bytes are not a picture");
    }
    Ref<Texture2D> scaled = tailor::ScaleTex(decoded.Get(), width, height, fmode);
    Bytes jpeg = scaled->EncodeToJPG(75);
    // Both textures are only steps on the way to the bytes, so they are destroyed once the
    // encoding is done.
    Object::DestroyImmediate(decoded.Get());
    Object::DestroyImmediate(scaled.Get());
    return jpeg;
}

// A file that cannot be read is logged instead of thrown, and the caller then gets the 2 by 2
// placeholder, never null.
Ref<Texture2D> CommonUtil::ReadLocalImgToTexture2D(std::string_view filePath) {
    Ref<Texture2D> texture = MakeRef<Texture2D>(2, 2, TextureFormat::ARGB32, false);
    try {
        texture->LoadImage(Bytes{File::ReadAllBytes(filePath)});
        texture->Apply();
    } catch (const std::exception& error) {
        ZQ_LOG_WARNING_CALL(Logger::LogWarning(std::string(error.what())));
    }
    return texture;
}

// A missing or dead image control is quietly ignored, whereas a file that does not decode throws
// and leaves the control's current sprite in place.
void CommonUtil::LoadExternalImage(Image* imageUI, std::string_view path) {
    if (!imageUI || !imageUI->IsAlive()) {
        return;
    }
    // The picture's own size replaces the first one when it loads.
    Ref<Texture2D> texture = MakeRef<Texture2D>(300, 300);
    if (!texture->LoadImage(Bytes{File::ReadAllBytes(path)})) {
        throw IOError("LoadExternalImage: " + std::string(path) + " is not an image");
    }
    // The sprite is created after loading because its rectangle uses the picture's real size. The
    // pivot of (0.5, 0.5) is its centre.
    Ref<Sprite> sprite = Sprite::Create(texture.Get(),
                                        Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                                             static_cast<float>(texture->height())),
                                        Vector2(0.5f, 0.5f), 100.0f);
    imageUI->SetSprite(sprite.Get());
}

// The JPG flag has no effect here. The callback is moved into FileUtil::WriterTexture, which
// decides when it runs.
void CommonUtil::LocalSaveTexture2D(Texture2D* t2d, std::string_view path, bool /*isJPG*/,
                                    Callback<void()> callback) {
    FileUtil::WriterTexture(path, t2d, std::move(callback));
}

// Only the default branch is written with a trailing slash, so code that appends a file name has
// to settle the separator itself, as LocalAlbumSave does.
std::string CommonUtil::GetLocalAlbumDirectory() {
    switch (Application::platform()) {
    case RuntimePlatform::IPhonePlayer:
        return Application::persistentDataPath();
    case RuntimePlatform::Android:
        return "/mnt/sdcard/DCIM/Screenshots";
    default:
        return AppConfigManager::GameCacheHomePath + "myPhotos/";
    }
}

std::string CommonUtil::LocalAlbumSave(std::string_view filePath, std::string_view fileName) {
    std::string folder = GetLocalAlbumDirectory();
    FileUtil::CreateFolder(folder);
    // Slashes are stripped from the end of the folder and the start of the name so that exactly
    // one joins them: "myPhotos/" and "/a.png" become "myPhotos/a.png". The name is a view, so
    // trimming it does not alter the caller's text.
    while (!folder.empty() && folder.back() == '/') {
        folder.pop_back();
    }
    while (!fileName.empty() && fileName.front() == '/') {
        fileName.remove_prefix(1);
    }
    std::string target = folder + "/" + std::string(fileName);
    FileUtil::CopyFile(filePath, target);
    return target;
}

// Returns a pooled texture that the caller must release. Unlike TakeCaptureTarget it does not
// clear it, so it may still show its last use until it is drawn over.
Ref<RenderTexture> CommonUtil::GetRenderTexture(int width, int height, int depth, bool bMipMap,
                                                bool bSRGB) {
    RenderTextureDescriptor descriptor(width, height, RenderTextureFormat::ARGB32, depth);
    descriptor.useMipMap = bMipMap;
    descriptor.autoGenerateMips = bMipMap;
    descriptor.sRGB = bSRGB;
    return RenderTexture::GetTemporary(descriptor);
}

// Resizes by drawing the source into a pooled target and reading that back, so the filter mode
// decides how pixels are blended. The source keeps the new filter mode afterwards. The returned
// texture is the caller's to destroy, as getScalePhotoToJPG does.
Ref<Texture2D> tailor::ScaleTex(Texture2D* src, int width, int height, FilterMode fmode) {
    Texture2D& source = LiveTexture(src);
    source.SetFilterMode(fmode);
    source.Apply(true);
    Ref<RenderTexture> target = RenderTexture::GetTemporary(width, height, 32);
    Ref<CommandBuffer> clear = MakeRef<CommandBuffer>();
    clear->SetRenderTarget(RenderTargetIdentifier(target.Get()));
    clear->ClearRenderTarget(true, true, Color(0, 0, 0, 0));
    // Pooled textures keep old pixels, so the target is cleared before the draw; otherwise they
    // could show through transparent parts of the source.
    Graphics::ExecuteCommandBuffer(clear.Get());
    Graphics::Blit(&source, target.Get());
    RenderTexture::SetActive(target.Get());
    Ref<Texture2D> scaled = MakeRef<Texture2D>(width, height, TextureFormat::ARGB32, false);
    scaled->ReadPixels(Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0,
                       false);
    // The target is made inactive before it goes back to the pool, so that later reads do not pick
    // up a texture someone else is using.
    RenderTexture::SetActive(nullptr);
    RenderTexture::ReleaseTemporary(target.Get());
    return scaled;
}

} // namespace Vantor
