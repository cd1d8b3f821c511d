/*
 * Immediate-mode GUI that a handler of the drawing event rebuilds from scratch each drawn frame.
 * DrawFrame reads the input once and then runs the handler twice: a Layout pass, in which the
 * controls here just take their ids, and a Repaint pass, in which they react to input and queue
 * draw commands. Submit then turns the queue into one mesh with a submesh per batch. All of it
 * works on the single State from GetState, whose offset and clip follow the open groups and scroll
 * views. Controls are known between passes and frames by call order alone, so a handler must issue
 * them in a stable order.
 */
#include "engine/overlay/GUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/PropertySheet.h"
#include "engine/gfx/RenderContext.h"
#include "engine/gfx/RenderPipeline.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Shader.h"
#include "engine/input/Input.h"
#include "engine/overlay/OverlayState.h"
#include "engine/scene/Engine.h"

namespace Vantor {

using namespace OverlayDetail;

// Runs twice per drawn frame, so side effects in a handler happen twice unless it checks
// eventType. While it has no handlers, DrawFrame returns before it even reads the input.
Event<void()> GUI::drawing;

namespace OverlayDetail {

// The state is built on the first call, so it exists for whichever caller comes first.
State& GetState() {
    static State state;
    return state;
}

// Resolves a style into generator settings. The font falls back from the style to the skin and
// then to the default font, and a font size of zero or less means the skin's size. The font may
// still be null afterwards, which DrawText checks.
TextGenerationSettings TextSettings(const GUIStyle& style, Color color) {
    GUISkin* skin = GUI::skin();
    TextGenerationSettings settings;
    settings.font = style.font ? style.font : skin->font;
    if (!settings.font) {
        settings.font = Font::GetDefault();
    }
    settings.fontSize = style.fontSize > 0 ? style.fontSize : skin->fontSize;
    settings.fontStyle = style.fontStyle;
    settings.richText = style.richText;
    settings.color = color;
    settings.textAnchor = style.alignment;
    settings.horizontalOverflow =
        style.wordWrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    // Text is never cut at the bottom by the layout; what sticks out is cut by the clip rectangle
    // when drawn.
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    settings.pivot = {0.0f, 0.0f};
    return settings;
}

// Inside a frame the n-th measurement uses the n-th slot, and both passes start again at slot 0.
// Repaint, and the next frame, therefore find the size that was worked out before, as long as text
// and settings are equal. Outside a frame a single scratch slot serves all calls.
Vector2 Measure(std::string_view text, const TextGenerationSettings& settings) {
    State& state = GetState();
    MeasureSlot* slot = &state.scratch;
    if (state.inFrame) {
        if (state.nextMeasurer >= state.measurers.size()) {
            state.measurers.push_back(std::make_unique<MeasureSlot>());
        }
        slot = state.measurers[state.nextMeasurer++].get();
    }
    if (slot->valid && slot->text == text && slot->settings == settings) {
        return slot->size;
    }
    slot->text = std::string(text);
    slot->settings = settings;
    // A positive extent is a width the caller has fixed, so just the height is left to find;
    // otherwise the text's preferred width is used.
    slot->size.x = settings.generationExtents.x > 0.0f
                       ? settings.generationExtents.x
                       : slot->generator.GetPreferredWidth(text, settings);
    slot->size.y = slot->generator.GetPreferredHeight(text, settings);
    slot->valid = true;
    return slot->size;
}

} // namespace OverlayDetail

namespace {

/// The pointer against a control's rectangle, in the current group and inside its clip.
bool PointerIn(const State& state, Rect local) {
    Rect screen(local.x + state.offset.x, local.y + state.offset.y, local.width, local.height);
    return screen.Contains(state.mouse) && state.clip.Contains(state.mouse);
}

// The type stays at Repaint between frames, so inFrame is needed too: a control called outside a
// frame must neither draw nor react.
bool Drawing(const State& state) {
    return state.inFrame && state.type == GUIEventType::Repaint;
}

Color32 Tint(Color color) {
    Color tinted = color * GetState().color;
    if (!GetState().enabled) {
        tinted.a *= 0.5f;
    }
    return Color32(tinted);
}

// Queues a rectangle given in overlay coordinates, with the clip in force now, since the clip will
// have changed by the time Submit runs. Empty or fully transparent quads are dropped. A null
// texture becomes the white one, which leaves the plain colour.
void PushQuad(State& state, Texture* texture, Rect rect, Rect uv, Color32 color) {
    if (rect.width <= 0.0f || rect.height <= 0.0f || color.a == 0) {
        return;
    }
    DrawCommand command;
    command.texture = texture ? texture : Texture2D::whiteTexture();
    command.clip = state.clip;
    command.rect = rect;
    command.uv = uv;
    command.color = color;
    state.commands.push_back(std::move(command));
}

/// A background stretched over the rectangle, its border edges kept at their width.
void DrawBackground(State& state, Rect rect, Texture2D* texture, const Edges& border, Color tint) {
    if (!texture) {
        return;
    }
    Color32 color = Tint(tint);
    float tw = static_cast<float>(texture->width());
    float th = static_cast<float>(texture->height());
    float l = border.left, r = border.right;
    float t = border.top, b = border.bottom;
    // Nine pieces need a middle of positive size both in the rectangle and in the texture. Where
    // the borders leave none, the whole texture is stretched instead.
    if (l + r >= rect.width || t + b >= rect.height || tw <= l + r || th <= t + b) {
        PushQuad(state, texture, rect, {0.0f, 0.0f, 1.0f, 1.0f}, color);
        return;
    }
    // Columns and rows in overlay space (y down) and in texture space (v up).
    const float xs[4] = {rect.x, rect.x + l, rect.xMax() - r, rect.xMax()};
    const float ys[4] = {rect.y, rect.y + t, rect.yMax() - b, rect.yMax()};
    // With a texture 32 wide and borders of 8, the columns split at 0, 0.25, 0.75 and 1. The rows
    // run from 1 down to 0, because v points up while y points down.
    const float us[4] = {0.0f, l / tw, 1.0f - r / tw, 1.0f};
    const float vs[4] = {1.0f, 1.0f - t / th, b / th, 0.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Rect piece = Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]);
            Rect uv = Rect::MinMaxRect(us[column], vs[row + 1], us[column + 1], vs[row]);
            // A border of zero width gives pieces of zero size, which PushQuad discards.
            PushQuad(state, texture, piece, uv, color);
        }
    }
}

