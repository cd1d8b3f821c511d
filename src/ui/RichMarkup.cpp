/*
 * Turns text with icon and material tags into a glyph mesh, pooled icon and underline objects, and
 * click areas. Parse swaps icon tags for invisible quads and pairs the material tags; BuildMesh
 * lays the result out, locates the icons and applies the effects; Place spawns and positions the
 * objects; Hit looks up a press. One index rule ties these together: character n of the parsed
 * text, markup included, owns vertices 4n to 4n+3. The steps run in that order, since each reads
 * what an earlier one stored. Layout builder and vertex buffer are shared by all instances, so two
 * builds must not overlap.
 */
#include "ui/RichMarkup.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/EventData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/VertexHelper.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/os/Regex.h"
#include "engine/pool/SpawnPool.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

// Group 1 is the name, group 2 the remaining attribute text. A tag that does not end in a slash
// and bracket is no match, so Parse copies it through as ordinary text.
const Regex& IconReg() {
    static const Regex pattern(R"(<icon name=([^>\s]+)([^>]*)/>)");
    return pattern;
}

// A value runs to the next white space and quotes have no special meaning, so no value can hold a
// space: from "args=a b" args gets just "a".
const Regex& ItemReg() {
    static const Regex pattern(R"((\w+)=([^\s]+))");
    return pattern;
}

// Matches opening and closing tags alike, so that one pass delivers both in text order, as the
// stack in Interpret needs.
const Regex& TagReg() {
    static const Regex pattern(R"(</*material[^>]*>)");
    return pattern;
}

const Regex& OpenTagReg() {
    static const Regex pattern(R"(<material=([^>\s]+)([^>]*)>)");
    return pattern;
}

// Values that do not parse read as 0 and false; a colour that does not parse stays as it was.
float FloatOf(std::string_view value) {
    return TryParseFloat(value).value_or(0.0f);
}

bool BoolOf(std::string_view value) {
    return TryParseBool(value).value_or(false);
}

void SetColor(Color& color, std::string_view value) {
    if (std::optional<Color> parsed = ColorUtility::TryParseHtmlString(value)) {
        color = *parsed;
    }
}

/// Calls `set` with each name and value of an attribute text.
template <class F>
void ForEachAttribute(std::string_view attributes, F&& set) {
    if (attributes.empty()) {
        return;
    }
    // Attributes come in text order, so a repeated name ends with its last value. The views last
    // only for the duration of the call.
    for (const RegexMatch& item : ItemReg().Matches(attributes)) {
        set(std::string_view(item.Group(1).value), std::string_view(item.Group(2).value));
    }
}

/// The glyph vertices of a build, kept between builds so that an unchanged length reuses them.
std::vector<UIVertex>& ScratchVerts() {
    static std::vector<UIVertex> verts;
    return verts;
}

/// The builder that every rich text lays out with.
TextGenerator& SharedGenerator() {
    static Ref<TextGenerator> generator = MakeRef<TextGenerator>(256);
    return *generator;
}

// Scales the effect's alpha by the glyph's, so that an effect fades with its glyph: alpha 0.5 on a
// glyph at 51 of 255 gives 0.1. The transparent icon quads thus get invisible shadows and
// outlines.
Color32 Tinted(Color c, uint8_t alpha) {
    Color tinted = c;
    tinted.a = c.a * static_cast<float>(alpha) / 255.0f;
    return Color32(tinted);
}

// A pooled object may still carry the pose of its last use.
void ResetLocalPose(Transform* transform) {
    transform->SetLocalPositionAndRotation(Vector3::zero, Quaternion::identity);
    transform->SetLocalScale(Vector3::one);
}

} // namespace

// --- Effect tags -----------------------------------------------------------------------------

void RichMarkup::Shadow::SetValue(std::string_view name, std::string_view value) {
    if (name == "c") {
        SetColor(c, value);
    } else if (name == "x") {
        x = FloatOf(value);
    } else if (name == "y") {
        y = FloatOf(value);
    }
}

