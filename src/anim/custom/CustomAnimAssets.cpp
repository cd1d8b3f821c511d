/*
 * Holds the behaviour of animation assets and the descriptions by which reflection stores them and
 * shows them to scripts. An asset lists curve entries, each given a generated identifier when
 * constructed; binding records copy that identifier and scaled default times, and lookups go back
 * from the identifier to the entry. Curve entries turn a time into a value, with the stored
 * maxTime as the upper limit. The identifier counter is shared by all entries, while the rest of
 * the state lives in the individual objects.
 */
#include "anim/custom/CustomAnimAssets.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vantor::CustomAnim {

// Advanced before use, so the first identifier made from this starting value ends in 0002.
int32_t AnimBase::idCnt = 1;

std::string AnimBase::GenrateUid() {
    return GenrateUid(DateTime::Now());
}

// At 14:07:09 with the counter at 1, the time part ends in 140709, then comes 79 for the unpadded
// minute and second, then 0002. The unpadded part takes two to four digits, so identifiers differ
// in length and must not be cut at fixed positions from the left.
std::string AnimBase::GenrateUid(const DateTime& now) {
    // "ms" is the minute and the second again, without their leading zeros, not milliseconds:
    // the identifiers of stored assets were made this way.
    std::string uid = now.ToString("yyMMddHHmmssms");
    // The wrap happens before the increment: 9998 gives 9999, and the next call goes through 0 to
    // 0001, so the suffix 0000 is not produced by the wrap. Within one second the counter alone
    // keeps identifiers apart.
    if (idCnt >= 9999) {
        idCnt = 0;
    }
    ++idCnt;
    uid += Format("{:04}", idCnt);
    return uid;
}

// On false, value keeps what the caller had in it, so the result must be checked before the value
// is used.
bool AnimCurve::TryGetValue(float time, float& value) const {
    if (!curve || curve->length() == 0) {
        return false;
    }
    // Only the upper end is limited: with maxTime 2, a time of 3.5 reads the curve at 2, while a
    // negative time is passed on as it is. The stored maxTime counts here, not the last key, so
    // after the keys change SetMaxTime must run. With maxTime still 0, every positive time reads
    // the curve at 0.
    value = curve->Evaluate(std::min(time, maxTime));
    return true;
}

float AnimCurve::GetMaxTime(const std::optional<AnimationCurve>& curve) {
    if (!curve || curve->length() == 0) {
        return 0.0f;
    }
    // Reads the last element without a search, which gives the greatest time as long as the keys
    // are in time order. The check above is needed because back() on an empty list is undefined.
    return curve->keys().back().time;
}

// The flag is constant, so the time plays no part and there is no failing case, unlike the curve
// version.
bool AnimBool::TryGetValue(float /*time*/, bool& value) const {
    value = flag;
    return true;
}

// A linear search in list order: if two entries share an identifier, the first one wins. Empty
// slots are skipped. The pointer does not own the entry, so a caller that outlives a Clear of the
// list needs its own Ref.
AnimCurve* AnimAsset::GetAnimByUid(std::string_view uid) const {
    for (const Ref<AnimCurve>& entry : curves) {
        if (entry && entry->uid == uid) {
            return entry.Get();
        }
    }
    return nullptr;
}

// Builds a new list, so adding or removing items in it leaves the asset's own list alone. Empty
// slots are carried over, and callers must check for them.
std::vector<Ref<AnimBase>> AnimAsset::GetAllAnims() const {
    return std::vector<Ref<AnimBase>>(curves.begin(), curves.end());
}

// Looks at the Alpha type alone; the colour channel types do not count, and neither does an
// entry's curve, which may be empty.
bool AnimAsset::ContainsAlphaAnim() const {
    return std::any_of(curves.begin(), curves.end(), [](const Ref<AnimCurve>& entry) {
        return entry && entry->type == AnimType::Alpha;
    });
}

// Rebuilds the list from nothing, so targets and times set by hand in the old records are lost.
// Without an asset the list ends up empty.
void AssetInfo::InitAnimInfos() {
    animInfos.clear();
    if (!asset) {
        return;
    }
    for (const Ref<AnimCurve>& entry : asset->curves) {
        if (!entry) {
            // Skipping empty slots can shift positions: for slots A, empty, B, the record of B has
            // index 1 while its curve has index 2. Match records to entries by animUid, not by
            // index.
            continue;
        }
        AnimInfo& info = animInfos.emplace_back();
        info.animUid = entry->uid;
        // A larger scale means a longer run: with timeScale 2, a default of 0.5 s becomes 1 s, and
        // the delay grows alike. The asset's own delayTime is not mixed in, and the record's obj
        // stays empty.
        info.actionTime = entry->defaultActTime * timeScale;
        info.delayTime = entry->defaultDelayTime * timeScale;
    }
}

