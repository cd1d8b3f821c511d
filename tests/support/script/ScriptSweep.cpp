/*
 * Calls every included script-visible member with unsuitable arguments and checks that each
 * mistake ends as an ordinary Lua error. SweepScriptApi walks the registry and hands each member
 * to Sweeper, which turns it into Lua statements and runs them one at a time through Try. The
 * statements reach their objects through two globals: SweepSelf, a live instance renewed for each
 * member that needs one, and SweepDead, an object destroyed beforehand. Raised errors are only
 * counted; a failure is recorded when an error has the wrong form or escapes the protected call.
 */
#include "support/script/ScriptSweep.h"

#include <new>

#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

/// The arguments tried in every position.
constexpr const char* kJunk[] = {
    "nil",       "'x'",   "{}",      "1.5",           "-1", "7", "true",
    "SweepDead", "{1,2}", "{x = 1}", "function() end"};

/// An instance that can stand for `type`: of the type itself, or of a class derived from it (or
/// implementing it).
Ref<Object> MakeInstance(const TypeInfo& type) {
    if (type.CanCreate()) {
        return type.Create();
    }
    // Abstract classes and interfaces cannot be created themselves, so the first derived class
    // that can be stands in. The result is null when there is none.
    for (const TypeInfo* derived : Registry::Instance().DerivedFrom(type)) {
        if (derived->IsObjectClass() && derived->CanCreate()) {
            return derived->Create();
        }
    }
    return nullptr;
}

// The reference is handed out after the object's destruction, so scripts hold a handle to
// something already gone. Any class serves, so the first that can be created is taken.
Ref<Object> MakeDestroyed() {
    for (const TypeInfo* type : Registry::Instance().Types()) {
        if (type->IsObjectClass() && type->CanCreate()) {
            Ref<Object> object = type->Create();
            Object::DestroyImmediate(object.Get());
            return object;
        }
    }
    return nullptr;
}

/// A default value of a struct, set as a global.
void SetStructGlobal(LuaState& state, const char* name, const ValueType& type) {
    // Size and alignment are known only at run time, so the value lives in raw storage. The
    // destructor ends the value before freeing it, and frees with the same alignment, as aligned
    // new requires.
    struct Scratch {
        explicit Scratch(const ValueType& type)
            : type(type)
            , at(::operator new(type.size, std::align_val_t(type.align))) {
            type.construct(at);
        }
        ~Scratch() {
            type.destruct(at);
            ::operator delete(at, std::align_val_t(type.align));
        }
        const ValueType& type;
        void* at;
    } value(type);
    state.SetGlobalValue(name, false, type, value.at);
}

/// The Lua expression that reaches a type's table: _G["Outer"]["Inner"].
std::string Path(const TypeInfo& type) {
    const std::string& name = type.ScriptName();
    std::string path = "_G";
    size_t start = 0;
    while (true) {
        size_t dot = name.find('.', start);
        // For "Outer.Inner" the first pass takes 5 characters from 0 and the second takes the rest
        // from 6. At the last part the length is npos, which means up to the end. Quoted keys also
        // work for names that are Lua keywords.
        path += "[\"" + name.substr(start, dot == std::string::npos ? dot : dot - start) + "\"]";
        if (dot == std::string::npos) {
            return path;
        }
        start = dot + 1;
    }
}

// Holds references to the state and the result, so both must outlive it.
class Sweeper {
public:
    Sweeper(LuaState& state, ScriptSweepResult& result) : m_State(state), m_Result(result) {}

    /// Runs one statement inside a protected call; its error must be one that Lua raised for the
    /// statement, which carries the statement's position.
    void Try(const std::string& statement) {
        ++m_Result.calls;
        // The chunk name "=sweep" makes Lua begin its error positions with "sweep:", as in
        // "sweep:1:", which is what the prefix check below looks for.
        std::string chunk = "return pcall(function() " + statement + "\nend)";
        try {
            auto results = m_State.Run(chunk, "=sweep");
            if (results.empty()) {
                m_Result.failures.push_back(statement + ": no result from pcall");
                return;
            }
            // A statement that succeeds is fine too: some of the junk is valid for some
            // parameters.
            if (ScriptCast<bool>(results[0])) {
                return;
            }
            ++m_Result.errors;
            if (results.size() < 2 || results[1].Type() != ScriptType::String) {
                m_Result.failures.push_back(statement + ": error object is not a string");
                return;
            }
            std::string message = ScriptCast<std::string>(results[1]);
            if (message.rfind("sweep:", 0) != 0) {
                m_Result.failures.push_back(statement + ": unexpected error: " + message);
            }
        } catch (const std::exception& error) {
            // An exception that gets past pcall is recorded here, so the sweep goes on with the
            // next statement.
            m_Result.failures.push_back(statement + ": escaped: " + error.what());
        }
    }

