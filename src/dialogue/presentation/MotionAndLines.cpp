/*
 * Moves transforms, restores or switches their layout, and fills line renderers with points. The
 * two movers work each frame from a stored goal: the path walker heads for the neighbour of its
 * current point and lets Reached pick the next leg, while the wanderer draws a new random goal
 * when it arrives or its time runs out. The reset and layout components act only on request,
 * copying values that were captured on waking or that sit on slot rectangles. The line builders
 * recompute their whole line in one call and return early, leaving the line as it was, when
 * something they need is missing.
 */
#include "dialogue/presentation/MotionAndLines.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

void Describe(TypeBuilder<TransformPathMove::MoveType>& type) {
    using T = TransformPathMove::MoveType;
    type.Value("Loop", T::Loop).Value("PingPong", T::PingPong);
}

void Describe(TypeBuilder<TransformPathMove::FlipType>& type) {
    using T = TransformPathMove::FlipType;
    type.Value("X", T::X).Value("Y", T::Y).Value("None", T::None);
}

void Describe(TypeBuilder<TransformPathMove::AimType>& type) {
    using T = TransformPathMove::AimType;
    type.Value("None", T::None).Value("X", T::X).Value("Y", T::Y).Value("Z", T::Z);
}

void Describe(TypeBuilder<LineRenderWithMesh::MeshType>& type) {
    using T = LineRenderWithMesh::MeshType;
    type.Value("MeshRenderer", T::MeshRenderer).Value("Mesh", T::Mesh);
}

void Describe(TypeBuilder<LineRenderWithMesh::PositionType>& type) {
    using T = LineRenderWithMesh::PositionType;
    type.Value("Vertex", T::Vertex).Value("Face", T::Face);
}

void Describe(TypeBuilder<CircleLine::Space>& type) {
    using T = CircleLine::Space;
    type.Value("XY", T::XY).Value("XZ", T::XZ).Value("YZ", T::YZ);
}

// Way points.

void TransformPathMove::Describe(TypeBuilder<TransformPathMove>& type) {
    using P = TransformPathMove;
    type.Base<Behaviour>()
        .Field("target", &P::target, Stored | Script)
        .Field("moveType", &P::moveType, Stored | Script)
        .Field("flipType", &P::flipType, Stored | Script)
        .Field("aimType", &P::aimType, Stored | Script)
        .Field("speed", &P::speed, Stored | Script)
        .Field("minDistance", &P::minDistance, Stored | Script)
        .Field("startDir", &P::startDir, Stored | Script)
        .Field("points", &P::points, Stored | Script)
        .Property("current", &P::current, Script)
        .Property("direction", &P::direction, Script);
}

// Runs at the start and again every frame, so the way points may move while the target walks.
// Handles that no longer resolve are skipped, so indices count the remaining points, not the
// entries of the list. An emptied list returns before the clear and keeps the last known
// positions.
void TransformPathMove::ReadPoints() {
    if (points.empty()) {
        return;
    }
    m_PointPositions.clear();
    for (const Handle<Transform>& point : points) {
        if (Transform* at = point.TryGet()) {
            m_PointPositions.push_back(at->position());
        }
    }
}

Vector3 TransformPathMove::Point(int index) const {
    if (m_PointPositions.empty()) {
        return {};
    }
    // Clamping lets callers ask for one step beyond either end, as LateUpdate does at the last
    // point, and lets an index survive a list that has become shorter.
    int last = static_cast<int>(m_PointPositions.size()) - 1;
    return m_PointPositions[static_cast<size_t>(std::clamp(index, 0, last))];
}

void TransformPathMove::Start() {
    if (!target) {
        target = transform();
    }
    ReadPoints();
    // Puts the target on its first point at once instead of letting it walk there.
    if (!m_PointPositions.empty()) {
        target->SetPosition(Point(m_Cur));
    }
}

