/*
 * Lays out the opening lines of a battle and levels the characters' heads. BattleStartStandSys
 * passes its timing to the lines in Start, parents roles to stand points in AddPlayerToSlot, and
 * sets the lines moving in StartPlayerMove. A moving line repeats its whole layout in Update:
 * place, scale, face the camera, spread the points. The layout only marks each point through bRet;
 * StandPlayer then corrects its own height in LateUpdate, using the scale the line gave it.
 * AutoPlayerHeight is independent of the lines and levels a single character again in each Update.
 */
#include "character/battle/BattleStartStand.h"

#include <cmath>

#include "character/SkeletonBind.h"
#include "character/battle/BattleStaging.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

// Gives null both for a role that is no longer alive and for one without a helper, so callers need
// a single check.
SkeletonBindHelper* BindHelperOf(Transform* role) {
    if (!Vantor::IsAlive(role)) {
        return nullptr;
    }
    return static_cast<SkeletonBindHelper*>(
        role->gameObject()->GetComponentInChildren(TypeOf<SkeletonBindHelper>()));
}

} // namespace

void StandPlayer::Describe(TypeBuilder<StandPlayer>& type) {
    using P = StandPlayer;
    type.Base<Behaviour>()
        .Field("headNode", &P::headNode, Stored | Script)
        .Field("rootNode", &P::rootNode, Stored | Script)
        .Field("yOffset", &P::yOffset, Stored | Script)
        .Field("height", &P::height, Script)
        .Field("standHeight", &P::standHeight, Stored | Script)
        .Field("scale", &P::scale, Stored | Script)
        .Field("bRet", &P::bRet, Script)
        .Method("SetNode", &P::SetNode, Script)
        .Method("SetYOffset", &P::SetYOffset, Script)
        .Method("Reset", &P::Reset, Script);
}

void StandPlayer::SetNode(Transform* head, Transform* root) {
    headNode = head;
    rootNode = root;
    bRet = true;
}

void StandPlayer::SetYOffset(float offset) {
    yOffset = offset;
    bRet = true;
}

// The flag lets several changes in one frame share a single correction. It is cleared even when
// Reset finds a node missing; a later SetNode raises it again.
void StandPlayer::LateUpdate() {
    if (bRet) {
        Reset();
        bRet = false;
    }
}

void StandPlayer::Reset() {
    Transform* head = headNode.TryGet();
    Transform* root = rootNode.TryGet();
    if (head == nullptr || root == nullptr) {
        return;
    }
    // Positions are in world space while the offset below is local, so the line's scale is divided
    // out. Nodes 30 apart at scale 15 give a height of 2.0; with standHeight 1.6 and yOffset 0.02
    // the point goes to y = 0.02 + (1.6 - 2.0) = -0.38.
    height = Vector3::Distance(head->position(), root->position()) / scale;
    Vector3 at = transform()->localPosition();
    // x and z belong to the line's layout and are kept as they are.
    transform()->SetLocalPosition({at.x, yOffset + (standHeight - height), at.z});
}

void SetStandBattlePos::Describe(TypeBuilder<SetStandBattlePos>& type) {
    using S = SetStandBattlePos;
    // The working values from cam downwards carry Script alone: Init, Reset and StartPlayerMove
    // fill them at run time.
    const uint32_t f = Stored | Script;
    type.Base<Behaviour>()
        .Field("globalRotateY", &S::globalRotateY, f)
        .Field("playerRotateY", &S::playerRotateY, f)
        .Field("playerScale", &S::playerScale, f)
        .Field("horizontalSpace_0_1", &S::horizontalSpace_0_1, f)
        .Field("horizontalSpace_1_2", &S::horizontalSpace_1_2, f)
        .Field("verticalSpace", &S::verticalSpace, f)
        .Field("leftToRight", &S::leftToRight, f)
        .Field("playerOffset", &S::playerOffset, f)
        .Field("playerCount", &S::playerCount, f)
        .Field("moveTime", &S::moveTime, f)
        .Field("moveCurve", &S::moveCurve, f)
        .Field("id", &S::id, f)
        .Field("cameraTarget", &S::cameraTarget, f)
        .Field("standPlayers", &S::standPlayers, f)
        .Field("bgRootNode", &S::bgRootNode, f)
        .Field("baseplayerScale", &S::baseplayerScale, f)
        .Field("baseDis", &S::baseDis, f)
        .Field("bgWidth", &S::bgWidth, f)
        .Field("bgHeight", &S::bgHeight, f)
        .Field("baseBGScale", &S::baseBGScale, f)
        .Field("cam", &S::cam, Script)
        .Field("startTime", &S::startTime, Script)
        .Field("horizontalSpaceStart", &S::horizontalSpaceStart, Script)
        .Field("globalRotateYStart", &S::globalRotateYStart, Script)
        .Field("playerRotateYMove", &S::playerRotateYMove, Script)
        .Field("playerMoveOn", &S::playerMoveOn, Script)
        .Field("originLocalPostion", &S::originLocalPostion, Script)
        .Method("Init", &S::Init, Script)
        .Method("ResetBG", &S::ResetBG, Script)
        .Method("Reset", &S::Reset, Script)
        .Method("StartPlayerMove", &S::StartPlayerMove, Script)
        .Method("UpdatePlayerMove", &S::UpdatePlayerMove, Script);
}

