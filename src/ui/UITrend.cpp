/*
 * Draws a list of integer values as a line chart built from pooled scene objects. `SetTrendInfo`
 * stores the data, `Clear` returns the previous drawing to the pools, and `Layout` works out the
 * vertical scale, the x positions and the bottom labels before starting `DrawSegment`. Segments
 * are then drawn in one loop or, when animated, one at a time, each tween's completion starting
 * the next. `currIndex` carries the progress between those calls, and `PointOf` relies on the
 * `ratio`, `minValue` and `pointX` that `Layout` has set.
 */
#include "ui/UITrend.h"

#include <cmath>
#include <cstdlib>

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweener.h"

namespace Vantor {

void TrendInfo::Describe(TypeBuilder<TrendInfo>& type) {
    // `pointX` is not stored because `Layout` computes it anew for each drawing.
    type.Field("bottomInfo", &TrendInfo::bottomInfo, Stored | Script)
        .Field("value", &TrendInfo::value, Stored | Script)
        .Field("pointX", &TrendInfo::pointX, Script)
        .Field("ratioX", &TrendInfo::ratioX, Stored | Script)
        .Field("linePrefabIndex", &TrendInfo::linePrefabIndex, Stored | Script)
        .Field("isShowPoint", &TrendInfo::isShowPoint, Stored | Script)
        .Constructor<>();
}

void Describe(TypeBuilder<UITrend::Alignment>& type) {
    using A = UITrend::Alignment;
    type.Value("Left", A::Left).Value("Right", A::Right).Value("Middle", A::Middle);
}

void UITrend::Describe(TypeBuilder<UITrend>& type) {
    using Self = UITrend;
    // The two defaults of -1 belong to the last parameters of `SetTrendInfo`: a script that omits
    // them gets a range taken from the data.
    type.Base<Behaviour>()
        .Field("lineItems", &Self::lineItems, Stored | Script)
        .Field("linePoint", &Self::linePoint, Stored | Script)
        .Field("lineRect", &Self::lineRect, Stored | Script)
        .Field("alignment", &Self::alignment, Stored | Script)
        .Field("intervalX", &Self::intervalX, Stored | Script)
        .Field("isShowAnimation", &Self::isShowAnimation, Stored | Script)
        .Field("showBottom", &Self::showBottom, Stored | Script)
        .Field("bottomText", &Self::bottomText, Stored | Script)
        .Field("bottomParent", &Self::bottomParent, Stored | Script)
        .Field("totalTime", &Self::totalTime, Stored | Script)
        .Field("count", &Self::count, Script)
        .Field("trendInfoList", &Self::trendInfoList, Script)
        .Field("ratio", &Self::ratio, Script)
        .Field("minValue", &Self::minValue, Script)
        .Field("currIndex", &Self::currIndex, Script)
        .Method("SetTrendInfo", &Self::SetTrendInfo, Script)
        .Defaults(-1, -1);
}

// Pooled objects can be destroyed from outside while their reference remains, so dead ones are
// discarded on the way. Null tells the caller to instantiate a new object.
GameObject* UITrend::Take(std::deque<Ref<GameObject>>& pool) {
    while (!pool.empty()) {
        Ref<GameObject> next = pool.front();
        pool.pop_front();
        if (next && next->IsAlive()) {
            return next.Get();
        }
    }
    return nullptr;
}

void UITrend::SetTrendInfo(std::vector<Ref<TrendInfo>> info, int maxNum, int minNum) {
    trendInfoList = std::move(info);
    mMaxNum = maxNum;
    mMinNum = minNum;
    count = static_cast<int>(trendInfoList.size());
    // An empty list returns before `Clear`, so what was drawn earlier stays on screen.
    if (count < 1) {
        Log::Error("Count less than 1", this);
        return;
    }
    for (int i = 0; i < static_cast<int>(lineItems.size()); ++i) {
        // Indexing the map creates an empty pool for each template that has none yet.
        pool1[i];
    }
    Clear();
    Layout();
}

void UITrend::Clear() {
    // A growth under way would stretch a pooled segment and draw on with the new values.
    if (m_Growing) {
        m_Growing->Kill();
        m_Growing = nullptr;
    }
    minValue = 0;
    currIndex = 0;
    if (RectTransform* plot = lineRect.TryGet()) {
        for (int i = plot->childCount() - 1; i >= 0; --i) {
            Transform* child = plot->GetChild(i);
            GameObject* object = child->gameObject();
            // Inactive children are either in a pool already or were never drawn; taking them
            // would put the same object into a pool twice.
            if (!object->activeSelf()) {
                continue;
            }
            object->SetActive(false);
            const std::string& name = object->name;
            // The name is the only record of which template a segment came from: `LineItem_2` goes
            // back to pool 2. Other active children are taken for markers, so the plot must not
            // hold active objects of another kind.
            if (name.rfind("LineItem_", 0) != 0) {
                pool3.emplace_back(object);
                continue;
            }
            if (auto* rect = dynamic_cast<RectTransform*>(child)) {
                // Zero width lets a reused segment grow from nothing; the height, which is the
                // line's thickness, is kept.
                rect->SetSizeDelta({0.0f, rect->sizeDelta().y});
            }
            pool1[std::atoi(name.c_str() + name.find('_') + 1)].emplace_back(object);
        }
    }
    if (Transform* labels = bottomParent.TryGet()) {
        for (int i = labels->childCount() - 1; i >= 0; --i) {
            GameObject* object = labels->GetChild(i)->gameObject();
            if (object->activeSelf()) {
                object->SetActive(false);
                pool2.emplace_back(object);
            }
        }
    }
}

void UITrend::Layout() {
    int smallest = trendInfoList.front() ? trendInfoList.front()->value : 0;
    int largest = smallest;
    for (const Ref<TrendInfo>& info : trendInfoList) {
        if (info) {
            smallest = std::min(smallest, info->value);
            largest = std::max(largest, info->value);
        }
    }
    int d = 0;
    // A fixed range needs both limits; if either is -1, the smallest and largest values are used
    // instead.
    if (mMaxNum != -1 && mMinNum != -1) {
        minValue = mMinNum;
        d = std::abs(mMaxNum - mMinNum);
    } else {
        minValue = smallest;
        d = std::abs(largest - smallest);
    }
    // Equal values would give a division by zero below. With a range taken from the data they then
    // all lie on the bottom edge.
    if (d == 0) {
        d = 1;
    }
    RectTransform* plot = lineRect.TryGet();
    Vector2 plotSize = plot ? plot->sizeDelta() : Vector2::zero;
    // A height of 200 for values from 10 to 50 gives 200 / 40 = 5 units per step, so `PointOf`
    // puts the value 30 at y = 100.
    ratio = plotSize.y / static_cast<float>(d);
    float first = 0.0f;
    // x counts from the plot's centre. With width 400, interval 50 and five points, `Middle`
    // starts at 0 and ends on the right edge at 200, while `Right` starts on the left edge at
    // -200. Any other value centres the points: five run from -100 to 100, four from -75 to 75.
    if (alignment == static_cast<int>(Alignment::Middle)) {
        first = plotSize.x * 0.5f - intervalX * static_cast<float>(count - 1);
    } else if (alignment == static_cast<int>(Alignment::Right)) {
        first = -plotSize.x * 0.5f;
    } else if (count % 2 == 1) {
        first = -intervalX * static_cast<float>(count / 2);
    } else {
        first = -(intervalX * static_cast<float>(count / 2) - intervalX * 0.5f);
    }
    Text* labelModel = bottomText.TryGet();
    Transform* labelParent = bottomParent.TryGet();
    for (int i = 0; i < count; ++i) {
        TrendInfo* info = trendInfoList[static_cast<size_t>(i)].Get();
        if (!info) {
            continue;
        }
        // Truncation goes towards zero, so -37.5 becomes -37 and 37.5 becomes 37. The result is
        // written into the shared `TrendInfo`, and also when no labels are shown, since `PointOf`
        // needs it.
        info->pointX = static_cast<int>(std::trunc(first + intervalX * static_cast<float>(i)));
        if (!showBottom || !labelModel || !labelParent) {
            continue;
        }
        // Reused labels may carry an old parent, position, scale and text, so these are set again
        // before the label is shown.
        GameObject* label = Take(pool2);
        if (!label) {
            Ref<Object> made = Instantiate(labelModel->gameObject());
            label = static_cast<GameObject*>(made.Get());
        }
        Transform* at = label->transform();
        at->SetParent(labelParent, false);
        at->SetLocalPosition({static_cast<float>(info->pointX), 0.0f, 0.0f});
        at->SetLocalScale(Vector3::one);
        if (auto* text = label->GetComponent<Text>()) {
            text->SetText(info->bottomInfo);
        }
        label->SetActive(true);
    }
    currIndex = 0;
    if (count == 1) {
        // No segment to carry it: the one value's marker stands alone.
        if (TrendInfo* only = trendInfoList.front().Get(); only && only->isShowPoint) {
            Vector2 p = PointOf(*only);
            PlaceMarker(*only, p.x, p.y);
        }
        return;
    }
    DrawSegment();
}

Vector2 UITrend::PointOf(const TrendInfo& info) const {
    return {static_cast<float>(info.pointX), ratio * static_cast<float>(info.value - minValue)};
}

void UITrend::PlaceMarker(const TrendInfo& at, float x, float y) {
    RectTransform* plot = lineRect.TryGet();
    GameObject* model = linePoint.TryGet();
    if (!plot || !model || !at.isShowPoint) {
        return;
    }
    GameObject* marker = Take(pool3);
    if (!marker) {
        Ref<Object> made = Instantiate(model);
        marker = static_cast<GameObject*>(made.Get());
    }
    marker->transform()->SetParent(plot, false);
    if (auto* rect = dynamic_cast<RectTransform*>(marker->transform())) {
        // Anchoring to the middle of the bottom edge matches `PointOf`, whose x starts at the
        // centre and whose y starts at the bottom.
        rect->SetAnchorMin({0.5f, 0.0f});
        rect->SetAnchorMax({0.5f, 0.0f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({x, y});
    }
    marker->transform()->SetLocalScale(Vector3::one);
    // Any name without the `LineItem_` prefix makes `Clear` return the object to the marker pool.
    marker->name = Format("LinePoint_{}", currIndex);
    // Markers go last among the siblings and segments first, which keeps the markers in front of
    // the lines.
    marker->transform()->SetAsLastSibling();
    marker->SetActive(true);
}

void UITrend::DrawSegment() {
    RectTransform* plot = lineRect.TryGet();
    // Without animation this loop draws the whole line; with it, a call draws one segment and
    // returns. If the plot is missing, nothing is drawn.
    while (plot && currIndex + 1 < count) {
        TrendInfo* from = trendInfoList[static_cast<size_t>(currIndex)].Get();
        TrendInfo* to = trendInfoList[static_cast<size_t>(currIndex) + 1].Get();
        // A missing entry breaks the line: without entry 1, the pairs 0-1 and 1-2 are skipped and
        // drawing goes on with 2-3.
        if (!from || !to) {
            ++currIndex;
            continue;
        }
        Vector2 p = PointOf(*from);
        PlaceMarker(*from, p.x, p.y);
        int index = from->linePrefabIndex;
        GameObject* model = index >= 0 && static_cast<size_t>(index) < lineItems.size()
                                ? lineItems[static_cast<size_t>(index)].TryGet()
                                : nullptr;
        GameObject* segment = Take(pool1[index]);
        if (!segment && model) {
            Ref<Object> made = Instantiate(model);
            segment = static_cast<GameObject*>(made.Get());
        }
        auto* rect = segment ? dynamic_cast<RectTransform*>(segment->transform()) : nullptr;
        // Reached when the index has no usable template and its pool is empty, or when the object
        // has no `RectTransform`. Drawing stops here, without the remaining segments and the last
        // marker.
        if (!rect) {
            Log::Error(Format("UITrend: no line template {}", index), this);
            return;
        }
        rect->SetParent(plot, false);
        rect->SetAnchorMin({0.5f, 0.0f});
        rect->SetAnchorMax({0.5f, 0.0f});
        // With the pivot at the left end, the segment both turns around and grows away from its
        // starting point.
        rect->SetPivot({0.0f, 0.5f});
        rect->SetAnchoredPosition(p);
        rect->SetLocalScale(Vector3::one);
        segment->name = Format("LineItem_{}", index);
        rect->SetAsFirstSibling();
        segment->SetActive(true);
        float dy = ratio * static_cast<float>(to->value - from->value);
        float dx = to->ratioX * intervalX;
        // The angle is taken from absolute lengths and then given the sign of `dy`, so it stays
        // within 90 degrees either way: `dx` 30 with `dy` -30 gives -45. The factor converts
        // radians to degrees.
        float angle = dy == 0.0f
                          ? 0.0f
                          : std::copysign(std::atan2(std::fabs(dy), std::fabs(dx)) * 57.29578f, dy);
        rect->SetLocalEulerAngles({0.0f, 0.0f, angle});
        float length = std::sqrt(dx * dx + dy * dy);
        // With four points, index 2 joins the last two, and 2 + 2 >= 4 marks it as the final
        // segment.
        bool last = currIndex + 2 >= count;
        if (isShowAnimation) {
            if (totalTime > 0.0f) {
                singleItemTime = totalTime / static_cast<float>(count);
            }
            // The tween can outlast the chart, so its callback looks the chart up through a
            // handle.
            Handle<UITrend> self(this);
            m_Growing =
                CanvasTweens::DOSizeDelta(rect, {length, rect->sizeDelta().y}, singleItemTime);
            m_Growing->OnComplete([self, last] {
                UITrend* live = self.TryGet();
                if (!live) {
                    return;
                }
                // Must be cleared before `DrawSegment`, which stores the next tween here; clearing
                // afterwards would lose it, and `Clear` could no longer stop it.
                live->m_Growing = nullptr;
                ++live->currIndex;
                if (last) {
                    live->PlaceLastMarker();
                } else {
                    live->DrawSegment();
                }
            });
            return;
        }
        rect->SetSizeDelta({length, rect->sizeDelta().y});
        ++currIndex;
    }
    PlaceLastMarker();
}

void UITrend::PlaceLastMarker() {
    // A growth still running when an empty list arrives ends up here with a count of 0; the index
    // below would then be -1.
    if (count < 1) {
        return;
    }
    if (TrendInfo* last = trendInfoList[static_cast<size_t>(count) - 1].Get()) {
        Vector2 p = PointOf(*last);
        PlaceMarker(*last, p.x, p.y);
    }
}

void UITrend::OnDestroy() {
    // Stopped first, so that no growth goes on while the pools are being emptied.
    if (m_Growing) {
        m_Growing->Kill();
        m_Growing = nullptr;
    }
    // Only pooled, inactive objects are destroyed here; segments, markers and labels on display
    // are in none of the pools.
    auto destroyAll = [](std::deque<Ref<GameObject>>& pool) {
        for (Ref<GameObject>& object : pool) {
            if (object && object->IsAlive()) {
                Object::Destroy(object.Get());
            }
        }
        pool.clear();
    };
    for (auto& [index, pool] : pool1) {
        destroyAll(pool);
    }
    pool1.clear();
    destroyAll(pool2);
    destroyAll(pool3);
    trendInfoList.clear();
}

} // namespace Vantor