/// Text laid out inside `content` (overlay coordinates); returns the generator, for a caret.
TextGenerator* DrawText(State& state, Rect content, std::string_view text, const GUIStyle& style,
                        Color color) {
    // Empty text takes no generator and yields null, so callers that want glyph positions need a
    // fallback.
    if (text.empty()) {
        return nullptr;
    }
    TextGenerationSettings settings = TextSettings(style, color * state.color);
    if (!state.enabled) {
        settings.color.a *= 0.5f;
    }
    if (!settings.font) {
        return nullptr;
    }
    // Keeps both extents at 1 or more even when the padding has used up the whole control.
    settings.generationExtents = {std::max(1.0f, content.width), std::max(1.0f, content.height)};
    // Each text of the pass gets a generator of its own, because Submit reads the vertices only
    // after all texts are laid out. The generators are kept across frames and are held by pointer,
    // so the address returned here survives growth of the vector.
    if (state.nextGenerator >= state.generators.size()) {
        state.generators.push_back(std::make_unique<TextGenerator>());
    }
    int index = static_cast<int>(state.nextGenerator++);
    TextGenerator& generator = *state.generators[index];
    generator.Populate(text, settings);
    DrawCommand command;
    command.clip = state.clip;
    command.rect = content;
    command.generator = index;
    // The command owns a copy of the text and settings, since Submit lays the text out again after
    // the caller's string may be gone.
    command.text = std::string(text);
    command.settings = std::move(settings);
    state.commands.push_back(std::move(command));
    return &generator;
}

/// The style state that a control shows.
const GUIStyleState& StateFor(const GUIStyle& style, bool hover, bool active, bool on,
                              bool focused) {
    auto pick = [](const Ref<GUIStyleState>& wanted, const Ref<GUIStyleState>& fallback) {
        return wanted && (wanted->background || wanted != fallback) ? wanted : fallback;
    };
    Ref<GUIStyleState> chosen = style.normal;
    if (on && style.onNormal && style.onNormal->background) {
        chosen = style.onNormal;
    }
    if (focused && style.focused && style.focused->background) {
        chosen = pick(style.focused, chosen);
    }
    if (hover && style.hover && style.hover->background) {
        chosen = pick(style.hover, chosen);
    }
    if (active && style.active && style.active->background) {
        chosen = pick(style.active, chosen);
    }
    static GUIStyleState empty;
    return chosen ? *chosen : empty;
}

/// Draws a control's background and text in its state.
TextGenerator* DrawControl(State& state, Rect local, std::string_view text, const GUIStyle& style,
                           bool hover, bool active, bool on, bool focused) {
    Rect rect(local.x + state.offset.x, local.y + state.offset.y, local.width, local.height);
    const GUIStyleState& look = StateFor(style, hover, active, on, focused);
    DrawBackground(state, rect, look.background.Get(), EdgesOf(style.border), Color::white);
    return DrawText(state, EdgesOf(style.padding).Remove(rect), text, style, look.textColor);
}

