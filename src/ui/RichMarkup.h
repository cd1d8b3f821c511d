#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/reflect/Handle.h"
#include "engine/text/TextTypes.h"

namespace Vantor {

class PointerEventData;
class SpawnPool;
class Text;
class VertexHelper;

/// The two markup extensions of the kit's rich texts, shared by `UIRichTextBase` and the older
/// `RichText`. Icon tags (`<icon name=coin type=Coin size=32 event=buy args=7/>`) become
/// transparent quads in the laid-out text with pooled objects placed over them; effect ranges
/// (`<material=shadow c=#000000 x=1 y=-1>…</material>`, and `outline`, `gradient`,
/// `underline`) add shadows, outlines, gradients and clickable underlines by editing and
/// extending the glyph vertices. Positions count UTF-16 units of the markup, tags included,
/// since the text generator gives each of them one quad.
class RichMarkup {
public:
    /// An inline icon of the markup.
    struct IconInfo {
        std::string name;
        std::string type; ///< The pool template.
        Vector2 position;
        Vector2 size;
        int vert = 0; ///< The placeholder's bottom-left vertex.
        std::string e;
        std::string args;
        Handle<RectTransform> trans;
        bool isInRange = false;
    };

    /// One underline segment of the last mesh build: one line's part of an underline range.
    struct UnderlineInfo {
        Vector2 position;
        Vector2 size;
        Color color = Color::white;
        Handle<RectTransform> trans;
        bool show = true;
    };

    /// A click area in the text's local space.
    struct Event {
        Rect rect;
        std::string name;
        std::string args;
    };

    enum class TagType { None = 0, Shadow = 1, Outline = 2, Gradient = 3, Underline = 4 };

    /// An effect range over the characters `start` to `end` of the parsed markup.
    class Tag {
    public:
        virtual ~Tag() = default;
        virtual TagType type() const { return TagType::None; }
        virtual void SetValue(std::string_view /*name*/, std::string_view /*value*/) {}

        int start = 0;
        int end = 0;
    };

    class Shadow : public Tag {
    public:
        TagType type() const override { return TagType::Shadow; }
        void SetValue(std::string_view name, std::string_view value) override;

        Color c = Color::black;
        float x = 1.0f;
        float y = -1.0f;
    };

    /// The four-way outline.
    class OutlineShadow : public Shadow {
    public:
        TagType type() const override { return TagType::Outline; }
    };

    class GradientL : public Tag {
    public:
        TagType type() const override { return TagType::Gradient; }
        void SetValue(std::string_view name, std::string_view value) override;

        Color from = Color::white;
        Color to = Color::black;
        float x = 0.0f;
        float y = -1.0f;
    };

    class Underline : public Tag {
    public:
        TagType type() const override { return TagType::Underline; }
        void SetValue(std::string_view name, std::string_view value) override;

        Color c = Color::white; ///< White takes the text's colour.
        float h = 1.5f;
        std::string e;
        std::string args;
        bool s = true;
    };

    /// An effect tag that is open while the markup is read.
    struct InterpretInfo {
        std::string str;
        int start = 0;
        int end = 0;
    };

    /// Pairs effect tags into ranges, in the order of their closing tags.
    class TextInterpreter {
    public:
        std::vector<std::unique_ptr<Tag>> close;
        std::vector<InterpretInfo> open;

        void Interpret(std::string_view markup);

    private:
        static std::unique_ptr<Tag> Convert(const InterpretInfo& info);
    };

    /// What differs between the two rich texts.
    struct Style {
        /// Icons and underlines go back under the pool's own object.
        bool reparentOnDespawn = true;
        /// Underlines break where the vertical step exceeds this many font sizes...
        float breakFactor = 0.8f;
        /// ...measured in layout units (else in the generator's pixels).
        bool breakInLayoutUnits = true;
        /// The underline's `s` attribute is honoured.
        bool hideableUnderlines = true;
        /// Placement activates icons, names underlines and warns of a missing image.
        bool activateSpawned = true;
    };

    /// Where a click landed.
    struct ClickResult {
        enum class Kind { Text, Icon, Underline } kind = Kind::Text;
        const Event* area = nullptr;
    };

    std::string parsedText;
    bool meshDirty = false;
    std::vector<IconInfo> icons;
    std::vector<UnderlineInfo> underlines;
    std::vector<Event> iconEvents;
    std::vector<Event> underlineEvents;
    TextInterpreter textInterpreter;

    const std::vector<std::unique_ptr<Tag>>& tags() const noexcept { return textInterpreter.close; }

    /// Rewrites the icon tags into placeholders and pairs the effect ranges; the icons of the
    /// previous markup go back to `pool`.
    void Parse(std::string_view markup, SpawnPool* pool, const Style& style);
    /// Lays `parsedText` out for `text` and fills `helper` with its glyphs and effects.
    void BuildMesh(Text& text, VertexHelper& helper, SpawnPool* pool, const Style& style);
    /// After a build: spawns missing icons and the underlines and places them. The indices of
    /// the icons spawned now are appended to `spawned`.
    void Place(Text& text, SpawnPool* pool, const Style& style, std::vector<size_t>& spawned);
    /// What a click at a screen point hits: an icon in range with an event and arguments, then
    /// an underline area, else the text.
    ClickResult Hit(Text& text, const PointerEventData& eventData) const;

    /// Puts every spawned object back into the pool (when it is still there).
    void DespawnAll(SpawnPool* pool, const Style& style);

private:
    void DespawnIcons(SpawnPool* pool, const Style& style);
    void DespawnUnderlines(SpawnPool* pool, const Style& style);
    void ApplyShadow(std::vector<UIVertex>& verts, const Shadow& tag, int from, int to) const;
    void ApplyOutline(std::vector<UIVertex>& verts, const Shadow& tag, int from, int to) const;
    static void ApplyGradient(std::vector<UIVertex>& verts, const GradientL& tag, int from, int to);
    void AddUnderlines(Text& text, const std::vector<UIVertex>& verts, const Underline& tag,
                       const Style& style);
};

} // namespace Vantor
