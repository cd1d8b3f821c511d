// "timeouts": a queue of timers that fire in time order; "timeout": one timer. Both take the time
// from their caller and never read a clock.

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/script/modules/ModuleSupport.h"

namespace Vantor::LuaModules {

namespace {

constexpr const char* kQueueClass = "Vantor.timeouts.queue";
constexpr const char* kTimeoutClass = "Vantor.timeout";

double CheckTime(lua_State* L, int index) {
    double time = luaL_checknumber(L, index);
    luaL_argcheck(L, std::isfinite(time), index, "finite time expected");
    return time;
}

// --- timeouts ------------------------------------------------------------------------------------

/// The callbacks live in the queue's user value 1, a table by timer id.
struct Queue {
    struct Timer {
        double interval;   ///< 0 for a timer that fires once.
        uint64_t sequence; ///< Of its current entry in the heap; older entries are stale.
    };
    struct Entry {
        double due;
        uint64_t sequence; ///< Ties go to the timer added (or rescheduled) first.
        lua_Integer id;
        bool operator>(const Entry& other) const {
            return due != other.due ? due > other.due : sequence > other.sequence;
        }
    };

    double now = 0;
    lua_Integer nextId = 1;
    uint64_t nextSequence = 0;
    std::unordered_map<lua_Integer, Timer> timers;
    std::vector<Entry> heap; ///< A min-heap by due time, with stale entries left in it.
    bool updating = false;
    /// Timers added during an update at the time being fired: they wait for the next update, so
    /// that a callback that adds itself again cannot keep an update going for ever.
    std::vector<Entry> deferred;

    void Push(const Entry& entry) {
        heap.push_back(entry);
        std::push_heap(heap.begin(), heap.end(), std::greater<>());
    }

    Entry Pop() {
        std::pop_heap(heap.begin(), heap.end(), std::greater<>());
        Entry entry = heap.back();
        heap.pop_back();
        return entry;
    }

    bool IsLive(const Entry& entry) const {
        auto timer = timers.find(entry.id);
        return timer != timers.end() && timer->second.sequence == entry.sequence;
    }

    /// Drops stale entries at the top, and all of them once they outnumber the live ones.
    void Tidy() {
        while (!heap.empty() && !IsLive(heap.front())) {
            Pop();
        }
        if (heap.size() > 2 * timers.size() + 16) {
            std::erase_if(heap, [&](const Entry& entry) { return !IsLive(entry); });
            std::make_heap(heap.begin(), heap.end(), std::greater<>());
        }
    }

