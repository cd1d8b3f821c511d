/*
 * Small behaviours that fit transforms, rectangles, canvases and raw images to cameras, the screen
 * size, bound data, bones or a global shader texture. Some work by themselves in Awake, OnEnable,
 * Update or LateUpdate; others gather their work in a Refresh that scripts can call as well.
 * Components and bones found in Awake are kept in handles and tested again at each use, so a
 * missing target makes the step do nothing. Main and UI cameras are mostly looked up at the time
 * of use, because they can change while these objects live.
 */
#include "binding/components/ScreenPlacement.h"

#include <cmath>

#include "character/SkeletonBind.h"
#include "dialogue/sound/TextureUVRectDatabase.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "render/pipeline/QKCameraAdapters.h"
#include "stage/cameras/CameraPriority.h"

namespace Vantor {

// Goes through all cameras on each call and returns the first whose object carries a QKUICamera,
// or null when there is none.
Camera* FindUICamera() {
    for (Camera* camera : Camera::allCameras()) {
        if (camera->gameObject()->GetComponent<QKUICamera>() != nullptr) {
            return camera;
        }
    }
    return nullptr;
}

namespace {

/// The first skeleton bind helper among go and its active children.
SkeletonBindHelper* HelperBelow(GameObject& go) {
    return static_cast<SkeletonBindHelper*>(
        go.GetComponentInChildren(TypeOf<SkeletonBindHelper>(), false));
}

} // namespace

// A camera set beforehand is kept. The main camera is taken only once, so a later change of main
// camera is not followed.
void BindWorldPositionToScreenPosition::Start() {
    if (!theCamera) {
        theCamera = Camera::main();
    }
}

// Projects the chosen point each frame but reports it only when the result differs from the last
// one sent, so receivers are not called while nothing moves.
void BindWorldPositionToScreenPosition::LateUpdate() {
    Camera* camera = theCamera.TryGet();
    if (camera == nullptr) {
        return;
    }
    Vector3 world;
    if (pointType == PointType::Transform) {
        Transform* point = bindPoint.TryGet();
        if (point == nullptr) {
            return;
        }
        world = point->TransformPoint(bindOffset);
    } else {
        Renderer* renderer = bindRenderer.TryGet();
        if (renderer == nullptr) {
            return;
        }
        // The centre of the renderer's bounds is used as it is; bindOffset applies only to the
        // transform case.
        world = renderer->bounds().center;
    }
    Vector3 projected = camera->WorldToScreenPoint(world);
    Vector2 screen(projected.x, projected.y);
    // Moves the origin from the screen's corner to its middle. On a 1920 by 1080 screen the point
    // (1000, 500) becomes (40, -40). The halves are whole numbers, so a height of 1081 also
    // subtracts 540.
    if (screenPosType == ScreenPosType::Center) {
        screen.x -= static_cast<float>(Screen::width() / 2);
        screen.y -= static_cast<float>(Screen::height() / 2);
    }
    if (screen != m_LastScreenPos) {
        m_LastScreenPos = screen;
        onScreenPosChanged.Invoke(screen);
    }
}

void BindMainCamraToCanvas::Awake() {
    m_Canvas = gameObject()->GetComponent<Canvas>();
}

// The main camera is taken afresh at each enabling and not watched in between, so a canvas that
// stays enabled keeps the camera it was given.
void BindMainCamraToCanvas::OnEnable() {
    if (Canvas* canvas = m_Canvas.TryGet()) {
        canvas->SetWorldCamera(Camera::main());
    }
}

void BindUICameraToCanvas::Awake() {
    m_Canvas = gameObject()->GetComponent<Canvas>();
    if (Canvas* canvas = m_Canvas.TryGet()) {
        canvas->SetWorldCamera(FindUICamera());
    }
}

// Covers a UI camera that appears only after Awake. The search over all cameras runs just while
// the canvas has none.
void BindUICameraToCanvas::Update() {
    Canvas* canvas = m_Canvas.TryGet();
    if (canvas != nullptr && canvas->worldCamera() == nullptr) {
        canvas->SetWorldCamera(FindUICamera());
    }
}

void BindRectTransformSizeToAspect::Refresh() {
    if (gameObject() == nullptr) {
        return; // A component that scripts made on its own has nothing to place.
    }
    auto* own = dynamic_cast<RectTransform*>(transform());
    auto* parent = own ? dynamic_cast<RectTransform*>(own->parent()) : nullptr;
    if (parent == nullptr) {
        return;
    }
    // The box handed to GetAspectSize is the parent's size delta, not its computed rect.
    own->SetSizeDelta(CameraUtility::GetAspectSize(parent->sizeDelta(), aspect));
}

void BindRotationToCamera::Refresh() {
    if (gameObject() == nullptr) {
        return; // A component that scripts made on its own has nothing to place.
    }
    Camera* camera = Camera::main();
    if (camera == nullptr) {
        return;
    }
    // Points from this object to the camera, so the forward axis ends up facing it. With the
    // camera at the origin and this object at (0, 0, 5), the vector is (0, 0, -5). When both are
    // at the same place there is no direction to look in, and the rotation is left alone.
    Vector3 away = camera->transform()->position() - transform()->position();
    if (away != Vector3::zero) {
        // The offset stands on the left of the product, as stored templates expect.
        transform()->SetRotation(Quaternion::Euler(offsetAngle) *
                                 Quaternion::LookRotation(away, Vector3::up));
    }
}

void BindTransformToCamera::Refresh() {
    if (gameObject() == nullptr) {
        return; // A component that scripts made on its own has nothing to place.
    }
    Camera* camera = Camera::main();
    if (camera == nullptr) {
        return;
    }
    Transform* cameraTransform = camera->transform();
    // The offset is turned and scaled by this object's own transform, as stored templates expect.
    transform()->SetPosition(cameraTransform->position() + transform()->TransformVector(posOffset));
    // Set after the position on purpose of order: the offset above is turned by the rotation this
    // object had before this line, so swapping the two steps would give another position. Here the
    // angle offset stands on the right and so turns about the camera's own axes, unlike in
    // BindRotationToCamera.
    transform()->SetRotation(cameraTransform->rotation() * Quaternion::Euler(angleOffset));
}

// Remembers the ratios it used, so that Update can tell when a script has changed them. The result
// is held to at most 1: 9 by 16 gives 0.5625, while 16 by 9 gives 1.78 and is cut to 1.
void BindScaleByScreenAspectRatio::TakeRatios() {
    m_TakenRatios = Vector2(XRatio, YRatio);
    m_AspectRatio = Mathf::Clamp(XRatio / YRatio, 0.0f, 1.0f);
}

void BindScaleByScreenAspectRatio::Update() {
    if (m_TakenRatios != Vector2(XRatio, YRatio)) {
        TakeRatios();
    }
    float ratio = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    // Scales up on screens wider than the reference and stays at 1 on narrower ones. With a
    // reference of 0.5625, a 1080 by 1920 screen gives 1, and a 1536 by 2048 screen gives 0.75 /
    // 0.5625, about 1.33.
    float scale = ratio > m_AspectRatio ? ratio / m_AspectRatio : 1.0f;
    transform()->SetLocalScale(Vector3(scale, scale, scale));
}

// The screen's width-to-height ratio divided by that of the reference size. With screenX 1920 and
// screenY 1080, a 2400 by 1080 screen gives 1.25 * 1 = 1.25. Both screenX and the screen height
// are divisors and must not be zero.
float BindScaleByScreenSize::CalcScaleSize() const {
    return static_cast<float>(Screen::width()) / screenX *
           (screenY / static_cast<float>(Screen::height()));
}

// Only the width follows the screen; the height comes from sizeY. The scale is set on enabling
// alone, so a change of screen size shows at the next enabling.
void BindScaleByScreenSize::OnEnable() {
    transform()->SetLocalScale(Vector3(CalcScaleSize(), sizeY, 1.0f));
}

// With bindOnce set, the frame update leaves the transform alone, but a direct call of Refresh
// still places it.
void BindPositionFromGameObject::Update() {
    if (!bindOnce) {
        Refresh();
    }
}

void BindPositionFromGameObject::Refresh() {
    if (gameObject() == nullptr) {
        return; // A component that scripts made on its own has nothing to place.
    }
    // The data object is kept between calls, while the scene object under gameObjectKey is read
    // each time, so a new object in the data is followed at the next refresh. Without data or
    // object, the transform keeps its place.
    BindableObject* data = m_Data.Find(dataProvider, *this);
    GameObject* go = data ? data->GetGameObject(gameObjectKey).TryGet() : nullptr;
    if (go == nullptr) {
        return;
    }
    Transform* point = go->transform();
    if (!pointName.empty()) {
        if (SkeletonBindHelper* helper = HelperBelow(*go)) {
            // An unknown name falls back to the object's own transform. Children are not searched
            // by name here, unlike in BindGameObjectToRectTransformScreenPosition.
            if (Transform* bind = helper->FindBind(pointName)) {
                point = bind;
            }
        }
    }
    if (bindPos) {
        transform()->SetPosition(point->TransformPoint(bindPosOffset));
    }
    if (bindAngle) {
        // The offset is added to each Euler angle separately and not composed as a rotation: a
        // point at 350 degrees about Y with an offset of 20 gives 370, the same heading as 10.
        transform()->SetEulerAngles(point->eulerAngles() + bindAngleOffset);
    }
}

Vector3 AxisOf(const Transform& transform, BindAxis axis) {
    switch (axis) {
    case BindAxis::X:
        return transform.right();
    case BindAxis::NegX:
        return -transform.right();
    case BindAxis::Y:
        return transform.up();
    case BindAxis::NegY:
        return -transform.up();
    case BindAxis::Z:
        return transform.forward();
    case BindAxis::NegZ:
        return -transform.forward();
    }
    // Reached only by a value outside the enum, such as a number cast to it, which is then treated
    // like Z.
    return transform.forward();
}

// Looks up the hierarchy for the helper and resolves both bones once. If the helper or either bone
// is missing, its handle stays empty and Refresh does nothing; changing source or target
// afterwards does not look them up again.
void BindTransformAngleToScale::Awake() {
    auto* helper = static_cast<SkeletonBindHelper*>(
        gameObject()->GetComponentInParent(TypeOf<SkeletonBindHelper>(), true));
    m_Helper = helper;
    if (helper != nullptr) {
        m_Source = helper->FindBind(source);
        m_Target = helper->FindBind(target);
    }
}

void BindTransformAngleToScale::Refresh() {
    Transform* from = m_Source.TryGet();
    Transform* to = m_Target.TryGet();
    if (from == nullptr || to == nullptr) {
        return;
    }
    m_Angle = Vector3::Angle(AxisOf(*from, sourceAxis), AxisOf(*to, targetAxis));
    // Maps the angle linearly onto the scale range. With angles (0, 90) and scales (1, 2), 45
    // degrees gives t = 0.5 and scale 1.5, while 120 degrees gives 2.33, which is clamped to 2.
    // The two angle limits must differ, as their difference is the divisor.
    float t = (m_Angle - angleMinMax.x) / (angleMinMax.y - angleMinMax.x);
    // The clamp needs scaleMinMax.x to be the smaller value. For a scale that shrinks as the angle
    // grows, swap the angle limits instead: (90, 0) still gives t = 0.5 at 45 degrees.
    m_Scale = Mathf::Clamp(scaleMinMax.x + (scaleMinMax.y - scaleMinMax.x) * t, scaleMinMax.x,
                           scaleMinMax.y);
    to->SetLocalScale(Vector3(m_Scale, m_Scale, m_Scale));
}

void BindShaderGlobalTextureToRawImage::Awake() {
    m_RawImage = gameObject()->GetComponent<RawImage>();
}

void BindShaderGlobalTextureToRawImage::Refresh() {
    RawImage* image = m_RawImage.TryGet();
    if (image == nullptr) {
        return;
    }
    Texture* texture = Shader::GetGlobalTexture(Shader::PropertyToID(texturePropName));
    // The global texture can be replaced at any time, so it is fetched on each refresh, but the
    // image is touched only when it differs.
    if (image->texture() != texture) {
        image->SetTexture(texture);
    }
    if (texture != nullptr && autoScale) {
        // Shows a centred strip of the texture when the image is narrower than it, instead of
        // squeezing the whole width in. An image 960 wide with a 1920 texture has ratio 0.5, so
        // the strip starts at 0.25 and is 0.5 wide. At a ratio of 1 or more the full width is
        // shown; the height is not cropped.
        float ratio = image->rectTransform()->rect().width / static_cast<float>(texture->width());
        image->SetUVRect(
            Rect(ratio < 1.0f ? (1.0f - ratio) / 2.0f : 0.0f, 0.0f, std::min(ratio, 1.0f), 1.0f));
    }
}

// The image can outlive this component, so the shared texture is taken off it here.
void BindShaderGlobalTextureToRawImage::OnDestroy() {
    if (RawImage* image = m_RawImage.TryGet()) {
        image->SetTexture(nullptr);
    }
}

// Texture and rectangle are handled separately. A null texture keeps the present one while the
// rectangle is still applied, and an empty id or key stops after the texture. The raw image is
// looked up on first use, so no earlier call is needed.
void BindUVRectToRawImage::Set(const std::string& id, Texture* texture) {
    if (!m_RawImage && gameObject() != nullptr) {
        m_RawImage = gameObject()->GetComponent<RawImage>();
    }
    RawImage* image = m_RawImage.TryGet();
    if (image != nullptr && texture != nullptr) {
        image->SetTexture(texture);
    }
    if (key.empty() || id.empty() || image == nullptr) {
        return;
    }
    Rect rect = TextureUVRectDatabase::GetUVRect(id, key);
    image->SetUVRect(rect);
    // The rectangle is also given to the material, packed as x, y, width, height, so a shader that
    // reads _UVRect sees the same region as the image.
    if (Material* material = image->material()) {
        material->SetVector(Shader::PropertyToID("_UVRect"),
                            Vector4(rect.x, rect.y, rect.width, rect.height));
    }
}

void Describe(TypeBuilder<BindWorldPositionToScreenPosition::PointType>& type) {
    using PointType = BindWorldPositionToScreenPosition::PointType;
    type.Value("Transform", PointType::Transform).Value("Renderer", PointType::Renderer);
}

void Describe(TypeBuilder<BindWorldPositionToScreenPosition::ScreenPosType>& type) {
    using ScreenPosType = BindWorldPositionToScreenPosition::ScreenPosType;
    type.Value("Default", ScreenPosType::Default).Value("Center", ScreenPosType::Center);
}

void BindWorldPositionToScreenPosition::Describe(
    TypeBuilder<BindWorldPositionToScreenPosition>& type) {
    using C = BindWorldPositionToScreenPosition;
    // m_LastScreenPos is left out, being only the memory of what was last reported.
    type.Base<Behaviour>()
        .Constructor<>()
        .Field("theCamera", &C::theCamera, Stored | Script)
        .Field("pointType", &C::pointType, Stored | Script)
        .Field("bindPoint", &C::bindPoint, Stored | Script)
        .Field("bindOffset", &C::bindOffset, Stored | Script)
        .Field("bindRenderer", &C::bindRenderer, Stored | Script)
        .Field("screenPosType", &C::screenPosType, Stored | Script)
        .Field("onScreenPosChanged", &C::onScreenPosChanged, Stored | Script);
}

void BindMainCamraToCanvas::Describe(TypeBuilder<BindMainCamraToCanvas>& type) {
    type.Base<Behaviour>();
}

void BindUICameraToCanvas::Describe(TypeBuilder<BindUICameraToCanvas>& type) {
    type.Base<Behaviour>();
}

void BindRectTransformSizeToAspect::Describe(TypeBuilder<BindRectTransformSizeToAspect>& type) {
    type.Base<Behaviour>()
        .Field("aspect", &BindRectTransformSizeToAspect::aspect, Stored | Script)
        .Method("Refresh", &BindRectTransformSizeToAspect::Refresh, Script);
}

void BindRotationToCamera::Describe(TypeBuilder<BindRotationToCamera>& type) {
    type.Base<Behaviour>()
        .Field("offsetAngle", &BindRotationToCamera::offsetAngle, Stored | Script)
        .Method("Refresh", &BindRotationToCamera::Refresh, Script);
}

void BindTransformToCamera::Describe(TypeBuilder<BindTransformToCamera>& type) {
    type.Base<Behaviour>()
        .Field("posOffset", &BindTransformToCamera::posOffset, Stored | Script)
        .Field("angleOffset", &BindTransformToCamera::angleOffset, Stored | Script)
        .Method("Refresh", &BindTransformToCamera::Refresh, Script);
}

void BindScaleByScreenAspectRatio::Describe(TypeBuilder<BindScaleByScreenAspectRatio>& type) {
    type.Base<Behaviour>()
        .Field("XRatio", &BindScaleByScreenAspectRatio::XRatio, Stored | Script)
        .Field("YRatio", &BindScaleByScreenAspectRatio::YRatio, Stored | Script);
}

void BindScaleByScreenSize::Describe(TypeBuilder<BindScaleByScreenSize>& type) {
    type.Base<Behaviour>()
        .Field("sizeY", &BindScaleByScreenSize::sizeY, Stored | Script)
        .Field("screenY", &BindScaleByScreenSize::screenY, Stored | Script)
        .Field("screenX", &BindScaleByScreenSize::screenX, Stored | Script)
        .Method("CalcScaleSize", &BindScaleByScreenSize::CalcScaleSize, Script);
}

void BindPositionFromGameObject::Describe(TypeBuilder<BindPositionFromGameObject>& type) {
    using C = BindPositionFromGameObject;
    type.Base<Behaviour>()
        .Field("dataProvider", &C::dataProvider, Stored | Script)
        .Field("gameObjectKey", &C::gameObjectKey, Stored | Script)
        .Field("pointName", &C::pointName, Stored | Script)
        .Field("bindPos", &C::bindPos, Stored | Script)
        .Field("bindPosOffset", &C::bindPosOffset, Stored | Script)
        .Field("bindAngle", &C::bindAngle, Stored | Script)
        .Field("bindAngleOffset", &C::bindAngleOffset, Stored | Script)
        .Field("bindOnce", &C::bindOnce, Stored | Script)
        .Method("StopUpdateBind", &C::StopUpdateBind, Script)
        .Method("Refresh", &C::Refresh, Script);
}

void Describe(TypeBuilder<BindAxis>& type) {
    type.Value("X", BindAxis::X)
        .Value("NegX", BindAxis::NegX)
        .Value("Y", BindAxis::Y)
        .Value("NegY", BindAxis::NegY)
        .Value("Z", BindAxis::Z)
        .Value("NegZ", BindAxis::NegZ);
}

void BindTransformAngleToScale::Describe(TypeBuilder<BindTransformAngleToScale>& type) {
    using C = BindTransformAngleToScale;
    // The four properties are open to scripts but not stored, unlike the settings above them.
    type.Base<Behaviour>()
        .Field("source", &C::source, Stored | Script)
        .Field("sourceAxis", &C::sourceAxis, Stored | Script)
        .Field("target", &C::target, Stored | Script)
        .Field("targetAxis", &C::targetAxis, Stored | Script)
        .Field("angleMinMax", &C::angleMinMax, Stored | Script)
        .Field("scaleMinMax", &C::scaleMinMax, Stored | Script)
        .Property("angle", &C::angle, Script)
        .Property("scale", &C::scale, Script)
        .Property("sourceTransform", &C::sourceTransform, Script)
        .Property("targetTransform", &C::targetTransform, Script)
        .Method("Refresh", &C::Refresh, Script);
}

void BindShaderGlobalTextureToRawImage::Describe(
    TypeBuilder<BindShaderGlobalTextureToRawImage>& type) {
    using C = BindShaderGlobalTextureToRawImage;
    type.Base<Behaviour>()
        .Field("texturePropName", &C::texturePropName, Stored | Script)
        .Field("autoScale", &C::autoScale, Stored | Script)
        .Method("Rebind", &C::Rebind, Script)
        .Method("Refresh", &C::Refresh, Script);
}

void BindUVRectToRawImage::Describe(TypeBuilder<BindUVRectToRawImage>& type) {
    type.Base<Behaviour>()
        .Field("key", &BindUVRectToRawImage::key, Stored | Script)
        .Method("Set", &BindUVRectToRawImage::Set, Script);
}

} // namespace Vantor
