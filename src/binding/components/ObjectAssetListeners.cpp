/*
 * Passes a bound scene object or asset on to whatever shows it: this object's transform, a child
 * slot, a canvas, a graphic, a renderer or a stored event. Each listener does its work in
 * OnUpdate, which receives the new value and first resolves it to the transform, camera, texture
 * or sprite that it needs. Listeners with a target component look it up on their own object
 * through an OwnComponent member and do nothing when it is missing. BindGameObjectToTransform
 * alone goes on working after OnUpdate, since its Update places the transform again from the
 * handles that OnUpdate left behind.
 */
#include "binding/components/ObjectAssetListeners.h"

#include "character/SkeletonBind.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Transform.h"

namespace Vantor {

void Describe(TypeBuilder<BindTransformType>& type) {
    type.Value("PosAndRotation", BindTransformType::PosAndRotation)
        .Value("Pos", BindTransformType::Pos)
        .Value("Rotation", BindTransformType::Rotation);
}

void BindGameObjectToTransform::Describe(TypeBuilder<BindGameObjectToTransform>& type) {
    using Self = BindGameObjectToTransform;
    // Only the settings are registered. m_Source, m_Point and m_FirstFrame are working state that
    // OnUpdate sets anew for each value.
    type.Base<BindGameObjectListener>()
        .Field("updateOnce", &Self::updateOnce, Stored | Script)
        .Field("bindPoint", &Self::bindPoint, Stored | Script)
        .Field("offset", &Self::offset, Stored | Script)
        .Field("offsetUseSource", &Self::offsetUseSource, Stored | Script)
        .Field("rotateUseSource", &Self::rotateUseSource, Stored | Script)
        .Field("type", &Self::type, Stored | Script);
}

// Resolves the value into a source (the object itself) and a point (the source or a named place on
// it), then places at once instead of waiting for the next Update. A null value empties both
// handles, so Place returns early and this transform stays where it was.
void BindGameObjectToTransform::OnUpdate(Handle<GameObject> value, Handle<GameObject>) {
    m_FirstFrame = true;
    GameObject* go = value.TryGet();
    m_Source = go ? go->transform() : nullptr;
    m_Point = m_Source;
    if (go && !bindPoint.empty()) {
        // Without a bind helper the object itself is the point, even if a child has the name.
        if (SkeletonBindHelper* helper = FindBindHelper(*go->transform())) {
            // The helper's bind points win over a child with the same name. If neither exists,
            // m_Point keeps the object's own transform from above.
            Transform* found = helper->FindBind(bindPoint);
            if (!found) {
                found = go->transform()->Find(bindPoint);
            }
            if (found) {
                m_Point = found;
            }
        }
    }
    Place();
}

// Writes position, rotation or both, as type selects. m_FirstFrame is cleared only at the end, so
// a call that finds no point does not use up the single placement of updateOnce.
void BindGameObjectToTransform::Place() {
    Transform* point = m_Point.TryGet();
    if (!point) {
        return;
    }
    Transform* source = m_Source.TryGet();
    Vector3 position = point->TransformPoint(offset);
    // By default the offset is in the point's own space. Here it is taken in the source's space
    // but still starts from the point, so an animated bone does not swing it around. Without a
    // source it is a plain world offset: a point at (1, 1, 0) with offset (0, 2, 0) gives (1, 3,
    // 0).
    if (offsetUseSource) {
        position = point->position() + (source ? source->TransformVector(offset) : offset);
    }
    Quaternion rotation = rotateUseSource && source ? source->rotation() : point->rotation();
    Transform* own = transform();
    switch (type) {
    case Type::Pos:
        own->SetPosition(position);
        break;
    case Type::Rotation:
        own->SetRotation(rotation);
        break;
    case Type::PosAndRotation:
        own->SetPositionAndRotation(position, rotation);
        break;
    }
    m_FirstFrame = false;
}

void BindGameObjectToTransform::Update() {
    // With updateOnce set, the placement made by OnUpdate has already cleared m_FirstFrame, so
    // nothing more happens until another value sets it again.
    if (!m_Point || (updateOnce && !m_FirstFrame)) {
        return;
    }
    Place();
}

void BindGameObjectToAsChild::Describe(TypeBuilder<BindGameObjectToAsChild>& type) {
    using Self = BindGameObjectToAsChild;
    type.Base<BindGameObjectListener>()
        .Field("localPosition", &Self::localPosition, Stored | Script)
        .Field("localAngle", &Self::localAngle, Stored | Script)
        .Field("worldPositionStays", &Self::worldPositionStays, Stored | Script);
}

// A null value changes nothing here, so a child taken earlier keeps this parent.
void BindGameObjectToAsChild::OnUpdate(Handle<GameObject> value, Handle<GameObject>) {
    GameObject* go = value.TryGet();
    if (!go) {
        return;
    }
    Transform* child = go->transform();
    child->SetParent(transform(), worldPositionStays);
    // Must follow SetParent, because local position and angles are relative to the parent the
    // child has by then. When the world place is kept, writing them would move the child away from
    // it.
    if (!worldPositionStays) {
        child->SetLocalPosition(localPosition);
        child->SetLocalEulerAngles(localAngle);
    }
}

void BindGameObjectToCanvas::Describe(TypeBuilder<BindGameObjectToCanvas>& type) {
    type.Base<BindGameObjectListener>();
}

void BindGameObjectToCanvas::OnUpdate(Handle<GameObject> value, Handle<GameObject>) {
    if (Canvas* canvas = m_Canvas.Find(*this)) {
        GameObject* go = value.TryGet();
        // An object without a camera, like a null object, clears the canvas's world camera instead
        // of leaving the previous one in use.
        canvas->SetWorldCamera(go ? go->GetComponent<Camera>() : nullptr);
    }
}

void BindGameObjectCameraToEngineEvent::Describe(
    TypeBuilder<BindGameObjectCameraToEngineEvent>& type) {
    type.Base<BindGameObjectListener>().Field(
        "onValueChanged", &BindGameObjectCameraToEngineEvent::onValueChanged, Stored | Script);
}

void BindGameObjectCameraToEngineEvent::OnUpdate(Handle<GameObject> value, Handle<GameObject>) {
    GameObject* go = value.TryGet();
    Camera* camera = go ? go->GetComponent<Camera>() : nullptr;
    // Invoked for a null object too, so receivers must accept a null camera and can use it to drop
    // the one they hold.
    onValueChanged.Invoke(camera);
}

void BindGameObjectTransformToEngineEvent::Describe(
    TypeBuilder<BindGameObjectTransformToEngineEvent>& type) {
    type.Base<BindGameObjectListener>().Field(
        "onValueChanged", &BindGameObjectTransformToEngineEvent::onValueChanged, Stored | Script);
}

void BindGameObjectTransformToEngineEvent::OnUpdate(Handle<GameObject> value, Handle<GameObject>) {
    GameObject* go = value.TryGet();
    Transform* found = go ? go->transform() : nullptr;
    // As with the camera event, null is sent on when the object is gone.
    onValueChanged.Invoke(found);
}

void BindObjectToGraphicMaterialTexture::Describe(
    TypeBuilder<BindObjectToGraphicMaterialTexture>& type) {
    type.Base<BindAssetListener>().Field(
        "textureName", &BindObjectToGraphicMaterialTexture::textureName, Stored | Script);
}

void BindObjectToGraphicMaterialTexture::OnUpdate(Ref<Object> value, Ref<Object>) {
    Graphic* graphic = m_Graphic.Find(*this);
    if (!graphic) {
        return;
    }
    // The property id is resolved once, when the graphic is first found, and then kept. Changing
    // textureName after that has no effect on this component.
    if (m_Graphic.JustFound() && m_TextureId == -1) {
        m_TextureId = Shader::PropertyToID(textureName);
    }
    auto* texture = dynamic_cast<Texture*>(value.Get());
    Material* material = graphic->material();
    // A value that is no texture leaves the material's present texture in place. After a change
    // the graphic has to be marked dirty to take up the altered material.
    if (texture && material) {
        material->SetTexture(m_TextureId, texture);
        graphic->SetMaterialDirty();
    }
}

void BindObjectToRendererMaterialTexture::Describe(
    TypeBuilder<BindObjectToRendererMaterialTexture>& type) {
    using Self = BindObjectToRendererMaterialTexture;
    type.Base<BindAssetListener>()
        .Field("matIndex", &Self::matIndex, Stored | Script)
        .Field("textureName", &Self::textureName, Stored | Script);
}

void BindObjectToRendererMaterialTexture::OnUpdate(Ref<Object> value, Ref<Object>) {
    Renderer* renderer = m_Renderer.Find(*this);
    if (!renderer) {
        return;
    }
    // Resolved on the first find only, as in the graphic listener, so textureName has to be set
    // before the first value arrives.
    if (m_Renderer.JustFound() && m_TextureId == -1) {
        m_TextureId = Shader::PropertyToID(textureName);
    }
    auto* texture = dynamic_cast<Texture*>(value.Get());
    if (!texture) {
        return;
    }
    // matIndex decides through SelectMaterials which of the renderer's materials are written, and
    // each of those gets the same texture under the same id.
    for (const Ref<Material>& material : SelectMaterials(*renderer, matIndex)) {
        material->SetTexture(m_TextureId, texture);
    }
}

void BindObjectToRawImageTexture::Describe(TypeBuilder<BindObjectToRawImageTexture>& type) {
    type.Base<BindAssetListener>();
}

void BindObjectToRawImageTexture::OnUpdate(Ref<Object> value, Ref<Object>) {
    if (RawImage* image = m_Image.Find(*this)) {
        // A failed cast gives null, which is passed on as it is; the two material listeners keep
        // the old texture in that case.
        image->SetTexture(dynamic_cast<Texture*>(value.Get()));
    }
}

void BindObjectToSpriteRenderer::Describe(TypeBuilder<BindObjectToSpriteRenderer>& type) {
    type.Base<BindAssetListener>();
}

void BindObjectToSpriteRenderer::OnUpdate(Ref<Object> value, Ref<Object>) {
    if (SpriteRenderer* renderer = m_Renderer.Find(*this)) {
        renderer->SetSprite(dynamic_cast<Sprite*>(value.Get()));
    }
}

} // namespace Vantor
