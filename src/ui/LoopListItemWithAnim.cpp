/*
 * Holds back a list item for a number of frames derived from its index, then shows it and starts a
 * clip player looked up by class name. Activate sets the frame interval and hides the item,
 * BornAction turns interval and index into a wait, and AnimAct counts it down once a frame.
 * BornAction has to come after Activate, whose interval it multiplies, and after Reset, which
 * clears mBeBorn.
 */
#include "ui/LoopListItemWithAnim.h"

#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace Vantor {
namespace {

/// The curve-driven interface animation player lives in a library above the kit's images and
/// below its lists' users; it is found by its class name so that an item works with or without it.
constexpr std::string_view kPlayerClass = "CustomAnimController";

} // namespace

void Describe(TypeBuilder<LoopListViewItem2WithAnim::ItemAnimType>& type) {
    using T = LoopListViewItem2WithAnim::ItemAnimType;
    type.Value("None", T::None)
        .Value("OneByOne", T::OneByOne)
        .Value("All", T::All)
        .Value("Custom", T::Custom);
}

void LoopListViewItem2WithAnim::Describe(TypeBuilder<LoopListViewItem2WithAnim>& type) {
    using Self = LoopListViewItem2WithAnim;
    type.Base<LoopListViewItem2>()
        .Field("animType", &Self::animType, Stored | Script)
        .Field("customInvertalFrame", &Self::customInvertalFrame, Stored | Script)
        .Field("mInvertalFrame", &Self::mInvertalFrame, Script)
        .Field("mUseAnim", &Self::mUseAnim, Script)
        .Field("mBeBorn", &Self::mBeBorn, Script)
        .Field("mAnimTotalFrame", &Self::mAnimTotalFrame, Script)
        .Field("mAnimFrame", &Self::mAnimFrame, Script)
        .Field("mAnimEnd", &Self::mAnimEnd, Script)
        .Property("mAnimCurve", &Self::AnimCurve, Script)
        .Method("BornAction", &Self::BornAction, Script)
        .Method("Activate", &Self::Activate, Script)
        .Method("Reset", &Self::Reset, Script)
        .Method("CalInvertalFrame", &Self::CalInvertalFrame, Script)
        .Method("AnimAct", &Self::AnimAct, Script);
}

// The flag is set before the search, so a failed lookup is not repeated and a player added to the
// object later is not noticed.
Component* LoopListViewItem2WithAnim::AnimCurve() {
    if (!mAnimCurveLooked) {
        mAnimCurveLooked = true;
        const TypeInfo* player = Registry::Instance().FindByName(kPlayerClass);
        if (GameObject* object = gameObject(); player && object) {
            mAnimCurve = object->GetComponent(*player);
        }
    }
    return mAnimCurve.TryGet();
}

void LoopListViewItem2WithAnim::CallPlayer(std::string_view method) {
    Component* player = AnimCurve();
    if (!player) {
        return;
    }
    const MemberInfo* member = player->GetType().FindMember(method);
    if (!member || !member->invoke) {
        Log::Warning(Format("{} has no {}", kPlayerClass, method));
        return;
    }
    // The call is dropped at the first parameter without a default, before anything is invoked.
    std::vector<void*> args;
    for (const ParamInfo& param : member->params) {
        if (!param.defaultValue) {
            Log::Warning(Format("{}.{} wants arguments", kPlayerClass, method));
            return;
        }
        args.push_back(const_cast<void*>(param.defaultValue.get()));
    }
    member->invoke(*member, player, args.data(), nullptr);
}

void LoopListViewItem2WithAnim::CalInvertalFrame() {
    switch (animType) {
    case ItemAnimType::None:
        mInvertalFrame = 0;
        mUseAnim = false;
        break;
    case ItemAnimType::All:
        mInvertalFrame = 0;
        mUseAnim = true;
        break;
    case ItemAnimType::OneByOne:
        mInvertalFrame = 1;
        mUseAnim = true;
        break;
    case ItemAnimType::Custom:
        mUseAnim = false;
        break;
    }
    // This overrides the interval of the mode but not mUseAnim: with None and a value of 4 the
    // item still appears without waiting.
    if (customInvertalFrame >= 1) {
        mInvertalFrame = customInvertalFrame;
    }
}

void LoopListViewItem2WithAnim::Activate(bool active) {
    if (!active && AnimCurve()) {
        CallPlayer("MoveToEnd");
    }
    LoopListViewItem2::Activate(active);
    CalInvertalFrame();
    // Hiding applies just while a wait is pending. Otherwise the end is marked here, which makes
    // AnimAct return at once.
    if (mUseAnim && !mAnimEnd) {
        ShowOrHide(false);
    } else {
        mAnimEnd = true;
    }
}

void LoopListViewItem2WithAnim::BornAction(bool beBorn) {
    mBeBorn = beBorn;
    // With index 3 and interval 2 the total is 6, so AnimAct shows the item on its seventh call;
    // index 0 shows on the first.
    mAnimTotalFrame = mItemIndex * mInvertalFrame;
}

void LoopListViewItem2WithAnim::AnimAct() {
    if (!mUseAnim || mAnimEnd) {
        return;
    }
    if (mBeBorn) {
        mAnimEnd = true;
        ShowOrHide(true);
        return;
    }
    ++mAnimFrame;
    if (mAnimTotalFrame >= mAnimFrame) {
        return;
    }
    mAnimEnd = true;
    mAnimFrame = 0;
    ShowOrHide(true);
    CallPlayer("Play");
}

// Rearms the wait without touching visibility or mAnimTotalFrame.
void LoopListViewItem2WithAnim::Reset() {
    mAnimEnd = false;
    mBeBorn = false;
    mAnimFrame = 0;
}

} // namespace Vantor
