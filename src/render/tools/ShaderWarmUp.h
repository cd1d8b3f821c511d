#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/ShaderVariantCollection.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "render/profiles/SRPWeatherProfile.h"

namespace Vantor {

/// Holds shader variant collections and compiles one, or all, when the scripts ask, so that
/// their variants do not stall the first frame that draws them. It does nothing by itself.
class SVCWarnUp final : public Behaviour {
public:
    static void Describe(TypeBuilder<SVCWarnUp>& type);

    std::vector<Ref<ShaderVariantCollection>> SVCArray;

    /// Warms up collection `index`; -1 warms up every one in order; any other index does
    /// nothing.
    void DoWarnUp(int index);
};

/// The controller of the shader performance scene: from its sliders it picks the material that
/// the target object shows, sizes the scene cameras' render textures and sets the global shader
/// level of detail. The read-outs are for the test display.
class ShaderTestLogic final : public Behaviour {
public:
    static void Describe(TypeBuilder<ShaderTestLogic>& type);

    /// The shader level of detail of each `m_shaderLod` setting, 1 to 3.
    static constexpr std::array<int, 3> kShaderLods{800, 400, 200};

    /// Applied once at start, when set.
    Ref<SRPWeatherProfile> profile;
    std::vector<Ref<Material>> materials;
    Handle<GameObject> target;

    /// 0 .. 1: picks a material.
    float m_matIndex = 0.0f;
    /// Never below 0.25.
    float m_screenScale = 1.0f;
    /// 1 .. 3.
    int m_shaderLod = 1;

    int matIndex = 0;
    /// The material last applied; -1 before the first.
    int _matIndex = -1;
    float screenScale = 1.0f;
    std::string _matName;
    std::string _shaderName;
    int screenSize = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void ChangeMaterial();
};

} // namespace Vantor
