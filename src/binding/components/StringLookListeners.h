#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "binding/components/BindTargets.h"
#include "binding/listeners/BindValueListener.h"
#include "content/resources/LoadOperation.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

class Graphic;
class RawImage;
class Renderer;
class TypeInfo;

/// The base of the listeners that load the asset a text key names and apply it to a component of
/// their own object when the load completes. At most one load is pending: a new path, or an empty
/// one, gives the pending load back first; an empty path keeps what is shown.
class BindStringToAssetListener : public BindStringListener {
public:
    static void Describe(TypeBuilder<BindStringToAssetListener>& type);

    /// Always set when a load starts: loads are asynchronous.
    bool asyncLoad = true;

    bool isLoading() const noexcept { return static_cast<bool>(m_LoadOperation); }

protected:
    void OnUpdate(std::string path, std::string old) override;
    void Update() override;
    void OnDestroyObject() override;

    /// The type of asset loaded.
    virtual const TypeInfo& AssetType() const = 0;
    /// Whether the component that the asset goes to is there, looked up while missing.
    virtual bool FindTarget() = 0;
    /// Applies the loaded asset, none when the load failed.
    virtual void Apply(Object* asset) = 0;

private:
    void ReleaseLoad();

    Ref<LoadAssetOperation> m_LoadOperation;
};

/// Sets a texture of its renderer's materials, optionally cross-fading from the old one.
class BindStringToRendererMaterialTexture final : public BindStringToAssetListener {
public:
    static void Describe(TypeBuilder<BindStringToRendererMaterialTexture>& type);

    static inline const std::string blendTextureName = "_BlendTex";
    static inline const std::string blendFactorName = "_BlendMultiply";

    std::string textureName = "_MainTex";
    int32_t matIndex = -1;
    bool useBlend = false;
    float blendInterval = 0.2f; ///< Seconds.

protected:
    const TypeInfo& AssetType() const override;
    bool FindTarget() override;
    void Apply(Object* asset) override;

private:
    Handle<Renderer> m_Renderer;
    // Made from the names once, when the renderer is first found.
    int m_TextureId = -1;
    int m_BlendTextureId = -1;
    int m_BlendFactorId = -1;
};

/// Sets a texture of the material its interface graphic reports.
class BindStringToGraphicMaterialTexture final : public BindStringToAssetListener {
public:
    static void Describe(TypeBuilder<BindStringToGraphicMaterialTexture>& type);

    std::string textureName = "_MainTex";

protected:
    const TypeInfo& AssetType() const override;
    bool FindTarget() override;
    void Apply(Object* asset) override;

private:
    Handle<Graphic> m_Graphic;
    int m_TextureId = -1; ///< Made from `textureName` once, when the graphic is first found.
};

/// Shows the loaded texture in its raw image.
class BindStringToRawImageTexture final : public BindStringToAssetListener {
public:
    static void Describe(TypeBuilder<BindStringToRawImageTexture>& type);

protected:
    const TypeInfo& AssetType() const override;
    bool FindTarget() override;
    void Apply(Object* asset) override;

private:
    Handle<RawImage> m_RawImage;
};

/// Puts the loaded material into one slot of its renderer.
class BindStringToRendererMaterial final : public BindStringToAssetListener {
public:
    static void Describe(TypeBuilder<BindStringToRendererMaterial>& type);

    int32_t matIndex = 0;

protected:
    const TypeInfo& AssetType() const override;
    bool FindTarget() override;
    void Apply(Object* asset) override;

private:
    Handle<Renderer> m_Renderer;
};

/// Hides the materials of its renderer that a comma-separated list of names selects: the listed
/// ones, or all but the listed ones.
class BindStringToRendererMaterialVisible final : public BindStringListener {
public:
    static void Describe(TypeBuilder<BindStringToRendererMaterialVisible>& type);

    enum class ControlType : int32_t { Visible = 0, Invisible = 1 };

    ControlType controlType = ControlType::Invisible;

    /// The material that hidden slots show, made once for every instance.
    static Material* invisibleMaterial();

protected:
    void OnUpdate(std::string value, std::string old) override;

private:
    bool FindRenderer();

    Handle<Renderer> m_Renderer;
    std::vector<Ref<Material>> m_Materials;
    std::vector<std::string> m_MaterialNames;
    std::unordered_set<std::string> m_VisibleMaterials;
    static inline Ref<Material> m_InvisibleMaterial;
};

void Describe(TypeBuilder<BindStringToRendererMaterialVisible::ControlType>& type);

/// Shows the global shader texture that a text key names in its raw image, followed every frame.
class BindStringToShaderTextureToRawImage final : public BindStringListener {
public:
    static void Describe(TypeBuilder<BindStringToShaderTextureToRawImage>& type);

    const std::string& texturePropName() const noexcept { return m_TexturePropName; }
    Texture* texture() const noexcept { return m_Texture.Get(); }

protected:
    void OnUpdate(std::string name, std::string old) override;
    void LateUpdate() override { Refresh(); }
    void OnDestroy() override;

private:
    void Refresh();

    std::string m_TexturePropName;
    int m_TexturePropId = -1;
    Ref<Texture> m_Texture;
    Handle<RawImage> m_RawImage;
};

/// Sets a texture of one of its renderer's materials to the global shader texture that a text key
/// names, whenever that texture changes.
class BindStringToShaderTextureToRenderer final : public BindStringListener {
public:
    static void Describe(TypeBuilder<BindStringToShaderTextureToRenderer>& type);

    std::string materialTexturePropName = "_MainTex";
    int32_t matIndex = 0;

protected:
    void OnUpdate(std::string name, std::string old) override;
    void LateUpdate() override { Refresh(); }
    void OnDestroy() override;

private:
    void Refresh();

    std::string m_TexturePropName;
    int m_TexturePropId = -1;
    int m_MaterialPropId = -1; ///< Made once, when the renderer is first found.
    Ref<Texture> m_CurTexture;
    Handle<Renderer> m_Renderer;
};

} // namespace Vantor
