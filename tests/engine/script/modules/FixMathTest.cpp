/*
 * Checks 16.16 fixed-point math, where the integer 65536 stands for 1, at two levels. Lua scripts
 * call the fixmath16 module for saturation, rounding, argument errors and closeness to the
 * floating-point results, and a plain C++ test calls the FixMath16 functions directly to pin exact
 * integers.
 */
#include "ModuleTest.h"
#include "engine/script/modules/FixMath16.h"

namespace Vantor {
namespace {

// Results are compared as raw integers: 1.5 is 1.5 * 65536 = 98304. Halves round up rather than
// vanish: 1/131072 is half a step and becomes 1, and so does mul(1, 32768). Results out of range
// stop at fix.min or fix.max instead of wrapping, even div(fix.min, -1) and abs(fix.min), whose
// true values lie just past the range or far beyond it.
TEST_F(ModuleTest, FixedPointArithmeticSaturatesAndRounds) {
    Lua(R"lua(
        local fix = require("fixmath16")
        local one = fix.one
        local rows = {
            {fix.from(1.5), 98304}, {fix.from(-0.5), -32768}, {fix.from(1e12), fix.max},
            {fix.from(-1e12), fix.min}, {fix.from(1 / 131072), 1}, {fix.to(98304), 1.5},
            {fix.from_int(3), 3 * one}, {fix.from_int(40000), fix.max}, {fix.to_int(fix.from(-1.5)), -2},
            {fix.add(fix.max, 1), fix.max}, {fix.sub(fix.min, 1), fix.min},
            {fix.mul(fix.from(1.5), fix.from(-2)), fix.from(-3)}, {fix.mul(1, 32768), 1},
            {fix.mul(fix.from(30000), fix.from(3)), fix.max}, {fix.mul(fix.from(-30000), fix.from(3)), fix.min},
            {fix.div(one, 3 * one), 21845}, {fix.div(2 * one, 3 * one), 43691}, {fix.div(-one, 3 * one), -21845},
            {fix.div(fix.max, 1), fix.max}, {fix.div(fix.min, -1), fix.max},
            {fix.abs(fix.min), fix.max}, {fix.abs(-5), 5},
            {fix.floor(fix.from(-1.25)), fix.from(-2)}, {fix.ceil(fix.from(1.25)), fix.from(2)},
            {fix.ceil(fix.max), fix.max},
            {fix.sqrt(fix.from(2)), 92682}, {fix.sqrt(fix.from(16)), 4 * one}, {fix.sqrt(0), 0},
            {fix.sqrt(fix.max), 11863283}, {fix.sqrt(1), 256},
            {fix.compare(1, 2), -1}, {fix.compare(2, 2), 0}, {fix.compare(fix.max, fix.min), 1},
        }
        for i, row in ipairs(rows) do
            if row[1] ~= row[2] then
                error(string.format("row %d: expected %s, got %s", i, row[2], row[1]))
            end
        end
        expect_error("division by zero", fix.div, one, 0)
        expect_error("the value is negative", fix.sqrt, -1)
        expect_error("16.16 value expected", fix.add, 2^31, 0)
        expect_error("16.16 value expected", fix.add, 0.5, 0)
        expect_error("NaN has no 16.16 value", fix.from, 0/0)
    )lua");
}

// The bound named ulp is two steps of 1/65536. The exact value is computed from fix.to(a), not
// from the loop's angle, so that rounding the input does not count as an error of the function.
// The largest angle gets a wider bound, eight steps.
TEST_F(ModuleTest, FixedPointTrigonometryIsCloseToTheTruth) {
    Lua(R"lua(
        local fix = require("fixmath16")
        local ulp = 2 / 65536
        for angle = -50, 50, 0.37 do
            local a = fix.from(angle)
            local exact = fix.to(a)
            expect_near(fix.to(fix.sin(a)), math.sin(exact), ulp)
            expect_near(fix.to(fix.cos(a)), math.cos(exact), ulp)
        end
        expect_near(fix.to(fix.sin(fix.max)), math.sin(fix.to(fix.max)), 4 * ulp)
        for y = -3, 3, 0.5 do
            for x = -3, 3, 0.5 do
                local angle = fix.atan2(fix.from(y), fix.from(x))
                local exact = (x == 0 and y == 0) and 0 or math.atan(y, x)
                expect_near(fix.to(angle), exact, ulp)
            end
        end
        expect_eq(fix.atan2(0, -fix.one), fix.pi)
        expect_near(fix.to(fix.atan2(fix.max, 1)), math.pi / 2, ulp)
        expect_near(fix.to(fix.atan2(fix.min, fix.min)), -3 * math.pi / 4, ulp)
        expect_eq(fix.sin(0), 0)
        expect_eq(fix.cos(0), fix.one)
        expect_eq(fix.sin(fix.half_pi), fix.one)
    )lua");
}

// The same bits on every machine: these are integer computations, pinned here.
TEST(FixMath16, ResultsArePinned) {
    using namespace FixMath16;
    // A mismatch here stops the build instead of failing at run time, so these functions must stay
    // usable in constant expressions. sin(1) is about 0.841471, times 65536 is 55146.6, which
    // rounds to 55147.
    static_assert(Sin(kOne) == 55147);
    static_assert(Cos(kOne) == 35409);
    static_assert(Atan2(kOne, 2 * kOne) == 30386);
    static_assert(*Sqrt(3 * kOne) == 113512);
    static_assert(*Div(kOne, 7 * kOne) == 9362);
    EXPECT_EQ(Sin(kTwoPi * 100 + kOne), Sin(kOne + kTwoPi * 100));
}

} // namespace
} // namespace Vantor
