/*
 * Finds contacts and answers queries for the 3D and the 2D world with Bullet's collision library,
 * without moving any object itself. Sync copies changed transforms and shapes into Bullet objects;
 * most queries call it first, take candidates from the broadphase and then test them. Step also
 * begins with Sync, lets Bullet find touching pairs, merges them with the last step's contacts
 * into enter, stay and exit events, and calls the receivers last. Serial numbers given to joining
 * colliders keep results in a stable order. Queries and steps share scratch lists in State, so two
 * calls must not run at the same time.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btConvexHullComputer.h>
#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cmath>
#include <optional>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

/// Which contact a pair reports, if any.
enum class PairKind : uint8_t { None, Trigger, Collision };

namespace {

/// Bullet's shapes keep a margin for contact generation; boxes and hulls keep theirs inside the
/// outline, and a small one keeps their corners almost sharp.
constexpr float kMargin = 0.001f;
/// Half the depth of the prisms that stand for 2D shapes: every 2D shape spans the same depth,
/// so that prisms overlap exactly when the outlines do.
constexpr float kFlatDepth = 0.5f;
/// Shapes this close count as touching.
constexpr float kTouching = 1e-4f;
/// Poses beyond this are taken as broken: Bullet's trees need finite boxes.
constexpr float kFarthest = 1e15f;

/// Broadphase groups: a collider without a body meets only colliders with one.
constexpr int kBodyGroup = 1;
constexpr int kStaticGroup = 2;

btVector3 ToBullet(Vector3 v) {
    return btVector3(v.x, v.y, v.z);
}

Vector3 FromBullet(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}

btQuaternion ToBullet(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}

// The range test goes beyond isfinite: 2e15 is a finite float but fails here.
bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) &&
           std::fabs(v.x) < kFarthest && std::fabs(v.y) < kFarthest && std::fabs(v.z) < kFarthest;
}

Vector3 Abs(Vector3 v) {
    return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z));
}

float MaxComponent(Vector3 v) {
    return std::max(v.x, std::max(v.y, v.z));
}

/// The normal of a plane in a shape's local space, carried to world space.
Vector3 NormalToWorld(const Matrix4x4& worldToLocal, Vector3 normal) {
    // Reads the inverse matrix by columns, which multiplies by its transpose and keeps the normal
    // upright on a face under uneven scale. With scale (2, 1, 1) the inverse starts with 0.5, so
    // (1, 1, 0) becomes (0.5, 1, 0) before it is normalized.
    Vector3 world(worldToLocal(0, 0) * normal.x + worldToLocal(1, 0) * normal.y +
                      worldToLocal(2, 0) * normal.z,
                  worldToLocal(0, 1) * normal.x + worldToLocal(1, 1) * normal.y +
                      worldToLocal(2, 1) * normal.z,
                  worldToLocal(0, 2) * normal.x + worldToLocal(1, 2) * normal.y +
                      worldToLocal(2, 2) * normal.z);
    return world.normalized();
}

/// The 2D part of a transform: x and y of its local-to-world matrix.
struct Affine2 {
    float m00 = 1, m01 = 0, m10 = 0, m11 = 1, tx = 0, ty = 0;

    // Column 3 is the translation. The z row and column are dropped, so a tilt out of the plane
    // squashes the outline: 60 degrees about x leaves m11 at 0.5.
    static Affine2 Of(const Matrix4x4& m) {
        return {m(0, 0), m(0, 1), m(1, 0), m(1, 1), m(0, 3), m(1, 3)};
    }
    Vector2 Point(Vector2 p) const {
        return {m00 * p.x + m01 * p.y + tx, m10 * p.x + m11 * p.y + ty};
    }
    // Directions take no translation, unlike points.
    Vector2 Vector(Vector2 v) const { return {m00 * v.x + m01 * v.y, m10 * v.x + m11 * v.y}; }
    /// The inverse; false for a map that squashes the plane.
    bool Invert(Affine2& out) const {
        // A zero x scale gives determinant 0, and the callers then treat the shape as containing
        // and hitting nothing.
        float det = m00 * m11 - m01 * m10;
        if (det == 0.0f || !std::isfinite(det)) {
            return false;
        }
        float inv = 1.0f / det;
        out.m00 = m11 * inv;
        out.m01 = -m01 * inv;
        out.m10 = -m10 * inv;
        out.m11 = m00 * inv;
        // The inverse's translation is the old one sent through the inverted matrix and negated.
        // For x -> 2x + 6, m00 is 0.5 and tx is -3.
        out.tx = -(out.m00 * tx + out.m01 * ty);
        out.ty = -(out.m10 * tx + out.m11 * ty);
        return true;
    }
    /// A normal in local space carried to world space, by the inverse's transpose.
    Vector2 NormalFrom(const Affine2& inverse, Vector2 n) const {
        // Uses the transpose for the same reason as NormalToWorld; the forward map itself is not
        // read.
        Vector2 world(inverse.m00 * n.x + inverse.m10 * n.y, inverse.m01 * n.x + inverse.m11 * n.y);
        return world.normalized();
    }
};

} // namespace

/// A collider's place in its world: the Bullet object and shape, what they were built from,
/// and the pose that the exact tests use.
struct ColliderBody {
    ColliderBase* owner = nullptr;
    PhysicsWorld* world = nullptr;
    uint64_t serial = 0; ///< Order of joining a world: the order of stable results.
    // Its user pointer leads back to this record, so the record must keep its address for as long
    // as it lives.
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;
    // A Bullet compound does not own its children, so they are kept alive here.
    std::vector<std::unique_ptr<btCollisionShape>> parts; ///< What `shape` is built from.
    // The tree reads through this array, and the array points into the vectors of `mesh`, so the
    // three have to be replaced together.
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::unique_ptr<btBvhTriangleMeshShape> meshTree; ///< Unscaled, for ray casts.
    // Shared ownership keeps the vertices and indices alive while Bullet holds pointers to them.
    std::shared_ptr<const PhysicsMesh> mesh;
    std::vector<Geometry::FacePlane> hull; ///< A convex mesh's faces, in mesh space.
    // A copy taken from the collider at a sync; the ray and point queries read it instead of
    // asking the collider again.
    ShapeDesc desc;
    Matrix4x4 localToWorld;
    Matrix4x4 worldToLocal;
    Quaternion rotation = Quaternion::identity;
    Vector3 scale{1, 1, 1};
    // The scale that `shape` was made at; when a sync finds it different from `scale`, the shape
    // is rebuilt.
    Vector3 builtScale{0, 0, 0};
    Handle<PhysicsBody> body;
    int group = kStaticGroup;
    uint32_t poseVersion = 0;
    // The world's body generation when `body` was last looked up; a mismatch makes Sync look it up
    // again.
    uint32_t bodyGeneration = 0;
    int slot = -1;          ///< Index in the world's list while enabled.
    bool poseKnown = false; ///< False until the first sync after joining.
    bool shapeDirty = true;
    bool inBroadphase = false; ///< In Bullet's world: enabled, built and finite.
};

namespace {

// Gives null for an object without a user pointer, such as the one that carries the query sphere.
ColliderBody* BodyOf(const btCollisionObject* object) {
    return object ? static_cast<ColliderBody*>(object->getUserPointer()) : nullptr;
}

/// Two colliders that touch in this step; the manifold holds their points, for collisions.
struct Touch {
    ColliderBody* a;
    ColliderBody* b;
    // Null for a trigger pair that the dispatcher tested itself, as such a pair has no points to
    // report.
    btPersistentManifold* manifold;
};

/// Decides which pairs get narrow-phase tests (only those that could report a contact) and
/// tests trigger pairs itself.
class ContactDispatcher final : public btCollisionDispatcher {
public:
    // Keeps both pointers, which lead into the State that owns the dispatcher, so that
    // NearCallback sees the current layer rules and can append touches.
    ContactDispatcher(btCollisionConfiguration* configuration, const std::bitset<32>* ignore,
                      std::vector<Touch>* touches);

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);

    const std::bitset<32>* m_Ignore;
    std::vector<Touch>* m_Touches;
};

} // namespace

struct PhysicsWorld::State {
    // The two serials are the sort key, the lower one first. The references keep both colliders'
    // memory valid until the exit has been delivered, even when they are destroyed before that.
    struct Contact {
        uint64_t first = 0;
        uint64_t second = 0;
        Ref<ColliderBase> a;
        Ref<ColliderBase> b;
        PairKind kind = PairKind::None;
        Ref<Collision> views[2]; ///< What each side sees, for collisions.
    };
    enum class Phase : uint8_t { Enter, Stay, Exit };
    struct Pending {
        // Events name their contact by index, since the lists may reallocate while the merge is
        // still adding to them.
        Phase phase;
        bool ended; ///< In `ended` rather than `contacts`.
        uint32_t index;
    };

    State()
        : dispatcher(&configuration, ignore, &touches)
        , world(&dispatcher, &broadphase, &configuration) {
        // Sync updates the box of each object that it moves, so Bullet need not recompute the
        // boxes of resting ones.
        world.setForceUpdateAllAabbs(false);
        querySphere.setMargin(0.0f);
        // One object serves the overlap tests: it is moved and resized for a query and is not
        // added to the world, so rays and steps do not meet it.
        queryObject.setCollisionShape(&querySphere);
    }

    /// Reports one phase of a contact to one side.
    void Deliver(ColliderBase& self, ColliderBase& other, PairKind kind, Phase phase,
                 Collision* view, bool flat);

    // Kept symmetric by IgnoreLayerCollision, so a lookup in either order gives the same answer.
    std::bitset<32> ignore[32];
    std::vector<Touch> touches; ///< Reused from step to step, as the lists below.
    // The order of these members matters: the dispatcher is constructed from the configuration,
    // and the world from the dispatcher and the broadphase. Destruction runs the other way round.
    btDefaultCollisionConfiguration configuration;
    ContactDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btCollisionWorld world;
    std::vector<ColliderBody*> bodies;
    uint64_t nextSerial = 1;
    // True while callbacks run. A nested Step then returns at once, as it would rewrite the lists
    // that are being walked.
    bool stepping = false;

    btSphereShape querySphere{0.5f};
    btCollisionObject queryObject;

    // Reused from step to step, so that a step without changes allocates nothing.
    std::vector<Contact> contacts;
    // Swapped with `contacts` after the merge, so both vectors keep their capacity.
    std::vector<Contact> nextContacts;
    std::vector<Contact> ended;
    std::vector<Pending> pending;
    std::vector<Ref<Component>> receivers;
    // Scratch list of the queries; those that fill it clear it again before they return.
    std::vector<ColliderBody*> candidates;
    std::vector<RaycastHit> hits;
};

namespace {

// Index 0 is the 3D world, index 1 the flat one.
PhysicsWorld* g_Worlds[2] = {nullptr, nullptr};

/// The pair's kind from the state of both colliders now.
PairKind KindOf(const ColliderBody& a, const ColliderBody& b, bool flat,
                const std::bitset<32>* ignore) {
    // Bodies are read through handles, so a body that has been destroyed counts as none.
    PhysicsBody* bodyA = a.body.TryGet();
    PhysicsBody* bodyB = b.body.TryGet();
    if (bodyA == nullptr && bodyB == nullptr) {
        return PairKind::None;
    }
    // Parts of one body do not report each other. Two colliders without bodies, which would also
    // compare equal, have already left above.
    if (bodyA == bodyB) {
        return PairKind::None;
    }
    GameObject* objectA = a.owner->gameObject();
    GameObject* objectB = b.owner->gameObject();
    if (objectA == nullptr || objectB == nullptr ||
        ignore[objectA->layer()][static_cast<size_t>(objectB->layer())]) {
        return PairKind::None;
    }
    // One trigger is enough to make the pair a trigger pair, and a kinematic body is enough for
    // it. Layers were tested before, so ignored layers silence triggers too.
    if (a.owner->isTrigger() || b.owner->isTrigger()) {
        return PairKind::Trigger;
    }
    // Two solids need a body that is not kinematic: a kinematic platform against a wall without a
    // body gives None, and so does any solid pair in the flat world.
    bool moving = (bodyA && !bodyA->IsKinematicBody()) || (bodyB && !bodyB->IsKinematicBody());
    return !flat && moving ? PairKind::Collision : PairKind::None;
}

// The mask is shifted as an unsigned number, so -1 is simply 32 set bits. The default mask has bit
// 2 clear, so an object on layer 2 is left out.
bool Passes(const ColliderBody& body, QueryFilter filter) {
    GameObject* object = body.owner->gameObject();
    if (object == nullptr ||
        ((static_cast<uint32_t>(filter.layerMask) >> object->layer()) & 1u) == 0) {
        return false;
    }
    return filter.triggers || !body.owner->isTrigger();
}

// Serials are unique within a world, so sorting by them leaves no ties.
bool BySerial(const ColliderBody* a, const ColliderBody* b) {
    return a->serial < b->serial;
}

/// Calls `visit` with each candidate that a broadphase ray from `from` to `to` meets.
template <class Visit>
void TraceRay(btBroadphaseInterface& broadphase, const btVector3& from, const btVector3& to,
              Visit&& visit) {
    // The broadphase compares boxes, so `visit` may be given colliders that the ray misses; the
    // callers have to follow with an exact test.
    struct Callback final : btBroadphaseRayCallback {
        Visit* visit;
        bool process(const btBroadphaseProxy* proxy) override {
            if (ColliderBody* body =
                    BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject))) {
                (*visit)(*body);
            }
            return true;
        }
    } callback;
    callback.visit = &visit;
    // Bullet expects the inverse direction, the signs and the length to be filled in by the
    // caller. `from` and `to` must differ, or there is no direction to normalize.
    btVector3 direction = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
        // A large finite number stands in for 1/0 on an axis along which the ray does not move.
        callback.m_rayDirectionInverse[i] =
            direction[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction[i];
        // The sign tells the tree which side of a box the ray reaches first on this axis: (0, -1,
        // 0) gives 0, 1, 0.
        callback.m_signs[i] = callback.m_rayDirectionInverse[i] < 0.0f;
    }
    callback.m_lambda_max = direction.dot(to - from);
    broadphase.rayTest(from, to, callback);
}

template <class Visit>
void TraceBox(btBroadphaseInterface& broadphase, const btVector3& low, const btVector3& high,
              Visit&& visit) {
    // Visits the colliders whose boxes meet the given one; as with rays, an exact test has to
    // follow.
    struct Callback final : btBroadphaseAabbCallback {
        Visit* visit;
        bool process(const btBroadphaseProxy* proxy) override {
            if (ColliderBody* body =
                    BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject))) {
                (*visit)(*body);
            }
            return true;
        }
    } callback;
    callback.visit = &visit;
    broadphase.aabbTest(low, high, callback);
}

/// How far a ray may usefully go: to where it leaves the box around everything in the world,
/// grown by `margin`; negative when it misses that box.
float ReachInWorld(btBroadphaseInterface& broadphase, Vector3 origin, Vector3 direction,
                   float maxDistance, float margin) {
    // Bullet takes the end point of a ray, so an unlimited distance has to become a finite one
    // first.
    btVector3 low;
    btVector3 high;
    broadphase.getBroadphaseAabb(low, high);
    Vector3 lowV = FromBullet(low) - Vector3(margin, margin, margin);
    Vector3 highV = FromBullet(high) + Vector3(margin, margin, margin);
    // Written as a negation, so that a box with NaN in it is turned down as well as an inverted
    // one.
    if (!(lowV.x <= highV.x && lowV.y <= highV.y && lowV.z <= highV.z)) {
        return -1.0f;
    }
    float near = 0.0f;
    float far = maxDistance;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces would divide by zero. It misses when its origin
        // lies outside them; otherwise the axis sets no limit.
        if (direction[i] == 0.0f) {
            if (origin[i] < lowV[i] || origin[i] > highV[i]) {
                return -1.0f;
            }
            continue;
        }
        // Distances to the two planes of this axis. With the box from -1 to 11 in x, origin -5 and
        // direction +x, they are 4 and 16, so an infinite `far` drops to 16.
        float t1 = (lowV[i] - origin[i]) / direction[i];
        float t2 = (highV[i] - origin[i]) / direction[i];
        // A ray that runs towards lower values meets the high plane first.
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        // The ray is inside the box where it is between the planes of all three axes at once,
        // hence the latest entry and the earliest exit.
        near = std::max(near, t1);
        far = std::min(far, t2);
        if (near > far) {
            return -1.0f;
        }
    }
    return far;
}

/// Whether two shapes overlap or touch, by GJK alone: a trigger needs no depth, and the depth
/// search is what makes a deep overlap dear. Empty for shapes that GJK cannot take (meshes).
std::optional<bool> Overlaps(const btCollisionShape* a, const btTransform& poseA,
                             const btCollisionShape* b, const btTransform& poseB) {
    // One touching child settles the matter, and a child that GJK cannot take makes the whole
    // answer empty. A compound without children touches nothing.
    if (a->isCompound()) {
        auto* compound = static_cast<const btCompoundShape*>(a);
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            std::optional<bool> child = Overlaps(compound->getChildShape(i),
                                                 poseA * compound->getChildTransform(i), b, poseB);
            if (!child || *child) {
                return child;
            }
        }
        return false;
    }
    // The test is symmetric, so swapping the sides lets the branch above open up this compound
    // too.
    if (b->isCompound()) {
        return Overlaps(b, poseB, a, poseA);
    }
    if (!a->isConvex() || !b->isConvex()) {
        return std::nullopt;
    }
    // The line between the two centres is GJK's first guess, from which its search starts.
    btGjkEpaSolver2::sResults results;
    btVector3 guess = poseB.getOrigin() - poseA.getOrigin();
    if (!btGjkEpaSolver2::Distance(static_cast<const btConvexShape*>(a), poseA,
                                   static_cast<const btConvexShape*>(b), poseB, guess, results)) {
        return true; // The cores overlap, or are so close that GJK cannot part them.
    }
    // GJK measures between the shapes' cores; their margins lie around them.
    return results.distance <= a->getMargin() + b->getMargin() + kTouching;
}

ContactDispatcher::ContactDispatcher(btCollisionConfiguration* configuration,
                                     const std::bitset<32>* ignore, std::vector<Touch>* touches)
    : btCollisionDispatcher(configuration)
    , m_Ignore(ignore)
    , m_Touches(touches) {
    // Bullet takes a plain function pointer here, so the callback is static and gets the
    // dispatcher back as an argument.
    setNearCallback(&ContactDispatcher::NearCallback);
}

void ContactDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
    auto& self = static_cast<ContactDispatcher&>(dispatcher);
    auto* objectA = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* objectB = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    ColliderBody* a = BodyOf(objectA);
    ColliderBody* b = BodyOf(objectB);
    // Of all pairs the broadphase finds, trigger pairs are handled here as far as GJK can; the
    // rest goes on to Bullet.
    if (a && b && KindOf(*a, *b, a->owner->IsFlat(), self.m_Ignore) == PairKind::Trigger) {
        if (std::optional<bool> overlap =
                Overlaps(objectA->getCollisionShape(), objectA->getWorldTransform(),
                         objectB->getCollisionShape(), objectB->getWorldTransform())) {
            if (*overlap) {
                self.m_Touches->push_back({a, b, nullptr});
            }
            // The pair is settled whether it overlaps or not, so no manifold is made for it. A
            // trigger against a concave mesh has no answer here and falls through.
            return;
        }
    }
    // The default callback asks needsCollision first, which drops the pairs of kind None.
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Turning a pair down here saves its narrow-phase test, for example when the two layers ignore
// each other or both colliders belong to one body.
bool ContactDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    ColliderBody* first = BodyOf(a);
    ColliderBody* second = BodyOf(b);
    if (first == nullptr || second == nullptr) {
        return false;
    }
    return KindOf(*first, *second, first->owner->IsFlat(), m_Ignore) != PairKind::None;
}

} // namespace

// --- The world -----------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(bool flat) : m_State(std::make_unique<State>()), m_Flat(flat) {}

// Defined here because the unique_ptr needs the complete State to destroy it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get(bool flat) {
    PhysicsWorld*& world = g_Worlds[flat ? 1 : 0];
    if (world == nullptr) {
        // Both worlds live as long as the process: colliders may outlive any scene.
        world = new PhysicsWorld(flat);
        // A function-local static is initialized once, whichever world is made first, so one
        // handler serves both. It reads g_Worlds at each fixed step and so finds a world that was
        // made later; the 3D world steps first.
        static bool stepping = [] {
            Engine::AddStageHandler(FrameStage::FixedSteps, [] {
                for (PhysicsWorld* each : g_Worlds) {
                    if (each) {
                        each->Step();
                    }
                }
            });
            return true;
        }();
        (void)stepping;
    }
    return *world;
}

// Unlike Get, gives null instead of making the world.
PhysicsWorld* PhysicsWorld::Find(bool flat) noexcept {
    return g_Worlds[flat ? 1 : 0];
}

void PhysicsWorld::Destroy(ColliderBody* body) noexcept {
    if (body == nullptr) {
        return;
    }
    // The world's list and Bullet both hold raw pointers to the record, which is why removal comes
    // before the delete.
    if (body->world) {
        body->world->Remove(*body->owner);
    }
    delete body;
}

// A deleter defined here lets a collider own its record without knowing the record's definition.
void ColliderBase::BodyDeleter::operator()(ColliderBody* body) const noexcept {
    PhysicsWorld::Destroy(body);
}

void PhysicsWorld::Add(ColliderBase& collider) {
    State& state = *m_State;
    // Record and serial are made at the first Add and kept while the collider is disabled, so a
    // collider that comes back has its old place in the order of results.
    if (!collider.m_Body) {
        collider.m_Body.reset(new ColliderBody());
        ColliderBody& body = *collider.m_Body;
        body.owner = &collider;
        body.serial = state.nextSerial++;
        body.object.setUserPointer(&body);
    }
    ColliderBody& body = *collider.m_Body;
    // Already in the list, so a second Add changes nothing.
    if (body.slot >= 0) {
        return;
    }
    body.world = this;
    body.slot = static_cast<int>(state.bodies.size());
    // The transform may have moved while the collider was out, so the next sync must read its
    // pose. That sync also enters it into Bullet's world.
    body.poseKnown = false;
    m_Dirty = true;
    state.bodies.push_back(&body);
}

void PhysicsWorld::Remove(ColliderBase& collider) {
    State& state = *m_State;
    ColliderBody* body = collider.m_Body.get();
    // Does nothing for a collider that was not added or has already been removed. Contacts are
    // left alone here: the pair is missing from the next step's touches and exits then.
    if (body == nullptr || body->slot < 0) {
        return;
    }
    if (body->inBroadphase) {
        state.world.removeCollisionObject(&body->object);
        body->inBroadphase = false;
    }
    // The last entry moves into the gap, which keeps removal quick: taking slot 1 out of 4 brings
    // slot 3 there. `last` may be the removed record itself, so its slot is set to -1 after this.
    ColliderBody* last = state.bodies.back();
    state.bodies[static_cast<size_t>(body->slot)] = last;
    last->slot = body->slot;
    state.bodies.pop_back();
    body->slot = -1;
}

// The rebuild waits for the next sync, so several changes in a row cost one. A collider without a
// record needs no mark, since new records start dirty.
void PhysicsWorld::ShapeChanged(ColliderBase& collider) {
    if (ColliderBody* body = collider.m_Body.get()) {
        body->shapeDirty = true;
        m_Dirty = true;
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Checked before the numbers are used as array and bit indices.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        throw ArgumentError(Format("layers are 0 to 31, not {} and {}", layer1, layer2));
    }
    // Written both ways, because pairs arrive in either order and are looked up just once.
    m_State->ignore[layer1][static_cast<size_t>(layer2)] = ignore;
    m_State->ignore[layer2][static_cast<size_t>(layer1)] = ignore;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        throw ArgumentError(Format("layers are 0 to 31, not {} and {}", layer1, layer2));
    }
    return m_State->ignore[layer1][static_cast<size_t>(layer2)];
}

// --- Shapes --------------------------------------------------------------------------------------

namespace {

/// The faces of a mesh's convex hull, as planes with outward normals.
std::vector<Geometry::FacePlane> HullPlanes(const PhysicsMesh& mesh) {
    std::vector<Geometry::FacePlane> planes;
    // Three points are the least that span a plane; the test also protects the access to
    // vertices[0] below.
    if (mesh.vertices.size() < 3) {
        return planes;
    }
    btConvexHullComputer hull;
    // Reads the vertices in place, stepping by the size of Vector3. The two zeros ask for a hull
    // that is not shrunk.
    hull.compute(&mesh.vertices[0].x, static_cast<int>(sizeof(Vector3)),
                 static_cast<int>(mesh.vertices.size()), 0.0f, 0.0f);
    // The average of the corners lies inside the hull, so it tells which side of a face is inward.
    Vector3 centroid(0, 0, 0);
    for (int i = 0; i < hull.vertices.size(); ++i) {
        centroid += FromBullet(hull.vertices[i]);
    }
    if (hull.vertices.size() > 0) {
        centroid = centroid / static_cast<float>(hull.vertices.size());
    }
    for (int f = 0; f < hull.faces.size(); ++f) {
        // A face is stored as a ring of edges. Its corners share a plane, so the first three are
        // enough to find it, however many there are.
        const btConvexHullComputer::Edge* edge = &hull.edges[hull.faces[f]];
        Vector3 a = FromBullet(hull.vertices[edge->getSourceVertex()]);
        edge = edge->getNextEdgeOfFace();
        Vector3 b = FromBullet(hull.vertices[edge->getSourceVertex()]);
        edge = edge->getNextEdgeOfFace();
        Vector3 c = FromBullet(hull.vertices[edge->getSourceVertex()]);
        Vector3 normal = Geometry::TriangleNormal(a, b, c).normalized();
        // Three corners in a line give no normal, so the face is skipped.
        if (normal.sqrMagnitude() == 0.0f) {
            continue;
        }
        // Oriented by the centroid rather than by the hull's winding convention.
        if (Vector3::Dot(normal, centroid - a) > 0.0f) {
            normal = -normal;
        }
        // A plane is its normal and its distance along it: a face at x = 2 that looks towards +x
        // becomes (1, 0, 0) and 2.
        planes.push_back({normal, Vector3::Dot(normal, a)});
    }
    return planes;
}

/// A prism over a convex outline, as a 2D shape's stand-in.
std::unique_ptr<btConvexHullShape> Prism(std::span<const Vector2> outline) {
    auto prism = std::make_unique<btConvexHullShape>();
    for (Vector2 point : outline) {
        // Each outline point becomes two, at z -0.5 and 0.5. The `false` puts off the box
        // calculation, which is then done once after the last point.
        prism->addPoint(btVector3(point.x, point.y, -kFlatDepth), false);
        prism->addPoint(btVector3(point.x, point.y, kFlatDepth), false);
    }
    prism->recalcLocalAabb();
    prism->setMargin(kMargin);
    return prism;
}

} // namespace

/// Rebuilds the Bullet shape from the collider's description at the given scale. The object
/// must be out of the broadphase: pairs keep algorithms made for the old shape.
static void BuildShape(ColliderBody& body) {
    // Leaves `shape` null when there is nothing to build, as for an empty mesh or an outline of
    // fewer than 3 points; Sync then keeps the collider out of the broadphase.
    const ShapeDesc& desc = body.desc;
    Vector3 scale = body.scale;
    Vector3 absScale = Abs(scale);
    // The shape goes before its parts, because a compound points at them.
    body.shape.reset();
    body.parts.clear();
    switch (desc.kind) {
    case ShapeKind::Box: {
        // Absolute values make a negative size or a mirroring scale give the same box.
        Vector3 half = Vector3::Scale(Abs(desc.size), absScale) * 0.5f;
        // The margin lies inside the box, so a half extent may not be smaller: size 0 gives 0.001.
        half = Vector3::Max(half, Vector3(kMargin, kMargin, kMargin));
        auto box = std::make_unique<btBoxShape>(ToBullet(half));
        box->setMargin(kMargin);
        body.shape = std::move(box);
        break;
    }
    case ShapeKind::Sphere:
        // A sphere stays round under uneven scale and follows the largest axis: radius 0.5 at
        // scale (1, 3, 2) gives 1.5. TestRay uses the same rule, and the two must agree.
        body.shape =
            std::make_unique<btSphereShape>(std::fabs(desc.radius) * MaxComponent(absScale));
        break;
    case ShapeKind::Capsule: {
        int axis = desc.direction;
        // The radius follows the larger scale of the two axes across the capsule; for axis 1 these
        // are 2 and 0.
        float radialScale = std::max(absScale[(axis + 1) % 3], absScale[(axis + 2) % 3]);
        float radius = std::fabs(desc.radius) * radialScale;
        // The height counts the round caps, while Bullet wants the straight part alone: height 2
        // and radius 0.5 give 1. A height below the diameter gives 0, which is a sphere.
        float length = std::max(0.0f, std::fabs(desc.height) * absScale[axis] - 2.0f * radius);
        if (axis == 0) {
            body.shape = std::make_unique<btCapsuleShapeX>(radius, length);
        } else if (axis == 2) {
            body.shape = std::make_unique<btCapsuleShapeZ>(radius, length);
        } else {
            // Bullet's plain capsule stands along y.
            body.shape = std::make_unique<btCapsuleShape>(radius, length);
        }
        break;
    }
    case ShapeKind::Mesh: {
        // The triangle data and the hull depend on the mesh alone and survive rescaling.
        if (body.mesh != desc.mesh) {
            body.mesh = desc.mesh;
            body.meshTree.reset();
            body.meshArray.reset();
            body.hull.clear();
        }
        const PhysicsMesh* mesh = body.mesh.get();
        if (mesh == nullptr || mesh->triangles.empty()) {
            break;
        }
        if (desc.convex) {
            // The planes stay in mesh space for ray tests, so they outlast a change of scale. The
            // Bullet hull below is for contacts and sweeps and carries the scale itself.
            if (body.hull.empty()) {
                body.hull = HullPlanes(*mesh);
            }
            auto hull = std::make_unique<btConvexHullShape>(&mesh->vertices[0].x,
                                                            static_cast<int>(mesh->vertices.size()),
                                                            static_cast<int>(sizeof(Vector3)));
            hull->setLocalScaling(ToBullet(scale));
            hull->setMargin(kMargin);
            body.shape = std::move(hull);
            break;
        }
        // Building the tree is the costly part, so it is done once per mesh, and a new scale puts
        // a new wrapper around the same tree.
        if (!body.meshTree) {
            // Bullet reads the arrays through non-const pointers but does not write them.
            body.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(mesh->triangles.size() / 3),
                const_cast<int*>(mesh->triangles.data()), static_cast<int>(3 * sizeof(int)),
                static_cast<int>(mesh->vertices.size()), const_cast<float*>(&mesh->vertices[0].x),
                static_cast<int>(sizeof(Vector3)));
            body.meshTree = std::make_unique<btBvhTriangleMeshShape>(body.meshArray.get(), true);
        }
        body.shape =
            std::make_unique<btScaledBvhTriangleMeshShape>(body.meshTree.get(), ToBullet(scale));
        break;
    }
    case ShapeKind::Box2D: {
        // The depth is fixed instead of scaled, so boxes, circles and polygons all overlap in z.
        float hx = std::max(std::fabs(desc.size.x * scale.x) * 0.5f, kMargin);
        float hy = std::max(std::fabs(desc.size.y * scale.y) * 0.5f, kMargin);
        auto box = std::make_unique<btBoxShape>(btVector3(hx, hy, kFlatDepth));
        box->setMargin(kMargin);
        body.shape = std::move(box);
        break;
    }
    case ShapeKind::Circle2D: {
        // A circle becomes a cylinder around z, with the larger of the x and y scales for its
        // radius.
        float radius = std::max(std::fabs(desc.radius) * std::max(absScale.x, absScale.y), kMargin);
        auto circle = std::make_unique<btCylinderShapeZ>(btVector3(radius, radius, kFlatDepth));
        circle->setMargin(kMargin);
        body.shape = std::move(circle);
        break;
    }
    case ShapeKind::Polygon2D: {
        std::vector<Vector2> outline;
        outline.reserve(desc.points.size());
        for (Vector2 point : desc.points) {
            // The centre is added before scaling: point 0.5 with centre 1 at scale 2 lands at 3.
            // This is why Sync gives polygons no offset.
            outline.emplace_back((point.x + desc.center.x) * scale.x,
                                 (point.y + desc.center.y) * scale.y);
        }
        if (outline.size() < 3) {
            break;
        }
        // A convex outline needs one prism. A hull over a concave one would fill in its notches,
        // so that is cut into triangles with a prism each.
        if (Geometry::IsConvex(outline)) {
            body.shape = Prism(outline);
            break;
        }
        // `false` leaves out the tree over the children.
        auto compound = std::make_unique<btCompoundShape>(false);
        std::vector<int> triangles = Geometry::Triangulate(outline);
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            Vector2 corners[3] = {outline[static_cast<size_t>(triangles[i])],
                                  outline[static_cast<size_t>(triangles[i + 1])],
                                  outline[static_cast<size_t>(triangles[i + 2])]};
            auto prism = Prism(corners);
            compound->addChildShape(btTransform::getIdentity(), prism.get());
            body.parts.push_back(std::move(prism));
        }
        body.shape = std::move(compound);
        break;
    }
    }
    // The object is pointed at the new shape, or at null, because the old one has been destroyed.
    body.builtScale = scale;
    body.object.setCollisionShape(body.shape.get());
}

void PhysicsWorld::Sync() {
    // Nothing moved, joined or changed anywhere: nothing to look at.
    if (!m_Dirty && m_SyncedPoses == Transform::PoseChanges()) {
        return;
    }
    // Cleared before the loop, so a change that is flagged while the loop runs is seen at the next
    // call.
    m_Dirty = false;
    m_SyncedPoses = Transform::PoseChanges();
    State& state = *m_State;
    for (size_t i = 0; i < state.bodies.size(); ++i) {
        ColliderBody& body = *state.bodies[i];
        Transform* transform = body.owner->transform();
        if (transform == nullptr) {
            continue;
        }
        bool moved = !body.poseKnown || transform->poseVersion() != body.poseVersion;
        // The generation counts for the whole world, so when it changes, every listed collider
        // with a transform looks up its body again.
        bool rebound = body.bodyGeneration != m_BodyGeneration;
        if (!moved && !rebound && !body.shapeDirty) {
            continue;
        }
        body.poseKnown = true;
        body.poseVersion = transform->poseVersion();
        body.bodyGeneration = m_BodyGeneration;

        bool rebuild = body.shapeDirty;
        // The description is read first, because the offset and the shape below depend on it.
        if (body.shapeDirty) {
            body.desc = body.owner->Shape();
            body.shapeDirty = false;
        }
        // The matrices are kept from the last sync while the transform rests; inverting one is the
        // dear part.
        if (moved) {
            body.localToWorld = transform->localToWorldMatrix();
            body.worldToLocal = body.localToWorld.inverse();
            body.scale = transform->lossyScale();
            // Primitives are built at their scale; a rescale rebuilds them (cheap), a mesh
            // only rewraps its tree.
            rebuild = rebuild || !(body.scale == body.builtScale);
        }
        int group = kStaticGroup;
        if (rebound) {
            body.body = body.owner->FindBody();
        }
        group = body.body ? kBodyGroup : kStaticGroup;

        Vector3 offset =
            m_Flat ? Vector3(body.desc.center.x, body.desc.center.y, 0) : body.desc.center;
        if (body.desc.kind == ShapeKind::Mesh || body.desc.kind == ShapeKind::Polygon2D) {
            offset = Vector3(0, 0, 0); // Built into the shape.
        }
        // Bullet's shapes are built around their own centre, so the object is placed there. The
        // ray tests use the transform's matrix and add the centre themselves.
        Vector3 origin = transform->TransformPoint(offset);
        Quaternion rotation = transform->rotation();
        body.rotation = rotation;
        // The flat world lies at z 0 and keeps only the turn about z, so colliders at different
        // depths can still meet.
        if (m_Flat) {
            origin.z = 0.0f;
            rotation = Quaternion::Euler(0.0f, 0.0f, rotation.eulerAngles().z);
        }
        bool finite = IsFinite(origin) && IsFinite(body.scale) && std::isfinite(rotation.x) &&
                      std::isfinite(rotation.y) && std::isfinite(rotation.z) &&
                      std::isfinite(rotation.w);
        // Bullet fixes the group when an object is added, so a collider that gains or loses a body
        // must be taken out and added again.
        bool regroup = body.inBroadphase && group != body.group;
        if (body.inBroadphase && (rebuild || regroup || !finite)) {
            state.world.removeCollisionObject(&body.object);
            body.inBroadphase = false;
        }
        // A broken pose keeps the collider out of the world until it moves to a finite one, at
        // which point it is added again below.
        if (!finite) {
            continue;
        }
        if (rebuild || !body.shape) {
            BuildShape(body);
        }
        if (!body.shape) {
            continue; // An empty mesh or a degenerate outline: nothing to find.
        }
        btTransform pose(ToBullet(rotation.normalized()), ToBullet(origin));
        body.object.setWorldTransform(pose);
        if (!body.inBroadphase) {
            body.group = group;
            // Colliders with a body meet everything, those without one meet only bodies, so pairs
            // that could not report do not even reach the dispatcher.
            int mask = group == kBodyGroup ? (kBodyGroup | kStaticGroup) : kBodyGroup;
            state.world.addCollisionObject(&body.object, group, mask);
            body.inBroadphase = true;
        } else {
            // A plain move keeps the object and its cached pairs and refreshes its box alone.
            state.world.updateSingleAabb(&body.object);
        }
    }
}

Bounds PhysicsWorld::BoundsOf(const ColliderBase& collider) {
    Sync();
    ColliderBody* body = collider.m_Body.get();
    Transform* transform = collider.transform();
    // A disabled collider, an empty shape or a broken pose gives a box of size zero at the
    // object's position.
    if (body == nullptr || !body->inBroadphase || !body->shape) {
        return Bounds(transform ? transform->position() : Vector3(0, 0, 0), Vector3(0, 0, 0));
    }
    btVector3 low;
    btVector3 high;
    // Computed from the shape, not read from the broadphase, whose boxes Bullet enlarges.
    body->shape->getAabb(body->object.getWorldTransform(), low, high);
    Bounds bounds;
    // Hides the depth of the prism that stands for a 2D shape.
    if (m_Flat) {
        low.setZ(0.0f);
        high.setZ(0.0f);
    }
    bounds.SetMinMax(FromBullet(low), FromBullet(high));
    return bounds;
}

// --- 3D ray casts --------------------------------------------------------------------------------

namespace {

/// The nearest front-facing triangle of a mesh along a ray in mesh space.
struct NearestTriangle final : btTriangleCallback {
    Vector3 origin;
    // Not of unit length when the mesh is scaled; that makes `t` count world distance.
    Vector3 direction;
    float maxT = 0.0f;
    bool found = false;
    Geometry::TriangleHit hit;
    int triangle = -1;
    Vector3 normal;

    // The tree hands over triangles in no order of distance, so the nearest is kept; on a tie the
    // first one stays. The index is the triangle's number in the mesh, which was given to Bullet
    // as a single part.
    void processTriangle(btVector3* corners, int /*part*/, int index) override {
        Vector3 v0 = FromBullet(corners[0]);
        Vector3 v1 = FromBullet(corners[1]);
        Vector3 v2 = FromBullet(corners[2]);
        Geometry::TriangleHit candidate;
        if (Geometry::RayTriangle(origin, direction, maxT, v0, v1, v2, true, candidate) &&
            (!found || candidate.t < hit.t)) {
            found = true;
            hit = candidate;
            triangle = index;
            normal = Geometry::TriangleNormal(v0, v1, v2);
        }
    }
};

