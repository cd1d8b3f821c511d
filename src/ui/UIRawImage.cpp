/*
 * Shows a texture that ResourceManager loads by resource id. SetResID drops the previous request,
 * stores the lower-cased id, the size flag and the callback, and starts a load that ends in
 * OnLoaded. There the texture is set, then the native size is applied if asked, then the callback
 * runs. One load operation is held at a time, and it is given back by the next SetResID or by
 * OnDestroy.
 */
#include "ui/UIRawImage.h"

#include "engine/reflect/Registry.h"

#include "content/resources/ResourceManager.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture2D.h"
#include "ui/UIMaterials.h"

namespace Vantor {

UIRawImage::~UIRawImage() = default;

Material* UIRawImage::linearMaterial() {
    return UIMaterials::Get(UIMaterials::kDefaultLinear);
}

Material* UIRawImage::material() const {
    // An assigned material that has been destroyed counts as unset, so the shared linear one takes
    // over, and the base class's material only when that is missing too.
    if (Material* own = m_Material.Get(); own && own->IsAlive()) {
        return own;
    }
    Material* linear = linearMaterial();
    return linear ? linear : RawImage::material();
}

void UIRawImage::Release() {
    if (Ref<LoadAssetOperation> op = std::move(m_loadOperation)) {
        op->GiveBack();
    }
}

void UIRawImage::SetResID(const std::optional<std::string>& res_id, bool, bool is_async,
                          bool resetSize, Callback<void(Object*)> callback) {
    // The reset comes before the id is checked, so a null or empty id still drops the earlier
    // request and its callback. The texture already shown is left in place.
    Release();
    m_callback = nullptr;
    m_resetSize = false;
    m_resID.clear();
    m_atlasResID.clear();
    if (!res_id || res_id->empty()) {
        Log::Warning("res_id is null", this);
        return;
    }
    m_isAsyncLoad = is_async;
    m_resetSize = resetSize;
    m_callback = std::move(callback);
    m_resID = ToLower(*res_id);
    m_isAsyncLoad = true;
    m_loadOperation = ResourceManager::LoadAssetAsync(
        m_resID, &TypeOf<Texture2D>(), Callback<void(Object*)>(this, &UIRawImage::OnLoaded));
}

void UIRawImage::OnLoaded(Object* asset) {
    // Holds the asset until the end of the method, whatever the callback does meanwhile.
    Ref<Object> keep(asset);
    // The load's callback holds the raw image weakly: a destroyed one never gets here, and its
    // operation went back when it was destroyed.
    if (auto* texture = dynamic_cast<Texture2D*>(asset)) {
        SetTexture(texture);
    } else {
        Log::Warning(Format("Async load image failed: {}", m_resID), this);
    }
    // Sizing and callback also follow a failed load. The callback gets the image and not the
    // asset, so it has to look at the texture to tell success from failure.
    if (m_resetSize) {
        SetNativeSize();
    }
    if (m_callback) {
        // A copy is called, because the callback may call SetResID, which resets m_callback while
        // it is still running.
        Callback<void(Object*)> callback = m_callback;
        callback(this);
    }
}

void UIRawImage::OnDestroy() {
    Release();
    m_callback = nullptr;
    RawImage::OnDestroy();
}

void UIRawImage::OnPopulateMesh(VertexHelper& helper) {
    helper.Clear();
    if (!texture()) {
        return;
    }
    RawImage::OnPopulateMesh(helper);
}

namespace {
Material* MaterialOf(UIRawImage* image) {
    return image->material();
}
void SetMaterialOf(UIRawImage* image, Material* material) {
    image->SetMaterial(material);
}
} // namespace

void UIRawImage::Describe(TypeBuilder<UIRawImage>& type) {
    using Self = UIRawImage;
    type.Base<RawImage>()
        .Field("SFXOnClickDown", &Self::SFXOnClickDown, Stored | Script)
        .Field("SFXOnClickUp", &Self::SFXOnClickUp, Stored | Script)
        .Field("SFXOnClick", &Self::SFXOnClick, Stored | Script)
        .Property("linearMaterial", &Self::linearMaterial, Script)
        .Property("material", &MaterialOf, &SetMaterialOf, Script)
        .Method("SetResID", &Self::SetResID, Script)
        .Defaults(false, true, false, Callback<void(Object*)>());
}

} // namespace Vantor
