#pragma once

// Sample types described the way the engine's own are, for the binding's tests.

#include <gtest/gtest.h>

#include "engine/reflect/Event.h"
#include "engine/reflect/Registry.h"
#include "engine/script/LuaState.h"

namespace Vantor::ScriptSamples {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vector3() = default;
    Vector3(float x, float y, float z) : x(x), y(y), z(z) {}

    bool operator==(const Vector3&) const = default;
    Vector3 Add(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 Sub(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 Scale(float k) const { return {x * k, y * k, z * k}; }
    static Vector3 ScaleLeft(float k, const Vector3& v) { return v.Scale(k); }
    Vector3 Negate() const { return {-x, -y, -z}; }
    bool Less(const Vector3& o) const { return x < o.x; }
    float Length() const { return x + y + z; } // Good enough for a test.
    static Vector3 Zero() { return {}; }

    static void Describe(TypeBuilder<Vector3>& type);
};

enum class Mood { Calm = 0, Angry = 3 };

/// A plain record: fields and no constructor.
struct Record {
    std::string code;
    int count = 0;
    std::vector<std::string> tags;
    bool operator==(const Record&) const = default;
    static void Describe(TypeBuilder<Record>& type);
};

/// Never registered: values of these types still pass through scripts.
class Ghost : public Object {};
struct Blob {
    int n = 3;
};
enum class Shade : uint8_t { Light = 1, Dark = 200 };

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet(const std::string& who) const = 0;
    static void Describe(TypeBuilder<IGreeter>& type);
};

class Animal : public Object {
public:
    int legs = 4;
    static int population;
    uint8_t age = 1;
    double weight = 0;
    Mood mood = Mood::Calm;
    Bytes blob;
    std::vector<int> numbers;
    std::vector<Vector3> points;
    std::vector<std::vector<int>> grid;
    OrderedMap<std::string, int> scores;
    std::optional<int> maybe;
    Handle<Animal> buddy;
    Ref<Animal> child;
    std::tuple<int, std::string> pair;
    ScriptValue data;
    Record record;
    Callback<void(int)> onHit;
    Callback<int(int, int)> combine;
    Event<void(const std::string&)> onShout;
    /// Assignable as well: a script may set it like a callback.
    Event<void(const std::string&)> onEcho;
    std::vector<int> levels;
    std::string lastShout;
    InterfaceRef<IGreeter> greeter;
    Ref<Object> thing;
    Blob plain;
    Shade shade = Shade::Light;

    std::string Speak() const { return "..."; }
    int Older(uint8_t years) const { return age + years; }
    Shade Darker(Shade from) const { return from == Shade::Light ? Shade::Dark : from; }
    double Half(double value) const { return value / 2; }
    int Add(int a, int b) { return a + b; }
    float Add(float a) { return a + 0.5f; }
    void Measure(float& height, float& width) const {
        height = 1.5f;
        width = 2.5f;
    }
    int Twice(InOut<int>& value) {
        int old = value.value;
        value.value *= 2;
        return old;
    }
    int Sum(const Params<int>& values) {
        int total = 0;
        for (int v : values.values) {
            total += v;
        }
        return total;
    }
    std::string Join(const std::string& separator, const Params<std::string>& parts) {
        std::string text;
        for (size_t i = 0; i < parts.values.size(); ++i) {
            text += (i ? separator : "") + parts.values[i];
        }
        return text;
    }
    int Hit(int amount) {
        onHit(amount);
        return combine ? combine(amount, legs) : -1;
    }
    void Shout(const std::string& text) {
        lastShout = text;
        onShout(text);
        onEcho(text);
    }
    void Fail() { throw ArgumentError("the animal refuses"); }
    void FailPlain() { throw std::runtime_error("plain failure"); }
    std::string TypeName(const TypeInfo* type) const { return type ? type->Name() : "none"; }
    const TypeInfo* OwnType() const { return &GetType(); }
    Ref<Animal> MakeChild() { return child = MakeRef<Animal>(); }
    Handle<Animal> Buddy() const { return buddy; }
    Animal* Self() { return this; }
    std::optional<std::string> Maybe(bool give) const {
        return give ? std::optional<std::string>("here") : std::nullopt;
    }
    std::string Echo(const std::string& text) const { return text; }
    int64_t Wide(int64_t value) const { return value; }
    uint64_t Unsigned(uint64_t value) const { return value; }
    std::vector<int> Numbers() const { return numbers; }
    int CountList(const std::vector<int>& values) const { return static_cast<int>(values.size()); }
    int SumMap(const OrderedMap<std::string, int>& values) const {
        int total = 0;
        for (const auto& [key, value] : values) {
            total += value;
        }
        return total;
    }
    std::string MapKeys(const OrderedMap<std::string, int>& values) const {
        std::string keys;
        for (const auto& [key, value] : values) {
            keys += key;
        }
        return keys;
    }
    std::string DataType() const { return data.IsNil() ? "nil" : data.ToString(); }
    void Destroy() { Object::DestroyImmediate(this); }
    bool IsDestroyedNow() const { return IsDestroyed(); }
    std::string BuddyName() const { return buddy->name; }
    std::string GreetVia(const std::string& who) const {
        return greeter ? greeter->Greet(who) : "nobody";
    }
    std::string NameOf(Object* object) const { return object ? object->ToString() : "null"; }
    const std::string& GetName() const { return name; }
    void SetName(const std::string& value) { name = value; }
    const std::vector<int>& GetLevels() const { return levels; }
    void SetLevels(const std::vector<int>& value) { levels = value; }
    int CallWith(const Callback<int(int)>& function) const { return function(20); }

    static Ref<Animal> Make(const std::string& name) {
        auto animal = MakeRef<Animal>();
        animal->name = name;
        return animal;
    }

    static void Describe(TypeBuilder<Animal>& type);
};

class Dog : public Animal, public IGreeter {
public:
    Dog() = default;
    explicit Dog(const std::string& dogName) { name = dogName; }
    std::string Greet(const std::string& who) const override { return "woof " + who; }
    int Add(int a, int b, int c) { return a + b + c; }
    static void Describe(TypeBuilder<Dog>& type);
};

class Puppy : public Dog {}; // Not described: seen as a Dog.

/// A class with nothing for scripts: still passed around.
class Stone : public Object {
public:
    static void Describe(TypeBuilder<Stone>&) {}
};

/// Static helpers, one of them an extension method of Animal.
struct AnimalTools {
    static int CountLegs(Animal* animal, int extra) { return animal->legs + extra; }
    static std::string Version() { return "1.0"; }
    static void Describe(TypeBuilder<AnimalTools>& type);
};

/// A holder of a nested type: scripts see `Zoo.Ticket`.
struct Zoo {
    struct Ticket {
        int price = 5;
        static void Describe(TypeBuilder<Ticket>& type);
    };
    static int Open() { return 9; }
    static void Describe(TypeBuilder<Zoo>& type);
};

namespace Extra {
/// Shares its short name with the sample record: scripts reach it by its full name.
struct Record {
    int number = 1;
    static void Describe(TypeBuilder<Record>& type);
};
} // namespace Extra

void RegisterSamples();

/// A state with the samples bound and a few Lua helpers for the tests:
/// `expect_error(text, f, ...)` checks that f fails with a message containing `text`, and
/// `expect_eq(a, b)` compares.
class ScriptTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs Lua code; a Lua error fails the test with its message and traceback.
    std::vector<ScriptValue> Lua(std::string_view code);

    LuaState state;
};

} // namespace Vantor::ScriptSamples
