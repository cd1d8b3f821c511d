/*
 * Takes a blurred still of the scene and shows it on the masks and windows that lie over it. A
 * capture starts from the static RefreshBlurRT and ends in one texture that the manager keeps; it
 * does not notify the surfaces. A surface registers when enabled, receives an index, and asks for
 * the picture with Refresh(index), which comes back to it through SetTexture. A mask puts the
 * texture on its raw image, a window in its material. Masks take blur material 0 and windows
 * material 1 without copying them, so a value written through one surface reaches the others
 * holding the same material.
 */
#include "ui/StaticBlur.h"

#include "engine/reflect/Registry.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Shader.h"
#include "engine/scene/GameObject.h"
#include "render/pipeline/QKCameraAdapters.h"
#include "shell/helpers/CommonUtil.h"
#include "ui/UIImage.h"

namespace Vantor {

namespace {

// Returned by reference because Instance fills the slot, while ResetClassState and OnDestroy clear
// it.
Handle<UIStaticBlurManager>& ManagerSlot() {
    static Handle<UIStaticBlurManager> manager;
    return manager;
}

/// Blur passes between the capture and the shared picture.
constexpr int kChainedPasses = 12;

// The caller owes each of these a ReleaseTemporary. Clamping keeps blur samples taken past one
// edge from picking up colours of the opposite edge.
Ref<RenderTexture> BilinearTemporary(int width, int height) {
    Ref<RenderTexture> texture = RenderTexture::GetTemporary(width, height, 0);
    texture->SetFilterMode(FilterMode::Bilinear);
    texture->SetWrapMode(TextureWrapMode::Clamp);
    return texture;
}

/// The blur material of `index`, or none with an error naming the missing entry.
Material* BlurMaterial(const UIStaticBlurManager& manager, size_t index, const char* owner) {
    if (index < manager.blurMaterials.size() && manager.blurMaterials[index]) {
        return manager.blurMaterials[index].Get();
    }
    Log::Error(Format("[{}] the blur manager has no blurMaterials[{}]", owner, index), &manager);
    return nullptr;
}

} // namespace

// --- UIStaticBlurManager ---------------------------------------------------------------------

UIStaticBlurManager* UIStaticBlurManager::Instance() {
    // While the slot is empty each call searches by path again, so a manager that appears later is
    // still found.
    Handle<UIStaticBlurManager>& slot = ManagerSlot();
    if (!slot) {
        if (GameObject* holder = GameObject::Find(kPath)) {
            slot = holder->GetComponent<UIStaticBlurManager>();
        }
    }
    return slot.TryGet();
}

void UIStaticBlurManager::ResetClassState() {
    ManagerSlot() = nullptr;
}

void UIStaticBlurManager::RefreshBlurRT() {
    if (UIStaticBlurManager* manager = Instance()) {
        manager->DoRefreshBlurRT();
    } else {
        Log::Warning(Format("[UIStaticBlurManager] no blur manager at \"{}\"", kPath));
    }
}

void UIStaticBlurManager::DoRefreshBlurRT() {
    // Each eligible camera overwrites the one before, so the last in list order wins. With none,
    // the method returns before it has touched a camera or the shared picture.
    QKSceneCamera* last = nullptr;
    for (const Handle<QKSceneCamera>& entry : QKCameraRenderManager::m_QkSceneCameraList) {
        QKSceneCamera* adapter = entry.TryGet();
        if (adapter && adapter->isActiveAndEnabled() && adapter->GetCamera()) {
            last = adapter;
        }
    }
    if (!last) {
        return;
    }
    const int screenWidth = Screen::width();
    const int screenHeight = Screen::height();
    // The width is the divisor of the height calculation below, so a zero must not get past here.
    if (screenWidth <= 0 || screenHeight <= 0) {
        Log::Error(Format("[UIStaticBlurManager] no capture of a {} x {} screen", screenWidth,
                          screenHeight),
                   this);
        return;
    }
    // The height follows the screen's proportions at a width of 640, then both are scaled. A 1920
    // x 1080 screen gives h0 = 1080 * 640 / 1920 = 360, and with rtScale 0.5 the capture is 320 x
    // 180.
    const float h0 =
        std::ceil(static_cast<float>(screenHeight) * 640.0f / static_cast<float>(screenWidth));
    const int width = Mathf::FloatToInt(std::floor(640.0f * rtScale));
    const int height = Mathf::FloatToInt(std::floor(h0 * rtScale));
    // A zero or negative rtScale ends here, as does one above 12.8 or so, where 640 * rtScale
    // passes 8192. A tall screen reaches the limit sooner through its height.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        Log::Error(Format("[UIStaticBlurManager] rtScale {} gives no capture size ({} x {})",
                          rtScale, width, height),
                   this);
        return;
    }
    Material* pass = material && material->IsAlive() ? material.Get() : nullptr;
    if (pass) {
        // Set before the first blit, since every pass below draws with this same material.
        pass->SetFloat(Shader::PropertyToID("_BlurSize"), 1.5f);
    }
    // Kept off once captured: the menu covers the scene from now on.
    last->SetNeedRenderToUICamera(false);
    last->SetUINeedSceneOpaqueColor(false);

    Ref<RenderTexture> capture = CommonUtil::CaptureBySceneCamera(
        Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), last->GetCamera());
    // The first of the 14 passes: this blit, the twelve chained ones and the final one into the
    // shared texture. The capture may go back to the pool only after this blit has read it.
    Ref<RenderTexture> current = BilinearTemporary(width, height);
    Graphics::Blit(capture.Get(), current.Get(), pass);
    RenderTexture::ReleaseTemporary(capture.Get());
    for (int i = 0; i < kChainedPasses; ++i) {
        // Each pass reads `current` and writes a fresh temporary, because a texture cannot be
        // source and target of one blit. The source is released straight after, so the chain holds
        // two temporaries at most.
        Ref<RenderTexture> next = BilinearTemporary(width, height);
        Graphics::Blit(current.Get(), next.Get(), pass);
        RenderTexture::ReleaseTemporary(current.Get());
        current = next;
    }
    // The texture is created once and then drawn over, so surfaces that already hold it show a new
    // capture without asking again. One that asked before the first capture got nothing and must
    // call Refresh once more. The texture keeps its first size; a later capture of another size is
    // scaled into it.
    if (!m_BlurCaptureTexture || !m_BlurCaptureTexture->IsAlive()) {
        m_BlurCaptureTexture = MakeRef<RenderTexture>(width, height, 0);
        m_BlurCaptureTexture->name = "RT_StaticBlur";
        m_BlurCaptureTexture->SetFilterMode(FilterMode::Bilinear);
        m_BlurCaptureTexture->SetWrapMode(TextureWrapMode::Clamp);
    }
    Graphics::Blit(current.Get(), m_BlurCaptureTexture.Get(), pass);
    RenderTexture::ReleaseTemporary(current.Get());
}

