/*
 * Registers the immediate-mode overlay with the reflection registry, so that scripts can call its
 * controls by name. The Describe functions list values, fields, properties and methods for a
 * TypeBuilder, and RegisterOverlayTypes hands each type to the registry once. The placed controls
 * of GUI are bound directly, while the GUILayout calls that take options go through small wrappers
 * with a plain vector parameter. Each Defaults call follows the Method it belongs to and supplies
 * its trailing parameters.
 */
#include "engine/overlay/OverlayTypes.h"

#include "engine/canvas/CanvasTypes.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/input/Input.h"
#include "engine/overlay/GUI.h"
#include "engine/overlay/GUILayout.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/text/TextTypes.h"

namespace Vantor {

namespace {

using Options = std::vector<GUILayoutOption>;

// Scripts pass a list of options (or none): the layout's calls take a view of one.

void LayoutLabel(std::string_view text, GUIStyle* style, const Options& options) {
    // The vector outlives this call, so a view of it stays valid while Label runs. The same holds
    // for the wrappers below, none of which keeps the list.
    GUILayout::Label(text, style, options);
}

void LayoutBox(std::string_view text, GUIStyle* style, const Options& options) {
    GUILayout::Box(text, style, options);
}

// The return value has to pass through: it is the only way the script learns of the button's
// result.
bool LayoutButton(std::string_view text, GUIStyle* style, const Options& options) {
    return GUILayout::Button(text, style, options);
}

bool LayoutToggle(bool value, std::string_view text, GUIStyle* style, const Options& options) {
    return GUILayout::Toggle(value, text, style, options);
}

std::string LayoutTextField(std::string_view text, int maxLength, GUIStyle* style,
                            const Options& options) {
    return GUILayout::TextField(text, maxLength, style, options);
}

std::string LayoutTextArea(std::string_view text, int maxLength, GUIStyle* style,
                           const Options& options) {
    return GUILayout::TextArea(text, maxLength, style, options);
}

void LayoutBeginHorizontal(GUIStyle* style, const Options& options) {
    GUILayout::BeginHorizontal(style, options);
}

void LayoutBeginVertical(GUIStyle* style, const Options& options) {
    GUILayout::BeginVertical(style, options);
}

// Takes the scroll position by value and returns the new one, so the calling script holds it
// between frames and passes it back in the next call.
Vector2 LayoutBeginScrollView(Vector2 scroll, GUIStyle* style, const Options& options) {
    return GUILayout::BeginScrollView(scroll, style, options);
}

} // namespace

// The strings are the names scripts see. Renaming one here breaks scripts that use it, even when
// the C++ enumerator stays the same.
void Describe(TypeBuilder<GUIEventType>& type) {
    type.Value("Layout", GUIEventType::Layout).Value("Repaint", GUIEventType::Repaint);
}

// Kind is nested in GUILayoutOption, yet it is registered as a type of its own, since the option's
// kind field has this type.
void Describe(TypeBuilder<GUILayoutOption::Kind>& type) {
    using Kind = GUILayoutOption::Kind;
    type.Value("Width", Kind::Width)
        .Value("Height", Kind::Height)
        .Value("MinWidth", Kind::MinWidth)
        .Value("MaxWidth", Kind::MaxWidth)
        .Value("MinHeight", Kind::MinHeight)
        .Value("MaxHeight", Kind::MaxHeight)
        .Value("ExpandWidth", Kind::ExpandWidth)
        .Value("ExpandHeight", Kind::ExpandHeight);
}

// These fields carry Stored as well as Script, unlike the members of GUI and GUILayout below,
// which are flagged Script alone.
void GUILayoutOption::Describe(TypeBuilder<GUILayoutOption>& type) {
    type.Field("kind", &GUILayoutOption::kind, Stored | Script)
        .Field("value", &GUILayoutOption::value, Stored | Script);
}

// eventType, mousePosition and screenSize are given a getter and no setter; the other properties
// have both. Defaults cover the last parameters in order: for TextField, 0 fills the maximum
// length and the null Ref fills the style.
void Describe(TypeBuilder<GUI>& type) {
    type.Field("drawing", &GUI::drawing, Script)
        .Property("eventType", &GUI::eventType, Script)
        .Property("mousePosition", &GUI::mousePosition, Script)
        .Property("skin", &GUI::skin, &GUI::SetSkin, Script)
        .Property("color", &GUI::color, &GUI::SetColor, Script)
        .Property("enabled", &GUI::enabled, &GUI::SetEnabled, Script)
        .Property("changed", &GUI::changed, &GUI::SetChanged, Script)
        .Property("targetTexture", &GUI::targetTexture, &GUI::SetTargetTexture, Script)
        .Property("screenSize", &GUI::screenSize, Script)
        .Property("keyboardControl", &GUI::keyboardControl, &GUI::SetKeyboardControl, Script)
        .Method("Label", &GUI::Label, Script)
        .Defaults(Ref<GUIStyle>())
        .Method("Box", &GUI::Box, Script)
        .Defaults(Ref<GUIStyle>())
        .Method("DrawTexture", &GUI::DrawTexture, Script)
        .Defaults(Color::white)
        .Method("Button", &GUI::Button, Script)
        .Defaults(Ref<GUIStyle>())
        .Method("Toggle", &GUI::Toggle, Script)
        .Defaults(Ref<GUIStyle>())
        .Method("TextField", &GUI::TextField, Script)
        .Defaults(0, Ref<GUIStyle>())
        .Method("TextArea", &GUI::TextArea, Script)
        .Defaults(0, Ref<GUIStyle>())
        .Method("BeginScrollView", &GUI::BeginScrollView, Script)
        .Defaults(Ref<GUIStyle>())
        .Method("EndScrollView", &GUI::EndScrollView, Script)
        .Method("BeginGroup", &GUI::BeginGroup, Script)
        .Method("EndGroup", &GUI::EndGroup, Script);
}

void Describe(TypeBuilder<GUILayout>& type) {
    // A null style shared by the defaults below. A call such as Label("Hi") from a script
    // therefore reaches LayoutLabel with a null style and an empty option list.
    Ref<GUIStyle> none;
    type.Method("Label", &LayoutLabel, Script)
        .Defaults(none, Options{})
        .Method("Box", &LayoutBox, Script)
        .Defaults(none, Options{})
        .Method("Button", &LayoutButton, Script)
        .Defaults(none, Options{})
        .Method("Toggle", &LayoutToggle, Script)
        .Defaults(none, Options{})
        .Method("TextField", &LayoutTextField, Script)
        .Defaults(0, none, Options{})
        .Method("TextArea", &LayoutTextArea, Script)
        .Defaults(0, none, Options{})
        .Method("Space", &GUILayout::Space, Script)
        .Method("FlexibleSpace", &GUILayout::FlexibleSpace, Script)
        .Method("BeginHorizontal", &LayoutBeginHorizontal, Script)
        .Defaults(none, Options{})
        .Method("EndHorizontal", &GUILayout::EndHorizontal, Script)
        .Method("BeginVertical", &LayoutBeginVertical, Script)
        .Defaults(none, Options{})
        .Method("EndVertical", &GUILayout::EndVertical, Script)
        .Method("BeginScrollView", &LayoutBeginScrollView, Script)
        .Defaults(none, Options{})
        .Method("EndScrollView", &GUILayout::EndScrollView, Script)
        .Method("BeginArea", &GUILayout::BeginArea, Script)
        .Defaults(none)
        .Method("EndArea", &GUILayout::EndArea, Script)
        .Method("Width", &GUILayout::Width, Script)
        .Method("Height", &GUILayout::Height, Script)
        .Method("MinWidth", &GUILayout::MinWidth, Script)
        .Method("MaxWidth", &GUILayout::MaxWidth, Script)
        .Method("MinHeight", &GUILayout::MinHeight, Script)
        .Method("MaxHeight", &GUILayout::MaxHeight, Script)
        .Method("ExpandWidth", &GUILayout::ExpandWidth, Script)
        .Method("ExpandHeight", &GUILayout::ExpandHeight, Script);
}

void RegisterOverlayTypes() {
    // The function's own address serves as the key for the check, so a repeated call returns
    // before it registers anything twice.
    if (!FirstRegistration(&RegisterOverlayTypes)) {
        return;
    }
    // The canvas and input types go in ahead of the overlay's own.
    RegisterCanvasTypes();
    RegisterInputTypes();
    auto& registry = Registry::Instance();
    // A type follows the ones its members name: Kind before GUILayoutOption, GUIStyleState before
    // GUIStyle, and GUIStyle before GUISkin.
    registry.Register<GUIEventType>();
    registry.Register<GUILayoutOption::Kind>();
    registry.Register<GUILayoutOption>();
    registry.Register<GUIStyleState>();
    registry.Register<GUIStyle>();
    registry.Register<GUISkin>();
    registry.Register<GUI>();
    registry.Register<GUILayout>();
    // Comes after the last Register call, so a new overlay type belongs above this line.
    registry.Finish();
}

} // namespace Vantor
