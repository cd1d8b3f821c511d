/*
 * Checks the 2D physics: point tests, raycasts and trigger callbacks on boxes, circles and
 * polygons. The query tests place shapes and ask both the world and the shapes themselves, while
 * the trigger test moves a kinematic body step by step and compares the text its recorders
 * collect. Shapes sit at different z values on purpose, as depth plays no part in the results.
 * Several query settings are global, so a test that changes one puts it back before going on.
 */
#include <gmock/gmock.h>

#include "PhysicsFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/Rigidbody.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

// The unnamed namespace keeps this list apart from the one of the same name in the 3D contact
// tests.
std::vector<std::string> g_Events;

class TriggerRecorder2D : public Behaviour, public PhysicsReceiver {
public:
    static void Describe(TypeBuilder<TriggerRecorder2D>& type) { type.Base<Behaviour>(); }
    bool destroySelfOnEnter = false;

    // The note comes first because it reads the name of the object that is then destroyed.
    void OnTriggerEnter2D(Collider2D* other) override {
        Note("OnTriggerEnter2D", other);
        if (destroySelfOnEnter) {
            Object::DestroyImmediate(gameObject());
        }
    }
    void OnTriggerStay2D(Collider2D* other) override { Note("OnTriggerStay2D", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("OnTriggerExit2D", other); }
    // 3D callbacks never come from 2D colliders.
    void OnTriggerEnter(Collider*) override { g_Events.push_back("3D"); }

private:
    // Needs a collider whose object can still be reached, even in an Exit that follows the other
    // side's destruction.
    void Note(const char* callback, Collider2D* other) {
        g_Events.push_back(gameObject()->name + "." + callback + "(" + other->gameObject()->name +
                           ")");
    }
};

class Physics2DTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Registry::Instance().Register<TriggerRecorder2D>();
        Registry::Instance().Finish();
        g_Events.clear();
    }
};

TEST_F(Physics2DTest, PointTestsOnEachShape) {
    // A box 2 by 1 turned a quarter about z (so 1 wide and 2 high), a circle scaled to radius 1,
    // and an L-shaped polygon, whose notch is outside.
    auto* box = Spawn<BoxCollider2D>("box", Vector3(-5, 0, 3));
    box->SetSize(Vector2(2, 1));
    box->transform()->SetEulerAngles(Vector3(0, 0, 90));
    auto* circle = Spawn<CircleCollider2D>("circle", Vector3(0, 0, -7));
    // The circle takes the larger of the two scales, so its radius of 0.5 becomes 1. The offset of
    // 0.5 is scaled by 1 in x, so the circle covers x from -0.5 to 1.5.
    circle->transform()->SetLocalScale(Vector3(1, 2, 1));
    circle->SetOffset(Vector2(0.5f, 0));
    auto* polygon = Spawn<PolygonCollider2D>("polygon", Vector3(5, 0, 0));
    polygon->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});

    struct Case {
        Vector2 point;
        Collider2D* expected;
    };
    // The turned box covers x from -5.5 to -4.5 and y from -1 to 1, hence a hit at -5.4 and a miss
    // at -5.6. The point (6.5, 1.5) is (1.5, 1.5) in the polygon's own space, which is in the
    // notch.
    const Case cases[] = {
        {{-5, 0.9f}, box},
        {{-5.4f, 0}, box},
        {{-5.6f, 0}, nullptr},
        {{-5, 1.1f}, nullptr},
        {{0.5f, 0.99f}, circle},
        {{1.6f, 0}, nullptr},
        {{5.5f, 0.5f}, polygon},
        {{6.5f, 0.5f}, polygon},
        {{5.5f, 1.5f}, polygon},
        {{6.5f, 1.5f}, nullptr},
        {{7, 0}, polygon} /* on a corner */,
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(Physics2D::OverlapPoint(c.point), c.expected);
        // The shapes don't overlap, so when asked directly exactly the expected one may say yes,
        // and none of them where the world query finds nothing.
        for (Collider2D* shape : {static_cast<Collider2D*>(box), static_cast<Collider2D*>(circle),
                                  static_cast<Collider2D*>(polygon)}) {
            EXPECT_EQ(shape->OverlapPoint(c.point), shape == c.expected);
        }
    }
    // Masks and triggers, and a disabled collider finds nothing.
    box->gameObject()->SetLayer(4);
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(-5, 0)), box);
    // Mask 1 holds only layer 0, and the box was just moved to layer 4, whose bit is 16.
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(-5, 0), 1), nullptr);
    box->SetIsTrigger(true);
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(-5, 0)), nullptr);
    Physics2D::SetQueriesHitTriggers(true);
    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(-5, 0)), nullptr);
    EXPECT_FALSE(box->OverlapPoint(Vector2(-5, 0)));
}

