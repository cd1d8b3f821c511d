/*
 * Captures the cameras into a reduced picture, blurs it by blitting between temporary render
 * textures, and shows it on raw images through mask materials. RefreshBlur makes the sharp and the
 * blurred picture; SetBlurRT and SetBlurRTClone then tie a picture to an image through an instance
 * record, and Update advances fades and releases records whose image is gone. Stored textures are
 * counted through Hold and LetGo, so a new place that keeps one must pair the two calls. Awake
 * looks up the shader property ids that the binding methods use, so it has to run before them.
 */
#include "ui/ScreenMaskBlur.h"

#include "engine/reflect/Registry.h"

#include <algorithm>
#include <deque>

#include "engine/canvas/Image.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Shader.h"
#include "shell/helpers/CommonUtil.h"

namespace Vantor {

namespace {

// One queue serves all components: Take removes from the front and Put appends at the back. It is
// built on first use.
std::deque<Ref<ScreenMaskBlur::Instance>>& InstancePool() {
    static std::deque<Ref<ScreenMaskBlur::Instance>> pool;
    return pool;
}

// Clamping keeps blur samples near an edge from wrapping round to the opposite side, and bilinear
// filtering smooths the small picture when it is drawn larger. The caller owns the result and must
// either hold it or release it.
Ref<RenderTexture> BilinearTemporary(int width, int height) {
    Ref<RenderTexture> texture = RenderTexture::GetTemporary(width, height, 0);
    texture->SetFilterMode(FilterMode::Bilinear);
    texture->SetWrapMode(TextureWrapMode::Clamp);
    return texture;
}

// A reference can still be set after its material was destroyed, so a null check alone is not
// enough.
bool Live(const Material* material) {
    return material && material->IsAlive();
}

} // namespace

// --- Instance --------------------------------------------------------------------------------

void ScreenMaskBlur::Instance::CloneInit() {
    if (RawImage* shown = image.TryGet()) {
        shown->SetTexture(m_RT.Get());
        shown->SetMaterial(m_Material.Get());
    }
}

Ref<ScreenMaskBlur::Instance> ScreenMaskBlur::Instance::Take() {
    auto& pool = InstancePool();
    if (pool.empty()) {
        return MakeRef<Instance>();
    }
    // The reference is moved out before the pop, because pop_front destroys the slot it sits in.
    Ref<Instance> instance = std::move(pool.front());
    pool.pop_front();
    return instance;
}

// Clearing the texture fields here only drops references and leaves the holder counts alone, so
// Empty must have run first, as Release ensures. The two property ids are not cleared;
// FindOrAddInstance overwrites them when the record is used again.
void ScreenMaskBlur::Instance::Put(Ref<Instance> instance) {
    if (!instance) {
        return;
    }
    instance->image = nullptr;
    instance->m_Material = nullptr;
    instance->m_RT = nullptr;
    instance->m_FadeRT = nullptr;
    instance->m_First = false;
    instance->m_IsFade = false;
    instance->m_Duration = 0.0f;
    instance->m_Time = 0.0f;
    instance->m_paramMax = 0.0f;
    instance->m_paramMin = 0.0f;
    instance->m_Vec4 = Vector4();
    InstancePool().push_back(std::move(instance));
}

size_t ScreenMaskBlur::Instance::Pooled() {
    return InstancePool().size();
}

// Only idle records are dropped; those in a component's list stay with that component.
void ScreenMaskBlur::Instance::ResetClassState() {
    InstancePool().clear();
}

// --- ScreenMaskBlur --------------------------------------------------------------------------

ScreenMaskBlur::~ScreenMaskBlur() = default;

// The names are resolved once, so changing the property strings later does not change the ids in
// use.
void ScreenMaskBlur::Awake() {
    m_Tex2ID = Shader::PropertyToID(tex2Property);
    m_LerpID = Shader::PropertyToID(lerpProperty);
    m_Tex1ParamID = Shader::PropertyToID(tex1Param);
}

int ScreenMaskBlur::HoldersOf(const RenderTexture* texture) const {
    for (const Share& share : m_Shares) {
        if (share.texture.Get() == texture) {
            return share.holders;
        }
    }
    return 0;
}

// The first hold adds an entry with its own reference, and later ones raise its count. A fresh
// blurred picture has 1 holder, the component; shown on two images it has 3.
void ScreenMaskBlur::Hold(RenderTexture* texture) {
    if (!texture) {
        return;
    }
    for (Share& share : m_Shares) {
        if (share.texture.Get() == texture) {
            ++share.holders;
            return;
        }
    }
    m_Shares.push_back({Ref<RenderTexture>(texture), 1});
}

// Clears the caller's reference as well, so a second call on the same field does nothing. A
// texture without an entry is dropped but not handed back to the pool.
void ScreenMaskBlur::LetGo(Ref<RenderTexture>& texture) {
    if (!texture) {
        return;
    }
    for (size_t i = 0; i < m_Shares.size(); ++i) {
        if (m_Shares[i].texture == texture) {
            if (--m_Shares[i].holders <= 0) {
                // Handed back while the entry and the caller still refer to it, hence before the
                // erase.
                RenderTexture::ReleaseTemporary(texture.Get());
                m_Shares.erase(m_Shares.begin() + static_cast<std::ptrdiff_t>(i));
            }
            break;
        }
    }
    texture = nullptr;
}

void ScreenMaskBlur::RefreshBlur(int blurIterations, Camera* sceneMain, Camera* uicamera,
                                 Callback<void()> beforeRefreshBlur,
                                 Callback<void()> afterRefreshBlur) {
    if (samplingRate <= 0) {
        throw ArgumentError(
            Format("[ScreenMaskBlur] RefreshBlur: samplingRate is {}; it must be 1 or more",
                   samplingRate));
    }
    // Only slots that already exist are filled; the array is not grown here. Cameras in later
    // slots stay and are captured too.
    if (!cameraArr.empty()) {
        cameraArr[0] = sceneMain;
    }
    if (cameraArr.size() > 1) {
        cameraArr[1] = uicamera;
    }
    // The callback below therefore runs with no capture held, while the previous blurred picture
    // is still in place. An image fading from the old capture has its own hold on it.
    LetGo(m_CaptureTexture);
    if (beforeRefreshBlur) {
        beforeRefreshBlur();
    }
    const int screenWidth = std::max(Screen::width(), 1);
    const int screenHeight = std::max(Screen::height(), 1);
    std::vector<Camera*> cameras;
    for (const Handle<Camera>& camera : cameraArr) {
        if (Camera* live = camera.TryGet()) {
            cameras.push_back(live);
        }
    }
    const float scale = samplingRate > 1 ? 1.0f / static_cast<float>(samplingRate) : 1.0f;
    m_CaptureTexture = CommonUtil::CaptureByCamera(
        Rect(0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight)),
        cameras, false, 0, TextureFormat::RGB24, scale);
    m_CaptureTexture->SetWrapMode(TextureWrapMode::Clamp);
    Hold(m_CaptureTexture.Get());

