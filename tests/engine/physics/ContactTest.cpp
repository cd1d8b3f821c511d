/*
 * Checks which contact callbacks the 3D physics sends, to whom and in what order. Recorders on the
 * spawned objects append a line of text to one shared list for each callback they get, and can run
 * an action in the middle of the dispatch. A test places shapes, runs fixed steps through the
 * fixture, then drains the list and compares it with the expected text. Contacts persist between
 * steps, so the expected Enter, Stay or Exit depends on the steps before it, and the rows of a
 * table can't be reordered freely.
 */
#include <gmock/gmock.h>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/Rigidbody.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One list for all recorders, so the text also fixes the order between receivers, such as the gate
// being told before the ball. It outlives each test, which is why SetUp clears it.
std::vector<std::string> g_Events;

/// Writes down every contact callback as "receiver.Callback(other)", and runs an optional
/// action inside one of them.
class ContactRecorder : public Behaviour, public PhysicsReceiver {
public:
    static void Describe(TypeBuilder<ContactRecorder>& type) { type.Base<Behaviour>(); }

    // Compared with the bare callback name, for example "OnTriggerEnter", without the receiver's
    // name. While action is empty, nothing runs whatever this holds.
    std::string actOn;
    std::function<void(ContactRecorder&, Collider*)> action;
    // Held through a Ref so that a test can still read the collision after the step that delivered
    // it has returned. The next collision callback replaces it.
    Ref<Collision> lastCollision;

    void OnTriggerEnter(Collider* other) override { Note("OnTriggerEnter", other); }
    void OnTriggerStay(Collider* other) override { Note("OnTriggerStay", other); }
    void OnTriggerExit(Collider* other) override { Note("OnTriggerExit", other); }
    void OnCollisionEnter(Collision* collision) override {
        NoteCollision("OnCollisionEnter", collision);
    }
    void OnCollisionStay(Collision* collision) override {
        NoteCollision("OnCollisionStay", collision);
    }
    void OnCollisionExit(Collision* collision) override {
        NoteCollision("OnCollisionExit", collision);
    }

private:
    // Stores the collision before calling Note, because Note may run an action that throws or
    // destroys this object.
    void NoteCollision(const char* callback, Collision* collision) {
        lastCollision = collision;
        Note(callback, collision->collider());
    }
    // The line is written before the action runs. An action that destroys either object or throws
    // would otherwise leave no trace of the callback that started it.
    void Note(const char* callback, Collider* other) {
        g_Events.push_back(gameObject()->name + "." + callback + "(" +
                           (other ? other->gameObject()->name : "null") + ")");
        // std::string compares with the callback's text here, not its pointer. Nothing after the
        // action touches this object, since the action may have destroyed it.
        if (action && actOn == callback) {
            action(*this, other);
        }
    }
};

class ContactTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Runs after the base SetUp, which registers the engine's own types, including what this
        // component is built on.
        Registry::Instance().Register<ContactRecorder>();
        Registry::Instance().Finish();
        g_Events.clear();
    }

    /// A unit box trigger at the origin, with a recorder.
    BoxCollider* Gate() {
        // With its default size the box spans -0.5 to 0.5 on each axis, which the distances in the
        // tests rely on.
        auto* gate = Spawn<BoxCollider>("gate");
        gate->SetIsTrigger(true);
        gate->gameObject()->AddComponent<ContactRecorder>();
        return gate;
    }
    /// A sphere of radius 0.5 on a kinematic body, with a recorder.
    SphereCollider* Ball(Vector3 position, bool kinematic = true) {
        auto* ball = Spawn<SphereCollider>("ball", position);
        ball->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(kinematic);
        ball->gameObject()->AddComponent<ContactRecorder>();
        return ball;
    }
    // Hands over the events and leaves the list empty, so each check sees only what happened since
    // the last call.
    std::vector<std::string> Take() { return std::exchange(g_Events, {}); }
};