/// Fills the mesh-specific part of a hit from the triangle and its barycentric coordinate.
void FillTriangle(const PhysicsMesh& mesh, int triangle, Vector3 barycentric, RaycastHit& hit) {
    hit.triangleIndex = triangle;
    hit.barycentricCoordinate = barycentric;
    // Triangle 4 uses the indices 12 to 14. The texture coordinate stays zero unless the mesh has
    // one for each vertex.
    size_t first = static_cast<size_t>(triangle) * 3;
    if (mesh.uv.size() == mesh.vertices.size() && first + 2 < mesh.triangles.size()) {
        Vector2 uv0 = mesh.uv[static_cast<size_t>(mesh.triangles[first])];
        Vector2 uv1 = mesh.uv[static_cast<size_t>(mesh.triangles[first + 1])];
        Vector2 uv2 = mesh.uv[static_cast<size_t>(mesh.triangles[first + 2])];
        hit.textureCoord = uv0 * barycentric.x + uv1 * barycentric.y + uv2 * barycentric.z;
    }
}

/// The exact ray test of one collider, against its pose at the last sync.
bool TestRay(ColliderBody& body, const Ray& ray, float maxDistance, RaycastHit& hit) {
    const ShapeDesc& desc = body.desc;
    const Matrix4x4& toLocal = body.worldToLocal;
    Vector3 origin = ray.origin;
    Vector3 direction = ray.direction();
    Geometry::Hit3 result;
    bool found = false;
    Vector3 worldNormal;
    // Cleared before the test, so that a miss does not leave the last collider's values.
    hit = RaycastHit();
    switch (desc.kind) {
    case ShapeKind::Box: {
        Vector3 localOrigin = toLocal.MultiplyPoint3x4(origin);
        // Deliberately not normalized, so `t` stays a world distance: at scale 2 a unit direction
        // becomes 0.5 long, a face 10 units away is 5 local units away, and 5 / 0.5 is 10 again.
        Vector3 localDirection = toLocal.MultiplyVector(direction);
        found = Geometry::RayBox(localOrigin, localDirection, maxDistance, desc.center,
                                 Abs(desc.size) * 0.5f, result);
        worldNormal = found ? NormalToWorld(toLocal, result.normal) : Vector3();
        break;
    }
    case ShapeKind::Sphere: {
        // Tested in world space, because uneven scale would make an ellipsoid of a sphere in local
        // space.
        Vector3 center = body.localToWorld.MultiplyPoint3x4(desc.center);
        float radius = std::fabs(desc.radius) * MaxComponent(Abs(body.scale));
        found = Geometry::RaySphere(origin, direction, maxDistance, center, radius, result);
        worldNormal = result.normal.normalized();
        break;
    }
    case ShapeKind::Capsule: {
        int axis = desc.direction;
        Vector3 absScale = Abs(body.scale);
        float radius =
            std::fabs(desc.radius) * std::max(absScale[(axis + 1) % 3], absScale[(axis + 2) % 3]);
        // Half the distance between the cap centres: height 2 and radius 0.5 give 0.5.
        float half = std::max(0.0f, std::fabs(desc.height) * absScale[axis] * 0.5f - radius);
        Vector3 center = body.localToWorld.MultiplyPoint3x4(desc.center);
        Vector3 unit(0, 0, 0);
        // The axis is turned but not scaled, since `half` already contains the scale.
        unit[axis] = 1.0f;
        Vector3 along = body.rotation * unit;
        found = Geometry::RayCapsule(origin, direction, maxDistance, center - along * half,
                                     center + along * half, radius, result);
        worldNormal = result.normal.normalized();
        break;
    }
    case ShapeKind::Mesh: {
        if (!body.mesh || body.mesh->triangles.empty()) {
            return false;
        }
        Vector3 localOrigin = toLocal.MultiplyPoint3x4(origin);
        Vector3 localDirection = toLocal.MultiplyVector(direction);
        if (desc.convex) {
            found =
                Geometry::RayConvex(localOrigin, localDirection, maxDistance, body.hull, result);
            worldNormal = found ? NormalToWorld(toLocal, result.normal) : Vector3();
            break;
        }
        if (!body.meshTree) {
            return false;
        }
        // The tree is walked along the part of the ray inside the mesh's box.
        Vector3 low = FromBullet(body.meshTree->getLocalAabbMin());
        Vector3 high = FromBullet(body.meshTree->getLocalAabbMax());
        Vector3 grow(kMargin, kMargin, kMargin);
        // Clips the ray as ReachInWorld does, but in mesh space. The margin gives a flat mesh some
        // thickness, and the result is finite even for an unlimited ray.
        float enter = 0.0f;
        float leave = maxDistance;
        for (int i = 0; i < 3; ++i) {
            if (localDirection[i] == 0.0f) {
                if (localOrigin[i] < low[i] - kMargin || localOrigin[i] > high[i] + kMargin) {
                    return false;
                }
                continue;
            }
            float t1 = (low[i] - grow[i] - localOrigin[i]) / localDirection[i];
            float t2 = (high[i] + grow[i] - localOrigin[i]) / localDirection[i];
            if (t1 > t2) {
                std::swap(t1, t2);
            }
            enter = std::max(enter, t1);
            leave = std::min(leave, t2);
        }
        if (enter > leave) {
            return false;
        }
        NearestTriangle nearest;
        nearest.origin = localOrigin;
        nearest.direction = localDirection;
        // The limit counts from the real origin although the tree is walked from `enter`, so `t`
        // needs no correction afterwards.
        nearest.maxT = maxDistance;
        body.meshTree->performRaycast(&nearest, ToBullet(localOrigin + localDirection * enter),
                                      ToBullet(localOrigin + localDirection * leave));
        if (!nearest.found) {
            return false;
        }
        // `u` and `v` weigh the second and third corners and the first gets the rest: 0.2 and 0.3
        // give (0.5, 0.2, 0.3).
        result.t = nearest.hit.t;
        found = true;
        worldNormal = NormalToWorld(toLocal, nearest.normal);
        FillTriangle(*body.mesh, nearest.triangle,
                     Vector3(1.0f - nearest.hit.u - nearest.hit.v, nearest.hit.u, nearest.hit.v),
                     hit);
        break;
    }
    default:
        return false;
    }
    if (!found) {
        return false;
    }
    hit.distance = result.t;
    // Works in world space for each kind of shape, because each branch yields `t` as a world
    // distance.
    hit.point = ray.GetPoint(result.t);
    hit.normal = worldNormal;
    hit.SetCollider(static_cast<Collider*>(body.owner));
    return true;
}

