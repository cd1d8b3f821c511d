#include "ui/ListScroller.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventData.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

/// The content's extent in the viewport's space: x min, y min, x max, y max.
Vector4 BoundsIn(RectTransform& target, RectTransform& space) {
    std::vector<Vector3> corners;
    target.GetWorldCorners(corners);
    Vector2 low(1e30f, 1e30f);
    Vector2 high(-1e30f, -1e30f);
    for (const Vector3& corner : corners) {
        Vector3 p = space.InverseTransformPoint(corner);
        low = Vector2(std::min(low.x, p.x), std::min(low.y, p.y));
        high = Vector2(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    return {low.x, low.y, high.x, high.y};
}

float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

} // namespace

RectTransform* ListScroller::viewRect() const {
    if (RectTransform* view = viewport.TryGet()) {
        return view;
    }
    return rectTransform();
}

bool ListScroller::LocalPoint(const PointerEventData& eventData, Vector2& local) const {
    RectTransform* view = viewRect();
    if (!view) {
        return false;
    }
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(
        view, eventData.position, eventData.pressEventCamera(), local);
}

void ListScroller::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        m_Velocity = Vector2::zero;
    }
}

void ListScroller::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* target = content.TryGet();
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !target) {
        return;
    }
    if (!LocalPoint(eventData, m_PointerStart)) {
        return;
    }
    m_ContentStart = target->anchoredPosition();
    m_Dragging = true;
}

void ListScroller::OnDrag(PointerEventData& eventData) {
    RectTransform* target = content.TryGet();
    if (!m_Dragging || eventData.button != PointerEventData::InputButton::Left || !IsActive() ||
        !target) {
        return;
    }
    Vector2 local;
    if (!LocalPoint(eventData, local)) {
        return;
    }
    Vector2 position = m_ContentStart + (local - m_PointerStart);
    Vector2 offset = CalculateOffset(position - target->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect view = viewRect()->rect();
        if (offset.x != 0.0f) {
            position.x -= RubberDelta(offset.x, view.width);
        }
        if (offset.y != 0.0f) {
            position.y -= RubberDelta(offset.y, view.height);
        }
    }
    SetContentPosition(position);
}

void ListScroller::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        m_Dragging = false;
    }
}

Vector2 ListScroller::CalculateOffset(Vector2 delta) const {
    RectTransform* target = content.TryGet();
    RectTransform* view = viewRect();
    if (!target || !view || movementType == MovementType::Unrestricted) {
        return Vector2::zero;
    }
    Vector4 bounds = BoundsIn(*target, *view);
    Rect viewBounds = view->rect();
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) {
            continue;
        }
        float low = (axis == 0 ? bounds.x : bounds.y) + (axis == 0 ? delta.x : delta.y);
        float high = (axis == 0 ? bounds.z : bounds.w) + (axis == 0 ? delta.x : delta.y);
        float viewLow = axis == 0 ? viewBounds.xMin() : viewBounds.yMin();
        float viewHigh = axis == 0 ? viewBounds.xMax() : viewBounds.yMax();
        // Content smaller than the view is as large as the view, about its pivot.
        float size = high - low;
        float viewSize = viewHigh - viewLow;
        if (size < viewSize) {
            float pivot = axis == 0 ? target->pivot().x : target->pivot().y;
            float grow = viewSize - size;
            low -= grow * pivot;
            high += grow * (1.0f - pivot);
        }
        float value = 0.0f;
        if (high < viewHigh) {
            value = viewHigh - high;
        } else if (low > viewLow) {
            value = viewLow - low;
        }
        (axis == 0 ? offset.x : offset.y) = value;
    }
    return offset;
}

void ListScroller::SetContentPosition(Vector2 position) {
    RectTransform* target = content.TryGet();
    if (!target) {
        return;
    }
    Vector2 current = target->anchoredPosition();
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    if (position != current) {
        target->SetAnchoredPosition(position);
    }
}

void ListScroller::LateUpdate() {
    RectTransform* target = content.TryGet();
    if (!target) {
        return;
    }
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero);
    if (!m_Dragging && dt > 0.0f && (offset != Vector2::zero || m_Velocity != Vector2::zero)) {
        Vector2 position = target->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? m_Velocity.x : m_Velocity.y;
            float& p = axis == 0 ? position.x : position.y;
            float off = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && off != 0.0f) {
                // A spring back into the bounds, critically damped over `elasticity` seconds.
                float pull = 1.0f - std::exp(-dt / std::max(elasticity, 0.001f) * 3.0f);
                float step = off * pull;
                if (std::fabs(off - step) < 0.5f) {
                    step = off;
                }
                p += step;
                v = 0.0f;
            } else if (inertia) {
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1.0f) {
                    v = 0.0f;
                }
                p += v * dt;
            } else {
                v = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            position += CalculateOffset(position - target->anchoredPosition());
        }
        SetContentPosition(position);
    }
    if (m_Dragging && inertia && dt > 0.0f) {
        Vector2 now = (target->anchoredPosition() - m_PrevPosition) / dt;
        float blend = std::min(dt * 10.0f, 1.0f);
        m_Velocity = m_Velocity + (now - m_Velocity) * blend;
    }
    m_PrevPosition = target->anchoredPosition();
}

void Describe(TypeBuilder<ListScroller::MovementType>& type) {
    type.Value("Unrestricted", ListScroller::MovementType::Unrestricted)
        .Value("Elastic", ListScroller::MovementType::Elastic)
        .Value("Clamped", ListScroller::MovementType::Clamped);
}

void ListScroller::Describe(TypeBuilder<ListScroller>& type) {
    using Self = ListScroller;
    type.Base<UIBehaviour>()
        .Field("content", &Self::content, Stored | Script)
        .Field("viewport", &Self::viewport, Stored | Script)
        .Field("horizontalScrollbar", &Self::horizontalScrollbar, Stored | Script)
        .Field("verticalScrollbar", &Self::verticalScrollbar, Stored | Script)
        .Field("horizontal", &Self::horizontal, Stored | Script)
        .Field("vertical", &Self::vertical, Stored | Script)
        .Field("movementType", &Self::movementType, Stored | Script)
        .Field("elasticity", &Self::elasticity, Stored | Script)
        .Field("inertia", &Self::inertia, Stored | Script)
        .Field("decelerationRate", &Self::decelerationRate, Stored | Script)
        .Property("velocity", &Self::velocity, &Self::SetVelocity, Script)
        .Property("isDragging", &Self::isDragging, Script)
        .Method("StopMovement", &Self::StopMovement, Script)
        .Method("OnBeginDrag", &Self::OnBeginDrag, Script)
        .Method("OnDrag", &Self::OnDrag, Script)
        .Method("OnEndDrag", &Self::OnEndDrag, Script);
}

} // namespace Vantor
