// "fixmath16": 16.16 fixed point for scripts, whose values are plain Lua integers.

#include "engine/script/modules/FixMath16.h"
#include "engine/script/modules/ModuleSupport.h"

namespace Vantor::LuaModules {

namespace {

using namespace FixMath16;

// The type test comes first to turn away numeric strings such as "65536", which Lua would
// otherwise convert. The range test keeps the narrowing cast below lossless.
int32_t CheckFixed(lua_State* L, int index) {
    lua_Integer value = 0;
    if (lua_type(L, index) != LUA_TNUMBER || !ToExactInteger(L, index, value) || value < kMin ||
        value > kMax) {
        RaiseArgumentError(L, index, "16.16 value expected (an integer from -2^31 to 2^31 - 1)");
    }
    return static_cast<int32_t>(value);
}

// Returns the count of Lua results, so a wrapper can return this call directly.
int Push(lua_State* L, int32_t value) {
    lua_pushinteger(L, value);
    return 1;
}

// 1.5 gives 98304, and infinities saturate. NaN must raise before the optional is read.
int FromNumberValue(lua_State* L) {
    auto value = FromNumber(luaL_checknumber(L, 1));
    luaL_argcheck(L, value.has_value(), 1, "NaN has no 16.16 value");
    return Push(L, *value);
}

int ToNumberValue(lua_State* L) {
    lua_pushnumber(L, ToNumber(CheckFixed(L, 1)));
    return 1;
}

// Whole numbers above 32767 give the maximum, so 40000 becomes 2147483647.
int FromIntegerValue(lua_State* L) {
    return Push(L, FromInteger(luaL_checkinteger(L, 1)));
}

// Rounds toward negative infinity: -32768, which is -0.5, gives -1.
int ToIntegerValue(lua_State* L) {
    lua_pushinteger(L, ToInteger(CheckFixed(L, 1)));
    return 1;
}

int AddValues(lua_State* L) {
    return Push(L, Add(CheckFixed(L, 1), CheckFixed(L, 2)));
}

int SubValues(lua_State* L) {
    return Push(L, Sub(CheckFixed(L, 1), CheckFixed(L, 2)));
}

int MulValues(lua_State* L) {
    return Push(L, Mul(CheckFixed(L, 1), CheckFixed(L, 2)));
}

// Division by zero raises an error instead of saturating. 65536 by 196608, one third, gives 21845.
int DivValues(lua_State* L) {
    int32_t a = CheckFixed(L, 1);
    auto quotient = Div(a, CheckFixed(L, 2));
    if (!quotient) {
        return luaL_error(L, "fixmath16.div: division by zero");
    }
    return Push(L, *quotient);
}

// The minimum has no positive counterpart in 32 bits, so it gives the maximum.
int AbsValue(lua_State* L) {
    return Push(L, Abs(CheckFixed(L, 1)));
}

int FloorValue(lua_State* L) {
    return Push(L, Floor(CheckFixed(L, 1)));
}

// Above 32767.0 the next whole number does not fit, so the result is the maximum, which is not
// itself whole.
int CeilValue(lua_State* L) {
    return Push(L, Ceil(CheckFixed(L, 1)));
}

// 131072, which is 2.0, gives 92682.
int SqrtValue(lua_State* L) {
    auto root = Sqrt(CheckFixed(L, 1));
    if (!root) {
        return luaL_error(L, "fixmath16.sqrt: the value is negative");
    }
    return Push(L, *root);
}

int SinValue(lua_State* L) {
    return Push(L, Sin(CheckFixed(L, 1)));
}

int CosValue(lua_State* L) {
    return Push(L, Cos(CheckFixed(L, 1)));
}

// Takes y before x: (65536, 0) gives 102944, a quarter turn.
int Atan2Values(lua_State* L) {
    return Push(L, Atan2(CheckFixed(L, 1), CheckFixed(L, 2)));
}

// The result is a plain -1, 0 or 1, not a 16.16 value. All three are true in Lua, so it cannot
// serve directly as a `table.sort` predicate.
int CompareValues(lua_State* L) {
    int32_t a = CheckFixed(L, 1);
    int32_t b = CheckFixed(L, 2);
    lua_pushinteger(L, a < b ? -1 : a > b ? 1 : 0);
    return 1;
}

} // namespace

int OpenFixMath16(lua_State* L) {
    static constexpr Function kFunctions[] = {
        {"from", &FromNumberValue},  {"to", &ToNumberValue}, {"from_int", &FromIntegerValue},
        {"to_int", &ToIntegerValue}, {"add", &AddValues},    {"sub", &SubValues},
        {"mul", &MulValues},         {"div", &DivValues},    {"abs", &AbsValue},
        {"floor", &FloorValue},      {"ceil", &CeilValue},   {"sqrt", &SqrtValue},
        {"sin", &SinValue},          {"cos", &CosValue},     {"atan2", &Atan2Values},
        {"compare", &CompareValues},
    };
    NewModule(L, kFunctions);
    static constexpr struct {
        const char* name;
        int32_t value;
    } kConstants[] = {{"one", kOne},      {"half", kOne / 2}, {"pi", kPi},   {"half_pi", kHalfPi},
                      {"two_pi", kTwoPi}, {"e", kE},          {"max", kMax}, {"min", kMin}};
    // The pushed value sits above the module table, hence -2. `lua_setfield` pops it, leaving the
    // table on top for the next round and for the return.
    for (const auto& constant : kConstants) {
        lua_pushinteger(L, constant.value);
        lua_setfield(L, -2, constant.name);
    }
    return 1;
}

} // namespace Vantor::LuaModules