void RichMarkup::GradientL::SetValue(std::string_view name, std::string_view value) {
    if (name == "from") {
        SetColor(from, value);
    } else if (name == "to") {
        SetColor(to, value);
    } else if (name == "x") {
        x = FloatOf(value);
    } else if (name == "y") {
        y = FloatOf(value);
    }
}

void RichMarkup::Underline::SetValue(std::string_view name, std::string_view value) {
    if (name == "c") {
        SetColor(c, value);
    } else if (name == "h") {
        h = FloatOf(value);
    } else if (name == "event") {
        e = value;
    } else if (name == "args") {
        args = value;
    } else if (name == "s") {
        s = BoolOf(value);
    }
}

// Pairs tags with a stack, so a closing tag ends the nearest open one and inner tags land in the
// result before outer ones. BuildMesh applies effects in that order. A closing tag with no partner
// is ignored, and tags still open at the end are dropped.
void RichMarkup::TextInterpreter::Interpret(std::string_view markup) {
    close.clear();
    open.clear();
    if (markup.empty()) {
        return;
    }
    for (const RegexMatch& match : TagReg().Matches(markup)) {
        if (match.Value() != "</material>") {
            InterpretInfo info;
            info.str = match.Value();
            // The range covers the characters between the tags, both ends included. An opening tag
            // of 17 characters at index 0, followed by "ab", gives start 17 and end 18, hence
            // vertices 68 to 75.
            info.start = static_cast<int>(match.Index() + match.Length());
            open.push_back(std::move(info));
            continue;
        }
        if (open.empty()) {
            continue;
        }
        InterpretInfo info = std::move(open.back());
        // Popped before the tag is known to be an effect, so that unknown tags still use up their
        // own closing tag and do not shift the pairing of the others.
        open.pop_back();
        info.end = static_cast<int>(match.Index()) - 1;
        // Nothing stands between the two tags.
        if (info.end < info.start) {
            continue;
        }
        if (std::unique_ptr<Tag> tag = Convert(info)) {
            close.push_back(std::move(tag));
        }
    }
    open.clear();
}

std::unique_ptr<RichMarkup::Tag> RichMarkup::TextInterpreter::Convert(const InterpretInfo& info) {
    std::optional<RegexMatch> match = OpenTagReg().Match(info.str);
    if (!match) {
        return nullptr;
    }
    const std::string& name = match->Group(1).value;
    std::unique_ptr<Tag> tag;
    if (name == "shadow") {
        tag = std::make_unique<Shadow>();
    } else if (name == "outline") {
        tag = std::make_unique<OutlineShadow>();
    } else if (name == "gradient") {
        tag = std::make_unique<GradientL>();
    } else if (name == "underline") {
        tag = std::make_unique<Underline>();
    } else {
        return nullptr; // Also a name that starts with '#': a colour, not an effect.
    }
    ForEachAttribute(match->Group(2).value, [&](std::string_view key, std::string_view value) {
        tag->SetValue(key, value);
    });
    tag->start = info.start;
    tag->end = info.end;
    return tag;
}

// --- Parsing ---------------------------------------------------------------------------------