TEST_F(ContactTest, TriggerEntersStaysAndExitsOncePerFixedStep) {
    Gate();
    SphereCollider* ball = Ball(Vector3(-3, 0, 0));
    struct Row {
        float x;
        std::vector<std::string> events;
    };
    // The gate reaches 0.5 from its centre and so does the ball, so they meet when the centres are
    // 1.0 apart: at 0.9 they overlap by 0.1, at 1.1 they are 0.1 clear. Each row starts from the
    // contact state the row before left behind, so -0.9 gives Enter while 0.9 gives Stay.
    const Row rows[] = {
        {-3.0f, {}},
        {-0.9f, {"gate.OnTriggerEnter(ball)", "ball.OnTriggerEnter(gate)"}},
        {0.0f, {"gate.OnTriggerStay(ball)", "ball.OnTriggerStay(gate)"}},
        {0.9f, {"gate.OnTriggerStay(ball)", "ball.OnTriggerStay(gate)"}},
        {1.1f, {"gate.OnTriggerExit(ball)", "ball.OnTriggerExit(gate)"}},
        {3.0f, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        ball->transform()->SetPosition(Vector3(row.x, 0, 0));
        Steps(1);
        EXPECT_EQ(Take(), row.events);
    }
    // A frame without a fixed step reports nothing; one with two steps reports twice.
    ball->transform()->SetPosition(Vector3(0, 0, 0));
    // Each of the six rows advanced 1.001 steps, leaving about 0.006 of a step over. Adding 0.25
    // stays below one step, so no physics runs; 2.0 more makes about 2.256, which is two fixed
    // steps.
    m_Clock.Advance(kStep * 0.25);
    Engine::Step();
    EXPECT_THAT(Take(), IsEmpty());
    m_Clock.Advance(kStep * 2.0);
    Engine::Step();
    // The ball was moved in before the short frame, but the contact is only found in a fixed step.
    // So the first of the two steps reports Enter and the second Stay, both within one frame.
    EXPECT_THAT(Take(), ElementsAre("gate.OnTriggerEnter(ball)", "ball.OnTriggerEnter(gate)",
                                    "gate.OnTriggerStay(ball)", "ball.OnTriggerStay(gate)"));
}

TEST_F(ContactTest, WhichPairsReport) {
    struct Case {
        const char* what;
        bool trigger;
        bool body;
        bool kinematic;
        bool ignoreLayers;
        const char* expected; ///< The gate's first callback, or null.
    };
    // A trigger pair reports when one side has a body, kinematic or not, while a solid pair needs
    // a body that is not kinematic. The kinematic flag has no effect in rows without a body.
    const Case cases[] = {
        {"two static colliders", true, false, false, false, nullptr},
        {"trigger and kinematic body", true, true, true, false, "gate.OnTriggerEnter(ball)"},
        {"trigger and moving body", true, true, false, false, "gate.OnTriggerEnter(ball)"},
        {"solid and kinematic body", false, true, true, false, nullptr},
        {"solid and moving body", false, true, false, false, "gate.OnCollisionEnter(ball)"},
        {"layers that ignore each other", true, true, true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* gate = Spawn<BoxCollider>("gate");
        gate->SetIsTrigger(c.trigger);
        gate->gameObject()->AddComponent<ContactRecorder>();
        // The ball covers x from 0 to 1 and so overlaps the gate in every row; only the flags
        // decide what is reported. It is on layer 1 and the gate on layer 0, the pair the ignore
        // setting names.
        auto* ball = Spawn<SphereCollider>("ball", Vector3(0.5f, 0, 0), 1);
        if (c.body) {
            ball->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(c.kinematic);
        }
        // Set in every row, true or false, because the setting is global and would carry over from
        // the row before.
        Physics::IgnoreLayerCollision(0, 1, c.ignoreLayers);
        Steps(1);
        std::vector<std::string> events = Take();
        if (c.expected) {
            // Stops the test here when nothing was reported, since front() on an empty vector is
            // undefined behaviour.
            ASSERT_FALSE(events.empty());
            EXPECT_EQ(events.front(), c.expected);
        } else {
            EXPECT_THAT(events, IsEmpty());
        }
        Object::DestroyImmediate(gate->gameObject());
        Object::DestroyImmediate(ball->gameObject());
        // Gives any event left over from the destroyed pair a step to arrive, then throws it away,
        // so the next row starts with an empty list.
        Steps(1);
        Take();
    }
    // The last row left the two layers ignoring each other, so this puts the global setting back.
    // Layer numbers end at 31, so 32 is refused.
    Physics::IgnoreLayerCollision(0, 1, false);
    EXPECT_THROW(Physics::IgnoreLayerCollision(0, 32), ArgumentError);
}

TEST_F(ContactTest, CollisionsTellTheOtherSideAndWhereTheyTouch) {
    auto* wall = Spawn<BoxCollider>("wall");
    auto* wallRecorder = wall->gameObject()->AddComponent<ContactRecorder>();
    // The ball's near side is at 0.95 - 0.5 = 0.45 and the wall's face at 0.5, so they overlap by
    // 0.05. That is the separation of -0.05 expected below; negative means overlapping. The body
    // is not kinematic because a solid pair would report nothing otherwise.
    SphereCollider* ball = Ball(Vector3(0.95f, 0, 0), false);
    auto* ballRecorder = ball->gameObject()->GetComponent<ContactRecorder>();
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("wall.OnCollisionEnter(ball)", "ball.OnCollisionEnter(wall)"));
    ASSERT_TRUE(ballRecorder->lastCollision);
    // Refers to the object that lastCollision holds. The next collision callback replaces that
    // Ref, so this is read only before the next step.
    Collision& seenByBall = *ballRecorder->lastCollision;
    EXPECT_EQ(seenByBall.collider(), wall);
    EXPECT_EQ(seenByBall.gameObject(), wall->gameObject());
    // The wall has no body, so the ball's view of the other side has none either, while the wall's
    // view below names the ball's body.
    EXPECT_EQ(seenByBall.rigidbody(), nullptr);
    ASSERT_GE(seenByBall.contactCount(), 1);
    ContactPoint point = seenByBall.GetContact(0);
    // Away from the wall, towards the ball.
    EXPECT_NEAR(point.normal.x, 1.0f, 1e-3f);
    EXPECT_NEAR(point.separation, -0.05f, 2e-3f);
    EXPECT_EQ(point.thisCollider(), ball);
    EXPECT_EQ(point.otherCollider(), wall);
    EXPECT_NEAR(wallRecorder->lastCollision->GetContact(0).normal.x, -1.0f, 1e-3f);
    EXPECT_EQ(wallRecorder->lastCollision->rigidbody(), ball->attachedRigidbody());
    // Valid indices run from 0 to the count minus one, so the count itself is the first one
    // refused.
    EXPECT_THROW(seenByBall.GetContact(seenByBall.contactCount()), IndexError);

    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("wall.OnCollisionStay(ball)", "ball.OnCollisionStay(wall)"));
    ball->transform()->SetPosition(Vector3(3, 0, 0));
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("wall.OnCollisionExit(ball)", "ball.OnCollisionExit(wall)"));
}

