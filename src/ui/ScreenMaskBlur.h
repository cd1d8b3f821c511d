#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector4.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/reflect/Callback.h"
#include "engine/scene/Component.h"

namespace Vantor {

class Camera;
class RawImage;

/// The blur of the whole screen behind pop-ups: on request it renders its cameras (the scene,
/// then the interface) into a capture at 1/`samplingRate` of the screen, blurs it through a
/// number of passes, and shows the result on any number of raw images, each with a mask
/// material of its choice; an image can fade in from the sharp capture or copy another image's
/// picture.
///
/// The capture, the blurred picture and the images' copies are pooled temporaries shared by
/// several holders (the component, each image showing them, a fade), so each is counted and
/// goes back to the pool once, when its last holder lets go.
class ScreenMaskBlur : public Component {
public:
    static void Describe(TypeBuilder<ScreenMaskBlur>& type);
    ~ScreenMaskBlur() override;

    /// What one raw image shows; pooled class-wide.
    class Instance final : public Object {
    public:
        static void Describe(TypeBuilder<Instance>& type);

        Handle<RawImage> image;
        Ref<Material> m_Material;
        Ref<RenderTexture> m_RT;
        Ref<RenderTexture> m_FadeRT;
        bool m_First = false;
        bool m_IsFade = false;
        float m_Duration = 0.0f;
        float m_Time = 0.0f;
        int m_LerpID = 0;
        int m_Tex1ParamID = 0;
        float m_paramMax = 0.0f;
        float m_paramMin = 0.0f;
        Vector4 m_Vec4;

        bool isFade() const noexcept { return m_IsFade; }
        void SetIsFade(bool value) { m_IsFade = value; }
        /// Puts the instance's picture and material back on its image.
        void CloneInit();

        /// A cleared instance from the pool, or a new one.
        static Ref<Instance> Take();
        /// Clears it (image, material, both textures) and returns it to the pool.
        static void Put(Ref<Instance> instance);
        static size_t Pooled();
        static void ResetClassState();
    };

    int samplingRate = 4;
    float blurSize = 1.5f;
    float duration = 1.0f;
    std::string tex2Property = "_MainTex2";
    std::string lerpProperty = "_Value";
    std::string tex1Param = "_Tex1Param";
    float paramMax = 3.8f;
    float paramMin = 2.4f;
    Ref<Material> material;
    std::vector<Ref<Material>> effectMaterial;
    /// Slot 0: the scene camera; slot 1: the interface camera.
    std::vector<Handle<Camera>> cameraArr;

    /// Captures and blurs; what images show does not change until `SetBlurRT`.
    void RefreshBlur(int blurIterations, Camera* sceneMain, Camera* uicamera,
                     Callback<void()> beforeRefreshBlur, Callback<void()> afterRefreshBlur);
    /// Shows the last blurred picture on `image` through mask `maskIndex` (the first when out
    /// of range), fading in from the sharp capture when `isFade`.
    void SetBlurRT(RawImage* image, int maskIndex, bool isFade);
    /// Shows a copy of `other`'s picture on `image`.
    void SetBlurRTClone(RawImage* image, RawImage* other);
    void ReleaseRT(RawImage* image);

    RenderTexture* captureTexture() const noexcept { return m_CaptureTexture.Get(); }
    RenderTexture* blurCaptureTexture() const noexcept { return m_BlurCaptureTexture.Get(); }
    const std::vector<Ref<Instance>>& instances() const noexcept { return m_Instances; }
    /// How many holders a texture has; 0 for one that is not held.
    int HoldersOf(const RenderTexture* texture) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Share {
        Ref<RenderTexture> texture;
        int holders = 0;
    };

    Instance* FindInstance(const RawImage* image) const;
    Instance* FindOrAddInstance(RawImage* image);
    Material* MaskMaterial(int maskIndex) const;
    void Hold(RenderTexture* texture);
    void LetGo(Ref<RenderTexture>& texture);
    /// Drops what the instance shows and holds, leaving it empty but in the list.
    void Empty(Instance& instance);
    void Release(size_t index);
    void Advance(Instance& instance);
    void ReleaseAll();

    Ref<RenderTexture> m_CaptureTexture;
    Ref<RenderTexture> m_BlurCaptureTexture;
    std::vector<Ref<Instance>> m_Instances;
    std::vector<Share> m_Shares;
    int m_Tex2ID = 0;
    int m_LerpID = 0;
    int m_Tex1ParamID = 0;
};

} // namespace Vantor
