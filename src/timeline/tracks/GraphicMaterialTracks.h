#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/core/AnimationCurve.h"
#include "engine/gfx/Material.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

class BindableObject;
class GameObject;
class Graphic;
class Material;
class PlayableDirector;

/// Puts a material on the bound interface graphic and drives its shader properties by curves of
/// the clip's time. The values go into that material itself, not a copy.
class GraphicMaterialPlayableBehaviour final : public PlayableBehaviour {
public:
    struct FloatProperty {
        static void Describe(TypeBuilder<FloatProperty>& type);
        std::string desc;
        std::string propName;
        int32_t propID = -1; ///< Looked up on first use.
        AnimationCurve curve = AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
        bool operator==(const FloatProperty&) const = default;
    };
    struct Vector2Property {
        static void Describe(TypeBuilder<Vector2Property>& type);
        std::string desc;
        std::string propName;
        int32_t propID = -1;
        AnimationCurve curveX = AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
        AnimationCurve curveY = AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
        bool operator==(const Vector2Property&) const = default;
    };

    static void Describe(TypeBuilder<GraphicMaterialPlayableBehaviour>& type);

    Ref<Material> material;
    std::vector<FloatProperty> floatProperties;
    std::vector<Vector2Property> vector2Properties;

    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;
};

class GraphicMaterialPlayableAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<GraphicMaterialPlayableAsset>& type);
    Ref<GraphicMaterialPlayableBehaviour> templateBehaviour =
        MakeRef<GraphicMaterialPlayableBehaviour>();
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// Copies a global shader texture into a texture slot of the bound graphic's material.
class GraphicShaderTexturePlayableBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<GraphicShaderTexturePlayableBehaviour>& type);

    std::string texturePropName = "_ScreenRT";
    std::string shaderPropName = "_MainTex";

    int32_t texturePropID() const noexcept { return m_TexturePropID; }
    int32_t shaderPropID() const noexcept { return m_ShaderPropID; }

    void OnPlayableCreate(const Playable& playable) override;

private:
    int32_t m_TexturePropID = -1;
    int32_t m_ShaderPropID = -1;
};

class GraphicShaderTexturePlayableAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<GraphicShaderTexturePlayableAsset>& type);
    Ref<GraphicShaderTexturePlayableBehaviour> templateBehaviour =
        MakeRef<GraphicShaderTexturePlayableBehaviour>();
    /// The null playable when either name is empty.
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// Remembers the graphic's own material at the first weighted material clip and puts it back
/// when the graph goes away.
class GraphicMaterialPlayableMixerBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<GraphicMaterialPlayableMixerBehaviour>& type);
    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;
    void OnPlayableDestroy(const Playable& playable) override;

private:
    Handle<Graphic> m_Graphic;
    bool m_HasChangeMaterial = false;
    Ref<Material> m_DefaultMaterial;
};

/// A track of material clips, bound to an interface graphic.
class GraphicMaterialPlayableTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<GraphicMaterialPlayableTrack>& type);
    static void InitPlayable();
    static void OnBindTrack(Object* track, PlayableDirector* director, BindableObject* data,
                            GameObject* source);
    const TypeInfo* BindingType() const override;
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) override;
};

} // namespace Vantor