void RichMarkup::Parse(std::string_view markup, SpawnPool* pool, const Style& style) {
    // Must come before the list is cleared, since the icons hold the only handles used here to
    // return their objects to the pool.
    DespawnIcons(pool, style);
    icons.clear();
    iconEvents.clear();

    parsedText.clear();
    size_t copied = 0;
    int64_t growth = 0;
    if (!markup.empty()) {
        for (const RegexMatch& match : IconReg().Matches(markup)) {
            IconInfo icon;
            icon.name = match.Group(1).value;
            float size = 1.0f;
            float width = 1.0f;
            float height = 1.0f;
            ForEachAttribute(match.Group(2).value,
                             [&](std::string_view key, std::string_view value) {
                                 if (key == "type") {
                                     icon.type = value;
                                 } else if (key == "size") {
                                     // A size that does not parse reads as 0, which differs from 1
                                     // and so replaces width and height as well.
                                     size = FloatOf(value);
                                 } else if (key == "width") {
                                     width = FloatOf(value);
                                 } else if (key == "height") {
                                     height = FloatOf(value);
                                 } else if (key == "event") {
                                     icon.e = value;
                                 } else if (key == "args") {
                                     icon.args = value;
                                 }
                             });
            // Size 1 is the default and so cannot override the width and height.
            if (size != 1.0f) {
                width = size;
                height = size;
            }
            icon.size = {width, height};
            // Four vertices per unit; the quad stands after the 17 units of "<color=#00000000>",
            // and its fourth vertex is its bottom left.
            icon.vert = static_cast<int>((match.Index() + growth) * 4 + 71);
            // Added in step with the icon, so index i means the same icon in both lists. BuildMesh
            // fills in the rectangle once the layout is known.
            iconEvents.push_back({Rect(), icon.e, icon.args});

            // Shortest float text, without the locale: its length moves every later index.
            std::string w = ToString(width);
            std::string h = ToString(height);
            std::string placeholder =
                Format("<color=#00000000><quad size={} x={} y={} width={} height={}/></color>", h,
                       w, h, w, h);
            // Copying works with byte offsets, while vertex numbers come from the character index;
            // the two differ as soon as the text holds characters of several bytes.
            parsedText.append(markup.substr(copied, match.Offset() - copied));
            parsedText += placeholder;
            copied = match.Offset() + match.ByteLength();
            // Shifts later icons by what this replacement added. If a 64 character placeholder
            // replaces a 20 character tag, growth is 44, and a tag found at index 30 really starts
            // at 74, which puts its vertex at 74 * 4 + 71 = 367. The placeholder is plain ASCII,
            // so its byte size equals its character count.
            growth += static_cast<int64_t>(placeholder.size()) - match.Length();
            icons.push_back(std::move(icon));
        }
        parsedText.append(markup.substr(copied));
    }
    // Runs on the text with the placeholders in place, so that tag ranges match the characters
    // that are laid out.
    textInterpreter.Interpret(parsedText);
}

// --- Mesh ------------------------------------------------------------------------------------

