/*
 * Checks that a mouse press and release over one collider reach the receivers on its object as a
 * single click. Events are queued in the simulated input source, a frame processes them, and the
 * ClickLog components write their object's name into a shared list that the tests compare. Press
 * and Release each run a frame of their own, so a test can move, destroy or disable things between
 * the two halves of a click.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/core/Error.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "stage/input/PointerReceiver.h"
#include "stage/input/StageInputTypes.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

// Shared by every ClickLog and outliving each test, so SetUp clears it, and so do the tests before
// each new click.
std::vector<std::string> g_Clicked;

/// Writes its object's name on each click; "boom" fails after writing.
class ClickLog final : public Behaviour, public PointerReceiver {
public:
    static void Describe(TypeBuilder<ClickLog>& type) { type.Base<Behaviour>(); }
    // The name is written before the throw, so a failing receiver still leaves proof that it was
    // called.
    void OnMouseUpAsButton() override {
        g_Clicked.push_back(gameObject()->name);
        if (gameObject()->name == "boom") {
            throw InvalidOperationError("boom");
        }
    }
};

/// A perspective main camera 10 units behind the origin, looking along z, on a 320 x 240 screen.
class PointerClicksTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterStageInputTypes();
        // The type is registered before Finish() and before any object gets a ClickLog.
        Registry::Instance().Register<ClickLog>();
        Registry::Instance().Finish();
        Input::SetSource(&m_Input);
        // If the second call added another handler, one click would write its name twice and the
        // exact lists below would not match.
        PointerClicks::Install();
        PointerClicks::Install(); // A second install adds nothing.
        m_Eye = GameObject::Create("eye");
        m_Eye->SetTag("MainCamera");
        m_Eye->transform()->SetPosition({0, 0, -10});
        m_Camera = m_Eye->AddComponent<Camera>();
        g_Clicked.clear();
        Frame();
    }
    void TearDown() override {
        Input::SetSource(nullptr);
        DrawingTest::TearDown();
    }

    GameObject* Box(const char* name, Vector3 at) {
        Ref<GameObject> object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        object->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        object->AddComponent<ClickLog>();
        m_Keep.push_back(object);
        return object.Get();
    }
    // The 2D counterpart of Box. The tests place it at z = 0, the plane where the pointer's ray is
    // matched with 2D colliders, so the object's own screen point hits it.
    GameObject* Flat(const char* name, Vector3 at) {
        Ref<GameObject> object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        object->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        object->AddComponent<ClickLog>();
        m_Keep.push_back(object);
        return object.Get();
    }
    // The screen point of the object's centre; the depth in z is dropped.
    Vector2 On(GameObject* object) {
        Vector3 screen = m_Camera->WorldToScreenPoint(object->transform()->position());
        return {screen.x, screen.y};
    }
    // The move is queued before the button so that the pointer is already at `at` when the press
    // is handled.
    void Press(Vector2 at) {
        m_Input.Push(InputEvent::MouseMove(at));
        m_Input.Push(InputEvent::MouseDown(0, at));
        Frame();
    }
    void Release(Vector2 at) {
        m_Input.Push(InputEvent::MouseMove(at));
        m_Input.Push(InputEvent::MouseUp(0, at));
        Frame();
    }

    QueuedInputSource m_Input;
    Ref<GameObject> m_Eye;
    Camera* m_Camera = nullptr;
    // Holds the objects beyond DestroyImmediate: the last test still calls On(cube) after
    // destroying the cube, which needs this reference.
    std::vector<Ref<GameObject>> m_Keep;
};

TEST_F(PointerClicksTest, AClickIsAPressAndReleaseOverTheSameCollider) {
    GameObject* cube = Box("cube", {-3, 0, 5});
    GameObject* other = Box("other", {3, 0, 5});
    GameObject* flat = Flat("flat", {0, 3, 0});
    struct Case {
        const char* name;
        GameObject* press;
        GameObject* release;
        std::vector<std::string> clicked;
    };
    const Case cases[] = {
        {"3D collider", cube, cube, {"cube"}},
        {"2D collider where the ray crosses z = 0", flat, flat, {"flat"}},
        {"released over another collider", cube, other, {}},
        {"pressed over nothing", nullptr, cube, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_Clicked.clear();
        // A null `press` stands for empty space: (5, 5) is near a corner, while the cubes sit at
        // mid-height and the flat box at mid-width. `release` has no such fallback and must be
        // set.
        Press(c.press ? On(c.press) : Vector2{5, 5});
        EXPECT_TRUE(g_Clicked.empty()); // Nothing before the release.
        Release(On(c.release));
        EXPECT_EQ(g_Clicked, c.clicked);
    }
}

TEST_F(PointerClicksTest, InactiveDestroyedAndFailingReceivers) {
    GameObject* cube = Box("cube", {-3, 0, 5});
    GameObject* boom = Box("boom", {3, 0, 5});
    // Both components throw, so two "boom" entries show that the first exception neither escapes
    // the frame nor stops the second receiver.
    boom->AddComponent<ClickLog>(); // The second still runs after the first fails.
    Press(On(boom));
    Release(On(boom));
    EXPECT_THAT(g_Clicked, testing::ElementsAre("boom", "boom"));

    g_Clicked.clear();
    Press(On(cube));
    Object::DestroyImmediate(cube); // Gone before the release: no click, no crash.
    Release(On(cube));
    EXPECT_TRUE(g_Clicked.empty());

    g_Clicked.clear();
    Press(On(boom));
    // The object still exists and has a screen point, but being inactive at the release is enough
    // to lose the click.
    boom->SetActive(false);
    Release(On(boom));
    EXPECT_TRUE(g_Clicked.empty());
}

} // namespace
} // namespace Vantor