void TransformPathMove::LateUpdate() {
    ReadPoints();
    Transform* moved = target.TryGet();
    if (moved == nullptr || m_PointPositions.empty()) {
        return;
    }
    // m_Cur is the point last reached, so the goal is its neighbour in the direction of travel.
    Vector3 next = Point(m_Dir > 0.0f ? m_Cur + 1 : m_Cur - 1);
    Vector3 offset = next - moved->position();
    float distance = offset.magnitude();
    // Arrival takes up the whole frame and movement resumes in the next one. With a minimum
    // distance of zero or more, this return also keeps a zero distance away from the division
    // below.
    if (distance <= minDistance) {
        Reached();
        return;
    }
    Vector3 dir = offset / distance;
    // The step is capped at the remaining distance, so a high speed or a long frame lands on the
    // point and does not overshoot it.
    moved->SetPosition(moved->position() + dir * std::min(distance, speed * Time::deltaTime()));
    // LookRotation turns the z axis along the direction of travel. X and Y add a fixed quarter
    // turn in the transform's own frame, and None leaves the rotation untouched.
    switch (aimType) {
    case AimType::X:
        moved->SetRotation(Quaternion::LookRotation(dir) * Quaternion::Euler(0, 0, 90));
        break;
    case AimType::Y:
        moved->SetRotation(Quaternion::LookRotation(dir) * Quaternion::Euler(-90, 0, 0));
        break;
    case AimType::Z:
        moved->SetRotation(Quaternion::LookRotation(dir));
        break;
    case AimType::None:
        break;
    }
}

// Advances to the point just reached and handles the ends. With three points going forwards, m_Cur
// becomes 1, then 2; the next goal, 3, is clamped to point 2, so a further call makes it 3 and
// counts as the end. Going backwards, the end is reached as soon as m_Cur is 0.
void TransformPathMove::Reached() {
    int count = static_cast<int>(m_PointPositions.size());
    bool over = false;
    if (m_Dir > 0.0f) {
        ++m_Cur;
        over = m_Cur >= count;
    } else {
        --m_Cur;
        over = m_Cur <= 0;
    }
    if (!over) {
        return;
    }
    if (moveType == MoveType::PingPong) {
        float old = m_Dir;
        m_Dir = -m_Dir;
        // Chosen by the direction before the turn: after the forward end of three points m_Cur is
        // 2, so the way back heads for point 1.
        m_Cur = old < 0.0f ? 0 : count - 1;
    } else {
        m_Cur = 0;
        m_Dir = 1.0f;
        // Looping does not walk back: the target jumps from the last point to the first.
        if (Transform* moved = target.TryGet()) {
            moved->SetPosition(Point(0));
        }
    }
    if (Transform* moved = target.TryGet()) {
        // Reached only at an end, so the flip does not change between way points. It replaces the
        // whole local scale: the flipped axis gets the direction times startDir and the other two
        // become 1.
        switch (flipType) {
        case FlipType::X:
            moved->SetLocalScale(Vector3(m_Dir * startDir, 1, 1));
            break;
        case FlipType::Y:
            moved->SetLocalScale(Vector3(1, m_Dir * startDir, 1));
            break;
        case FlipType::None:
            break;
        }
    }
}

// Wandering.

void RandomMoveController::Describe(TypeBuilder<RandomMoveController>& type) {
    using R = RandomMoveController;
    type.Base<Behaviour>()
        .Field("targetPoint", &R::targetPoint, Stored | Script)
        .Field("range", &R::range, Stored | Script)
        .Field("minDist", &R::minDist, Stored | Script)
        .Field("speed", &R::speed, Stored | Script)
        .Field("interval", &R::interval, Stored | Script)
        .Property("curPosition", &R::curPosition, &R::SetCurPosition, Script);
}

Vector3 RandomMoveController::curPosition() const {
    Transform* point = targetPoint.TryGet();
    return point ? point->localPosition() : Vector3();
}

