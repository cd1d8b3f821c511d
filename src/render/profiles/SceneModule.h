#pragma once

#include <string>
#include <vector>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Renderer.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/pipeline/Volume.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "render/pipeline/CameraRuntimeData.h"
#include "render/reflection/MirrorSystem.h"

namespace Vantor {

/// The root of a playable 3D scene, through which scripts reach it: its main camera and light,
/// content roots and named objects, the day and night variants, shadows, mirrors, glass and
/// post-processing settings. Every operation does nothing when the field it acts on is empty.
class SceneModule final : public Behaviour {
public:
    static void Describe(TypeBuilder<SceneModule>& type);

    Handle<Transform> day;
    Handle<Transform> night;
    Handle<Camera> mainCamera;
    Handle<GameObject> senseroot;
    Handle<GameObject> creatureroot;
    Handle<Transform> points;
    Handle<CameraPipelineData> _cameraData;
    Handle<QKSceneForwardRendererRuntimeData> _runtimeData;
    Handle<Volume> _volume;
    Handle<Light> mianLight;
    Handle<Transform> vCamRoot;
    std::vector<Handle<GameObject>> _glassGameObject;
    std::vector<Handle<Renderer>> _renderer;
    std::vector<Handle<MirrorSystem>> mirrors;
    /// Whether the glass objects are shown.
    bool glassState = true;

    Camera* GetMainCamera() const { return mainCamera.TryGet(); }
    Light* GetMainLight() const { return mianLight.TryGet(); }
    GameObject* GetSenseroot() const { return senseroot.TryGet(); }
    GameObject* GetCreatureroot() const { return creatureroot.TryGet(); }
    Transform* GetVCamRoot() const { return vCamRoot.TryGet(); }
    Transform* GetPointsTran() const { return points.TryGet(); }
    /// The descendant at a name or slash-separated path, or none.
    Transform* GetTransformByName(const std::string& name) const;
    /// The component of exactly `type` on that descendant, or none.
    Component* GetComponeByName(const std::string& name, const TypeInfo* type) const;
    void LoadLightmap() {}
    void SetDayState(bool active);
    void SetNightState(bool active);
    void SetCameraShadowByTarget(GameObject* obj);
    /// Distance mode; a positive distance caps the shadows at it, else the cap is off.
    void SetCameraShadowByDistance(float maxDis);
    void SetShadowNum(int shadowNum);
    /// Switches every mirror, not only this scene's.
    void SetMirrorsState(bool enable);
    void ChangeMirrorsCamera(Camera* camera);
    void GlassShowOrHidden(bool isShow);
    /// The first effect of the volume's profile of exactly `type`, or none.
    VolumeComponent* GetEffectSettingss(const TypeInfo* type) const;

protected:
    void OnDestroy() override;
};

} // namespace Vantor
