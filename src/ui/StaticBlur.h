#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Vector4.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/scene/Component.h"

namespace Vantor {

class CanvasGroup;
class RawImage;
class UIImage;

/// A surface that shows the static blur's picture: a blur mask or a blur window.
class IUIStaticBlur {
public:
    static void Describe(TypeBuilder<IUIStaticBlur>& type);
    virtual ~IUIStaticBlur() = default;
    virtual void SetTexture(Texture* texture) = 0;
    virtual GameObject* GetGameObject() = 0;
};

/// The frozen, blurred picture of the scene behind menus: on request it captures the last live
/// scene camera at a fixed width of 640 scaled by `rtScale`, blurs the capture through 14
/// passes into the one shared texture "RT_StaticBlur", and hands that to the registered blur
/// surfaces when they ask. It lives on "ScreenRoot/ScreenMaskBlur".
class UIStaticBlurManager : public Component {
public:
    static void Describe(TypeBuilder<UIStaticBlurManager>& type);

    static constexpr const char* kPath = "ScreenRoot/ScreenMaskBlur";
    static constexpr int kMaxIndex = 99'999'999;

    float rtScale = 0.5f;
    Ref<Material> material;
    /// Entry 0: the material of blur masks; entry 1: that of blur windows.
    std::vector<Ref<Material>> blurMaterials;
    Ref<RenderTexture> m_BlurCaptureTexture;
    int indexID = 0;

    /// The manager at `kPath`, found on first use; none when there is none.
    static UIStaticBlurManager* Instance();
    static void ResetClassState();

    /// Captures and blurs now; without a live scene camera the previous picture stays.
    static void RefreshBlurRT();
    /// The manager's capture (the static `RefreshBlurRT` calls it on the instance).
    void DoRefreshBlurRT();
    /// Gives the shared picture to the surface of `index`, when both exist.
    void Refresh(int index);
    /// `index` when it is registered already; otherwise the surface under a new index.
    int Register(Component* win, int index);
    void UnRegister(int index);
    int GetNewIndex();
    void ShowBlurWin(Component* win, bool show);
    Component* GetWinByIndex(int index) const;
    /// The registered surfaces, by index.
    const std::map<int, Handle<Component>>& dicWin() const noexcept { return m_DicWin; }

protected:
    void OnDestroy() override;

private:
    std::map<int, Handle<Component>> m_DicWin;
};

/// A raw image that shows the static blur's picture through the blur masks' shared material,
/// with a blend parameter.
class UIStaticBlurMask : public Component, public IUIStaticBlur {
public:
    static void Describe(TypeBuilder<UIStaticBlurMask>& type);

    float blurSize = 1.7f; ///< Stored only.
    std::string tex2Property = "_MainTex2";
    std::string lerpProperty = "_Value";
    std::string tex1Param = "_Tex1Param";
    float paramMax = 4.0f;
    float paramMin = 2.4f; ///< Stored only.
    Handle<RawImage> bgImage;
    Ref<Material> material;
    Handle<CanvasGroup> Canvasgroup;
    Vector4 vec4;
    int index = -1;

    void Refresh();
    void SetTexture(Texture* texture) override;
    void SetBgImage(RawImage* image);
    GameObject* GetGameObject() override { return gameObject(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetUpMaterial(UIStaticBlurManager* manager);
};

/// An interface image whose material mixes the blurred scene with the interface alpha: it shows
/// the blurred picture where it lies on the screen and fades with its alpha group.
class UIStaticBlurWin : public Component, public IUIStaticBlur {
public:
    static void Describe(TypeBuilder<UIStaticBlurWin>& type);

    Handle<UIImage> bgImage;
    std::string blurShaderName = "QEB/UI/UIBlurSceneColor-Blend"; ///< Stored only.
    Ref<Material> material;
    int index = -1;

    void Refresh();
    void SetTexture(Texture* texture) override;
    GameObject* GetGameObject() override { return gameObject(); }
    /// The alpha group of the scene object, added when missing.
    CanvasGroup* canvasGroup();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    Handle<CanvasGroup> m_CanvasGroup;
};

} // namespace Vantor
