/*
 * Describes a small family of sample types to the registry and checks what can be looked up, read,
 * written and called through those descriptions alone. Each type lists its members in Describe,
 * Register collects them, and Finish links them to their bases and outer types, after which TypeOf
 * and the find methods give the results. Calls go through untyped slots: arrays of pointers to
 * arguments and a pointer to the result. The registry and the static Animal::population outlive
 * each test. The last test covers handles to destroyed objects.
 */
#include "engine/reflect/Registry.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace Sample {

struct Point {
    float x = 0;
    float y = 0;
    static void Describe(TypeBuilder<Point>& type) {
        type.Field("x", &Point::x, Stored | Script)
            .Field("y", &Point::y, Stored | Script)
            .Constructor<float, float>();
    }
    // Declaring the two-argument constructor suppresses the implicit default one, which is needed
    // wherever a Point is made first and filled in later.
    Point() = default;
    Point(float x, float y) : x(x), y(y) {}
    bool operator==(const Point&) const = default;
};

// The gap between 0 and 3 tells a value from a position: Angry is the second entry, but must read
// as 3.
enum class Mood { Calm = 0, Angry = 3 };

// Does not derive from Object, so reaching it from an Object pointer takes a cast that knows the
// concrete class.
class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet(const std::string& who) const = 0;
    static void Describe(TypeBuilder<IGreeter>& type) {
        type.Method("Greet", &IGreeter::Greet, Script);
    }
};

class Animal : public Object {
public:
    int legs = 4;
    static int population;
    std::string Speak() const { return "..."; }
    int Add(int a, int b = 10) { return a + b; }
    float Add(float a) { return a + 0.5f; }
    // Non-const references are described as out parameters: the caller passes places for the
    // results, not inputs.
    void Measure(float& height, float& width) const {
        height = 1;
        width = 2;
    }
    static void Describe(TypeBuilder<Animal>& type) {
        // The casts choose one overload of Add each, since its bare name is ambiguous. A member
        // pointer carries no default arguments, so Defaults repeats the 10 for the method
        // registered just before it.
        type.Field("legs", &Animal::legs, Stored | Script)
            .Field("population", &Animal::population, Script)
            .Method("Speak", &Animal::Speak, Script)
            .Method("Add", static_cast<int (Animal::*)(int, int)>(&Animal::Add), Script)
            .Defaults(10)
            .Method("Add", static_cast<float (Animal::*)(float)>(&Animal::Add), Script)
            .Method("Measure", &Animal::Measure, Script)
            .Property("Name", &Animal::GetName, &Animal::SetName, Script);
    }
    const std::string& GetName() const { return name; }
    void SetName(const std::string& value) { name = value; }
};
int Animal::population = 0;

// With two polymorphic bases, the IGreeter part lies at another address than the Object part, so
// calls and casts through the interface have to adjust the pointer.
class Dog : public Animal, public IGreeter {
public:
    Mood mood = Mood::Calm;
    std::string Greet(const std::string& who) const override { return "woof " + who; }
    static void Describe(TypeBuilder<Dog>& type) {
        type.Base<Animal>().Implements<IGreeter>().Field("mood", &Dog::mood, Stored | Script);
    }
};

class Puppy : public Dog {}; // Not described: seen as a Dog.

// 200 does not fit in a signed byte: read as one, it would come out as -56.
enum class Level : uint8_t { Low = 1, High = 200 };

// An enum cannot have member functions, so its description is a free function in the same
// namespace, where argument-dependent lookup finds it.
void Describe(TypeBuilder<Level>& type) {
    type.Value("Low", Level::Low).Value("High", Level::High);
}

void Describe(TypeBuilder<Mood>& type) {
    type.Value("Calm", Mood::Calm).Value("Angry", Mood::Angry);
}

// Described in separate batches, the derived class and the inner one before their bases.
class Vehicle : public Object {
public:
    int wheels = 4;
    struct Part {
        int size = 0;
        static void Describe(TypeBuilder<Part>& type) { type.Field("size", &Part::size, Stored); }
    };
    static void Describe(TypeBuilder<Vehicle>& type) {
        type.Field("wheels", &Vehicle::wheels, Stored | Script);
    }
};