TEST_F(ContactTest, ABodyHearsAboutItsChildColliders) {
    Gate();
    auto body = GameObject::Create("body");
    body->AddComponent<Rigidbody>()->SetIsKinematic(true);
    body->AddComponent<ContactRecorder>();
    auto* hand = Spawn<SphereCollider>("hand", Vector3(0.5f, 0, 0));
    hand->transform()->SetParent(body->transform());
    auto* foot = Spawn<SphereCollider>("foot", Vector3(5, 0, 0));
    foot->transform()->SetParent(body->transform());
    EXPECT_EQ(hand->attachedRigidbody(), body->GetComponent<Rigidbody>());
    Steps(1);
    // The two sides see different things: the gate is told which child collider touched it, while
    // the recorder on the parent is called because that child's attached body is there.
    EXPECT_THAT(Take(), ElementsAre("gate.OnTriggerEnter(hand)", "body.OnTriggerEnter(gate)"));
    // Two colliders of one body never meet each other.
    foot->transform()->SetLocalPosition(Vector3(0.5f, 0, 0));
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("gate.OnTriggerStay(hand)", "body.OnTriggerStay(gate)",
                                    "gate.OnTriggerEnter(foot)", "body.OnTriggerEnter(gate)"));
    // Without the body the colliders are static, and static meets static never.
    Object::DestroyImmediate(body->GetComponent<Rigidbody>());
    Steps(1);
    // With the body gone, the recorder on the parent is no longer reached for its children, so
    // only the gate hears the two exits.
    EXPECT_THAT(Take(), ElementsAre("gate.OnTriggerExit(hand)", "gate.OnTriggerExit(foot)"));
}

