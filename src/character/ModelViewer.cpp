/*
 * Turns rows of text into typed configuration records and decides which clothing items can be worn
 * together. Each record's Init reads fixed columns through At and IntAt, which throw on short rows
 * or text that is not a number. RoleModelUtils keeps one blank record per table name in configDic,
 * and GetCopy on a record gives another blank one of the same type. Two rules govern outfits:
 * items listing a common part in mutex replace each other, and nonzero compatible values must be
 * equal. CheckPart applies them in favour of a new item, FillPart in favour of what is already
 * worn.
 */
#include "character/ModelViewer.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "engine/core/Text.h"
#include "engine/reflect/Registry.h"

namespace Vantor::QEBModelViewer {

namespace {

// The returned reference points into the row, so it lasts only as long as the row is unchanged.
// The record name serves the error text alone.
const std::string& At(const std::vector<std::string>& row, size_t index, std::string_view record) {
    if (index >= row.size()) {
        throw IndexError(Format("{}.Init: the row has {} entries; entry {} is needed", record,
                                row.size(), index));
    }
    return row[index];
}

// Text that does not parse raises an error instead of becoming 0, which matters because 0 has its
// own meaning in a column such as compatible.
int IntAt(const std::vector<std::string>& row, size_t index, std::string_view record) {
    const std::string& text = At(row, index, record);
    std::optional<int32_t> value = TryParseInt32(text);
    if (!value) {
        throw FormatError(
            Format("{}.Init: entry {} (\"{}\") is not a whole number", record, index, text));
    }
    return *value;
}

// Compares the entries as text, so "1" and "01" are different parts. An empty list shares nothing.
bool SharesAPart(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (const std::string& part : a) {
        if (std::find(b.begin(), b.end(), part) != b.end()) {
            return true;
        }
    }
    return false;
}

} // namespace

void ConfigVo::Describe(TypeBuilder<ConfigVo>& type) {
    type.Base<Object>()
        .Abstract()
        .Method("Init", &ConfigVo::Init, Script)
        .Method("GetCopy", &ConfigVo::GetCopy, Script);
}

void DressVo::Describe(TypeBuilder<DressVo>& type) {
    using D = DressVo;
    type.Base<ConfigVo>()
        .Constructor<>()
        .Field("dress_id", &D::dress_id, Script)
        .Field("dress_name", &D::dress_name, Script)
        .Field("icon", &D::icon, Script)
        .Field("type", &D::type, Script)
        .Field("slot", &D::slot, Script)
        .Field("quality", &D::quality, Script)
        .Field("dybone", &D::dybone, Script)
        .Field("suit_id", &D::suit_id, Script)
        .Field("res", &D::res, Script)
        .Field("mutex", &D::mutex, Script)
        .Field("compatible", &D::compatible, Script)
        .Field("compatibleData", &D::compatibleData, Script)
        .Method("GetReplacePart", &D::GetReplacePart, Script)
        .Method("GetCompatibleType", &D::GetCompatibleType, Script)
        .Method("GetCompatibleData", &D::GetCompatibleData, Script);
}

// Reads columns 0 to 6, 8, 14, 17 and 18, so a row needs at least 19 entries; the others are
// passed over. compatibleData is not filled here and keeps its value. A throw part way leaves the
// fields before it already changed.
void DressVo::Init(const std::vector<std::string>& row) {
    dress_id = IntAt(row, 0, "DressVo");
    dress_name = At(row, 1, "DressVo");
    icon = At(row, 2, "DressVo");
    type = IntAt(row, 3, "DressVo");
    slot = IntAt(row, 4, "DressVo");
    quality = IntAt(row, 5, "DressVo");
    dybone = IntAt(row, 6, "DressVo");
    suit_id = IntAt(row, 8, "DressVo");
    res = At(row, 14, "DressVo");
    mutex = At(row, 17, "DressVo");
    compatible = IntAt(row, 18, "DressVo");
}

// Despite the name no field is carried over: the result is a new record, to be filled by Init. The
// other record types do the same.
Ref<ConfigVo> DressVo::GetCopy() const {
    return MakeRef<DressVo>();
}

// A mutex of "2,4" gives the parts "2" and "4". CheckPart and FillPart treat two items as rivals
// when these lists overlap.
std::vector<std::string> DressVo::GetReplacePart() const {
    return Split(mutex, U',');
}

// The text before the first "_": "2_5,7" gives "2". Text with no "_" comes back whole, where
// GetCompatibleData would throw.
std::string DressVo::GetCompatibleType() const {
    return Split(compatibleData, U'_').front();
}

std::vector<std::string> DressVo::GetCompatibleData() const {
    std::vector<std::string> pieces = Split(compatibleData, U'_');
    if (pieces.size() < 2) {
        throw IndexError(Format("DressVo.GetCompatibleData: \"{}\" has no \"_\" before its data",
                                compatibleData));
    }
    // Only the second piece is used: "2_5,7" gives "5" and "7", and anything after a further "_"
    // is ignored.
    return Split(pieces[1], U',');
}

void NPCResVo::Describe(TypeBuilder<NPCResVo>& type) {
    type.Base<ConfigVo>()
        .Constructor<>()
        .Field("id", &NPCResVo::id, Script)
        .Field("name", &NPCResVo::name, Script)
        .Field("model", &NPCResVo::model, Script)
        .Field("head_id", &NPCResVo::head_id, Script);
}

// Needs four entries; only the id has to be a number, and head_id stays text.
void NPCResVo::Init(const std::vector<std::string>& row) {
    id = IntAt(row, 0, "NPCResVo");
    name = At(row, 1, "NPCResVo");
    model = At(row, 2, "NPCResVo");
    head_id = At(row, 3, "NPCResVo");
}

Ref<ConfigVo> NPCResVo::GetCopy() const {
    return MakeRef<NPCResVo>();
}

// Each member is registered twice, once under its own name and once under a capitalised, read-only
// name for the same storage.
void MapResVo::Describe(TypeBuilder<MapResVo>& type) {
    type.Base<ConfigVo>()
        .Constructor<>()
        .Field("map_id", &MapResVo::map_id, Script)
        .Field("name", &MapResVo::name, Script)
        .Field("source", &MapResVo::source, Script)
        .Field("prefab", &MapResVo::prefab, Script)
        .Field("MapId", &MapResVo::map_id, Script | ReadOnly)
        .Field("Name", &MapResVo::name, Script | ReadOnly)
        .Field("Source", &MapResVo::source, Script | ReadOnly)
        .Field("Prefab", &MapResVo::prefab, Script | ReadOnly);
}

// Column 1 is skipped, so five entries are needed. Here the id stays text while prefab must be a
// number.
void MapResVo::Init(const std::vector<std::string>& row) {
    map_id = At(row, 0, "MapResVo");
    name = At(row, 2, "MapResVo");
    source = At(row, 3, "MapResVo");
    prefab = IntAt(row, 4, "MapResVo");
}

Ref<ConfigVo> MapResVo::GetCopy() const {
    return MakeRef<MapResVo>();
}

void DressCompatibleVo::Describe(TypeBuilder<DressCompatibleVo>& type) {
    type.Base<ConfigVo>()
        .Constructor<>()
        .Field("key_id", &DressCompatibleVo::key_id, Script)
        .Field("solution", &DressCompatibleVo::solution, Script);
}

void DressCompatibleVo::Init(const std::vector<std::string>& row) {
    key_id = IntAt(row, 0, "DressCompatibleVo");
    solution = At(row, 1, "DressCompatibleVo");
}

Ref<ConfigVo> DressCompatibleVo::GetCopy() const {
    return MakeRef<DressCompatibleVo>();
}

void Describe(TypeBuilder<RoleDressType>& type) {
    type.Value("hat", RoleDressType::hat)
        .Value("dress", RoleDressType::dress)
        .Value("coat", RoleDressType::coat)
        .Value("jacket", RoleDressType::jacket)
        .Value("trousers", RoleDressType::trousers)
        .Value("ornament", RoleDressType::ornament)
        .Value("socks", RoleDressType::socks)
        .Value("shoes", RoleDressType::shoes);
}

void RoleModelUtils::Describe(TypeBuilder<RoleModelUtils>& type) {
    using U = RoleModelUtils;
    // Scripts reach the text version, GetPropertyNamesOfText, under the shorter name
    // GetPropertyNames; the version taking a JsonValue is for C++ callers.
    type.Property("configDic", &U::configDic, Script)
        .Method("ParseJson", &U::ParseJson, Script)
        .Method("GetPropertyNames", &U::GetPropertyNamesOfText, Script)
        .Method("FormatShowDressTypeCN", &U::FormatShowDressTypeCN, Script)
        .Method("CheckPart", &U::CheckPart, Script)
        .Method("IsCompatiblePart", &U::IsCompatiblePart, Script)
        .Method("FillPart", &U::FillPart, Script);
}

// Builds the table on first use and returns the same one until ResetClassState. The references
// handed out die with that reset, so do not hold them across it.
const OrderedMap<std::string, Ref<ConfigVo>>& RoleModelUtils::configDic() {
    if (s_ConfigDic == nullptr) {
        s_ConfigDic = new OrderedMap<std::string, Ref<ConfigVo>>{
            {"dress", MakeRef<DressVo>()},
            {"npcRes", MakeRef<NPCResVo>()},
            {"map", MakeRef<MapResVo>()},
            {"dressCompatible", MakeRef<DressCompatibleVo>()},
        };
    }
    return *s_ConfigDic;
}

void RoleModelUtils::ResetClassState() {
    delete s_ConfigDic;
    // Clearing the pointer makes the next configDic call build a new table; otherwise it would
    // return the deleted one.
    s_ConfigDic = nullptr;
}

std::optional<std::vector<Ref<ConfigVo>>> RoleModelUtils::ParseJson(const std::string&) {
    // The tables would be "Assets/Game/Data/json/<table>.json"; no text asset holds them.
    return std::nullopt;
}

// Takes the names from the first element only, in member order: [{"id":1,"name":"a"},{"x":2}]
// gives "id" and "name".
std::vector<std::string> RoleModelUtils::GetPropertyNames(const JsonValue& array) {
    std::vector<std::string> names;
    // The order of these tests matters, as the first element may be looked at only once the value
    // is known to be an array that is not empty.
    if (!array.IsArray() || array.Size() == 0 || !array[0].IsObject()) {
        return names;
    }
    for (const JsonMember& member : array[0].Members()) {
        names.push_back(member.key);
    }
    return names;
}

std::vector<std::string> RoleModelUtils::GetPropertyNamesOfText(const std::string& json) {
    return GetPropertyNames(JsonValue::Parse(json, "GetPropertyNames"));
}

// Codes 61 to 66 name finer kinds of 6, the accessories. An unknown code gives an empty string,
// not an error.
std::string RoleModelUtils::FormatShowDressTypeCN(int type) {
    switch (type) {
    case 1:
        return "发型";
    case 2:
        return "连衣裙";
    case 3:
        return "外套";
    case 4:
        return "上衣";
    case 5:
        return "下装";
    case 6:
        return "饰品";
    case 7:
        return "袜子";
    case 8:
        return "鞋子";
    case 61:
        return "面饰";
    case 62:
        return "颈饰";
    case 63:
        return "手饰";
    case 64:
        return "手持";
    case 65:
        return "头饰";
    case 66:
        return "胸针";
    default:
        return "";
    }
}

bool RoleModelUtils::IsCompatiblePart(const DressVo* a, const DressVo* b) {
    if (a == nullptr || b == nullptr) {
        throw ArgumentNullError("RoleModelUtils.IsCompatiblePart needs two items");
    }
    // Zero goes with everything; otherwise the values must match, so 2 fits 2 and 0 but not 3.
    // Fitting does not carry over: 2 and 3 both fit 0 but not each other, which is why callers
    // test against each worn item.
    return a->compatible == 0 || b->compatible == 0 || a->compatible == b->compatible;
}

// Works on its own copy of the list, so the caller's outfit changes only if the result is assigned
// back. Putting on an item with mutex "2,4" over one with "4" and one with "5" removes the first
// and keeps the second, provided their compatible values fit.
std::vector<Ref<DressVo>> RoleModelUtils::CheckPart(std::vector<Ref<DressVo>> worn, DressVo* item) {
    if (item == nullptr) {
        throw ArgumentNullError("RoleModelUtils.CheckPart needs an item to put on");
    }
    for (const std::string& part : item->GetReplacePart()) {
        for (size_t i = 0; i < worn.size(); ++i) {
            std::vector<std::string> own =
                worn[i] ? worn[i]->GetReplacePart() : std::vector<std::string>();
            if (std::find(own.begin(), own.end(), part) != own.end()) {
                worn.erase(worn.begin() + static_cast<ptrdiff_t>(i));
                // Leaving the loop here means each part of the new item removes at most one worn
                // item, the first that lists it. It also avoids going on with an index that the
                // erase has shifted.
                break;
            }
        }
    }
    // Going backwards keeps the indexes still to be visited valid after an erase. An empty entry
    // counts as having no parts above, but makes this check throw.
    for (size_t i = worn.size(); i-- > 0;) {
        if (!IsCompatiblePart(item, worn[i].Get())) {
            worn.erase(worn.begin() + static_cast<ptrdiff_t>(i));
        }
    }
    // Added after both passes, so the new item is not tested against itself and ends up last.
    worn.emplace_back(item);
    return worn;
}

// Tries the defaults in order and never removes a worn item. An accepted default joins worn at
// once, so later ones are tested against it too and the earlier of two rivals wins.
std::vector<Ref<DressVo>> RoleModelUtils::FillPart(std::vector<Ref<DressVo>> worn,
                                                   const std::vector<Ref<DressVo>>& defaults) {
    for (const Ref<DressVo>& fallback : defaults) {
        if (!fallback) {
            throw ArgumentNullError("RoleModelUtils.FillPart: a default item is missing");
        }
        std::vector<std::string> parts = fallback->GetReplacePart();
        bool collides = false;
        for (const Ref<DressVo>& item : worn) {
            // One shared part with any worn item is enough to reject the default.
            collides = collides || (item && SharesAPart(parts, item->GetReplacePart()));
        }
        if (collides) {
            continue;
        }
        bool fits = true;
        // Stops at the first misfit. With a worn item of compatible 2, a default of 3 is left out
        // and one of 0 goes in; with nothing worn the loop does not run and the default is taken.
        for (size_t i = worn.size(); i-- > 0 && fits;) {
            fits = IsCompatiblePart(fallback.Get(), worn[i].Get());
        }
        if (fits) {
            worn.push_back(fallback);
        }
    }
    return worn;
}

} // namespace Vantor::QEBModelViewer
