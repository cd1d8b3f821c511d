#pragma once

#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

/// The background's fitted scale: the larger of the view's width and height over the
/// background's, at its distance from the camera, times `baseScale`.
float FitBackground(const Camera& camera, const Transform& background, float bgWidth,
                    float bgHeight, float baseScale);

/// One side of a battle: places its character by its camera's distance, fits the background
/// to the view, keeps the head near a point of the screen, and shakes.
class SetBattlePos final : public Behaviour {
public:
    static void Describe(TypeBuilder<SetBattlePos>& type);

    float playerRotateY = 0.0f;
    float playerScale = 1.0f;
    /// Where the head should appear, as a fraction of the screen.
    Vector2 baseUIPos;
    Vector2 curUIPos;
    int id = 1;
    Handle<Transform> cameraTarget;
    /// Lowered by the head height, and shaken.
    Handle<Transform> offsetRootNode;
    Handle<Transform> roleRootNode;
    Handle<Transform> bgRootNode;
    Handle<Transform> headNode;
    float shakeTime = 0.3f;
    float shakeStrength = 1.0f;
    AnimationCurve shakeCurve;
    float baseplayerScale = 12.5f;
    float baseDis = 26.2f;
    float bgWidth = 57.0f;
    float bgHeight = 100.0f;
    float baseBGScale = 40.0f;
    Handle<Camera> cam;
    bool bShakeOn = false;
    float shakeTimeContinue = 0.0f;
    Vector3 lastPosition;
    Vector3 tPosition;
    std::vector<Ref<Material>> listBGMats;
    Vector2 size{0.9f, 0.9f};
    Vector2 offset{0.05f, 0.05f};
    Vector2 tVec2;
    float baseStrengh = 0.5f;
    Vector3 temp;
    Vector3 localPosition;
    float curPlayerScale = 0.0f;
    Vector2 lastUIOffset;
    int lookAtFrame = 0;
    std::vector<Handle<GameObject>> gogoodchair = std::vector<Handle<GameObject>>(6);
    std::vector<Handle<GameObject>> gogooddesk = std::vector<Handle<GameObject>>(6);

    void Init(float time, float strength, const AnimationCurve& curve);
    void StartShake();
    void DoShake();
    void Reset();
    /// Corrects the head's place now and over the next three frames.
    void SimulateLookAt();
    void _SimulateLookAt();
    static Vector2 GetUIPos(Camera* camera, Vector3 worldPosition);
    void SetBGTex(Texture* texture);
    void SetGoodActive(int goodkey);

private:
    void Update() override;
    void LateUpdate() override;
};

/// The sides of a battle scene, by slot index.
class BattleSplitSys final : public Behaviour {
public:
    static void Describe(TypeBuilder<BattleSplitSys>& type);

    std::vector<Handle<SetBattlePos>> battlePos;
    std::string headNodeName = "Bip001 Head";
    float shakeTime = 0.3f;
    float shakeStrength = 0.1f;
    AnimationCurve shakeCurve;

    /// Puts a role with a head bind point into the slot; the slot corrects its look either way.
    void AddPlayerToSlot(int index, Transform* role);
    void SimulateLookAt(int index);
    void ClearPlayer(int index);
    void PlayShake(int index);
    void SetBGTex(int index, Texture* texture);
    void SetGoodObjActive(int index, int goodkey);

private:
    void Awake() override;
    /// The slot of that index; `IndexError` outside the slots, none for an empty one.
    SetBattlePos* Slot(int index, const char* operation, bool required) const;
};

/// What the skill editor previews through.
class SkillEditorBase final : public Object {
public:
    static void Describe(TypeBuilder<SkillEditorBase>& type);
    using PreViewDelegate = Callback<void()>;

    PreViewDelegate preViewDelegate;
};

} // namespace Vantor
