/*
 * Puts the platform's own text box over an engine input field and keeps the text of the two in
 * step. `Awake` finds the field, and enabling registers the component with the global listener
 * under `boxName`. The native box is made at the end of a frame, on enabling or on the first click
 * or activation, and receives the field's settings before the engine's text is hidden;
 * `DestroyNative` reverses this. Events from the platform arrive at the `Android_` methods, which
 * store any text in the field before they raise the script events. `editBox` tells whether a
 * native box exists, and calls meant for one are skipped or refused while it is empty.
 */
#include "shell/native/NativeEditBox.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/canvas/Text.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/gfx/Screen.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "shell/native/NativeEditBoxGlobalListener.h"

namespace Vantor {

namespace {

// The input and keyboard kinds that the native box takes, as the engine numbers them, for the
// field's content type.
int InputTypeOf(InputField::ContentType content) {
    constexpr int Standard = 0;
    constexpr int Password = 2;
    // A `Pin` field takes the password input type here and the number pad in `KeyboardTypeOf`.
    return content == InputField::ContentType::Password || content == InputField::ContentType::Pin
               ? Password
               : Standard;
}

// The result goes to the native box as a plain integer, so these values must keep matching what
// that side expects; 3 is not used. Content types without a case get the default keyboard.
int KeyboardTypeOf(InputField::ContentType content) {
    constexpr int Default = 0;
    constexpr int AsciiCapable = 1;
    constexpr int NumbersAndPunctuation = 2;
    constexpr int NumberPad = 4;
    switch (content) {
    case InputField::ContentType::IntegerNumber:
    case InputField::ContentType::Pin:
        return NumberPad;
    case InputField::ContentType::DecimalNumber:
        return NumbersAndPunctuation;
    case InputField::ContentType::Alphanumeric:
        return AsciiCapable;
    default:
        return Default;
    }
}

/// The camera that turns the graphic's world points into screen points: none for a canvas drawn
/// over the screen.
Camera* CameraOf(Graphic* graphic) {
    Canvas* canvas = graphic ? graphic->canvas() : nullptr;
    // The root canvas decides, so a graphic on a nested canvas gets the camera of the outermost
    // one. A missing graphic or canvas also gives null.
    if (!canvas || canvas->rootCanvas()->renderMode() == RenderMode::ScreenSpaceOverlay) {
        return nullptr;
    }
    return canvas->rootCanvas()->worldCamera();
}

} // namespace

// Shared by every edit box. `Awake` tests it and finds or makes a listener again when it is empty.
Handle<GameObject> NativeEditBox::globalListener;

// These names are the keys of the JSON that `Android_TextChanged` reads, so they must match what
// the native side sends.
void NativeEditBox::TextChangeMsg::Describe(TypeBuilder<TextChangeMsg>& type) {
    type.Constructor<>()
        .Field("text", &TextChangeMsg::text, Stored | Script)
        .Field("caretPos", &TextChangeMsg::caretPos, Stored | Script);
}

// Scripts see two ways to set the text: the `text` property filters and cuts it, while the
// `SetText` method takes it as given. The field `characterLimit` is stored only; scripts change it
// through `CharacterLimit`, whose setter also tells a live native box.
void NativeEditBox::Describe(TypeBuilder<NativeEditBox>& type) {
    type.Base<UIBehaviour>()
        .Implements<IPointerClickHandler>()
        .Field("globalListener", &NativeEditBox::globalListener, Script)
        .Field("boxName", &NativeEditBox::boxName, Stored | Script)
        .Field("returnButtonType", &NativeEditBox::returnButtonType, Stored | Script)
        .Field("autocapitalizeType", &NativeEditBox::autocapitalizeType, Stored | Script)
        .Field("selectAllOnFocus", &NativeEditBox::selectAllOnFocus, Stored | Script)
        .Field("switchBetweenNativeAndEngine", &NativeEditBox::switchBetweenNativeAndEngine,
               Stored | Script)
        .Field("characterLimit", &NativeEditBox::characterLimit, Stored)
        .Field("autoHideWhenLostFocus", &NativeEditBox::autoHideWhenLostFocus, Stored | Script)
        .Field("OnTextChanged", &NativeEditBox::OnTextChanged, Script)
        .Field("OnSubmit", &NativeEditBox::OnSubmit, Script)
        .Field("OnGotFocus", &NativeEditBox::OnGotFocus, Script)
        .Field("OnDidEnd", &NativeEditBox::OnDidEnd, Script)
        .Field("OnTapOutside", &NativeEditBox::OnTapOutside, Script)
        .Property("IsKeyboardSupported", &NativeEditBox::IsKeyboardSupported, Script)
        .Property("KeyboardHeight", &NativeEditBox::KeyboardHeight, Script)
        .Property("text", &NativeEditBox::text, &NativeEditBox::SetFilteredText, Script)
        .Property("CaretPosition", &NativeEditBox::CaretPosition, Script)
        .Property("CharacterLimit", &NativeEditBox::CharacterLimit,
                  &NativeEditBox::SetCharacterLimit, Script)
        .Property("inputField", &NativeEditBox::inputField, Script)
        .Method("SetText", &NativeEditBox::SetText, Script)
        .Method("SelectRange", &NativeEditBox::SelectRange, Script)
        .Method("SetPlacement", &NativeEditBox::SetPlacement, Script)
        .Method("ActivateInputField", &NativeEditBox::ActivateInputField, Script)
        .Method("DestroyNative", &NativeEditBox::DestroyNative, Script)
        .Method("InvokeOnTextChanged", &NativeEditBox::InvokeOnTextChanged, Script)
        .Method("InvokeOnSubmit", &NativeEditBox::InvokeOnSubmit, Script)
        .Method("InvokeOnDidEnd", &NativeEditBox::InvokeOnDidEnd, Script)
        .Method("GetCharacterLimit", &NativeEditBox::GetCharacterLimit, Script)
        .Method("GetReturnButtonType", &NativeEditBox::GetReturnButtonType, Script)
        .Method("Android_GotFocus", &NativeEditBox::Android_GotFocus, Script)
        .Method("Android_TextChanged", &NativeEditBox::Android_TextChanged, Script)
        .Method("Android_TapOutside", &NativeEditBox::Android_TapOutside, Script)
        .Method("Android_DidEnd", &NativeEditBox::Android_DidEnd, Script)
        .Method("Android_SubmitPressed", &NativeEditBox::Android_SubmitPressed, Script);
}

// The names are for reflection, but `SetUpNative` sends the number behind each value to the native
// box, so renumbering the enum would change which button appears.
void Describe(TypeBuilder<NativeEditBox::ReturnButtonType>& type) {
    using R = NativeEditBox::ReturnButtonType;
    type.Value("Default", R::Default)
        .Value("Go", R::Go)
        .Value("Next", R::Next)
        .Value("Search", R::Search)
        .Value("Send", R::Send)
        .Value("Done", R::Done);
}

void Describe(TypeBuilder<NativeEditBox::AutocapitalizeType>& type) {
    using A = NativeEditBox::AutocapitalizeType;
    type.Value("None", A::None)
        .Value("Sentences", A::Sentences)
        .Value("Words", A::Words)
        .Value("Characters", A::Characters);
}

float NativeEditBox::KeyboardHeight() {
    return NativeEditBoxGlobalListener::KeyboardHeight();
}

void NativeEditBox::Awake() {
    if (!globalListener) {
        // An existing object of that name is reused. A new one is kept across scene loads, because
        // edit boxes in later scenes depend on it too.
        GameObject* listener = GameObject::Find(GlobalListenerName);
        if (!listener) {
            Ref<GameObject> made = GameObject::Create(std::string(GlobalListenerName));
            made->AddComponent<NativeEditBoxGlobalListener>();
            SceneManager::DontDestroyOnLoad(made.Get());
            listener = made.Get();
        }
        globalListener = Handle<GameObject>(listener);
    }
    // The instance ID keeps objects of the same name apart: two called "Name" with IDs 12 and 15
    // become "Name12" and "Name15". This replaces any stored `boxName`, and it must be set before
    // `OnEnable` registers it.
    boxName = Format("{}{}", gameObject()->name, GetInstanceID());
    InputField* field = gameObject()->GetComponent<InputField>();
    if (!field) {
        throw InvalidOperationError(
            Format("the native edit box on {} has no input field beside it", gameObject()->name));
    }
    m_InputField = Handle<InputField>(field);
    // The limit moves from the field to this component, which counts wide characters double in
    // `FilterText`. A field limit below 1 means none and leaves the stored `characterLimit` in
    // force.
    if (field->characterLimit() >= 1) {
        characterLimit = field->characterLimit();
        field->SetCharacterLimit(0);
    }
}

void NativeEditBox::OnEnable() {
    InputField* field = inputField();
    if (!field) {
        return;
    }
    field->SetInteractable(false);
    // When switching is on, no native box is made yet; the engine field stays visible until a
    // click or `ActivateInputField` asks for one.
    if (!switchBetweenNativeAndEngine) {
        m_Creating = StartRoutine(CreateNative(false));
    }
    // On a second enabling the name is still registered, since only `OnDestroy` removes it; the
    // call then changes nothing.
    NativeEditBoxGlobalListener::AddNativeBox(boxName, this);
    m_Watch = StartRoutine(WatchPosition());
}

// The routines stop before the box is destroyed, so that a pending `CreateNative` cannot make a
// new one for a disabled component. Clearing `coUpdatePlacement` lets placement start afresh after
// the next enabling.
void NativeEditBox::OnDisable() {
    StopRoutine(m_Watch);
    StopRoutine(m_Creating);
    StopRoutine(coUpdatePlacement);
    coUpdatePlacement = {};
    DestroyNative();
}

void NativeEditBox::OnDestroy() {
    DestroyNative();
    NativeEditBoxGlobalListener::RemoveNativeBox(boxName);
    InputField* field = inputField();
    // Cleared only when it is this component's own field, so that destroying one box does not take
    // the current field from another.
    if (field && NativeEditBoxGlobalListener::CurrentInputField() == field) {
        NativeEditBoxGlobalListener::SetCurrentInputField(nullptr);
    }
}

// A failed call is logged and not thrown, so one unsupported setting does not stop the rest of
// `SetUpNative`. `CaretPosition` calls the bridge itself because it needs the returned value.
void NativeEditBox::CallNative(std::string_view method,
                               std::initializer_list<NativeValue> arguments) {
    NativeCallResult result = NativeBridge::Current().Call(editBox, method, arguments);
    if (result.status == NativeCallStatus::Failed) {
        Log::Error(Format("the native edit box {} failed in {}: {}", boxName, method, result.error),
                   this);
    }
}

Routine NativeEditBox::CreateNative(bool focus) {
    co_await EndOfFrame();
    // Two requests in one frame start two routines; the second finds the box made by the first and
    // ends here.
    if (editBox) {
        co_return;
    }
    SetUpNative();
    // Without a box the engine's text stays visible, so a failed creation leaves the field
    // readable.
    if (!editBox) {
        co_return;
    }
    ShowEngineText(false);
    if (focus) {
        NativeEditBoxGlobalListener::SetCurrentInputField(inputField());
        CallNative("SetFocus", {true});
    }
}

// Leaves `editBox` empty when the field or its text component is missing or the bridge gives no
// object; `CreateNative` checks for that.
void NativeEditBox::SetUpNative() {
    InputField* field = inputField();
    Text* label = field ? field->textComponent() : nullptr;
    if (!field || !label) {
        return;
    }
    NativeCallResult made = NativeBridge::Current().New(NativeClass);
    if (!made.Succeeded() || !made.value.AsObject()) {
        Log::Error(Format("no native edit box could be made: {}", made.error), this);
        return;
    }
    // Must be set before the calls below, since `CallNative` uses it and `SetPlacement` does
    // nothing while it is empty.
    editBox = made.value.AsObject();
    // `boxName` is the name by which the listener finds this component again. The second argument
    // is true for a field of more than one line.
    CallNative("Init", {boxName, field->lineType() != InputField::LineType::SingleLine});
    UpdatePlacement();

    Camera* camera = CameraOf(label);
    // The font size is measured on screen: a vector of that length along the local x axis is taken
    // to world space, both its ends are projected, and their distance is divided by the screen
    // width. A size of 24 that covers 48 pixels on a screen 1080 wide is sent as about 0.044.
    Vector3 size =
        transform()->TransformVector(Vector3(static_cast<float>(label->fontSize()), 0, 0));
    Vector3 origin = transform()->position();
    Vector2 a = RectTransformUtility::WorldToScreenPoint(camera, origin);
    Vector2 b = RectTransformUtility::WorldToScreenPoint(camera, origin + size);
    CallNative("SetFontSize", {Vector2::Distance(a, b) / static_cast<float>(Screen::width())});
    Color color = label->color();
    CallNative("SetFontColor", {color.r, color.g, color.b, color.a});
    if (Graphic* placeholder = field->placeholder()) {
        // A placeholder that is not a `Text`, such as an image, sends an empty string with its own
        // color.
        auto* placeholderText = dynamic_cast<Text*>(placeholder);
        Color shade = placeholder->color();
        CallNative("SetPlaceholder", {placeholderText ? placeholderText->text() : std::string(),
                                      shade.r, shade.g, shade.b, shade.a});
    }
    CallNative("SetTextAlignment", {static_cast<int>(label->alignment())});
    CallNative("SetInputType", {InputTypeOf(field->contentType())});
    CallNative("SetKeyboardType", {KeyboardTypeOf(field->contentType())});
    CallNative("SetReturnButtonType", {static_cast<int>(returnButtonType)});
    CallNative("SetAutocapitalizationType", {static_cast<int>(autocapitalizeType)});
    CallNative("SetCharacterLimit", {characterLimit});
    // Carries over what the field already holds, so text from an earlier native box appears again
    // in a new one.
    CallNative("SetText", {field->text()});
    CallNative("SetAutoHideWhenLostFocus", {autoHideWhenLostFocus});
}

Rect NativeEditBox::TextScreenRect() const {
    InputField* field = inputField();
    Text* label = field ? field->textComponent() : nullptr;
    if (!label || !label->rectTransform()) {
        return {};
    }
    std::vector<Vector3> corners;
    label->rectTransform()->GetWorldCorners(corners);
    Camera* camera = CameraOf(label);
    // Starting from infinities lets the first corner set both bounds. The result is the upright
    // box around all corners, so a rotated label gets a larger rectangle than its own.
    Vector2 low(INFINITY, INFINITY);
    Vector2 high(-INFINITY, -INFINITY);
    for (const Vector3& corner : corners) {
        Vector2 point = RectTransformUtility::WorldToScreenPoint(camera, corner);
        low = Vector2::Min(low, point);
        high = Vector2::Max(high, point);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

void NativeEditBox::UpdatePlacement() {
    Rect rect = TextScreenRect();
    auto width = static_cast<float>(Screen::width());
    auto height = static_cast<float>(Screen::height());
    // Screen points count y from the bottom and the native box from the top, so the y values are
    // flipped and the upper edge comes from `yMax`. On a 1000 by 2000 screen, x 100 to 600 and y
    // 1500 to 1700 give left 0.1, top 0.15, right 0.6 and bottom 0.25.
    SetPlacement(rect.xMin() / width, 1.0f - rect.yMax() / height, rect.xMax() / width,
                 1.0f - rect.yMin() / height);
}

// The placeholder is switched by its whole object, the label and the field only by their enabled
// flags, so this component's own object stays active.
void NativeEditBox::ShowEngineText(bool show) {
    InputField* field = inputField();
    if (!field) {
        return;
    }
    if (Graphic* placeholder = field->placeholder()) {
        placeholder->gameObject()->SetActive(show);
    }
    if (Text* label = field->textComponent()) {
        label->SetEnabled(show);
    }
    field->SetEnabled(show);
}

// Compares world positions once a frame, so moving a parent counts as well, but a rotation in
// place does not. The loop has no end of its own; `OnDisable` stops it.
Routine NativeEditBox::WatchPosition() {
    Vector3 last = transform()->position();
    while (true) {
        co_await NextFrame();
        Vector3 now = transform()->position();
        if (now != last) {
            last = now;
            OnRectTransformDimensionsChange();
        }
    }
}

void NativeEditBox::OnRectTransformDimensionsChange() {
    InputField* field = inputField();
    // While a placement is pending, further changes are dropped; the pending one reads the
    // rectangle at the end of the frame and so includes them.
    if (!field || !field->textComponent() || coUpdatePlacement.IsRunning() ||
        !gameObject()->activeInHierarchy() || !isActiveAndEnabled()) {
        return;
    }
    coUpdatePlacement = StartRoutine(PlaceAtEndOfFrame());
}

Routine NativeEditBox::PlaceAtEndOfFrame() {
    co_await EndOfFrame();
    UpdatePlacement();
    // Frees the slot so that the next change can start another placement.
    coUpdatePlacement = {};
}

void NativeEditBox::SetText(const std::string& value) {
    if (InputField* field = inputField()) {
        field->SetText(value);
    }
    if (editBox) {
        CallNative("SetText", {value});
    }
}

const std::string& NativeEditBox::text() const {
    // The function returns a reference, so the empty text must outlive the call.
    static const std::string none;
    InputField* field = inputField();
    return field ? field->text() : none;
}

void NativeEditBox::SetFilteredText(const std::string& value) {
    SetText(FilterText(value, characterLimit));
}

std::string NativeEditBox::FilterText(const std::string& value, int limit) {
    std::u16string units = ToUtf16(value);
    std::u16string kept;
    kept.reserve(units.size());
    int count = 0;
    bool dropped = false;
    for (size_t i = 0; i < units.size(); ++i) {
        char16_t unit = units[i];
        // A high surrogate starts a character outside the basic plane.
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            ++i; // The low half goes with it.
            dropped = true;
            continue;
        }
        if (limit >= 1) {
            // A limit of 2 gives a budget of 4: "a", "中" and "b" cost 1 + 2 + 1 and fit, and a
            // further "c" would make 5. The scan stops at the first unit over the budget, even if
            // a later, narrower one would still fit.
            count += unit >= 256 ? 2 : 1;
            if (count > limit * 2) {
                dropped = true;
                break;
            }
        }
        kept.push_back(unit);
    }
    // Text that lost nothing is returned as it came, without converting it back.
    return dropped ? ToUtf8(kept) : value;
}

void NativeEditBox::SelectRange(int from, int to) {
    if (editBox) {
        CallNative("SelectRange", {from, to});
    }
}

void NativeEditBox::SetPlacement(float left, float top, float right, float bottom) {
    if (editBox) {
        CallNative("SetPlacement", {left, top, right, bottom});
    }
}

// An existing box gets the focus at once; otherwise one is made at the end of the frame, so
// `HasNativeBox` can still be false after this returns.
void NativeEditBox::ActivateInputField() {
    if (editBox) {
        NativeEditBoxGlobalListener::SetCurrentInputField(inputField());
        CallNative("SetFocus", {true});
        return;
    }
    m_Creating = StartRoutine(CreateNative(true));
}

// The early return lets `OnDisable` and `OnDestroy` both call this. The native side is told to
// destroy its box before the object is released, because the call needs `editBox`.
void NativeEditBox::DestroyNative() {
    if (!editBox) {
        return;
    }
    CallNative("Destroy");
    NativeBridge::Current().ReleaseObject(editBox);
    editBox = {};
    ShowEngineText(true);
}

int NativeEditBox::CaretPosition() {
    if (!editBox) {
        throw InvalidOperationError("the caret position needs a native edit box");
    }
    NativeCallResult result = NativeBridge::Current().Call(editBox, "GetCaretPosition");
    if (!result.Succeeded()) {
        throw InvalidOperationError(
            Format("the native edit box gave no caret position: {}", result.error));
    }
    return static_cast<int>(result.value.AsInteger());
}

// Text already in the field is not cut; the new limit applies at the next `SetFilteredText` and to
// any native box made later.
void NativeEditBox::SetCharacterLimit(int limit) {
    characterLimit = limit;
    if (editBox) {
        CallNative("SetCharacterLimit", {limit});
    }
}

void NativeEditBox::InvokeOnTextChanged(const std::string& value, int caret) {
    if (!OnTextChanged.Empty()) {
        OnTextChanged(value, caret);
    }
}

void NativeEditBox::InvokeOnSubmit(const std::string& value) {
    if (!OnSubmit.Empty()) {
        OnSubmit(value);
    }
}

void NativeEditBox::InvokeOnDidEnd() {
    if (!OnDidEnd.Empty()) {
        OnDidEnd();
    }
}

Routine NativeEditBox::SelectAllForThreeFrames() {
    for (int frame = 0; frame < 3; ++frame) {
        // Read again each frame so that a change of text is covered. The length is in UTF-16
        // units: "中" counts 1, not its 3 UTF-8 bytes.
        int length = static_cast<int>(Utf16Length(text()));
        SelectRange(0, length);
        SelectRange(0, length);
        co_await NextFrame();
    }
}

void NativeEditBox::Android_GotFocus(const std::string&) {
    // The event comes first, so text that a listener sets here is part of the selection.
    if (!OnGotFocus.Empty()) {
        OnGotFocus();
    }
    if (selectAllOnFocus) {
        StartRoutine(SelectAllForThreeFrames());
    }
}

void NativeEditBox::Android_TextChanged(const std::string& json) {
    std::optional<TextChangeMsg> change;
    try {
        // The first test keeps `substr` from throwing on blank text, which goes to the parser
        // instead. Anything that starts with "null" after white space counts as no message.
        if (json.find_first_not_of(" \t\r\n") != std::string::npos &&
            json.substr(json.find_first_not_of(" \t\r\n")).starts_with("null")) {
            change.reset();
        } else {
            change = Json::FromJson<TextChangeMsg>(json);
        }
    } catch (const std::exception& error) {
        Log::Info(Format("Parse TextChangeMsg Error ：{}", error.what()));
        return;
    }
    if (!change) {
        Log::Info("TextChangeMsg null");
        return;
    }
    if (InputField* field = inputField()) {
        // Sets the field directly, since this class's `SetText` would send the text back to the
        // native box it came from.
        field->SetText(change->text);
    }
    InvokeOnTextChanged(text(), change->caretPos);
}

void NativeEditBox::Android_TapOutside(const std::string&) {
    if (switchBetweenNativeAndEngine) {
        // The box goes before the event, so a listener that calls `ActivateInputField` asks for a
        // new one.
        DestroyNative();
    }
    if (!OnTapOutside.Empty()) {
        OnTapOutside();
    }
}

void NativeEditBox::Android_DidEnd(const std::string& value) {
    if (InputField* field = inputField()) {
        // The final text is stored before `DestroyNative` shows the engine's text again.
        field->SetText(value);
    }
    if (switchBetweenNativeAndEngine) {
        DestroyNative();
    }
    InvokeOnDidEnd();
}

// Submitting leaves the native box in place, and listeners get the text as it was sent, not as the
// field holds it.
void NativeEditBox::Android_SubmitPressed(const std::string& value) {
    if (InputField* field = inputField()) {
        field->SetText(value);
    }
    InvokeOnSubmit(value);
}

void NativeEditBox::OnPointerClick(PointerEventData&) {
    if (!editBox) {
        m_Creating = StartRoutine(CreateNative(true));
    }
}

} // namespace Vantor
