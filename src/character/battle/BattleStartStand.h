#pragma once

#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/gfx/Camera.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Vantor {

/// A stand point of the opening line: lifts or lowers its character so that heads line up.
class StandPlayer final : public Behaviour {
public:
    static void Describe(TypeBuilder<StandPlayer>& type);

    Handle<Transform> headNode;
    Handle<Transform> rootNode;
    float yOffset = 0.0f;
    /// The character's measured height, head to root, in the line's units.
    float height = 0.0f;
    float standHeight = 1.6f;
    float scale = 1.0f;
    /// A height correction is due at the end of the frame.
    bool bRet = false;

    void SetNode(Transform* head, Transform* root);
    void SetYOffset(float offset);
    void Reset();

private:
    void LateUpdate() override;
};

/// One opening line of up to three characters, facing the camera on a slanted diagonal that
/// swings into place.
class SetStandBattlePos final : public Behaviour {
public:
    static void Describe(TypeBuilder<SetStandBattlePos>& type);

    float globalRotateY = 0.0f;
    float playerRotateY = 45.0f;
    float playerScale = 1.0f;
    float horizontalSpace_0_1 = 0.5f;
    float horizontalSpace_1_2 = 0.5f;
    float verticalSpace = 0.02f;
    bool leftToRight = true;
    /// The line's local x and y, by character count (entry count - 1).
    std::vector<Vector2> playerOffset;
    int playerCount = 1;
    float moveTime = 0.5f;
    AnimationCurve moveCurve;
    int id = 1;
    Handle<Transform> cameraTarget;
    std::vector<Handle<StandPlayer>> standPlayers;
    Handle<Transform> bgRootNode;
    float baseplayerScale = 15.0f;
    float baseDis = 26.2f;
    float bgWidth = 57.0f;
    float bgHeight = 100.0f;
    float baseBGScale = 40.0f;
    Handle<Camera> cam;
    float startTime = 0.0f;
    float horizontalSpaceStart = 0.0f;
    float globalRotateYStart = 0.01f;
    float playerRotateYMove = 0.0f;
    bool playerMoveOn = false;
    Vector3 originLocalPostion;

    void Init(float time, const AnimationCurve& curve);
    void ResetBG();
    void Reset();
    void StartPlayerMove();
    void UpdatePlayerMove();

private:
    void Update() override;
};

/// The two opening lines of a battle.
class BattleStartStandSys final : public Behaviour {
public:
    static void Describe(TypeBuilder<BattleStartStandSys>& type);

    std::vector<Handle<SetStandBattlePos>> battlePos;
    std::string topNodeName = "Bip001 Head";
    std::string rootNodeName = "root";
    float moveTime = 0.5f;
    AnimationCurve moveCurve;
    std::vector<Handle<Transform>> listRole;
    Handle<Camera> cam;

    /// Stands `count` (1 to 3) of the roles in line `index` (0 or 1).
    void AddPlayerToSlot(int index, int count, Transform* role1, Transform* role2,
                         Transform* role3);
    void StartPlayerMove();
    void SetCameraEnabel(bool enabled);

private:
    void Start() override;
};

/// Lifts or lowers one character so that it stands at a common head height.
class AutoPlayerHeight final : public Behaviour {
public:
    static void Describe(TypeBuilder<AutoPlayerHeight>& type);

    std::string headNodeName = "Bip001 Head";
    float standardHeight = 1.8f;
    float playerHeight = 1.8f;
    float yOffset = 0.0f;
    Handle<Transform> headNode;
    std::string rootNodeName = "root";
    Handle<Transform> rootNode;
    Vector3 originLocalPostion;

    void ResetPlayer(Transform* role);
    void ResetHeight();

private:
    void Awake() override;
    void Update() override { ResetHeight(); }
};

} // namespace Vantor