TEST_F(ContactTest, DestroyingEitherSideInsideACallbackIsSafe) {
    // The action runs during the first step, whose events are thisStep; nextStep holds what the
    // step after that reports.
    struct Case {
        const char* what;
        const char* actor;
        std::function<void(ContactRecorder&, Collider*)> action;
        std::vector<std::string> thisStep;
        std::vector<std::string> nextStep;
    };
    // The gate is called before the ball. If the gate's action destroys the ball or switches it
    // off, the ball's own Enter is dropped; if the action only queues the destruction, or throws,
    // the ball still gets it. Whichever side survives hears an Exit in the next step, and after a
    // throw the contact simply goes on as Stay.
    const Case cases[] = {
        {"the ball destroys itself",
         "ball",
         [](ContactRecorder& self, Collider*) { Object::DestroyImmediate(self.gameObject()); },
         {"gate.OnTriggerEnter(ball)", "ball.OnTriggerEnter(gate)"},
         {"gate.OnTriggerExit(ball)"}},
        {"the gate destroys the ball first",
         "gate",
         [](ContactRecorder&, Collider* other) { Object::DestroyImmediate(other->gameObject()); },
         {"gate.OnTriggerEnter(ball)"},
         {"gate.OnTriggerExit(ball)"}},
        {"the gate destroys itself",
         "gate",
         [](ContactRecorder& self, Collider*) { Object::DestroyImmediate(self.gameObject()); },
         {"gate.OnTriggerEnter(ball)", "ball.OnTriggerEnter(gate)"},
         {"ball.OnTriggerExit(gate)"}},
        {"the gate switches the ball off",
         "gate",
         [](ContactRecorder&, Collider* other) { other->gameObject()->SetActive(false); },
         {"gate.OnTriggerEnter(ball)"},
         {"gate.OnTriggerExit(ball)"}},
        {"the gate destroys the ball later",
         "gate",
         [](ContactRecorder&, Collider* other) { Object::Destroy(other->gameObject()); },
         {"gate.OnTriggerEnter(ball)", "ball.OnTriggerEnter(gate)"},
         {"gate.OnTriggerExit(ball)"}},
        {"the gate's callback fails",
         "gate",
         [](ContactRecorder&, Collider*) { throw InvalidOperationError("broken gate"); },
         {"gate.OnTriggerEnter(ball)", "ball.OnTriggerEnter(gate)"},
         {"gate.OnTriggerStay(ball)", "ball.OnTriggerStay(gate)"}},
    };
    std::vector<std::string> logged;
    Log::SetOutput([&](LogType, std::string_view text) { logged.emplace_back(text); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        logged.clear();
        BoxCollider* gate = Gate();
        SphereCollider* ball = Ball(Vector3(0, 0, 0));
        // The cast gives both branches of the conditional the common type Collider*.
        auto* actor = (std::string_view(c.actor) == "gate" ? gate : static_cast<Collider*>(ball))
                          ->gameObject()
                          ->GetComponent<ContactRecorder>();
        // Limits the action to the first step. The failing row therefore throws once, and one log
        // line is expected after both steps.
        actor->actOn = "OnTriggerEnter";
        actor->action = c.action;
        // These keep both objects alive past the actions, so the clean-up loop has valid pointers
        // even in rows where one was already destroyed.
        Ref<GameObject> keepGate(gate->gameObject());
        Ref<GameObject> keepBall(ball->gameObject());
        Steps(1);
        EXPECT_EQ(Take(), c.thisStep);
        Steps(1);
        EXPECT_EQ(Take(), c.nextStep);
        // The word "fails" in a row's description selects whether a log line is expected, so
        // rewording that row changes the check.
        bool failed = std::string_view(c.what).find("fails") != std::string_view::npos;
        EXPECT_EQ(logged.size(), failed ? 1u : 0u);
        for (GameObject* object : {keepGate.Get(), keepBall.Get()}) {
            Object::DestroyImmediate(object);
        }
        Steps(1);
        Take();
    }
    // The handler refers to the local list of lines, so it must be removed before that list goes
    // out of scope.
    Log::SetOutput(nullptr);
}

TEST_F(ContactTest, MeshesAndCapsulesTouchWhereTheirSurfacesDo) {
    // A floor of two triangles, 10 by 10 in the x-z plane, as a trigger.
    auto* floor = Spawn<MeshCollider>("gate");
    floor->SetMesh({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, {0, 1, 2, 0, 2, 3});
    floor->SetIsTrigger(true);
    floor->gameObject()->AddComponent<ContactRecorder>();
    // The capsule reaches 1 below its centre, so at 1.05 it hangs 0.05 above the floor and at 0.95
    // it dips 0.05 below.
    auto* capsule = Spawn<CapsuleCollider>("ball", Vector3(2, 1.05f, 0));
    capsule->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
    capsule->gameObject()->AddComponent<ContactRecorder>();
    Steps(1);
    EXPECT_THAT(Take(), IsEmpty());
    capsule->transform()->SetPosition(Vector3(2, 0.95f, 0));
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("gate.OnTriggerEnter(ball)", "ball.OnTriggerEnter(gate)"));
    // At this height the capsule crosses the floor's plane, but its side is at 5.6 - 0.5 = 5.1,
    // past the floor's edge at 5. A test against the endless plane would wrongly keep the contact.
    capsule->transform()->SetPosition(Vector3(5.6f, 0.5f, 0));
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("gate.OnTriggerExit(ball)", "ball.OnTriggerExit(gate)"));
}

TEST_F(ContactTest, SwitchingToSolidEndsTheTriggerContact) {
    BoxCollider* gate = Gate();
    // Not kinematic, because once the gate turns solid only a moving body gets collision
    // callbacks.
    Ball(Vector3(0, 0, 0), false);
    Steps(1);
    Take();
    // The pair never separates, yet in one step the trigger contact closes on both sides before
    // the collision opens.
    gate->SetIsTrigger(false);
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("gate.OnTriggerExit(ball)", "ball.OnTriggerExit(gate)",
                                    "gate.OnCollisionEnter(ball)", "ball.OnCollisionEnter(gate)"));
}

} // namespace
} // namespace Vantor