TEST_F(Physics2DTest, RaysHitNearestAndStartInside) {
    auto* near = Spawn<BoxCollider2D>("near", Vector3(3, 0, 0));
    auto* far = Spawn<CircleCollider2D>("far", Vector3(8, 0, 0));
    auto* tilted = Spawn<PolygonCollider2D>("tilted", Vector3(0, 5, 0));
    tilted->SetPoints({{-1, -1}, {1, -1}, {0, 1}});

    RaycastHit2D hit = Physics2D::Raycast(Vector2(0, 0), Vector2(1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider(), near);
    // The unit box at 3 has its near face at 2.5. Without a length the ray is endless, so the
    // fraction of it covered is 0; with a length of 10 it is 2.5 / 10 = 0.25, and 2.4 falls short
    // of the face.
    EXPECT_THAT(hit.distance, FloatNear(2.5f, 1e-5f));
    EXPECT_THAT(hit.normal.x, FloatNear(-1.0f, 1e-5f));
    EXPECT_EQ(hit.fraction, 0.0f);
    hit = Physics2D::Raycast(Vector2(0, 0), Vector2(1, 0), 10.0f);
    EXPECT_THAT(hit.fraction, FloatNear(0.25f, 1e-5f));
    EXPECT_FALSE(Physics2D::Raycast(Vector2(0, 0), Vector2(1, 0), 2.4f));
    EXPECT_FALSE(Physics2D::Raycast(Vector2(0, 0), Vector2(-1, 0)));

    std::vector<RaycastHit2D> all = Physics2D::RaycastAll(Vector2(0, 0), Vector2(1, 0));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider(), far);
    // The circle's near side is at 8 - 0.5 = 7.5. The list runs from near to far, so it comes
    // second.
    EXPECT_THAT(all[1].distance, FloatNear(7.5f, 1e-5f));

    // The triangle's slanted edge faces up and to the right.
    hit = Physics2D::Raycast(Vector2(3, 5), Vector2(-1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider(), tilted);
    // The edge runs from (1, -1) to (0, 1), so at the ray's height, local y = 0, it is at x = 0.5.
    // Its direction (-1, 2) gives the outward normal (2, 1) / sqrt(5).
    EXPECT_THAT(hit.point.x, FloatNear(0.5f, 1e-5f));
    EXPECT_THAT(hit.normal.x, FloatNear(2.0f / std::sqrt(5.0f), 1e-5f));
    EXPECT_THAT(hit.normal.y, FloatNear(1.0f / std::sqrt(5.0f), 1e-5f));

    // From inside: a hit at the origin against the ray, or, when told so, the next one.
    hit = Physics2D::Raycast(Vector2(3, 0), Vector2(1, 0));
    EXPECT_EQ(hit.collider(), near);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_THAT(hit.normal.x, FloatNear(-1.0f, 1e-5f));
    // With this off, the box around the start point is passed over and the circle behind it is
    // found. It is global, so it is switched back on below.
    Physics2D::SetQueriesStartInColliders(false);
    hit = Physics2D::Raycast(Vector2(3, 0), Vector2(1, 0));
    EXPECT_EQ(hit.collider(), far);
    Physics2D::SetQueriesStartInColliders(true);
    // A ray without a direction hits nothing, even though queries may again start inside
    // colliders.
    EXPECT_FALSE(Physics2D::Raycast(Vector2(0, 0), Vector2(0, 0)));
}

TEST_F(Physics2DTest, TriggersAndBodyPosition) {
    auto* zone = Spawn<CircleCollider2D>("zone");
    zone->SetRadius(0.1f);
    zone->SetIsTrigger(true);
    zone->gameObject()->AddComponent<TriggerRecorder2D>();
    auto* token = Spawn<PolygonCollider2D>("token", Vector3(-5, 0, 9));
    token->SetPoints({{0, 0}, {1, 0}, {1, 1}, {0.5f, 0.2f}, {0, 1}}); // Not convex.
    auto* body = token->gameObject()->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    token->gameObject()->AddComponent<TriggerRecorder2D>();

    struct Row {
        Vector2 position;
        std::vector<std::string> events;
    };
    // The token's notch reaches down to (0.5, 0.2) in its own space. At (-0.5, -0.6) that tip is
    // 0.4 below the zone's centre, beyond the zone's radius of 0.1. At (-0.5, -0.15) the zone's
    // centre is at local (0.5, 0.15), just under the tip and inside the token.
    const Row rows[] = {
        {{-5, 0}, {}},
        // The zone sits in the token's notch, inside its outline's box: no contact.
        {{-0.5f, -0.6f}, {}},
        {{-0.5f, -0.15f}, {"zone.OnTriggerEnter2D(token)", "token.OnTriggerEnter2D(zone)"}},
        {{-0.5f, -0.1f}, {"zone.OnTriggerStay2D(token)", "token.OnTriggerStay2D(zone)"}},
        {{-2.0f, 0.0f}, {"zone.OnTriggerExit2D(token)", "token.OnTriggerExit2D(zone)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.position.x << ", " << row.position.y);
        body->SetPosition(row.position);
        // The new position can be read back at once, before any step has run.
        EXPECT_EQ(body->position(), row.position);
        EXPECT_EQ(token->transform()->position().z, 9.0f); // Depth is kept and ignored.
        Steps(1);
        EXPECT_EQ(std::exchange(g_Events, {}), row.events);
    }
    body->SetRotation(90.0f);
    EXPECT_THAT(body->rotation(), FloatNear(90.0f, 1e-3f));
    EXPECT_EQ(token->attachedRigidbody(), body);

    // Destroyed inside its own enter: the zone still hears of it, and then of its exit.
    token->gameObject()->GetComponent<TriggerRecorder2D>()->destroySelfOnEnter = true;
    // After the quarter turn the token's corner is still at its own origin, so this puts that
    // corner on the zone's centre.
    body->SetPosition(Vector2(0, 0));
    Steps(1);
    EXPECT_THAT(std::exchange(g_Events, {}),
                ElementsAre("zone.OnTriggerEnter2D(token)", "token.OnTriggerEnter2D(zone)"));
    Steps(1);
    // The token was destroyed a step earlier, yet the zone's Exit can still name it. The token
    // itself hears nothing.
    EXPECT_THAT(std::exchange(g_Events, {}), ElementsAre("zone.OnTriggerExit2D(token)"));
    EXPECT_THAT(Physics2D::OverlapPointAll(Vector2(0, 0)), ElementsAre(zone));
}

} // namespace
} // namespace Vantor
