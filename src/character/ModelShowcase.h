#pragma once

#include <string>

#include "engine/canvas/EventSystem.h"
#include "engine/core/Vector3.h"
#include "engine/gfx/Camera.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "stage/input/TouchGesture.h"

namespace Vantor {

/// Shows a model up close: drags turn the model objects and move the camera up and down, and
/// pinches slide the camera between its start point and the top point, within a height window
/// that narrows as the camera comes closer.
class ShowModelSetCamera final : public Behaviour {
public:
    static void Describe(TypeBuilder<ShowModelSetCamera>& type);

    Handle<GameObject> CutttorCam;
    Handle<GameObject> CameraTarget1;
    Handle<GameObject> CameraTarget2;
    Vector3 StartPos;
    Vector3 InputPos1;
    Vector3 InputPos2;
    Vector3 TopPos;
    Vector3 BottomPos;
    /// 0 at the start point, 1 at the top point.
    float Scale = 1.0f;
    float MaxPosy = 0.0f;
    float MinPosy = 0.0f;
    float LastCamPosy = 0.0f;
    /// The axis that pinches move along: "X" or "Z".
    std::string Zoom = "X";
    /// Must be "Y" for pinches to act.
    std::string UpDown = "Y";
    bool OnUISW = false;
    float rotationModelSpeed = 0.3f;
    bool IsWorld = true;
    bool IsUpDown = true;

    void SetCutttorCam(GameObject* camera) { CutttorCam = camera; }
    void SetCameraTarget(GameObject* first, GameObject* second);
    /// Also drives the camera by gestures over the interface while set.
    void SetOnUI(bool onUI);
    void SetCameraXY(const std::string& zoom, const std::string& upDown, bool world);
    void SetCamIsUpDown(bool upDown) { IsUpDown = upDown; }
    void SetCamPos(Vector3 start, Vector3 first, Vector3 second);
    void Pinch(float distance);
    void Pinch_XY(float distance);
    void Pinch_ZY(float distance);
    void OnPinch(TouchGesture* gesture);
    void OnDrag(TouchGesture* gesture);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void PinchAlong(float distance, int axis);
    Vector3 CameraPosition(GameObject& camera) const;
    void PlaceCamera(GameObject& camera, Vector3 position) const;
    void SubscribeInterface(bool subscribe);

    bool m_InterfaceSubscribed = false;
};

/// The preset views of `ModelCameraControl`.
enum class CameraPosType { Top = 10, Front = 11, Side = 12, Custom = 13 };
void Describe(TypeBuilder<CameraPosType>& type);

/// A showcase camera: in the top, front and side views drags shift it and pinches change its
/// orthographic size; in the free view drags orbit the model and pinches move nearer or
/// farther, all within fixed limits.
class ModelCameraControl final : public Behaviour {
public:
    static void Describe(TypeBuilder<ModelCameraControl>& type);

    Handle<GameObject> cameraTarget;
    float moveSpeed = 0.5f;
    float rotationModelSpeed = 0.3f;
    float minDistance = 1.5f;
    float maxDistance = 2.0f;
    float offsetSpeed = 0.0003f;
    float minCameraOrthographicSize = 0.01f;
    float maxCameraOrthographicSize = 0.8f;
    float minOffsetY = -0.015f;
    float maxOffsetY = 0.015f;
    float oMinOffsetX = -0.45f;
    float oMaxOffsetX = 0.45f;
    float oMinOffsetY = -0.67f;
    float oMaxOffsetY = 0.36f;
    float oMinOffsetZ = 0.34f;
    float oMaxOffsetZ = 1.3f;
    Vector3 headOffset;
    Handle<EventSystem> eventSystem;
    CameraPosType cameraType = CameraPosType::Custom;
    Handle<Camera> cam;

    void Pinch(float distance);
    void OffsetX(float offset, float min, float max);
    void OffsetY(float offset, float min, float max);
    void OffsetZ(float offset, float min, float max);
    void OnPinch(TouchGesture* gesture);
    void OnDrag(TouchGesture* gesture);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Offset(int axis, float offset, float min, float max);
};

/// Laying-out values of a grid of models, for designers.
class ModelGrid final : public Behaviour {
public:
    static void Describe(TypeBuilder<ModelGrid>& type);

    float gridSize = 2.0f;
    int numPerRow = 20;
};

/// Shows the bones of the skinned renderers under its object while gizmos are drawn: a line
/// to each bone's parent and a small sphere, grey for "Bip" bones and red for the others.
class DrawBones final : public Behaviour {
public:
    static void Describe(TypeBuilder<DrawBones>& type);

    /// "Bones:<count>\t<renderer>\n" per renderer, from the last drawing.
    std::string stats;

    void DrawGizmos();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Moves its object by the keys typed in a frame: "w", "a", "s" or "d" alone.
class MoveDir final : public Behaviour {
public:
    static void Describe(TypeBuilder<MoveDir>& type);

private:
    void Update() override;
};

/// The pinch deviations that a development scene reads.
class TestPicToPinchRole {
public:
    static void Describe(TypeBuilder<TestPicToPinchRole>& type);

    /// The setting naming the file; its default is the development path.
    static constexpr std::string_view kPathSetting = "XyDeviationPath";
    static constexpr std::string_view kDefaultPath = "D://xy_deviation.csv";

    /// Every line of the file, each followed by ","; `IOError` when it cannot be read.
    static std::string ReadXy_deviation();
};

} // namespace Vantor
