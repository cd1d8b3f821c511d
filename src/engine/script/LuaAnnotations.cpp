/*
 * Turns the registry of described types into two Lua texts: annotated stubs with a comment, a type
 * and an empty body per function, and a table of global names for a checker. WriteScriptReference
 * indexes the docs, sorts the exposed types and hands each one to WriteEnum or WriteClass, which
 * reach LuaType through ShapeOf for their signatures. WriteScriptGlobals instead starts from the
 * globals of a live Lua state, subtracts the stock ones, and fills a tree of GlobalNode from the
 * tables and the registry before WriteNode prints it. Both call Finish on the registry before they
 * read its types. The Lua helpers leave the stack at the height at which they found it.
 */
#include "engine/script/LuaAnnotations.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <lua.hpp>

#include "engine/reflect/Event.h"
#include "engine/reflect/Registry.h"
#include "engine/script/LuaState.h"

namespace Vantor {

namespace {

/// The generic containers that fields and parameters refer to.
constexpr const char* kPreamble = R"lua(---@meta
-- The script API, written from the registry of described types.

---A live view of a native list; indices count from 0.
---@class List<T>: { [integer]: T }
---@field Count integer
local List = {}
---@param value any
function List:Add(value) end
---@param index integer
---@param value any
function List:Insert(index, value) end
---@param index integer
function List:RemoveAt(index) end
---@param value any
---@return boolean
function List:Remove(value) end
function List:Clear() end
---@param value any
---@return boolean
function List:Contains(value) end
---@param value any
---@return integer
function List:IndexOf(value) end

---A live view of a native map, in insertion order.
---@class Map<K, V>: { [K]: V }
---@field Count integer
local Map = {}
---@param key any
---@param value any
function Map:Add(key, value) end
---@param key any
---@return any
function Map:Get(key) end
---The value of a key that must be there: a missing key is an error.
---@param key any
---@return any
function Map:LuaIndexGet(key) end
---@param key any
---@param value any
function Map:Set(key, value) end
---@param key any
---@return boolean
function Map:ContainsKey(key) end
---@param key any
---@return boolean
function Map:Remove(key) end
function Map:Clear() end

---Functions called together when the native side raises it.
---@class Event<F>
local Event = {}
---@param handler function
function Event:Add(handler) end
---Removes the last handler that is this function.
---@param handler function
---@return boolean
function Event:Remove(handler) end
)lua";

// Declared ahead because FunctionType and LuaType call each other: a function type holds value
// types, and a value may itself be a function or an event.
std::string LuaType(const ValueType& type);

/// The names of a member's C++ parameters, empty where the declaration names none.
std::vector<std::string> ParamNames(const ScriptDoc* doc, size_t count) {
    // Splits on commas without trimming, so "a,,b" gives "a", "" and "b". The result has exactly
    // `count` entries whatever the doc holds, which lets callers index it by parameter position.
    std::vector<std::string> names;
    if (doc && *doc->params) {
        std::string_view rest = doc->params;
        while (true) {
            size_t comma = rest.find(',');
            names.emplace_back(rest.substr(0, comma));
            if (comma == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(comma + 1);
        }
    }
    // A list of another length can't be matched to positions, so all its names are dropped rather
    // than put on the wrong parameters. This also covers a missing doc, which yields `count` empty
    // names.
    if (names.size() != count) {
        names.assign(count, "");
    }
    return names;
}

/// The docs of the members being written, by type, member name and ordinal.
class DocIndex {
public:
    // Keeps pointers into `docs`, so the table must outlive the index. If two entries share type,
    // member and ordinal, the later one wins.
    explicit DocIndex(std::span<const ScriptDoc> docs) {
        for (const ScriptDoc& doc : docs) {
            m_Docs[{doc.type, doc.member, doc.ordinal}] = &doc;
        }
    }

    // The doc of a type itself is filed under an empty member name with ordinal 0.
    const ScriptDoc* OfType(const TypeInfo& type) const { return Find(type.CppName(), "", 0); }

    const ScriptDoc* Of(const MemberInfo& member) const {
        if (!member.owner) {
            return nullptr;
        }
        // The ordinal tells overloads apart: it counts the members of the same name that the owner
        // declares earlier. For members A, B, A the second A gets 1. Members hidden from scripts
        // count too, so the numbers in the doc table must be made the same way.
        int ordinal = 0;
        for (const MemberInfo* other : member.owner->OwnMembers()) {
            if (other == &member) {
                return Find(member.owner->CppName(), member.name, ordinal);
            }
            ordinal += other->name == member.name ? 1 : 0;
        }
        return nullptr;
    }

    const ScriptDoc* OfValue(const TypeInfo& type, const std::string& name) const {
        return Find(type.CppName(), name, 0);
    }

    /// Notes what the declarations leave out, for the list of gaps.
    void Check(const std::string& where, const ScriptDoc* doc, size_t params) const {
        // Without a list to fill, the check costs nothing. With 0 for `params` the name test can't
        // fail, so fields and types are checked for a comment only; a missing doc on a function
        // with parameters adds both notes.
        if (!m_Gaps) {
            return;
        }
        std::vector<std::string> names = ParamNames(doc, params);
        if (std::any_of(names.begin(), names.end(), [](const auto& n) { return n.empty(); })) {
            m_Gaps->push_back(where + ": no parameter names");
        }
        if (!doc || !*doc->text) {
            m_Gaps->push_back(where + ": no comment");
        }
    }

    // Null turns the noting of gaps off. The list belongs to the caller, and the const Check can
    // still append to it because only the pointer is const there.
    std::vector<std::string>* m_Gaps = nullptr;

private:
    // Returns null for a member without an entry, so every caller tests the pointer before it
    // reads the text.
    const ScriptDoc* Find(const std::string& type, const std::string& member, int ordinal) const {
        auto found = m_Docs.find({type, member, ordinal});
        return found == m_Docs.end() ? nullptr : found->second;
    }

    std::map<std::tuple<std::string, std::string, int>, const ScriptDoc*> m_Docs;
};

/// A comment as `---` lines of at most 100 columns.
void WriteComment(std::ostream& out, std::string_view text, std::string_view indent = "") {
    // Fills lines greedily, breaking at spaces only. The width counts the indent, the three dashes
    // and the joining space: with no indent and 90 characters collected, a word of 6 makes exactly
    // 100 and stays, while a word of 7 starts a new line.
    constexpr size_t kWidth = 100;
    std::string line;
    auto flush = [&] {
        out << indent << "---" << line << "\n";
        line.clear();
    };
    while (!text.empty()) {
        size_t space = text.find(' ');
        std::string_view word = text.substr(0, space);
        // The test for an empty line keeps a word longer than the width from flushing a blank
        // comment line; such a word simply gets an overlong line of its own.
        if (!line.empty() && indent.size() + 3 + line.size() + 1 + word.size() > kWidth) {
            flush();
        }
        line += (line.empty() ? "" : " ") + std::string(word);
        // After the last word the view becomes empty, which ends the loop.
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    }
    if (!line.empty()) {
        flush();
    }
}

// A signature is written with numbered names, as in "fun(arg1: integer, arg2: string): boolean". A
// null or void result leaves the return part out.
std::string FunctionType(const Signature& signature) {
    std::string text = "fun(";
    for (size_t i = 0; i < signature.params.size(); ++i) {
        text += (i ? ", " : "") + Format("arg{}: {}", i + 1, LuaType(*signature.params[i]));
    }
    text += ")";
    if (signature.result && signature.result->kind != ValueKind::Void) {
        text += ": " + LuaType(*signature.result);
    }
    return text;
}

// Maps a native type to the annotation scripts see, recursing into elements, keys and tuple items.
// A type that isn't described has no class in the reference to point at, so enums fall back to
// "integer" and structs and objects to "userdata".
std::string LuaType(const ValueType& type) {
    switch (type.kind) {
    case ValueKind::Void:
        return "nil";
    case ValueKind::Bool:
        return "boolean";
    case ValueKind::Int8:
    case ValueKind::UInt8:
    case ValueKind::Int16:
    case ValueKind::UInt16:
    case ValueKind::Int32:
    case ValueKind::UInt32:
    case ValueKind::Int64:
    case ValueKind::UInt64:
        return "integer";
    case ValueKind::Float:
    case ValueKind::Double:
        return "number";
    case ValueKind::String:
    case ValueKind::Bytes:
        return "string";
    case ValueKind::Enum:
        return type.Described()->IsDescribed() ? type.Described()->ScriptName() : "integer";
    case ValueKind::Struct:
        return type.Described()->IsDescribed() ? type.Described()->ScriptName() : "userdata";
    case ValueKind::Object:
    case ValueKind::Handle:
    case ValueKind::Interface:
        // References to objects, handles and interfaces are marked as possibly nil, unlike
        // structs, which are written without the mark.
        return (type.Described()->IsDescribed() ? type.Described()->ScriptName() : "userdata") +
               "?";
    case ValueKind::List:
        return "List<" + LuaType(*type.element) + ">";
    case ValueKind::Map:
        return "Map<" + LuaType(*type.key) + ", " + LuaType(*type.element) + ">";
    case ValueKind::Optional: {
        std::string inner = LuaType(*type.element);
        // An optional object already ends in "?" from the case above, so a second one is not
        // added: an optional list gives "List<integer>?", an optional object just "Name?".
        return inner.ends_with("?") ? inner : inner + "?";
    }
    case ValueKind::Function:
        // The parentheses make the "?" cover the whole function; without them it would read as
        // part of the return type.
        return "(" + FunctionType(type.function->signature()) + ")?";
    case ValueKind::Event:
        return "Event<" + FunctionType(type.event->signature()) + ">";
    case ValueKind::Script:
        return "any";
    // Items are numbered from 1, so an integer and a string give "{ Item1: integer, Item2: string
    // }".
    case ValueKind::Tuple: {
        std::string text = "{ ";
        auto items = type.tuple->items();
        for (size_t i = 0; i < items.size(); ++i) {
            text += (i ? ", " : "") + Format("Item{}: {}", i + 1, LuaType(*items[i]));
        }
        return text + " }";
    }
    case ValueKind::Type:
        return "table";
    }
    // Reached only by a kind that no case above handles.
    return "any";
}

bool Visible(const MemberInfo& member) {
    return member.Has(Script);
}

// Tells the members written as fields from the callable ones.
bool IsAccessor(const MemberInfo& member) {
    return member.kind == MemberKind::Field || member.kind == MemberKind::Property;
}

/// Parameters as scripts pass them: out parameters are results instead.
struct Shape {
    // A trailing "?" here is annotation syntax and has to be cut off before the name can stand in
    // a Lua parameter list.
    std::vector<std::pair<std::string, std::string>> params; ///< name (with ? when optional), type
    std::vector<std::string> results;
};

// Splits the native parameters into what a script passes and what it gets back. The return value
// comes first in the results, followed by out and in-out parameters in declaration order: a bool
// function with an in `key` and an out integer has the parameter `key` and the results "boolean",
// "integer". `skip` leaves out that many leading parameters, such as the receiver of an extension.
Shape ShapeOf(const MemberInfo& member, size_t skip, const ScriptDoc* doc) {
    Shape shape;
    std::vector<std::string> names = ParamNames(doc, member.params.size());
    if (member.result && member.result->kind != ValueKind::Void) {
        shape.results.push_back(LuaType(*member.result));
    }
    for (size_t i = skip; i < member.params.size(); ++i) {
        const ParamInfo& param = member.params[i];
        // Names are looked up by native position but fallback numbers count from the first
        // parameter kept: with `skip` 1, an unnamed parameter at index 1 becomes "arg1".
        std::string name = names[i].empty() ? Format("arg{}", i + 1 - skip) : names[i];
        switch (param.mode) {
        case ParamMode::Out:
            shape.results.push_back(LuaType(*param.type));
            // Here `continue` moves on to the next parameter and so passes over the line after the
            // switch that would list this one as an argument; `break` would reach it.
            continue;
        case ParamMode::Rest:
            // The annotation of a variadic gives the type of one argument, so the element type is
            // used, not the list. The parameter type must therefore have an element.
            shape.params.emplace_back("...", LuaType(*param.type->element));
            continue;
        case ParamMode::InOut:
            // An in-out parameter is both passed and returned, so it is added to the results and
            // then falls out of the switch to be added to the arguments too.
            shape.results.push_back(LuaType(*param.type));
            break;
        case ParamMode::In:
            break;
        }
        shape.params.emplace_back(param.defaultValue ? name + "?" : name, LuaType(*param.type));
    }
    return shape;
}

// Puts a whole signature on one line, for example "---@overload fun(self: Name, a: integer):
// boolean, string". An empty `self` is for calls without a receiver, namely static functions and
// constructors.
std::string OverloadLine(const Shape& shape, const std::string& self) {
    std::string text = "---@overload fun(";
    bool first = true;
    if (!self.empty()) {
        text += "self: " + self;
        first = false;
    }
    for (const auto& [name, type] : shape.params) {
        text += (first ? "" : ", ") + name + ": " + type;
        first = false;
    }
    text += ")";
    for (size_t i = 0; i < shape.results.size(); ++i) {
        text += (i ? ", " : ": ") + shape.results[i];
    }
    return text + "\n";
}

// Lua has one function per name, so the first overload becomes the function statement and the
// others become overload lines above it. `overloads` must not be empty. Only the first overload's
// comment is written, though each one is checked for gaps.
void WriteFunction(std::ostream& out, const DocIndex& docs, const std::string& table,
                   const std::string& name, const std::vector<const MemberInfo*>& overloads,
                   bool asMethod, const std::string& selfType, size_t skip) {
    const ScriptDoc* doc = docs.Of(*overloads.front());
    for (const MemberInfo* overload : overloads) {
        docs.Check(table + "." + name, docs.Of(*overload), overload->params.size());
    }
    if (doc && *doc->text) {
        WriteComment(out, doc->text);
    }
    for (size_t i = 1; i < overloads.size(); ++i) {
        // Decided per overload, since static and instance functions may share a name. The line has
        // no colon to imply a receiver, so an instance method must name its self type.
        bool method = overloads[i]->kind == MemberKind::Method && !overloads[i]->IsStatic();
        out << OverloadLine(ShapeOf(*overloads[i], method ? 0 : skip, docs.Of(*overloads[i])),
                            method ? selfType : "");
    }
    Shape shape = ShapeOf(*overloads.front(), skip, doc);
    std::string names;
    for (const auto& [param, type] : shape.params) {
        // The "?" stays in the annotation but is removed for the function statement, where it
        // would be a syntax error.
        std::string bare = param.ends_with("?") ? param.substr(0, param.size() - 1) : param;
        out << "---@param " << param << " " << type << "\n";
        names += (names.empty() ? "" : ", ") + bare;
    }
    for (const std::string& result : shape.results) {
        out << "---@return " << result << "\n";
    }
    // The colon form declares `self` implicitly, which is why it never appears among the
    // parameters.
    out << "function " << table << (asMethod ? ":" : ".") << name << "(" << names << ") end\n";
}

/// Names of the members in declaration order, each once.
std::vector<std::string> OwnNames(const TypeInfo& type) {
    // The set only remembers what was seen; the vector keeps declaration order, so overloads that
    // are declared apart are still gathered at the place of the first.
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const MemberInfo* member : type.OwnMembers()) {
        if (Visible(*member) && seen.insert(member->name).second) {
            names.push_back(member->name);
        }
    }
    return names;
}

// Keeps declaration order, so the front is the overload that WriteFunction writes in full. For a
// name from OwnNames the result is never empty, because both apply the same visibility test.
std::vector<const MemberInfo*> OwnNamed(const TypeInfo& type, const std::string& name) {
    std::vector<const MemberInfo*> members;
    for (const MemberInfo* member : type.OwnMembers()) {
        if (Visible(*member) && member->name == name) {
            members.push_back(member);
        }
    }
    return members;
}

bool HasVisible(const TypeInfo& type) {
    return std::any_of(type.Members().begin(), type.Members().end(),
                       [](const MemberInfo* member) { return Visible(*member); });
}

void WriteTypeComment(std::ostream& out, const DocIndex& docs, const TypeInfo& type) {
    // Zero parameters limits the check to a missing comment.
    docs.Check(type.ScriptName(), docs.OfType(type), 0);
    if (const ScriptDoc* doc = docs.OfType(type); doc && *doc->text) {
        WriteComment(out, doc->text);
    }
}

void WriteEnum(std::ostream& out, const DocIndex& docs, const TypeInfo& type) {
    out << "\n";
    WriteTypeComment(out, docs, type);
    // The script name may be dotted, so this is an assignment into a table that must have been
    // written earlier; WriteScriptReference sees to that.
    out << "---@enum " << type.ScriptName() << "\n" << type.ScriptName() << " = {\n";
    for (const EnumMember& member : type.EnumMembers()) {
        if (const ScriptDoc* doc = docs.OfValue(type, member.name); doc && *doc->text) {
            WriteComment(out, doc->text, "    ");
        }
        out << "    " << member.name << " = " << member.value << ",\n";
    }
    out << "}\n";
}

// The class, field and constructor overload annotations must stay in one unbroken block directly
// above the table assignment, because annotations attach to the statement that follows them.
// Functions come after it, since they are defined on that table.
void WriteClass(std::ostream& out, const DocIndex& docs, const TypeInfo& type,
                const std::vector<const MemberInfo*>& extensions) {
    const std::string& name = type.ScriptName();
    out << "\n";
    WriteTypeComment(out, docs, type);
    out << "---@class " << name;
    std::vector<std::string> bases;
    // Bases and interfaces that aren't described are left out, as their names would refer to no
    // class in the output.
    if (type.Base() && type.Base()->IsDescribed()) {
        bases.push_back(type.Base()->ScriptName());
    }
    for (const TypeInfo* face : type.Interfaces()) {
        if (face->IsDescribed()) {
            bases.push_back(face->ScriptName());
        }
    }
    for (size_t i = 0; i < bases.size(); ++i) {
        out << (i ? ", " : " : ") << bases[i];
    }
    out << "\n";
    for (const MemberInfo* member : type.OwnMembers()) {
        if (Visible(*member) && IsAccessor(*member)) {
            out << "---@field " << member->name << " " << LuaType(*member->valueType);
            const ScriptDoc* doc = docs.Of(*member);
            docs.Check(name + "." + member->name, doc, 0);
            if (doc && *doc->text) {
                // The comment shares the line of its field, so it is not wrapped as other comments
                // are.
                out << " " << doc->text;
            }
            out << "\n";
        }
    }
    for (const MemberInfo* member : type.OwnMembers()) {
        if (Visible(*member) && member->kind == MemberKind::Constructor) {
            docs.Check(name + "(...)", docs.Of(*member), member->params.size());
            Shape shape = ShapeOf(*member, 0, docs.Of(*member));
            // A constructor reports no useful result of its own, so the results are replaced by
            // the type being made. The overload makes the class table itself callable, as in
            // Name(...).
            shape.results = {name};
            out << OverloadLine(shape, "");
        }
    }
    out << name << " = {}\n";

    for (const std::string& memberName : OwnNames(type)) {
        auto members = OwnNamed(type, memberName);
        // Fields, properties and constructors were written above. The first declaration of a name
        // decides, so a name that starts as a field gets no function.
        if (members.front()->kind != MemberKind::Method) {
            continue;
        }
        bool method = !members.front()->IsStatic();
        out << "\n";
        WriteFunction(out, docs, name, memberName, members, method, name, 0);
    }
    // Extensions are declared on another type but written as methods of this one; skipping one
    // parameter drops the receiver, which the colon supplies. Their docs are still found, because
    // the lookup goes through the member's own owner.
    for (const MemberInfo* extension : extensions) {
        out << "\n";
        WriteFunction(out, docs, name, extension->name, {extension}, true, name, 1);
    }
}

/// Whether the reference and the checker show a type.
bool Exposed(const TypeInfo& type) {
    // Classes, interfaces and enums are shown even when empty; types of another kind need at least
    // one member that scripts can see.
    return type.Kind() == TypeKind::Class || type.Kind() == TypeKind::Interface ||
           type.Kind() == TypeKind::Enum || HasVisible(type);
}

/// One name of the checker's configuration and the names under it.
struct GlobalNode {
    // An ordered map makes the output sorted by name, hence the same from run to run for the same
    // globals.
    std::map<std::string, GlobalNode> fields;
    bool writable = false;
    bool open = false; ///< Any field is allowed: a table whose keys are not all known.
};

// Walks a dotted name from the root and creates the nodes that are missing: "A.B" ends at the node
// B inside the fields of A. The reference stays valid while more names are added, since map nodes
// don't move.
GlobalNode& NodeAt(GlobalNode& root, std::string_view dotted) {
    GlobalNode* node = &root;
    size_t start = 0;
    while (true) {
        size_t dot = dotted.find('.', start);
        // On the last part `dot` is npos, and the huge length that results is clamped to the end
        // of the string.
        node = &node->fields[std::string(dotted.substr(start, dot - start))];
        if (dot == std::string_view::npos) {
            return *node;
        }
        start = dot + 1;
    }
}

void AddType(GlobalNode& root, const TypeInfo& type) {
    GlobalNode& node = NodeAt(root, type.ScriptName());
    for (const EnumMember& member : type.EnumMembers()) {
        // The lookup alone creates the entry; a value of an enum is neither writable nor has
        // fields.
        node.fields[member.name];
    }
    for (const MemberInfo* member : type.Members()) {
        if (Visible(*member)) {
            GlobalNode& field = node.fields[member->name];
            // Members with the same name share a node, so flags are only ever turned on. Writable
            // means assignable on the type's own table, which holds for static accessors only; an
            // instance field is set on an object, not here.
            field.writable = field.writable ||
                             (IsAccessor(*member) && member->IsStatic() && member->IsWritable());
            // A value's own members depend on what it holds at run time.
            field.open = field.open || IsAccessor(*member);
        }
    }
}

/// The string keys of the table on top of the stack.
std::set<std::string> KeysOf(lua_State* L) {
    std::set<std::string> keys;
    // A nil key starts the traversal. When lua_next returns 0 it has already removed the last key,
    // so the table is on top again.
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        // The type is tested first because lua_tostring would turn a number key into a string in
        // place, and lua_next would then lose its position.
        if (lua_type(L, -2) == LUA_TSTRING) {
            keys.insert(lua_tostring(L, -2));
        }
        // Removes the value but leaves the key, which the next lua_next call needs.
        lua_pop(L, 1);
    }
    return keys;
}