    void Schedule(lua_Integer id, double due, double interval) {
        Entry entry{due, nextSequence++, id};
        timers[id] = Timer{interval, entry.sequence};
        if (updating && due <= now) {
            deferred.push_back(entry);
        } else {
            Push(entry);
        }
    }
};

Queue& CheckQueue(lua_State* L) {
    return CheckObject<Queue>(L, 1, kQueueClass);
}

int QueueNew(lua_State* L) {
    double start = lua_isnoneornil(L, 1) ? 0.0 : CheckTime(L, 1);
    Queue& queue = *NewObject<Queue>(L, kQueueClass, 1);
    queue.now = start;
    lua_newtable(L);
    lua_setiuservalue(L, -2, 1);
    return 1;
}

/// add(callback, seconds[, repeat]): the timer fires `seconds` after the queue's time; with
/// `repeat`, again every `seconds`.
int QueueAdd(lua_State* L) {
    Queue& queue = CheckQueue(L);
    luaL_checktype(L, 2, LUA_TFUNCTION);
    double seconds = CheckTime(L, 3);
    bool repeat = lua_toboolean(L, 4);
    luaL_argcheck(L, seconds >= 0, 3, "seconds must not be negative");
    luaL_argcheck(L, !repeat || seconds > 0, 3, "a repeating timer needs a positive interval");
    lua_Integer id = queue.nextId++;
    lua_getiuservalue(L, 1, 1);
    lua_pushvalue(L, 2);
    lua_rawseti(L, -2, id);
    queue.Schedule(id, queue.now + seconds, repeat ? seconds : 0.0);
    lua_pushinteger(L, id);
    return 1;
}

/// cancel(id): true when the timer was pending.
int QueueCancel(lua_State* L) {
    Queue& queue = CheckQueue(L);
    lua_Integer id = luaL_checkinteger(L, 2);
    bool pending = queue.timers.erase(id) > 0;
    if (pending) {
        lua_getiuservalue(L, 1, 1);
        lua_pushnil(L);
        lua_rawseti(L, -2, id);
        queue.Tidy();
    }
    lua_pushboolean(L, pending);
    return 1;
}

/// update(now): fires, in time order, every timer due by `now`, and returns how many fired.
int QueueUpdate(lua_State* L) {
    Queue& queue = CheckQueue(L);
    double now = CheckTime(L, 2);
    if (queue.updating) {
        return luaL_error(L, "timeouts: update called from one of the queue's callbacks");
    }
    if (now < queue.now) {
        return luaL_error(L, "timeouts: time went back from %f to %f", queue.now, now);
    }
    lua_settop(L, 2);
    // Also when a callback fails: the error leaves the update, and the timers not yet fired stay
    // due for the next one.
    struct Finish {
        Queue& queue;
        ~Finish() {
            queue.updating = false;
            for (const Queue::Entry& entry : queue.deferred) {
                queue.Push(entry);
            }
            queue.deferred.clear();
        }
    } finish{queue};
    queue.updating = true;
    lua_Integer fired = 0;
    while (!queue.heap.empty() && queue.heap.front().due <= now) {
        Queue::Entry entry = queue.Pop();
        auto timer = queue.timers.find(entry.id);
        if (timer == queue.timers.end() || timer->second.sequence != entry.sequence) {
            continue;
        }
        queue.now = std::max(queue.now, entry.due);
        lua_getiuservalue(L, 1, 1); // Each time: a callback may have cleared the queue.
        lua_rawgeti(L, 3, entry.id);
        if (double interval = timer->second.interval; interval > 0) {
            // It fires once per update at most: periods that it fell behind by are skipped, and it
            // keeps its phase.
            double next = entry.due + interval;
            if (next <= now) {
                next = entry.due + interval * (std::floor((now - entry.due) / interval) + 1);
                while (next <= now) {
                    next += interval;
                }
            }
            timer->second.sequence = queue.nextSequence++;
            queue.Push({next, timer->second.sequence, entry.id});
        } else {
            queue.timers.erase(timer);
            lua_pushnil(L);
            lua_rawseti(L, 3, entry.id);
        }
        lua_remove(L, 3);
        lua_pushinteger(L, entry.id);
        lua_pushnumber(L, queue.now);
        ++fired;
        lua_call(L, 2, 0);
    }
    queue.now = now;
    queue.Tidy();
    lua_pushinteger(L, fired);
    return 1;
}

int QueueNow(lua_State* L) {
    lua_pushnumber(L, CheckQueue(L).now);
    return 1;
}

/// next(): when the earliest pending timer is due, or nothing.
int QueueNext(lua_State* L) {
    Queue& queue = CheckQueue(L);
    queue.Tidy();
    double next = queue.heap.empty() ? INFINITY : queue.heap.front().due;
    for (const Queue::Entry& entry : queue.deferred) {
        next = std::min(next, entry.due);
    }
    if (std::isinf(next)) {
        return 0;
    }
    lua_pushnumber(L, next);
    return 1;
}

int QueueCount(lua_State* L) {
    lua_pushinteger(L, static_cast<lua_Integer>(CheckQueue(L).timers.size()));
    return 1;
}

int QueueClear(lua_State* L) {
    Queue& queue = CheckQueue(L);
    queue.timers.clear();
    queue.heap.clear();
    queue.deferred.clear();
    lua_newtable(L);
    lua_setiuservalue(L, 1, 1);
    return 0;
}

// --- timeout -------------------------------------------------------------------------------------

/// The callback, if any, is user value 1.
struct Timeout {
    bool armed = false;
    double due = 0;
};

Timeout& CheckTimeout(lua_State* L) {
    return CheckObject<Timeout>(L, 1, kTimeoutClass);
}

int TimeoutNew(lua_State* L) {
    if (!lua_isnoneornil(L, 1)) {
        luaL_checktype(L, 1, LUA_TFUNCTION);
    }
    lua_settop(L, 1);
    NewObject<Timeout>(L, kTimeoutClass, 1);
    lua_pushvalue(L, 1);
    lua_setiuservalue(L, -2, 1);
    return 1;
}

/// start(seconds, now): arms it to expire `seconds` after `now`, replacing any earlier start.
int TimeoutStart(lua_State* L) {
    Timeout& timeout = CheckTimeout(L);
    double seconds = CheckTime(L, 2);
    double now = CheckTime(L, 3);
    luaL_argcheck(L, seconds >= 0, 2, "seconds must not be negative");
    timeout.armed = true;
    timeout.due = now + seconds;
    lua_settop(L, 1);
    return 1;
}

int TimeoutStop(lua_State* L) {
    CheckTimeout(L).armed = false;
    lua_settop(L, 1);
    return 1;
}

int TimeoutActive(lua_State* L) {
    lua_pushboolean(L, CheckTimeout(L).armed);
    return 1;
}

/// remaining(now): seconds until it expires (0 once expired), or nothing when not armed.
int TimeoutRemaining(lua_State* L) {
    Timeout& timeout = CheckTimeout(L);
    double now = CheckTime(L, 2);
    if (!timeout.armed) {
        return 0;
    }
    lua_pushnumber(L, std::max(0.0, timeout.due - now));
    return 1;
}

int TimeoutExpired(lua_State* L) {
    Timeout& timeout = CheckTimeout(L);
    double now = CheckTime(L, 2);
    lua_pushboolean(L, timeout.armed && now >= timeout.due);
    return 1;
}

/// update(now): once expired, disarms and calls the callback with `now`; true when it did.
int TimeoutUpdate(lua_State* L) {
    Timeout& timeout = CheckTimeout(L);
    double now = CheckTime(L, 2);
    if (!timeout.armed || now < timeout.due) {
        lua_pushboolean(L, false);
        return 1;
    }
    timeout.armed = false;
    lua_settop(L, 2);
    if (lua_getiuservalue(L, 1, 1) == LUA_TFUNCTION) {
        lua_pushvalue(L, 2);
        lua_call(L, 1, 0);
    }
    lua_pushboolean(L, true);
    return 1;
}

} // namespace

int OpenTimeouts(lua_State* L) {
    static constexpr Function kMethods[] = {
        {"add", &Guarded<QueueAdd>},
        {"cancel", &Guarded<QueueCancel>},
        {"update", &Guarded<QueueUpdate>},
        {"now", &QueueNow},
        {"next", &QueueNext},
        {"count", &QueueCount},
        {"clear", &QueueClear},
    };
    DefineClass<Queue>(L, kQueueClass, kMethods);
    lua_pushcfunction(L, &QueueCount);
    lua_setfield(L, -2, "__len");
    lua_pop(L, 1);
    static constexpr Function kFunctions[] = {{"new", &Guarded<QueueNew>}};
    NewModule(L, kFunctions);
    return 1;
}

int OpenTimeout(lua_State* L) {
    static constexpr Function kMethods[] = {
        {"start", &TimeoutStart},         {"stop", &TimeoutStop},       {"active", &TimeoutActive},
        {"remaining", &TimeoutRemaining}, {"expired", &TimeoutExpired}, {"update", &TimeoutUpdate},
    };
    DefineClass<Timeout>(L, kTimeoutClass, kMethods);
    lua_pop(L, 1);
    static constexpr Function kFunctions[] = {{"new", &TimeoutNew}};
    NewModule(L, kFunctions);
    return 1;
}

} // namespace Vantor::LuaModules
