/*
 * Bound strings change how a renderer or graphic looks: by loading a texture or material, by
 * hiding materials by name, or by showing a global shader texture. The loading listeners share one
 * path in BindStringToAssetListener: OnUpdate starts a load, Update waits for it, and the subclass
 * supplies AssetType, FindTarget and Apply. FindTarget has to succeed right before Apply, because
 * the Apply methods use the component handle without testing it. The shader texture listeners load
 * nothing; they turn the name into a property id and read the global texture in Refresh. An id of
 * -1 means not yet looked up.
 */
#include "binding/components/StringLookListeners.h"

#include "content/resources/LoadOperation.h"
#include "content/resources/ResourceManager.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"

namespace Vantor {

namespace {

/// Finds a component of T on self's object while the handle is empty.
template <class T>
T* Own(Handle<T>& handle, const Component& self) {
    // A failed search is not remembered, so a component added later is found by a later call.
    if (!handle && self.gameObject() != nullptr) {
        handle = self.gameObject()->template GetComponent<T>();
    }
    return handle.TryGet();
}

std::string WithoutInstanceSuffix(std::string name) {
    static const std::string suffix = " (Instance)";
    size_t at = name.find(suffix);
    // The search starts again from the front because removing one suffix can join the text around
    // it into another. "Body (Instance) (Instance)" becomes "Body". Each pass shortens the name,
    // so the loop ends.
    while (at != std::string::npos) {
        name.erase(at, suffix.size());
        at = name.find(suffix);
    }
    return name;
}

} // namespace

void BindStringToAssetListener::OnUpdate(std::string path, std::string) {
    // Without a target the value is dropped before anything is touched: no load starts, and one
    // already running goes on.
    if (!FindTarget()) {
        return;
    }
    ReleaseLoad();
    // An empty path cancels a pending load but leaves the target with the look it has, since Apply
    // is not called.
    if (path.empty()) {
        return;
    }
    asyncLoad = true;
    m_LoadOperation = ResourceManager::LoadAssetAsync(ToLower(path), &AssetType());
}

void BindStringToAssetListener::Update() {
    if (!m_LoadOperation || !m_LoadOperation->IsAllDone()) {
        return;
    }
    // Moving the load out first leaves the member empty, so a new value that arrives during Apply
    // can store its own load without this method disturbing it.
    Ref<LoadAssetOperation> done = std::move(m_LoadOperation);
    // This reference holds the asset while it is applied, after the load itself has been given
    // back.
    Ref<Object> asset(done->GetAsset());
    // Given back before applying, so that a failing target cannot keep the load.
    done->GiveBack();
    // Looked up again because the component may have gone while the asset was loading.
    if (FindTarget()) {
        Apply(asset.Get());
    }
}

void BindStringToAssetListener::ReleaseLoad() {
    if (Ref<LoadAssetOperation> pending = std::move(m_LoadOperation)) {
        pending->GiveBack();
    }
}

void BindStringToAssetListener::OnDestroyObject() {
    // Also for a listener that was bound and loading but never woke.
    try {
        ReleaseLoad();
    } catch (const std::exception& failure) {
        Log::WriteException(failure, this);
    }
    BindStringListener::OnDestroyObject();
}

const TypeInfo& BindStringToRendererMaterialTexture::AssetType() const {
    return TypeOf<Texture>();
}

bool BindStringToRendererMaterialTexture::FindTarget() {
    if (Own(m_Renderer, *this) == nullptr) {
        return false;
    }
    // A later edit of the name does not count: the ids are made when the renderer is first found.
    if (m_TextureId == -1) {
        m_TextureId = Shader::PropertyToID(textureName);
        m_BlendTextureId = Shader::PropertyToID(blendTextureName);
        m_BlendFactorId = Shader::PropertyToID(blendFactorName);
    }
    return true;
}

// Sets the new texture on the selected materials. With useBlend, the old texture first moves to
// the blend slot and the blend factor runs from 1 to 0 over blendInterval. An asset that is not a
// texture arrives as null and clears the slot.
void BindStringToRendererMaterialTexture::Apply(Object* asset) {
    auto* texture = dynamic_cast<Texture*>(asset);
    std::vector<Ref<Material>> selected = SelectMaterials(*m_Renderer, matIndex);
    const int textureId = m_TextureId;
    if (useBlend) {
        const int blendTextureId = m_BlendTextureId;
        const int blendFactorId = m_BlendFactorId;
        for (const Ref<Material>& material : selected) {
            // The old texture has to be read here, before the last loop overwrites it. A material
            // without one keeps its blend texture, though the fade below still runs for it.
            if (Texture* old = material->GetTexture(textureId)) {
                material->SetTexture(blendTextureId, old);
                material->SetFloat(blendFactorId, 1.0f);
            }
            // Earlier fades are left to run out, as the shader's factor only ever falls.
            Handle<Material> target = material.Get();
            Tweens::To([] { return 1.0f; },
                       [target, blendFactorId](float value) {
                           if (Material* live = target.TryGet()) {
                               live->SetFloat(blendFactorId, value);
                           }
                       },
                       0.0f, blendInterval);
        }
    }
    for (const Ref<Material>& material : selected) {
        material->SetTexture(textureId, texture);
    }
}

const TypeInfo& BindStringToGraphicMaterialTexture::AssetType() const {
    return TypeOf<Texture>();
}

bool BindStringToGraphicMaterialTexture::FindTarget() {
    if (Own(m_Graphic, *this) == nullptr) {
        return false;
    }
    if (m_TextureId == -1) {
        m_TextureId = Shader::PropertyToID(textureName);
    }
    return true;
}

void BindStringToGraphicMaterialTexture::Apply(Object* asset) {
    Graphic* graphic = m_Graphic.TryGet();
    // A graphic without a material is left alone.
    if (Material* material = graphic->material()) {
        material->SetTexture(m_TextureId, dynamic_cast<Texture*>(asset));
        // The texture changes inside the same material object, so the graphic has to be told that
        // its material needs updating.
        graphic->SetMaterialDirty();
    }
}

const TypeInfo& BindStringToRawImageTexture::AssetType() const {
    return TypeOf<Texture>();
}

bool BindStringToRawImageTexture::FindTarget() {
    return Own(m_RawImage, *this) != nullptr;
}

void BindStringToRawImageTexture::Apply(Object* asset) {
    m_RawImage->SetTexture(dynamic_cast<Texture*>(asset));
}

const TypeInfo& BindStringToRendererMaterial::AssetType() const {
    return TypeOf<Material>();
}

bool BindStringToRendererMaterial::FindTarget() {
    return Own(m_Renderer, *this) != nullptr;
}

void BindStringToRendererMaterial::Apply(Object* asset) {
    // The list is a local copy: one slot is replaced and the whole list is set again. An index
    // outside the list changes nothing.
    std::vector<Ref<Material>> materials = m_Renderer->materials();
    if (matIndex >= 0 && static_cast<size_t>(matIndex) < materials.size()) {
        materials[static_cast<size_t>(matIndex)] = dynamic_cast<Material*>(asset);
        m_Renderer->SetMaterials(materials);
    }
}

// Made on first use and then shared by all the slots this listener hides.
Material* BindStringToRendererMaterialVisible::invisibleMaterial() {
    if (!m_InvisibleMaterial) {
        m_InvisibleMaterial = MakeRef<Material>(Shader::Find("Custom/InvisibleShader"));
        m_InvisibleMaterial->name = "InvisibleMaterial";
    }
    return m_InvisibleMaterial.Get();
}

bool BindStringToRendererMaterialVisible::FindRenderer() {
    // A renderer already found means that the lists below are filled, so they are not taken again
    // from a renderer that may now carry the invisible material.
    if (m_Renderer) {
        return true;
    }
    Renderer* renderer = Own(m_Renderer, *this);
    if (renderer == nullptr) {
        return false;
    }
    // Taken once: later changes of the renderer's materials are not seen.
    m_Materials = renderer->materials();
    m_MaterialNames.clear();
    for (const Ref<Material>& material : m_Materials) {
        // A missing material still gets an empty name, so that names and materials keep the same
        // index. The suffix is cut so that the data can use the plain material name.
        m_MaterialNames.push_back(material ? WithoutInstanceSuffix(material->name) : "");
    }
    return true;
}

// Works out the set of visible names, then hides the other named materials. With materials Body,
// Hair and Hat, the value "Hat" shows only Hat under Visible, but Body and Hair under Invisible.
// An empty value hides every named material under Visible and shows all under Invisible. Materials
// of the same name switch together.
void BindStringToRendererMaterialVisible::OnUpdate(std::string value, std::string) {
    if (!FindRenderer()) {
        return;
    }
    m_VisibleMaterials.clear();
    std::vector<std::string> listed = Split(value, std::string_view(","));
    if (controlType == ControlType::Visible) {
        m_VisibleMaterials.insert(listed.begin(), listed.end());
    } else {
        m_VisibleMaterials.insert(m_MaterialNames.begin(), m_MaterialNames.end());
        for (const std::string& name : listed) {
            m_VisibleMaterials.erase(name);
        }
    }
    // Starts from the materials taken at first, not from the renderer's present ones, so a slot
    // hidden by an earlier value gets its own material back.
    std::vector<Ref<Material>> shown = m_Materials;
    for (size_t i = 0; i < shown.size(); ++i) {
        const std::string& name = m_MaterialNames[i];
        // A slot without a name cannot be listed, so it keeps what it had in both modes.
        if (!name.empty() && !m_VisibleMaterials.contains(name)) {
            shown[i] = invisibleMaterial();
        }
    }
    m_Renderer->SetMaterials(shown);
}

void BindStringToShaderTextureToRawImage::OnUpdate(std::string name, std::string) {
    m_TexturePropName = std::move(name);
    m_TexturePropId = Shader::PropertyToID(m_TexturePropName);
    Refresh();
}

void BindStringToShaderTextureToRawImage::Refresh() {
    if (m_TexturePropId == -1) {
        return; // No name yet: nothing is shown.
    }
    Texture* texture = Shader::GetGlobalTexture(m_TexturePropId);
    RawImage* image = Own(m_RawImage, *this);
    // While no global texture is set under the name, the image keeps the last one it was given.
    if (texture != nullptr && image != nullptr) {
        m_Texture = texture;
        image->SetTexture(texture);
    }
}

void BindStringToShaderTextureToRawImage::OnDestroy() {
    // Uses the handle as it is and does not search: an image that was never found was never given
    // a texture.
    if (RawImage* image = m_RawImage.TryGet()) {
        image->SetTexture(nullptr);
    }
    m_Texture = nullptr;
}

void BindStringToShaderTextureToRenderer::OnUpdate(std::string name, std::string) {
    m_TexturePropName = std::move(name);
    m_TexturePropId = Shader::PropertyToID(m_TexturePropName);
    Refresh();
}

void BindStringToShaderTextureToRenderer::Refresh() {
    if (m_TexturePropId == -1) {
        return;
    }
    Texture* texture = Shader::GetGlobalTexture(m_TexturePropId);
    Renderer* renderer = Own(m_Renderer, *this);
    // This return comes before the texture is recorded, so a renderer found later still gets it.
    if (renderer == nullptr) {
        return;
    }
    // The material's property id is made once, so later edits of materialTexturePropName do not
    // count.
    if (m_MaterialPropId == -1) {
        m_MaterialPropId = Shader::PropertyToID(materialTexturePropName);
    }
    // Only a change of texture goes further, which spares fetching the materials on repeated
    // calls. A change to null counts too and clears the material's slot, unlike in the raw image
    // listener.
    if (texture == m_CurTexture.Get()) {
        return;
    }
    m_CurTexture = texture;
    // The index is checked against sharedMaterials(), so materials() is asked for only when the
    // slot exists.
    if (matIndex >= 0 && static_cast<size_t>(matIndex) < renderer->sharedMaterials().size()) {
        std::vector<Ref<Material>> materials = renderer->materials();
        if (Material* material = materials[static_cast<size_t>(matIndex)].Get()) {
            material->SetTexture(m_MaterialPropId, texture);
        }
    }
}

void BindStringToShaderTextureToRenderer::OnDestroy() {
    // Only the listener's own reference is dropped; the material keeps the texture it was given.
    m_CurTexture = nullptr;
}

void BindStringToAssetListener::Describe(TypeBuilder<BindStringToAssetListener>& type) {
    // Registered as abstract because it has no target of its own; the four loading listeners below
    // name it as their base.
    type.Base<BindStringListener>()
        .Abstract()
        .Field("asyncLoad", &BindStringToAssetListener::asyncLoad, Stored | Script)
        .Property("isLoading", &BindStringToAssetListener::isLoading, Script);
}

void BindStringToRendererMaterialTexture::Describe(
    TypeBuilder<BindStringToRendererMaterialTexture>& type) {
    using C = BindStringToRendererMaterialTexture;
    // The names of the blend texture and blend factor are not registered, so only the properties
    // listed here can be stored or reached by scripts.
    type.Base<BindStringToAssetListener>()
        .Field("textureName", &C::textureName, Stored | Script)
        .Field("matIndex", &C::matIndex, Stored | Script)
        .Field("useBlend", &C::useBlend, Stored | Script)
        .Field("blendInterval", &C::blendInterval, Stored | Script);
}

void BindStringToGraphicMaterialTexture::Describe(
    TypeBuilder<BindStringToGraphicMaterialTexture>& type) {
    type.Base<BindStringToAssetListener>().Field(
        "textureName", &BindStringToGraphicMaterialTexture::textureName, Stored | Script);
}

void BindStringToRawImageTexture::Describe(TypeBuilder<BindStringToRawImageTexture>& type) {
    type.Base<BindStringToAssetListener>();
}

void BindStringToRendererMaterial::Describe(TypeBuilder<BindStringToRendererMaterial>& type) {
    type.Base<BindStringToAssetListener>().Field(
        "matIndex", &BindStringToRendererMaterial::matIndex, Stored | Script);
}

void Describe(TypeBuilder<BindStringToRendererMaterialVisible::ControlType>& type) {
    using ControlType = BindStringToRendererMaterialVisible::ControlType;
    type.Value("Visible", ControlType::Visible).Value("Invisible", ControlType::Invisible);
}

void BindStringToRendererMaterialVisible::Describe(
    TypeBuilder<BindStringToRendererMaterialVisible>& type) {
    type.Base<BindStringListener>().Field(
        "controlType", &BindStringToRendererMaterialVisible::controlType, Stored | Script);
}

void BindStringToShaderTextureToRawImage::Describe(
    TypeBuilder<BindStringToShaderTextureToRawImage>& type) {
    using C = BindStringToShaderTextureToRawImage;
    // Both are read-only run-time state: the property name comes from the bound value, so neither
    // is stored.
    type.Base<BindStringListener>()
        .Property("texturePropName", &C::texturePropName, Script)
        .Property("texture", &C::texture, Script);
}

void BindStringToShaderTextureToRenderer::Describe(
    TypeBuilder<BindStringToShaderTextureToRenderer>& type) {
    using C = BindStringToShaderTextureToRenderer;
    type.Base<BindStringListener>()
        .Field("materialTexturePropName", &C::materialTexturePropName, Stored | Script)
        .Field("matIndex", &C::matIndex, Stored | Script);
}

} // namespace Vantor
