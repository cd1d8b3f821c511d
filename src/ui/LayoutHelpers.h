#pragma once

#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class LayoutGroup;
class Transform;

/// Lets the layout group on its object run only briefly: after it starts and after each
/// `Refresh`, the group stays on for that frame and the next, then goes off, so that a static
/// list is not laid out again every frame.
class LayoutControl : public Behaviour {
public:
    static void Describe(TypeBuilder<LayoutControl>& type);

    Handle<LayoutGroup> lg;
    int refreshFrame = 0;
    bool bRefresh = false;

    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { lg = Handle<LayoutGroup>(); }
};

/// Places the active children of `m_Root` one after another in a row (left to right) or a
/// column (downwards) by their sizes, sizes `m_Bg` to the total, and then has an enclosing
/// `m_Parent` lay itself out again.
class LayoutGroupInScreen : public Behaviour {
public:
    static void Describe(TypeBuilder<LayoutGroupInScreen>& type);

    Handle<Transform> m_Bg;
    Handle<Transform> m_Root;
    Handle<LayoutGroupInScreen> m_Parent;
    bool isHorizontal = true;

    void Refresh();

protected:
    void Start() override { Refresh(); }
    void OnEnable() override { Refresh(); }

private:
    bool m_Refreshing = false;
};

} // namespace Vantor
