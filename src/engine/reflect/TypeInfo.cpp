/*
 * Turns the raw facts about a C++ type into tables that answer questions about it at run time. A
 * description starts with its names, gathers members through `AddMember`, and is then flattened by
 * `Finish`, which merges the tables of its base and interfaces into its own. `IsA` and the member
 * look-ups read those merged tables, so they give full answers only after `Finish`. The index by
 * name is the one table built later, by the first look-up, under a lock. Values are reached
 * through function pointers held in each `MemberInfo`, with errors raised when no route exists.
 */
#include "engine/reflect/TypeInfo.h"

#include <cxxabi.h>

#include "engine/core/Format.h"

namespace Vantor {

namespace {

/// "Vantor::Outer::Inner" -> the pieces between top-level "::", template arguments kept whole.
std::vector<std::string> SplitScopes(std::string_view name) {
    std::vector<std::string> scopes;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        // Separators count only at depth 0, so "A::B<C::D>" gives "A" and "B<C::D>".
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            scopes.emplace_back(name.substr(start, i - start));
            // The next piece starts after both colons; the extra step of `i` keeps the second
            // colon from being examined again.
            start = i + 2;
            ++i;
        }
    }
    // The last piece is added even when empty, so the result has at least one element and the
    // constructor may call `back()`.
    scopes.emplace_back(name.substr(start));
    return scopes;
}

} // namespace

TypeInfo::TypeInfo(const std::type_info& cppType, std::string cppName)
    : m_CppType(&cppType)
    , m_CppName(std::move(cppName)) {
    // Reads `m_CppName` because the `cppName` parameter has already been moved from.
    auto scopes = SplitScopes(m_CppName);
    m_Name = scopes.back();
    for (const auto& scope : scopes) {
        if (!m_FullName.empty()) {
            m_FullName += '.';
        }
        m_FullName += scope;
    }
    m_ScriptName = m_Name;
}

// Counts up to the first default, skipping outputs: for (In a, Out b, In c with a default) it
// gives 1, while `MaxArguments` gives 2.
int MemberInfo::MinArguments() const {
    int count = 0;
    for (const ParamInfo& param : params) {
        if (param.mode == ParamMode::Out || param.mode == ParamMode::Rest) {
            continue;
        }
        if (param.defaultValue) {
            break;
        }
        ++count;
    }
    return count;
}

int MemberInfo::MaxArguments() const {
    int count = 0;
    for (const ParamInfo& param : params) {
        if (param.mode == ParamMode::Rest) {
            return -1;
        }
        if (param.mode != ParamMode::Out) {
            ++count;
        }
    }
    return count;
}

// An address wins over a getter; the value is assigned, not constructed, which is why `out` must
// already hold one.
void MemberInfo::Read(void* self, void* out) const {
    if (address) {
        valueType->assign(out, address(*this, self));
    } else if (get) {
        get(*this, self, out);
    } else {
        throw InvalidOperationError(Format("{} is write-only", name));
    }
}

void MemberInfo::Write(void* self, const void* in) const {
    // Checked before the address, since a read-only field has an address too and would otherwise
    // be written.
    if (Has(ReadOnly)) {
        throw InvalidOperationError(Format("{} is read-only", name));
    }
    if (address) {
        valueType->assign(address(*this, self), in);
    } else if (set) {
        set(*this, self, in);
    } else {
        throw InvalidOperationError(Format("{} is read-only", name));
    }
}

bool TypeInfo::IsA(const TypeInfo& other) const noexcept {
    if (&other == this) {
        return true;
    }
    if (other.m_Kind == TypeKind::Interface) {
        return std::find(m_AllInterfaces.begin(), m_AllInterfaces.end(), &other) !=
               m_AllInterfaces.end();
    }
    // A class sits at the same index in the chain of every class derived from it, so one
    // comparison is enough. With chain [A, B, C], asking about B (chain length 2) tests index 1.
    // An unfinished `other` has an empty chain and matches only itself.
    size_t depth = other.m_Chain.size();
    return depth != 0 && depth <= m_Chain.size() && m_Chain[depth - 1] == &other;
}

