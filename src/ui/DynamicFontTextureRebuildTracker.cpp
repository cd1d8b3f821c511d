/*
 * Collects font texture rebuilds as they are reported and turns them into text layout once per
 * frame. TextureRebuilt marks the font's node, and LateUpdate lays out the marked fonts and clears
 * their marks, so several rebuilds of one font before LateUpdate cost one pass. Awake claims the
 * single instance, Start subscribes to the font event, and OnDestroy undoes both.
 */
#include "ui/DynamicFontTextureRebuildTracker.h"

#include "engine/reflect/Registry.h"

#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

Handle<DynamicFontTextureRebuildTracker> DynamicFontTextureRebuildTracker::m_Instance;

DynamicFontTextureRebuildTracker* DynamicFontTextureRebuildTracker::Instance() {
    return m_Instance.TryGet();
}

void DynamicFontTextureRebuildTracker::FontUpdateNode::Validate() {
    if (!m_FontRebuilt || !m_FontRebuilt->IsAlive()) {
        m_FontTextureRebuilt = false;
        Log::Warning("You need a actual font to validate!");
        return;
    }
    m_FontTextureRebuilt = true;
}

void DynamicFontTextureRebuildTracker::Awake() {
    if (DynamicFontTextureRebuildTracker* live = m_Instance.TryGet(); live && live != this) {
        Log::Error("There is only one DynamicFontTextureRebuildTracker instance allowed!", this);
        Object::Destroy(gameObject());
        return;
    }
    m_Instance = this;
}

void DynamicFontTextureRebuildTracker::Start() {
    // A tracker turned away by Awake stops here; m_Listening stays false, so its OnDestroy has
    // nothing to unsubscribe.
    if (m_Instance.TryGet() != this) {
        return;
    }
    Font::textureRebuilt.Add(
        Callback<void(Font*)>(this, &DynamicFontTextureRebuildTracker::TextureRebuilt));
    m_Listening = true;
    m_Rebuild = &Text::RebuildForFont;
}

void DynamicFontTextureRebuildTracker::TextureRebuilt(Font* font) {
    for (FontUpdateNode& node : m_FontUpdateList) {
        if (node.m_FontRebuilt.Get() == font) {
            node.Validate();
            return;
        }
    }
    FontUpdateNode node;
    node.m_FontRebuilt = font;
    node.Validate();
    m_FontUpdateList.push_back(std::move(node));
}

void DynamicFontTextureRebuildTracker::LateUpdate() {
    // Marks stay set while this returns early, so fonts rebuilt meanwhile are laid out once
    // disableRebuilt is false again.
    if (disableRebuilt || m_Rebuild == nullptr) {
        return;
    }
    // Laying out text may rebuild another font's texture, and TextureRebuilt then appends to this
    // list. An index survives the reallocation: with one node at 0, a font added at 1 is handled
    // in the same loop.
    for (size_t i = 0; i < m_FontUpdateList.size(); ++i) {
        Ref<Font> font = m_FontUpdateList[i].m_FontRebuilt;
        if (font && font->IsAlive() && m_FontUpdateList[i].m_FontTextureRebuilt) {
            m_Rebuild(font.Get());
            if (i < m_FontUpdateList.size()) {
                m_FontUpdateList[i].m_FontTextureRebuilt = false;
            }
        }
    }
}

void DynamicFontTextureRebuildTracker::OnDestroy() {
    if (m_Listening) {
        Font::textureRebuilt.Remove(
            Callback<void(Font*)>(this, &DynamicFontTextureRebuildTracker::TextureRebuilt));
        m_Listening = false;
    }
    // A rejected duplicate must not clear the entry of the live tracker.
    if (m_Instance.TryGet() == this) {
        m_Instance = nullptr;
    }
}

void DynamicFontTextureRebuildTracker::Describe(
    TypeBuilder<DynamicFontTextureRebuildTracker>& type) {
    type.Base<Behaviour>().Field("disableRebuilt",
                                 &DynamicFontTextureRebuildTracker::disableRebuilt, Script);
}

} // namespace Vantor