    Material* pass = Live(material.Get()) ? material.Get() : nullptr;
    if (pass) {
        pass->SetFloat(Shader::PropertyToID("_BlurSize"), blurSize);
    }
    // A 1080 x 1920 screen at rate 4 gives 270 x 480. The lower limit of 1 covers a rate larger
    // than the screen side.
    const int width = std::max(screenWidth / samplingRate, 1);
    const int height = std::max(screenHeight / samplingRate, 1);
    Ref<RenderTexture> current = BilinearTemporary(width, height);
    // This first blit already applies the material, so blurIterations of 3 makes four passes, and
    // 0 or less still makes one.
    Graphics::Blit(m_CaptureTexture.Get(), current.Get(), pass);
    for (int i = 0; i < blurIterations; ++i) {
        Ref<RenderTexture> next = BilinearTemporary(width, height);
        Graphics::Blit(current.Get(), next.Get(), pass);
        // The intermediate picture was never held, so it goes straight back to the pool; the loop
        // needs two temporaries at a time.
        RenderTexture::ReleaseTemporary(current.Get());
        current = next;
    }
    // Images still showing the previous picture keep it until they let go.
    LetGo(m_BlurCaptureTexture);
    m_BlurCaptureTexture = current;
    Hold(m_BlurCaptureTexture.Get());
    // Runs last, when the new picture is in place and held, so the callback can already call
    // SetBlurRT.
    if (afterRefreshBlur) {
        afterRefreshBlur();
    }
}

// Callers must rule out a null image first: a record whose image was destroyed also yields null
// here and would match.
ScreenMaskBlur::Instance* ScreenMaskBlur::FindInstance(const RawImage* image) const {
    for (size_t i = m_Instances.size(); i-- > 0;) {
        if (m_Instances[i]->image.TryGet() == image) {
            return m_Instances[i].Get();
        }
    }
    return nullptr;
}

