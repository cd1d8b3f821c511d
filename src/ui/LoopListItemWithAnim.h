#pragma once

#include "engine/reflect/Handle.h"
#include "ui/LoopListItem.h"
#include "ui/LoopListView2.h"

namespace Vantor {

/// A list item whose template plays its interface animation clip when it first appears, one
/// index after another when staggered. It stays invisible for a number of frames that grows with
/// its index, then shows and starts the clip of the curve-driven animation player on its own
/// object; an item without a player just shows. The check runs once a frame, after the updates.
class LoopListViewItem2WithAnim : public LoopListViewItem2 {
public:
    static void Describe(TypeBuilder<LoopListViewItem2WithAnim>& type);

    enum class ItemAnimType : int32_t { None = 0, OneByOne = 1, All = 2, Custom = 3 };

    ItemAnimType animType = ItemAnimType::None;
    /// When 1 or more, the frames between consecutive indexes, whatever the mode.
    int customInvertalFrame = 0;
    int mInvertalFrame = 0;
    bool mUseAnim = false;
    /// Shown before: it appears at once, without the clip.
    bool mBeBorn = true;
    int mAnimTotalFrame = 0;
    int mAnimFrame = 0;
    bool mAnimEnd = false;

    void BornAction(bool beBorn) override;
    void Activate(bool active) override;
    void Reset() override;
    void CalInvertalFrame();
    /// The frame's check: waits, then shows the item and starts its clip.
    void AnimAct();

    /// The clip player on the item's object, found once; null without one.
    Component* AnimCurve();

private:
    void LateUpdate() override { AnimAct(); }
    /// Calls a method of the player that takes only defaulted arguments.
    void CallPlayer(std::string_view method);

    Handle<Component> mAnimCurve;
    bool mAnimCurveLooked = false;
};

void Describe(TypeBuilder<LoopListViewItem2WithAnim::ItemAnimType>& type);

} // namespace Vantor