// The fallback is dereferenced unchecked, so the skin must supply every style that a control asks
// for.
GUIStyle& Or(GUIStyle* style, const Ref<GUIStyle>& fallback) {
    return style ? *style : *fallback;
}

/// Press and release over a control; true when a press that began on it ends over it.
bool Press(State& state, int id, Rect local, bool& hover, bool& active) {
    bool inside = PointerIn(state, local);
    bool clicked = false;
    if (state.enabled && state.pressed && inside && !state.pressTaken) {
        state.hotControl = id;
        state.pressTaken = true;
    }
    // Comes after the claim so that a press and release within one frame still count as a click. A
    // release outside the control clears the claim without a click.
    if (state.hotControl == id && state.released) {
        clicked = inside && state.enabled;
        state.hotControl = 0;
    }
    // While another control holds the press, this one shows no hover even with the pointer over
    // it.
    hover = inside && (state.hotControl == 0 || state.hotControl == id);
    active = state.hotControl == id && (state.held || state.pressed);
    return clicked;
}

/// Applies what was typed this frame to a field that has the keyboard.
std::string Edit(State& state, std::string text, int maxLength, bool multiline) {
    for (size_t at = 0; at < state.typed.size();) {
        size_t start = at;
        char32_t code = DecodeUtf8(state.typed, at);
        if (code == U'\b') {
            // Drop the last code point.
            size_t end = text.size();
            // Steps back over UTF-8 continuation bytes, then cuts the lead byte too. For "aé",
            // bytes 61 C3 A9, end goes from 3 to 2 and the text is cut to 1 byte. Empty text stays
            // empty.
            while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) {
                --end;
            }
            text.resize(end > 0 ? end - 1 : 0);
            state.changed = true;
        } else if (code == U'\n' || code == U'\r') {
            if (multiline) {
                text.push_back('\n');
                state.changed = true;
            } else {
                // Enter in a single-line field gives up the keyboard, and whatever was typed after
                // it in the same frame is dropped.
                state.keyboardControl = 0;
                break;
            }
        } else if (code >= 0x20 && code != 0x7F) {
            std::string_view piece(state.typed.data() + start, at - start);
            // The limit counts UTF-16 units, and zero or less means no limit. With a limit of 5
            // and 4 units used, an emoji of 2 units is skipped, but a plain letter typed after it
            // still fits.
            if (maxLength > 0 && Utf16Length(text) + Utf16Length(piece) > maxLength) {
                continue;
            }
            text.append(piece);
            state.changed = true;
        }
    }
    return text;
}

// Shared body of TextField and TextArea. The id is taken before the early return so that both
// passes number the controls alike, and the typed text is applied in Repaint alone so that it goes
// in once per frame.
std::string Field(Rect position, std::string_view text, int maxLength, GUIStyle& style,
                  bool multiline) {
    State& state = GetState();
    int id = state.nextId++;
    if (!Drawing(state)) {
        return std::string(text);
    }
    bool inside = PointerIn(state, position);
    if (state.enabled && state.pressed && inside && !state.pressTaken) {
        state.pressTaken = true;
        // Tells DrawFrame that this press went to a field; without it the focus just set would be
        // cleared at the end of the frame.
        state.focusTaken = true;
        state.keyboardControl = id;
    }
    std::string edited(text);
    bool focused = state.keyboardControl == id;
    if (focused) {
        // Kept in overlay coordinates, as DrawFrame hands it to the input source after the offset
        // is gone.
        state.focusedField = Rect(position.x + state.offset.x, position.y + state.offset.y,
                                  position.width, position.height);
    }
    if (focused && state.enabled) {
        edited = Edit(state, std::move(edited), maxLength, multiline);
        // Edit may have released the keyboard on Enter, so the caret must follow the new answer.
        focused = state.keyboardControl == id;
    }
    TextGenerator* laid =
        DrawControl(state, position, edited, style, inside, false, false, focused);
    if (focused) {
        // The caret after the last character.
        Rect content = EdgesOf(style.padding)
                           .Remove(Rect(position.x + state.offset.x, position.y + state.offset.y,
                                        position.width, position.height));
        // Caret for text without glyphs: at the left edge and centred. A font size of 20 gives a
        // height of 24, and in a content box 30 high it starts 3 below the top.
        float height = static_cast<float>(TextSettings(style, Color::white).fontSize) * 1.2f;
        float x = content.x;
        float y = content.y + (content.height - height) * 0.5f;
        if (laid && laid->characterCount() > 0 && !laid->lines().empty()) {
            const UICharInfo& last = laid->characters().back();
            const UILineInfo& line = laid->lines().back();
            x = content.x + last.cursorPos.x + last.charWidth;
            // The generator measures y upwards from the bottom of the content, hence the
            // subtraction from yMax. Its x runs from the left edge, as in overlay space.
            y = content.yMax() - line.topY;
            height = static_cast<float>(line.height);
        }
        Color caret = TextSettings(style, Color::white).color;
        PushQuad(state, nullptr, {x, y, 1.5f, height}, {0, 0, 1, 1}, Tint(caret));
    }
    return edited;
}