ScreenMaskBlur::Instance* ScreenMaskBlur::FindOrAddInstance(RawImage* image) {
    if (Instance* found = FindInstance(image)) {
        return found;
    }
    Ref<Instance> instance = Instance::Take();
    instance->image = image;
    instance->m_LerpID = m_LerpID;
    instance->m_Tex1ParamID = m_Tex1ParamID;
    m_Instances.push_back(instance);
    return instance.Get();
}

// With two materials, index 5 or -1 falls back to the first, as does an entry that is no longer
// alive. The result is null when the first is unusable too.
Material* ScreenMaskBlur::MaskMaterial(int maskIndex) const {
    if (maskIndex >= 0 && static_cast<size_t>(maskIndex) < effectMaterial.size() &&
        Live(effectMaterial[static_cast<size_t>(maskIndex)].Get())) {
        return effectMaterial[static_cast<size_t>(maskIndex)].Get();
    }
    return !effectMaterial.empty() && Live(effectMaterial[0].Get()) ? effectMaterial[0].Get()
                                                                    : nullptr;
}

// The image gives up the picture before the holds are dropped, so it does not go on showing a
// texture that is back in the pool. A material that someone else has since put on the image is
// left there.
void ScreenMaskBlur::Empty(Instance& instance) {
    if (RawImage* shown = instance.image.TryGet()) {
        shown->SetTexture(nullptr);
        if (instance.m_Material && shown->material() == instance.m_Material.Get()) {
            shown->SetMaterial(nullptr);
        }
    }
    LetGo(instance.m_RT);
    LetGo(instance.m_FadeRT);
    instance.m_Material = nullptr;
    instance.m_IsFade = false;
}

void ScreenMaskBlur::SetBlurRT(RawImage* image, int maskIndex, bool isFade) {
    if (!image || !m_BlurCaptureTexture) {
        return;
    }
    Instance& instance = *FindOrAddInstance(image);
    // Dropping the old holds first keeps an image that is set twice from being counted twice. If
    // it already shows the current picture, the count goes from 2 to 1 and back to 2; the
    // component's own hold keeps it above zero.
    Empty(instance);
    Material* mask = MaskMaterial(maskIndex);
    instance.m_Material = mask;
    instance.m_RT = m_BlurCaptureTexture;
    Hold(instance.m_RT.Get());
    instance.m_paramMax = paramMax;
    instance.m_paramMin = paramMin;
    image->SetTexture(instance.m_RT.Get());
    image->SetMaterial(mask);
    // Without a fade the mask gets the values a fade ends with: blend 0 and the parameter at
    // paramMax.
    if (!isFade) {
        instance.m_Vec4.y = paramMax;
        if (mask) {
            mask->SetFloat(m_LerpID, 0.0f);
            mask->SetVector(m_Tex1ParamID, instance.m_Vec4);
        }
        return;
    }
    instance.m_FadeRT = m_CaptureTexture;
    Hold(instance.m_FadeRT.Get());
    instance.m_Vec4.y = paramMin;
    if (mask) {
        mask->SetTexture(m_Tex2ID, instance.m_FadeRT.Get());
        mask->SetFloat(m_LerpID, 1.0f);
        mask->SetVector(m_Tex1ParamID, instance.m_Vec4);
    }
    instance.m_IsFade = true;
    instance.m_Time = 0.0f;
    instance.m_Duration = duration;
    // Makes the first Advance skip its step, so that frame's delta time does not shorten the fade.
    instance.m_First = true;
}

void ScreenMaskBlur::SetBlurRTClone(RawImage* image, RawImage* other) {
    if (!image) {
        return;
    }
    Instance& instance = *FindOrAddInstance(image);
    Instance* source = other ? FindInstance(other) : nullptr;
    // An image cannot be its own source, since Empty would drop the picture before it was copied.
    // On this early return, whatever the image shows stays as it is.
    if (!source || source == &instance || !source->m_RT || !source->m_RT->IsAlive()) {
        return;
    }
    Empty(instance);
    instance.m_Material = source->m_Material;
    const int width = std::max(std::max(Screen::width(), 1) / std::max(samplingRate, 1), 1);
    const int height = std::max(std::max(Screen::height(), 1) / std::max(samplingRate, 1), 1);
    // The image gets a texture of its own, so it keeps its picture when the source is released or
    // shows another. The clone starts in the finished state even if the source is still fading.
    Ref<RenderTexture> copy = BilinearTemporary(width, height);
    Graphics::Blit(source->m_RT.Get(), copy.Get());
    instance.m_RT = copy;
    Hold(copy.Get());
    instance.m_paramMax = paramMax;
    instance.m_paramMin = paramMin;
    instance.m_Vec4.y = paramMax;
    image->SetTexture(copy.Get());
    image->SetMaterial(instance.m_Material.Get());
    if (Material* mask = instance.m_Material.Get(); Live(mask)) {
        mask->SetFloat(m_LerpID, 0.0f);
        mask->SetVector(m_Tex1ParamID, instance.m_Vec4);
    }
}

