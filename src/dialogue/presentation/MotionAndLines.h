/*
 * Components that move a transform, restore its pose, arrange interface controls or shape a line.
 * Their public fields are settings registered by Describe, while the private members hold the
 * state of a running object. The movers read their settings as they run, so a change takes effect
 * without a further call. The line components build once on waking, so after a change of settings
 * Build or Refresh has to be called again.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/camera/CameraPath.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Renderer.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Vantor {

/// Walks a transform along a chain of way points, back and forth or round again.
class TransformPathMove final : public Behaviour {
public:
    static void Describe(TypeBuilder<TransformPathMove>& type);

    enum class MoveType : int32_t { Loop = 0, PingPong = 1 };
    // The numbering differs from AimType: None is 2 here and 0 there, so the values of the two
    // cannot be exchanged.
    enum class FlipType : int32_t { X = 0, Y = 1, None = 2 };
    enum class AimType : int32_t { None = 0, X = 1, Y = 2, Z = 3 };

    Handle<Transform> target;
    MoveType moveType = MoveType::PingPong;
    FlipType flipType = FlipType::X;
    AimType aimType = AimType::None;
    float speed = 1.0f;
    // Distance at which a way point counts as reached; the target turns to the next one from
    // there, without touching the point exactly.
    float minDistance = 0.1f;
    // Sign and size of the flipped axis when travelling forwards: -1 suits an object that faces
    // the other way at a scale of 1.
    float startDir = 1.0f;
    std::vector<Handle<Transform>> points;

    int32_t current() const noexcept { return m_Cur; }
    float direction() const noexcept { return m_Dir; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void ReadPoints();
    Vector3 Point(int index) const;
    void Reached();

    // World positions of the points that resolved at the last reading, in list order.
    std::vector<Vector3> m_PointPositions;
    int32_t m_Cur = 0;
    // Only the sign decides the way; the value stays 1 or -1.
    float m_Dir = 1.0f;
};

/// Wanders a point at random around where it started.
class RandomMoveController final : public Behaviour {
public:
    static void Describe(TypeBuilder<RandomMoveController>& type);

    Handle<Transform> targetPoint;
    // Largest distance from the start along each local axis.
    Vector3 range{1.0f, 0.0f, 1.0f};
    float minDist = 0.1f;
    // Lowest and highest value, x and y, between which each move draws its speed; interval works
    // the same way, in seconds.
    Vector2 speed{1.0f, 2.0f};
    Vector2 interval{1.0f, 1.0f};

    Vector3 curPosition() const;
    void SetCurPosition(Vector3 value);

protected:
    void Awake() override;
    void Update() override;

private:
    void NewMove();

    // Local position on waking and the fixed centre of all goals.
    Vector3 m_StartPosition;
    Vector3 m_NextPosition;
    float m_Speed = 0.0f;
    float m_Interval = 0.0f;
    // Seconds since the current move began, or the whole interval once the goal is reached.
    float m_Time = 0.0f;
};

/// Remembers its transform's local pose when it wakes and puts it back on request.
class TransformResetController final : public Behaviour {
public:
    static void Describe(TypeBuilder<TransformResetController>& type);
    void Restore();

protected:
    void Awake() override;

private:
    Vector3 m_LocalPosition;
    Vector3 m_LocalAngle;
    // Starts at one, so a Restore before waking would not shrink the object to nothing.
    Vector3 m_LocalScale{1.0f, 1.0f, 1.0f};
};

/// One alternative layout: its child rectangles are the slots, in child order.
class FreeLayoutControlElement final : public Behaviour {
public:
    static void Describe(TypeBuilder<FreeLayoutControlElement>& type);
    RectTransform* GetPoint(int32_t index) const;
};

/// Switches interface controls between alternative layouts by key.
class FreeLayoutController final : public Behaviour {
public:
    static void Describe(TypeBuilder<FreeLayoutController>& type);
    struct Item {
        static void Describe(TypeBuilder<Item>& type);
        std::string desc;
        // The key that GetLayout compares; desc plays no part in the lookup.
        int32_t target = 0;
        Handle<FreeLayoutControlElement> layout;
        bool operator==(const Item&) const = default;
    };
    // The order matters: the control at index i takes the slot that is child i of the chosen
    // layout.
    std::vector<Handle<RectTransform>> m_Controls;
    std::vector<Item> m_Layouts;

    FreeLayoutControlElement* GetLayout(int32_t key) const;
    void Apply(int32_t key);
};

/// Builds its line from a mesh's vertices or faces.
class LineRenderWithMesh final : public Behaviour {
public:
    static void Describe(TypeBuilder<LineRenderWithMesh>& type);
    enum class MeshType : int32_t { MeshRenderer = 0, Mesh = 1 };
    enum class PositionType : int32_t { Vertex = 0, Face = 1 };
    MeshType meshType = MeshType::Mesh;
    PositionType positionType = PositionType::Vertex;
    // Used only when meshType is MeshRenderer; the mesh comes from the MeshFilter on the same
    // object. Otherwise meshAsset is used.
    Handle<MeshRenderer> meshRenderer;
    Ref<Mesh> meshAsset;
    float simpleTolerance = 0.1f;
    void Build();

protected:
    void Awake() override { Build(); }
};

/// Builds its line along a path.
class LineRenderWithPath final : public Behaviour {
public:
    static void Describe(TypeBuilder<LineRenderWithPath>& type);
    Handle<PathBase> path;
    // Values below 2 are raised to 2 when the line is built.
    int32_t positionCount = 10;
    float widthMultiplier = 1.0f;
    // At 0 or below, the line keeps every sampled position.
    float simpleTolerance = 0.0f;
    void Build();

protected:
    void Awake() override { Build(); }
};

/// Draws a closed circle with its line.
class CircleLine final : public Behaviour {
public:
    static void Describe(TypeBuilder<CircleLine>& type);
    enum class Space : int32_t { XY = 0, XZ = 1, YZ = 2 };
    int32_t sideCount = 30;
    float width = 1.0f;
    float radius = 10.0f;
    // Multiplies the radius when drawing, without changing the stored radius.
    float radiusScale = 1.0f;
    Space space = Space::XY;
    void Refresh(float value);

protected:
    void Awake() override { Refresh(radius); }

private:
    // Looked up at the first Refresh and again whenever the handle is empty.
    Handle<LineRenderer> m_Line;
};

// An enum cannot hold a static Describe of its own as the classes do, so free overloads register
// its names.
void Describe(TypeBuilder<TransformPathMove::MoveType>& type);
void Describe(TypeBuilder<TransformPathMove::FlipType>& type);
void Describe(TypeBuilder<TransformPathMove::AimType>& type);
void Describe(TypeBuilder<LineRenderWithMesh::MeshType>& type);
void Describe(TypeBuilder<LineRenderWithMesh::PositionType>& type);
void Describe(TypeBuilder<CircleLine::Space>& type);

} // namespace Vantor