/// Sends the pass's draw commands to the target: text laid out again where its atlas moved,
/// then neighbours with one texture and clip batched into one draw.
void Submit(State& state) {
    // Without a graphics context the queue is left alone here, and DrawFrame empties it.
    if (state.commands.empty() || !Display::EnsureContext()) {
        return;
    }
    // Laying a text out may grow its font's atlas and move the glyphs of texts laid out before;
    // laying them out again once the atlas is settled brings every text up to date.
    for (int round = 0; round < 3; ++round) {
        bool moved = false;
        for (const DrawCommand& command : state.commands) {
            // A negative generator index marks a plain quad, which has no text to lay out.
            if (command.generator < 0) {
                continue;
            }
            TextGenerator& generator = *state.generators[command.generator];
            // The layout count shows whether Populate really did the work again. A round in which
            // no count changes means the glyph positions are settled; the loop gives up after
            // three rounds in any case.
            int before = generator.layoutCount();
            generator.Populate(command.text, command.settings);
            moved = moved || generator.layoutCount() != before;
        }
        if (!moved) {
            break;
        }
    }

    float height = state.screen.y;
    state.positions.clear();
    state.colors.clear();
    state.uvs.clear();
    struct Batch {
        Texture* texture;
        Rect clip;
        std::vector<int> indices;
    };
    // Static so that the list keeps its storage between frames.
    static std::vector<Batch> batches;
    batches.clear();
    auto batchFor = [&](Texture* texture, Rect clip) -> std::vector<int>& {
        // Compares with the last batch only, because merging with an older one would change what
        // is drawn on top. Textures A, B, A therefore make three batches. The returned reference
        // holds until the next call, which may move the list.
        if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
            batches.push_back({texture, clip, {}});
        }
        return batches.back().indices;
    };
    auto quad = [&](std::vector<int>& indices, const Vector3 corners[4], const Vector2 uv[4],
                    const Color32 color[4]) {
        int base = static_cast<int>(state.positions.size());
        for (int k = 0; k < 4; ++k) {
            state.positions.push_back(corners[k]);
            state.uvs.push_back(uv[k]);
            state.colors.push_back(color[k]);
        }
        // Two triangles per quad, sharing a diagonal: with base 4 the indices are 4, 5, 6 and 6,
        // 7, 4.
        for (int corner : {0, 1, 2, 2, 3, 0}) {
            indices.push_back(base + corner);
        }
    };

    for (const DrawCommand& command : state.commands) {
        if (command.generator < 0) {
            std::vector<int>& indices = batchFor(command.texture.Get(), command.clip);
            const Rect& r = command.rect;
            // Top left, top right, bottom right, bottom left, with y turned to point up.
            Vector3 corners[4] = {{r.x, height - r.y, 0.0f},
                                  {r.xMax(), height - r.y, 0.0f},
                                  {r.xMax(), height - r.yMax(), 0.0f},
                                  {r.x, height - r.yMax(), 0.0f}};
            // Overlay y points down and v points up, so the top corners take the larger v.
            Vector2 uv[4] = {{command.uv.x, command.uv.yMax()},
                             {command.uv.xMax(), command.uv.yMax()},
                             {command.uv.xMax(), command.uv.y},
                             {command.uv.x, command.uv.y}};
            Color32 colors[4] = {command.color, command.color, command.color, command.color};
            quad(indices, corners, uv, colors);
            continue;
        }
        const TextGenerator& generator = *state.generators[command.generator];
        Font* font = command.settings.font.Get();
        std::vector<int>& indices = batchFor(font->texture(), command.clip);
        const auto& verts = generator.verts();
        float left = command.rect.x;
        // Glyph positions are relative to the bottom left of the content box with y up, so they
        // need an offset but no flip.
        float bottom = height - command.rect.yMax();
        for (size_t at = 0; at + 3 < verts.size(); at += 4) {
            if (verts[at].position == verts[at + 2].position) {
                continue; // Tags and spaces draw nothing.
            }
            Vector3 corners[4];
            Vector2 uv[4];
            Color32 colors[4];
            for (int k = 0; k < 4; ++k) {
                const UIVertex& v = verts[at + k];
                corners[k] = {left + v.position.x, bottom + v.position.y, 0.0f};
                uv[k] = {v.uv0.x, v.uv0.y};
                colors[k] = v.color;
            }
            quad(indices, corners, uv, colors);
        }
    }
    if (state.positions.empty()) {
        return;
    }

    // One mesh is kept and refilled each frame. The 32-bit indices let it hold more than 65535
    // vertices.
    if (!state.mesh) {
        state.mesh = MakeRef<Mesh>();
        state.mesh->name = "GUI";
        state.mesh->MarkDynamic();
        state.mesh->SetIndexFormat(IndexFormat::UInt32);
    }
    Mesh& mesh = *state.mesh;
    mesh.Clear();
    mesh.SetVertices(state.positions);
    mesh.SetColors32(state.colors);
    mesh.SetUV(0, state.uvs);
    // Submesh i belongs to batch i, which the draw loop below relies on to pair indices with
    // texture and clip.
    mesh.SetSubMeshCount(static_cast<int>(batches.size()));
    for (size_t i = 0; i < batches.size(); ++i) {
        mesh.SetTriangles(batches[i].indices, static_cast<int>(i), false);
    }

    static Ref<Material> material;
    if (!material) {
        material = MakeRef<Material>(Shader::Find("UI/Default"));
        material->name = "GUI";
    }
    static const int mainTex = Shader::PropertyToID("_MainTex");
    static const int zTest = Shader::PropertyToID("_ZTestMode");

    RenderContext& context = RenderPipelineManager::context();
    RenderTexture* target =
        state.target && !state.target->IsDestroyed() ? state.target.Get() : nullptr;
    Graphics::SetRenderTarget(target);
    context.SetViewport(Rect(0.0f, 0.0f, state.screen.x, state.screen.y));
    // One unit is one pixel, with the origin at the bottom left, matching the flipped corners
    // above.
    context.SetViewProjection(Matrix4x4::identity,
                              Matrix4x4::Ortho(0.0f, state.screen.x, 0.0f, height, -1.0f, 1.0f));
    PropertySheet sheet;
    for (size_t i = 0; i < batches.size(); ++i) {
        const Rect& clip = batches[i].clip;
        // The scissor has y up and whole pixels, so it is flipped and rounded outwards. At a
        // height of 600, a clip from y 10.5 to 20.25 becomes 579 to 590.
        Rect scissor = Rect::MinMaxRect(std::floor(clip.x), std::floor(height - clip.yMax()),
                                        std::ceil(clip.xMax()), std::ceil(height - clip.y));
        context.SetScissor(true, scissor);
        sheet.SetTexture(mainTex, batches[i].texture);
        // The overlay lies over whatever depth the cameras left.
        sheet.SetFloat(zTest, 8.0f);
        DrawRequest request;
        request.mesh = &mesh;
        request.submesh = static_cast<int>(i);
        request.material = material.Get();
        request.block = &sheet;
        GraphicsDevice::Draw(request);
    }
    // The scissor and target are put back so that later rendering is neither cut nor sent to the
    // overlay's target.
    context.SetScissor(false);
    Graphics::SetRenderTarget(nullptr);
}