void RandomMoveController::SetCurPosition(Vector3 value) {
    if (Transform* point = targetPoint.TryGet()) {
        point->SetLocalPosition(value);
    }
}

void RandomMoveController::Awake() {
    // Without a point there is nothing to wander, so the component switches itself off. Update
    // still tests the handle, because the point can disappear later.
    if (!targetPoint) {
        SetEnabled(false);
        return;
    }
    m_StartPosition = m_NextPosition = curPosition();
    NewMove();
}

// Picks the goal around the start position, not the current one, so repeated moves cannot drift
// away. Scaling a point of the unit sphere by the range gives an ellipsoid; the default range,
// with y at 0, flattens it to a disc. The speed and the time limit are drawn anew for each move.
void RandomMoveController::NewMove() {
    Vector3 offset = Random::Default().insideUnitSphere();
    m_NextPosition =
        m_StartPosition + Vector3(offset.x * range.x, offset.y * range.y, offset.z * range.z);
    m_Speed = Random::Default().Range(speed.x, speed.y);
    m_Interval = Random::Default().Range(interval.x, interval.y);
    m_Time = 0.0f;
}

void RandomMoveController::Update() {
    if (!targetPoint) {
        return;
    }
    float dt = Time::deltaTime();
    m_Time += dt;
    // The time limit ends a move even if the goal was not reached; the point then starts its new
    // move in the next frame.
    if (m_Interval < m_Time) {
        NewMove();
        return;
    }
    Vector3 at = Vector3::MoveTowards(curPosition(), m_NextPosition, m_Speed * dt);
    SetCurPosition(at);
    if ((m_NextPosition - at).magnitude() < minDist) {
        // Uses up the remaining time, so the next frame with a positive time step exceeds the
        // limit and picks a new goal.
        m_Time = m_Interval;
    }
}

// Snapshots.

void TransformResetController::Describe(TypeBuilder<TransformResetController>& type) {
    type.Base<Behaviour>().Method("Restore", &TransformResetController::Restore, Script);
}

// Captures the pose once, on waking; changes made to the transform before that become part of what
// Restore brings back.
void TransformResetController::Awake() {
    Transform* own = transform();
    m_LocalPosition = own->localPosition();
    m_LocalAngle = own->localEulerAngles();
    m_LocalScale = own->localScale();
}

void TransformResetController::Restore() {
    Transform* own = transform();
    own->SetLocalPosition(m_LocalPosition);
    own->SetLocalEulerAngles(m_LocalAngle);
    own->SetLocalScale(m_LocalScale);
}

// Layouts.

void FreeLayoutControlElement::Describe(TypeBuilder<FreeLayoutControlElement>& type) {
    type.Base<Behaviour>().Method("GetPoint", &FreeLayoutControlElement::GetPoint, Script);
}

// Returns null for an index outside the children and for a child that is not a RectTransform.
// Reordering the children changes which control each slot serves.
RectTransform* FreeLayoutControlElement::GetPoint(int32_t index) const {
    Transform* own = transform();
    if (index < 0 || index >= own->childCount()) {
        return nullptr;
    }
    return dynamic_cast<RectTransform*>(own->GetChild(index));
}

void FreeLayoutController::Item::Describe(TypeBuilder<Item>& type) {
    type.Field("desc", &Item::desc, Stored | Script)
        .Field("target", &Item::target, Stored | Script)
        .Field("layout", &Item::layout, Stored | Script)
        .Constructor<>();
}

void FreeLayoutController::Describe(TypeBuilder<FreeLayoutController>& type) {
    using F = FreeLayoutController;
    type.Base<Behaviour>()
        .Field("m_Controls", &F::m_Controls, Stored | Script)
        .Field("m_Layouts", &F::m_Layouts, Stored | Script)
        .Method("GetLayout", &F::GetLayout, Script)
        .Method("Apply", &F::Apply, Script);
}

