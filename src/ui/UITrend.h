#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweener.h"

namespace Vantor {

class GameObject;
class RectTransform;
class Text;
class Transform;

/// One value of a trend chart; the chart writes `pointX` back.
class TrendInfo : public Object {
public:
    static void Describe(TypeBuilder<TrendInfo>& type);

    std::string bottomInfo;
    int value = 0;
    int pointX = 0;
    /// The horizontal factor of the segment that ends here.
    float ratioX = 1.0f;
    /// The line template of the segment that starts here.
    int linePrefabIndex = 0;
    bool isShowPoint = false;
};

/// A line chart of whole values from interface objects: a stretched, turned segment between
/// neighbouring values, a marker per value and a label under it, all pooled for the next draw.
/// Segments may grow one after another.
class UITrend : public Behaviour {
public:
    static void Describe(TypeBuilder<UITrend>& type);

    /// Kept by these names for stored charts and scripts; `Middle` puts the last point at the
    /// right edge and `Right` the first at the left, and other values centre the points.
    enum class Alignment { Left = 0, Right = 1, Middle = 2 };

    std::vector<Handle<GameObject>> lineItems;
    Handle<GameObject> linePoint;
    Handle<RectTransform> lineRect;
    /// An `Alignment` value, unchecked: the default 3 is none of them.
    int alignment = 3;
    float intervalX = 100.0f;
    bool isShowAnimation = false;
    bool showBottom = false;
    Handle<Text> bottomText;
    Handle<Transform> bottomParent;
    float totalTime = 0.0f;
    int count = 0;
    std::vector<Ref<TrendInfo>> trendInfoList;
    float ratio = 0.0f;
    int minValue = 0;
    int currIndex = 0;
    int mMaxNum = -1;
    int mMinNum = -1;
    float singleItemTime = 0.1f;

    void SetTrendInfo(std::vector<Ref<TrendInfo>> info, int maxNum = -1, int minNum = -1);

protected:
    void OnDestroy() override;

private:
    void Clear();
    void Layout();
    /// Draws the segment from value `currIndex` to the next, and on from there.
    void DrawSegment();
    void PlaceMarker(const TrendInfo& at, float x, float y);
    /// The last value's marker, once the segment that ends there is drawn.
    void PlaceLastMarker();
    Vector2 PointOf(const TrendInfo& info) const;
    static GameObject* Take(std::deque<Ref<GameObject>>& pool);

    std::map<int, std::deque<Ref<GameObject>>> pool1;
    std::deque<Ref<GameObject>> pool2;
    std::deque<Ref<GameObject>> pool3;
    Ref<Tweener> m_Growing;
};

void Describe(TypeBuilder<UITrend::Alignment>& type);

} // namespace Vantor
