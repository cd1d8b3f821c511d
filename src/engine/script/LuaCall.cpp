// Calls from Lua into described members: overload choice, argument slots, results and errors.

#include <cstring>
#include <limits>
#include <lua.hpp>
#include <new>
#include <type_traits>

#include "engine/script/LuaBinding.h"

namespace Vantor::Lua {

// --- Errors --------------------------------------------------------------------------------------

void RaiseError(lua_State* L, std::string_view message) {
    int level = 1;
    lua_Debug caller;
    if (lua_getstack(L, 1, &caller) && lua_getinfo(L, "f", &caller)) {
        if (lua_iscfunction(L, -1) && IsClassStandIn(lua_tocfunction(L, -1))) {
            level = 2;
        }
        // `lua_getinfo` with "f" pushed the function; it must go before the concat below, which
        // joins just the top two values: the position and the message.
        lua_pop(L, 1);
    }
    luaL_where(L, level);
    lua_pushlstring(L, message.data(), message.size());
    lua_concat(L, 2);
    lua_error(L);
    std::abort(); // lua_error does not return.
}

void RaiseException(lua_State* L, const std::exception& error) {
    // Lua copies the text when it is pushed, so the message no longer depends on the exception
    // object once the error is raised.
    RaiseError(L, error.what());
}

namespace {

// Lists what a script passes, so `Out` parameters are left out. A plain A, a B with a default and
// a rest list of C read "(A, [B], C...)".
std::string Signature(const CallPlan& plan) {
    std::string text = "(";
    bool first = true;
    for (const ParamPlan& param : plan.params) {
        if (param.mode == ParamMode::Out) {
            continue;
        }
        text += first ? "" : ", ";
        first = false;
        if (param.mode == ParamMode::Rest) {
            text += param.type->element->DisplayName() + "...";
        } else if (param.defaultValue) {
            text += "[" + param.type->DisplayName() + "]";
        } else {
            text += param.type->DisplayName();
        }
    }
    return text + ")";
}

// For plans with a `selfType` only, since it is dereferenced for the name. `index` is where the
// self argument was expected.
[[noreturn]] void RaiseBadSelf(lua_State* L, const OverloadSet& set, const CallPlan& plan,
                               int index) {
    RaiseError(L, Format("calling '{}' on bad self ({} expected, got {})", set.name,
                         plan.selfType->ScriptName(), DescribeValue(L, index)));
}

[[noreturn]] void RaiseArgumentCount(lua_State* L, const OverloadSet& set, const CallPlan& plan,
                                     int count) {
    std::string expected;
    // Gives "at least 1" for a plan with a rest parameter, "2" when both limits agree and "1 to 3"
    // otherwise. The `count` compared with them leaves out self.
    if (plan.maxArgs < 0) {
        expected = Format("at least {}", plan.minArgs);
    } else if (plan.minArgs == plan.maxArgs) {
        expected = std::to_string(plan.minArgs);
    } else {
        expected = Format("{} to {}", plan.minArgs, plan.maxArgs);
    }
    RaiseError(L, Format("wrong number of arguments to '{}' ({} expected, got {})", set.name,
                         expected, count));
}

// Works out the most telling message for a call that fits nothing: a wrong self when no plan
// accepts the first argument as one, else the argument types given beside every signature.
[[noreturn]] void RaiseNoOverload(lua_State* L, const OverloadSet& set, int base) {
    int top = lua_gettop(L);
    bool allMethods = true;
    for (const CallPlan& plan : set.plans) {
        allMethods = allMethods && plan.selfType != nullptr;
    }
    // Self is hidden from the list of given types only when each plan is an instance method. In a
    // mixed set the first argument may be an ordinary one, so it is shown.
    int first = base;
    if (allMethods) {
        bool anySelf = false;
        for (const CallPlan& plan : set.plans) {
            anySelf = anySelf || SelfFor(L, base, *plan.selfType) != nullptr;
        }
        if (!anySelf) {
            RaiseBadSelf(L, set, set.plans.front(), base);
        }
        ++first;
    }
    std::string given = "(";
    for (int i = first; i <= top; ++i) {
        given += (i > first ? ", " : "") + DescribeValue(L, i);
    }
    given += ")";
    std::string takes;
    // Three signatures are joined as "(A), (B) or (C)": the last one gets " or ", the ones between
    // a comma.
    for (size_t i = 0; i < set.plans.size(); ++i) {
        takes += (i == 0                      ? ""
                  : i + 1 == set.plans.size() ? " or "
                                              : ", ") +
                 Signature(set.plans[i]);
    }
    RaiseError(L, Format("no overload of '{}' takes {}; it takes {}", set.name, given, takes));
}

/// The slots of one call, constructed on entry and destroyed on every way out, including a
/// Lua error unwinding through the call.
class SlotFrame {
public:
    explicit SlotFrame(const CallPlan& plan) : m_Plan(plan) {
        // Up to 256 bytes of slots live inside the frame itself; a larger buffer comes from the
        // aligned `operator new` and has to be released with the matching aligned delete in the
        // destructor.
        m_Data = plan.bufferSize <= sizeof(m_Inline)
                     ? m_Inline
                     : static_cast<unsigned char*>(
                           ::operator new(plan.bufferSize, std::align_val_t(kAlign)));
        for (const ParamPlan& param : plan.params) {
            if (param.init) {
                param.type->construct(m_Data + param.offset);
            } else if (param.mode == ParamMode::Out) {
                // A plain output slot starts as zero, so a method that returns without writing it
                // hands the script a zero value and not leftover stack bytes.
                std::memset(m_Data + param.offset, 0, param.type->size);
            }
            // Counts every parameter, plain ones too, so that the number doubles as an index into
            // `params` when the destructor walks back.
            ++m_Built;
        }
        if (plan.resultInit) {
            plan.result->construct(m_Data + plan.resultOffset);
            m_ResultBuilt = true;
        }
    }

