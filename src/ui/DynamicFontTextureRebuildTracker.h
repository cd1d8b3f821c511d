#pragma once

#include <vector>

#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/text/Font.h"

namespace Vantor {

/// Lays out again the texts of each font whose glyph texture was rebuilt, once per frame after
/// the updates. There is one at a time; a second one destroys its own object.
class DynamicFontTextureRebuildTracker : public Behaviour {
public:
    static void Describe(TypeBuilder<DynamicFontTextureRebuildTracker>& type);

    /// A font and whether its texts wait to be laid out again.
    struct FontUpdateNode {
        Ref<Font> m_FontRebuilt;
        bool m_FontTextureRebuilt = false;
        void Validate();
    };

    /// When true, the tracker does nothing.
    static inline bool disableRebuilt = false;
    static DynamicFontTextureRebuildTracker* Instance();
    const std::vector<FontUpdateNode>& Nodes() const noexcept { return m_FontUpdateList; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void TextureRebuilt(Font* font);

    static Handle<DynamicFontTextureRebuildTracker> m_Instance;
    std::vector<FontUpdateNode> m_FontUpdateList;
    void (*m_Rebuild)(Font*) = nullptr;
    bool m_Listening = false;
};

} // namespace Vantor