std::set<std::string> GlobalsOf(lua_State* L) {
    lua_pushglobaltable(L);
    std::set<std::string> keys = KeysOf(L);
    lua_pop(L, 1);
    return keys;
}

/// A plain table's keys, one level down; a deeper table takes any field.
void AddTable(lua_State* L, GlobalNode& node) {
    // Expects the table on top of the stack. A metatable may supply keys that a traversal doesn't
    // see, so such a table accepts any field. It is pushed only when there is one, hence the
    // conditional pop.
    node.open = lua_getmetatable(L, -1) != 0;
    if (node.open) {
        lua_pop(L, 1);
    }
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING) {
            GlobalNode& field = node.fields[lua_tostring(L, -2)];
            // Nested tables are not entered, which also keeps a table that refers to itself from
            // causing endless recursion.
            field.open = lua_type(L, -1) == LUA_TTABLE;
        }
        lua_pop(L, 1);
    }
}

// Tells whether a key can be written bare in a table constructor. Names such as "end" or "2d"
// can't, and WriteNode puts them in brackets and quotes.
bool IsIdentifier(const std::string& name) {
    static const std::set<std::string> keywords = {
        "and",      "break",  "do",   "else", "elseif", "end",  "false", "for",
        "function", "goto",   "if",   "in",   "local",  "nil",  "not",   "or",
        "repeat",   "return", "then", "true", "until",  "while"};
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) ||
        keywords.contains(name)) {
        return false;
    }
    // The cast matters for bytes above 127: isalnum is undefined for negative values, which a
    // signed char would give.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