bool AnimInfoTypeAttribute::IsValidType(std::string_view className) const {
    constexpr std::string_view prefix = "CustomAnim.";
    // Comparing lengths first rules out longer names: "CustomAnim.AnimCurve" has 11 + 9 = 20
    // characters and matches only "AnimCurve", with case counting. The string_view avoids copying
    // the tail, and starts_with ensures that substr begins within the string.
    return typeName.size() == prefix.size() + className.size() && typeName.starts_with(prefix) &&
           std::string_view(typeName).substr(prefix.size()) == className;
}

void Describe(TypeBuilder<AnimType>& type) {
    using A = AnimType;
    // Each name is paired with its enumerator, and the number comes from the enum in the header. A
    // new enumerator needs its own line here as well.
    type.Value("None", A::None)
        .Value("Scale", A::Scale)
        .Value("ScaleX", A::ScaleX)
        .Value("ScaleY", A::ScaleY)
        .Value("ScaleZ", A::ScaleZ)
        .Value("PositionX", A::PositionX)
        .Value("PositionY", A::PositionY)
        .Value("PositionZ", A::PositionZ)
        .Value("AnchoredPosX", A::AnchoredPosX)
        .Value("AnchoredPosY", A::AnchoredPosY)
        .Value("RotateX", A::RotateX)
        .Value("RotateY", A::RotateY)
        .Value("RotateZ", A::RotateZ)
        .Value("Alpha", A::Alpha)
        .Value("SizeDeltaWidth", A::SizeDeltaWidth)
        .Value("SizeDeltaHeight", A::SizeDeltaHeight)
        .Value("ObjActive", A::ObjActive)
        .Value("Comp_DissCurve_ZoomValue", A::Comp_DissCurve_ZoomValue)
        .Value("Comp_DissCurve_DistortPower", A::Comp_DissCurve_DistortPower)
        .Value("Image_FillAmount", A::Image_FillAmount)
        .Value("ColorR", A::ColorR)
        .Value("ColorG", A::ColorG)
        .Value("ColorB", A::ColorB)
        .Value("ArcCanvasSettings_AnimAngle", A::ArcCanvasSettings_AnimAngle);
}

void Describe(TypeBuilder<AnimEndAction>& type) {
    type.Value("Hold", AnimEndAction::Hold)
        .Value("Hide", AnimEndAction::Hide)
        .Value("Destroy", AnimEndAction::Destroy)
        .Value("Loop", AnimEndAction::Loop);
}

void Describe(TypeBuilder<AnimAssetMode>& type) {
    type.Value("SingleAsset", AnimAssetMode::SingleAsset)
        .Value("MultiAsset", AnimAssetMode::MultiAsset);
}

void AnimBase::Describe(TypeBuilder<AnimBase>& type) {
    using A = AnimBase;
    // Abstract and without a constructor, matching the protected one in C++. The counter is marked
    // Script but not Stored, as it belongs to no single asset. The cast picks the GenrateUid
    // without arguments, since the address of an overloaded function is ambiguous by itself.
    type.Base<Object>()
        .Abstract()
        .Field("name", &A::name, Stored | Script)
        .Field("type", &A::type, Stored | Script)
        .Field("uid", &A::uid, Stored | Script)
        .Field("defaultActTime", &A::defaultActTime, Stored | Script)
        .Field("defaultDelayTime", &A::defaultDelayTime, Stored | Script)
        .Field("idCnt", &A::idCnt, Script)
        .Method("GenrateUid", static_cast<std::string (*)()>(&A::GenrateUid), Script);
}

void AnimCurve::Describe(TypeBuilder<AnimCurve>& type) {
    using A = AnimCurve;
    type.Base<AnimBase>()
        .Constructor<>()
        .Field("maxTime", &A::maxTime, Stored | Script)
        .Field("curve", &A::curve, Stored | Script)
        .Field("relativeAnim", &A::relativeAnim, Stored | Script)
        .Method("TryGetValue", &A::TryGetValue, Script)
        .Method("SetMaxTime", &A::SetMaxTime, Script)
        .Method("GetMaxTime", &A::GetMaxTime, Script);
}

void AnimBool::Describe(TypeBuilder<AnimBool>& type) {
    type.Base<AnimBase>()
        .Constructor<>()
        .Field("flag", &AnimBool::flag, Stored | Script)
        .Method("TryGetValue", &AnimBool::TryGetValue, Script);
}

void AnimAsset::Describe(TypeBuilder<AnimAsset>& type) {
    using A = AnimAsset;
    type.Base<DataAsset>()
        .Constructor<>()
        .Field("curves", &A::curves, Stored | Script)
        .Method("GetAnimByUid", &A::GetAnimByUid, Script)
        .Method("GetAllAnims", &A::GetAllAnims, Script)
        .Method("Clear", &A::Clear, Script)
        .Method("ContainsAlphaAnim", &A::ContainsAlphaAnim, Script);
}

void AnimInfo::Describe(TypeBuilder<AnimInfo>& type) {
    // The action is marked Script only, so a stored record carries times, target and identifier
    // but no running action.
    type.Constructor<>()
        .Field("delayTime", &AnimInfo::delayTime, Stored | Script)
        .Field("actionTime", &AnimInfo::actionTime, Stored | Script)
        .Field("obj", &AnimInfo::obj, Stored | Script)
        .Field("animUid", &AnimInfo::animUid, Stored | Script)
        .Field("action", &AnimInfo::action, Script)
        .Property("totalTime", &AnimInfo::totalTime, Script);
}