void RichMarkup::BuildMesh(Text& text, VertexHelper& helper, SpawnPool* pool, const Style& style) {
    helper.Clear();
    RectTransform* rect = text.rectTransform();
    if (!text.font() || !rect) {
        return;
    }
    TextGenerationSettings settings = text.GetGenerationSettings(rect->rect().size());
    TextGenerator& generator = SharedGenerator();
    // The builder is shared: laying out nothing first keeps another text's layout from being
    // taken for this one.
    text.PopulateGenerator(generator, {}, settings);
    bool laidOut = text.PopulateGenerator(generator, parsedText, settings);

    // The old underlines are returned while their handles still exist. Icons stay spawned, because
    // only a new Parse changes which icons there are.
    DespawnUnderlines(pool, style);
    underlines.clear();
    underlineEvents.clear();

    std::vector<UIVertex>& verts = ScratchVerts();
    verts.clear();
    if (laidOut) {
        const std::vector<UIVertex>& generated = generator.verts();
        verts.insert(verts.end(), generated.begin(), generated.end());
    }
    // The number of generated vertices, fixed before effects append more. Every range is cut off
    // here, so truncated text and appended copies are never taken for glyphs of a tag.
    int count = static_cast<int>(verts.size());
    float unitsPerPixel = 1.0f / text.pixelsPerUnit();

    for (size_t i = icons.size(); i-- > 0;) {
        IconInfo& icon = icons[i];
        if (icon.vert >= 0 && icon.vert < count) {
            const Vector3& p = verts[static_cast<size_t>(icon.vert)].position;
            // The vertex is the quad's bottom left in pixels: it is converted to units, then moved
            // right by half the width to the icon's middle.
            icon.position = Vector2(p.x, p.y) * unitsPerPixel + Vector2(icon.size.x * 0.5f, -5.0f);
            icon.isInRange = true;
        } else {
            icon.isInRange = false;
        }
        // The x and y here are the icon's position, not a corner as in the underline areas; Hit
        // measures distances from them.
        iconEvents[i].rect = Rect(icon.position.x, icon.position.y, icon.size.x, icon.size.y);
    }

    const auto& ranges = tags();
    if (!ranges.empty()) {
        // Room for every vertex that shadows and outlines append, taken once.
        int extra = 0;
        for (const auto& tag : ranges) {
            int span = std::max(0, std::min(tag->end * 4 + 4, count) - tag->start * 4);
            if (tag->type() == TagType::Outline) {
                extra += 5 * span;
            } else if (tag->type() == TagType::Shadow) {
                extra += span;
            }
        }
        if (extra > 0) {
            verts.reserve(static_cast<size_t>(count) + std::max(extra, 16));
        }
    }
    for (const auto& tag : ranges) {
        int from = tag->start * 4;
        int to = std::min(tag->end * 4 + 4, count);
        switch (tag->type()) {
        case TagType::Shadow:
            ApplyShadow(verts, static_cast<const Shadow&>(*tag), from, to);
            break;
        case TagType::Outline:
            ApplyOutline(verts, static_cast<const Shadow&>(*tag), from, to);
            break;
        case TagType::Gradient:
            ApplyGradient(verts, static_cast<const GradientL&>(*tag), from, to);
            break;
        case TagType::Underline:
            AddUnderlines(text, verts, static_cast<const Underline&>(*tag), style);
            break;
        case TagType::None:
            break;
        }
    }

    // Rounded to pixels at the corner that the alignment holds still.
    Vector2 pivot = Text::GetTextAnchorPivot(text.alignment());
    Rect area = rect->rect();
    // Right alignment holds the right edge and bottom alignment the bottom edge; every other
    // alignment rounds at the left or the top. One offset serves all vertices, so the spacing of
    // the glyphs does not change.
    Vector2 corner(pivot.x == 1.0f ? area.xMax() : area.xMin(),
                   pivot.y == 0.0f ? area.yMin() : area.yMax());
    Vector2 rounding = text.PixelAdjustPoint(corner) - corner;
    bool round = rounding != Vector2::zero;
    UIVertex quad[4];
    for (size_t q = 0; q + 4 <= verts.size(); q += 4) {
        for (size_t k = 0; k < 4; ++k) {
            quad[k] = verts[q + k];
            quad[k].position *= unitsPerPixel;
            if (round) {
                quad[k].position.x += rounding.x;
                quad[k].position.y += rounding.y;
            }
        }
        helper.AddUIVertexQuad(quad);
    }
    // Tells that the objects no longer match the layout; Place resets it.
    meshDirty = true;
}

void RichMarkup::ApplyShadow(std::vector<UIVertex>& verts, const Shadow& tag, int from,
                             int to) const {
    // The glyph is appended and its old slot becomes the shadow, because later quads draw over
    // earlier ones. A later tag on the same range therefore changes the shadow slot, not the
    // appended glyph.
    for (int i = from; i < to; ++i) {
        UIVertex copy = verts[static_cast<size_t>(i)];
        verts.push_back(copy);
        // Taken after push_back, which may move the storage and would leave an earlier reference
        // dangling.
        UIVertex& shadow = verts[static_cast<size_t>(i)];
        shadow.position.x += tag.x;
        shadow.position.y += tag.y;
        shadow.color = Tinted(tag.c, shadow.color.a);
    }
}

