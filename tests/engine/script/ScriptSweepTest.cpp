#include <gmock/gmock.h>
#include <sstream>

#include "ScriptSamples.h"
#include "engine/script/LuaAnnotations.h"
#include "support/script/ScriptSweep.h"

namespace Vantor::ScriptSamples {
namespace {

TEST_F(ScriptTest, EveryMemberSurvivesJunkArguments) {
    ScriptSweepResult result = SweepScriptApi(state);
    EXPECT_GT(result.calls, 1000);
    EXPECT_GT(result.errors, result.calls / 2);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    EXPECT_TRUE(state.IsOpen());
}

TEST_F(ScriptTest, TheReferenceDescribesTheWholeApiInAFixedOrder) {
    std::ostringstream first;
    WriteScriptReference(first);
    std::ostringstream second;
    WriteScriptReference(second);
    EXPECT_EQ(first.str(), second.str());
    const std::string text = first.str();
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
    EXPECT_LT(text.find("---@class Zoo\n"), text.find("---@class Zoo.Ticket"));
}

} // namespace
} // namespace Vantor::ScriptSamples