/// Reads the pointer and the keyboard for this frame.
void ReadInput(State& state) {
    Vector3 mouse = Input::mousePosition();
    state.lastMouse = state.mouse;
    // Input has y pointing up, the overlay has it pointing down. This needs state.screen, which
    // DrawFrame sets beforehand.
    state.mouse = {mouse.x, state.screen.y - mouse.y};
    state.mouseDelta = state.mouse - state.lastMouse;
    state.pressed = Input::GetMouseButtonDown(0);
    state.released = Input::GetMouseButtonUp(0);
    state.held = Input::GetMouseButton(0);
    // A finger of its own (not the mouse standing in for one) points when the mouse does not.
    if (!state.pressed && !state.released && !state.held) {
        for (int i = 0; i < Input::touchCount(); ++i) {
            Touch touch = Input::GetTouch(i);
            if (Input::mouseActsAsTouch() && touch.fingerId == Input::mouseTouchId()) {
                continue;
            }
            state.mouse = {touch.position.x, state.screen.y - touch.position.y};
            state.mouseDelta = state.mouse - state.lastMouse;
            state.pressed = touch.phase == TouchPhase::Began;
            state.released =
                touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            // A finger counts as held from its first frame on, so pressed and held are both true
            // when it lands. Only the first suitable touch is used.
            state.held = !state.released;
            break;
        }
    }
    state.wheel = Input::mouseScrollDelta();
    state.typed = Input::inputString();
    if (state.pressed) {
        // The press is where it went down, even when the pointer moved on in the same frame.
        state.lastMouse = state.mouse;
        // Without this, the jump from the old pointer position to a new touch would count as a
        // drag and scroll the content.
        state.mouseDelta = Vector2();
    }
}