/// A ray with a usable direction and a length that is not negative.
bool UsableRay(const Ray& ray, float maxDistance) {
    // An infinite distance is allowed; NaN is turned down by name, and zero is a valid length.
    return IsFinite(ray.origin) && ray.direction().sqrMagnitude() > 0.0f &&
           !std::isnan(maxDistance) && maxDistance >= 0.0f;
}

} // namespace

bool PhysicsWorld::RaycastOne(const Collider& collider, const Ray& ray, float maxDistance,
                              RaycastHit& hit) {
    // Tests one collider without looking at its layer or whether it is a trigger.
    Sync();
    ColliderBody* body = collider.m_Body.get();
    hit = RaycastHit();
    if (!UsableRay(ray, maxDistance) || body == nullptr || !body->inBroadphase) {
        return false;
    }
    return TestRay(*body, ray, maxDistance, hit);
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, QueryFilter filter, RaycastHit& hit) {
    // Reset first, so the caller does not read an old hit after a miss. The shared list is emptied
    // after use.
    hit = RaycastHit();
    std::vector<RaycastHit>& hits = m_State->hits;
    RaycastAll(ray, maxDistance, filter, hits);
    if (hits.empty()) {
        return false;
    }
    hit = hits.front();
    hits.clear();
    return true;
}

