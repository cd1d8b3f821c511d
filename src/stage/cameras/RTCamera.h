#pragma once

#include <string>
#include <vector>

#include "binding/data/BindableObject.h"
#include "binding/data/SharedText.h"
#include "engine/core/Vector2.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

class Camera;
class RawImage;
class RenderTexture;

/// Renders a camera into a temporary texture sized after the screen (optionally cut to an
/// aspect ratio) or explicit values, and publishes it as a global shader texture under a name.
/// Size, aspect and name may come from the data bound to `dataProvider`; a change of the name
/// makes the texture anew.
class RTCameraBehaviour final : public Behaviour {
public:
    static void Describe(TypeBuilder<RTCameraBehaviour>& type);

    Handle<Camera> targetCamera;
    std::string texturePropName = "_ScreenRT1";
    int32_t width = 0;
    int32_t height = 0;
    Vector2 aspect{9.0f, 16.0f};
    bool useAspect = false;
    Handle<GameObject> dataProvider;
    std::string textureNameProperty;
    std::string widthProperty;
    std::string heightProperty;
    std::string useAspectProperty;

    RenderTexture* renderTexture() const noexcept { return m_RenderTexture.Get(); }
    const std::string& shaderTexturePropName() const noexcept { return m_ShaderTexturePropName; }
    int32_t textureWidth() const noexcept { return m_Width; }
    int32_t textureHeight() const noexcept { return m_Height; }

    void Create();
    void Release();
    bool QueryUseAspect() const;
    int32_t GetProperty(const std::string& key, int32_t defaultValue) const;
    std::string GetProperty(const std::string& key, const std::string& defaultValue) const;
    void OnTextureNameChanged(SharedText value, SharedText old, const std::string& key);

protected:
    void Awake() override;
    void OnEnable() override { Create(); }
    void OnDisable() override { Release(); }
    void OnDestroy() override;

private:
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    Ref<RenderTexture> m_RenderTexture;
    Ref<BindableObject> m_Data;
    std::string m_ShaderTexturePropName;
};

/// Gives each camera of a list its own fixed-size texture and shows it in the raw image of the
/// same index, for scenes that show several camera views at once.
class DramaMultiCameraMgr final : public Behaviour {
public:
    static void Describe(TypeBuilder<DramaMultiCameraMgr>& type);

    int32_t width = 640;
    int32_t height = 1136;
    std::vector<Handle<Camera>> cameras;
    std::vector<Handle<RawImage>> rawImages;

    void InitData();
    void ClearData();
    Ref<RenderTexture> createRenderTexture() const;

protected:
    void OnEnable() override { InitData(); }
    void OnDisable() override { ClearData(); }
};

} // namespace Vantor