    void SetSelf(const TypeInfo& type) {
        if (type.Kind() == TypeKind::Struct) {
            SetStructGlobal(m_State, "SweepSelf", *type.Value());
            m_HasSelf = true;
            return;
        }
        Ref<Object> self = MakeInstance(type);
        // False when neither the type nor a class derived from it can be created; callers then
        // skip the statements that need a live instance.
        m_HasSelf = self != nullptr;
        m_State.SetGlobal("SweepSelf", self);
    }

    void Member(const TypeInfo& type, const MemberInfo& member) {
        std::string path = Path(type);
        std::string name = "[\"" + member.name + "\"]";
        switch (member.kind) {
        case MemberKind::Constructor:
            Calls(path + "(", "", member);
            break;
        case MemberKind::Method:
            if (member.IsStatic()) {
                Calls(path + name + "(", "", member);
            } else {
                // The receiver is passed as an explicit first argument, which allows a destroyed
                // object, a string and nil in its place. These three are tried even when no live
                // instance can be made.
                for (const char* self : {"SweepSelf", "SweepDead", "'x'", "nil"}) {
                    if (std::string_view(self) == "SweepSelf") {
                        SetSelf(type);
                        if (!m_HasSelf) {
                            continue;
                        }
                    }
                    Calls(path + name + "(", self, member);
                }
            }
            break;
        case MemberKind::Field:
        case MemberKind::Property: {
            std::string target = member.IsStatic() ? path : "SweepSelf";
            if (!member.IsStatic()) {
                SetSelf(type);
                if (!m_HasSelf) {
                    return;
                }
            }
            // Lua does not accept a bare expression as a statement, so the read is assigned to a
            // local.
            Try("local _ = " + target + name);
            for (const char* value : kJunk) {
                // All values go to the same instance, so each assignment meets the state that the
                // earlier ones left.
                Try(target + name + " = " + value);
            }
            if (!member.IsStatic()) {
                Try("SweepDead" + name + " = nil");
                Try("local _ = SweepDead" + name);
            }
            break;
        }
        }
    }

private:
    /// Calls with nothing, then with each kind of junk in every position that a script may fill,
    /// then with one argument too many.
    void Calls(const std::string& head, const std::string& self, const MemberInfo& member) {
        // A negative maximum sets no upper limit, so two arguments beyond the declared parameters
        // are tried.
        int count = member.MaxArguments() < 0 ? static_cast<int>(member.params.size()) + 2
                                              : member.MaxArguments();
        auto call = [&](const std::vector<std::string>& args) {
            std::string list = self;
            for (const std::string& arg : args) {
                // The comma depends on the list so far: with no receiver the first argument gets
                // none, while "SweepSelf" with nil and 7 becomes "SweepSelf, nil, 7".
                list += (list.empty() ? "" : ", ") + arg;
            }
            Try(head + list + ")");
        };
        call({});
        for (const char* junk : kJunk) {
            if (count == 0) {
                break;
            }
            // With two parameters this makes 35 calls: one empty, three for each of the 11 junk
            // values, and one with too many. Without parameters only the empty call and the one
            // with an extra argument remain.
            call(std::vector<std::string>(count, junk));
            for (int at = 0; at < count; ++at) {
                // The other positions stay nil, so each position meets the junk value on its own.
                std::vector<std::string> args(count, "nil");
                args[at] = junk;
                call(args);
            }
        }
        call(std::vector<std::string>(count + 1, "'x'"));
    }

    LuaState& m_State;
    ScriptSweepResult& m_Result;
    bool m_HasSelf = false;
};

} // namespace

ScriptSweepResult SweepScriptApi(LuaState& state,
                                 const std::function<bool(const TypeInfo&)>& include) {
    ScriptSweepResult result;
    Sweeper sweeper(state, result);
    state.SetGlobal("SweepDead", MakeDestroyed());
    for (const TypeInfo* type : Registry::Instance().Types()) {
        // An empty filter includes every type.
        if (include && !include(*type)) {
            continue;
        }
        for (const MemberInfo* member : type->OwnMembers()) {
            // Members not marked for scripts are left out, and so are those marked Unsafe.
            if (!member->Has(Script) || member->Has(Unsafe)) {
                continue;
            }
            sweeper.Member(*type, *member);
        }
    }
    // The globals are cleared before collecting, because objects that they still hold would stay
    // reachable and be left behind in the caller's state.
    state.SetGlobal("SweepSelf", ScriptValue());
    state.SetGlobal("SweepDead", ScriptValue());
    state.CollectGarbage();
    return result;
}

} // namespace Vantor