void RichMarkup::ApplyOutline(std::vector<UIVertex>& verts, const Shadow& tag, int from,
                              int to) const {
    const Vector2 offsets[4] = {{-tag.x, -tag.y}, {-tag.x, tag.y}, {tag.x, -tag.y}, {tag.x, tag.y}};
    // Appends four shifted copies, one for each diagonal, and then the glyphs once more so that
    // they lie on top. That makes five spans, the number BuildMesh reserves; the original slots
    // stay unchanged underneath.
    for (const Vector2& offset : offsets) {
        for (int i = from; i < to; ++i) {
            UIVertex copy = verts[static_cast<size_t>(i)];
            copy.position.x += offset.x;
            copy.position.y += offset.y;
            copy.color = Tinted(tag.c, copy.color.a);
            verts.push_back(copy);
        }
    }
    for (int i = from; i < to; ++i) {
        UIVertex copy = verts[static_cast<size_t>(i)];
        verts.push_back(copy);
    }
}

void RichMarkup::ApplyGradient(std::vector<UIVertex>& verts, const GradientL& tag, int from,
                               int to) {
    // A range cut off by truncation can be empty, and reading its first vertex would then go past
    // the end.
    if (from >= to) {
        return;
    }
    // Measures each vertex along the direction (x, y), across the whole range and not glyph by
    // glyph. With x 0 and y 1 and heights from 10 to 30, a vertex at 20 gets t = 0.5. The length
    // of the direction cancels out; its sign decides which end gets the start colour.
    auto project = [&](const UIVertex& v) { return v.position.x * tag.x + v.position.y * tag.y; };
    float lowest = project(verts[static_cast<size_t>(from)]);
    float highest = lowest;
    for (int i = from; i < to; ++i) {
        float p = project(verts[static_cast<size_t>(i)]);
        lowest = std::min(lowest, p);
        highest = std::max(highest, p);
    }
    float range = highest - lowest;
    Color32 start(tag.from);
    Color32 end(tag.to);
    for (int i = from; i < to; ++i) {
        UIVertex& v = verts[static_cast<size_t>(i)];
        // All at one height: the start colour, as the mesh gradients do.
        float t = range > 0.0f ? (project(v) - lowest) / range : 0.0f;
        // Replaces the vertex colour, alpha included, instead of tinting it.
        v.color = Color32::LerpUnclamped(start, end, t);
    }
}

