/*
 * Runs short Lua chunks against sample C++ classes to pin what scripts see of native types:
 * overload choice, argument conversion, error texts, object identity and lifetime, structs,
 * enumerations, callbacks and events. Where the native side matters, a test publishes an Animal as
 * a Lua global, keeps its own Ref, and reads the object's fields after the chunk has run.
 * Expectations inside a chunk cover what Lua sees; the EXPECT lines after it cover what arrived in
 * C++. Several tests run more than one chunk in the same state, and later chunks rely on globals
 * and callbacks that earlier ones left there.
 */
#include <gmock/gmock.h>

#include "ScriptSamples.h"

namespace Vantor::ScriptSamples {
namespace {

// A plain table may take the place of a Vector3 operand. Its missing y and z count as 0, so the
// sum is 1+5, 2+0 and 3+0.
TEST_F(ScriptTest, AStructArgumentFromATableKeepsTheDefaultsOfTheFieldsItLeavesOut) {
    Lua(R"lua(
        local sum = Vector3(1, 2, 3) + { x = 5 }
        expect_eq(sum.x, 6)
        expect_eq(sum.y, 2)
        expect_eq(sum.z, 3)
        local same = Vector3(1, 2, 3) + Vector3(1, 1, 1)
        expect_eq(same.z, 4)
    )lua");
}

// Setting population through Animal and reading 7 through Dog shows that a derived class shares
// its base's static instead of holding a copy. The three expected errors keep scripts from
// constructing Animal, inventing statics on it, or swapping its metatable.
TEST_F(ScriptTest, ClassesAreTablesWithStaticsAndConstructors) {
    Lua(R"lua(
        local d = Dog("rex")
        expect_eq(d.Name, "rex")
        expect_eq(Dog().Name, "")
        expect_eq(Animal.Make("tom").Name, "tom")
        Animal.population = 7
        expect_eq(Animal.population, 7)
        expect_eq(Dog.population, 7)
        expect_eq(Zoo.Open(), 9)
        expect_eq(Zoo.Ticket().price, 5)
        expect_eq(AnimalTools.Version(), "1.0")
        expect_eq(tostring(Animal), "class Animal")
        expect_eq(type(Stone), "table")
        expect_eq(Animal.Speak(d), "...")
        expect_error("Animal cannot be constructed from scripts", function() return Animal() end)
        expect_error("Animal has no static field 'nothing'", function() Animal.nothing = 1 end)
        expect_error("protected metatable", function() setmetatable(Animal, {}) end)
    )lua");
    // The assignment in Lua must reach the C++ static itself, not an entry in the class table that
    // would merely hide it.
    EXPECT_EQ(Animal::population, 7);
}

// The integer 3 written to weight reads back as a float, because the native field's type decides
// the Lua subtype. Reading an unknown field gives nil, while writing one is an error, as the case
// table further down checks.
TEST_F(ScriptTest, FieldsPropertiesAndMethodsOfObjects) {
    Ref<Animal> animal = MakeRef<Animal>();
    state.SetGlobal("a", animal);
    Lua(R"lua(
        expect_eq(a.legs, 4)
        a.legs = 3
        a.Name = "Ada"
        expect_eq(a.Name, "Ada")
        expect_eq(a:Speak(), "...")
        a.weight = 3
        expect_eq(math.type(a.weight), "float")
        expect_eq(a.nothing, nil)
    )lua");
    EXPECT_EQ(animal->legs, 3);
    EXPECT_EQ(animal->name, "Ada");
}

// An explicit nil counts as a left-out argument, so Add(1, nil) is 11, just like Add(1). Add(2.0)
// gives 2.5: a float picks the float overload even when its value is whole. The three-argument
// overload of Dog joins the inherited ones instead of hiding them as C++ name lookup would, which
// is why d:Add(1) is still 11.
TEST_F(ScriptTest, OverloadsResolveByCountThenByLuaType) {
    Lua(R"lua(
        local a, d = Animal.Make("a"), Dog()
        expect_eq(a:Add(1), 11)            -- the default fills the second argument
        expect_eq(a:Add(1, nil), 11)
        expect_eq(a:Older(), 3)
        expect_eq(a:Add(1, 2), 3)
        expect_eq(math.type(a:Add(1)), "integer")
        expect_eq(a:Add(1.5), 2.0)         -- a float picks the float overload
        expect_eq(a:Add(2.0), 2.5)
        expect_eq(d:Add(1, 2, 3), 6)       -- the derived class adds an overload
        expect_eq(d:Add(1), 11)
    )lua");
}

// Values that a method hands back through its parameters arrive as extra Lua results, in order:
// Twice(4) gives 4 and then 8. A rest parameter may be empty, so Sum() is 0 and not a wrong
// argument count.
TEST_F(ScriptTest, OutInOutAndRestArguments) {
    Lua(R"lua(
        local a = Animal.Make("a")
        local h, w = a:Measure()
        expect_eq(h, 1.5)
        expect_eq(w, 2.5)
        local old, new = a:Twice(4)
        expect_eq(old, 4)
        expect_eq(new, 8)
        expect_eq(a:Sum(), 0)
        expect_eq(a:Sum(1, 2, 3), 6)
        expect_eq(a:Join("-", "x", "y", "z"), "x-y-z")
    )lua");
}

// One chunk that has to fail, with a text its error must contain. The match is by substring, so an
// entry may quote just the part that matters to it.
struct ErrorCase {
    const char* code;
    const char* message;
};

// Argument numbers in the messages leave out self: in a:Add(1, 'x') the string is argument 2.
// Calling through the class table with a wrong first value is reported as a bad self instead.
TEST_F(ScriptTest, WrongCallsAreLuaErrorsThatNameMemberArgumentAndExpectation) {
    state.SetGlobal("a", MakeRef<Animal>());
    // Assigned without local, so that d is a global which the separately run chunks below can
    // reach.
    Lua("d = Dog()");
    // All entries work on the same a and d, so a chunk that wrongly succeeded could change what a
    // later one sees. Strings are not turned into numbers here, even when they look like one, as
    // Older('3') and Half('3') show. Wide(2^63) fails because 9223372036854775808 is one more than
    // the largest signed 64-bit integer.
    const ErrorCase cases[] = {
        {"a:Add(1, 'x')", "case:1: bad argument #2 to 'Animal.Add' (integer expected, got string)"},
        {"a:Add('x')", "no overload of 'Animal.Add' takes (string); it takes (integer, [integer])"
                       " or (number)"},
        {"a:Echo()", "wrong number of arguments to 'Animal.Echo' (1 expected, got 0)"},
        {"a:Echo('x', 'y')", "wrong number of arguments to 'Animal.Echo' (1 expected, got 2)"},
        {"a:Echo({})", "bad argument #1 to 'Animal.Echo' (string expected, got table)"},
        {"a:Echo(true)", "bad argument #1 to 'Animal.Echo' (string expected, got boolean)"},
        {"Animal.Echo('x', 'y')",
         "calling 'Animal.Echo' on bad self (Animal expected, got string)"},
        {"a.Echo(Vector3(), 'y')", "on bad self (Animal expected, got Vector3)"},
        {"a:TypeName('Dog')", "bad argument #1 to 'Animal.TypeName' (class expected, got string)"},
        {"a:CountList(5)", "(List<integer> expected, got integer)"},
        {"a:CountList({1, 'x'})", "(List<integer> expected, item 2: integer expected, got string)"},
        {"a:Sum(1, 'x')", "bad argument #2 to 'Animal.Sum' (integer expected, got string)"},
        {"a:Wide(1.5)", "number has no integer representation"},
        {"a:Wide(2^63)", "expected, got 9223372036854775808"},
        {"a:Unsigned(-1)", "integer between 0 and 18446744073709551615 expected, got -1"},
        {"a:Older(256)", "bad argument #1 to 'Animal.Older' (integer between 0 and 255 expected, "
                         "got 256)"},
        {"a:Older(-1)", "(integer between 0 and 255 expected, got -1)"},
        {"a:Older(1.5)", "number has no integer representation"},
        {"a:Older('3')", "(integer expected, got string)"},
        {"a:Darker(256)", "bad argument #1 to 'Animal.Darker' (integer between 0 and 255"},
        {"a:Darker(-1)", "(integer between 0 and 255 expected, got -1)"},
        {"a:Half('3')", "bad argument #1 to 'Animal.Half' (number expected, got string)"},
        {"a:Maybe(1)", "bad argument #1 to 'Animal.Maybe' (boolean expected, got integer)"},
        {"a:Echo(nil)", "bad argument #1 to 'Animal.Echo' (string expected, got nil)"},
        {"a.age = 300", "bad value for 'Animal.age' (integer between 0 and 255 expected, got 300)"},
        {"a.legs = '4'", "bad value for 'Animal.legs' (integer expected, got string)"},
        {"a.child = Vector3()", "bad value for 'Animal.child' (Animal expected, got Vector3)"},
        {"a.child = Stone", "(Animal expected, got class Stone)"},
        {"a.record = {code = {}}", "field 'code': string expected, got table"},
        {"a.record = {nothing = 5}", "Record has no field 'nothing'"},
        {"a.lastShout = 'x'", "'Animal.lastShout' is read-only"},
        {"a.nothing = 1", "Animal has no field 'nothing'"},
        {"a.Speak = 1", "cannot assign to method 'Animal.Speak'"},
        {"a.onShout = function() end", "an event cannot be assigned"},
        {"a.onShout:Raise()", "an event has only :Add(f) and :Remove(f)"},
        {"a.onShout:Add(5)", "bad argument #1 to 'Event.Add' (function expected, got integer)"},
        {"Mood.Calm = 1", "Mood is read-only"},
        {"a:Fail()", "ArgumentError: the animal refuses"},
        {"a:FailPlain()", "plain failure"},
        {"a:BuddyName()", "NullReferenceError"},
        {"d:Greet(1, 2)", "wrong number of arguments to 'IGreeter.Greet'"},
        {"Vector3(1, 2)", "no overload of 'Vector3.new' takes (integer, integer)"},
        {"return Vector3() + 1", "bad argument #1 to 'Vector3.__add' (Vector3 expected, got "
                                 "integer)"},
    };
    for (const ErrorCase& test : cases) {
        // ADD_FAILURE records the problem without leaving the test, so one chunk that runs through
        // does not keep the remaining entries from being checked. Only ScriptError is caught: an
        // exception of another type would end the loop and fail the whole test.
        try {
            state.Run(test.code, "case");
            ADD_FAILURE() << test.code << " did not fail";
        } catch (const ScriptError& error) {
            // The chunk is streamed into the failure text because all entries share this one line,
            // and without it a failure would not tell which entry broke.
            EXPECT_THAT(error.Message(), testing::HasSubstr(test.message)) << test.code;
        }
    }
}

// The float 5.0 is taken for an integer parameter since nothing is lost, whereas 1.5 is refused in
// the case table above. Lua's largest integer is 9223372036854775807, so the unsigned result 2^63
// does not fit one and comes back as a float, equal to the float that the ^ operator yields.
TEST_F(ScriptTest, IntegersAndFloatsStayApart) {
    Lua(R"lua(
        local a = Animal.Make("a")
        expect_eq(math.type(a:Wide(5)), "integer")
        expect_eq(math.type(a:Wide(5.0)), "integer")  -- an exact float is taken
        expect_eq(a:Wide(math.mininteger), math.mininteger)
        expect_eq(a:Unsigned(math.maxinteger), math.maxinteger)
        expect_eq(a:Unsigned(2^63), 2^63)             -- past Lua's integers, as a float
        a.age = 255
        expect_eq(a.age, 255)
    )lua");
}

// Older(254) gives 255, so the method adds one, and the 3 from both Older() and Older(nil) means
// that each falls back on a default of 2. Darker(1) must give 200: the same byte read as signed
// would be -56.
TEST_F(ScriptTest, PlainArgumentsAndResultsKeepTheirRangeAndSign) {
    state.SetGlobal("a", MakeRef<Animal>());
    Lua(R"lua(
        expect_eq(a:Older(254), 255)      -- a uint8_t at its top
        expect_eq(a:Older(3.0), 4)        -- an exact float is taken
        expect_eq(a:Older(), 3)           -- the default
        expect_eq(a:Older(nil), 3)
        expect_eq(a:Darker(1), 200)       -- an unsigned 8-bit enumeration stays positive
        expect_eq(a:Darker(7), 7)         -- values without a member pass too
        expect_eq(a:Half(3), 1.5)         -- an integer for a double
        expect_eq(math.type(a:Half(4)), "float")
    )lua");
}

// The C++ raw string leaves the backslash escapes for Lua to interpret, so the zero bytes first
// exist inside the Lua strings. A conversion that stopped at the first zero would return a length
// of 1 for "a\0b" instead of 3.
TEST_F(ScriptTest, TextMayHoldNulAndBytesAreStrings) {
    Ref<Animal> animal = MakeRef<Animal>();
    state.SetGlobal("a", animal);
    Lua(R"lua(
        expect_eq(#a:Echo("a\0b"), 3)
        expect_eq(a:Echo("é\0"), "é\0")
        a.blob = "\0\1\2"
        expect_eq(a.blob, "\0\1\2")
        expect_eq(a:Echo(12), "12")   -- a number is taken as its text
    )lua");
    // The leading zero byte must be stored too; a copy that treated the text as zero-terminated
    // would leave the blob empty.
    EXPECT_EQ(animal->blob.data, (std::vector<uint8_t>{0, 1, 2}));
}

// A null reference, an empty optional and a handle to a destroyed object all read as nil. The
// local b still holds the Animal after Destroy, so a.buddy turns nil because the object is
// destroyed, not because its memory is gone. BuddyName raises an error in the same situation.
TEST_F(ScriptTest, AbsentIsNil) {
    Ref<Animal> animal = MakeRef<Animal>();
    state.SetGlobal("a", animal);
    Lua(R"lua(
        expect_eq(a.child, nil)
        expect_eq(a.maybe, nil)
        a.maybe = 3
        expect_eq(a.maybe, 3)
        expect_eq(a:Maybe(false), nil)
        expect_eq(a:Maybe(true), "here")
        local b = Animal.Make("b")
        a.buddy = b
        expect_eq(a.buddy, b)
        expect_eq(a:Buddy(), b)
        b:Destroy()
        expect_eq(a.buddy, nil)      -- a destroyed handle reads as nil
        expect_eq(a:Buddy(), nil)
        expect_error("NullReferenceError", function() return a:BuddyName() end)
        a.maybe = nil
    )lua");
    // Assigning nil empties the optional; the 3 stored earlier must not stay behind.
    EXPECT_FALSE(animal->maybe.has_value());
}

// rawequal skips metamethods, so these checks demand one and the same Lua value for one native
// object, not merely equal ones. Table keys depend on that: t[a:Self()] finds the entry stored
// under t[a].
TEST_F(ScriptTest, AnObjectIsTheSameValueEveryTime) {
    Ref<Animal> animal = MakeRef<Animal>();
    state.SetGlobal("a", animal);
    state.SetGlobal("same", animal);
    // Held as Ref<Object>, so the static type says nothing about Puppy. The class shown to Lua has
    // to come from the object's dynamic type.
    Ref<Object> puppy = MakeRef<Puppy>();
    state.SetGlobal("p", puppy);
    Lua(R"lua(
        assert(rawequal(a, same))
        assert(rawequal(a:Self(), a))
        local child = a:MakeChild()
        assert(rawequal(child, a.child))
        local t = {}
        t[a] = 1
        expect_eq(t[a:Self()], 1)
        -- An undescribed subclass is seen as its nearest described class, with its interfaces.
        expect_eq(getmetatable(p).__name, "Dog")
        expect_eq(p:Greet("cat"), "woof cat")
        expect_eq(IGreeter.Greet(p, "owl"), "woof owl")
        expect_eq(p:Add(1, 2, 3), 6)
    )lua");
}

// Interface fields check the interface and not just that the value is an object: a Dog is accepted
// as greeter, a plain Animal is refused. After nil is assigned, GreetVia answers "nobody" instead
// of failing.
TEST_F(ScriptTest, ObjectsPassThroughInterfacesAndClassesWithoutScriptMembers) {
    Ref<Animal> animal = MakeRef<Animal>();
    Ref<Stone> stone = MakeRef<Stone>();
    stone->name = "flint";
    state.SetGlobal("a", animal);
    state.SetGlobal("stone", stone);
    Lua(R"lua(
        local d = Dog("rex")
        a.greeter = d
        assert(rawequal(a.greeter, d))
        expect_eq(a:GreetVia("you"), "woof you")
        expect_error("(IGreeter expected, got Animal)", function() a.greeter = a end)
        a.greeter = nil
        expect_eq(a:GreetVia("you"), "nobody")
        expect_eq(a:NameOf(stone), "flint (Stone)")
        expect_eq(a:NameOf(nil), "null")
        expect_eq(tostring(stone), "flint (Stone)")
        a.data = stone
    )lua");
    // The data field keeps the stone as an object value, while greeter is empty again after the
    // nil assignment.
    EXPECT_EQ(animal->data.Type(), ScriptType::Object);
    EXPECT_FALSE(animal->greeter);
}

// Scripts can hold such values and hand them back, though they find no members on them. The type
// is still checked: a.plain refuses a Vector3, and a.shade refuses 300 and keeps its 200.
TEST_F(ScriptTest, ValuesOfUndescribedTypesStillPassThrough) {
    Ref<Animal> animal = MakeRef<Animal>();
    animal->thing = MakeRef<Ghost>();
    animal->plain.n = 8;
    state.SetGlobal("a", animal);
    Lua(R"lua(
        local ghost = a.thing
        expect_eq(type(ghost), "userdata")
        assert(rawequal(a.thing, ghost))
        expect_eq(ghost.anything, nil)
        a.thing = Dog("any object will do")
        a.thing = ghost
        local plain = a.plain
        a.plain = plain
        expect_error("Blob expected, got Vector3", function() a.plain = Vector3() end)
        expect_eq(a.shade, 1)
        a.shade = 200
        expect_error("expected, got 300", function() a.shade = 300 end)
        expect_eq(a.shade, 200)
    )lua");
    // The 8 set before the script ran has to survive the trip out to Lua and back.
    EXPECT_EQ(animal->plain.n, 8);
    EXPECT_EQ(animal->shade, Shade::Dark);
    // The script put a Dog in this field and then the ghost again, so the cast shows that the
    // object came back with its own dynamic type.
    EXPECT_NE(dynamic_cast<Ghost*>(animal->thing.Get()), nullptr);
}

// Two sample types are called Record. The short global name leads to the one with count, and the
// other is reached through its namespaces as nested tables.
TEST_F(ScriptTest, AClashingNameLivesUnderItsFullName) {
    Lua(R"lua(
        expect_eq(Record().count, 0)
        expect_eq(Vantor.ScriptSamples.Extra.Record().number, 1)
    )lua");
}

// A coroutine runs on its own Lua thread, so native calls and the callbacks they trigger must work
// there as well as on the main one. The first co() yields 1+2=3; the second sets onHit and calls
// Hit(7), which sets legs to 7. The yields happen between native calls, not from inside one.
TEST_F(ScriptTest, CoroutinesCallIntoNativeCode) {
    Lua(R"lua(
        local a = Animal.Make("a")
        local co = coroutine.wrap(function()
            coroutine.yield(a:Add(1, 2))
            a.onHit = function(n) a.legs = n end
            coroutine.yield(a:Hit(7))
        end)
        expect_eq(co(), 3)
        co()
        expect_eq(a.legs, 7)
    )lua");
}

TEST_F(ScriptTest, LuaReleasesWhatItHoldsWhenCollected) {
    Ref<Animal> animal = MakeRef<Animal>();
    state.SetGlobal("a", animal);
    // One reference is the local Ref and the other belongs to the Lua value behind the global.
    EXPECT_EQ(animal->RefCount(), 2);
    // Clearing the global only makes the value unreachable. The native count drops when the
    // collector finalizes it, so the collection has to be forced before the check.
    Lua("a = nil; collectgarbage()");
    EXPECT_EQ(animal->RefCount(), 1);

    // The results keep the Lua value, and through it the Dog, alive. The Ref made by the cast is a
    // temporary that ends with its statement, and a Handle does not own its object.
    auto results = Lua("return Dog('made in lua')");
    Handle<Dog> made = ScriptCast<Ref<Dog>>(results.at(0));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name, "made in lua");
    // Both steps are needed, in this order: clearing gives up the native hold on the Lua value,
    // and only then can a collection free the Dog.
    results.clear();
    state.CollectGarbage();
    EXPECT_FALSE(made); // Freed: the handle's anchor forgot it.
}

// Destroying marks the object but does not free it while the script still refers to it, so its
// methods and fields keep working. Handles behave differently and read as nil from then on.
TEST_F(ScriptTest, MethodsOfADestroyedObjectStillWork) {
    Lua(R"lua(
        local a = Animal.Make("gone")
        a:Destroy()
        assert(a:IsDestroyedNow())
        expect_eq(a:Speak(), "...")
        expect_eq(a.Name, "gone")
    )lua");
}

// Class, interface and enumeration tables all serve as type arguments. In the other direction,
// OwnType must return the very table that the global name holds, and for d that is Dog, the
// object's actual class, not Animal.
TEST_F(ScriptTest, TheClassTableIsTheTypeValue) {
    Lua(R"lua(
        local a, d = Animal.Make("a"), Dog()
        expect_eq(a:TypeName(Dog), "Dog")
        expect_eq(a:TypeName(IGreeter), "IGreeter")
        expect_eq(a:TypeName(Mood), "Mood")
        assert(rawequal(a:OwnType(), Animal))
        assert(rawequal(d:OwnType(), Dog))
    )lua");
}

// A class's statics and constructors are built when a script first uses its table; until then
// the table must look to scripts exactly as it does afterwards, and hold what was placed in it.
TEST_F(ScriptTest, AClassTableLooksTheSameBeforeAndAfterItsFirstUse) {
    // Placed from native code before any script has touched Zoo, so filling the table on first use
    // must not lose it.
    state.SetGlobalPath("Zoo.keeper", std::string("Ada"));
    // shows() inspects a class without using its members. Its last value, the raw lookup of
    // "Open", is nil and so does not count towards the length of 3; if first use stored Open as a
    // raw entry, the length would become 4 and the later comparison would fail. globals() takes a
    // snapshot before and after, so that first use can neither add a global nor replace a class
    // table with another one.
    Lua(R"lua(
        local function globals()
            local seen, count = {}, 0
            for name, value in pairs(_G) do
                seen[name], count = value, count + 1
            end
            return seen, count
        end
        local function shows(class)
            return next(class), getmetatable(class), tostring(class), rawget(class, "Open")
        end
        local before, count = globals()
        local zoo, dog = rawget(_G, "Zoo"), rawget(_G, "Dog")
        local untouched = { shows(zoo) }
        expect_eq(#untouched, 3)
        expect_eq(untouched[2], false)
        expect_eq(untouched[3], "class Zoo")

        expect_eq(Zoo.keeper, "Ada")          -- placed before the first use
        expect_eq(Zoo.Ticket().price, 5)      -- a nested type, and a constructor on first call
        expect_eq(Zoo.Open(), 9)
        expect_eq(Dog("rex").Name, "rex")

        local used = { shows(zoo) }
        expect_eq(#used, #untouched)
        for i = 1, 3 do expect_eq(used[i], untouched[i]) end
        local after, countAfter = globals()
        expect_eq(countAfter, count)
        for name, value in pairs(before) do assert(rawequal(after[name], value), name) end
        assert(rawequal(rawget(_G, "Zoo"), zoo) and rawequal(rawget(_G, "Dog"), dog))
    )lua");
}

// Errors raised while a class table is built on its first use still point at the script's line.
TEST_F(ScriptTest, ErrorsOnAClassTablesFirstUseNameTheScriptsLine) {
    // The pattern demands a position in the chunk named test in front of the message. Without that
    // prefix match returns nil, and the comparison with the expected text fails.
    Lua(R"lua(
        local cases = {
            { function() return Animal() end, "Animal cannot be constructed from scripts" },
            { function() Stone.nothing = 1 end, "Stone has no static field 'nothing'" },
        }
        for _, case in ipairs(cases) do
            local ok, message = pcall(case[1])
            expect_eq(ok, false)
            expect_eq(message:match("^test:%d+: (.*)$"), case[2])
        end
    )lua");
}

// Members are plain integers, so a.mood reads back as 3 and not as a name. The names are sorted
// before they are compared because pairs promises no order.
TEST_F(ScriptTest, EnumerationsAreIntegersUnderReadOnlyTables) {
    Ref<Animal> animal = MakeRef<Animal>();
    state.SetGlobal("a", animal);
    Lua(R"lua(
        expect_eq(Mood.Angry, 3)
        expect_eq(math.type(Mood.Calm), "integer")
        a.mood = Mood.Angry
        expect_eq(a.mood, 3)
        local names = {}
        for name, value in pairs(Mood) do names[#names + 1] = name .. "=" .. value end
        table.sort(names)
        expect_eq(table.concat(names, ","), "Angry=3,Calm=0")
    )lua");
    EXPECT_EQ(animal->mood, Mood::Angry);
}

// Length gives 6 for (1, 2, 3), the sum 1+2+3; a Euclidean length would be about 3.74. The product
// is checked with the number on either side, since Lua may find the operator through either
// operand. Equality compares contents, as the two Vector3(1, 2, 3) are separate values.
TEST_F(ScriptTest, StructsAreValuesWithFieldsConstructorsAndOperators) {
    Lua(R"lua(
        local v = Vector3(1, 2, 3)
        expect_eq(v.x, 1)
        expect_eq(Vector3().z, 0)
        expect_eq((v + Vector3(1, 1, 1)).x, 2)
        expect_eq((v - v).y, 0)
        expect_eq((v * 2).y, 4)
        expect_eq((2 * v).y, 4)
        expect_eq((-v).z, -3)
        assert(Vector3(1, 0, 0) < Vector3(2, 0, 0))
        assert(Vector3(1, 2, 3) == Vector3(1, 2, 3))
        assert(Vector3(1, 2, 3) ~= Vector3(3, 2, 1))
        expect_eq(v:Length(), 6)
        expect_eq(Vector3.Zero().x, 0)
        expect_eq(tostring(v), "Vector3(x=1.0, y=2.0, z=3.0)")
        v.x = 10
        expect_eq(v.x, 10)
    )lua");
}

// Assigning r to a.record copies it, so the later change to r.code stays out of the object. A
// tuple takes a plain table by position, {5, "five"} filling Item1 and Item2, and rejects names
// beyond its size.
TEST_F(ScriptTest, RecordsAndTuplesAreEditedInPlaceAndCopiedAcross) {
    Ref<Animal> animal = MakeRef<Animal>();
    state.SetGlobal("a", animal);
    Lua(R"lua(
        local r = Record()
        r.code = "100"
        r.count = 2
        r.tags = {"x"}
        r.tags:Add("y")                 -- a live view into the record's own list
        -- A member of the value's own type is left out of its text, which would never end.
        expect_eq(tostring(r), 'Record(code=100, count=2, tags=List<string>: 2 items)')
        a.record = r
        r.code = "changed after"        -- the object keeps its own copy
        expect_eq(a.record.code, "100")
        a.pair = {5, "five"}
        expect_eq(a.pair.Item1, 5)
        expect_eq(a.pair.Item2, "five")
        local t = a.pair
        t.Item2 = "six"
        a.pair = t
        expect_error("has no field 'Item3'", function() t.Item3 = 1 end)
    )lua");
    EXPECT_EQ(animal->record.code, "100");
    // Both tags arrive because r.tags:Add changed the record's own list before the assignment. Had
    // r.tags returned a copy, "y" would be missing.
    EXPECT_EQ(animal->record.tags, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(std::get<1>(animal->pair), "six");
    // A record field also accepts a plain table, matched by field name.
    Lua(R"lua(a.record = {code = "7", count = 1})lua");
    EXPECT_EQ(animal->record.code, "7");
    EXPECT_EQ(animal->record.count, 1);
}

// CountLegs adds its argument to the four legs, so 1 gives 5. It can be called as a method on
// Animal and on the derived Dog, and it stays available as a static of AnimalTools with the object
// as first argument.
TEST_F(ScriptTest, ExtensionMethodsAreMethodsOfTheirFirstParameter) {
    Lua(R"lua(
        local a, d = Animal.Make("a"), Dog()
        expect_eq(a:CountLegs(1), 5)
        expect_eq(d:CountLegs(0), 4)
        expect_eq(AnimalTools.CountLegs(a, 2), 6)
    )lua");
}

// Reading a callback back gives the original Lua function, not a wrapper around it. CallWith
// passes 20 to its function, since x + 1 comes out as 21.
TEST_F(ScriptTest, CallbacksTakeLuaFunctionsAndGiveResults) {
    Ref<Animal> animal = MakeRef<Animal>();
    state.SetGlobal("a", animal);
    Lua(R"lua(
        hits = 0
        hit = function(n) hits = hits + n end
        a.onHit = hit
        assert(rawequal(a.onHit, hit))
        a.combine = function(x, y) return x * y end
        expect_eq(a:Hit(2), 8)
        expect_eq(hits, 2)
        expect_eq(a:CallWith(function(x) return x + 1 end), 21)
    )lua");
    EXPECT_EQ(animal->combine(3, 5), 15); // Called from native code, with a result.
    Lua("a.onHit = nil");
    EXPECT_FALSE(animal->onHit);

    // A native callback read from Lua can be called there.
    animal->combine = [](int x, int y) { return x - y; };
    // The result 10-3=7 shows that the native function has replaced the Lua one, which would have
    // given 30.
    Lua("expect_eq(a.combine(10, 3), 7)");

    // The assignment succeeds, because what a Lua function returns is known only once it runs. The
    // wrong type therefore surfaces as a ScriptError at the native call.
    Lua(R"lua(a.combine = function() return "text" end)lua");
    try {
        animal->combine(1, 2);
        ADD_FAILURE() << "a wrong result passed";
    } catch (const ScriptError& error) {
        EXPECT_THAT(error.Message(), testing::HasSubstr("integer expected, got string"));
    }
    // The error crosses two borders here: from the callback into native Hit, and from there back
    // into the Lua code that called it.
    Lua(R"lua(
        a.combine = function() error("inside the callback") end
        expect_error("inside the callback", function() return a:Hit(1) end)
    )lua");
    try {
        animal->combine(1, 2);
        ADD_FAILURE() << "a Lua error passed";
    } catch (const ScriptError& error) {
        EXPECT_THAT(error.Message(), testing::HasSubstr("test:2: inside the callback"));
        EXPECT_THAT(error.Trace(), testing::HasSubstr("stack traceback"));
    }
}

// A handler added twice is called twice, and Remove takes off one entry, the latest. That leaves
// first and then second, hence "first b,second b". A fresh function() end matches nothing, since
// functions compare by identity, and Remove returns false.
TEST_F(ScriptTest, EventsTakeHandlersAndLoseThemByIdentity) {
    Ref<Animal> animal = MakeRef<Animal>();
    state.SetGlobal("a", animal);
    Lua(R"lua(
        heard = {}
        function first(text) heard[#heard + 1] = "first " .. text end
        function second(text) heard[#heard + 1] = "second " .. text end
        a.onShout:Add(first)
        a.onShout:Add(second)
        a.onShout:Add(first)
        a:Shout("a")
        expect_eq(table.concat(heard, ","), "first a,second a,first a")
        assert(a.onShout:Remove(first))      -- the last one added
        assert(not a.onShout:Remove(function() end))
        heard = {}
        a:Shout("b")
        expect_eq(table.concat(heard, ","), "first b,second b")
    )lua");
    EXPECT_EQ(animal->onShout.Count(), 2u);
    animal->onShout("from native");
    // The global heard outlives the chunk that made it, so it also records the raise from C++. Its
    // last entry comes from second, the last handler left.
    Lua(R"lua(expect_eq(heard[#heard], "second from native"))lua");
}

// Assigning a function replaces every handler, so "added" is never heard, and a later Add appends
// behind the assigned one. Assigning nil empties the event altogether, including the appended
// handler, so the second Shout leaves the count at 2.
TEST_F(ScriptTest, AnAssignableEventIsSetLikeACallbackAndStillTakesMore) {
    Ref<Animal> animal = MakeRef<Animal>();
    state.SetGlobal("a", animal);
    Lua(R"lua(
        heard = {}
        a.onEcho:Add(function(text) heard[#heard + 1] = "added " .. text end)
        a.onEcho = function(text) heard[#heard + 1] = "set " .. text end
        a.onEcho:Add(function(text) heard[#heard + 1] = "more " .. text end)
        a:Shout("a")
        expect_eq(table.concat(heard, ","), "set a,more a")
        a.onEcho = nil
        a:Shout("b")
        expect_eq(#heard, 2)
        local ok, problem = pcall(function() a.onEcho = 5 end)
        assert(not ok and problem:find("function"), problem)
    )lua");
    // The refused value 5 must not leave a handler behind.
    EXPECT_EQ(animal->onEcho.Count(), 0u);
}

// A raise reaches the handlers that were present when it began. During the first one, remover
// takes off late before its turn, yet late still hears "1"; by the second one both are gone and
// nothing is added.
TEST_F(ScriptTest, HandlersRemovedDuringARaiseStillHearIt) {
    Ref<Animal> animal = MakeRef<Animal>();
    state.SetGlobal("a", animal);
    Lua(R"lua(
        heard = {}
        function late(text) heard[#heard + 1] = "late " .. text end
        function remover(text)
            heard[#heard + 1] = "remover " .. text
            a.onShout:Remove(late)
            a.onShout:Remove(remover)
        end
        a.onShout:Add(remover)
        a.onShout:Add(late)
        a:Shout("1")
        a:Shout("2")
        expect_eq(table.concat(heard, ","), "remover 1,late 1")
    )lua");
    EXPECT_EQ(animal->onShout.Count(), 0u);
}

// The field stores the Lua value itself, so the table read back is the same table and not a
// converted copy. Its type follows whatever was assigned last, and nil is a valid content.
TEST_F(ScriptTest, ScriptValuesHoldAnyLuaValue) {
    Ref<Animal> animal = MakeRef<Animal>();
    state.SetGlobal("a", animal);
    Lua(R"lua(
        t = {1, 2}
        a.data = t
        assert(rawequal(a.data, t))
    )lua");
    EXPECT_EQ(animal->data.Type(), ScriptType::Table);
    Lua(R"lua(a.data = "text"; expect_eq(a:DataType(), "text"))lua");
    EXPECT_EQ(animal->data.Type(), ScriptType::String);
    Lua("a.data = nil");
    EXPECT_TRUE(animal->data.IsNil());
}

// Setting a callback or adding a handler after Destroy raises no error in the script, but nothing
// is kept.
TEST_F(ScriptTest, DestroyingDropsCallbacksAndAHandlerAddedLaterIsIgnored) {
    Ref<Animal> animal = MakeRef<Animal>();
    state.SetGlobal("a", animal);
    Lua(R"lua(
        a.onHit = function() end
        a.onShout:Add(function() end)
        a:Destroy()
        a.onHit = function() end
        a.onShout:Add(function() end)
    )lua");
    // Being empty here covers both halves: the first function was dropped by Destroy, and the one
    // assigned afterwards was never stored.
    EXPECT_FALSE(animal->onHit);
    EXPECT_EQ(animal->onShout.Count(), 0u);
}

} // namespace
} // namespace Vantor::ScriptSamples