// Writes one entry and recurses for its fields. An open leaf gives "Name = {other_fields = true,
// },"; the comma before the brace is valid Lua.
void WriteNode(std::ostream& out, const std::string& name, const GlobalNode& node, int depth) {
    std::string indent(static_cast<size_t>(depth) * 4, ' ');
    out << indent << (IsIdentifier(name) ? name : "[\"" + name + "\"]") << " = {";
    if (node.writable) {
        out << "read_only = false, ";
    }
    if (node.open) {
        out << "other_fields = true, ";
    }
    if (node.fields.empty()) {
        out << "},\n";
        return;
    }
    out << "fields = {\n";
    for (const auto& [fieldName, field] : node.fields) {
        WriteNode(out, fieldName, field, depth + 1);
    }
    // The first brace closes the list of fields, the second the entry itself.
    out << indent << "}},\n";
}

} // namespace

void WriteScriptGlobals(std::ostream& out, std::string_view name, LuaState& state,
                        LuaState* baseline) {
    std::set<std::string> known;
    {
        // A fresh state with just the standard libraries tells which globals are Lua's own. The
        // names are copied into strings, so the state can be closed before they are used.
        lua_State* bare = luaL_newstate();
        if (bare == nullptr) {
            throw ScriptError("out of memory while opening a script state");
        }
        luaL_openlibs(bare);
        known = GlobalsOf(bare);
        lua_close(bare);
    }
    if (baseline) {
        // Whatever the baseline state already defines is left out as well, so that only what
        // `state` adds is written. A null baseline leaves just the standard names out.
        known.merge(GlobalsOf(baseline->Raw()));
    }
    GlobalNode root;
    Registry& registry = Registry::Instance();
    registry.Finish();
    lua_State* L = state.Raw();
    // Iterates over a copy of the names, so looking up globals inside the loop can't disturb a
    // traversal of the global table.
    for (const std::string& global : GlobalsOf(L)) {
        if (known.contains(global)) {
            continue;
        }
        GlobalNode& node = root.fields[global];
        lua_getglobal(L, global.c_str());
        if (lua_type(L, -1) == LUA_TTABLE) {
            AddTable(L, node);
        }
        lua_pop(L, 1);
    }
    // Described types are written from the registry: their tables fill in on first use.
    for (const TypeInfo* type : registry.Types()) {
        const std::string& script = type->ScriptName();
        // Only the first part of the name is tested: "A.B" is written if A is among the globals
        // kept above. A type whose root is missing from the state or was filtered out as known is
        // passed over.
        if (Exposed(*type) && root.fields.contains(script.substr(0, script.find('.')))) {
            GlobalNode& node = NodeAt(root, script);
            // AddTable may have opened this node because of a metatable or nesting. The registry
            // lists the members in full, so it is closed again and unknown fields can be reported.
            node.open = false;
            AddType(root, *type);
        }
    }
    // Writes one entry of a larger table, indented to fit; the caller supplies what surrounds it.
    // Depth 2 places the globals one level inside.
    out << "    " << name << " = {read_globals = {\n";
    for (const auto& [global, node] : root.fields) {
        WriteNode(out, global, node, 2);
    }
    out << "    }},\n";
}

