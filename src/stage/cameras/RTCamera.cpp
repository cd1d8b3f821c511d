/*
 * Makes cameras draw into temporary render textures and hands those textures on to whatever shows
 * them. RTCameraBehaviour publishes its texture as a global shader texture, taking name and size
 * from bound data where present and from its own fields otherwise; Create always passes through
 * Release, and a change of the bound name leads back to Create. DramaMultiCameraMgr instead pairs
 * a list of cameras with a list of images by index, and finds its textures again through the
 * cameras when clearing.
 */
#include "stage/cameras/RTCamera.h"

#include "binding/data/BindableObjectManager.h"
#include "engine/canvas/Image.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Shader.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/reflect/Registry.h"
#include "stage/cameras/CameraManager.h"
#include "stage/cameras/CameraPriority.h"

namespace Vantor {

void RTCameraBehaviour::Describe(TypeBuilder<RTCameraBehaviour>& type) {
    using Self = RTCameraBehaviour;
    // The settings are both stored and open to scripts, while the results of Create, such as the
    // texture and its final size, are script properties and are not stored.
    type.Base<Behaviour>()
        .Field("targetCamera", &Self::targetCamera, Stored | Script)
        .Field("texturePropName", &Self::texturePropName, Stored | Script)
        .Field("width", &Self::width, Stored | Script)
        .Field("height", &Self::height, Stored | Script)
        .Field("aspect", &Self::aspect, Stored | Script)
        .Field("useAspect", &Self::useAspect, Stored | Script)
        .Field("dataProvider", &Self::dataProvider, Stored | Script)
        .Field("textureNameProperty", &Self::textureNameProperty, Stored | Script)
        .Field("widthProperty", &Self::widthProperty, Stored | Script)
        .Field("heightProperty", &Self::heightProperty, Stored | Script)
        .Field("useAspectProperty", &Self::useAspectProperty, Stored | Script)
        .Property("renderTexture", &Self::renderTexture, Script)
        .Property("shaderTexturePropName", &Self::shaderTexturePropName, Script)
        .Property("textureWidth", &Self::textureWidth, Script)
        .Property("textureHeight", &Self::textureHeight, Script)
        .Method("Create", &Self::Create, Script)
        .Method("Release", &Self::Release, Script)
        .Method("QueryUseAspect", &Self::QueryUseAspect, Script)
        .Method(
            "GetProperty",
            static_cast<int32_t (Self::*)(const std::string&, int32_t) const>(&Self::GetProperty),
            Script)
        .Method("GetProperty",
                static_cast<std::string (Self::*)(const std::string&, const std::string&) const>(
                    &Self::GetProperty),
                Script)
        .Method("OnTextureNameChanged", &Self::OnTextureNameChanged, Script);
}

void RTCameraBehaviour::Awake() {
    if (!dataProvider) {
        dataProvider = gameObject();
    }
    // The data is fetched once, after the fallback to this object, so assigning another
    // dataProvider later does not change where values are read from.
    m_Data = Ref<BindableObject>(BindableObjectManager::GetData(dataProvider.TryGet()));
    if (!targetCamera) {
        targetCamera =
            static_cast<Camera*>(gameObject()->GetComponentInChildren(TypeOf<Camera>(), true));
    }
    // Only the texture name is listened to. New width, height or aspect values in the data take
    // effect at the next Create.
    if (m_Data && !textureNameProperty.empty()) {
        m_Data->AddStringListener(textureNameProperty,
                                  {this, &RTCameraBehaviour::OnTextureNameChanged});
    }
}

void RTCameraBehaviour::OnDestroy() {
    // Removal has to use the same key and handler as Awake did, so textureNameProperty must not
    // change in between.
    if (m_Data && !textureNameProperty.empty()) {
        m_Data->RemoveStringListener(textureNameProperty,
                                     {this, &RTCameraBehaviour::OnTextureNameChanged});
    }
}

// The arguments are ignored because Create reads the name from the data again. A change that
// arrives while the component is inactive is passed over here, and a later Create still picks it
// up.
void RTCameraBehaviour::OnTextureNameChanged(SharedText, SharedText, const std::string&) {
    if (isActiveAndEnabled()) {
        Create();
    }
}

int32_t RTCameraBehaviour::GetProperty(const std::string& key, int32_t defaultValue) const {
    int32_t value = defaultValue;
    // No data, an empty key and a failed lookup all lead to the default, so an empty property name
    // simply means that the component's own field is used.
    if (!m_Data || key.empty() || !m_Data->GetInt(key, value)) {
        return defaultValue;
    }
    return value;
}

std::string RTCameraBehaviour::GetProperty(const std::string& key,
                                           const std::string& defaultValue) const {
    SharedText value;
    if (!m_Data || key.empty() || !m_Data->GetString(key, value)) {
        return defaultValue;
    }
    return value.String();
}

bool RTCameraBehaviour::QueryUseAspect() const {
    bool value = useAspect;
    if (!m_Data || useAspectProperty.empty() || !m_Data->GetBool(useAspectProperty, value)) {
        return useAspect;
    }
    return value;
}

// Releasing first matters: it returns the old texture and clears the old global name while
// m_ShaderTexturePropName still holds it. Without a camera the component stays in that released
// state.
void RTCameraBehaviour::Create() {
    Release();
    Camera* camera = targetCamera.TryGet();
    if (!camera) {
        return;
    }
    int32_t w = GetProperty(widthProperty, width);
    int32_t h = GetProperty(heightProperty, height);
    Vector2Int screen = CameraUtility::GetScreenSize(QueryUseAspect(), aspect);
    // Each side falls back on its own when it is zero or negative: width 512 and height 0 on a
    // 1920x1080 screen without aspect give 512x1080.
    m_Width = w > 0 ? w : screen.x;
    m_Height = h > 0 ? h : screen.y;
    // The resolved name is kept, since the bound name may have changed by the time Release must
    // clear this global.
    m_ShaderTexturePropName = GetProperty(textureNameProperty, texturePropName);
    m_RenderTexture = RenderTexture::GetTemporary(m_Width, m_Height, 32);
    camera->SetTargetTexture(m_RenderTexture.Get());
    // Needed on every Create, because the Release above has switched the camera off.
    camera->SetEnabled(true);
    CameraManager::GetCameraData(camera)->antialiasing = 0;
    Shader::SetGlobalTexture(Shader::PropertyToID(m_ShaderTexturePropName), m_RenderTexture.Get());
}

// Can be called repeatedly: the texture part runs only while a texture is held, but the camera is
// detached and disabled each time, even if Create never ran.
void RTCameraBehaviour::Release() {
    if (m_RenderTexture) {
        // The id is taken before the name is cleared below.
        int id = Shader::PropertyToID(m_ShaderTexturePropName);
        // Another component may have published its own texture under the same name since.
        if (Shader::GetGlobalTexture(id) == m_RenderTexture.Get()) {
            Shader::SetGlobalTexture(id, nullptr);
        }
        RenderTexture::ReleaseTemporary(m_RenderTexture.Get());
        m_RenderTexture.Reset();
        m_ShaderTexturePropName.clear();
    }
    if (Camera* camera = targetCamera.TryGet()) {
        camera->SetTargetTexture(nullptr);
        camera->SetEnabled(false);
    }
}

void DramaMultiCameraMgr::Describe(TypeBuilder<DramaMultiCameraMgr>& type) {
    using Self = DramaMultiCameraMgr;
    type.Base<Behaviour>()
        .Field("width", &Self::width, Stored | Script)
        .Field("height", &Self::height, Stored | Script)
        .Field("cameras", &Self::cameras, Stored | Script)
        .Field("rawImages", &Self::rawImages, Stored | Script)
        .Method("InitData", &Self::InitData, Script)
        .Method("ClearData", &Self::ClearData, Script)
        .Method("createRenderTexture", &Self::createRenderTexture, Script);
}

// Each call takes another temporary texture, which the caller has to give back; ClearData does
// this for the ones InitData assigned.
Ref<RenderTexture> DramaMultiCameraMgr::createRenderTexture() const {
    Ref<RenderTexture> texture = RenderTexture::GetTemporary(width, height, 1);
    texture->hideFlags = HideFlags::DontSave;
    return texture;
}

// The textures are not kept in a member. The camera's target is the only record of them, so it
// must stay in place until ClearData, and ClearData belongs before another InitData.
void DramaMultiCameraMgr::InitData() {
    for (size_t i = 0; i < cameras.size(); ++i) {
        Camera* camera = cameras[i].TryGet();
        // Content pairs every camera with an image; a missing one is skipped, not followed.
        RawImage* image = i < rawImages.size() ? rawImages[i].TryGet() : nullptr;
        // A missing camera gets no texture and its image is left alone, while a camera without an
        // image still gets one: with three cameras and two images, the third renders unseen by any
        // image here.
        if (!camera) {
            continue;
        }
        Ref<RenderTexture> texture = createRenderTexture();
        camera->SetTargetTexture(texture.Get());
        if (image) {
            image->SetTexture(texture.Get());
        }
    }
}

void DramaMultiCameraMgr::ClearData() {
    for (size_t i = 0; i < cameras.size(); ++i) {
        Camera* camera = cameras[i].TryGet();
        if (!camera) {
            continue;
        }
        // The target must be read before it is set to null below, as it is the way back to the
        // texture. On a second call it is null and nothing is released.
        if (RenderTexture* texture = camera->targetTexture()) {
            RenderTexture::ReleaseTemporary(texture);
        }
        camera->SetTargetTexture(nullptr);
        // The image is emptied even when its camera had no texture, so it does not go on showing a
        // released one.
        if (RawImage* image = i < rawImages.size() ? rawImages[i].TryGet() : nullptr) {
            image->SetTexture(nullptr);
        }
    }
}

} // namespace Vantor
