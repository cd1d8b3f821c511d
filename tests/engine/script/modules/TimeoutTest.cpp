#include "ModuleTest.h"

namespace Vantor {
namespace {

TEST_F(ModuleTest, TimersFireInTimeOrderAsTheCallerAdvances) {
    Lua(R"lua(
        local timeouts = require("timeouts")
        local q = timeouts.new(10)
        local log = {}
        local function note(name)
            return function(id, time) log[#log + 1] = name .. "@" .. time end
        end
        q:add(note("c"), 3)
        q:add(note("a"), 1)
        local b = q:add(note("b"), 2)
        q:add(note("a2"), 1) -- Ties fire in the order added.
        expect_eq(#q, 4)
        expect_eq(q:next(), 11.0)
        expect_eq(q:update(10.5), 0)
        expect_eq(q:update(12), 3)
        expect_eq(table.concat(log, " "), "a@11.0 a2@11.0 b@12.0")
        expect_eq(q:cancel(b), false)
        expect_eq(q:now(), 12.0)
        expect_eq(q:update(20), 1)
        expect_eq(log[4], "c@13.0")
        expect_eq(q:next(), nil)
        expect_error("time went back", q.update, q, 19)
    )lua");
}

TEST_F(ModuleTest, CallbacksMayAddAndCancelTimers) {
    Lua(R"lua(
        local q = require("timeouts").new()
        local log = {}
        local late
        q:add(function(id, time)
            log[#log + 1] = "first@" .. time
            q:add(function(_, t) log[#log + 1] = "added@" .. t end, 0.5) -- due 1.5: this update
            q:add(function(_, t) log[#log + 1] = "now@" .. t end, 0)     -- due 1.0: next update
            q:cancel(late)
        end, 1)
        late = q:add(function() log[#log + 1] = "cancelled" end, 2)
        q:add(function(_, t) log[#log + 1] = "last@" .. t end, 3)
        expect_eq(q:update(5), 3)
        expect_eq(table.concat(log, " "), "first@1.0 added@1.5 last@3.0")
        expect_eq(q:update(5), 1)
        expect_eq(log[4], "now@5.0")

        -- A repeating timer keeps its phase and fires once per update at most.
        local ticks = {}
        local id = q:add(function(_, t) ticks[#ticks + 1] = t end, 2, true) -- from 5: 7, 9, ...
        q:update(7)
        q:update(12.5) -- 9 and 11 passed: it fires once, at 9, and next at 13
        expect_eq(q:next(), 13.0)
        q:update(13)
        expect_eq(table.concat(ticks, " "), "7.0 9.0 13.0")
        -- It may cancel itself, and clear the queue, from its callback.
        q:add(function(own) q:cancel(own) end, 1, true)
        q:add(function() q:clear() end, 1.5)
        q:add(function() error("never") end, 1.6)
        q:update(20)
        expect_eq(#q, 0)
        expect_eq(q:cancel(id), false)
    )lua");
}

TEST_F(ModuleTest, AFailingCallbackLeavesTheRestDue) {
    Lua(R"lua(
        local q = require("timeouts").new()
        local fired = {}
        q:add(function() fired[#fired + 1] = 1 end, 1)
        q:add(function() error("broken timer") end, 2)
        q:add(function() fired[#fired + 1] = 3 end, 3)
        expect_error("broken timer", q.update, q, 5)
        expect_eq(#fired, 1)
        expect_eq(q:update(5), 1)
        expect_eq(#fired, 2)
        expect_error("update called from one of the queue's callbacks", function()
            q:add(function() q:update(9) end, 0)
            q:update(6)
        end)
        expect_error("a repeating timer needs a positive interval", q.add, q, print, 0, true)
        expect_error("seconds must not be negative", q.add, q, print, -1)
        expect_error("finite time expected", q.add, q, print, math.huge)
    )lua");
}

TEST_F(ModuleTest, ATimeoutExpiresOnce) {
    Lua(R"lua(
        local timeout = require("timeout")
        local fired = {}
        local t = timeout.new(function(now) fired[#fired + 1] = now end)
        expect_eq(t:active(), false)
        expect_eq(t:remaining(0), nil)
        t:start(2, 10)
        expect_eq(t:remaining(11), 1.0)
        expect_eq(t:expired(11.9), false)
        expect_eq(t:update(11), false)
        expect_eq(t:expired(12), true)
        expect_eq(t:update(12.5), true)
        expect_eq(t:update(13), false)
        expect_eq(fired[1], 12.5)
        expect_eq(#fired, 1)
        expect_eq(t:active(), false)
        t:start(1, 0):stop()
        expect_eq(t:update(5), false)
        local plain = timeout.new():start(0, 3)
        expect_eq(plain:update(3), true)
    )lua");
}

} // namespace
} // namespace Vantor
