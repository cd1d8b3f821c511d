/*
 * Checks when destroyed scene objects give their memory back: inside the call that destroys them,
 * or at the frame's end. FreedCounter raises a static count from its destructor, so the count
 * tells how many objects of a MakePair tree are gone. The table test sets the count to zero for
 * each case, runs it, compares, then steps one frame and expects both objects freed. The second
 * test lets a destroy hook take a reference to its own object, which must delay the free until
 * that reference is dropped.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SceneTest.h"

namespace Vantor {
namespace {

/// A component that lets its object's memory go at once once destroyed, and counts its frees.
class FreedCounter final : public Component {
public:
    static void Describe(TypeBuilder<FreedCounter>& type) { type.Base<Component>(); }
    // Static, because the count has to outlive the components whose destructors raise it. It
    // carries over between runs, so SetUp and the case loop both set it back to zero.
    static inline int s_Freed = 0;
    ~FreedCounter() override { ++s_Freed; }

protected:
    bool FreesAtOnce() const override { return true; }
};

/// A component of the ordinary kind, whose object is kept to the frame's end once destroyed.
class Listed final : public Component {
public:
    static void Describe(TypeBuilder<Listed>& type) { type.Base<Component>(); }
};

class DestroyedMemoryTest : public Testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Register<FreedCounter, Listed>();
        FreedCounter::s_Freed = 0;
        SceneManager::CreateScene("main");
    }

    /// A root with one child, each counting its free; the scene holds the root.
    static GameObject* MakePair() {
        Ref<GameObject> root = GameObject::Create("root");
        Ref<GameObject> child = GameObject::Create("child");
        child->transform()->SetParent(root->transform(), false);
        root->AddComponent<FreedCounter>();
        child->AddComponent<FreedCounter>();
        // Both local references end on return, so the raw pointer stays good through the scene's
        // hold on the root and the root's on its child. A case that wants a hold of its own has to
        // take a Ref.
        return root.Get();
    }
};

TEST_F(DestroyedMemoryTest,
       WhatAScriptMakesAndDestroysInOneCallGoesAtOnceUnlessSomethingMayHoldIt) {
    struct Case {
        const char* name;
        std::function<void()> run;
        int freedAtOnce; ///< Of the root and its child, right after the destroy.
    };
    const Case cases[] = {
        {"made and destroyed in a script's call",
         [] {
             // The guard lasts until the lambda returns, so the making and the destroying fall
             // inside the same script call.
             CallUnderWay script(CallUnderWay::Script);
             Object::DestroyImmediate(MakePair());
         },
         2},
        {"the root held by a reference, its child not",
         [] {
             CallUnderWay script(CallUnderWay::Script);
             // This reference ends with the lambda, before the count is read, yet the expected
             // count is 1. The root was held when it was destroyed, so dropping the hold later
             // does not free it on the spot; it waits for the frame.
             Ref<GameObject> root(MakePair());
             Object::DestroyImmediate(root.Get());
             EXPECT_TRUE(root->IsDestroyed());
             EXPECT_EQ(root->transform()->childCount(), 0);
         },
         1},
        {"destroyed by native code that the script called",
         [] {
             CallUnderWay script(CallUnderWay::Script);
             GameObject* root = MakePair();
             // Made without the Script kind, this inner guard means the innermost call at the
             // destroy is not a script's, so neither object goes early.
             CallUnderWay hook;
             Object::DestroyImmediate(root);
         },
         0},
        {"made before the script's call",
         [] {
             GameObject* root = MakePair();
             CallUnderWay script(CallUnderWay::Script);
             Object::DestroyImmediate(root);
         },
         0},
        {"made in an earlier script call than the one that destroys it",
         [] {
             CallUnderWay outer(CallUnderWay::Script);
             GameObject* root = MakePair();
             // The pair belongs to the outer call while the destroy runs in the inner one. The
             // outer script may still use what it made, so both wait.
             CallUnderWay inner(CallUnderWay::Script);
             Object::DestroyImmediate(root);
         },
         0},
        {"made in a script call that has ended",
         [] {
             CallUnderWay outer(CallUnderWay::Script);
             GameObject* root = nullptr;
             {
                 CallUnderWay inner(CallUnderWay::Script);
                 root = MakePair();
             }
             // The inner guard has ended, and what it made now counts as made within the outer
             // call, which is the one destroying it. Hence 2 here, against 0 when the destroy runs
             // in the nested call.
             Object::DestroyImmediate(root);
         },
         2},
        {"outside any call", [] { Object::DestroyImmediate(MakePair()); }, 0},
        {"a root with a component of the ordinary kind",
         [] {
             CallUnderWay script(CallUnderWay::Script);
             GameObject* root = MakePair();
             // One component that does not free at once is enough to keep the whole root for the
             // frame's end. The child carries no such component, so the count is 1.
             root->AddComponent<Listed>();
             Object::DestroyImmediate(root);
         },
         1},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        FreedCounter::s_Freed = 0;
        item.run();
        EXPECT_EQ(FreedCounter::s_Freed, item.freedAtOnce);
        Frame();
        EXPECT_EQ(FreedCounter::s_Freed, 2) << "the frame's end frees the rest";
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(DestroyedMemoryTest, ADestroyHookThatKeepsItsObjectKeepsItsMemory) {
    // Static, because member functions of a local class cannot use the test's automatic variables.
    // It must be reset before the test ends, or the object would stay held beyond it.
    static Ref<GameObject> kept;
    class Keeper final : public Component {
    public:
        static void Describe(TypeBuilder<Keeper>& type) { type.Base<Component>(); }

    protected:
        bool FreesAtOnce() const override { return true; }
        void Awake() override {}
        // Takes a new reference while the destroy is already running, so whether the object is
        // held has to be judged after this hook, not before.
        void OnDestroy() override { kept = gameObject(); }
    };
    Register<Keeper>();
    {
        CallUnderWay script(CallUnderWay::Script);
        GameObject* root = MakePair();
        root->AddComponent<Keeper>();
        Object::DestroyImmediate(root);
    }
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->IsDestroyed());
    EXPECT_EQ(kept->name, "root");
    EXPECT_EQ(FreedCounter::s_Freed, 1) << "the child goes; its parent is held";
    kept.Reset();
    Frame();
    EXPECT_EQ(FreedCounter::s_Freed, 2);
}

} // namespace
} // namespace Vantor
