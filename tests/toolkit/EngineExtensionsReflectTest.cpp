/*
 * Describes a few small types to the registry and checks the helpers that work through those
 * descriptions: deep cloning, clearing events by name and matching a type against a generic
 * definition. The descriptions decide the outcome: marks such as Stored, Private and Serializable
 * steer cloning and visibility, and MadeFrom ties a concrete template to its definition. Each test
 * registers the types first, so each can run alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/reflect/Event.h"
#include "toolkit/EngineExtensions.h"

namespace Vantor::ToolkitExtensions {

struct Point {
    static void Describe(TypeBuilder<Point>& type) {
        type.Field("x", &Point::x, Stored).Field("tags", &Point::tags, Stored).Serializable();
    }
    int32_t x = 0;
    std::vector<std::string> tags;
};

// Has a stored field like Point but is never marked serializable, so cloning refuses it with an
// ArgumentError.
struct Plain {
    static void Describe(TypeBuilder<Plain>& type) { type.Field("x", &Plain::x, Stored); }
    int32_t x = 0;
};

// The marks choose what the helpers see: point and count are stored and get cloned, the events are
// not. The event hidden is private only in the description; in C++ it is public so that the test
// can count its handlers.
class Record final : public Object {
public:
    static void Describe(TypeBuilder<Record>& type) {
        type.Base<Object>()
            .Field("point", &Record::point, Stored)
            .Field("count", &Record::count, Stored)
            .Field("changed", &Record::changed, Script)
            .Field("hidden", &Record::hidden, Private)
            .Field("ticked", &Record::ticked, Script)
            .Serializable();
    }
    Point point;
    int32_t count = 0;
    Event<void()> changed;
    Event<void()> hidden;
    // Shared by all records and kept between tests, so the test that adds a handler also has to
    // see it cleared.
    static inline Event<void()> ticked;
};

// Fills the template parameter where a type is registered as the open definition: Box<Arg> is the
// generic itself, Box<int32_t> a type made from it.
struct Arg {};

class IHolder {
public:
    virtual ~IHolder() = default;
};

template <class T>
class IListOf : public IHolder {
public:
    static void Describe(TypeBuilder<IListOf>& type) {
        if constexpr (std::is_same_v<T, Arg>) {
            type.GenericDefinition();
        } else {
            type.template MadeFrom<IListOf<Arg>, T>();
        }
    }
};

template <class T>
class Box : public Object {
public:
    static void Describe(TypeBuilder<Box>& type) {
        type.template Base<Object>();
        if constexpr (std::is_same_v<T, Arg>) {
            type.GenericDefinition();
        } else {
            type.template MadeFrom<Box<Arg>, T>();
        }
    }
};

// Names only its base, so its link to Box<Arg> is found by going up to Box<int32_t>.
class IntBox final : public Box<int32_t> {
public:
    static void Describe(TypeBuilder<IntBox>& type) { type.Base<Box<int32_t>>(); }
};

// Reaches its generic through an implemented interface, the other path that has to be searched.
class Listing final : public Object, public IListOf<int32_t> {
public:
    static void Describe(TypeBuilder<Listing>& type) {
        type.Base<Object>().Implements<IListOf<int32_t>>();
    }
};

} // namespace Vantor::ToolkitExtensions

namespace Vantor::QKToolKit::Utilities {
namespace {

using namespace ToolkitExtensions;
using X = EngineExtensions;

void RegisterFixture() {
    Registry& registry = Registry::Instance();
    registry.Register<Point>();
    registry.Register<Plain>();
    registry.Register<Record>();
    registry.Register<IListOf<Arg>>();
    registry.Register<IListOf<int32_t>>();
    registry.Register<Box<Arg>>();
    registry.Register<Box<int32_t>>();
    registry.Register<IntBox>();
    registry.Register<Listing>();
    registry.Finish();
}

TEST(EngineExtensionsReflect, DeepClonesSerializableTypes) {
    RegisterFixture();
    Point point{3, {"a", "b"}};
    Point copy = X::DeepClone(point);
    EXPECT_EQ(copy.x, 3);
    EXPECT_EQ(copy.tags, point.tags);
    try {
        X::DeepClone(Plain{1});
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.Message(), "The type must be serializable. (Parameter 'source')");
    }

    auto record = MakeRef<Record>();
    record->point = point;
    record->count = 4;
    record->changed.Add([] {});
    Ref<Record> cloned = X::DeepClone(record);
    ASSERT_TRUE(cloned);
    EXPECT_NE(cloned.Get(), record.Get());
    EXPECT_EQ(cloned->count, 4);
    EXPECT_EQ(cloned->point.tags, point.tags);
    EXPECT_EQ(cloned->changed.Count(), 0u); // Handlers are not stored.
    // A null reference clones to null and does not throw.
    EXPECT_FALSE(X::DeepClone(Ref<Record>()));
}

TEST(EngineExtensionsReflect, ClearsEventsByName) {
    RegisterFixture();
    auto record = MakeRef<Record>();
    record->changed.Add([] {});
    record->hidden.Add([] {});
    Record::ticked.Add([] {});
    const BindingFlags instancePublic = BindingFlags::Instance | BindingFlags::Public;

    X::ClearInstanceEvent(record.Get(), "hidden", instancePublic); // Not visible: stays.
    EXPECT_EQ(record->hidden.Count(), 1u);
    X::ClearInstanceEvent(record.Get(), "hidden", BindingFlags::Instance | BindingFlags::NonPublic);
    EXPECT_EQ(record->hidden.Count(), 0u);
    X::ClearInstanceEvent(record.Get(), "changed", instancePublic);
    EXPECT_EQ(record->changed.Count(), 0u);
    // The event is public but static, so a search among instance members misses it and the handler
    // stays.
    X::ClearStaticEvent(&TypeOf<Record>(), "ticked", nullptr, instancePublic);
    EXPECT_EQ(Record::ticked.Count(), 1u);
    X::ClearStaticEvent(&TypeOf<Record>(), "ticked", nullptr,
                        BindingFlags::Static | BindingFlags::Public);
    EXPECT_EQ(Record::ticked.Count(), 0u);
    // None of these calls has an event to clear: a plain field, no type, an empty name and no
    // object. They must pass quietly.
    X::ClearStaticEvent(&TypeOf<Record>(), "count", record.Get(), instancePublic);
    X::ClearStaticEvent(nullptr, "changed", record.Get(), instancePublic);
    X::ClearStaticEvent(&TypeOf<Record>(), "", record.Get(), instancePublic);
    X::ClearInstanceEvent(nullptr, "changed", instancePublic);
    EXPECT_EQ(record->count, 0);
}

TEST(EngineExtensionsReflect, TellsTypesMadeFromAGenericDefinition) {
    RegisterFixture();
    EXPECT_TRUE(X::IsImplementedGenericType(&TypeOf<IntBox>(), &TypeOf<Box<Arg>>()));
    EXPECT_TRUE(X::IsImplementedGenericType(&TypeOf<Box<int32_t>>(), &TypeOf<Box<Arg>>()));
    EXPECT_TRUE(X::IsImplementedGenericType(&TypeOf<Listing>(), &TypeOf<IListOf<Arg>>()));
    EXPECT_FALSE(X::IsImplementedGenericType(&TypeOf<Listing>(), &TypeOf<Box<Arg>>()));
    // The second argument has to be the open definition. IntBox does derive from Box<int32_t>, but
    // that is itself a made type, so the answer is false.
    EXPECT_FALSE(X::IsImplementedGenericType(&TypeOf<IntBox>(), &TypeOf<Box<int32_t>>()));
    EXPECT_FALSE(X::IsImplementedGenericType(nullptr, &TypeOf<Box<Arg>>()));
}

} // namespace
} // namespace Vantor::QKToolKit::Utilities