// The first entry with the key wins, so a later duplicate is not considered, even if the first
// entry's layout no longer resolves.
FreeLayoutControlElement* FreeLayoutController::GetLayout(int32_t key) const {
    for (const Item& item : m_Layouts) {
        if (item.target == key) {
            return item.layout.TryGet();
        }
    }
    return nullptr;
}

// Pairs controls and slots by index. A control without a slot, or a slot without a control, is
// skipped, and that control keeps its previous place. An unknown key changes nothing.
void FreeLayoutController::Apply(int32_t key) {
    FreeLayoutControlElement* layout = GetLayout(key);
    if (layout == nullptr) {
        return;
    }
    for (size_t i = 0; i < m_Controls.size(); ++i) {
        RectTransform* control = m_Controls[i].TryGet();
        RectTransform* slot = layout->GetPoint(static_cast<int32_t>(i));
        if (control == nullptr || slot == nullptr) {
            continue;
        }
        // Pivot and anchors go first, because the offsets are measured from the anchors and the
        // anchored position from anchors to pivot. The values are relative to the parent, so a
        // control matches its slot on screen only if both parents have matching rectangles.
        control->SetPivot(slot->pivot());
        control->SetAnchorMin(slot->anchorMin());
        control->SetAnchorMax(slot->anchorMax());
        control->SetOffsetMin(slot->offsetMin());
        control->SetOffsetMax(slot->offsetMax());
        control->SetAnchoredPosition(slot->anchoredPosition());
    }
}

// Lines.

void LineRenderWithMesh::Describe(TypeBuilder<LineRenderWithMesh>& type) {
    using L = LineRenderWithMesh;
    type.Base<Behaviour>()
        .Field("meshType", &L::meshType, Stored | Script)
        .Field("positionType", &L::positionType, Stored | Script)
        .Field("meshRenderer", &L::meshRenderer, Stored | Script)
        .Field("meshAsset", &L::meshAsset, Stored | Script)
        .Field("simpleTolerance", &L::simpleTolerance, Stored | Script)
        .Method("Build", &L::Build, Script);
}

void LineRenderWithMesh::Build() {
    auto* line = gameObject()->GetComponent<LineRenderer>();
    if (line == nullptr) {
        return;
    }
    Mesh* mesh = nullptr;
    Transform* frame = nullptr;
    if (meshType == MeshType::Mesh) {
        mesh = meshAsset.Get();
    } else if (MeshRenderer* renderer = meshRenderer.TryGet()) {
        auto* filter = renderer->gameObject()->GetComponent<MeshFilter>();
        mesh = filter ? filter->sharedMesh() : nullptr;
        frame = renderer->transform();
    }
    // Vertex data can be read only from a mesh that is marked readable.
    if (mesh == nullptr || !mesh->isReadable()) {
        return;
    }
    const std::vector<Vector3>& vertices = mesh->vertices();
    // For a renderer's mesh, this applies its rotation and scale but removes its position, so the
    // line is built around the origin. Vertices of a mesh asset have no frame and pass unchanged.
    auto place = [&](Vector3 vertex) {
        return frame ? frame->TransformPoint(vertex) - frame->position() : vertex;
    };
    std::vector<Vector3> positions;
    if (positionType == PositionType::Vertex) {
        for (const Vector3& vertex : vertices) {
            positions.push_back(place(vertex));
        }
    } else {
        // Adds three positions per triangle and repeats shared corners: a quad of 4 vertices and 2
        // triangles gives 6 positions, against 4 in Vertex mode. The line does not return to a
        // triangle's first corner.
        for (int index : mesh->triangles()) {
            if (index >= 0 && static_cast<size_t>(index) < vertices.size()) {
                positions.push_back(place(vertices[static_cast<size_t>(index)]));
            }
        }
    }
    line->SetPositions(positions);
    line->Simplify(simpleTolerance);
}