int PhysicsWorld::RaycastInto(const Ray& ray, float maxDistance, QueryFilter filter,
                              std::span<RaycastHit> results) {
    std::vector<RaycastHit>& hits = m_State->hits;
    RaycastAll(ray, maxDistance, filter, hits);
    // The list is sorted by distance, so cutting it keeps the nearest: 10 hits into a span of 4
    // gives the first 4.
    size_t count = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), count, results.begin());
    hits.clear();
    return static_cast<int>(count);
}

void PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, QueryFilter filter,
                              std::vector<RaycastHit>& hits) {
    hits.clear();
    if (!UsableRay(ray, maxDistance)) {
        return;
    }
    Sync();
    State& state = *m_State;
    // The reach bounds the walk through the broadphase; the exact test below still uses the
    // caller's distance.
    float reach = ReachInWorld(state.broadphase, ray.origin, ray.direction(), maxDistance, 1.0f);
    if (reach < 0.0f) {
        return;
    }
    std::vector<ColliderBody*>& candidates = state.candidates;
    candidates.clear();
    // At least 0.001 long, because TraceRay needs two different points even when the distance is
    // 0.
    TraceRay(state.broadphase, ToBullet(ray.origin), ToBullet(ray.GetPoint(std::max(reach, 1e-3f))),
             [&](ColliderBody& body) {
                 if (Passes(body, filter)) {
                     candidates.push_back(&body);
                 }
             });
    // Sorting by serial first lets the stable sort below settle equal distances by who joined
    // first.
    std::sort(candidates.begin(), candidates.end(), BySerial);
    RaycastHit hit;
    for (ColliderBody* body : candidates) {
        if (TestRay(*body, ray, maxDistance, hit)) {
            hits.push_back(hit);
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    candidates.clear();
}

// --- Swept and overlapping spheres ---------------------------------------------------------------

namespace {

/// Collects the colliders that touch a query object.
struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* query = nullptr;
    QueryFilter filter;
    std::vector<ColliderBody*>* found = nullptr;

    // Replaces Bullet's test of groups and masks by the query's layers and trigger choice.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        ColliderBody* body = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return body && Passes(*body, filter);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also reports points where the shapes are still a little apart; those do not
        // count.
        if (point.getDistance() > kTouching) {
            return 0.0f;
        }
        // Bullet may put the query object on either side.
        const btCollisionObject* other =
            a->getCollisionObject() == query ? b->getCollisionObject() : a->getCollisionObject();
        ColliderBody* body = BodyOf(other);
        // A mesh or a compound can report several points, but the collider is listed once.
        if (body && std::find(found->begin(), found->end(), body) == found->end()) {
            found->push_back(body);
        }
        return 0.0f;
    }
};

/// The first hit of a swept sphere, leaving out what it overlaps at its start.
struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    QueryFilter filter;
    const std::vector<ColliderBody*>* excluded = nullptr;
    ColliderBody* body = nullptr;
    Vector3 point;
    Vector3 normal;
    int triangle = -1;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        ColliderBody* candidate =
            BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // What the sphere overlaps at its start is turned down here, before any sweep against it.
        return candidate && Passes(*candidate, filter) &&
               std::find(excluded->begin(), excluded->end(), candidate) == excluded->end();
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        // Leaves out a hit at the very start and any that is no nearer than the best so far.
        // Returning the best fraction lets Bullet skip what lies beyond it.
        if (result.m_hitFraction <= 0.0f || result.m_hitFraction >= m_closestHitFraction) {
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        body = BodyOf(result.m_hitCollisionObject);
        point = FromBullet(result.m_hitPointLocal);
        // Bullet says per result whether the normal is in world space or still has to be turned by
        // the hit object's rotation.
        btVector3 worldNormal = normalInWorldSpace
                                    ? result.m_hitNormalLocal
                                    : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                          result.m_hitNormalLocal;
        normal = FromBullet(worldNormal).normalized();
        // Shape information may be missing from a result; -1 then says that no triangle is known.
        triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return m_closestHitFraction;
    }
};

} // namespace

