#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "toolkit/ReflectionUtils.h"
#include "toolkit/ServiceLocator.h"

namespace Vantor::ToolkitFixture {

/// A test module: an interface, abstract, generic and concrete classes, and members to call.
class IService {
public:
    virtual ~IService() = default;
    virtual std::string Id() const = 0;
    static void Describe(TypeBuilder<IService>&) {}
};

class Tag final : public Object {
public:
    static void Describe(TypeBuilder<Tag>&) {}
};

class OtherTag final : public Object {
public:
    static void Describe(TypeBuilder<OtherTag>&) {}
};

class AbstractService : public Object, public IService {
public:
    static void Describe(TypeBuilder<AbstractService>& type) {
        type.Base<Object>().Implements<IService>().Abstract().Attribute(MakeRef<Tag>());
    }
};

class ServiceB final : public AbstractService {
public:
    static void Describe(TypeBuilder<ServiceB>& type) {
        type.Base<AbstractService>().Attribute(MakeRef<OtherTag>());
    }
    std::string Id() const override { return "B"; }
};

struct Placeholder {};

template <class T>
class ServiceC final : public Object, public IService {
public:
    static void Describe(TypeBuilder<ServiceC>& type) {
        type.template Base<Object>().template Implements<IService>();
        if constexpr (std::is_same_v<T, Placeholder>) {
            type.GenericDefinition();
        } else {
            type.template MadeFrom<ServiceC<Placeholder>, T>();
        }
    }
    std::string Id() const override { return "C"; }
};

class ServiceD final : public Object, public IService {
public:
    static void Describe(TypeBuilder<ServiceD>& type) {
        type.Base<Object>().Implements<IService>();
    }
    std::string Id() const override { return "D"; }
};

class Hidden final : public Object {
public:
    static void Describe(TypeBuilder<Hidden>& type) { type.Base<Object>().NonPublicConstructor(); }

private:
    friend class TypeBuilder<Hidden>;
    Hidden() = default;
};

class Calc final : public Object {
public:
    static int32_t Add(int32_t a, int32_t b) { return a + b; }
    int32_t Twice(int32_t a) { return 2 * a + offset; }
    template <class T>
    static std::string NameOf() {
        return TypeOf<T>().Name();
    }
    void Bump() { ++offset; }
    int32_t offset = 0;
    static inline int32_t counter = 5;
    std::string Label() const { return "calc"; }

    static void Describe(TypeBuilder<Calc>& type) {
        type.Base<Object>()
            .Method("Add", &Calc::Add, NoFlags)
            .Method("Twice", &Calc::Twice, NoFlags)
            .Method("Bump", &Calc::Bump, Private)
            .GenericMethod<Tag>("NameOf", &Calc::NameOf<Tag>, NoFlags)
            .GenericMethod<OtherTag>("NameOf", &Calc::NameOf<OtherTag>, NoFlags)
            .Field("offset", &Calc::offset, NoFlags)
            .Field("counter", &Calc::counter, Private)
            .Property("Label", &Calc::Label, NoFlags);
    }
};

void RegisterFixture() {
    Registry& registry = Registry::Instance();
    registry.InModule("ToolkitFixtureA", [&] {
        registry.Register<IService>();
        registry.Register<Tag>();
        registry.Register<OtherTag>();
        registry.Register<AbstractService>();
        registry.Register<ServiceD>();
        registry.Register<ServiceC<Placeholder>>();
        registry.Register<Hidden>();
        registry.Register<Calc>();
    });
    registry.InModule("ToolkitFixtureB", [&] {
        registry.Register<ServiceB>();
        registry.Register<ServiceC<Tag>>();
    });
    registry.Finish();
}

} // namespace Vantor::ToolkitFixture