    ~SlotFrame() {
        // Destroys in the reverse of the construction order: the result first, then the parameters
        // from last to first, skipping those that were never constructed.
        if (m_ResultBuilt) {
            m_Plan.result->destruct(m_Data + m_Plan.resultOffset);
        }
        while (m_Built > 0) {
            const ParamPlan& param = m_Plan.params[--m_Built];
            if (param.init) {
                param.type->destruct(m_Data + param.offset);
            }
        }
        if (m_Data != m_Inline) {
            ::operator delete(m_Data, std::align_val_t(kAlign));
        }
    }

    SlotFrame(const SlotFrame&) = delete;
    SlotFrame& operator=(const SlotFrame&) = delete;

    void* At(uint32_t offset) noexcept { return m_Data + offset; }

    static constexpr size_t kAlign = alignof(std::max_align_t);

private:
    // Held by reference, as the destructor needs the plan's types and offsets again; the plan must
    // outlive the frame.
    const CallPlan& m_Plan;
    unsigned char* m_Data;
    size_t m_Built = 0;
    bool m_ResultBuilt = false;
    alignas(kAlign) unsigned char m_Inline[256];
};

// Tests an overload without converting anything or raising an error, so `Select` can try one plan
// after another on the same arguments, which lie from `base` to `top`.
bool Matches(lua_State* L, const CallPlan& plan, int base, int top, bool strict) {
    int first = base;
    if (plan.selfType) {
        if (SelfFor(L, base, *plan.selfType) == nullptr) {
            return false;
        }
        ++first;
    }
    // With self at index 1 and `top` at 3, `first` is 2 and the count is 2: self is never counted
    // against the limits.
    int count = top - first + 1;
    if (count < plan.minArgs || (plan.maxArgs >= 0 && count > plan.maxArgs)) {
        return false;
    }
    int arg = first;
    for (const ParamPlan& param : plan.params) {
        if (param.mode == ParamMode::Out) {
            continue;
        }
        if (param.mode == ParamMode::Rest) {
            // A rest parameter takes all that remains, so each leftover argument must fit the
            // list's element type, not the list type.
            for (; arg <= top; ++arg) {
                if (!Accepts(L, arg, *param.type->element, strict)) {
                    return false;
                }
            }
            break;
        }
        if (arg > top) {
            // The count has passed already, so the parameters still without an argument are ones
            // that the member's minimum lets a caller omit.
            break;
        }
        if (param.required && lua_isnil(L, arg)) {
            return false;
        }
        // An explicit nil stands for "use the default", which lets a script skip a middle
        // argument; without a default, nil has to be acceptable to the type itself.
        if (!(param.defaultValue && lua_isnil(L, arg)) && !Accepts(L, arg, *param.type, strict)) {
            return false;
        }
        ++arg;
    }
    return true;
}

// The part of `Matches` that ignores argument types: self and count only. Both must judge these
// two alike, or `Select` would settle on an overload that `Invoke` then refuses.
bool TakesCount(lua_State* L, const CallPlan& plan, int base, int top) {
    int first = base;
    if (plan.selfType) {
        if (SelfFor(L, base, *plan.selfType) == nullptr) {
            return false;
        }
        ++first;
    }
    int count = top - first + 1;
    return count >= plan.minArgs && (plan.maxArgs < 0 || count <= plan.maxArgs);
}

const CallPlan& Select(lua_State* L, const OverloadSet& set, int base) {
    int top = lua_gettop(L);
    // The strict pass runs over the whole set before the loose one starts, so an exact fit beats
    // an earlier overload that would need a conversion. With a float overload declared before an
    // integer one, the argument 1 still reaches the integer one. Within a pass the first declared
    // wins.
    for (bool strict : {true, false}) {
        for (const CallPlan& plan : set.plans) {
            if (Matches(L, plan, base, top, strict)) {
                return plan;
            }
        }
    }
    // When the count leaves one overload, its own conversion names the argument that is wrong.
    const CallPlan* only = nullptr;
    for (const CallPlan& plan : set.plans) {
        if (TakesCount(L, plan, base, top)) {
            // Two overloads take this many arguments, so neither can be blamed for the mismatch;
            // the error lists them all.
            if (only) {
                RaiseNoOverload(L, set, base);
            }
            only = &plan;
        }
    }
    if (only == nullptr) {
        RaiseNoOverload(L, set, base);
    }
    // This plan is known not to match. It is returned so that `Invoke` fails while converting and
    // names the argument: "bad argument #2 to ...".
    return *only;
}

void ReadRest(lua_State* L, int from, int top, const ParamPlan& param, void* slot,
              const OverloadSet& set, int position) {
    const ValueType& list = *param.type;
    // `from` can lie well past `top`, because `Invoke` advances its index over omitted parameters
    // too. With `top` 1 and one omitted parameter before the list, `from` is 3 and the difference
    // is -1, which would become a huge size if it were cast.
    size_t count = from <= top ? static_cast<size_t>(top - from + 1) : 0;
    // The list gets its final length first, so each element is a constructed value that
    // `ReadValue` can write into. No arguments give an empty list.
    list.list->resize(slot, count);
    for (size_t i = 0; i < count; ++i) {
        int index = from + static_cast<int>(i);
        try {
            ReadValue(L, index, *list.element, list.list->at(slot, i));
        } catch (const ConversionError& error) {
            // `position` is the number of the first rest argument as the script counts it, so the
            // third value of a list that starts at argument 2 is reported as #4.
            RaiseError(L, Format("bad argument #{} to '{}' ({})", position + static_cast<int>(i),
                                 set.name, error.what()));
        }
    }
}

[[noreturn]] void RaiseBadArgument(lua_State* L, const OverloadSet& set, int position,
                                   const ConversionError& error) {
    RaiseError(L, Format("bad argument #{} to '{}' ({})", position, set.name, error.what()));
}

/// Copies a plain value of `size` bytes, without a library call for the common sizes.
inline void CopyPlain(void* to, const void* from, uint32_t size) noexcept {
    // A constant size lets the compiler turn each `memcpy` into a single load and store.
    switch (size) {
    case 1:
        std::memcpy(to, from, 1);
        return;
    case 2:
        std::memcpy(to, from, 2);
        return;
    case 4:
        std::memcpy(to, from, 4);
        return;
    case 8:
        std::memcpy(to, from, 8);
        return;
    default:
        std::memcpy(to, from, size);
        return;
    }
}

/// The short path of a call whose slots are all plain values: nothing to construct or destroy.
int InvokePlain(lua_State* L, const CallPlan& plan, const OverloadSet& set, void* self, int first,
                int top) {
    // Both array sizes are the limits that `MakePlan` tests before it sets `plain`; they are not
    // checked again here, so the numbers must change together.
    alignas(std::max_align_t) unsigned char slots[256];
    void* args[12];
    for (size_t i = 0; i < plan.params.size(); ++i) {
        const ParamPlan& param = plan.params[i];
        void* slot = slots + param.offset;
        args[i] = slot;
        // Parameter i always sits at `first + i`: a plain plan has only `In` parameters, so none
        // is skipped and none takes several arguments.
        int arg = first + static_cast<int>(i);
        // Nil is never a plain value's common form, so a default is still taken below.
        if (arg <= top && param.read(L, arg, *param.type, slot)) {
            continue;
        }
        if (arg > top || (param.defaultValue && lua_isnil(L, arg))) {
            if (param.defaultValue) {
                // A byte copy is enough for a default, since plain plans hold nothing but numbers,
                // booleans, enumerations and trivially copyable structs.
                CopyPlain(slot, param.defaultValue, param.type->size);
            } else {
                std::memset(slot, 0, param.type->size);
            }
            continue;
        }
        if (param.type->kind == ValueKind::Struct) {
            // A table fills only the fields it names: the rest keep their defaults.
            param.type->construct(slot);
        }
        try {
            ReadValue(L, arg, *param.type, slot);
        } catch (const ConversionError& error) {
            RaiseBadArgument(L, set, static_cast<int>(i) + 1, error);
        }
    }
    void* result = slots + plan.resultOffset;
    if (plan.result && plan.result->kind == ValueKind::Struct) {
        plan.result->construct(result);
    }
    plan.member->invoke(*plan.member, self, args, result);
    if (plan.result) {
        plan.push(L, *plan.result, result);
        return 1;
    }
    return 0;
}

// Runs one chosen plan: checks self and count, fills a slot per parameter, calls the member
// through an array of slot addresses, then pushes the results and returns how many there are.
int Invoke(lua_State* L, const CallPlan& plan, const OverloadSet& set, int base) {
    int top = lua_gettop(L);
    void* self = nullptr;
    int first = base;
    if (plan.selfType) {
        // Looked up here even after `Select` has tested it, because a set with a single plan comes
        // straight from `Dispatch` unchecked. The same goes for the count below.
        self = SelfFor(L, base, *plan.selfType);
        if (self == nullptr) {
            RaiseBadSelf(L, set, plan, base);
        }
        ++first;
    }
    int count = top - first + 1;
    if (count < plan.minArgs || (plan.maxArgs >= 0 && count > plan.maxArgs)) {
        RaiseArgumentCount(L, set, plan, count);
    }
    if (plan.plain) {
        return InvokePlain(L, plan, set, self, first, top);
    }

    // The frame lives until the function returns, so the slot addresses in `args` stay valid while
    // the results and outputs are pushed from them.
    SlotFrame frame(plan);
    constexpr size_t kInlineArgs = 12;
    void* inlineArgs[kInlineArgs];
    std::unique_ptr<void*[]> heapArgs;
    void** args = inlineArgs;
    if (plan.params.size() > kInlineArgs) {
        heapArgs = std::make_unique<void*[]>(plan.params.size());
        args = heapArgs.get();
    }

    int arg = first;
    for (size_t i = 0; i < plan.params.size(); ++i) {
        const ParamPlan& param = plan.params[i];
        void* slot = frame.At(param.offset);
        // Set before the mode is looked at: the member receives an address for `Out` parameters as
        // well and writes its output there.
        args[i] = slot;
        if (param.mode == ParamMode::Out) {
            continue;
        }
        if (param.mode == ParamMode::Rest) {
            // `arg - first + 1` is the number a script would give the argument: the first one
            // after self is #1.
            ReadRest(L, arg, top, param, slot, set, arg - first + 1);
            arg = top + 1;
            continue;
        }
        if (arg > top || (param.defaultValue && lua_isnil(L, arg))) {
            if (param.defaultValue) {
                // Assigned, not byte-copied, because the slot may already hold a constructed value
                // such as a string, whose own storage has to be respected.
                param.type->assign(slot, param.defaultValue);
            }
        } else {
            // The first parameter of an extension method stands for self. Nil is refused here even
            // if its type would accept nil, so the member is not called on nothing.
            if (param.required && lua_isnil(L, arg)) {
                RaiseError(L, Format("bad argument #{} to '{}' ({} expected, got nil)",
                                     arg - first + 1, set.name, param.type->DisplayName()));
            }
            try {
                // The short reader comes first; when there is none or it declines, `ReadValue`
                // handles the rarer forms and throws the message for a real mismatch.
                if (param.read == nullptr || !param.read(L, arg, *param.type, slot)) {
                    ReadValue(L, arg, *param.type, slot);
                }
            } catch (const ConversionError& error) {
                RaiseBadArgument(L, set, arg - first + 1, error);
            }
        }
        ++arg;
    }

    void* result = plan.result ? frame.At(plan.resultOffset) : nullptr;
    plan.member->invoke(*plan.member, self, args, result);

    int results = 0;
    // Scripts get the return value first, then `Out` and `InOut` values in the order of the
    // parameters. A method with a result and two outputs is used as `local r, a, b = ...`.
    if (plan.result) {
        plan.push(L, *plan.result, result);
        ++results;
    }
    if (plan.outCount > 0) {
        lua_checkstack(L, plan.outCount);
        for (size_t i = 0; i < plan.params.size(); ++i) {
            const ParamPlan& param = plan.params[i];
            if (param.mode == ParamMode::Out || param.mode == ParamMode::InOut) {
                // An `InOut` value is read back from the slot that carried the argument in, so the
                // script sees what the member left there; its own variable is unchanged.
                PushValue(L, *param.type, args[i]);
                ++results;
            }
        }
    }
    return results;
}

int Dispatch(lua_State* L, int base) {
    const auto& set = *static_cast<const OverloadSet*>(lua_touserdata(L, lua_upvalueindex(1)));
    try {
        // A lone plan skips matching: it saves the work, and a misfit is reported by `Invoke` as a
        // precise self, count or argument error and not as "no overload".
        const CallPlan& plan = set.plans.size() == 1 ? set.plans.front() : Select(L, set, base);
        return Invoke(L, plan, set, base);
    } catch (const std::exception& error) {
        // Exceptions of the native member and of the conversions end here and go on as Lua errors,
        // which a script can catch with `pcall`.
        RaiseException(L, error);
    }
}

} // namespace

int CallOverloads(lua_State* L) {
    return Dispatch(L, 1);
}

int CallConstructor(lua_State* L) {
    // Removing the class table moves the real arguments down to index 1, so they are counted and
    // numbered in errors as the script wrote them.
    lua_remove(L, 1);
    return Dispatch(L, 1);
}

int CallUnary(lua_State* L) {
    // Lua passes the operand of a unary metamethod twice; the copy would otherwise count as an
    // extra argument.
    lua_settop(L, 1);
    return Dispatch(L, 1);
}

void PushOverloads(lua_State* L, const OverloadSet& set, int (*function)(lua_State*)) {
    // Only `CallOverloads` closures are cached, since the cache is keyed by the set alone: another
    // entry function for the same set would get back the wrong closure. These others are made anew
    // on each call.
    if (function != &CallOverloads) {
        lua_pushlightuserdata(L, const_cast<OverloadSet*>(&set));
        lua_pushcclosure(L, function, 1);
        return;
    }
    Binding& binding = BindingOf(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, binding.closures);
    // A miss pushes nil, which is popped before the new closure is made. The closure is duplicated
    // because `lua_rawsetp` pops the copy that it stores at -3, the cache table.
    if (lua_rawgetp(L, -1, &set) != LUA_TFUNCTION) {
        lua_pop(L, 1);
        lua_pushlightuserdata(L, const_cast<OverloadSet*>(&set));
        lua_pushcclosure(L, function, 1);
        lua_pushvalue(L, -1);
        lua_rawsetp(L, -3, &set);
    }
    // Drops the cache table from beneath the closure, so that both ways leave exactly one new
    // value on the stack.
    lua_remove(L, -2);
}

// --- Plans ---------------------------------------------------------------------------------------

namespace {

uint32_t AlignUp(uint32_t offset, uint32_t align) {
    // Rounds up to a multiple of `align`, which must not be zero: offset 13 with alignment 8 gives
    // 20 / 8 * 8 = 16, while 16 stays 16.
    return (offset + align - 1) / align * align;
}

template <class T>
struct IntegerArgument {
    static bool Run(lua_State* L, int index, const ValueType&, void* slot) {
        // True only for Lua's integer subtype, so a float such as 3.0 or a string "3" is left to
        // `ReadValue`.
        if (!lua_isinteger(L, index)) {
            return false;
        }
        lua_Integer value = lua_tointeger(L, index);
        if constexpr (sizeof(T) < sizeof(lua_Integer)) {
            // Compared in Lua's wider integer before the cast, which would otherwise wrap: 300 for
            // a `uint8_t` would arrive as 44.
            if (value < lua_Integer(std::numeric_limits<T>::min()) ||
                value > lua_Integer(std::numeric_limits<T>::max())) {
                return false;
            }
        } else if constexpr (std::is_unsigned_v<T>) {
            // A 64-bit unsigned slot can hold every Lua integer from zero up, so only the sign
            // needs testing; a signed one takes them all.
            if (value < 0) {
                return false;
            }
        }
        *static_cast<T*>(slot) = static_cast<T>(value);
        return true;
    }
};

template <class T>
struct IntegerResult {
    static void Run(lua_State* L, const ValueType& type, const void* value) {
        if constexpr (std::is_same_v<T, uint64_t>) {
            PushValue(L, type, value); // Past Lua's integers it becomes a float.
        } else {
            lua_pushinteger(L, static_cast<lua_Integer>(*static_cast<const T*>(value)));
        }
    }
};

/// `Op<T>::Run` for the integer that an integer or enumeration type is stored as.
template <template <class> class Op>
auto ForInteger(const ValueType& type) -> decltype(&Op<int8_t>::Run) {
    // An enumeration's kind does not tell its sign, so its own flag decides; for integers the kind
    // does. The width comes from the size, with 8 bytes as the default case.
    bool isSigned = type.kind == ValueKind::Enum
                        ? type.isSigned
                        : type.kind == ValueKind::Int8 || type.kind == ValueKind::Int16 ||
                              type.kind == ValueKind::Int32 || type.kind == ValueKind::Int64;
    switch (type.size) {
    case 1:
        return isSigned ? &Op<int8_t>::Run : &Op<uint8_t>::Run;
    case 2:
        return isSigned ? &Op<int16_t>::Run : &Op<uint16_t>::Run;
    case 4:
        return isSigned ? &Op<int32_t>::Run : &Op<uint32_t>::Run;
    default:
        return isSigned ? &Op<int64_t>::Run : &Op<uint64_t>::Run;
    }
}

template <class T>
bool ReadNumberArgument(lua_State* L, int index, const ValueType&, void* slot) {
    // Tests the type itself because `lua_isnumber` also accepts strings such as "10". Integers and
    // floats both pass.
    if (lua_type(L, index) != LUA_TNUMBER) {
        return false;
    }
    *static_cast<T*>(slot) = static_cast<T>(lua_tonumber(L, index));
    return true;
}

bool ReadBoolArgument(lua_State* L, int index, const ValueType&, void* slot) {
    // `lua_toboolean` turns any value into a boolean, nil into false, so without this test no
    // mismatch would ever be noticed.
    if (lua_type(L, index) != LUA_TBOOLEAN) {
        return false;
    }
    *static_cast<bool*>(slot) = lua_toboolean(L, index) != 0;
    return true;
}

bool ReadStringArgument(lua_State* L, int index, const ValueType&, void* slot) {
    // Numbers are refused before `lua_tolstring`, which would convert the number on the stack into
    // a string in place.
    if (lua_type(L, index) != LUA_TSTRING) {
        return false;
    }
    size_t length = 0;
    const char* text = lua_tolstring(L, index, &length);
    // Copied by length, so zero bytes inside a Lua string survive.
    static_cast<std::string*>(slot)->assign(text, length);
    return true;
}

bool ReadStructArgument(lua_State* L, int index, const ValueType& type, void* slot) {
    ValueBox* box = ToValueBox(L, index);
    // Value types are compared by address: only a box of this very type can be copied as it
    // stands. Tables and other values go to `ReadValue`.
    if (box == nullptr || box->type != &type) {
        return false;
    }
    if (type.trivial) {
        std::memcpy(slot, box->Storage(), type.size);
    } else {
        // Needs a constructed slot, which `SlotFrame` provides for every type that is not trivial.
        type.assign(slot, box->Storage());
    }
    return true;
}

template <class T>
void PushNumberResult(lua_State* L, const ValueType&, const void* value) {
    lua_pushnumber(L, static_cast<lua_Number>(*static_cast<const T*>(value)));
}

void PushBoolResult(lua_State* L, const ValueType&, const void* value) {
    lua_pushboolean(L, *static_cast<const bool*>(value));
}

ArgumentReader ReaderFor(const ValueType& type) {
    if (IsIntegerKind(type.kind) || type.kind == ValueKind::Enum) {
        return ForInteger<IntegerArgument>(type);
    }
    switch (type.kind) {
    case ValueKind::Bool:
        return &ReadBoolArgument;
    case ValueKind::Float:
        return &ReadNumberArgument<float>;
    case ValueKind::Double:
        return &ReadNumberArgument<double>;
    case ValueKind::String:
        return &ReadStringArgument;
    case ValueKind::Struct:
        return &ReadStructArgument;
    default:
        // Kinds without a short reader get null, which also keeps their plans off the short path.
        return nullptr;
    }
}

ResultPusher PusherFor(const ValueType& type) {
    if (IsIntegerKind(type.kind) || type.kind == ValueKind::Enum) {
        return ForInteger<IntegerResult>(type);
    }
    switch (type.kind) {
    case ValueKind::Bool:
        return &PushBoolResult;
    case ValueKind::Float:
        return &PushNumberResult<float>;
    case ValueKind::Double:
        return &PushNumberResult<double>;
    default:
        return &PushValue;
    }
}

/// Numbers, enumerations and trivially copyable structs such as `Vector3`: slots that need no
/// constructing or destroying, so that calls taking them stay on the short path.
bool IsPlainOrTrivial(const ValueType& type) noexcept {
    return IsPlainValue(type.kind) || (type.kind == ValueKind::Struct && type.trivial);
}

CallPlan MakePlan(const MemberInfo& member) {
    CallPlan plan;
    plan.member = &member;
    // Extension methods are static, so they have no `selfType`; their object arrives as an
    // ordinary first argument.
    if (member.kind == MemberKind::Method && !member.IsStatic()) {
        plan.selfType = member.owner;
    }
    uint32_t offset = 0;
    for (const ParamInfo& info : member.params) {
        ParamPlan param;
        param.type = info.type;
        param.mode = info.mode;
        param.init = !IsPlainOrTrivial(*info.type);
        // Borrowed from the member, like the plan's own pointer to it: the `MemberInfo` must stay
        // in place as long as the plan is used.
        param.defaultValue = info.defaultValue.get();
        param.read = ReaderFor(*info.type);
        // Slots are packed in order with padding. Sizes 1, 8 and 4, each aligned to its size, land
        // at 0, 8 and 16 and end at 20; an 8-byte result then goes to 24 and the buffer needs 32
        // bytes.
        offset = AlignUp(offset, info.type->align);
        param.offset = offset;
        offset += info.type->size;
        if (info.mode == ParamMode::Out || info.mode == ParamMode::InOut) {
            ++plan.outCount;
        }
        plan.params.push_back(param);
    }
    if (member.Has(Extension) && !plan.params.empty()) {
        plan.params.front().required = true; // It stands for the object the method is called on.
    }
    // A void result leaves both `result` and `push` null, and the callers test `result` before
    // they use either.
    if (member.result && member.result->kind != ValueKind::Void) {
        plan.result = member.result;
        plan.push = PusherFor(*member.result);
        plan.resultInit = !IsPlainOrTrivial(*member.result);
        offset = AlignUp(offset, member.result->align);
        plan.resultOffset = offset;
        offset += member.result->size;
    }
    plan.bufferSize = offset;
    // Each condition covers something `InvokePlain` leaves out: it calls `read` without a null
    // test, ignores `required`, pushes no outputs and destroys nothing. A new kind of parameter
    // has to be excluded here or handled there.
    plan.plain = offset <= 256 && plan.params.size() <= 12 && !plan.resultInit &&
                 std::all_of(plan.params.begin(), plan.params.end(), [](const ParamPlan& param) {
                     return param.mode == ParamMode::In && !param.init && !param.required &&
                            param.read != nullptr;
                 });
    plan.minArgs = member.MinArguments();
    plan.maxArgs = member.MaxArguments();
    return plan;
}

void NoConstruction(const MemberInfo&, void*, void* const*, void*) {
    // The result slot already holds a default value.
}

} // namespace

Binding::Binding(lua_State* L) {
    for (const TypeInfo* type : Registry::Instance().Types()) {
        for (const MemberInfo* member : type->OwnMembers()) {
            // Collects the visible static extension methods under the type of their first
            // parameter. This walk happens once per state, so members registered later are not
            // found through `ExtensionsOf`.
            if (!member->Has(Extension) || !member->IsStatic() || !IsVisible(*member) ||
                member->kind != MemberKind::Method || member->params.empty()) {
                continue;
            }
            if (const TypeInfo* target = member->params.front().type->Described()) {
                m_Extensions[target].push_back(member);
            }
        }
    }

    // Makes a table, weak in the given `mode` if there is one, and stores it in the registry.
    // `luaL_ref` pops it and returns its integer key, so the stack ends as it began.
    auto makeTable = [L](const char* mode) {
        lua_newtable(L);
        if (mode) {
            lua_newtable(L);
            lua_pushstring(L, mode);
            lua_setfield(L, -2, "__mode");
            lua_setmetatable(L, -2);
        }
        return luaL_ref(L, LUA_REGISTRYINDEX);
    };
    // Weak values let an object's userdata be collected once no script holds it; a strong cache
    // would keep every object ever shown to Lua alive.
    objectCache = makeTable("v");
    metatables = makeTable(nullptr);
    typeTables = makeTable(nullptr);
    tableTypes = makeTable(nullptr);
    proxyTables = makeTable(nullptr);
    closures = makeTable(nullptr);
}

const OverloadSet& Binding::Overloads(std::string name, std::vector<const MemberInfo*> members) {
    // The key is the exact list of members in order, without the name: a later request for the
    // same list under another name gets the first set, and errors go on showing the first name.
    auto found = m_ByMembers.find(members);
    if (found != m_ByMembers.end()) {
        return *found->second;
    }
    // A deque does not move its elements when it grows. The map, the closures' upvalues and the
    // keys of the closure cache all hold this address.
    OverloadSet& set = m_Sets.emplace_back();
    set.name = std::move(name);
    for (const MemberInfo* member : members) {
        set.plans.push_back(MakePlan(*member));
    }
    m_ByMembers.emplace(std::move(members), &set);
    return set;
}

std::span<const MemberInfo* const> Binding::ExtensionsOf(const TypeInfo& type) const {
    auto found = m_Extensions.find(&type);
    if (found == m_Extensions.end()) {
        return {};
    }
    // The span points into the map's vector, which is filled only in the constructor, so it stays
    // valid as long as the binding does.
    return found->second;
}

const MemberInfo& Binding::DefaultConstructor(const TypeInfo& type) {
    auto found = m_DefaultByType.find(&type);
    if (found != m_DefaultByType.end()) {
        return *found->second;
    }
    // Kept in a deque for the same reason as the sets: plans and the map below refer to the member
    // by address.
    MemberInfo& member = m_Defaults.emplace_back();
    member.kind = MemberKind::Constructor;
    member.name = "new";
    member.flags = Script | Static;
    member.owner = &type;
    // With the struct as its result, the call path constructs a default value in the result slot
    // and pushes it; the invoked function has nothing to add.
    member.result = type.Value();
    member.invoke = &NoConstruction;
    m_DefaultByType.emplace(&type, &member);
    return member;
}

} // namespace Vantor::Lua