void PhysicsWorld::OverlapSphere(Vector3 center, float radius, QueryFilter filter,
                                 std::vector<Collider*>& found) {
    found.clear();
    // `!(radius >= 0)` also catches NaN, which `radius < 0` would let through.
    if (!IsFinite(center) || !(radius >= 0.0f) || !std::isfinite(radius)) {
        return;
    }
    Sync();
    State& state = *m_State;
    std::vector<ColliderBody*>& bodies = state.candidates;
    bodies.clear();
    // A radius of 0 becomes a tiny sphere, so the query works as a point test.
    state.querySphere.setUnscaledRadius(std::max(radius, 1e-6f));
    state.queryObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    OverlapCallback callback;
    callback.query = &state.queryObject;
    callback.filter = filter;
    callback.found = &bodies;
    state.world.contactTest(&state.queryObject, callback);
    // Bullet reports in the order of its tree, which depends on how things moved; serials give a
    // stable order.
    std::sort(bodies.begin(), bodies.end(), BySerial);
    for (ColliderBody* body : bodies) {
        found.push_back(static_cast<Collider*>(body->owner));
    }
    bodies.clear();
}

bool PhysicsWorld::SphereCast(const Ray& ray, float radius, float maxDistance, QueryFilter filter,
                              RaycastHit& hit) {
    hit = RaycastHit();
    if (!UsableRay(ray, maxDistance) || !(radius >= 0.0f) || !std::isfinite(radius)) {
        return false;
    }
    Sync();
    State& state = *m_State;
    // The sphere can touch something while its centre is still outside the world's box, so the box
    // grows by the radius.
    float reach =
        ReachInWorld(state.broadphase, ray.origin, ray.direction(), maxDistance, radius + 1.0f);
    if (reach <= 0.0f) {
        return false;
    }
    float sphereRadius = std::max(radius, 1e-6f);
    // Colliders that the sphere overlaps where it starts are not hit.
    std::vector<ColliderBody*>& excluded = state.candidates;
    excluded.clear();
    state.querySphere.setUnscaledRadius(sphereRadius);
    state.queryObject.setWorldTransform(
        btTransform(btQuaternion::getIdentity(), ToBullet(ray.origin)));
    // The excluded list is gathered with the same filter as the sweep and from the sphere's
    // starting place.
    OverlapCallback overlap;
    overlap.query = &state.queryObject;
    overlap.filter = filter;
    overlap.found = &excluded;
    state.world.contactTest(&state.queryObject, overlap);

    btSphereShape sphere(sphereRadius);
    SweepCallback sweep;
    sweep.filter = filter;
    sweep.excluded = &excluded;
    btTransform from(btQuaternion::getIdentity(), ToBullet(ray.origin));
    btTransform to(btQuaternion::getIdentity(), ToBullet(ray.GetPoint(reach)));
    state.world.convexSweepTest(&sphere, from, to, sweep);
    // Cleared after the sweep, because the callback reads the list while it runs.
    excluded.clear();
    if (sweep.body == nullptr) {
        return false;
    }
    // The fraction is of the clipped path, not of the caller's distance: 0.25 of a reach of 20 is
    // 5.
    hit.distance = sweep.m_closestHitFraction * reach;
    hit.point = sweep.point;
    hit.normal = sweep.normal;
    hit.SetCollider(static_cast<Collider*>(sweep.body->owner));
    // Only a concave mesh reports a triangle, as with rays.
    if (sweep.body->desc.kind == ShapeKind::Mesh && !sweep.body->desc.convex && sweep.body->mesh &&
        sweep.triangle >= 0) {
        const PhysicsMesh& mesh = *sweep.body->mesh;
        size_t first = static_cast<size_t>(sweep.triangle) * 3;
        if (first + 2 < mesh.triangles.size()) {
            const Matrix4x4& toWorld = sweep.body->localToWorld;
            // The corners are brought to world space, where the hit point is.
            auto corner = [&](size_t k) {
                return toWorld.MultiplyPoint3x4(
                    mesh.vertices[static_cast<size_t>(mesh.triangles[first + k])]);
            };
            FillTriangle(mesh, sweep.triangle,
                         Geometry::Barycentric(hit.point, corner(0), corner(1), corner(2)), hit);
        }
    }
    return true;
}