Ref<Object> TypeInfo::Create() const {
    if (!CanCreate()) {
        throw InvalidOperationError(Format("{} cannot be created", m_FullName));
    }
    return m_Create();
}

Ref<Object> TypeInfo::Create(bool nonPublic) const {
    // The public factory is preferred; the non-public one is used only when asked for and no
    // public one exists.
    if (!nonPublic || m_Create != nullptr) {
        return Create();
    }
    if (!CanCreate(true)) {
        throw InvalidOperationError(Format("{} cannot be created", m_FullName));
    }
    return m_CreateNonPublic();
}

std::span<const MemberInfo* const> TypeInfo::FindMembers(std::string_view name) const {
    // The acquire pairs with the release store in `IndexMembersByName`, so a thread that sees true
    // also sees the filled map and can read it without the lock.
    if (!m_ByNameIndexed.load(std::memory_order_acquire)) {
        IndexMembersByName();
    }
    auto found = m_ByName.find(name);
    if (found == m_ByName.end()) {
        return {};
    }
    // The span points into the map's own vector and lasts until `Finish` clears the map.
    return found->second;
}

void TypeInfo::IndexMembersByName() const {
    std::lock_guard lock(m_ByNameIndexing);
    // Another thread may have built the index while this one waited for the lock; filling it twice
    // would repeat members.
    if (m_ByNameIndexed.load(std::memory_order_relaxed)) {
        return;
    }
    for (const MemberInfo* member : m_AllMembers) {
        // The key is a view of the member's own name, so that name must not change once indexed.
        auto& overloads = m_ByName[member->name];
        // A derived class's member hides the base's of the same shape; overloads that differ
        // in their argument count stay visible together.
        bool hidden = std::any_of(overloads.begin(), overloads.end(), [&](const MemberInfo* own) {
            return own->owner != member->owner &&
                   (own->kind != MemberKind::Method || member->kind != MemberKind::Method ||
                    own->params.size() == member->params.size());
        });
        // Own members come first in `m_AllMembers`, so the derived one is in place before the
        // base's is tested. With an own `F(a)` and a base `F(a)` and `F(a, b)`, the list keeps the
        // own `F(a)` and the base `F(a, b)`.
        if (!hidden) {
            overloads.push_back(member);
        }
    }
    m_ByNameIndexed.store(true, std::memory_order_release);
}

const MemberInfo* TypeInfo::FindMember(std::string_view name) const {
    auto members = FindMembers(name);
    return members.empty() ? nullptr : members.front();
}

const EnumMember* TypeInfo::FindEnumMember(std::string_view name) const {
    for (const EnumMember& member : m_EnumMembers) {
        if (member.name == name) {
            return &member;
        }
    }
    return nullptr;
}

// When several names share a value, the earliest in the list is returned.
const EnumMember* TypeInfo::FindEnumValue(int64_t value) const {
    for (const EnumMember& member : m_EnumMembers) {
        if (member.value == value) {
            return &member;
        }
    }
    return nullptr;
}

int64_t TypeInfo::ReadEnum(const void* at) const {
    // An unsigned enumeration's large values stay positive.
    bool isSigned = m_Value->isSigned;
    // Storage of byte 0xFF reads as 255 when unsigned and as -1 when signed.
    switch (m_Value->size) {
    case 1:
        return isSigned ? int64_t(*static_cast<const int8_t*>(at))
                        : int64_t(*static_cast<const uint8_t*>(at));
    case 2:
        return isSigned ? int64_t(*static_cast<const int16_t*>(at))
                        : int64_t(*static_cast<const uint16_t*>(at));
    case 4:
        return isSigned ? int64_t(*static_cast<const int32_t*>(at))
                        : int64_t(*static_cast<const uint32_t*>(at));
    default:
        return *static_cast<const int64_t*>(at);
    }
}