void LineRenderWithPath::Describe(TypeBuilder<LineRenderWithPath>& type) {
    using L = LineRenderWithPath;
    type.Base<Behaviour>()
        .Field("path", &L::path, Stored | Script)
        .Field("positionCount", &L::positionCount, Stored | Script)
        .Field("widthMultiplier", &L::widthMultiplier, Stored | Script)
        .Field("simpleTolerance", &L::simpleTolerance, Stored | Script)
        .Method("Build", &L::Build, Script);
}

void LineRenderWithPath::Build() {
    PathBase* way = path.TryGet();
    auto* line = gameObject()->GetComponent<LineRenderer>();
    if (way == nullptr || line == nullptr) {
        return;
    }
    // Must come before the loop, which reads useWorldSpace to choose the coordinates. The quarter
    // turn about x points the z axis up or down, so the ribbon lies flat under an untilted parent.
    if (line->alignment == LineAlignment::TransformZ) {
        line->useWorldSpace = true;
        line->transform()->SetLocalEulerAngles(Vector3(90, 0, 0));
    }
    line->widthMultiplier = widthMultiplier;
    // A line needs two ends: fewer positions would divide by zero below.
    int count = std::max(positionCount, 2);
    line->SetPositionCount(count);
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 puts the first position at 0 and the last at exactly 1: ten
        // positions are spaced by 1/9, so both path ends are on the line.
        float s = static_cast<float>(i) / static_cast<float>(count - 1);
        Vector3 point = way->EvaluatePositionAtUnit(s, PositionUnits::Normalized);
        // The path gives world positions, which a line in local space needs converted to its own
        // frame.
        if (!line->useWorldSpace) {
            point = line->transform()->InverseTransformPoint(point);
        }
        line->SetPosition(i, point);
    }
    if (simpleTolerance > 0.0f) {
        line->Simplify(simpleTolerance);
    }
}

void CircleLine::Describe(TypeBuilder<CircleLine>& type) {
    using C = CircleLine;
    type.Base<Behaviour>()
        .Field("sideCount", &C::sideCount, Stored | Script)
        .Field("width", &C::width, Stored | Script)
        .Field("radius", &C::radius, Stored | Script)
        .Field("radiusScale", &C::radiusScale, Stored | Script)
        .Field("space", &C::space, Stored | Script)
        .Method("Refresh", &C::Refresh, Script);
}

// Also stores the value as the new radius, which Awake passes back in for the first drawing.
void CircleLine::Refresh(float value) {
    radius = value;
    if (!m_Line) {
        m_Line = gameObject()->GetComponent<LineRenderer>();
    }
    LineRenderer* line = m_Line.TryGet();
    if (line == nullptr) {
        return;
    }
    line->widthMultiplier = width;
    // A negative count is treated as 0. There is one position more than there are sides, and the
    // last falls on the first to close the circle: 30 sides give 31 positions, 12 degrees apart.
    int sides = std::max(sideCount, 0);
    line->SetPositionCount(sides + 1);
    // Local positions let the circle follow the movement, rotation and scale of its transform.
    line->useWorldSpace = false;
    float r = radiusScale * radius;
    for (int i = 0; i <= sides; ++i) {
        // With no sides the only position uses 0, which avoids a division by zero.
        float part =
            sides > 0 ? Mathf::Clamp01(static_cast<float>(i) / static_cast<float>(sides)) : 0.0f;
        float a = part * 360.0f * 0.017453292f;
        float sa = r * std::sin(a);
        float ca = r * std::cos(a);
        Vector3 at;
        // The angle starts on the plane's second axis. In XY with 4 sides and a radius of 10 the
        // positions are about (0, 10), (10, 0), (0, -10), (-10, 0) and (0, 10) again.
        switch (space) {
        case Space::XY:
            at = Vector3(sa, ca, 0);
            break;
        case Space::XZ:
            at = Vector3(sa, 0, ca);
            break;
        case Space::YZ:
            at = Vector3(0, sa, ca);
            break;
        }
        line->SetPosition(i, at);
    }
}

} // namespace Vantor