void RichMarkup::AddUnderlines(Text& text, const std::vector<UIVertex>& verts, const Underline& tag,
                               const Style& style) {
    int count = static_cast<int>(verts.size());
    int last = std::min(tag.end * 4 + 4, count);
    // Points at a glyph's bottom right vertex; a + 1 is its bottom left and a - 1 its top right.
    // The loop steps by 4 to reach the same corner of the next glyph.
    int a = tag.start * 4 + 2;
    if (tag.start < 0 || a + 1 >= count || last - 2 < a) {
        return;
    }
    float u = 1.0f / text.pixelsPerUnit();
    // Vertex heights are in pixels; the style chooses whether a jump is compared in pixels or in
    // layout units.
    float scale = style.breakInLayoutUnits ? u : 1.0f;
    float threshold = style.breakFactor * static_cast<float>(text.fontSize());
    RectTransform* rect = text.rectTransform();
    Rect area = rect->rect();
    Vector2 pivot = rect->pivot();
    // Vertices are relative to the pivot, while the spawned lines are placed relative to the
    // rectangle's centre. With width 200 and pivot x 0 the shift is -100, so a line at the left
    // edge gets x -100.
    Vector2 pivotShift(area.width * (pivot.x - 0.5f), area.height * (pivot.y - 0.5f));
    // White stands for the text's own colour, even if the tag names white itself.
    Color color = tag.c == Color::white ? text.color() : tag.c;

    auto y = [&](int index) { return verts[static_cast<size_t>(index)].position.y; };
    auto x = [&](int index) { return verts[static_cast<size_t>(index)].position.x; };
    float bx = x(a + 1);
    float lowest = y(a + 1);
    // The bottom of the segment's first glyph. Jumps are measured from it, so small differences
    // such as descenders stay below the threshold: with factor 0.5 and font size 20, a bottom that
    // moves from -20 to -44 is 24 away, more than 10, and starts a new line.
    float reference = lowest;
    float highest = y(a - 1);
    for (; a <= last - 2; a += 4) {
        bool again = true;
        while (again) {
            again = false;
            bool isLast = a + 2 == last;
            float jump = scale * std::fabs(y(a) - reference);
            bool broken = threshold < jump;
            if (!isLast && !broken) {
                lowest = std::min(lowest, y(a));
                highest = std::max(highest, y(a - 1));
                break;
            }
            if (!broken) {
                highest = std::max(highest, y(a - 1));
            }
            // After a break the segment ends at the previous glyph, since glyph a already stands
            // on the next line.
            int k = broken ? a - 4 : a;
            float bottom = std::min(lowest, y(k));
            UnderlineInfo segment;
            segment.size = {u * (x(k) - bx), tag.h};
            // The centre of the line, which hangs just below the lowest glyph. For pixels 10 to
            // 110, bottom -20, u 0.5 and h 2, the width is 50 and the centre (30, -11), before the
            // pivot shift.
            segment.position = Vector2(bx, bottom) * u +
                               Vector2(segment.size.x * 0.5f, -tag.h * 0.5f) + pivotShift;
            segment.color = color;
            segment.show = style.hideableUnderlines ? tag.s : true;
            underlines.push_back(segment);
            // Only a tag with an event gets an area. It leaves out the pivot shift because Hit
            // compares it with a point that is itself relative to the pivot.
            if (!tag.e.empty()) {
                // A line that wrapped ends on a space, which has no height: the area then
                // reaches up to the segment's tallest glyph, so that it can still be clicked.
                float top = y(k - 1) > bottom ? y(k - 1) : highest;
                // The line itself is drawn below the glyphs' bottom: the area reaches down
                // over it, so that a tap on the drawn line is a tap on the link.
                float lineHeight = std::max(tag.h, 0.0f);
                underlineEvents.push_back({Rect(u * bx, u * bottom - lineHeight, segment.size.x,
                                                u * (top - bottom) + lineHeight),
                                           tag.e, tag.args});
            }
            // Starts the next segment at glyph a, taking its corners into the new extremes so that
            // the loop can move on to the following glyph.
            bx = x(a + 1);
            lowest = y(a + 1);
            reference = lowest;
            highest = y(a - 1);
            // The last character after a break makes a segment of its own on the new line.
            again = isLast && broken;
        }
    }
}

// --- Objects ---------------------------------------------------------------------------------

void RichMarkup::DespawnIcons(SpawnPool* pool, const Style& style) {
    for (IconInfo& icon : icons) {
        RectTransform* object = icon.trans.TryGet();
        // The handle is dropped in any case, so that Place spawns a new object later. Only an
        // object the pool still counts as spawned is returned, which guards against returning it
        // twice.
        icon.trans = nullptr;
        if (pool && object && pool->IsSpawned(object)) {
            pool->Despawn(object, 0.0001f, style.reparentOnDespawn ? pool->group() : nullptr);
        }
    }
}

void RichMarkup::DespawnUnderlines(SpawnPool* pool, const Style& style) {
    for (UnderlineInfo& line : underlines) {
        RectTransform* object = line.trans.TryGet();
        line.trans = nullptr;
        if (pool && object && pool->IsSpawned(object)) {
            pool->Despawn(object, 0.0001f, style.reparentOnDespawn ? pool->group() : nullptr);
        }
    }
}

void RichMarkup::DespawnAll(SpawnPool* pool, const Style& style) {
    DespawnIcons(pool, style);
    DespawnUnderlines(pool, style);
}

