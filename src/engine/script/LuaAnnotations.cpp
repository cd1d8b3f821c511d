#include "engine/script/LuaAnnotations.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <set>

#include "engine/reflect/Event.h"
#include "engine/reflect/Registry.h"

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

std::string LuaType(const ValueType& type);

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
        return (type.Described()->IsDescribed() ? type.Described()->ScriptName() : "userdata") +
               "?";
    case ValueKind::List:
        return "List<" + LuaType(*type.element) + ">";
    case ValueKind::Map:
        return "Map<" + LuaType(*type.key) + ", " + LuaType(*type.element) + ">";
    case ValueKind::Optional: {
        std::string inner = LuaType(*type.element);
        return inner.ends_with("?") ? inner : inner + "?";
    }
    case ValueKind::Function:
        return "(" + FunctionType(type.function->signature()) + ")?";
    case ValueKind::Event:
        return "Event<" + FunctionType(type.event->signature()) + ">";
    case ValueKind::Script:
        return "any";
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
    return "any";
}

bool Visible(const MemberInfo& member) {
    return member.Has(Script);
}

bool IsAccessor(const MemberInfo& member) {
    return member.kind == MemberKind::Field || member.kind == MemberKind::Property;
}

/// Parameters as scripts pass them: out parameters are results instead.
struct Shape {
    std::vector<std::pair<std::string, std::string>> params; ///< name (with ? when optional), type
    std::vector<std::string> results;
};

Shape ShapeOf(const MemberInfo& member, size_t skip) {
    Shape shape;
    if (member.result && member.result->kind != ValueKind::Void) {
        shape.results.push_back(LuaType(*member.result));
    }
    for (size_t i = skip; i < member.params.size(); ++i) {
        const ParamInfo& param = member.params[i];
        std::string name = Format("arg{}", i + 1 - skip);
        switch (param.mode) {
        case ParamMode::Out:
            shape.results.push_back(LuaType(*param.type));
            continue;
        case ParamMode::Rest:
            shape.params.emplace_back("...", LuaType(*param.type->element));
            continue;
        case ParamMode::InOut:
            shape.results.push_back(LuaType(*param.type));
            break;
        case ParamMode::In:
            break;
        }
        shape.params.emplace_back(param.defaultValue ? name + "?" : name, LuaType(*param.type));
    }
    return shape;
}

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

void WriteFunction(std::ostream& out, const std::string& table, const std::string& name,
                   const std::vector<const MemberInfo*>& overloads, bool asMethod,
                   const std::string& selfType, size_t skip) {
    for (size_t i = 1; i < overloads.size(); ++i) {
        bool method = overloads[i]->kind == MemberKind::Method && !overloads[i]->IsStatic();
        out << OverloadLine(ShapeOf(*overloads[i], method ? 0 : skip), method ? selfType : "");
    }
    Shape shape = ShapeOf(*overloads.front(), skip);
    std::string names;
    for (const auto& [param, type] : shape.params) {
        std::string bare = param.ends_with("?") ? param.substr(0, param.size() - 1) : param;
        out << "---@param " << param << " " << type << "\n";
        names += (names.empty() ? "" : ", ") + bare;
    }
    for (const std::string& result : shape.results) {
        out << "---@return " << result << "\n";
    }
    out << "function " << table << (asMethod ? ":" : ".") << name << "(" << names << ") end\n";
}

/// Names of the members in declaration order, each once.
std::vector<std::string> OwnNames(const TypeInfo& type) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const MemberInfo* member : type.OwnMembers()) {
        if (Visible(*member) && seen.insert(member->name).second) {
            names.push_back(member->name);
        }
    }
    return names;
}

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

void WriteEnum(std::ostream& out, const TypeInfo& type) {
    out << "\n---@enum " << type.ScriptName() << "\n" << type.ScriptName() << " = {\n";
    for (const EnumMember& member : type.EnumMembers()) {
        out << "    " << member.name << " = " << member.value << ",\n";
    }
    out << "}\n";
}

void WriteClass(std::ostream& out, const TypeInfo& type,
                const std::vector<const MemberInfo*>& extensions) {
    const std::string& name = type.ScriptName();
    out << "\n---@class " << name;
    std::vector<std::string> bases;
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
            out << "---@field " << member->name << " " << LuaType(*member->valueType) << "\n";
        }
    }
    for (const MemberInfo* member : type.OwnMembers()) {
        if (Visible(*member) && member->kind == MemberKind::Constructor) {
            Shape shape = ShapeOf(*member, 0);
            shape.results = {name};
            out << OverloadLine(shape, "");
        }
    }
    out << name << " = {}\n";

    for (const std::string& memberName : OwnNames(type)) {
        auto members = OwnNamed(type, memberName);
        if (members.front()->kind != MemberKind::Method) {
            continue;
        }
        bool method = !members.front()->IsStatic();
        out << "\n";
        WriteFunction(out, name, memberName, members, method, name, 0);
    }
    for (const MemberInfo* extension : extensions) {
        out << "\n";
        WriteFunction(out, name, extension->name, {extension}, true, name, 1);
    }
}

} // namespace

void WriteScriptReference(std::ostream& out) {
    Registry& registry = Registry::Instance();
    registry.Finish();
    std::vector<const TypeInfo*> types;
    for (const TypeInfo* type : registry.Types()) {
        bool exposed = type->Kind() == TypeKind::Class || type->Kind() == TypeKind::Interface ||
                       type->Kind() == TypeKind::Enum || HasVisible(*type);
        if (exposed) {
            types.push_back(type);
        }
    }
    std::sort(types.begin(), types.end(), [](const TypeInfo* a, const TypeInfo* b) {
        return a->ScriptName() < b->ScriptName();
    });

    std::map<const TypeInfo*, std::vector<const MemberInfo*>> extensions;
    for (const TypeInfo* type : types) {
        for (const MemberInfo* member : type->OwnMembers()) {
            if (Visible(*member) && member->Has(Extension) && member->IsStatic() &&
                !member->params.empty()) {
                if (const TypeInfo* target = member->params.front().type->Described()) {
                    extensions[target].push_back(member);
                }
            }
        }
    }

    out << kPreamble;
    std::set<std::string> names;
    for (const TypeInfo* type : types) {
        names.insert(type->ScriptName());
    }
    std::set<std::string> tables;
    for (const TypeInfo* type : types) {
        // Tables on the way to a dotted name that no type owns.
        const std::string& name = type->ScriptName();
        for (size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.', dot + 1)) {
            std::string prefix = name.substr(0, dot);
            if (!names.contains(prefix) && tables.insert(prefix).second) {
                out << "\n" << prefix << " = {}\n";
            }
        }
        if (type->Kind() == TypeKind::Enum) {
            WriteEnum(out, *type);
        } else {
            auto found = extensions.find(type);
            WriteClass(out, *type,
                       found == extensions.end() ? std::vector<const MemberInfo*>()
                                                 : found->second);
        }
    }
}

} // namespace Vantor