// --- 2D queries ----------------------------------------------------------------------------------

namespace {

/// A 2D shape's exact point test, in its transform's current pose.
bool Contains(const ShapeDesc& desc, const Matrix4x4& toWorld, Vector3 scale, Vector2 point) {
    Affine2 map = Affine2::Of(toWorld);
    Vector2 offset(desc.center.x, desc.center.y);
    switch (desc.kind) {
    case ShapeKind::Circle2D: {
        // Same radius rule as the cylinder in BuildShape, here against the exact circle. Squares
        // are compared, which spares a root, and the edge counts as inside.
        float radius = std::fabs(desc.radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
        return (point - map.Point(offset)).sqrMagnitude() <= radius * radius;
    }
    case ShapeKind::Box2D:
    case ShapeKind::Polygon2D: {
        Affine2 inverse;
        if (!map.Invert(inverse)) {
            return false;
        }
        // The centre is in local units, so it is taken off after the inverse map; sizes and points
        // can then be used unscaled.
        Vector2 local = inverse.Point(point) - offset;
        if (desc.kind == ShapeKind::Box2D) {
            Vector2 half(std::fabs(desc.size.x) * 0.5f, std::fabs(desc.size.y) * 0.5f);
            return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y;
        }
        return Geometry::PolygonContains(desc.points, local);
    }
    default:
        return false;
    }
}

/// The exact 2D ray test of one collider; a ray starting inside misses.
bool TestRay2D(const ColliderBody& body, Vector2 origin, Vector2 direction, float maxDistance,
               Geometry::Hit2& hit) {
    const ShapeDesc& desc = body.desc;
    Affine2 map = Affine2::Of(body.localToWorld);
    Vector2 offset(desc.center.x, desc.center.y);
    // A circle is tested in the plane of the world, since its radius follows the larger scale and
    // does not stretch.
    if (desc.kind == ShapeKind::Circle2D) {
        float radius =
            std::fabs(desc.radius) * std::max(std::fabs(body.scale.x), std::fabs(body.scale.y));
        if (!Geometry::RayCircle(origin, direction, maxDistance, map.Point(offset), radius, hit)) {
            return false;
        }
        hit.normal = hit.normal.normalized();
        return true;
    }
    Affine2 inverse;
    if (!map.Invert(inverse)) {
        return false;
    }
    Vector2 localOrigin = inverse.Point(origin) - offset;
    // The centre moves the origin but not the direction. The length is left as mapped, so `t` is a
    // world distance here too.
    Vector2 localDirection = inverse.Vector(direction);
    bool found = false;
    if (desc.kind == ShapeKind::Box2D) {
        Vector2 half(std::fabs(desc.size.x) * 0.5f, std::fabs(desc.size.y) * 0.5f);
        found =
            Geometry::RayBox2D(localOrigin, localDirection, maxDistance, Vector2(0, 0), half, hit);
    } else if (desc.kind == ShapeKind::Polygon2D) {
        found = Geometry::RayPolygon(localOrigin, localDirection, maxDistance, desc.points, hit);
    }
    if (found) {
        // The normal was found in local space; under uneven scale it needs the inverse's
        // transpose.
        hit.normal = map.NormalFrom(inverse, hit.normal);
    }
    return found;
}

} // namespace

bool PhysicsWorld::ContainsPoint(const Collider2D& collider, Vector2 point) {
    // Reads the live transform and shape instead of the synced copy, so it needs no Sync and also
    // works for a collider that is disabled.
    Transform* transform = collider.transform();
    if (transform == nullptr || !std::isfinite(point.x) || !std::isfinite(point.y)) {
        return false;
    }
    return Contains(collider.Shape(), transform->localToWorldMatrix(), transform->lossyScale(),
                    point);
}

void PhysicsWorld::OverlapPoint(Vector2 point, QueryFilter filter,
                                std::vector<Collider2D*>& found) {
    found.clear();
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        return;
    }
    Sync();
    State& state = *m_State;
    std::vector<ColliderBody*>& candidates = state.candidates;
    candidates.clear();
    btVector3 at(point.x, point.y, 0.0f);
    // A small box around the point finds candidates; the prisms are centred on z 0, where it lies.
    // The exact test then decides.
    btVector3 grow(kMargin, kMargin, kMargin);
    TraceBox(state.broadphase, at - grow, at + grow, [&](ColliderBody& body) {
        if (Passes(body, filter) && Contains(body.desc, body.localToWorld, body.scale, point)) {
            candidates.push_back(&body);
        }
    });
    std::sort(candidates.begin(), candidates.end(), BySerial);
    for (ColliderBody* body : candidates) {
        found.push_back(static_cast<Collider2D*>(body->owner));
    }
    candidates.clear();
}

