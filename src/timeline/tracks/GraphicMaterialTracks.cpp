/*
 * Puts clip materials and global shader textures on a canvas graphic while a timeline plays, and
 * gives the graphic its earlier material back when the mixer is destroyed. The bind callback looks
 * the graphic up in the bound data by the track's name and passes it to the director; the
 * behaviours then receive the bound object as playerData. A material clip writes its curve values
 * into the shown material itself, while a texture clip holds just two property ids and leaves the
 * copying to the mixer. The mixer carries the graphic and the material snapshot from its frames to
 * its destruction.
 */
#include "timeline/tracks/GraphicMaterialTracks.h"

#include <algorithm>

#include "binding/data/BindableObject.h"
#include "engine/canvas/Graphic.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/tracks/TrackBinds.h"

namespace Vantor {

namespace {

// Accepts the component itself or the object carrying it, so callers need one null test. A dead
// object, another type or a GameObject without a Graphic gives null. The static_cast relies on
// GetComponent having searched by that same type.
Graphic* AsGraphic(Object* object) {
    if (!Vantor::IsAlive(object)) {
        return nullptr;
    }
    if (auto* graphic = dynamic_cast<Graphic*>(object)) {
        return graphic;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        return static_cast<Graphic*>(go->GetComponent(TypeOf<Graphic>()));
    }
    return nullptr;
}

// Writes the id back through the reference, so the string lookup runs once per property. An id of
// zero or more is used as it stands without reading the name, so code that changes a name must
// also set its id back to a negative value.
int32_t CachedId(int32_t& id, const std::string& name) {
    if (id < 0) {
        id = Shader::PropertyToID(name);
    }
    return id;
}

} // namespace

Playable GraphicMaterialPlayableAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    auto playable =
        ScriptPlayable<GraphicMaterialPlayableBehaviour>::Create(graph, templateBehaviour.Get());
    // The clip drives the asset's own material, not a copy of it.
    if (templateBehaviour != nullptr) {
        playable.GetBehaviour()->material = templateBehaviour->material;
    }
    return playable;
}

void GraphicMaterialPlayableBehaviour::ProcessFrame(const Playable& playable, const FrameData&,
                                                    Object* playerData) {
    Graphic* graphic = AsGraphic(playerData);
    if (graphic == nullptr) {
        return;
    }
    // Assigned on a difference only, so a steady clip doesn't set the same material again each
    // frame.
    if (graphic->material() != material.Get()) {
        graphic->SetMaterial(material.Get());
    }
    // Read back from the graphic, so the writes below go to what it now holds.
    Material* shown = graphic->material();
    if (shown == nullptr) {
        return;
    }
    double duration = playable.GetDuration();
    // A clip without a duration counts as being at its start, which avoids dividing by zero.
    float t = duration > 0.0 ? static_cast<float>(playable.GetTime() / duration) : 0.0f;
    // The curves are read slightly ahead: halfway through a 2 second clip t is 0.5 + 0.01 = 0.51,
    // and at time 0 it is 0.01. From 99% of the clip on, the clamp gives 1, so the curve's end
    // value is reached before the clip ends.
    t = std::clamp(t + 0.01f, 0.0f, 1.0f);
    for (FloatProperty& property : floatProperties) {
        shown->SetFloat(CachedId(property.propID, property.propName), property.curve.Evaluate(t));
    }
    for (Vector2Property& property : vector2Properties) {
        shown->SetVector(CachedId(property.propID, property.propName),
                         Vector4(property.curveX.Evaluate(t), property.curveY.Evaluate(t), 0, 0));
    }
    graphic->SetMaterialDirty();
}

Playable GraphicShaderTexturePlayableAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    // Both names are needed, one to read from and one to write to. The mixer passes over the null
    // playable with its IsValid test.
    if (templateBehaviour == nullptr || templateBehaviour->texturePropName.empty() ||
        templateBehaviour->shaderPropName.empty()) {
        return Playable::Null();
    }
    return ScriptPlayable<GraphicShaderTexturePlayableBehaviour>::Create(graph,
                                                                         templateBehaviour.Get());
}

// Resolves the names once; the mixer reads just the ids, so a name changed afterwards has no
// effect on this behaviour.
void GraphicShaderTexturePlayableBehaviour::OnPlayableCreate(const Playable&) {
    m_TexturePropID = Shader::PropertyToID(texturePropName);
    m_ShaderPropID = Shader::PropertyToID(shaderPropName);
}

void GraphicMaterialPlayableMixerBehaviour::ProcessFrame(const Playable& playable, const FrameData&,
                                                         Object* playerData) {
    Graphic* graphic = AsGraphic(playerData);
    // Kept because OnPlayableDestroy receives no playerData; the handle tells it there whether the
    // graphic still exists.
    m_Graphic = graphic;
    if (graphic == nullptr) {
        return;
    }
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        Playable input = playable.GetInput(i);
        if (!input.IsValid() || playable.GetInputWeight(i) <= 0.0f) {
            continue;
        }
        PlayableBehaviour* behaviour = input.GetBehaviour();
        if (dynamic_cast<GraphicMaterialPlayableBehaviour*>(behaviour) != nullptr) {
            // One snapshot serves the mixer's whole life, since a later one could record a clip's
            // material as the one to restore. The flag is separate from the reference because null
            // is a possible snapshot too.
            if (!m_HasChangeMaterial) {
                m_DefaultMaterial = graphic->material();
                m_HasChangeMaterial = true;
            }
        } else if (auto* texture =
                       dynamic_cast<GraphicShaderTexturePlayableBehaviour*>(behaviour)) {
            // The copy is repeated each weighted frame, so it follows a global texture that is
            // replaced during the clip.
            if (Material* shown = graphic->material()) {
                shown->SetTexture(texture->shaderPropID(),
                                  Shader::GetGlobalTexture(texture->texturePropID()));
                graphic->SetMaterialDirty();
            }
        }
    }
}

