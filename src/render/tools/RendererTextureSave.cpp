/*
 * Captures textures to image files in two ways. A call to Save puts a component on a new scene
 * object; its routine waits for the end of the frame, reads the texture back through a temporary
 * render target, writes TGA bytes and destroys the component. ScreenShotRTT instead keeps one
 * target and one readback texture from Start on, and Update writes a PNG from them when space is
 * pressed. Both read pixels through the globally active render target, so each sets it before
 * ReadPixels.
 */
#include "render/tools/RendererTextureSave.h"

#include <exception>

#include "engine/core/Format.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Screen.h"
#include "engine/input/Input.h"
#include "engine/os/Application.h"
#include "engine/os/File.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "shell/core/Logger.h"

namespace Vantor {

void RendererTextureSave::Describe(TypeBuilder<RendererTextureSave>& type) {
    using T = RendererTextureSave;
    type.Base<Behaviour>()
        .Field("rtt", &T::rtt, Script)
        .Field("path", &T::path, Script)
        .Method("Save", &T::Save, Script)
        .Method("SaveRTT", &T::SaveRTT, Script);
}

void RendererTextureSave::Save(Texture* texture, const std::string& path) {
    if (!texture || !texture->IsAlive() || path.empty()) {
        return;
    }
    Ref<GameObject> holder = GameObject::Create("RendererTextureSave");
    holder->AddComponent<RendererTextureSave>()->SaveRTT(texture, path);
}

void RendererTextureSave::SaveRTT(Texture* texture, const std::string& target) {
    // The routine reads both fields only after its wait, so a second call on the same component
    // before then replaces the first one's texture and path. Save avoids that with a new component
    // each time.
    rtt = texture;
    path = target;
    StartRoutine(SaveRoutine());
}

Bytes RendererTextureSave::Capture(Texture& source) {
    int width = source.width();
    int height = source.height();
    RenderTexture* previous = RenderTexture::active();
    Ref<Texture2D> pixels = Texture2D::Create(width, height, TextureFormat::RGBA32, false, false);
    Ref<RenderTexture> copy = RenderTexture::GetTemporary(width, height, 0);
    Bytes bytes;
    std::exception_ptr failure;
    try {
        // ReadPixels takes its pixels from the active render target, so the source is first copied
        // into one of the same size.
        Graphics::Blit(&source, copy.Get());
        RenderTexture::SetActive(copy.Get());
        pixels->ReadPixels(Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
        pixels->Apply();
        bytes = pixels->EncodeToTGA();
    } catch (...) {
        // The exception is held back so that the cleanup below runs on success and failure alike,
        // then thrown on to SaveRoutine, which logs it.
        failure = std::current_exception();
    }
    Object::Destroy(pixels.Get());
    RenderTexture::ReleaseTemporary(copy.Get());
    RenderTexture::SetActive(previous);
    if (failure) {
        std::rethrow_exception(failure);
    }
    return bytes;
}

Routine RendererTextureSave::SaveRoutine() {
    co_await EndOfFrame{};
    // The local reference keeps the texture for the capture while the field lets go of it. The
    // texture may have been destroyed during the wait, so it is checked again.
    Ref<Texture> source = rtt;
    rtt = nullptr;
    if (!source || !source->IsAlive()) {
        Logger::LogError(Format("[RendererTextureSave] the texture for \"{}\" is gone", path),
                         this);
    } else {
        // The temporary target and the active one are put back before any error is reported,
        // so a failed write leaves the renderer as it was.
        try {
            Bytes bytes = Capture(*source);
            File::WriteAllBytes(path, bytes.data);
        } catch (const std::exception& error) {
            Logger::LogError(
                Format("[RendererTextureSave] could not save \"{}\": {}", path, error.what()),
                this);
        }
    }
    Object::Destroy(this);
}

void ScreenShotRTT::Describe(TypeBuilder<ScreenShotRTT>& type) {
    using T = ScreenShotRTT;
    type.Base<Behaviour>()
        .Field("cropCamera", &T::cropCamera, Stored | Script)
        .Field("renderTexture", &T::renderTexture, Script)
        .Field("texture2D", &T::texture2D, Script);
}

std::string ScreenShotRTT::ScreenshotPath() {
    return Application::dataPath() + "/Screenshot.png";
}

void ScreenShotRTT::Start() {
    Camera* camera = cropCamera.TryGet();
    if (!camera) {
        Logger::LogError(
            Format("[ScreenShotRTT] \"{}\" has no cropCamera to capture", gameObject()->name),
            this);
        // Both texture fields stay null, so Update ignores the space key.
        return;
    }
    int width = Screen::width();
    int height = Screen::height();
    renderTexture = MakeRef<RenderTexture>(width, height, 32);
    texture2D = Texture2D::Create(width, height, TextureFormat::ARGB32, false, false);
    camera->SetTargetTexture(renderTexture.Get());
}

void ScreenShotRTT::Update() {
    if (!renderTexture || !texture2D || !Input::GetKeyDown(KeyCode::Space)) {
        return;
    }
    RenderTexture::SetActive(renderTexture.Get());
    texture2D->ReadPixels(Rect(0, 0, static_cast<float>(renderTexture->width()),
                               static_cast<float>(renderTexture->height())),
                          0, 0);
    texture2D->Apply();
    RenderTexture::SetActive(nullptr);
    Bytes png = texture2D->EncodeToPNG();
    // The path is fixed, so each capture goes to the same file.
    File::WriteAllBytes(ScreenshotPath(), png.data);
}

} // namespace Vantor