void PhysicsWorld::Raycast2D(Vector2 origin, Vector2 direction, float distance, QueryFilter filter,
                             bool startInColliders, std::vector<RaycastHit2D>& hits,
                             bool nearestOnly) {
    hits.clear();
    // With a unit direction, distances along the ray are world distances. A zero direction is
    // turned down below.
    Vector2 unit = direction.normalized();
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || unit.sqrMagnitude() == 0.0f ||
        std::isnan(distance) || distance < 0.0f) {
        return;
    }
    Sync();
    State& state = *m_State;
    Vector3 origin3(origin.x, origin.y, 0.0f);
    Vector3 unit3(unit.x, unit.y, 0.0f);
    float reach = ReachInWorld(state.broadphase, origin3, unit3, distance, 1.0f);
    if (reach < 0.0f) {
        return;
    }
    std::vector<ColliderBody*>& candidates = state.candidates;
    candidates.clear();
    TraceRay(state.broadphase, ToBullet(origin3),
             ToBullet(origin3 + unit3 * std::max(reach, 1e-3f)), [&](ColliderBody& body) {
                 if (Passes(body, filter)) {
                     candidates.push_back(&body);
                 }
             });
    std::sort(candidates.begin(), candidates.end(), BySerial);
    // Zero stands for an unlimited ray, whose hits have no meaningful fraction.
    float length = std::isfinite(distance) ? distance : 0.0f;
    for (ColliderBody* body : candidates) {
        RaycastHit2D hit;
        // Asked first, because the exact ray test misses a collider that the ray starts in. With
        // the switch off such a collider gives no hit at all, not even on its far side.
        if (Contains(body->desc, body->localToWorld, body->scale, origin)) {
            if (!startInColliders) {
                continue;
            }
            hit.point = origin;
            hit.normal = -unit;
            hit.distance = 0.0f;
        } else {
            Geometry::Hit2 found;
            if (!TestRay2D(*body, origin, unit, distance, found)) {
                continue;
            }
            hit.point = origin + unit * found.t;
            hit.normal = found.normal;
            hit.distance = found.t;
        }
        // A hit at 2.5 on a ray of length 10 gives 0.25.
        hit.fraction = length > 0.0f ? hit.distance / length : 0.0f;
        hit.SetCollider(static_cast<Collider2D*>(body->owner));
        hits.push_back(hit);
    }
    candidates.clear();
    // Several colliders around the origin all have distance 0; the stable sort leaves them in
    // joining order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance < b.distance;
    });
    // Cut after sorting: each candidate has to be tested before the nearest is known.
    if (nearestOnly && hits.size() > 1) {
        hits.resize(1);
    }
}

// --- Contacts ------------------------------------------------------------------------------------

namespace {

/// The receivers of one side of a contact: the collider's object, and its body's object when
/// that is another.
void GatherReceivers(ColliderBase& collider, std::vector<Ref<Component>>& receivers) {
    receivers.clear();
    // An inactive object contributes no receivers; whether a component is enabled is not asked.
    auto gather = [&](GameObject* object) {
        if (object == nullptr || !object->activeInHierarchy()) {
            return;
        }
        for (const Ref<Component>& component : object->Components()) {
            // The mixin is not a base of Component, so only a dynamic cast can tell whether a
            // component has it.
            if (!component->IsDestroyed() && dynamic_cast<PhysicsReceiver*>(component.Get())) {
                // A counted reference keeps the component's memory valid when a callback destroys
                // it.
                receivers.push_back(component);
            }
        }
    };
    GameObject* own = collider.gameObject();
    gather(own);
    if (ColliderBody* body = collider.Body()) {
        if (PhysicsBody* rigidbody = body->body.TryGet()) {
            // A body on the collider's own object would otherwise make its components hear the
            // contact twice.
            if (rigidbody->gameObject() != own) {
                gather(rigidbody->gameObject());
            }
        }
    }
}

} // namespace