void SetStandBattlePos::Init(float time, const AnimationCurve& curve) {
    moveTime = time;
    moveCurve = curve;
    // Reset replaces only x and y of this copy, so the z taken here is the depth the line keeps.
    originLocalPostion = transform()->localPosition();
    ResetBG();
    transform()->SetLocalScale(Vector3::zero); // Hidden until the first layout.
}

void SetStandBattlePos::ResetBG() {
    Transform* eye = cameraTarget.TryGet();
    if (eye == nullptr) {
        return;
    }
    // The camera is looked up once on the target's own object and then reused. If there is none,
    // the background keeps its scale.
    if (!cam) {
        cam = eye->gameObject()->GetComponent<Camera>();
    }
    Camera* camera = cam.TryGet();
    if (Transform* background = bgRootNode.TryGet(); background && camera) {
        float fit = FitBackground(*camera, *background, bgWidth, bgHeight, baseBGScale);
        background->SetLocalScale({fit, fit, fit});
    }
}

// The order matters: the scale depends on the distance from the new position, and the points take
// over the new scale. Without a camera target nothing changes, so a line hidden by Init stays
// hidden.
void SetStandBattlePos::Reset() {
    Transform* eye = cameraTarget.TryGet();
    if (eye == nullptr) {
        return;
    }
    Transform* self = transform();
    // Two characters use entry 1. A count outside the table leaves the line where it is, and
    // testing for at least 1 first keeps zero or a negative count from wrapping in the cast.
    if (playerCount >= 1 && static_cast<size_t>(playerCount) <= playerOffset.size()) {
        const Vector2& at = playerOffset[static_cast<size_t>(playerCount - 1)];
        originLocalPostion.x = at.x;
        originLocalPostion.y = at.y;
        self->SetLocalPosition(originLocalPostion);
    }
    if (!cam) {
        cam = eye->gameObject()->GetComponent<Camera>();
    }
    // Scale grows in step with distance, which keeps the line's apparent size steady in a
    // perspective view. With the default values and playerScale 1, a distance of 26.2 gives 15 and
    // 52.4 gives 30.
    float s = Vector3::Distance(eye->position(), self->position()) / baseDis * baseplayerScale *
              playerScale;
    self->SetLocalScale({s, s, s});
    ResetBG();
    self->LookAt(eye->position());
    // The spread follows the swing; its floor keeps the tangent of a zero swing from dividing
    // by zero, and pushes the outer points far out sideways.
    float swingTangent =
        std::max(0.001f, std::tan(std::fabs(playerRotateYMove) * Mathf::PI / 180.0f));
    // By index: a stand point's hooks may run when it moves.
    for (size_t i = 0; i < standPlayers.size(); ++i) {
        StandPlayer* point = standPlayers[i].TryGet();
        if (point == nullptr) {
            continue;
        }
        int index = static_cast<int>(i);
        // k is 1, 0 and -1 for the three points, so the middle one stays at the line's origin and
        // the outer two move in opposite directions.
        float k = static_cast<float>(1 - index);
        float space = index == 0 ? horizontalSpace_0_1 : index == 2 ? horizontalSpace_1_2 : 0.0f;
        // StandPlayer::Reset divides by this, so it has to follow each change of the line's scale.
        point->scale = self->localScale().x;
        // hs is the depth share of the spacing. With space 0.5 and globalRotateY 30 it is 0.25;
        // once the swing also reaches 30, the sideways share is 0.25 / 0.577 = 0.433, which puts
        // the point 0.5 from the middle.
        float hs = space * std::sin(std::fabs(globalRotateY) * Mathf::PI / 180.0f);
        horizontalSpaceStart = hs;
        // Only the sideways direction is mirrored; depth below keeps using k.
        float dir = leftToRight ? k : static_cast<float>(index - 1);
        Transform* placed = point->transform();
        // y is left alone because the point sets it itself in its late pass.
        placed->SetLocalPosition({hs / swingTangent * dir, placed->localPosition().y, hs * k});
        point->yOffset = verticalSpace * k;
        point->bRet = true;
        placed->SetLocalEulerAngles({0.0f, playerRotateY, 0.0f});
    }
}

