/*
 * Copies component values into shader properties of a graphic's material, either as a fixed value
 * per bind or from curves played over time. A bind looks up its graphic and property id in Awake;
 * Update then goes through Bind, which finds the material and hands it to the subclass's Write.
 * The animation player works alone: Refresh derives ids and length from the animation list, Play
 * starts the clock, and Update passes the time to Simulate. The graphic is held by handle and
 * looked up again at each write, so a missing graphic or material just skips the write.
 */
#include "dialogue/presentation/GraphicMaterialBinds.h"

#include "engine/core/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

Graphic* GraphicOf(GameObject* object) {
    return object ? object->GetComponent<Graphic>() : nullptr;
}

} // namespace

void GraphicMaterialBindBase::Describe(TypeBuilder<GraphicMaterialBindBase>& type) {
    using B = GraphicMaterialBindBase;
    type.Base<Behaviour>()
        .Field("key", &B::key, Stored | Script)
        .Method("Bind", &B::Bind, Script)
        .Method("SetTarget", &B::SetTarget, Script);
}

void GraphicMaterialBindBase::Awake() {
    m_Graphic = GraphicOf(gameObject());
    // The id is taken from the key only here, so a key changed after waking has no effect on later
    // writes.
    m_ID = Shader::PropertyToID(key);
}

void GraphicMaterialBindBase::Bind() {
    Graphic* graphic = m_Graphic.TryGet();
    Material* material = graphic ? graphic->material() : nullptr;
    if (material != nullptr) {
        Write(*material);
    }
}

void GraphicMaterialBindBase::SetTarget(GameObject* target) {
    if (target != nullptr) {
        // A null target keeps the current graphic, but a target that has no Graphic empties the
        // handle, and Bind then writes nothing until another target is set.
        m_Graphic = GraphicOf(target);
    }
}

void GraphicMaterialFloatBind::Describe(TypeBuilder<GraphicMaterialFloatBind>& type) {
    type.Base<GraphicMaterialBindBase>().Field("value", &GraphicMaterialFloatBind::value,
                                               Stored | Script);
}

void GraphicMaterialFloatBind::Write(Material& material) {
    material.SetFloat(m_ID, value);
}

void GraphicMaterialColorBind::Describe(TypeBuilder<GraphicMaterialColorBind>& type) {
    type.Base<GraphicMaterialBindBase>().Field("value", &GraphicMaterialColorBind::value,
                                               Stored | Script);
}

void GraphicMaterialColorBind::Write(Material& material) {
    material.SetColor(m_ID, value);
}

void GraphicMaterialVectorBind::Describe(TypeBuilder<GraphicMaterialVectorBind>& type) {
    type.Base<GraphicMaterialBindBase>().Field("value", &GraphicMaterialVectorBind::value,
                                               Stored | Script);
}

void GraphicMaterialVectorBind::Write(Material& material) {
    material.SetVector(m_ID, value);
}

void GraphicMaterialTextureScaleOffsetBind::Describe(
    TypeBuilder<GraphicMaterialTextureScaleOffsetBind>& type) {
    using B = GraphicMaterialTextureScaleOffsetBind;
    type.Base<GraphicMaterialBindBase>()
        .Field("scale", &B::scale, Stored | Script)
        .Field("offset", &B::offset, Stored | Script);
}

void GraphicMaterialTextureScaleOffsetBind::Write(Material& material) {
    material.SetTextureScale(m_ID, scale);
    material.SetTextureOffset(m_ID, offset);
}

void GraphicMaterialAnimationPlayer::Animation::Describe(TypeBuilder<Animation>& type) {
    // The id is open to scripts but not stored, since Refresh works it out again from the name.
    type.Field("name", &Animation::name, Stored | Script)
        .Field("delay", &Animation::delay, Stored | Script)
        .Field("curve", &Animation::curve, Stored | Script)
        .Field("id", &Animation::id, Script)
        .Constructor<>();
}

void GraphicMaterialAnimationPlayer::Describe(TypeBuilder<GraphicMaterialAnimationPlayer>& type) {
    using P = GraphicMaterialAnimationPlayer;
    type.Base<Behaviour>()
        .Field("animations", &P::animations, Stored | Script)
        .Property("length", &P::length, Script)
        .Property("playing", &P::playing, Script)
        .Method("Play", &P::Play, Script)
        .Method("Stop", &P::Stop, Script)
        .Method("Simulate", &P::Simulate, Script)
        .Method("SetTarget", &P::SetTarget, Script)
        .Method("Refresh", &P::Refresh, Script);
}

void GraphicMaterialAnimationPlayer::Awake() {
    m_Graphic = GraphicOf(gameObject());
    Refresh();
}

// Simulate relies on the ids set here, so call this again after changing the animations or their
// names. The length is the latest end of any curve: a delay of 0.5 with a last key at 1.0 ends at
// 1.5, and beats an undelayed curve ending at 1.2.
void GraphicMaterialAnimationPlayer::Refresh() {
    m_Length = 0.0f;
    for (Animation& animation : animations) {
        animation.id = Shader::PropertyToID(animation.name);
        // An empty curve has no last key to index; it still gets its id but adds nothing to the
        // length.
        if (animation.curve.length() > 0) {
            float last = animation.curve[animation.curve.length() - 1].time;
            m_Length = std::max(m_Length, animation.delay + last);
        }
    }
}

void GraphicMaterialAnimationPlayer::Play() {
    m_Time = 0.0f;
    m_Playing = true;
}

// The material keeps the values written last; only the clock goes back to 0.
void GraphicMaterialAnimationPlayer::Stop() {
    m_Time = 0.0f;
    m_Playing = false;
}

void GraphicMaterialAnimationPlayer::Simulate(float time) {
    Graphic* graphic = m_Graphic.TryGet();
    Material* material = graphic ? graphic->material() : nullptr;
    if (material == nullptr) {
        return;
    }
    for (const Animation& animation : animations) {
        // Animations still in their delay are written too, with a negative curve time: at time 0.2
        // a delay of 0.5 evaluates the curve at -0.3.
        material->SetFloat(animation.id, animation.curve.Evaluate(time - animation.delay));
    }
}

void GraphicMaterialAnimationPlayer::SetTarget(GameObject* target) {
    if (target != nullptr) {
        m_Graphic = GraphicOf(target);
    }
}

void GraphicMaterialAnimationPlayer::Update() {
    if (!m_Playing) {
        return;
    }
    // Writing before advancing makes the first update after Play show time 0. The clock is not
    // compared with m_Length, so playing stays true until Stop, which OnDisable also calls.
    Simulate(m_Time);
    m_Time += Time::deltaTime();
}

} // namespace Vantor