void PhysicsWorld::State::Deliver(ColliderBase& self, ColliderBase& other, PairKind kind,
                                  Phase phase, Collision* view, bool flat) {
    if (kind == PairKind::None) {
        return;
    }
    // The list is fixed before the first call, so a component that a callback adds is not called
    // for this event.
    GatherReceivers(self, receivers);
    for (size_t i = 0; i < receivers.size(); ++i) {
        Ref<Component> receiver = receivers[i];
        // An earlier callback may have destroyed or deactivated it.
        GameObject* object = receiver->gameObject();
        if (receiver->IsDestroyed() || object == nullptr || !object->activeInHierarchy()) {
            continue;
        }
        auto* target = dynamic_cast<PhysicsReceiver*>(receiver.Get());
        try {
            if (kind == PairKind::Collision) {
                switch (phase) {
                case Phase::Enter:
                    target->OnCollisionEnter(view);
                    break;
                case Phase::Stay:
                    target->OnCollisionStay(view);
                    break;
                case Phase::Exit:
                    target->OnCollisionExit(view);
                    break;
                }
            } else if (flat) {
                // In the flat world the owners are 2D colliders, so `flat` decides which cast
                // holds.
                auto* collider = static_cast<Collider2D*>(&other);
                switch (phase) {
                case Phase::Enter:
                    target->OnTriggerEnter2D(collider);
                    break;
                case Phase::Stay:
                    target->OnTriggerStay2D(collider);
                    break;
                case Phase::Exit:
                    target->OnTriggerExit2D(collider);
                    break;
                }
            } else {
                auto* collider = static_cast<Collider*>(&other);
                switch (phase) {
                case Phase::Enter:
                    target->OnTriggerEnter(collider);
                    break;
                case Phase::Stay:
                    target->OnTriggerStay(collider);
                    break;
                case Phase::Exit:
                    target->OnTriggerExit(collider);
                    break;
                }
            }
        } catch (const std::exception& error) {
            // Logged with the receiver, after which the loop goes on to the next one.
            Log::WriteException(error, receiver.Get());
        } catch (...) {
            Log::Write(LogType::Exception, "unknown exception in a contact callback",
                       receiver.Get());
        }
    }
    receivers.clear();
}

void PhysicsWorld::Step() {
    State& state = *m_State;
    // A callback may run queries, but a step started from within one does nothing.
    if (state.stepping) {
        return;
    }
    Sync();
    // Only this step's points count: a stale point from an earlier step would keep a contact
    // that has ended.
    for (int i = 0; i < state.dispatcher.getNumManifolds(); ++i) {
        state.dispatcher.getManifoldByIndexInternal(i)->clearManifold();
    }
    state.touches.clear();
    // Pairs come from the boxes that Sync has just updated.
    state.world.computeOverlappingPairs();
    // Runs NearCallback for each pair, which fills `touches` with trigger pairs and leaves points
    // in manifolds for the rest.
    state.dispatcher.dispatchAllCollisionPairs(state.broadphase.getOverlappingPairCache(),
                                               state.world.getDispatchInfo(), &state.dispatcher);

    // The pairs that touch now, in a stable order: trigger pairs that the dispatcher tested
    // itself, and those whose manifolds hold a point.
    for (auto& touch : state.touches) {
        // The lower serial goes first, so a pair has the same key at every step, whichever way
        // round Bullet reports it.
        if (touch.a->serial > touch.b->serial) {
            std::swap(touch.a, touch.b);
        }
    }
    for (int i = 0; i < state.dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = state.dispatcher.getManifoldByIndexInternal(i);
        ColliderBody* a = BodyOf(manifold->getBody0());
        ColliderBody* b = BodyOf(manifold->getBody1());
        // Skips a manifold whose colliders have left the world's list.
        if (a == nullptr || b == nullptr || a->slot < 0 || b->slot < 0) {
            continue;
        }
        bool touching = false;
        for (int p = 0; p < manifold->getNumContacts() && !touching; ++p) {
            touching = manifold->getContactPoint(p).getDistance() <= kTouching;
        }
        // A manifold may hold points of shapes that are close but still apart, so one point within
        // the tolerance is required.
        if (!touching || KindOf(*a, *b, m_Flat, state.ignore) == PairKind::None) {
            continue;
        }
        if (a->serial > b->serial) {
            std::swap(a, b);
        }
        state.touches.push_back({a, b, manifold});
    }
    // Ordered by both serials, as the last step's contacts are. A pair with several manifolds gets
    // neighbouring entries.
    std::sort(state.touches.begin(), state.touches.end(), [](const Touch& x, const Touch& y) {
        return x.a->serial != y.a->serial ? x.a->serial < y.a->serial : x.b->serial < y.b->serial;
    });

    // Merged with the contacts of the last step: new pairs enter, lasting ones stay, missing
    // ones exit.
    state.nextContacts.clear();
    state.ended.clear();
    state.pending.clear();
    size_t old = 0;
    size_t touch = 0;
    // Moves the old record over whole, so its last points are still there when the exit is
    // delivered.
    auto endOld = [&] {
        state.pending.push_back(
            {State::Phase::Exit, true, static_cast<uint32_t>(state.ended.size())});
        state.ended.push_back(std::move(state.contacts[old++]));
    };
    // Walks both sorted lists side by side. With 1-2 and 1-3 before and 1-3 and 2-3 now, 1-2
    // exits, 1-3 stays and 2-3 enters.
    while (touch < state.touches.size()) {
        Touch& now = state.touches[touch];
        uint64_t first = now.a->serial;
        uint64_t second = now.b->serial;
        PairKind kind = KindOf(*now.a, *now.b, m_Flat, state.ignore);
        // Old pairs that sort before the current one have no match in this step, so they have
        // ended.
        while (old < state.contacts.size() &&
               (state.contacts[old].first < first ||
                (state.contacts[old].first == first && state.contacts[old].second < second))) {
            endOld();
        }
        bool lasting = old < state.contacts.size() && state.contacts[old].first == first &&
                       state.contacts[old].second == second;
        if (lasting && state.contacts[old].kind != kind) {
            endOld(); // A trigger turned solid, or the reverse: the old contact ends.
            lasting = false;
        }
        uint32_t index = static_cast<uint32_t>(state.nextContacts.size());
        if (lasting) {
            // The record moves over with its views, so receivers get the same Collision objects
            // for as long as the contact lasts.
            state.nextContacts.push_back(std::move(state.contacts[old++]));
            state.pending.push_back({State::Phase::Stay, false, index});
        } else {
            State::Contact contact;
            contact.first = first;
            contact.second = second;
            contact.a = now.a->owner;
            contact.b = now.b->owner;
            contact.kind = kind;
            if (kind == PairKind::Collision) {
                // Each side gets a record of its own, because what is the other collider for one
                // is itself for the other. Trigger contacts have none.
                contact.views[0] = MakeRef<Collision>();
                contact.views[1] = MakeRef<Collision>();
                contact.views[0]->m_Collider = static_cast<Collider*>(now.b->owner);
                contact.views[1]->m_Collider = static_cast<Collider*>(now.a->owner);
            }
            state.nextContacts.push_back(std::move(contact));
            state.pending.push_back({State::Phase::Enter, false, index});
        }
        // The points of every manifold of the pair.
        State::Contact& contact = state.nextContacts.back();
        if (contact.kind == PairKind::Collision) {
            // The points are replaced, not added to, so a view shows this step alone.
            contact.views[0]->m_Contacts.clear();
            contact.views[1]->m_Contacts.clear();
        }
        // Takes all entries of this pair, so several manifolds end up in one contact. The first
        // entry always matches, so the outer loop moves on for triggers as well.
        for (; touch < state.touches.size() && state.touches[touch].a == now.a &&
               state.touches[touch].b == now.b;
             ++touch) {
            if (contact.kind != PairKind::Collision) {
                continue;
            }
            btPersistentManifold* manifold = state.touches[touch].manifold;
            // The pair may have been swapped into serial order, so which side Bullet calls body 0
            // is asked again.
            bool aIsBody0 = BodyOf(manifold->getBody0()) == now.a;
            for (int p = 0; p < manifold->getNumContacts(); ++p) {
                const btManifoldPoint& point = manifold->getContactPoint(p);
                if (point.getDistance() > kTouching) {
                    continue;
                }
                // Bullet's normal points from body 1 to body 0.
                Vector3 normal = FromBullet(point.m_normalWorldOnB);
                // Halfway between the two surface points; at a separation of -0.02 that is 0.01
                // from either.
                Vector3 where = (FromBullet(point.getPositionWorldOnA()) +
                                 FromBullet(point.getPositionWorldOnB())) *
                                0.5f;
                ContactPoint seenByA;
                seenByA.point = where;
                seenByA.normal = aIsBody0 ? normal : -normal;
                seenByA.separation = point.getDistance();
                seenByA.m_This = static_cast<Collider*>(contact.a.Get());
                seenByA.m_Other = static_cast<Collider*>(contact.b.Get());
                // The other side sees the same place and depth, with the normal and the two
                // colliders reversed.
                ContactPoint seenByB = seenByA;
                seenByB.normal = -seenByA.normal;
                seenByB.m_This = seenByA.m_Other;
                seenByB.m_Other = seenByA.m_This;
                contact.views[0]->m_Contacts.push_back(seenByA);
                contact.views[1]->m_Contacts.push_back(seenByB);
            }
        }
    }
    // What is left sorts after the last touching pair and has ended too.
    while (old < state.contacts.size()) {
        endOld();
    }
    // Finished before the first callback, so the contacts are complete even if a callback changes
    // the scene.
    std::swap(state.contacts, state.nextContacts);
    state.nextContacts.clear();
    state.touches.clear();

    state.stepping = true;
    for (const State::Pending& event : state.pending) {
        // The reference holds through both deliveries, since nothing adds to these lists while
        // `stepping` is set.
        State::Contact& contact =
            event.ended ? state.ended[event.index] : state.contacts[event.index];
        // The collider with the lower serial hears first, then the other side with its own view.
        state.Deliver(*contact.a, *contact.b, contact.kind, event.phase, contact.views[0].Get(),
                      m_Flat);
        state.Deliver(*contact.b, *contact.a, contact.kind, event.phase, contact.views[1].Get(),
                      m_Flat);
    }
    state.stepping = false;
    state.pending.clear();
    // Releases the ended contacts' references after their exits, so the colliders were valid
    // memory during the calls.
    state.ended.clear();
}

} // namespace Vantor
