/*
 * Tests transforms: world values derived through parents, re-parenting, the order of siblings and
 * roots, the changed flag, Euler angles and setting an axis. Most tests walk through a table of
 * cases. Where a table holds moves or lambdas, they run in order on the same objects, so an
 * expected result can depend on the steps before it. World poses are compared within a small
 * tolerance, many of them against values worked out again from the local parts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "SceneTest.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

// Compares one distance, so the errors of the three components count together. A NaN fails too,
// since it is not less than anything.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what = {}) {
    EXPECT_LT(Vector3::Distance(actual, expected), 1e-4f)
        << what << ": " << actual.ToString() << " is not " << expected.ToString();
}

// What counts is the angle between the two rotations, not the difference of their four components.
void ExpectNear(Quaternion actual, Quaternion expected, const std::string& what = {}) {
    EXPECT_LT(Quaternion::Angle(actual, expected), 0.01f)
        << what << ": " << actual.ToString() << " is not " << expected.ToString();
}

// Goes through the entries one by one, so that a failure names the index that is off.
void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, const std::string& what) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " at " << i;
    }
}

// Builds the local matrix afresh from position, rotation and scale. Multiplied down the chain,
// these give a world matrix that does not rely on the one Transform returns.
Matrix4x4 Local(const Transform& t) {
    return Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
}

std::vector<std::string> Names(const Transform& parent) {
    std::vector<std::string> names;
    for (const Ref<Transform>& child : parent.Children()) {
        names.push_back(child->gameObject()->name);
    }
    return names;
}

class TransformTest : public Testing::SceneTest {
protected:
    Ref<GameObject> Make(const std::string& name, GameObject* parent = nullptr) {
        auto object = GameObject::Create(name);
        if (parent) {
            // With false the child keeps its local values and is simply carried along by the
            // parent, so its world pose may change.
            object->transform()->SetParent(parent->transform(), false);
        }
        return object;
    }
};

TEST_F(TransformTest, WorldValuesFollowEveryChangeAboveThem) {
    auto top = Make("top");
    auto middle = Make("middle", top.Get());
    auto leaf = Make("leaf", middle.Get());
    Transform* t = top->transform();
    Transform* m = middle->transform();
    Transform* l = leaf->transform();
    l->SetLocalPosition({1, 2, 3});

    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The steps add up: nothing is reset between them, so the later ones run on a chain that is
    // already turned, scaled and stretched.
    const Change changes[] = {
        {"top moves",
         [&] {
             t->SetLocalPosition({10, 0, 0});
         }},
        {"top turns", [&] { t->SetLocalRotation(Quaternion::Euler(0, 90, 0)); }},
        {"top grows",
         [&] {
             t->SetLocalScale({2, 2, 2});
         }},
        {"middle moves in the world",
         [&] {
             m->SetPosition({0, 5, 0});
         }},
        {"middle turns in the world", [&] { m->SetRotation(Quaternion::Euler(30, 0, 0)); }},
        {"middle stretches",
         [&] {
             // An uneven scale in the middle shears what is turned below it. No single position,
             // rotation and scale can express that, which is why the world values are compared as
             // whole matrices.
             m->SetLocalScale({1, 3, 1});
         }},
        {"leaf turns by Euler angles",
         [&] {
             l->SetLocalEulerAngles({0, 0, 45});
         }},
        {"leaf translates",
         [&] {
             l->Translate({0, 1, 0});
         }},
        {"leaf rotates about the world",
         [&] {
             l->Rotate({0, 20, 0}, false);
         }},
        {"top turns again",
         [&] {
             t->Rotate({10, 0, 0});
         }},
    };
    for (const Change& change : changes) {
        // Read first, so that a stale cache would show.
        (void)l->localToWorldMatrix();
        (void)l->position();
        change.apply();
        // The parent stands on the left: a point passes through the leaf's matrix first, then the
        // middle's, then the top's.
        Matrix4x4 expected = Local(*t) * Local(*m) * Local(*l);
        ExpectNear(l->localToWorldMatrix(), expected, change.name);
        // The leaf's position is where the origin of its own space lands in the world.
        ExpectNear(l->position(), expected.MultiplyPoint3x4({0, 0, 0}), change.name);
        // The rotation is the product of the local rotations alone, so scale has no part in it,
        // not even the uneven one.
        ExpectNear(l->rotation(), t->localRotation() * m->localRotation() * l->localRotation(),
                   change.name);
        ExpectNear(l->TransformPoint({1, 0, 0}), expected.MultiplyPoint3x4({1, 0, 0}), change.name);
        // There and back again has to give the same point, which tests the inverse against the
        // forward matrix.
        ExpectNear(l->InverseTransformPoint(l->TransformPoint({4, 5, 6})), {4, 5, 6}, change.name);
    }
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    struct Case {
        const char* name;
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    };
    const Case parents[] = {
        {"moved", {10, -2, 3}, {0, 0, 0}, {1, 1, 1}},
        {"turned", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}},
        {"scaled", {0, 0, 0}, {0, 0, 0}, {2, 4, 0.5f}},
        {"all of it", {1, 2, 3}, {30, 45, 60}, {2, 2, 2}},
    };
    for (const Case& c : parents) {
        auto parent = Make(c.name);
        parent->transform()->SetLocalPosition(c.position);
        parent->transform()->SetLocalEulerAngles(c.euler);
        parent->transform()->SetLocalScale(c.scale);
        auto child = Make("child");
        Transform* t = child->transform();
        t->SetLocalPosition({1, 2, 3});
        t->SetLocalEulerAngles({0, 30, 0});
        t->SetLocalScale({2, 2, 2});

        // With true the world pose is kept and the local one is worked out: under the parent at
        // (10, -2, 3), the child at (1, 2, 3) gets the local position (-9, 4, 0).
        t->SetParent(parent->transform(), true);
        EXPECT_EQ(t->parent(), parent->transform());
        ExpectNear(t->position(), {1, 2, 3}, c.name);
        ExpectNear(t->rotation(), Quaternion::Euler(0, 30, 0), c.name);
        ExpectNear(t->lossyScale(), {2, 2, 2}, c.name);

        // Detached with its local values kept, so in the first case (-9, 4, 0) becomes the world
        // position for a moment. Going back with false puts the same numbers under the parent, and
        // the child is at (1, 2, 3) again.
        t->SetParent(nullptr, false);
        Vector3 local = t->localPosition();
        Quaternion localRotation = t->localRotation();
        t->SetParent(parent->transform(), false);
        ExpectNear(t->localPosition(), local, c.name);
        ExpectNear(t->localRotation(), localRotation, c.name);
        ExpectNear(t->position(), parent->transform()->TransformPoint(local), c.name);
    }

    auto parent = Make("parent");
    auto child = Make("child", parent.Get());
    // Three parents are refused: the object's own child and the object itself, which would both
    // close a loop, and a destroyed one. The last check shows that a refused call leaves the old
    // parent in place.
    EXPECT_THROW(parent->transform()->SetParent(child->transform()), ArgumentError);
    EXPECT_THROW(parent->transform()->SetParent(parent->transform()), ArgumentError);
    auto gone = Make("gone");
    // The Ref is still held, so the transform can be asked for after the destruction.
    Object::DestroyImmediate(gone.Get());
    EXPECT_THROW(child->transform()->SetParent(gone->transform()), ArgumentError);
    EXPECT_EQ(child->transform()->parent(), parent->transform());
}

TEST_F(TransformTest, SiblingOrderIsKeptAndCanBeChanged) {
    auto parent = Make("parent");
    for (const char* name : {"a", "b", "c", "d"}) {
        Make(name, parent.Get());
    }
    Transform* p = parent->transform();
    EXPECT_THAT(Names(*p), ElementsAre("a", "b", "c", "d"));

    struct Move {
        const char* child;
        int index;
        std::vector<std::string> order;
    };
    // Each move starts from the order the last one left, and the index is the place in the
    // finished list: in d, a, b, c, moving d to 2 takes it out and puts it back behind b, giving
    // a, b, d, c. An index of 99 ends at the back and -5 at the front.
    const Move moves[] = {
        {"d", 0, {"d", "a", "b", "c"}},  {"d", 2, {"a", "b", "d", "c"}},
        {"a", 99, {"b", "d", "c", "a"}}, {"c", -5, {"c", "b", "d", "a"}},
        {"c", 3, {"b", "d", "a", "c"}},
    };
    for (const Move& move : moves) {
        p->Find(move.child)->SetSiblingIndex(move.index);
        EXPECT_EQ(Names(*p), move.order) << move.child << " to " << move.index;
        // The child list and the index each child reports have to agree after every move.
        for (int i = 0; i < p->childCount(); ++i) {
            EXPECT_EQ(p->GetChild(i)->GetSiblingIndex(), i);
        }
    }
    p->Find("a")->SetAsFirstSibling();
    p->Find("b")->SetAsLastSibling();
    EXPECT_THAT(Names(*p), ElementsAre("a", "d", "c", "b"));
    // Four children make 0 to 3 the valid range. GetChild throws outside it, where SetSiblingIndex
    // takes the nearest end.
    EXPECT_THROW(p->GetChild(4), IndexError);
    EXPECT_THROW(p->GetChild(-1), IndexError);

    // Roots have an order in their scene too.
    auto other = Make("other");
    other->transform()->SetAsFirstSibling();
    EXPECT_EQ(other->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(SceneManager::GetActiveScene()->GetRootGameObjects().front(), other.Get());

    // Detaching keeps each child's world pose and makes it a root.
    p->SetLocalPosition({5, 0, 0});
    // The child c has no offset of its own, so this is (5, 0, 0). A detach that kept local values
    // would leave it at the origin.
    Vector3 before = p->Find("c")->position();
    p->DetachChildren();
    EXPECT_EQ(p->childCount(), 0);
    // The leading slash matches roots only, so finding c this way also shows that it has become
    // one.
    ExpectNear(GameObject::Find("/c")->transform()->position(), before);
    ExpectConsistentWorld();
}

TEST_F(TransformTest, RootsKeepTheirOrderThroughRemovalsInsertsAndMoves) {
    Scene* scene = SceneManager::GetActiveScene();
    Scene* elsewhere = SceneManager::CreateScene("elsewhere");
    // The Refs keep destroyed objects reachable. The lambdas below look entries up when they run,
    // not when the table is built, so "g" does not exist before its step.
    std::map<std::string, Ref<GameObject>> roots;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
        roots[name] = Make(name);
    }
    struct Step {
        const char* what;
        std::function<void()> run;
        std::vector<std::string> order;
    };
    const Step steps[] = {
        {"destroy b",
         [&] { Object::DestroyImmediate(roots["b"].Get()); },
         {"a", "c", "d", "e", "f"}},
        {"parent d under a",
         [&] { roots["d"]->transform()->SetParent(roots["a"]->transform()); },
         {"a", "c", "e", "f"}},
        {"f to 1", [&] { roots["f"]->transform()->SetSiblingIndex(1); }, {"a", "f", "c", "e"}},
        {"a new root", [&] { roots["g"] = Make("g"); }, {"a", "f", "c", "e", "g"}},
        {"destroy c and the last",
         [&] {
             // One root is taken from the middle and one from the end, so the list has to close a
             // gap and also shrink.
             Object::DestroyImmediate(roots["c"].Get());
             Object::DestroyImmediate(roots["g"].Get());
         },
         {"a", "f", "e"}},
        {"d back out, e elsewhere",
         [&] {
             // The returning d goes behind e, giving a, f, e, d; once e has left for the other
             // scene, a, f, d remain.
             roots["d"]->transform()->SetParent(nullptr);
             SceneManager::MoveGameObjectToScene(roots["e"].Get(), elsewhere);
         },
         {"a", "f", "d"}},
        {"d first", [&] { roots["d"]->transform()->SetAsFirstSibling(); }, {"d", "a", "f"}},
    };
    for (const Step& step : steps) {
        step.run();
        std::vector<std::string> names;
        for (GameObject* root : scene->GetRootGameObjects()) {
            names.push_back(root->name);
            // The size less one is the place of the root just added. The index a root reports must
            // match it, so a removal may leave no hole in the numbering.
            EXPECT_EQ(root->transform()->GetSiblingIndex(), static_cast<int>(names.size()) - 1)
                << step.what << ": " << root->name;
        }
        EXPECT_EQ(names, step.order) << step.what;
        EXPECT_EQ(scene->rootCount(), static_cast<int>(step.order.size())) << step.what;
    }
    EXPECT_EQ(elsewhere->rootCount(), 1);
    // As the only root of the other scene, e counts from 0 there and does not keep its old place.
    EXPECT_EQ(roots["e"]->transform()->GetSiblingIndex(), 0);
}

TEST_F(TransformTest, TheChangedFlagIsSetByAnyPoseChangeAboveAndClearedByItsOwner) {
    auto parent = Make("parent");
    auto child = Make("child", parent.Get());
    auto sibling = Make("sibling", parent.Get());
    Transform* c = child->transform();
    // A new transform already counts as changed before anything has moved it.
    EXPECT_TRUE(c->hasChanged());

    struct Case {
        const char* name;
        std::function<void()> act;
        bool changes;
    };
    // Re-parenting comes last, because after it sibling is the parent of c, and moving it would
    // then be a change from above.
    const Case cases[] = {
        {"reading", [&] { (void)c->position(), (void)c->localToWorldMatrix(); }, false},
        {"a sibling moves",
         [&] {
             sibling->transform()->SetLocalPosition({1, 0, 0});
         },
         false},
        {"it moves",
         [&] {
             c->SetLocalPosition({0, 1, 0});
         },
         true},
        {"it turns", [&] { c->SetRotation(Quaternion::Euler(0, 10, 0)); }, true},
        {"it grows",
         [&] {
             c->SetLocalScale({3, 3, 3});
         },
         true},
        {"its parent moves",
         [&] {
             parent->transform()->SetPosition({0, 0, 7});
         },
         true},
        {"it is re-parented", [&] { c->SetParent(sibling->transform()); }, true},
    };
    for (const Case& item : cases) {
        // The flag stays set until it is cleared here. Without this, the cases that expect false
        // would see what was left from creation or from an earlier case.
        c->SetHasChanged(false);
        item.act();
        EXPECT_EQ(c->hasChanged(), item.changes) << item.name;
    }
}

// One rotation has more than one set of angles: with z, x and y applied in that order, (100, 30,
// 0) and (80, 210, 180) are the same. If the angles were derived again on each read, they could
// change sets past 90 and upset the two axes the loop only copies, so those that were written must
// come back.
TEST_F(TransformTest, AnEulerTrackPastNinetyDegreesDoesNotFlip) {
    auto object = Make("tracked");
    Transform* t = object->transform();
    t->SetLocalEulerAngles({0, 30, 0});
    // Each frame a track reads the angles, replaces one axis and writes them back.
    for (float x = 0; x <= 270; x += 5) {
        Vector3 angles = t->localEulerAngles();
        EXPECT_FLOAT_EQ(angles.y, 30) << "at " << x;
        EXPECT_FLOAT_EQ(angles.z, 0) << "at " << x;
        angles.x = x;
        t->SetLocalEulerAngles(angles);
        EXPECT_FLOAT_EQ(t->localEulerAngles().x, x);
        ExpectNear(t->localRotation(), Quaternion::Euler(x, 30, 0), "the rotation");
        // A frame passes between this write and the next read, so the written angles have to
        // outlast it.
        Frame();
    }
    // A rotation set any other way forgets the angles and derives them.
    t->SetLocalRotation(Quaternion::Euler(100, 30, 0));
    // Compared as rotations, because the derived numbers may be another set for the same turn. The
    // next line makes sure that they are not the 100 passed in.
    ExpectNear(Quaternion::Euler(t->localEulerAngles()), Quaternion::Euler(100, 30, 0));
    EXPECT_NE(t->localEulerAngles().x, 100);
}

TEST_F(TransformTest, SettingAnAxisTurnsByTheShortestRotationInWorldSpace) {
    auto parent = Make("parent");
    // The tilted parent tells world axes from local ones: a right axis set in local space would be
    // 40 degrees off.
    parent->transform()->SetEulerAngles({0, 0, 40});
    auto child = Make("child", parent.Get());
    Transform* t = child->transform();
    const struct {
        Vector3 right;
        Vector3 up; ///< What the shortest turn leaves of the world up axis.
    } cases[] = {
        {{0, 0, 1}, {0, 1, 0}},   // a quarter turn about y: up stays
        {{0, 1, 0}, {-1, 0, 0}},  // a quarter turn about z
        {{3, 0, 0}, {0, 1, 0}},   // already so, at any length: no turn
        {{-1, 0, 0}, {0, -1, 0}}, // opposite: half a turn about an axis across it
    };
    // The turn is counted from the world x axis, not from where the last case left the transform.
    // From right at (0, 0, 1), the shortest way to (0, 1, 0) would be about x and leave up at (0,
    // 0, -1), not at (-1, 0, 0).
    for (const auto& c : cases) {
        t->SetRight(c.right);
        ExpectNear(t->right(), c.right.normalized(), "right");
        // Tells apart turns that reach the same right: for (-1, 0, 0), half a turn about y would
        // leave up at (0, 1, 0), while half a turn about z gives the expected (0, -1, 0).
        ExpectNear(t->up(), c.up, "up");
    }
}

} // namespace
} // namespace Vantor
