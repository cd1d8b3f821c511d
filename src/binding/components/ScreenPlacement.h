#pragma once

#include <cstdint>
#include <string>

#include "binding/components/ProvidedData.h"
#include "binding/components/TypedStoredEvents.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/StoredEvent.h"
#include "engine/scene/Transform.h"

namespace Vantor {

class Camera;
class Canvas;
class RawImage;
class Renderer;
class SkeletonBindHelper;
class Texture;

/// The first enabled camera that carries the interface camera adapter, or none.
Camera* FindUICamera();

/// Reports where a world point lands on the screen whenever that changes, for scripts and
/// stored calls.
class BindWorldPositionToScreenPosition final : public Behaviour {
public:
    static void Describe(TypeBuilder<BindWorldPositionToScreenPosition>& type);

    enum class PointType : int32_t { Transform = 0, Renderer = 1 };
    enum class ScreenPosType : int32_t { Default = 0, Center = 1 };

    Handle<Camera> theCamera; ///< Unset: the main camera, taken before the first frame.
    PointType pointType = PointType::Transform;
    Handle<Transform> bindPoint;
    Vector3 bindOffset; ///< In `bindPoint`'s local space.
    Handle<Renderer> bindRenderer;
    ScreenPosType screenPosType = ScreenPosType::Default;
    Vector2Event onScreenPosChanged;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Vector2 m_LastScreenPos{-1.0f, -1.0f};
};

void Describe(TypeBuilder<BindWorldPositionToScreenPosition::PointType>& type);
void Describe(TypeBuilder<BindWorldPositionToScreenPosition::ScreenPosType>& type);

/// Gives its canvas the main camera each time it is enabled.
class BindMainCamraToCanvas final : public Behaviour {
public:
    static void Describe(TypeBuilder<BindMainCamraToCanvas>& type);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Handle<Canvas> m_Canvas;
};

/// Gives its canvas the interface camera, and again while the canvas has none.
class BindUICameraToCanvas final : public Behaviour {
public:
    static void Describe(TypeBuilder<BindUICameraToCanvas>& type);

protected:
    void Awake() override;
    void Update() override;

private:
    Handle<Canvas> m_Canvas;
};

/// Keeps its rectangle the largest of an aspect ratio that fits its parent.
class BindRectTransformSizeToAspect final : public Behaviour {
public:
    static void Describe(TypeBuilder<BindRectTransformSizeToAspect>& type);

    Vector2 aspect{9.0f, 16.0f};

    void Refresh();

protected:
    void Awake() override { Refresh(); }
    void Update() override { Refresh(); }
};

/// Turns its object to face away from the main camera, turned further by an offset.
class BindRotationToCamera final : public Behaviour {
public:
    static void Describe(TypeBuilder<BindRotationToCamera>& type);

    Vector3 offsetAngle; ///< Euler degrees.

    void Refresh();

protected:
    void Start() override { Refresh(); }
    void LateUpdate() override { Refresh(); }
};

/// Carries its object with the main camera, at an offset.
class BindTransformToCamera final : public Behaviour {
public:
    static void Describe(TypeBuilder<BindTransformToCamera>& type);

    Vector3 posOffset;
    Vector3 angleOffset; ///< Euler degrees.

    void Refresh();

protected:
    void Start() override { Refresh(); }
    void LateUpdate() override { Refresh(); }
};

/// Scales its object up on screens wider than an aspect ratio.
class BindScaleByScreenAspectRatio final : public Behaviour {
public:
    static void Describe(TypeBuilder<BindScaleByScreenAspectRatio>& type);

    float XRatio = 1.0f;
    float YRatio = 2.0f;

protected:
    void Awake() override { TakeRatios(); }
    void Update() override;

private:
    /// clamp(`XRatio` / `YRatio`, 0, 1), taken again whenever the ratios are edited.
    void TakeRatios();

    float m_AspectRatio = 0.5f;
    Vector2 m_TakenRatios;
};

/// Scales its object by the screen's size against a reference size when enabled.
class BindScaleByScreenSize final : public Behaviour {
public:
    static void Describe(TypeBuilder<BindScaleByScreenSize>& type);

    float sizeY = 0.85f;
    float screenY = 1136.0f;
    float screenX = 640.0f;

    /// Screen width / `screenX` x (`screenY` / screen height).
    float CalcScaleSize() const;

protected:
    void OnEnable() override;
};

/// Places its object at a scene object that its provider's data names, optionally at a bind
/// point of a character.
class BindPositionFromGameObject final : public Behaviour {
public:
    static void Describe(TypeBuilder<BindPositionFromGameObject>& type);

    Handle<GameObject> dataProvider; ///< Unset: its own object.
    std::string gameObjectKey;
    std::string pointName;
    bool bindPos = true;
    Vector3 bindPosOffset;
    bool bindAngle = true;
    Vector3 bindAngleOffset;
    bool bindOnce = true; ///< Placed once before the first frame; cleared: every frame.

    void StopUpdateBind() { bindOnce = true; }
    void Refresh();

protected:
    void Start() override { Refresh(); }
    void Update() override;

private:
    ProvidedData m_Data;
};

/// The six world directions of a transform.
enum class BindAxis : int32_t { X = 0, NegX = 1, Y = 2, NegY = 3, Z = 4, NegZ = 5 };

void Describe(TypeBuilder<BindAxis>& type);
Vector3 AxisOf(const Transform& transform, BindAxis axis);

/// Scales one bind point of a character by the angle between two bone directions: an eyeball
/// that grows as the head turns.
class BindTransformAngleToScale final : public Behaviour {
public:
    static void Describe(TypeBuilder<BindTransformAngleToScale>& type);

    using Axis = BindAxis;

    std::string source = "Bip001 Head";
    Axis sourceAxis = Axis::NegZ;
    std::string target = "L_eyeBall_Adjust";
    Axis targetAxis = Axis::NegY;
    Vector2 angleMinMax{0.0f, 90.0f};
    Vector2 scaleMinMax{1.0f, 1.2f};

    float angle() const noexcept { return m_Angle; }
    float scale() const noexcept { return m_Scale; }
    Transform* sourceTransform() const { return m_Source.TryGet(); }
    Transform* targetTransform() const { return m_Target.TryGet(); }
    void Refresh();

protected:
    void Awake() override;
    void LateUpdate() override { Refresh(); }

private:
    float m_Angle = 0.0f;
    float m_Scale = 1.0f;
    Handle<SkeletonBindHelper> m_Helper;
    Handle<Transform> m_Source;
    Handle<Transform> m_Target;
};

/// Shows a global shader texture in the raw image of its object, optionally cropped to its
/// width.
class BindShaderGlobalTextureToRawImage final : public Behaviour {
public:
    static void Describe(TypeBuilder<BindShaderGlobalTextureToRawImage>& type);

    std::string texturePropName = "_ScreenRT1";
    bool autoScale = false;

    /// Kept for scripts; it changes nothing that is shown.
    void Rebind() {}
    void Refresh();

protected:
    void Awake() override;
    void Update() override { Refresh(); }
    void OnDestroy() override;

private:
    Handle<RawImage> m_RawImage;
};

/// Shows a texture in the raw image of its object, cut to the region that the texture UV rect
/// database stores for an id in its group.
class BindUVRectToRawImage final : public Behaviour {
public:
    static void Describe(TypeBuilder<BindUVRectToRawImage>& type);

    std::string key; ///< The group of UV rectangles.

    void Set(const std::string& id, Texture* texture);

private:
    Handle<RawImage> m_RawImage;
};

} // namespace Vantor