void TypeInfo::WriteEnum(void* at, int64_t value) const {
    // Signedness does not matter here, as narrowing keeps the same low bits either way. A value
    // too large for the storage loses its high bits: 256 in one byte becomes 0.
    switch (m_Value->size) {
    case 1:
        *static_cast<int8_t*>(at) = static_cast<int8_t>(value);
        break;
    case 2:
        *static_cast<int16_t*>(at) = static_cast<int16_t>(value);
        break;
    case 4:
        *static_cast<int32_t*>(at) = static_cast<int32_t>(value);
        break;
    default:
        *static_cast<int64_t*>(at) = value;
        break;
    }
}

void* TypeInfo::CastObject(Object* object) const {
    if (object == nullptr) {
        return nullptr;
    }
    if (m_CastObject) {
        return m_CastObject(object);
    }
    // Without a cast function the result is the `Object` pointer itself, unadjusted.
    return object->GetType().IsA(*this) ? object : nullptr;
}

void TypeInfo::AddMember(std::unique_ptr<MemberInfo> member) {
    // The raw pointer is taken before ownership moves to `m_Storage`; it stays valid as the
    // vectors grow because the member itself lives on the heap.
    m_OwnMembers.push_back(member.get());
    m_Storage.push_back(std::move(member));
}

void TypeInfo::Finish() {
    // Bases are finished first by the registry, so their tables are complete here.
    m_Chain.clear();
    if (m_Base) {
        m_Chain = m_Base->m_Chain;
    }
    m_Chain.push_back(this);

    m_AllInterfaces.clear();
    if (m_Base) {
        m_AllInterfaces = m_Base->m_AllInterfaces;
    }
    // Interfaces must be finished too, as their chains and member tables are copied here. Walking
    // the chain also brings in the interfaces they extend, and the search drops repeats.
    for (const TypeInfo* face : m_Interfaces) {
        for (const TypeInfo* inherited : face->m_Chain) {
            if (std::find(m_AllInterfaces.begin(), m_AllInterfaces.end(), inherited) ==
                m_AllInterfaces.end()) {
                m_AllInterfaces.push_back(inherited);
            }
        }
    }

    // The order own, base, interfaces is what makes `FindMember` return the most derived member
    // and lets hiding work.
    m_AllMembers = m_OwnMembers;
    if (m_Base) {
        m_AllMembers.insert(m_AllMembers.end(), m_Base->m_AllMembers.begin(),
                            m_Base->m_AllMembers.end());
    }
    for (const TypeInfo* face : m_Interfaces) {
        m_AllMembers.insert(m_AllMembers.end(), face->m_AllMembers.begin(),
                            face->m_AllMembers.end());
    }
    // A rebuilt member table makes the old index stale, so the next look-up builds it anew.
    m_ByName.clear();
    m_ByNameIndexed.store(false, std::memory_order_release);

    m_StoredFields.clear();
    if (m_Base) {
        // Base first, unlike `m_AllMembers`, because this order is that of stored files.
        m_StoredFields = m_Base->m_StoredFields;
    }
    for (const MemberInfo* member : m_OwnMembers) {
        if ((member->kind == MemberKind::Field || member->kind == MemberKind::Property) &&
            member->Has(Stored) && !member->IsStatic()) {
            // Stored files spell their own keys with a leading "$", so that no field takes one.
            if (member->name.starts_with('$')) {
                throw InvalidOperationError(
                    Format("{}.{}: a stored field's name may not start with \"$\"", m_FullName,
                           member->name));
            }
            m_StoredFields.push_back(member);
        }
    }

    m_CallbackFields.clear();
    // Runs over all members, so inherited callbacks are included; those without an address are
    // left out.
    for (const MemberInfo* member : m_AllMembers) {
        if (member->kind == MemberKind::Field && !member->IsStatic() && member->address &&
            (member->valueType->kind == ValueKind::Function ||
             member->valueType->kind == ValueKind::Event)) {
            m_CallbackFields.push_back(member);
        }
    }

    m_Attributes = m_OwnAttributes;
    if (m_Base) {
        m_Attributes.insert(m_Attributes.end(), m_Base->m_Attributes.begin(),
                            m_Base->m_Attributes.end());
    }
}

} // namespace Vantor
