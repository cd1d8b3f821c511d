/*
 * Offers two ways to avoid a layout group's work on every frame. One component switches its
 * object's group on and counts frames in `Update` until it can switch it off; the other places
 * children itself, once per `Refresh`, and passes the refresh up through its enclosing layouts.
 */
#include "ui/LayoutHelpers.h"

#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

void LayoutControl::Describe(TypeBuilder<LayoutControl>& type) {
    type.Base<Behaviour>()
        .Field("lg", &LayoutControl::lg, Script)
        .Field("refreshFrame", &LayoutControl::refreshFrame, Script)
        .Field("bRefresh", &LayoutControl::bRefresh, Script)
        .Method("Refresh", &LayoutControl::Refresh, Script);
}

void LayoutControl::Awake() {
    // Without a layout group the handle stays empty, and `Start` and `Refresh` do nothing.
    lg = gameObject() ? gameObject()->GetComponent<LayoutGroup>() : nullptr;
}

void LayoutControl::Start() {
    if (lg) {
        // Starts the countdown only; unlike `Refresh`, it does not switch the group on.
        refreshFrame = Time::frameCount();
        bRefresh = true;
    }
}

void LayoutControl::Refresh() {
    if (LayoutGroup* group = lg.TryGet()) {
        group->SetEnabled(true);
        refreshFrame = Time::frameCount();
        bRefresh = true;
    }
}

void LayoutControl::Update() {
    // Started in frame 10, the group still runs in 11 (difference 1) and goes off in 12. A
    // `Refresh` in between restarts the count.
    if (bRefresh && Time::frameCount() - refreshFrame > 1) {
        if (LayoutGroup* group = lg.TryGet()) {
            group->SetEnabled(false);
        }
        bRefresh = false;
    }
}

void LayoutGroupInScreen::Describe(TypeBuilder<LayoutGroupInScreen>& type) {
    using Self = LayoutGroupInScreen;
    type.Base<Behaviour>()
        .Field("m_Bg", &Self::m_Bg, Stored | Script)
        .Field("m_Root", &Self::m_Root, Stored | Script)
        .Field("m_Parent", &Self::m_Parent, Stored | Script)
        .Field("isHorizontal", &Self::isHorizontal, Stored | Script)
        .Method("Refresh", &Self::Refresh, Script);
}

void LayoutGroupInScreen::Refresh() {
    // Layouts that name each other as parents stop at the one already laying out.
    if (m_Refreshing) {
        return;
    }
    if (!m_Root) {
        m_Root = transform();
    }
    Transform* root = m_Root.TryGet();
    if (!root) {
        return;
    }
    // Declared before `done` and so released after it: the guard's destructor writes to a member,
    // and this object must still exist then. The guard also clears the flag when the loop throws.
    Ref<LayoutGroupInScreen> keep(this);
    m_Refreshing = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_Refreshing};
    float p = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    for (int i = 0; i < root->childCount(); ++i) {
        Transform* child = root->GetChild(i);
        // Inactive children take no room, so the next active one closes the gap.
        if (!child->gameObject()->activeSelf()) {
            continue;
        }
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect) {
            throw InvalidOperationError(
                Format("LayoutGroupInScreen: child \"{}\" is not an interface rectangle",
                       child->gameObject()->name));
        }
        Vector2 size = rect->sizeDelta();
        Vector3 at = rect->localPosition();
        if (isHorizontal) {
            // Widths 100 and 50 land at x 0 and 100 and give a total of 150. A column runs into
            // negative y: heights 30 and 20 land at 0 and -30. The other coordinates are kept.
            rect->SetLocalPosition({p, at.y, at.z});
            width += size.x;
            p += size.x;
        } else {
            rect->SetLocalPosition({at.x, p, at.z});
            height += size.y;
            p -= size.y;
        }
    }
    if (auto* background = dynamic_cast<RectTransform*>(m_Bg.TryGet())) {
        background->SetSizeDelta({width, height});
    }
    LayoutGroupInScreen* parent = m_Parent.TryGet();
    if (parent && parent->gameObject() != gameObject()) {
        // Comes last, because the parent may measure the background that was just resized.
        parent->Refresh();
    }
}

} // namespace Vantor