// Icons keep their object between calls, but underlines are spawned anew on each call. BuildMesh
// or DespawnAll must therefore have returned the previous ones first.
void RichMarkup::Place(Text& text, SpawnPool* pool, const Style& style,
                       std::vector<size_t>& spawned) {
    meshDirty = false;
    RectTransform* rect = text.rectTransform();
    if (!rect) {
        return;
    }
    Rect area = rect->rect();
    Vector2 pivotShift = (rect->pivot() - Vector2(0.5f, 0.5f)) * area.size();
    int layer = text.gameObject()->layer();

    auto spawn = [&](std::string_view name) -> RectTransform* {
        if (!pool) {
            return nullptr;
        }
        Transform* made = pool->Spawn(name, rect);
        auto* object = dynamic_cast<RectTransform*>(made);
        if (!object) {
            return nullptr;
        }
        object->gameObject()->SetLayer(layer);
        object->gameObject()->hideFlags = HideFlags::DontSave;
        ResetLocalPose(object);
        return object;
    };

    for (size_t i = 0; i < icons.size(); ++i) {
        IconInfo& icon = icons[i];
        RectTransform* object = icon.trans.TryGet();
        if (!object) {
            object = spawn(icon.type);
            if (!object) {
                // The handle stays empty, so the next call tries again.
                continue;
            }
            if (style.activateSpawned) {
                object->gameObject()->SetActive(true);
            }
            icon.trans = object;
            // Reports just the icons that received a new object in this call, as indices into the
            // icon list.
            spawned.push_back(i);
        }
        if (!icon.isInRange) {
            // A truncated icon is shrunk to nothing and keeps its object, so a later layout with
            // more room can show it without spawning.
            object->SetLocalScale(Vector3::zero);
        } else {
            object->SetLocalScale(Vector3::one);
            object->SetSizeDelta(icon.size);
            object->SetAnchoredPosition(icon.position + pivotShift);
        }
    }

    for (UnderlineInfo& line : underlines) {
        RectTransform* object = spawn("underline");
        if (!object) {
            continue;
        }
        if (style.activateSpawned) {
            object->gameObject()->name = "underline";
        }
        object->SetSizeDelta(line.size);
        object->SetAnchoredPosition(line.position);
        if (auto* image = object->gameObject()->GetComponent<Image>()) {
            image->SetColor(line.color);
            // Keeps the image from taking the pointer; clicks on the line are found through the
            // text's own areas.
            image->SetRaycastTarget(false);
        } else if (style.activateSpawned) {
            Log::Warning("Image组件为空", &text);
        }
        object->gameObject()->SetActive(line.show);
        line.trans = object;
    }
}

// --- Clicks ----------------------------------------------------------------------------------

RichMarkup::ClickResult RichMarkup::Hit(Text& text, const PointerEventData& eventData) const {
    ClickResult result;
    RectTransform* rect = text.rectTransform();
    Vector2 local;
    if (!rect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                     rect, eventData.pressPosition, eventData.pressEventCamera(), local)) {
        return result;
    }
    for (size_t i = icons.size(); i-- > 0;) {
        // An icon cut off by truncation is not drawn, so it takes no clicks either.
        if (!icons[i].isInRange || i >= iconEvents.size()) {
            continue;
        }
        const Event& area = iconEvents[i];
        bool hit = std::fabs(local.x - area.rect.x) <= area.rect.width &&
                   std::fabs(local.y - area.rect.y) <= area.rect.height;
        // An icon lacking an event name or arguments does not end the search, so an icon or
        // underline at the same spot can still answer.
        if (hit && !area.name.empty() && !area.args.empty()) {
            result.kind = ClickResult::Kind::Icon;
            result.area = &area;
            return result;
        }
    }
    for (size_t i = underlineEvents.size(); i-- > 0;) {
        if (underlineEvents[i].rect.Contains(local)) {
            result.kind = ClickResult::Kind::Underline;
            result.area = &underlineEvents[i];
            return result;
        }
    }
    return result;
}

} // namespace Vantor
