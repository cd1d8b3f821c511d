/*
 * Describes the sample types to the reflection registry and implements the ScriptTest fixture.
 * Each Describe lists the members of a type with flags that say how they may be used, and
 * RegisterSamples hands those types to the one registry. SetUp then creates a Lua state, where
 * scripts find them, and loads the Lua helpers into it. The tests depend on the names, flags,
 * defaults and overload order given here, since they compare generated reference text with them.
 */
#include "ScriptSamples.h"

namespace Vantor::ScriptSamples {

// Shared by all animals and not reset by the fixture, so a test that changes it leaves the new
// value for later tests in the same process.
int Animal::population = 0;

void Vector3::Describe(TypeBuilder<Vector3>& type) {
    // Two overloads share "__mul" because Lua uses the same metamethod whichever side the vector
    // is on: Scale serves `v * 2`, and the static ScaleLeft, with the number first, serves `2 *
    // v`.
    type.Field("x", &Vector3::x, Stored | Script)
        .Field("y", &Vector3::y, Stored | Script)
        .Field("z", &Vector3::z, Stored | Script)
        .Constructor<>()
        .Constructor<float, float, float>()
        .Method("__add", &Vector3::Add, Script)
        .Method("__sub", &Vector3::Sub, Script)
        .Method("__mul", &Vector3::Scale, Script)
        .Method("__mul", &Vector3::ScaleLeft, Script)
        .Method("__unm", &Vector3::Negate, Script)
        .Method("__lt", &Vector3::Less, Script)
        .Method("Length", &Vector3::Length, Script)
        .Method("Zero", &Vector3::Zero, Script);
}

void Record::Describe(TypeBuilder<Record>& type) {
    // The plus sign before the lambda turns it into a plain function pointer. `copy` has a getter
    // and no setter, and returns the record by value, so changing the result leaves the original
    // alone.
    type.Field("code", &Record::code, Stored | Script)
        .Field("count", &Record::count, Stored | Script)
        .Field("tags", &Record::tags, Stored | Script)
        .Property(
            "copy", +[](const Record* r) { return *r; }, Script);
}

void IGreeter::Describe(TypeBuilder<IGreeter>& type) {
    type.Method("Greet", &IGreeter::Greet, Script);
}

// An enum cannot have member functions, so its description is a free function in the same
// namespace.
void Describe(TypeBuilder<Mood>& type) {
    type.Value("Calm", Mood::Calm).Value("Angry", Mood::Angry);
}

void Animal::Describe(TypeBuilder<Animal>& type) {
    // Defaults belongs to the method just before it and fills parameters from the end: `Older()`
    // at age 1 uses 2 and gives 3. The casts choose between the two C++ overloads of Add. Their
    // order matters too, because the documentation tables in the tests name overloads by number: 0
    // is the pair of ints and 1 the single float.
    type.Field("legs", &Animal::legs, Stored | Script)
        .Field("population", &Animal::population, Script)
        .Field("age", &Animal::age, Script)
        .Field("weight", &Animal::weight, Script)
        .Field("mood", &Animal::mood, Script)
        .Field("blob", &Animal::blob, Script)
        .Field("numbers", &Animal::numbers, Script)
        .Field("points", &Animal::points, Script)
        .Field("grid", &Animal::grid, Script)
        .Field("scores", &Animal::scores, Script)
        .Field("maybe", &Animal::maybe, Script)
        .Field("buddy", &Animal::buddy, Script)
        .Field("child", &Animal::child, Script)
        .Field("pair", &Animal::pair, Script)
        .Field("data", &Animal::data, Script)
        .Field("record", &Animal::record, Script)
        .Field("onHit", &Animal::onHit, Script)
        .Field("combine", &Animal::combine, Script)
        .Field("onShout", &Animal::onShout, Script)
        .Field("onEcho", &Animal::onEcho, Script | Assignable)
        .Field("lastShout", &Animal::lastShout, Script | ReadOnly)
        .Field("greeter", &Animal::greeter, Script)
        .Field("thing", &Animal::thing, Script)
        .Field("plain", &Animal::plain, Script)
        .Field("shade", &Animal::shade, Script)
        .Property("Name", &Animal::GetName, &Animal::SetName, Script)
        .Property("levels", &Animal::GetLevels, &Animal::SetLevels, Script)
        .Method("Speak", &Animal::Speak, Script)
        .Method("Older", &Animal::Older, Script)
        .Defaults(2) // An int given for a smaller integer.
        .Method("Darker", &Animal::Darker, Script)
        .Method("Half", &Animal::Half, Script)
        .Method("Add", static_cast<int (Animal::*)(int, int)>(&Animal::Add), Script)
        .Defaults(10)
        .Method("Add", static_cast<float (Animal::*)(float)>(&Animal::Add), Script)
        .Method("Measure", &Animal::Measure, Script)
        .Method("Twice", &Animal::Twice, Script)
        .Method("Sum", &Animal::Sum, Script)
        .Method("Join", &Animal::Join, Script)
        .Method("Hit", &Animal::Hit, Script)
        .Method("Shout", &Animal::Shout, Script)
        .Method("Fail", &Animal::Fail, Script)
        .Method("FailPlain", &Animal::FailPlain, Script)
        .Method("TypeName", &Animal::TypeName, Script)
        .Method("OwnType", &Animal::OwnType, Script)
        .Method("MakeChild", &Animal::MakeChild, Script)
        .Method("Buddy", &Animal::Buddy, Script)
        .Method("Self", &Animal::Self, Script)
        .Method("Maybe", &Animal::Maybe, Script)
        .Method("Echo", &Animal::Echo, Script)
        .Method("Wide", &Animal::Wide, Script)
        .Method("Unsigned", &Animal::Unsigned, Script)
        .Method("Numbers", &Animal::Numbers, Script)
        .Method("CountList", &Animal::CountList, Script)
        .Method("SumMap", &Animal::SumMap, Script)
        .Method("MapKeys", &Animal::MapKeys, Script)
        .Method("DataType", &Animal::DataType, Script)
        .Method("Destroy", &Animal::Destroy, Script)
        .Method("IsDestroyedNow", &Animal::IsDestroyedNow, Script)
        .Method("BuddyName", &Animal::BuddyName, Script)
        .Method("GreetVia", &Animal::GreetVia, Script)
        .Method("NameOf", &Animal::NameOf, Script)
        .Method("CallWith", &Animal::CallWith, Script)
        .Method("Make", &Animal::Make, Script);
}

void Dog::Describe(TypeBuilder<Dog>& type) {
    // Dog's own Add hides the inherited ones in C++, so its address needs no cast here, unlike
    // those in Animal.
    type.Base<Animal>().Implements<IGreeter>().Constructor<>().Constructor<std::string>().Method(
        "Add", &Dog::Add, Script);
}

void AnimalTools::Describe(TypeBuilder<AnimalTools>& type) {
    // Extension makes the first parameter the object the method is called on, so scripts write
    // `animal:CountLegs(1)`, which gives 5 for an animal with 4 legs. Version has no such flag and
    // stays a static function of AnimalTools.
    type.Method("CountLegs", &AnimalTools::CountLegs, Script | Extension)
        .Method("Version", &AnimalTools::Version, Script);
}

void Zoo::Ticket::Describe(TypeBuilder<Zoo::Ticket>& type) {
    type.Field("price", &Ticket::price, Script);
}

void Zoo::Describe(TypeBuilder<Zoo>& type) {
    type.Method("Open", &Zoo::Open, Script);
}

// After the qualified function name, `Record` is looked up inside Extra::Record, so the parameter
// means that type and not the sample record of the same short name.
void Extra::Record::Describe(TypeBuilder<Record>& type) {
    type.Field("number", &Record::number, Script);
}

// SetUp calls this before every test, so registering the same types again and repeating Finish
// must stay harmless. A new sample type needs a line here, before Finish, as well as its Describe.
void RegisterSamples() {
    auto& registry = Registry::Instance();
    registry.Register<Vector3>();
    registry.Register<Mood>();
    registry.Register<Record>();
    registry.Register<IGreeter>();
    registry.Register<Animal>();
    registry.Register<Dog>();
    registry.Register<Stone>();
    registry.Register<AnimalTools>();
    registry.Register<Zoo>();
    registry.Register<Zoo::Ticket>();
    registry.Register<Extra::Record>();
    registry.Finish();
}

namespace {

// Level 2 in `error` places the failure at the caller's line and not inside the helper. The last
// argument of `string.find` turns patterns off, so dots and brackets in the expected text match
// literally. `expect_eq` uses `~=`, so two tables with equal contents differ unless their type
// defines equality.
constexpr const char* kHelpers = R"lua(
function expect_error(text, f, ...)
    local ok, message = pcall(f, ...)
    if ok then
        error("expected an error containing '" .. text .. "'", 2)
    end
    if not string.find(tostring(message), text, 1, true) then
        error("the error '" .. tostring(message) .. "' does not contain '" .. text .. "'", 2)
    end
end

function expect_eq(a, b)
    if a ~= b then
        error("expected " .. tostring(b) .. ", got " .. tostring(a), 2)
    end
end
)lua";

} // namespace

void ScriptTest::SetUp() {
    // The types are registered before the state is created, and the helpers come last because they
    // need an open state. They are globals, so later chunks can call them.
    RegisterSamples();
    state.Create();
    state.Run(kHelpers, "helpers");
}

void ScriptTest::TearDown() {
    // Some tests have closed the state by now, so Close must also accept a state that is not open.
    state.Close();
}

std::vector<ScriptValue> ScriptTest::Lua(std::string_view code) {
    try {
        return state.Run(code, "test");
    } catch (const ScriptError& error) {
        // Records a failure without ending the test, and the caller then gets an empty vector.
        // Exceptions other than ScriptError pass through.
        ADD_FAILURE() << error.Message() << "\n" << error.Trace();
    }
    return {};
}

} // namespace Vantor::ScriptSamples
