/*
 * Registers a handful of types under two named modules and checks what the registry then reports
 * about them: their module and order, their own and inherited attributes, whether they can be
 * created, and how generic types and methods are linked. Each type's Describe supplies the facts,
 * and Finish has to come before the lookups. The registry is one instance for the whole process,
 * so these types and modules stay in it after the test.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/reflect/Registry.h"

namespace Vantor {
namespace {

// Serves three purposes: a plain type to register, the attribute attached to Hidden, and the
// argument for Holder and Methods.
class Marker final : public Object {
public:
    static void Describe(TypeBuilder<Marker>&) {}
};

class Hidden : public Object {
public:
    static void Describe(TypeBuilder<Hidden>& type) {
        type.NonPublicConstructor().Attribute(MakeRef<Marker>()).Serializable();
    }
    int made = 7;

private:
    // The builder needs friendship to reach the private constructor. HiddenChild has no such
    // access, so its own default constructor is deleted and the test only inspects its
    // description.
    friend class TypeBuilder<Hidden>;
    Hidden() = default;
};

class HiddenChild final : public Hidden {
public:
    static void Describe(TypeBuilder<HiddenChild>& type) { type.Base<Hidden>(); }
};

// Stands for the open parameter: Holder<GenericArg> represents the generic definition itself.
struct GenericArg {};

template <class T>
class Holder : public Object {
public:
    static void Describe(TypeBuilder<Holder>& type) {
        // One Describe serves both roles. Holder<GenericArg> declares itself the definition, and
        // every other Holder names that definition and its own argument.
        if constexpr (std::is_same_v<T, GenericArg>) {
            type.GenericDefinition();
        } else {
            type.template MadeFrom<Holder<GenericArg>, T>();
        }
    }
};

class Methods final : public Object {
public:
    template <class T>
    static std::string Name() {
        return TypeOf<T>().Name();
    }
    static void Describe(TypeBuilder<Methods>& type) {
        // Each instantiation is registered separately under the same name, so a lookup by name
        // returns both in this order.
        type.GenericMethod<Marker>("Name", &Methods::Name<Marker>, NoFlags)
            .GenericMethod<Hidden>("Name", &Methods::Name<Hidden>, NoFlags);
    }
};

TEST(RegistryModules, ListsTypesByModuleInAFixedOrder) {
    Registry& registry = Registry::Instance();
    registry.InModule("First", [&] {
        registry.Register<Marker>();
        registry.Register<Hidden>();
    });
    registry.InModule("Second", [&] {
        registry.Register<HiddenChild>();
        registry.Register<Marker>(); // Described already: it stays in its first module.
        registry.Register<Holder<GenericArg>>();
        registry.Register<Holder<Marker>>();
        registry.Register<Methods>();
    });
    // Opening a module again with nothing to add must neither move it behind "Second" nor drop its
    // types.
    registry.InModule("First", [&] {});
    registry.Finish();

    const RegistryModule* first = registry.FindModule("First");
    const RegistryModule* second = registry.FindModule("Second");
    ASSERT_TRUE(first && second);
    auto modules = registry.Modules();
    auto at = [&](const RegistryModule* m) { return std::find(modules.begin(), modules.end(), m); };
    EXPECT_LT(at(first), at(second));
    EXPECT_EQ(first->types, (std::vector<const TypeInfo*>{&TypeOf<Marker>(), &TypeOf<Hidden>()}));
    // HiddenChild, the two Holders and Methods make four; the repeated Marker is not counted here.
    EXPECT_EQ(second->types.size(), 4u);
    EXPECT_EQ(TypeOf<HiddenChild>().Module(), second);

    // Own attributes differ from inherited ones.
    EXPECT_EQ(TypeOf<Hidden>().OwnAttributes().size(), 1u);
    EXPECT_EQ(TypeOf<HiddenChild>().OwnAttributes().size(), 0u);
    EXPECT_EQ(TypeOf<HiddenChild>().Attributes().size(), 1u);

    // Non-public construction only when asked for.
    EXPECT_FALSE(TypeOf<Hidden>().CanCreate());
    EXPECT_TRUE(TypeOf<Hidden>().CanCreate(true));
    EXPECT_THROW(TypeOf<Hidden>().Create(), InvalidOperationError);
    // Passing true admits the private constructor, and the 7 shows that the member initializer
    // ran.
    EXPECT_EQ(static_cast<Hidden&>(*TypeOf<Hidden>().Create(true)).made, 7);
    EXPECT_TRUE(TypeOf<Hidden>().IsSerializable());
    EXPECT_FALSE(TypeOf<Marker>().IsSerializable());

    // Generic definitions and the types made from them.
    const TypeInfo& open = TypeOf<Holder<GenericArg>>();
    EXPECT_TRUE(open.IsGenericTypeDefinition());
    // Holder has a public default constructor, but a definition with an open parameter is still
    // not creatable.
    EXPECT_FALSE(open.CanCreate());
    EXPECT_EQ(TypeOf<Holder<Marker>>().GenericTypeDefinition(), &open);
    ASSERT_EQ(TypeOf<Holder<Marker>>().GenericArguments().size(), 1u);
    EXPECT_EQ(TypeOf<Holder<Marker>>().GenericArguments()[0], &TypeOf<Marker>());

    // Generic methods made concrete, one registration per argument list.
    auto names = TypeOf<Methods>().FindMembers("Name");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1]->genericArguments[0], &TypeOf<Hidden>());
    std::string result;
    // The method is static and takes no arguments, so object and argument list are null. Only the
    // result slot is given, and it must point to a string.
    names[1]->invoke(*names[1], nullptr, nullptr, &result);
    EXPECT_EQ(result, "Hidden");
}

} // namespace
} // namespace Vantor