void UIStaticBlurManager::Refresh(int index) {
    // An unknown index gives a null component, which the cast passes on as null, so the call then
    // does nothing.
    Component* win = GetWinByIndex(index);
    auto* surface = dynamic_cast<IUIStaticBlur*>(win);
    if (surface && m_BlurCaptureTexture && m_BlurCaptureTexture->IsAlive()) {
        surface->SetTexture(m_BlurCaptureTexture.Get());
    }
}

int UIStaticBlurManager::Register(Component* win, int index) {
    // Makes repeated registration harmless: a surface that passes the index it holds keeps it. In
    // this case `win` is not looked at.
    if (index >= 0 && m_DicWin.contains(index)) {
        return index;
    }
    // The cast also fails for a null `win`, so that throws too.
    if (!dynamic_cast<IUIStaticBlur*>(win)) {
        throw ArgumentError("[UIStaticBlurManager] Register: win is no blur mask or window");
    }
    int next = GetNewIndex();
    m_DicWin[next] = win;
    return next;
}

void UIStaticBlurManager::UnRegister(int index) {
    m_DicWin.erase(index);
}

int UIStaticBlurManager::GetNewIndex() {
    // Counts up before returning, so the first index handed out is 1. After kMaxIndex it starts
    // over at 0; negative values stay free to mean "not registered", as the surfaces use -1.
    indexID = indexID >= kMaxIndex || indexID < 0 ? 0 : indexID + 1;
    return indexID;
}

void UIStaticBlurManager::ShowBlurWin(Component* win, bool show) {
    if (auto* surface = dynamic_cast<IUIStaticBlur*>(win)) {
        if (GameObject* object = surface->GetGameObject()) {
            object->SetActive(show);
        }
    }
}

Component* UIStaticBlurManager::GetWinByIndex(int index) const {
    // Null stands both for an index that is not in the map and for an entry whose handle no longer
    // yields a component.
    auto found = m_DicWin.find(index);
    return found != m_DicWin.end() ? found->second.TryGet() : nullptr;
}