void SetStandBattlePos::StartPlayerMove() {
    playerMoveOn = true;
    startTime = 0.0f;
    // The swing covers 40 degrees and ends at globalRotateY: with leftToRight and a target of 50
    // it runs from 10 to 50.
    globalRotateYStart = leftToRight ? globalRotateY - 40.0f : globalRotateY + 40.0f;
    // The tangent of 0.01 degrees is about 0.00017, below the floor in Reset, so this first layout
    // places the outer points at 1000 times hs.
    playerRotateYMove = 0.01f;
    Reset();
}

void SetStandBattlePos::UpdatePlayerMove() {
    float t = Mathf::Clamp(startTime / moveTime, 0.0f, 1.0f);
    // A curve without keys leaves the motion linear: 0.25 s of 0.5 s gives t = 0.5, and a swing
    // from 10 to 50 stands at 30. The curve's result is not clamped, so it may overshoot the
    // target.
    if (moveCurve.length() > 0) {
        t = moveCurve.Evaluate(t);
    }
    playerRotateYMove = globalRotateYStart + t * (globalRotateY - globalRotateYStart);
    Reset();
}

void SetStandBattlePos::Update() {
    if (!playerMoveOn) {
        return;
    }
    startTime += Time::deltaTime();
    UpdatePlayerMove();
    // Tested after the layout, so the frame that passes moveTime still lays the line out at t = 1.
    // From then on the line no longer follows the camera.
    if (startTime > moveTime) {
        playerMoveOn = false;
    }
}

void BattleStartStandSys::Describe(TypeBuilder<BattleStartStandSys>& type) {
    using B = BattleStartStandSys;
    type.Base<Behaviour>()
        .Field("battlePos", &B::battlePos, Stored | Script)
        .Field("topNodeName", &B::topNodeName, Stored | Script)
        .Field("rootNodeName", &B::rootNodeName, Stored | Script)
        .Field("moveTime", &B::moveTime, Stored | Script)
        .Field("moveCurve", &B::moveCurve, Stored | Script)
        .Field("listRole", &B::listRole, Script)
        .Field("cam", &B::cam, Stored | Script)
        .Method("AddPlayerToSlot", &B::AddPlayerToSlot, Script)
        .Method("StartPlayerMove", &B::StartPlayerMove, Script)
        .Method("SetCameraEnabel", &B::SetCameraEnabel, Script);
}

void BattleStartStandSys::Start() {
    for (const Handle<SetStandBattlePos>& line : battlePos) {
        if (SetStandBattlePos* own = line.TryGet()) {
            // Init scales the line to zero, so it has to come before the layout that is meant to
            // show it.
            own->Init(moveTime, moveCurve);
        }
    }
}