// Restores only if a snapshot was taken, so a track with nothing but texture clips never touches
// the material assignment. Clearing both members makes a second call harmless.
void GraphicMaterialPlayableMixerBehaviour::OnPlayableDestroy(const Playable&) {
    Graphic* graphic = m_Graphic.TryGet();
    if (m_HasChangeMaterial && graphic != nullptr) {
        graphic->SetMaterial(m_DefaultMaterial.Get());
    }
    m_HasChangeMaterial = false;
    m_DefaultMaterial = nullptr;
}

void GraphicMaterialPlayableTrack::InitPlayable() {
    PlayableManager::RegisterCustomBind(&TypeOf<GraphicMaterialPlayableTrack>(), &OnBindTrack);
}

void GraphicMaterialPlayableTrack::OnBindTrack(Object* bindSourceObject, PlayableDirector* director,
                                               BindableObject* data, GameObject*) {
    auto* track = dynamic_cast<GraphicMaterialPlayableTrack*>(bindSourceObject);
    if (track == nullptr || !Vantor::IsAlive(director) || !TrackBinds::BindsFromData(track)) {
        return;
    }
    // The track's name is the key into the data. Without an entry the director keeps its present
    // binding; an object without a Graphic binds null, and the mixer then returns early.
    if (GameObject* go = TrackBinds::DataObject(data, track->name)) {
        director->SetGenericBinding(track, AsGraphic(go));
    }
}

const TypeInfo* GraphicMaterialPlayableTrack::BindingType() const {
    return &TypeOf<Graphic>();
}

Playable GraphicMaterialPlayableTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*,
                                                        int inputCount) {
    return ScriptPlayable<GraphicMaterialPlayableMixerBehaviour>::Create(graph, inputCount);
}

// Descriptions.

void GraphicMaterialPlayableBehaviour::FloatProperty::Describe(TypeBuilder<FloatProperty>& type) {
    type.Field("desc", &FloatProperty::desc, Stored | Script)
        .Field("propName", &FloatProperty::propName, Stored | Script)
        .Field("propID", &FloatProperty::propID, Stored | Script)
        .Field("curve", &FloatProperty::curve, Stored | Script);
}

void GraphicMaterialPlayableBehaviour::Vector2Property::Describe(
    TypeBuilder<Vector2Property>& type) {
    type.Field("desc", &Vector2Property::desc, Stored | Script)
        .Field("propName", &Vector2Property::propName, Stored | Script)
        .Field("propID", &Vector2Property::propID, Stored | Script)
        .Field("curveX", &Vector2Property::curveX, Stored | Script)
        .Field("curveY", &Vector2Property::curveY, Stored | Script);
}

void GraphicMaterialPlayableBehaviour::Describe(
    TypeBuilder<GraphicMaterialPlayableBehaviour>& type) {
    using B = GraphicMaterialPlayableBehaviour;
    type.Base<PlayableBehaviour>()
        .Constructor<>()
        .Field("material", &B::material, Stored | Script)
        .Field("floatProperties", &B::floatProperties, Stored | Script)
        .Field("vector2Properties", &B::vector2Properties, Stored | Script);
}

void GraphicMaterialPlayableAsset::Describe(TypeBuilder<GraphicMaterialPlayableAsset>& type) {
    // Published as "template", which is a reserved word in C++, so the member needs another name.
    type.Base<PlayableAsset>().Constructor<>().Field(
        "template", &GraphicMaterialPlayableAsset::templateBehaviour, Stored | Script);
}

void GraphicShaderTexturePlayableBehaviour::Describe(
    TypeBuilder<GraphicShaderTexturePlayableBehaviour>& type) {
    using B = GraphicShaderTexturePlayableBehaviour;
    // The ids are exposed through getters and not marked Stored, as OnPlayableCreate derives them
    // from the two names.
    type.Base<PlayableBehaviour>()
        .Constructor<>()
        .Field("texturePropName", &B::texturePropName, Stored | Script)
        .Field("shaderPropName", &B::shaderPropName, Stored | Script)
        .Property("texturePropID", &B::texturePropID, Script)
        .Property("shaderPropID", &B::shaderPropID, Script);
}

void GraphicShaderTexturePlayableAsset::Describe(
    TypeBuilder<GraphicShaderTexturePlayableAsset>& type) {
    type.Base<PlayableAsset>().Constructor<>().Field(
        "template", &GraphicShaderTexturePlayableAsset::templateBehaviour, Stored | Script);
}

void GraphicMaterialPlayableMixerBehaviour::Describe(
    TypeBuilder<GraphicMaterialPlayableMixerBehaviour>& type) {
    type.Base<PlayableBehaviour>();
}

void GraphicMaterialPlayableTrack::Describe(TypeBuilder<GraphicMaterialPlayableTrack>& type) {
    using T = GraphicMaterialPlayableTrack;
    type.Base<TrackAsset>()
        .Method("InitPlayable", &T::InitPlayable, Script)
        .Method("OnBindTrack", &T::OnBindTrack, Script);
}

} // namespace Vantor