void UIStaticBlurManager::OnDestroy() {
    // The manager owns this texture, unlike the pooled temporaries, so it frees the texture
    // itself.
    if (m_BlurCaptureTexture) {
        m_BlurCaptureTexture->Release();
        Object::DestroyImmediate(m_BlurCaptureTexture.Get());
        m_BlurCaptureTexture = nullptr;
    }
    // Only the manager in the slot may clear it; destroying another one leaves the current manager
    // reachable.
    if (ManagerSlot().TryGet() == this) {
        ManagerSlot() = nullptr;
    }
}

// --- UIStaticBlurMask ------------------------------------------------------------------------

void UIStaticBlurMask::Awake() {
    CanvasGroup* group = gameObject()->GetComponent<CanvasGroup>();
    Canvasgroup = group ? group : gameObject()->AddComponent<CanvasGroup>();
}

void UIStaticBlurMask::SetUpMaterial(UIStaticBlurManager* manager) {
    RawImage* image = bgImage.TryGet();
    // The material is taken once, and not before there is an image to carry it. A mask enabled
    // without an image comes through here again from SetBgImage.
    if (material || !image) {
        return;
    }
    material = BlurMaterial(*manager, 0, "UIStaticBlurMask");
    if (!material) {
        return;
    }
    // Only y is set from paramMax; the other components go to the shader as vec4 holds them.
    vec4.y = paramMax;
    material->SetFloat(Shader::PropertyToID(lerpProperty), 0.0f);
    material->SetVector(Shader::PropertyToID(tex1Param), vec4);
    image->SetMaterial(material.Get());
}

void UIStaticBlurMask::OnEnable() {
    UIStaticBlurManager* manager = UIStaticBlurManager::Instance();
    if (!manager) {
        return;
    }
    // Registration comes first because Refresh finds this mask by its index. The material precedes
    // the picture, so the image is complete when the texture arrives.
    index = manager->Register(this, index);
    SetUpMaterial(manager);
    Refresh();
}

void UIStaticBlurMask::SetBgImage(RawImage* image) {
    bgImage = image;
    UIStaticBlurManager* manager = UIStaticBlurManager::Instance();
    if (!manager) {
        return;
    }
    index = manager->Register(this, index);
    // This catches up on what OnEnable had to leave out while there was no image.
    if (!material) {
        SetUpMaterial(manager);
        Refresh();
    }
}

void UIStaticBlurMask::Refresh() {
    if (UIStaticBlurManager* manager = UIStaticBlurManager::Instance()) {
        manager->Refresh(index);
    }
}

void UIStaticBlurMask::SetTexture(Texture* texture) {
    if (RawImage* image = bgImage.TryGet()) {
        image->SetTexture(texture);
    }
}

void UIStaticBlurMask::OnDisable() {
    if (UIStaticBlurManager* manager = UIStaticBlurManager::Instance()) {
        manager->UnRegister(index);
    }
    // With -1 the next enabling registers anew instead of presenting an index that has been
    // erased.
    index = -1;
}

void UIStaticBlurMask::OnDestroy() {
    material = nullptr;
}

// --- UIStaticBlurWin -------------------------------------------------------------------------

CanvasGroup* UIStaticBlurWin::canvasGroup() {
    if (!m_CanvasGroup) {
        CanvasGroup* group = gameObject()->GetComponent<CanvasGroup>();
        m_CanvasGroup = group ? group : gameObject()->AddComponent<CanvasGroup>();
    }
    return m_CanvasGroup.TryGet();
}

void UIStaticBlurWin::OnEnable() {
    UIStaticBlurManager* manager = UIStaticBlurManager::Instance();
    if (!manager) {
        return;
    }
    index = manager->Register(this, index);
    // Remembered before the assignment, because the test below needs to know whether this enabling
    // was the one that fetched the material.
    const bool taken = !material;
    if (taken) {
        material = BlurMaterial(*manager, 1, "UIStaticBlurWin");
    }
    // The image may have been set after the first enabling took the material.
    if (UIImage* image = bgImage.TryGet(); image && material && image->material() != material) {
        image->SetMaterial(material.Get());
    }
    // Later enablings skip this: the material still holds the shared texture, whose content each
    // capture replaces in place. If no material was found, SetTexture ignores the call and the
    // next enabling tries again.
    if (taken) {
        Refresh();
    }
}

void UIStaticBlurWin::Refresh() {
    if (UIStaticBlurManager* manager = UIStaticBlurManager::Instance()) {
        manager->Refresh(index);
    }
}

void UIStaticBlurWin::SetTexture(Texture* texture) {
    if (material) {
        material->SetTexture(Shader::PropertyToID("_ColorBufTex"), texture);
    }
}