class Bike : public Vehicle {
public:
    int gears = 1;
    static void Describe(TypeBuilder<Bike>& type) {
        type.Base<Vehicle>().Field("gears", &Bike::gears, Stored | Script);
    }
};

} // namespace Sample

namespace {

using namespace Sample;

// Called at the start of the tests that use these types, so that each can run alone. Repeated
// calls reach the same registry. Vehicle, its Part and Bike are left out because another test
// needs to be the first to register them.
void RegisterSamples() {
    auto& registry = Registry::Instance();
    registry.Register<Dog>(); // Before its base: the order does not matter.
    registry.Register<Animal>();
    registry.Register<IGreeter>();
    registry.Register<Point>();
    registry.Register<Mood>();
    registry.Register<Level>();
    registry.Finish();
}

TEST(Registry, NamesComeFromTheClass) {
    RegisterSamples();
    const TypeInfo& dog = TypeOf<Dog>();
    EXPECT_EQ(dog.Name(), "Dog");
    // The full name is the C++ namespace path with dots in place of the double colons.
    EXPECT_EQ(dog.FullName(), "Vantor.Sample.Dog");
    EXPECT_EQ(dog.Kind(), TypeKind::Class);
    EXPECT_EQ(TypeOf<IGreeter>().Kind(), TypeKind::Interface);
    EXPECT_EQ(TypeOf<Point>().Kind(), TypeKind::Struct);
    EXPECT_EQ(TypeOf<Mood>().Kind(), TypeKind::Enum);
    EXPECT_EQ(Registry::Instance().FindByName("Dog"), &dog);
}

TEST(Registry, KnowsBasesInterfacesAndNearestClass) {
    RegisterSamples();
    EXPECT_TRUE(TypeOf<Dog>().IsA<Animal>());
    EXPECT_TRUE(TypeOf<Dog>().IsA<IGreeter>());
    EXPECT_FALSE(TypeOf<Animal>().IsA<Dog>());
    Ref<Object> puppy = MakeRef<Puppy>();
    // Puppy has no description of its own, so its objects report the nearest described class above
    // it.
    EXPECT_EQ(&puppy->GetType(), &TypeOf<Dog>());
    EXPECT_NE(TypeOf<IGreeter>().CastObject(puppy.Get()), nullptr);
}

TEST(Registry, MembersInheritAndOverload) {
    RegisterSamples();
    const TypeInfo& dog = TypeOf<Dog>();
    // Both overloads come from Animal; Dog itself describes only its mood.
    EXPECT_EQ(dog.FindMembers("Add").size(), 2u);
    ASSERT_NE(dog.FindMember("Greet"), nullptr);
    std::vector<std::string> stored;
    for (const MemberInfo* field : dog.StoredFields()) {
        stored.push_back(field->name);
    }
    // Fields of the base come first. The static population is described for scripts but without
    // Stored, so it is not in the list.
    EXPECT_EQ(stored, (std::vector<std::string>{"legs", "mood"}));
}

// Each batch finishes what it described and what depends on it, so a later batch that
// describes a base or an outer class completes the types described before it.
TEST(Registry, LaterBatchesCompleteEarlierTypes) {
    auto& registry = Registry::Instance();
    // Both types lack something at the first Finish: Bike its base and Part its outer class.
    // Registering Vehicle and finishing again has to fill in the inherited members and the nested
    // name.
    registry.Register<Bike>();
    registry.Register<Vehicle::Part>();
    registry.Finish();
    registry.Register<Vehicle>();
    registry.Finish();
    const TypeInfo& bike = TypeOf<Bike>();
    EXPECT_NE(bike.FindMember("wheels"), nullptr);
    EXPECT_TRUE(bike.IsA<Vehicle>());
    std::vector<std::string> stored;
    for (const MemberInfo* field : bike.StoredFields()) {
        stored.push_back(field->name);
    }
    EXPECT_EQ(stored, (std::vector<std::string>{"wheels", "gears"}));
    EXPECT_EQ(TypeOf<Vehicle::Part>().ScriptName(), "Vehicle.Part");
    EXPECT_EQ(registry.FindByName("Vehicle.Part"), &TypeOf<Vehicle::Part>());
}

TEST(Registry, InvokesThroughSlots) {
    RegisterSamples();
    Ref<Dog> dog = MakeRef<Dog>();
    Object* self = dog.Get();

    // The overloads keep the order of registration, so the first is the one taking two ints.
    const MemberInfo* add = TypeOf<Dog>().FindMembers("Add")[0];
    EXPECT_EQ(add->MinArguments(), 1);
    int a = 5;
    // The call needs a pointer for each parameter, so the caller fetches the stored default itself
    // and passes its address. With a = 5 and b = 10 the sum is 15.
    int b = *static_cast<const int*>(add->params[1].defaultValue.get());
    int sum = 0;
    void* args[] = {&a, &b};
    add->invoke(*add, self, args, &sum);
    EXPECT_EQ(sum, 15);

    const MemberInfo* measure = TypeOf<Dog>().FindMember("Measure");
    EXPECT_EQ(measure->params[0].mode, ParamMode::Out);
    // Out parameters do not count as arguments a caller has to supply, yet each still needs a slot
    // in the array. The method returns nothing, so its result pointer is null.
    EXPECT_EQ(measure->MaxArguments(), 0);
    float h = 0, w = 0;
    void* outs[] = {&h, &w};
    measure->invoke(*measure, self, outs, nullptr);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(w, 2);

    const MemberInfo* greet = TypeOf<Dog>().FindMember("Greet");
    std::string who = "cat", answer;
    void* greetArgs[] = {&who};
    // self points to the Object part, while the method belongs to IGreeter. The call has to find
    // that part and then reach Dog's override.
    greet->invoke(*greet, self, greetArgs, &answer);
    EXPECT_EQ(answer, "woof cat");

    const MemberInfo* nameProperty = TypeOf<Dog>().FindMember("Name");
    std::string name = "rex";
    // Writing a property goes through its setter, which stores into the object's name.
    nameProperty->Write(self, &name);
    EXPECT_EQ(dog->name, "rex");

    const MemberInfo* population = TypeOf<Dog>().FindMember("population");
    EXPECT_TRUE(population->IsStatic());
    int count = 7;
    // A static field belongs to no object, so the instance is null.
    population->Write(nullptr, &count);
    EXPECT_EQ(Animal::population, 7);
}

TEST(Registry, ConstructsStructsAndReadsEnums) {
    RegisterSamples();
    const MemberInfo* make = TypeOf<Point>().FindMember("new");
    float x = 1, y = 2;
    void* args[] = {&x, &y};
    Point point;
    // The instance is null because nothing exists yet to call on. The new value goes into the
    // result slot, here an existing Point.
    make->invoke(*make, nullptr, args, &point);
    EXPECT_EQ(point, Point(1, 2));

    Mood mood = Mood::Angry;
    EXPECT_EQ(TypeOf<Mood>().ReadEnum(&mood), 3);
    Level level = Level::High; // Unsigned storage: stays positive.
    EXPECT_EQ(TypeOf<Level>().ReadEnum(&level), 200);
    EXPECT_EQ(TypeOf<Mood>().FindEnumMember("Angry")->value, 3);
}

TEST(Handle, TestsFalseOnceDestroyedAndKeepsIdentity) {
    RegisterSamples();
    Ref<Dog> dog = MakeRef<Dog>();
    Handle<Animal> handle = dog.Get();
    Handle<Animal> same = dog.Get();
    EXPECT_TRUE(handle);
    // The Ref still owns the memory after this, so the object can be asked about its state. The
    // handle turns false and its Get throws, but it still equals another handle to the same
    // object.
    Object::DestroyImmediate(dog.Get());
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle, same);
    EXPECT_THROW(handle.Get(), NullReferenceError);
    EXPECT_TRUE(dog->IsDestroyed());
    EXPECT_EQ(dog->Speak(), "..."); // Plain methods still work through a Ref.
}

} // namespace
} // namespace Vantor