// Restarts ids, slots, offset and clip so that both passes begin alike. Clearing the stacks stops
// an unclosed group or scroll view from reaching into the next pass. GUI colour, enabled state and
// skin are not reset, so a handler that changes them must restore them.
void RunPass(State& state, GUIEventType type) {
    state.type = type;
    state.nextId = 1;
    state.offset = Vector2();
    state.clip = Rect(0.0f, 0.0f, state.screen.x, state.screen.y);
    state.groups.clear();
    state.scrolls.clear();
    state.nextGenerator = 0;
    state.nextMeasurer = 0;
    state.changed = false;
    if (type == GUIEventType::Layout) {
        BeginLayoutPass();
    } else {
        // Repaint walks the areas again from the first one, in the order in which Layout met them.
        state.nextArea = 0;
        state.cursors.clear();
    }
    // A handler that throws a standard exception ends its pass early, but the layout is still
    // solved and the frame goes on.
    try {
        GUI::drawing();
    } catch (const std::exception& error) {
        Log::WriteException(error);
    }
    if (type == GUIEventType::Layout) {
        SolveLayout();
    }
}

} // namespace

void GUI::Install() {
    Graphics::Install();
    State& state = GetState();
    // A non-zero handler id means the stage handler is already registered, so repeated calls do
    // not draw the GUI twice.
    if (state.stageHandler == 0) {
        state.stageHandler = Engine::AddStageHandler(FrameStage::Render, [] { DrawFrame(); });
    }
}

// The order matters: screen size before input, Layout before Repaint, and the release and focus
// checks after Repaint, since the controls need the old hotControl to recognise a click.
void GUI::DrawFrame() {
    State& state = GetState();
    // The inFrame test stops a handler that calls DrawFrame from starting a frame inside a frame.
    if (state.inFrame || drawing.Count() == 0) {
        return;
    }
    state.screen = screenSize();
    ReadInput(state);
    state.inFrame = true;
    state.commands.clear();
    state.pressTaken = false;
    state.focusTaken = false;
    RunPass(state, GUIEventType::Layout);
    RunPass(state, GUIEventType::Repaint);
    if (state.released) {
        state.hotControl = 0; // Released over nothing that was drawn.
    }
    // A press on anything but a field, a button included, takes the keyboard away from the field
    // that had it.
    if (state.pressed && !state.focusTaken) {
        state.keyboardControl = 0;
    }
    state.inFrame = false;
    state.type = GUIEventType::Repaint;
    // Typed text (and the soft keyboard and the IME) is wanted while a field has the keyboard.
    bool wantText = state.keyboardControl != 0;
    // The input source is told only when the wish for text changes, not each frame. Its rectangle
    // has y pointing up, so the field's bottom edge becomes the y.
    if (wantText != state.textInputOn && Input::Source()) {
        const Rect& field = state.focusedField;
        Input::Source()->SetTextInput(
            wantText, Rect(field.x, state.screen.y - field.yMax(), field.width, field.height));
    }
    state.textInputOn = wantText;
    try {
        Submit(state);
    } catch (const std::exception& error) {
        Log::WriteException(error);
    }
    state.commands.clear();
}

GUIEventType GUI::eventType() {
    return GetState().type;
}

// Relative to the innermost open group or scroll view: with the pointer at x 120 in a group that
// starts at 100, the result is 20.
Vector2 GUI::mousePosition() {
    const State& state = GetState();
    return state.mouse - state.offset;
}

// Falls back to a built-in skin, made on first need and then kept, so the result is never null.
GUISkin* GUI::skin() {
    State& state = GetState();
    if (state.skin) {
        return state.skin.Get();
    }
    if (!state.builtinSkin) {
        state.builtinSkin = MakeRef<GUISkin>();
    }
    return state.builtinSkin.Get();
}

void GUI::SetSkin(GUISkin* skin) {
    GetState().skin = skin;
}

Color GUI::color() {
    return GetState().color;
}

void GUI::SetColor(Color color) {
    GetState().color = color;
}

bool GUI::enabled() {
    return GetState().enabled;
}

// Affects the controls issued from here on: they draw at half alpha, claim no press and take no
// typed text.
void GUI::SetEnabled(bool enabled) {
    GetState().enabled = enabled;
}

// Cleared at the start of each pass and set by toggles and edited fields during Repaint. A handler
// can clear it before some controls and read it after them to learn whether one of those changed.
bool GUI::changed() {
    return GetState().changed;
}

void GUI::SetChanged(bool changed) {
    GetState().changed = changed;
}

RenderTexture* GUI::targetTexture() {
    return GetState().target.Get();
}

void GUI::SetTargetTexture(RenderTexture* target) {
    GetState().target = target;
}