namespace Vantor::QKToolKit::Utilities {
namespace {

using namespace ToolkitFixture;

std::vector<std::string> Names(const std::vector<const TypeInfo*>& types) {
    std::vector<std::string> names;
    for (const TypeInfo* type : types) {
        names.push_back(type->Name());
    }
    return names;
}

TEST(ReflectionUtils, FindsSubClassesInModuleOrder) {
    RegisterFixture();
    const RegistryModule* modules[] = {Registry::Instance().FindModule("ToolkitFixtureA"),
                                       Registry::Instance().FindModule("ToolkitFixtureB")};
    std::vector<const TypeInfo*> types;
    ReflectionUtils::GetSubClassTypes(types, &TypeOf<IService>(), modules);
    EXPECT_EQ(Names(types), (std::vector<std::string>{"ServiceD", "ServiceB",
                                                      "ServiceC<Vantor::ToolkitFixture::Tag>"}));
    types.clear();
    ReflectionUtils::GetSubClassTypes(types, &TypeOf<AbstractService>(), modules);
    EXPECT_EQ(Names(types), (std::vector<std::string>{"ServiceB"}));
    types.clear();
    ReflectionUtils::GetSubClassTypes(types, &TypeOf<IService>(), {});
    EXPECT_TRUE(types.empty());

    std::vector<InterfaceRef<IService>> services;
    ReflectionUtils::GetSubClassInstances<IService>(services, {}, modules);
    ASSERT_EQ(services.size(), 3u);
    EXPECT_EQ(services[1]->Id(), "B");
    ReflectionUtils::GetSubClassInstances<IService>(
        services, [](const InterfaceRef<IService>&) { return false; }, modules);
    EXPECT_EQ(services.size(), 3u);

    EXPECT_EQ(ReflectionUtils::ResolveType("ServiceB"), &TypeOf<ServiceB>());
    EXPECT_EQ(ReflectionUtils::ResolveType("Nope"), nullptr);
}

TEST(ReflectionUtils, CreatesAndInvokesByName) {
    RegisterFixture();
    const std::string ns = "Vantor.ToolkitFixture";
    EXPECT_TRUE(ReflectionUtils::CreateInstance<Hidden>("ToolkitFixtureA", ns, "Hidden"));
    EXPECT_FALSE(ReflectionUtils::CreateInstance<Hidden>("ToolkitFixtureA", ns, "Missing"));
    EXPECT_FALSE(ReflectionUtils::CreateInstance<Tag>("ToolkitFixtureA", ns, "Hidden"));

    BoxedValue ints[] = {BoxedValue::Of(int32_t(2)), BoxedValue::Of(int32_t(3))};
    EXPECT_EQ(
        ReflectionUtils::InvokeMethod<int32_t>("ToolkitFixtureA", ns, "Calc", "Add", true, ints),
        5);
    // Exact run-time types: a 64-bit integer misses the 32-bit registration.
    BoxedValue longs[] = {BoxedValue::Of(int64_t(2)), BoxedValue::Of(int64_t(3))};
    EXPECT_EQ(
        ReflectionUtils::InvokeMethod<int32_t>("ToolkitFixtureA", ns, "Calc", "Add", true, longs),
        std::nullopt);
    BoxedValue one[] = {BoxedValue::Of(int32_t(4))};
    EXPECT_EQ(
        ReflectionUtils::InvokeMethod<int32_t>("ToolkitFixtureA", ns, "Calc", "Twice", false, one),
        8);
    EXPECT_EQ(ReflectionUtils::InvokeMethod<int32_t>("x", ns, "Nope", "Add", true, ints),
              std::nullopt);
}

TEST(ReflectionUtils, CachesAttributesByTypeAndFlag) {
    RegisterFixture();
    const TypeInfo* b = &TypeOf<ServiceB>();
    EXPECT_EQ(ReflectionUtils::GetTypeAttributes(b, false).size(), 1u);
    EXPECT_EQ(ReflectionUtils::GetTypeAttributes(b, true).size(), 2u);
    EXPECT_EQ(&ReflectionUtils::GetTypeAttributes(b, true),
              &ReflectionUtils::GetTypeAttributes(b, true));
    EXPECT_EQ(ReflectionUtils::GetTypeAttributes<Tag>(b, true).size(), 1u);
    EXPECT_TRUE(ReflectionUtils::GetTypeAttributes<Tag>(b, false).empty());
    Tag* tag = nullptr;
    EXPECT_TRUE(ReflectionUtils::TryGetTypeAttribute(b, tag));
    EXPECT_NE(tag, nullptr);
    Hidden* none = nullptr;
    EXPECT_FALSE(ReflectionUtils::TryGetTypeAttribute(b, none));
}

TEST(ReflectionCaches, RegisterOnceAndCallByKey) {
    RegisterFixture();
    ReflectionClassBase calc(&TypeOf<Calc>());
    auto instance = MakeRef<Calc>();
    calc.Field.Register("offset", BindingFlags::Instance | BindingFlags::Public);
    calc.Field.Register("counter", BindingFlags::Static | BindingFlags::NonPublic);
    EXPECT_THROW(calc.Field.Register("counter", BindingFlags::Static | BindingFlags::Public),
                 KeyError);
    calc.Property.Register("Label", BindingFlags::Instance | BindingFlags::Public);
    calc.Field.SetValue("offset", instance.Get(), int32_t(10));
    EXPECT_EQ(calc.Field.GetValue<int32_t>("offset", instance.Get()), 10);
    EXPECT_EQ(calc.Field.GetStaticValue<int32_t>("counter"), 5);
    calc.Field.SetStaticValue("counter", int32_t(6));
    EXPECT_EQ(Calc::counter, 6);
    EXPECT_EQ(calc.Property.GetValue<std::string>("Label", instance.Get()), "calc");
    EXPECT_THROW(calc.Field.GetValue<std::string>("offset", instance.Get()), InvalidOperationError);
    EXPECT_THROW(calc.Field.GetValue<int32_t>("never", instance.Get()), KeyError);

    const ValueType* intArgs[] = {&ValueTypeOf<int32_t>()};
    const ValueType* addArgs[] = {&ValueTypeOf<int32_t>(), &ValueTypeOf<int32_t>()};
    calc.Method.Register("Twice", BindingFlags::Instance | BindingFlags::Public, intArgs);
    calc.Method.Register("Add", BindingFlags::Static | BindingFlags::Public, addArgs);
    calc.Method.Register("Bump", BindingFlags::Instance | BindingFlags::NonPublic, {});
    EXPECT_EQ(ReflectionMethod::MakeMethodKey("Add", addArgs), "Add#int32+int32");
    BoxedValue four[] = {BoxedValue::Of(int32_t(4))};
    EXPECT_EQ(calc.Method.Invoke<int32_t>("Twice", instance.Get(), four), 18);
    calc.Method.Invoke("Bump", instance.Get(), {});
    EXPECT_EQ(instance->offset, 11);
    BoxedValue ints[] = {BoxedValue::Of(int32_t(1)), BoxedValue::Of(int32_t(2))};
    EXPECT_EQ(calc.Method.InvokeStatic<int32_t>("Add", ints), 3);
    BoxedValue longs[] = {BoxedValue::Of(int64_t(1)), BoxedValue::Of(int64_t(2))};
    EXPECT_THROW(calc.Method.InvokeStatic<int32_t>("Add", longs), KeyError);

    const TypeInfo* other[] = {&TypeOf<OtherTag>()};
    calc.Method.Register("NameOf", BindingFlags::Static | BindingFlags::Public, other, {});
    EXPECT_EQ(ReflectionMethod::MakeMethodKey("NameOf", other, std::span<const BoxedValue>()),
              "NameOf@Vantor.ToolkitFixture.OtherTag#");
    EXPECT_EQ(calc.Method.InvokeStatic<std::string>("NameOf", other, {}), "OtherTag");
}

TEST(ReflectionTools, CallsByTypeName) {
    RegisterFixture();
    std::vector<std::string> errors;
    Log::SetOutput([&](LogType type, std::string_view text) {
        if (type == LogType::Error) {
            errors.emplace_back(text);
        }
    });
    BoxedValue ints[] = {BoxedValue::Of(int32_t(2)), BoxedValue::Of(int32_t(5))};
    EXPECT_EQ(ReflectionTools::Call<int32_t>("Vantor.ToolkitFixture.Calc", "Add", ints), 7);
    EXPECT_EQ(ReflectionTools::Call<int32_t>("Vantor.ToolkitFixture.Nope", "Add", ints),
              std::nullopt);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(ReflectionTools::Call<int32_t>("Vantor.ToolkitFixture.Calc", "Sub", ints),
              std::nullopt);
    EXPECT_EQ(ReflectionTools::Call<std::string>("Vantor.ToolkitFixture.Calc", "Add", ints),
              std::nullopt);
    auto calc = MakeRef<Calc>();
    EXPECT_EQ(
        ReflectionTools::GetField<int32_t>(calc.Get(), "Vantor.ToolkitFixture.Calc", "offset"), 0);
    EXPECT_EQ(ReflectionTools::GetProperty<std::string>(calc.Get(), "Vantor.ToolkitFixture.Calc",
                                                        "Label"),
              "calc");
    EXPECT_EQ(ReflectionTools::GetField<int32_t>("Vantor.ToolkitFixture.Calc", "missing"),
              std::nullopt);
    Log::SetOutput(nullptr);
    EXPECT_EQ(errors,
              (std::vector<std::string>{"method Sub does not exist!", "method Add cast failed!",
                                        "field missing does not exist!"}));
    BoxedValue absent[] = {BoxedValue::Of(Ref<Object>())};
    EXPECT_THROW(ReflectionTools::Call("Vantor.ToolkitFixture.Calc", "Add", absent), ArgumentError);
}

TEST(ServiceLocator, SingletonsAndTransients) {
    RegisterFixture();
    ServiceLocator empty;
    EXPECT_FALSE(empty.Resolve<ServiceD>());
    EXPECT_TRUE(SingletonObjectFactory::CachedObjects().find(&TypeOf<ServiceD>()) ==
                SingletonObjectFactory::CachedObjects().end());

    ServiceLocator locator;
    locator.RegisterSingleton<IService, ServiceD>();
    locator.RegisterTransient<ServiceB>();
    auto first = locator.Resolve<IService>();
    auto second = locator.Resolve<IService>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first.GetObject(), second.GetObject());
    EXPECT_NE(locator.Resolve<ServiceB>().Get(), locator.Resolve<ServiceB>().Get());
    EXPECT_THROW(locator.RegisterTransient<IService>(&TypeOf<ServiceB>()), KeyError);
    EXPECT_EQ(locator.Resolve<IService>()->Id(), "D"); // The first registration stays.
    // Resolved for a type that the instance is not.
    EXPECT_FALSE(locator.Resolve<ServiceB>(&TypeOf<IService>()));

    // Singletons outlive a clear, and other locators share them.
    locator.Clear();
    EXPECT_FALSE(locator.Resolve<IService>());
    locator.RegisterSingleton(&TypeOf<ServiceD>());
    ServiceLocator other;
    other.RegisterSingleton<ServiceD>();
    EXPECT_EQ(locator.Resolve<ServiceD>().Get(), first.GetObject());
    EXPECT_EQ(other.Resolve<ServiceD>().Get(), first.GetObject());

    SingletonObjectFactory factory;
    EXPECT_EQ(factory.AcquireObject("ServiceD").Get(), first.GetObject());
    EXPECT_THROW(factory.AcquireObject("Nope"), InvalidOperationError);
    EXPECT_THROW(factory.AcquireObject(&TypeOf<Hidden>()), InvalidOperationError);
    TransientObjectFactory transient;
    EXPECT_NE(transient.AcquireObject<ServiceB>().Get(), transient.AcquireObject<ServiceB>().Get());
}

} // namespace
} // namespace Vantor::QKToolKit::Utilities