// The local reference keeps the record alive once it leaves the list. Later entries move down by
// one, so loops that call this run from the end.
void ScreenMaskBlur::Release(size_t index) {
    Ref<Instance> instance = m_Instances[index];
    m_Instances.erase(m_Instances.begin() + static_cast<std::ptrdiff_t>(index));
    Empty(*instance);
    Instance::Put(std::move(instance));
}

void ScreenMaskBlur::ReleaseRT(RawImage* image) {
    for (size_t i = m_Instances.size(); i-- > 0;) {
        if (m_Instances[i]->image.TryGet() == image && image) {
            Release(i);
            return;
        }
    }
}

void ScreenMaskBlur::Advance(Instance& instance) {
    if (instance.m_First) {
        instance.m_First = false;
        return;
    }
    float t = 1.0f;
    float parameter = instance.m_paramMin;
    if (instance.m_Duration > 0.0f) {
        instance.m_Time += Time::deltaTime();
        t = Mathf::Clamp(instance.m_Time / instance.m_Duration, 0.0f, 1.0f);
        parameter = instance.m_paramMin + (instance.m_paramMax - instance.m_paramMin) * t;
    }
    instance.m_Vec4.y = parameter;
    if (Material* mask = instance.m_Material.Get(); Live(mask)) {
        mask->SetFloat(instance.m_LerpID, 1.0f - t);
        mask->SetVector(instance.m_Tex1ParamID, instance.m_Vec4);
    }
    if (t >= 1.0f) {
        instance.m_IsFade = false;
        // Only the sharp capture is let go; the blurred picture stays on the image.
        LetGo(instance.m_FadeRT);
    }
}

void ScreenMaskBlur::Update() {
    for (size_t i = m_Instances.size(); i-- > 0;) {
        if (i >= m_Instances.size()) {
            continue;
        }
        Instance& instance = *m_Instances[i];
        if (!instance.image) {
            Release(i);
        } else if (instance.m_IsFade) {
            Advance(instance);
        }
    }
}

// Images let go before the component does, so a shared picture returns to the pool at its last
// hold. Afterwards SetBlurRT does nothing until the next RefreshBlur.
void ScreenMaskBlur::ReleaseAll() {
    while (!m_Instances.empty()) {
        Release(m_Instances.size() - 1);
    }
    LetGo(m_CaptureTexture);
    LetGo(m_BlurCaptureTexture);
}

void ScreenMaskBlur::OnDestroy() {
    ReleaseAll();
}

// --- Descriptions ----------------------------------------------------------------------------

void ScreenMaskBlur::Instance::Describe(TypeBuilder<Instance>& type) {
    type.Field("image", &Instance::image, Script)
        .Field("m_Material", &Instance::m_Material, Script)
        .Field("m_RT", &Instance::m_RT, Script)
        .Property("isFade", &Instance::isFade, Script)
        .Method("SetIsFade", &Instance::SetIsFade, Script)
        .Method("CloneInit", &Instance::CloneInit, Script);
}

void ScreenMaskBlur::Describe(TypeBuilder<ScreenMaskBlur>& type) {
    using Self = ScreenMaskBlur;
    type.Base<Component>()
        .Field("samplingRate", &Self::samplingRate, Stored | Script)
        .Field("blurSize", &Self::blurSize, Stored | Script)
        .Field("duration", &Self::duration, Stored | Script)
        .Field("tex2Property", &Self::tex2Property, Stored | Script)
        .Field("lerpProperty", &Self::lerpProperty, Stored | Script)
        .Field("tex1Param", &Self::tex1Param, Stored | Script)
        .Field("paramMax", &Self::paramMax, Stored | Script)
        .Field("paramMin", &Self::paramMin, Stored | Script)
        .Field("material", &Self::material, Stored | Script)
        .Field("effectMaterial", &Self::effectMaterial, Stored | Script)
        .Field("cameraArr", &Self::cameraArr, Stored | Script)
        .Method("RefreshBlur", &Self::RefreshBlur, Script)
        .Method("SetBlurRT", &Self::SetBlurRT, Script)
        .Method("SetBlurRTClone", &Self::SetBlurRTClone, Script)
        .Method("ReleaseRT", &Self::ReleaseRT, Script);
}

} // namespace Vantor