// A live target texture sets the size, otherwise the screen does. Pointer flipping, layout and
// projection all use the value DrawFrame takes from here.
Vector2 GUI::screenSize() {
    const State& state = GetState();
    if (state.target && !state.target->IsDestroyed()) {
        return {static_cast<float>(state.target->width()),
                static_cast<float>(state.target->height())};
    }
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

int GUI::keyboardControl() {
    return GetState().keyboardControl;
}

// Zero releases the keyboard. Other ids are positions in the call order, so they stop matching
// their field when a control that takes an id is added before it.
void GUI::SetKeyboardControl(int id) {
    GetState().keyboardControl = id;
}

// Takes no id, as do Box and DrawTexture, so adding or removing one leaves the ids of the other
// controls unchanged.
void GUI::Label(Rect position, std::string_view text, GUIStyle* style) {
    State& state = GetState();
    if (Drawing(state)) {
        DrawControl(state, position, text, Or(style, skin()->label), false, false, false, false);
    }
}

void GUI::Box(Rect position, std::string_view text, GUIStyle* style) {
    State& state = GetState();
    if (Drawing(state)) {
        DrawControl(state, position, text, Or(style, skin()->box), false, false, false, false);
    }
}

void GUI::DrawTexture(Rect position, Texture* texture, Color tint) {
    State& state = GetState();
    if (Drawing(state) && texture && !texture->IsDestroyed()) {
        Rect rect(position.x + state.offset.x, position.y + state.offset.y, position.width,
                  position.height);
        PushQuad(state, texture, rect, {0, 0, 1, 1}, Tint(tint));
    }
}

// Returns true in the Repaint pass alone, so one click is reported once although the handler runs
// twice.
bool GUI::Button(Rect position, std::string_view text, GUIStyle* style) {
    State& state = GetState();
    int id = state.nextId++;
    if (!Drawing(state)) {
        return false;
    }
    bool hover = false, active = false;
    bool clicked = Press(state, id, position, hover, active);
    DrawControl(state, position, text, Or(style, skin()->button), hover, active, false, false);
    return clicked;
}

bool GUI::Toggle(Rect position, bool value, std::string_view text, GUIStyle* style) {
    State& state = GetState();
    int id = state.nextId++;
    if (!Drawing(state)) {
        return value;
    }
    bool hover = false, active = false;
    if (Press(state, id, position, hover, active)) {
        // Flipped before drawing, so the tick shows the new value in the same frame.
        value = !value;
        state.changed = true;
    }
    GUIStyle& look = Or(style, skin()->toggle);
    // The box at the left, in the room that the padding leaves; the text after it.
    Rect rect(position.x + state.offset.x, position.y + state.offset.y, position.width,
              position.height);
    // With a left padding of 20 the box is 14 wide and spans 2 to 16, which leaves 4 before the
    // text. It is at least 8 wide unless the control is lower than that.
    float side = std::min(std::max(EdgesOf(look.padding).left - 6.0f, 8.0f), rect.height);
    Rect mark(rect.x + 2.0f, rect.y + (rect.height - side) * 0.5f, side, side);
    const GUIStyleState& shown = StateFor(look, hover, active, false, false);
    DrawBackground(state, mark, shown.background.Get(), EdgesOf(look.border), Color::white);
    if (value) {
        Rect tick(mark.x + side * 0.25f, mark.y + side * 0.25f, side * 0.5f, side * 0.5f);
        PushQuad(state, nullptr, tick, {0, 0, 1, 1}, Tint(shown.textColor));
    }
    DrawText(state, EdgesOf(look.padding).Remove(rect), text, look, shown.textColor);
    return value;
}

std::string GUI::TextField(Rect position, std::string_view text, int maxLength, GUIStyle* style) {
    return Field(position, text, maxLength, Or(style, skin()->textField), false);
}

std::string GUI::TextArea(Rect position, std::string_view text, int maxLength, GUIStyle* style) {
    return Field(position, text, maxLength, Or(style, skin()->textArea), true);
}

// Moves the origin and narrows the clip for the controls up to EndScrollView, and returns the
// clamped position, which the caller must pass in again next frame for the scrolling to last.
Vector2 GUI::BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect,
                             GUIStyle* style) {
    State& state = GetState();
    int id = state.nextId++;
    GUIStyle& look = Or(style, skin()->scrollView);
    Rect outer(position.x + state.offset.x, position.y + state.offset.y, position.width,
               position.height);
    Rect viewport = EdgesOf(look.padding).Remove(outer);
    ScrollFrame frame;
    frame.id = id;
    frame.viewport = viewport;
    frame.content = {viewRect.width, viewRect.height};
    // The outer offset and clip are saved before they are replaced below; EndScrollView restores
    // them.
    frame.offset = state.offset;
    frame.clip = state.clip;
    if (Drawing(state)) {
        const GUIStyleState& shown = StateFor(look, false, false, false, false);
        DrawBackground(state, outer, shown.background.Get(), EdgesOf(look.border), Color::white);
        bool over = viewport.Contains(state.mouse) && state.clip.Contains(state.mouse);
        if (state.hotControl == id && state.held) {
            // The content follows the pointer: moving it up by 10 gives a delta of -10 and raises
            // the scroll by 10. hotControl is claimed in EndScrollView, so dragging starts in the
            // frame after the press.
            scrollPosition = scrollPosition - state.mouseDelta;
        }
        if (over && state.wheel != Vector2()) {
            scrollPosition.y -= state.wheel.y * 40.0f;
            scrollPosition.x -= state.wheel.x * 40.0f;
        }
    }
    // Content smaller than the viewport gives a limit of zero and cannot scroll.
    float maxX = std::max(0.0f, viewRect.width - viewport.width);
    float maxY = std::max(0.0f, viewRect.height - viewport.height);
    scrollPosition.x =
        std::isnan(scrollPosition.x) ? 0.0f : std::clamp(scrollPosition.x, 0.0f, maxX);
    scrollPosition.y =
        std::isnan(scrollPosition.y) ? 0.0f : std::clamp(scrollPosition.y, 0.0f, maxY);
    frame.scroll = scrollPosition;
    state.scrolls.push_back(frame);
    // Puts the scrolled point of viewRect at the viewport's corner. With the viewport at y 50, a
    // scroll of 30 and viewRect at 0, a control at y 30 appears at 50.
    state.offset = {viewport.x - scrollPosition.x - viewRect.x,
                    viewport.y - scrollPosition.y - viewRect.y};
    Rect clip = Rect::MinMaxRect(
        std::max(viewport.x, state.clip.x), std::max(viewport.y, state.clip.y),
        std::min(viewport.xMax(), state.clip.xMax()), std::min(viewport.yMax(), state.clip.yMax()));
    // A viewport wholly outside the outer clip gives a negative size, which is turned into an
    // empty clip.
    clip.width = std::max(0.0f, clip.width);
    clip.height = std::max(0.0f, clip.height);
    state.clip = clip;
    return scrollPosition;
}

