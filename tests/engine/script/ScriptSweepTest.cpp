/*
 * Tests the tools that work on the whole script API at once: a sweep that calls members with junk
 * arguments, a writer of reference text, and a writer of the global names known to a checker. The
 * expected text follows from the Describe functions of the sample types, so a change to a member,
 * a default or the order of overloads there shows up here. The writers send their output to a
 * stream, and the tests look for fragments of it, so other types and members may appear around
 * them.
 */
#include <gmock/gmock.h>
#include <sstream>

#include "ScriptSamples.h"
#include "engine/script/LuaAnnotations.h"
#include "support/script/ScriptSweep.h"

namespace Vantor::ScriptSamples {
namespace {

TEST_F(ScriptTest, EveryMemberSurvivesJunkArguments) {
    ScriptSweepResult result = SweepScriptApi(state);
    // The lower bounds keep the test from passing when the sweep finds little to call. Errors are
    // the expected answer to junk and must make up more than half of the calls; `failures` is a
    // separate list and must stay empty.
    EXPECT_GT(result.calls, 1000);
    EXPECT_GT(result.errors, result.calls / 2);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    EXPECT_TRUE(state.IsOpen());
}

TEST_F(ScriptTest, TheReferenceDescribesTheWholeApiInAFixedOrder) {
    // Written twice from the same registry: an order that varied between runs could make the two
    // texts differ.
    std::ostringstream first;
    WriteScriptReference(first);
    std::ostringstream second;
    WriteScriptReference(second);
    EXPECT_EQ(first.str(), second.str());
    const std::string text = first.str();
    // Neighbouring literals without a comma form one fragment, so their lines must follow each
    // other directly. In the one for Add, `arg2?` is optional because of the default 10, and the
    // float version becomes an overload line. Measure has two float references as outputs, which
    // turn into two return values.
    for (const char* line : {
             "---@class Dog : Animal, IGreeter\n",
             "---@field legs integer\n",
             "---@field numbers List<integer>\n",
             "---@field scores Map<string, integer>\n",
             "---@field buddy Animal?\n",
             "---@field onShout Event<fun(arg1: string)>\n",
             "---@field combine (fun(arg1: integer, arg2: integer): integer)?\n",
             "---@overload fun(arg1: number, arg2: number, arg3: number): Vector3\n",
             "---@overload fun(self: Animal, arg1: number): number\n"
             "---@param arg1 integer\n---@param arg2? integer\n---@return integer\n"
             "function Animal:Add(arg1, arg2) end\n",
             "---@return number\n---@return number\nfunction Animal:Measure() end\n",
             "---@param ... integer\n---@return integer\nfunction Animal:Sum(...) end\n",
             "---@param arg1 string\n---@return Animal?\nfunction Animal.Make(arg1) end\n",
             "---@param arg1 integer\n---@return integer\nfunction Animal:CountLegs(arg1) end\n",
             "---@enum Mood\nMood = {\n    Calm = 0,\n    Angry = 3,\n}\n",
             "Zoo.Ticket = {}\n",
         }) {
        EXPECT_THAT(text, testing::HasSubstr(line));
    }
    // Types in order of their script names.
    EXPECT_LT(text.find("---@class Animal\n"), text.find("---@class Dog"));
    // The newline after the class name matters: without it, the first search could stop at
    // "Zoo.Ticket".
    EXPECT_LT(text.find("---@class Zoo\n"), text.find("---@class Zoo.Ticket"));
}

TEST_F(ScriptTest, TheReferenceTakesNamesAndWordsFromTheDeclarations) {
    const char* animal = "Vantor::ScriptSamples::Animal";
    // A row holds the type's full name, the member, the overload number, the parameter names and
    // the text. An empty member stands for the type itself. Add has rows 0 and 1, in the order in
    // which Animal describes its overloads, and Make is given two names for its single parameter
    // on purpose.
    const ScriptDoc docs[] = {
        {animal, "", 0, "", "An animal of the zoo. It walks on its legs."},
        {animal, "legs", 0, "", "How many it walks on."},
        {animal, "Add", 0, "a,b", "Adds two numbers."},
        {animal, "Add", 1, "a", "Adds a half."},
        {animal, "Make", 0, "name,extra", "Says the wrong count of names."},
        {"Vantor::ScriptSamples::AnimalTools", "CountLegs", 0, "animal,extra", "Counts legs."},
        {"Vantor::ScriptSamples::Mood", "Angry", 0, "", "Bites."},
    };
    std::ostringstream out;
    WriteScriptReference(out, docs);
    const std::string text = out.str();
    // Names from the table replace `arg1` and `arg2`, while types and the optional mark still come
    // from the declaration: `b` stays optional in Add.
    for (const char* line : {
             "\n---An animal of the zoo. It walks on its legs.\n---@class Animal\n",
             "---@field legs integer How many it walks on.\n",
             "---Adds two numbers.\n---@overload fun(self: Animal, a: number): number\n"
             "---@param a integer\n---@param b? integer\n---@return integer\n"
             "function Animal:Add(a, b) end\n",
             // A table that names more or fewer parameters than the declaration has is ignored.
             "---@param arg1 string\n---@return Animal?\nfunction Animal.Make(arg1) end\n",
             // An extension's first parameter is the object that it is called on.
             "---Counts legs.\n---@param extra integer\n---@return integer\n"
             "function Animal:CountLegs(extra) end\n",
             "    Calm = 0,\n    ---Bites.\n    Angry = 3,\n",
         }) {
        EXPECT_THAT(text, testing::HasSubstr(line));
    }
}

TEST_F(ScriptTest, TheCheckersNamesAreTheGlobalsAndTheMembersOfEachClass) {
    // The leading `=` makes Lua use the rest of the chunk name as it stands in messages.
    state.Run("Helper = function() end; Settings = {volume = 1, nested = {}}", "=test");
    // A second state that has the library and the sample types but not the two globals set above.
    // As the baseline it removes what both states share, which leaves `Helper` and `Settings` in
    // the output.
    LuaState plain;
    plain.Create();
    std::ostringstream out;
    WriteScriptGlobals(out, "test", state, &plain);
    const std::string text = out.str();
    EXPECT_THAT(text, testing::StartsWith("    test = {read_globals = {\n"));
    // Fields are written in order of name, so `nested` precedes `volume` although the script sets
    // it second. A table inside a table is not listed further but marked as open to other fields.
    for (const char* line : {
             "        Helper = {},\n",
             "        Settings = {fields = {\n            nested = {other_fields = true, },\n"
             "            volume = {},\n        }},\n",
         }) {
        EXPECT_THAT(text, testing::HasSubstr(line));
    }
    // Lua's own library and the baseline's globals are known already; a method is read-only.
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("        string = ")));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("        Animal = ")));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("Speak = {read_only")));

    std::ostringstream all;
    // Without a baseline the sample types are listed as well. The static field `population` is
    // marked writable, while Make, Speak and the enum value Angry carry no such mark.
    WriteScriptGlobals(all, "test", state);
    for (const char* line : {
             "        Animal = {fields = {\n",
             "            Make = {},\n",
             "            Speak = {},\n",
             "            population = {read_only = false, other_fields = true, },\n",
             "            Angry = {},\n",
         }) {
        EXPECT_THAT(all.str(), testing::HasSubstr(line));
    }
}

} // namespace
} // namespace Vantor::ScriptSamples
