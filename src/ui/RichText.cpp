/*
 * Connects the shared markup engine to a text component. Setting or enabling the text parses the
 * markup, the mesh callback lays it out, and the next Update with a dirty mesh places the pooled
 * objects and offers each newly spawned icon to the load delegate. Clicks go to the click handler
 * with the area's name and arguments, or to the plain click delegate when no area was hit.
 */
#include "ui/RichText.h"

#include "engine/reflect/Registry.h"

#include "engine/canvas/VertexHelper.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

RichText::~RichText() = default;

RichMarkup::Style RichText::Style() {
    RichMarkup::Style style;
    style.reparentOnDespawn = false;
    style.breakFactor = 0.5f;
    style.breakInLayoutUnits = false;
    style.hideableUnderlines = false;
    style.activateSpawned = false;
    return style;
}

void RichText::Parse() {
    m_Markup.Parse(text(), iconPool.TryGet(), Style());
}

void RichText::SetText(const std::string& value) {
    if (value.empty() ? text().empty() : value == text()) {
        return;
    }
    Text::SetText(value);
    // Parse reads text(), so the base class must have taken the new value first.
    Parse();
    SetVerticesDirty();
    if (!value.empty()) {
        SetLayoutDirty();
    }
}

void RichText::OnEnable() {
    Text::OnEnable();
    SetSupportRichText(true);
    Parse();
    SetVerticesDirty();
}

void RichText::OnDestroy() {
    m_Markup.DespawnAll(iconPool.TryGet(), Style());
    Text::OnDestroy();
}

void RichText::OnPopulateMesh(VertexHelper& helper) {
    m_Markup.BuildMesh(*this, helper, iconPool.TryGet(), Style());
}

void RichText::Update() {
    if (!m_Markup.meshDirty) {
        return;
    }
    m_Spawned.clear();
    m_Markup.Place(*this, iconPool.TryGet(), Style(), m_Spawned);
    if (!loadDelegate) {
        return;
    }
    for (size_t index : m_Spawned) {
        // The delegate runs foreign code that may destroy this text or set a new one, so both are
        // checked before each icon.
        if (!IsAlive() || index >= m_Markup.icons.size()) {
            break;
        }
        IconInfo icon = m_Markup.icons[index];
        if (RectTransform* object = icon.trans.TryGet()) {
            loadDelegate(icon.name, icon.type, object->gameObject());
        }
    }
}

void RichText::OnPointerClick(PointerEventData& eventData) {
    RichMarkup::ClickResult hit = m_Markup.Hit(*this, eventData);
    if (hit.area) {
        // Copied before the call, since a handler that sets new text rebuilds the event lists
        // `hit.area` points into.
        std::string name = hit.area->name;
        std::string args = hit.area->args;
        if (clickHandler) {
            clickHandler(std::move(name), std::move(args));
        }
        return;
    }
    if (onClickedDelegate) {
        onClickedDelegate();
    }
}

void RichText::Describe(TypeBuilder<RichText>& type) {
    // Placed on templates only: what it adds is stored, not seen by scripts.
    type.Base<Text>().Implements<IPointerClickHandler>().Field("iconPool", &RichText::iconPool,
                                                               Stored);
}

} // namespace Vantor