// A call without an open scroll view does nothing. The press is examined here rather than in
// BeginScrollView so that the controls inside, and any inner scroll view, get the first chance at
// it.
void GUI::EndScrollView() {
    State& state = GetState();
    if (state.scrolls.empty()) {
        return;
    }
    ScrollFrame frame = state.scrolls.back();
    state.scrolls.pop_back();
    if (Drawing(state)) {
        // A press that no control inside took drags the content.
        bool over = frame.viewport.Contains(state.mouse) && state.clip.Contains(state.mouse);
        if (state.enabled && state.pressed && over && !state.pressTaken) {
            state.hotControl = frame.id;
            state.pressTaken = true;
        }
        // The thumb appears only when the content is taller than the viewport, which also keeps
        // the divisor below above zero.
        if (frame.content.y > frame.viewport.height && frame.viewport.height > 0.0f) {
            GUIStyle& thumbStyle = *skin()->verticalScrollbarThumb;
            float width = thumbStyle.fixedWidth > 0.0f ? thumbStyle.fixedWidth : 6.0f;
            float length =
                std::max(12.0f, frame.viewport.height * frame.viewport.height / frame.content.y);
            float travel = frame.viewport.height - length;
            // With a viewport of 200 and content of 800 the thumb is 50 long and can travel 150. A
            // scroll of 300 out of 600 puts it 75 down.
            float along = travel * frame.scroll.y / (frame.content.y - frame.viewport.height);
            Rect thumb(frame.viewport.xMax() - width - 1.0f, frame.viewport.y + along, width,
                       length);
            const GUIStyleState& shown = StateFor(thumbStyle, false, false, false, false);
            DrawBackground(state, thumb, shown.background.Get(), EdgesOf(thumbStyle.border),
                           Color::white);
        }
    }
    state.offset = frame.offset;
    state.clip = frame.clip;
}

// Makes the rectangle's corner the origin and cuts the clip to it, so a nested group can never
// draw outside its parent. Each call needs an EndGroup.
void GUI::BeginGroup(Rect position) {
    State& state = GetState();
    state.groups.emplace_back(state.offset, state.clip);
    Rect rect(position.x + state.offset.x, position.y + state.offset.y, position.width,
              position.height);
    Rect clip = Rect::MinMaxRect(
        std::max(rect.x, state.clip.x), std::max(rect.y, state.clip.y),
        std::max(std::max(rect.x, state.clip.x), std::min(rect.xMax(), state.clip.xMax())),
        std::max(std::max(rect.y, state.clip.y), std::min(rect.yMax(), state.clip.yMax())));
    state.offset = rect.position();
    state.clip = clip;
}

void GUI::EndGroup() {
    State& state = GetState();
    // An EndGroup without an open group is ignored.
    if (state.groups.empty()) {
        return;
    }
    state.offset = state.groups.back().first;
    state.clip = state.groups.back().second;
    state.groups.pop_back();
}

} // namespace Vantor
