#pragma once

#include <vector>

#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class GameObject;
class UIImage;

/// A pie of radially filled images, one per slice, each turned to start where the previous one
/// ended, with an optional pointer at the middle of each slice for its label.
class UIPie : public Behaviour {
public:
    static void Describe(TypeBuilder<UIPie>& type);

    using ShowPieCallBack = Callback<void(std::vector<GameObject*>)>;

    /// One slice template per slice, set up as a full-turn radial fill.
    std::vector<Handle<UIImage>> images;
    bool isShowLine = false;
    /// How far the pointers stand from the centre.
    int circleRadius = 0;
    Handle<GameObject> leftPointer;
    Handle<GameObject> rightPointer;
    ShowPieCallBack m_showPieCallBack;
    std::vector<Handle<GameObject>> m_pointerGoList;
    int m_leftPointerIndex = 0;
    int m_rightPointerIndex = 0;

    /// Shows the slices, `pieDatas` in per cent, and hands the pointers to `callBack`.
    void ShowPie(const std::vector<float>& pieDatas, ShowPieCallBack callBack = {});

protected:
    void OnDestroy() override { m_pointerGoList.clear(); }

private:
    void PlacePointer(float theta);
};

} // namespace Vantor
