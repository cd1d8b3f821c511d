/*
 * Two scene components that drive shaders by hand: one warms up variant collections when called,
 * the other applies its slider values every frame. ShaderTestLogic::Update turns the sliders into
 * a material index, a render size and a level of detail, and calls ChangeMaterial only when the
 * index differs from the one last applied.
 */
#include "render/tools/ShaderWarmUp.h"

#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/reflect/Registry.h"
#include "render/pipeline/QKCameraAdapters.h"
#include "render/profiles/SRPWeatherProfile.h"

namespace Vantor {

void SVCWarnUp::Describe(TypeBuilder<SVCWarnUp>& type) {
    type.Base<Behaviour>()
        .Field("SVCArray", &SVCWarnUp::SVCArray, Stored | Script)
        .Method("DoWarnUp", &SVCWarnUp::DoWarnUp, Script);
}

void SVCWarnUp::DoWarnUp(int index) {
    int count = static_cast<int>(SVCArray.size());
    if (index == -1) {
        for (const Ref<ShaderVariantCollection>& collection : SVCArray) {
            // Empty slots are skipped, here and for a single index.
            if (collection) {
                collection->WarmUp();
            }
        }
    } else if (index >= 0 && index < count && SVCArray[static_cast<size_t>(index)]) {
        SVCArray[static_cast<size_t>(index)]->WarmUp();
    }
}

void ShaderTestLogic::Describe(TypeBuilder<ShaderTestLogic>& type) {
    using T = ShaderTestLogic;
    type.Base<Behaviour>()
        .Field("profile", &T::profile, Stored | Script)
        .Field("materials", &T::materials, Stored | Script)
        .Field("target", &T::target, Stored | Script)
        .Field("m_matIndex", &T::m_matIndex, Stored | Script)
        .Field("m_screenScale", &T::m_screenScale, Stored | Script)
        .Field("m_shaderLod", &T::m_shaderLod, Stored | Script)
        .Field("matIndex", &T::matIndex, Script)
        .Field("_matIndex", &T::_matIndex, Script)
        .Field("screenScale", &T::screenScale, Script)
        .Field("_matName", &T::_matName, Script)
        .Field("_shaderName", &T::_shaderName, Script)
        .Field("screenSize", &T::screenSize, Script);
}

void ShaderTestLogic::Start() {
    if (profile) {
        profile->ApplyNow();
    }
    Shader::SetGlobalMaximumLOD(kShaderLods[0]);
}

void ShaderTestLogic::Update() {
    if (m_screenScale < 0.25f) {
        m_screenScale = 0.25f;
    }
    // The cast drops the fraction, so the last material needs the slider at its end: with 5
    // materials, 0.5 gives 2, 0.99 gives 3 and 1 gives 4.
    matIndex = static_cast<int>(m_matIndex * static_cast<float>(materials.size() - 1));
    screenScale = m_screenScale * 4.0f;
    if (matIndex != _matIndex) {
        ChangeMaterial();
    }
    // The lowest scale, 0.25, gives 1 * 2048 = 2048 pixels a side; a scale of 1 gives 8192.
    screenSize = static_cast<int>(screenScale * 2048.0f);
    QKSceneCamera::RefreshResolution(screenSize, screenSize);
    // Settings count from 1, so 1 gives 800 and 3 gives 200; a value outside the range leaves the
    // last level in force.
    if (m_shaderLod >= 1 && m_shaderLod <= static_cast<int>(kShaderLods.size())) {
        Shader::SetGlobalMaximumLOD(kShaderLods[static_cast<size_t>(m_shaderLod - 1)]);
    }
}

void ShaderTestLogic::ChangeMaterial() {
    if (materials.empty() || matIndex < 0 || matIndex >= static_cast<int>(materials.size())) {
        return;
    }
    GameObject* holder = target.TryGet();
    Renderer* renderer = holder ? holder->GetComponent<Renderer>() : nullptr;
    if (!renderer) {
        return;
    }
    Material* material = materials[static_cast<size_t>(matIndex)].Get();
    renderer->SetSharedMaterial(material);
    _matName = material ? material->name : std::string();
    Shader* shader = material ? material->shader() : nullptr;
    _shaderName = shader ? shader->name : std::string();
    // Recorded only once a renderer has been given the material, so Update tries again each frame
    // while the target or its renderer is missing. A null material entry counts as applied, with
    // both names blank.
    _matIndex = matIndex;
}

} // namespace Vantor