void AssetInfo::Describe(TypeBuilder<AssetInfo>& type) {
    type.Constructor<>()
        .Field("asset", &AssetInfo::asset, Stored | Script)
        .Field("animInfos", &AssetInfo::animInfos, Stored | Script)
        .Field("delayTime", &AssetInfo::delayTime, Stored | Script)
        .Field("timeScale", &AssetInfo::timeScale, Stored | Script)
        .Field("obj", &AssetInfo::obj, Stored | Script)
        .Method("InitAnimInfos", &AssetInfo::InitAnimInfos, Script);
}

void ActionEvent::Describe(TypeBuilder<ActionEvent>& type) {
    // The callback and the triggered mark are run-time state and lack the Stored flag; the delay
    // and ignoreIfQuickEnd have it.
    type.Constructor<>()
        .Field("delayTime", &ActionEvent::delayTime, Stored | Script)
        .Field("action", &ActionEvent::action, Script)
        .Field("ignoreIfQuickEnd", &ActionEvent::ignoreIfQuickEnd, Stored | Script)
        .Field("triggered", &ActionEvent::triggered, Script);
}

void AnimEffectInfo::Describe(TypeBuilder<AnimEffectInfo>& type) {
    using E = AnimEffectInfo;
    type.Constructor<>()
        .Field("effectPath", &E::effectPath, Stored | Script)
        .Field("parentNodePath", &E::parentNodePath, Stored | Script)
        .Field("parentTrans", &E::parentTrans, Stored | Script)
        .Field("anchoredPos", &E::anchoredPos, Stored | Script)
        .Field("delayTime", &E::delayTime, Stored | Script)
        .Field("endRemove", &E::endRemove, Stored | Script);
}

void AnimEffectAsset::Describe(TypeBuilder<AnimEffectAsset>& type) {
    type.Base<DataAsset>().Constructor<>().Field("effectInfos", &AnimEffectAsset::effectInfos,
                                                 Stored | Script);
}

void AnimDataDefAttribate::Describe(TypeBuilder<AnimDataDefAttribate>& type) {
    type.Base<Object>().Constructor<std::string>().Field("name", &AnimDataDefAttribate::name,
                                                         Script);
}

void AnimFieldBoolDisplayAttribute::Describe(TypeBuilder<AnimFieldBoolDisplayAttribute>& type) {
    using A = AnimFieldBoolDisplayAttribute;
    type.Base<Object>()
        .Constructor<std::string, std::string, std::string>()
        .Field("title", &A::title, Script)
        .Field("ratio1", &A::ratio1, Script)
        .Field("ratio2", &A::ratio2, Script);
}

void AnimInfoTypeAttribute::Describe(TypeBuilder<AnimInfoTypeAttribute>& type) {
    using A = AnimInfoTypeAttribute;
    type.Base<Object>()
        .Constructor<std::string>()
        .Field("typeName", &A::typeName, Script)
        .Method("IsValidType", &A::IsValidType, Script);
}

void ExportItem::Describe(TypeBuilder<ExportItem>& type) {
    using E = ExportItem;
    type.Constructor<>()
        .Field("selected", &E::selected, Stored | Script)
        .Field("exportName", &E::exportName, Stored | Script)
        .Field("relative", &E::relative, Stored | Script)
        .Field("relative_subFirst", &E::relative_subFirst, Stored | Script)
        .Field("trimStartToDelay", &E::trimStartToDelay, Stored | Script)
        .Field("type", &E::type, Stored | Script)
        .Field("canRelative", &E::canRelative, Stored | Script)
        .Field("gameObject", &E::gameObject, Stored | Script)
        .Field("errLog", &E::errLog, Stored | Script)
        .Field("nodeExist", &E::nodeExist, Stored | Script);
}

void ExportCfg::Describe(TypeBuilder<ExportCfg>& type) {
    // The two defaults repeat those of the C++ constructor and must change together with them.
    // That constructor also combines the flags: passing false and true leaves defaultSubFirstFrame
    // false, because an option that is not offered cannot be on by default.
    type.Constructor<AnimType, bool, bool>()
        .Defaults(true, true)
        .Field("type", &ExportCfg::type, Stored | Script)
        .Field("canSubFirstFrame", &ExportCfg::canSubFirstFrame, Stored | Script)
        .Field("defaultSubFirstFrame", &ExportCfg::defaultSubFirstFrame, Stored | Script);
}

void CustomSubAnimMark::Describe(TypeBuilder<CustomSubAnimMark>& type) {
    using M = CustomSubAnimMark;
    type.Base<Behaviour>()
        .Field("assetExportPath", &M::assetExportPath, Stored | Script)
        .Field("list_curves", &M::list_curves, Stored | Script)
        .Field("pathToAnimatorNode", &M::pathToAnimatorNode, Stored | Script);
}

} // namespace Vantor::CustomAnim
