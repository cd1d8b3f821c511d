#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/Object.h"

namespace Vantor {
template <class T>
class TypeBuilder;
} // namespace Vantor

namespace Vantor::QEBModelViewer {

/// The base of the model viewer's configuration rows: each record fills itself from one row of
/// strings, and makes an empty record of its own kind.
class ConfigVo : public Object {
public:
    static void Describe(TypeBuilder<ConfigVo>& type);

    /// Fills the record from one table row. `IndexError` for a row that is too short,
    /// `FormatError` for an entry that should be a number and is not.
    virtual void Init(const std::vector<std::string>& row) = 0;
    virtual Ref<ConfigVo> GetCopy() const = 0;
};

/// A dress item.
class DressVo final : public ConfigVo {
public:
    static void Describe(TypeBuilder<DressVo>& type);

    int dress_id = 0;
    std::string dress_name;
    std::string icon;
    int type = 0;
    int slot = 0;
    int quality = 0;
    int dybone = 0;
    int suit_id = 0;
    std::string res;
    /// The parts this item replaces, separated by ",".
    std::string mutex;
    /// 0 goes with everything; otherwise only with items of the same value (or 0).
    int compatible = 0;
    /// "<type>_<data,data,...>".
    std::string compatibleData;

    void Init(const std::vector<std::string>& row) override;
    Ref<ConfigVo> GetCopy() const override;
    /// `mutex` split at ",", empty pieces kept.
    std::vector<std::string> GetReplacePart() const;
    std::string GetCompatibleType() const;
    /// `IndexError` when `compatibleData` has no "_".
    std::vector<std::string> GetCompatibleData() const;
};

class NPCResVo final : public ConfigVo {
public:
    static void Describe(TypeBuilder<NPCResVo>& type);

    int id = 0;
    std::string name;
    std::string model;
    std::string head_id;

    void Init(const std::vector<std::string>& row) override;
    Ref<ConfigVo> GetCopy() const override;
};

class MapResVo final : public ConfigVo {
public:
    static void Describe(TypeBuilder<MapResVo>& type);

    std::string map_id;
    std::string name;
    std::string source;
    int prefab = 0;

    void Init(const std::vector<std::string>& row) override;
    Ref<ConfigVo> GetCopy() const override;
};

class DressCompatibleVo final : public ConfigVo {
public:
    static void Describe(TypeBuilder<DressCompatibleVo>& type);

    int key_id = 0;
    std::string solution;

    void Init(const std::vector<std::string>& row) override;
    Ref<ConfigVo> GetCopy() const override;
};

/// The kinds of dress item by the slot they take.
enum class RoleDressType {
    hat = 1,
    dress = 2,
    coat = 3,
    jacket = 4,
    trousers = 5,
    ornament = 6,
    socks = 7,
    shoes = 8
};
void Describe(TypeBuilder<RoleDressType>& type);

/// The viewer's rules: which dress items may be worn together, and a character's outfit filled
/// with default items.
class RoleModelUtils {
public:
    static void Describe(TypeBuilder<RoleModelUtils>& type);

    /// Table name to the prototype record whose copies hold its rows.
    static const OrderedMap<std::string, Ref<ConfigVo>>& configDic();
    /// The viewer's tables are not shipped as text assets here: always none, nothing is read.
    static std::optional<std::vector<Ref<ConfigVo>>> ParseJson(const std::string& tableName);
    /// The keys of an array's first element, in order.
    static std::vector<std::string> GetPropertyNames(const JsonValue& array);
    /// The same, for JSON text.
    static std::vector<std::string> GetPropertyNamesOfText(const std::string& json);
    static std::string FormatShowDressTypeCN(int type);
    /// Puts `item` on: takes off what it replaces or cannot go with, then appends it.
    static std::vector<Ref<DressVo>> CheckPart(std::vector<Ref<DressVo>> worn, DressVo* item);
    static bool IsCompatiblePart(const DressVo* a, const DressVo* b);
    /// Adds each default that replaces nothing worn and goes with everything worn.
    static std::vector<Ref<DressVo>> FillPart(std::vector<Ref<DressVo>> worn,
                                              const std::vector<Ref<DressVo>>& defaults);
    static void ResetClassState();

private:
    static inline OrderedMap<std::string, Ref<ConfigVo>>* s_ConfigDic = nullptr;
};

} // namespace Vantor::QEBModelViewer