void WriteScriptReference(std::ostream& out, std::span<const ScriptDoc> docTable,
                          std::vector<std::string>* gaps) {
    DocIndex docs(docTable);
    docs.m_Gaps = gaps;
    Registry& registry = Registry::Instance();
    registry.Finish();
    std::vector<const TypeInfo*> types;
    for (const TypeInfo* type : registry.Types()) {
        if (Exposed(*type)) {
            types.push_back(type);
        }
    }
    // Besides a stable order this puts an owner before what is nested in it, since "A" sorts
    // before "A.B"; the stubs need that because "A.B = {}" assigns into A.
    std::sort(types.begin(), types.end(), [](const TypeInfo* a, const TypeInfo* b) {
        return a->ScriptName() < b->ScriptName();
    });

    // Groups extension functions by the type of their first parameter, before any class is
    // written, because target and owner may come in either order. It is keyed by address but only
    // searched, so addresses don't affect the output.
    std::map<const TypeInfo*, std::vector<const MemberInfo*>> extensions;
    for (const TypeInfo* type : types) {
        for (const MemberInfo* member : type->OwnMembers()) {
            if (Visible(*member) && member->Has(Extension) && member->IsStatic() &&
                !member->params.empty()) {
                // A first parameter without a type description has no class to attach the function
                // to.
                if (const TypeInfo* target = member->params.front().type->Described()) {
                    extensions[target].push_back(member);
                }
            }
        }
    }

    out << kPreamble;
    // All type names are gathered first, so that a prefix which is itself a type is left for its
    // own entry and not written as a bare table.
    std::set<std::string> names;
    for (const TypeInfo* type : types) {
        names.insert(type->ScriptName());
    }
    std::set<std::string> tables;
    for (const TypeInfo* type : types) {
        // Tables on the way to a dotted name that no type owns.
        const std::string& name = type->ScriptName();
        // Visits each proper prefix from the outside in: "A.B.C" gives "A", then "A.B". The second
        // set makes sure that a prefix shared by several types is created once, as a repeated "A =
        // {}" would replace the table.
        for (size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.', dot + 1)) {
            std::string prefix = name.substr(0, dot);
            if (!names.contains(prefix) && tables.insert(prefix).second) {
                out << "\n" << prefix << " = {}\n";
            }
        }
        if (type->Kind() == TypeKind::Enum) {
            WriteEnum(out, docs, *type);
        } else {
            auto found = extensions.find(type);
            WriteClass(out, docs, *type,
                       found == extensions.end() ? std::vector<const MemberInfo*>()
                                                 : found->second);
        }
    }
}

} // namespace Vantor