void UIStaticBlurWin::Update() {
    if (!material) {
        return;
    }
    CanvasGroup* group = canvasGroup();
    const float alpha = group ? group->alpha() : 1.0f;
    const int id = Shader::PropertyToID("_UIAlpha");
    // Writes only on a change, so a window with a steady alpha leaves the material alone from
    // frame to frame.
    if (material->GetFloat(id) != alpha) {
        material->SetFloat(id, alpha);
    }
}

void UIStaticBlurWin::OnDisable() {
    if (UIStaticBlurManager* manager = UIStaticBlurManager::Instance()) {
        manager->UnRegister(index);
    }
    index = -1;
}

void UIStaticBlurWin::OnDestroy() {
    material = nullptr;
}

// --- Descriptions ----------------------------------------------------------------------------

void IUIStaticBlur::Describe(TypeBuilder<IUIStaticBlur>& type) {
    type.Method("SetTexture", &IUIStaticBlur::SetTexture, Script)
        .Method("GetGameObject", &IUIStaticBlur::GetGameObject, Script);
}

void UIStaticBlurManager::Describe(TypeBuilder<UIStaticBlurManager>& type) {
    using Self = UIStaticBlurManager;
    type.Base<Component>()
        .Property("Instance", &Self::Instance, Script)
        .Method("RefreshBlurRT", &Self::RefreshBlurRT, Script)
        .Field("rtScale", &Self::rtScale, Stored | Script)
        .Field("material", &Self::material, Stored | Script)
        .Field("blurMaterials", &Self::blurMaterials, Stored | Script)
        .Field("m_BlurCaptureTexture", &Self::m_BlurCaptureTexture, Script)
        .Field("indexID", &Self::indexID, Script)
        .Method("Refresh", &Self::Refresh, Script)
        .Method("Register", &Self::Register, Script)
        .Method("UnRegister", &Self::UnRegister, Script)
        .Method("GetNewIndex", &Self::GetNewIndex, Script)
        .Method("ShowBlurWin", &Self::ShowBlurWin, Script)
        .Method("GetWinByIndex", &Self::GetWinByIndex, Script);
}

namespace {
// Gives scripts an "Update" on the mask that they can call without effect; the mask itself has no
// work to do per frame.
void DoNothing(UIStaticBlurMask& /*self*/) {}
} // namespace

void UIStaticBlurMask::Describe(TypeBuilder<UIStaticBlurMask>& type) {
    using Self = UIStaticBlurMask;
    // `material`, `Canvasgroup`, `vec4` and `index` carry no Stored flag: Awake, OnEnable and
    // SetBgImage fill them at run time.
    type.Base<Component>()
        .Implements<IUIStaticBlur>()
        .Field("blurSize", &Self::blurSize, Stored | Script)
        .Field("tex2Property", &Self::tex2Property, Stored | Script)
        .Field("lerpProperty", &Self::lerpProperty, Stored | Script)
        .Field("tex1Param", &Self::tex1Param, Stored | Script)
        .Field("paramMax", &Self::paramMax, Stored | Script)
        .Field("paramMin", &Self::paramMin, Stored | Script)
        .Field("bgImage", &Self::bgImage, Stored | Script)
        .Field("material", &Self::material, Script)
        .Field("Canvasgroup", &Self::Canvasgroup, Script)
        .Field("vec4", &Self::vec4, Script)
        .Field("index", &Self::index, Script)
        .Method("Refresh", &Self::Refresh, Script)
        .Method("SetTexture", &Self::SetTexture, Script)
        .Method("SetBgImage", &Self::SetBgImage, Script)
        .Method("GetGameObject", &Self::GetGameObject, Script)
        .Method("Update", &DoNothing, Script | Extension);
}

void UIStaticBlurWin::Describe(TypeBuilder<UIStaticBlurWin>& type) {
    using Self = UIStaticBlurWin;
    // `blurShaderName` is the reverse of `material` and `index`: it is stored but not offered to
    // scripts.
    type.Base<Component>()
        .Implements<IUIStaticBlur>()
        .Field("bgImage", &Self::bgImage, Stored | Script)
        .Field("blurShaderName", &Self::blurShaderName, Stored)
        .Field("material", &Self::material, Script)
        .Field("index", &Self::index, Script)
        .Method("Refresh", &Self::Refresh, Script)
        .Method("SetTexture", &Self::SetTexture, Script)
        .Method("GetGameObject", &Self::GetGameObject, Script);
}

} // namespace Vantor
