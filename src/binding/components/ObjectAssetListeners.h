#pragma once

#include <string>

#include "binding/components/BindTargets.h"
#include "binding/listeners/BindValueListener.h"
#include "engine/core/Vector3.h"
#include "engine/scene/StoredEvent.h"

namespace Vantor {

class Canvas;
class Graphic;
class RawImage;
class Renderer;
class SpriteRenderer;
class Transform;

/// What `BindGameObjectToTransform` copies. The values are those of stored templates.
enum class BindTransformType : int32_t {
    PosAndRotation = 0,
    Pos = 1,
    Rotation = 2,
};

/// Follows the bound scene object, or one of its skeleton's bind points, every frame (or once
/// per value with `updateOnce`), with an offset.
class BindGameObjectToTransform : public BindGameObjectListener {
public:
    using Type = BindTransformType;

    static void Describe(TypeBuilder<BindGameObjectToTransform>& type);

    bool updateOnce = false;
    std::string bindPoint;
    Vector3 offset;
    bool offsetUseSource = false;
    bool rotateUseSource = false;
    Type type = Type::PosAndRotation;

protected:
    void OnUpdate(Handle<GameObject> value, Handle<GameObject>) override;
    void Update() override;

private:
    void Place();

    Handle<Transform> m_Source;
    Handle<Transform> m_Point;
    bool m_FirstFrame = true;
};

/// Takes the bound scene object as its child, at a set local place unless it keeps its world
/// place.
class BindGameObjectToAsChild : public BindGameObjectListener {
public:
    static void Describe(TypeBuilder<BindGameObjectToAsChild>& type);

    Vector3 localPosition;
    Vector3 localAngle; ///< Euler degrees.
    bool worldPositionStays = false;

protected:
    void OnUpdate(Handle<GameObject> value, Handle<GameObject>) override;
};

/// Gives the canvas of its scene object the bound object's camera as its world camera.
class BindGameObjectToCanvas : public BindGameObjectListener {
public:
    static void Describe(TypeBuilder<BindGameObjectToCanvas>& type);

protected:
    void OnUpdate(Handle<GameObject> value, Handle<GameObject>) override;

private:
    OwnComponent<Canvas> m_Canvas;
};

/// Passes the bound object's camera, or none, to a stored event.
class BindGameObjectCameraToEngineEvent : public BindGameObjectListener {
public:
    static void Describe(TypeBuilder<BindGameObjectCameraToEngineEvent>& type);

    StoredEvent onValueChanged; ///< Takes a camera.

protected:
    void OnUpdate(Handle<GameObject> value, Handle<GameObject>) override;
};

/// Passes the bound object's transform, or none, to a stored event.
class BindGameObjectTransformToEngineEvent : public BindGameObjectListener {
public:
    static void Describe(TypeBuilder<BindGameObjectTransformToEngineEvent>& type);

    StoredEvent onValueChanged; ///< Takes a transform.

protected:
    void OnUpdate(Handle<GameObject> value, Handle<GameObject>) override;
};

/// Puts a bound texture into a texture property of the interface graphic's material.
class BindObjectToGraphicMaterialTexture : public BindAssetListener {
public:
    static void Describe(TypeBuilder<BindObjectToGraphicMaterialTexture>& type);

    std::string textureName = "_MainTex";

protected:
    void OnUpdate(Ref<Object> value, Ref<Object>) override;

private:
    OwnComponent<Graphic> m_Graphic;
    int m_TextureId = -1;
};

/// Puts a bound texture into a texture property of the selected renderer materials.
class BindObjectToRendererMaterialTexture : public BindAssetListener {
public:
    static void Describe(TypeBuilder<BindObjectToRendererMaterialTexture>& type);

    int32_t matIndex = -1;
    std::string textureName = "_MainTex";

protected:
    void OnUpdate(Ref<Object> value, Ref<Object>) override;

private:
    OwnComponent<Renderer> m_Renderer;
    int m_TextureId = -1;
};

/// Shows a bound texture in the raw image; anything else clears it.
class BindObjectToRawImageTexture : public BindAssetListener {
public:
    static void Describe(TypeBuilder<BindObjectToRawImageTexture>& type);

protected:
    void OnUpdate(Ref<Object> value, Ref<Object>) override;

private:
    OwnComponent<RawImage> m_Image;
};

/// Shows a bound sprite in the sprite renderer; anything else clears it.
class BindObjectToSpriteRenderer : public BindAssetListener {
public:
    static void Describe(TypeBuilder<BindObjectToSpriteRenderer>& type);

protected:
    void OnUpdate(Ref<Object> value, Ref<Object>) override;

private:
    OwnComponent<SpriteRenderer> m_Renderer;
};

void Describe(TypeBuilder<BindTransformType>& type);

} // namespace Vantor
