#include "LuaHostFixture.h"

#include "engine/reflect/Registry.h"
#include "engine/scene/Scene.h"

namespace Vantor::LuaHostTests {
namespace {

/// A component whose object's memory may go at once once destroyed; counts its frees.
class FreedCounter final : public Component {
public:
    static void Describe(TypeBuilder<FreedCounter>& type) { type.Base<Component>(); }
    static inline int s_Freed = 0;
    ~FreedCounter() override { ++s_Freed; }

protected:
    bool FreesAtOnce() const override { return true; }
};

/// A template of a root and three children, each with a counter, given to scripts as `template`.
Ref<GameObject> MakeTemplate() {
    Registry::Instance().Register<FreedCounter>();
    Registry::Instance().Finish();
    Ref<GameObject> root = GameObject::Create("template");
    root->AddComponent<FreedCounter>();
    for (int i = 0; i < 3; ++i) {
        Ref<GameObject> child = GameObject::Create("child");
        child->AddComponent<FreedCounter>();
        child->transform()->SetParent(root->transform(), false);
    }
    return root;
}

TEST_F(LuaHostTest, CopiesAScriptDestroysAtOnceGoAtOnceWhereNothingHoldsThem) {
    Ref<GameObject> original = MakeTemplate();
    Lua().SetGlobal("template", Ref<Object>(original.Get()));
    struct Case {
        const char* script;
        int freed; ///< Right after the script, before the frame's end.
    };
    const Case cases[] = {
        // The script holds the copy's root until it collects it, not its children.
        {"local copy = Object.Instantiate(template) Object.DestroyImmediate(copy)", 3},
        {"local copy = Object.Instantiate(template)\n"
         "held = copy.transform:GetChild(1).gameObject\n"
         "Object.DestroyImmediate(copy)\n"
         "assert(held.name == 'child' and tostring(held) ~= nil)",
         2},
        // Made by an earlier call: the engine may still point at it.
        {"made = Object.Instantiate(template)", 0},
        {"Object.DestroyImmediate(made) made = nil", 0},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.script);
        FreedCounter::s_Freed = 0;
        Run(item.script);
        EXPECT_EQ(FreedCounter::s_Freed, item.freed);
        Run("held = nil collectgarbage() collectgarbage()");
        Frame();
    }
    EXPECT_THAT(errors, testing::IsEmpty());
    Object::DestroyImmediate(original.Get());
}

} // namespace
} // namespace Vantor::LuaHostTests
