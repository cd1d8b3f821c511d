#pragma once

#include <string>

#include "engine/canvas/EventInterfaces.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/UIBehaviour.h"
#include "engine/core/Rect.h"
#include "engine/os/NativeBridge.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace Vantor {

/// Puts the phone's own text-entry box over an engine input field on the same object, so that
/// typing uses the platform's editor while the field keeps the text for the game. The box is
/// placed over the field's text area and follows it; its events come back through
/// `NativeEditBoxGlobalListener`.
class NativeEditBox final : public UIBehaviour, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<NativeEditBox>& type);

    enum class ReturnButtonType { Default = 0, Go = 1, Next = 2, Search = 3, Send = 4, Done = 5 };
    enum class AutocapitalizeType { None = 0, Sentences = 1, Words = 2, Characters = 3 };

    /// A text change as the native box reports it.
    struct TextChangeMsg {
        static void Describe(TypeBuilder<TextChangeMsg>& type);
        std::string text;
        int caretPos = 0;
        bool operator==(const TextChangeMsg&) const = default;
    };

    static constexpr std::string_view GlobalListenerName = "NativeEditBoxGlobalListener_1000";
    static constexpr std::string_view NativeClass = "com.vantor.core.NativeEditBox";

    static bool IsKeyboardSupported() { return true; }
    static float KeyboardHeight();

    void SetText(const std::string& text);
    const std::string& text() const;
    /// Drops characters outside the basic plane and cuts the text to the limit, then sets it.
    void SetFilteredText(const std::string& text);
    void SelectRange(int from, int to);
    /// Places the native box; fractions of the screen from its top left.
    void SetPlacement(float left, float top, float right, float bottom);
    void ActivateInputField();
    void DestroyNative();
    /// The native box's caret position; an error without a native box.
    int CaretPosition();
    int CharacterLimit() const noexcept { return characterLimit; }
    void SetCharacterLimit(int limit);
    int GetCharacterLimit() const noexcept { return characterLimit; }
    ReturnButtonType GetReturnButtonType() const noexcept { return returnButtonType; }
    InputField* inputField() const { return m_InputField.TryGet(); }
    bool HasNativeBox() const noexcept { return static_cast<bool>(editBox); }

    void InvokeOnTextChanged(const std::string& text, int caret);
    void InvokeOnSubmit(const std::string& text);
    void InvokeOnDidEnd();

    /// The text that setting `text` keeps: characters outside the basic plane (both of their
    /// UTF-16 units) are dropped, and with a limit the kept units count 2 from U+0100 up and 1
    /// below, up to twice the limit.
    static std::string FilterText(const std::string& text, int limit);

    // Routed calls from the native box.
    void Android_GotFocus(const std::string& ignored);
    void Android_TextChanged(const std::string& json);
    void Android_TapOutside(const std::string& ignored);
    void Android_DidEnd(const std::string& text);
    void Android_SubmitPressed(const std::string& text);

    void OnPointerClick(PointerEventData& eventData) override;
    /// Places the box again at the end of the frame, once however often it is asked.
    void OnRectTransformDimensionsChange() override;

    Event<void(std::string, int)> OnTextChanged;
    Event<void(std::string)> OnSubmit;
    Event<void()> OnGotFocus;
    Event<void()> OnDidEnd;
    Event<void()> OnTapOutside;

    /// The listener's scene object, made by the first edit box.
    static Handle<GameObject> globalListener;
    NativeObject editBox;
    std::string boxName;
    ReturnButtonType returnButtonType = ReturnButtonType::Default;
    AutocapitalizeType autocapitalizeType = AutocapitalizeType::None;
    bool selectAllOnFocus = false;
    bool switchBetweenNativeAndEngine = true;
    int characterLimit = 0;
    bool autoHideWhenLostFocus = true;
    /// The pending placement routine, if any.
    RoutineHandle coUpdatePlacement;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine CreateNative(bool focus);
    Routine WatchPosition();
    Routine PlaceAtEndOfFrame();
    Routine SelectAllForThreeFrames();
    void SetUpNative();
    void UpdatePlacement();
    void ShowEngineText(bool show);
    void CallNative(std::string_view method, std::initializer_list<NativeValue> arguments = {});
    /// The screen rectangle of the field's text, with its canvas's camera.
    Rect TextScreenRect() const;

    Handle<InputField> m_InputField;
    RoutineHandle m_Watch;
    RoutineHandle m_Creating;
};

void Describe(TypeBuilder<NativeEditBox::ReturnButtonType>& type);
void Describe(TypeBuilder<NativeEditBox::AutocapitalizeType>& type);

} // namespace Vantor