// A count or index out of range is ignored without an error, whereas an accepted index with no
// entry in battlePos throws. The roles are only attached here; the line takes its new place at its
// next Reset.
void BattleStartStandSys::AddPlayerToSlot(int index, int count, Transform* role1, Transform* role2,
                                          Transform* role3) {
    if (count < 1 || count > 3 || index < 0 || index > 1) {
        return;
    }
    Transform* roles[] = {role1, role2, role3};
    // Replaced on each accepted call, so it holds the roles of the latest call only, even if the
    // line turns out to be unset.
    listRole.assign(roles, roles + count);
    if (static_cast<size_t>(index) >= battlePos.size()) {
        throw IndexError(Format("BattleStartStandSys.AddPlayerToSlot: there is no line {} ({} "
                                "lines)",
                                index, battlePos.size()));
    }
    SetStandBattlePos* line = battlePos[static_cast<size_t>(index)].TryGet();
    if (line == nullptr) {
        return;
    }
    line->playerCount = count;
    for (int i = 0; i < count; ++i) {
        Transform* role = roles[i];
        SkeletonBindHelper* helper = BindHelperOf(role);
        if (helper == nullptr) {
            // A skipped role leaves its point as it was; later roles don't move up, since role i
            // belongs to point i.
            continue;
        }
        Transform* head = helper->FindBind(topNodeName);
        Transform* root = helper->FindBind(rootNodeName);
        if (head == nullptr || root == nullptr) {
            continue;
        }
        // The size is tested first so that the index is valid. Roles placed before a throw stay
        // placed.
        if (static_cast<size_t>(i) >= line->standPlayers.size() || !line->standPlayers[i]) {
            throw IndexError(Format("BattleStartStandSys.AddPlayerToSlot: line {} has no stand "
                                    "point {}",
                                    index, i));
        }
        StandPlayer* point = line->standPlayers[static_cast<size_t>(i)].Get();
        point->SetNode(head, root);
        role->SetParent(point->transform(), false);
        // Set after parenting because these values are relative to the point. With unit scale the
        // character's size comes from the point and its line.
        role->SetLocalPosition(Vector3::zero);
        role->SetLocalRotation(Quaternion::identity);
        role->SetLocalScale(Vector3::one);
    }
}

void BattleStartStandSys::StartPlayerMove() {
    for (size_t i = 0; i < battlePos.size(); ++i) {
        SetStandBattlePos* line = battlePos[i].TryGet();
        // An unset line is an error here, although Start skips it. Lines before it have already
        // begun to move.
        if (line == nullptr) {
            throw NullReferenceError(
                Format("BattleStartStandSys.StartPlayerMove: line {} is not set", i));
        }
        line->StartPlayerMove();
    }
}

void BattleStartStandSys::SetCameraEnabel(bool enabled) {
    if (Camera* camera = cam.TryGet()) {
        camera->SetEnabled(enabled);
    }
}

void AutoPlayerHeight::Describe(TypeBuilder<AutoPlayerHeight>& type) {
    using A = AutoPlayerHeight;
    type.Base<Behaviour>()
        .Field("headNodeName", &A::headNodeName, Stored | Script)
        .Field("standardHeight", &A::standardHeight, Stored | Script)
        .Field("playerHeight", &A::playerHeight, Stored | Script)
        .Field("yOffset", &A::yOffset, Script)
        .Field("headNode", &A::headNode, Stored | Script)
        .Field("rootNodeName", &A::rootNodeName, Stored | Script)
        .Field("rootNode", &A::rootNode, Stored | Script)
        .Field("originLocalPostion", &A::originLocalPostion, Script)
        .Method("ResetPlayer", &A::ResetPlayer, Script)
        .Method("ResetHeight", &A::ResetHeight, Script);
}

void AutoPlayerHeight::Awake() {
    // Offsets are measured from the parent's origin, not from the position the object was placed
    // at.
    originLocalPostion = Vector3::zero;
}

void AutoPlayerHeight::ResetPlayer(Transform* role) {
    if (!Vantor::IsAlive(role)) {
        return;
    }
    // A role without a helper leaves the previous nodes in use. A helper that lacks one of the
    // names stores null, and ResetHeight then does nothing.
    if (SkeletonBindHelper* helper = BindHelperOf(role)) {
        headNode = helper->FindBind(headNodeName);
        rootNode = helper->FindBind(rootNodeName);
    }
    ResetHeight();
}

void AutoPlayerHeight::ResetHeight() {
    Transform* head = headNode.TryGet();
    Transform* root = rootNode.TryGet();
    if (head == nullptr || root == nullptr) {
        return;
    }
    playerHeight = Vector3::Distance(head->position(), root->position()) + 0.15f;
    yOffset = standardHeight - playerHeight;
    // Adding to the fixed origin instead of the current position keeps the per-frame calls from
    // piling up. Nodes 1.55 apart give 1.70, and against a standard of 1.8 the object is raised by
    // 0.10.
    transform()->SetLocalPosition(originLocalPostion + Vector3(0.0f, yOffset, 0.0f));
}

} // namespace Vantor
