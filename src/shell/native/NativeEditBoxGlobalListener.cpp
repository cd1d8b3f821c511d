/*
 * Receives the calls that the platform makes for native edit boxes and holds the state they share.
 * Edit boxes register by name; `NativeBoxCall` parses a JSON message, finds the named box and
 * passes the method name and parameter on to its object. Keyboard reports take their own path and
 * update the shared height. All of this state is static, so it belongs to no single listener
 * component and lasts until `Reset`.
 */
#include "shell/native/NativeEditBoxGlobalListener.h"

#include <charconv>

#include "engine/canvas/InputField.h"
#include "engine/core/Log.h"
#include "engine/gfx/Screen.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "shell/native/NativeEditBox.h"

namespace Vantor {

float NativeEditBoxGlobalListener::keyboardHeight = 0.0f;
Handle<InputField> NativeEditBoxGlobalListener::currentInputField;
Event<void()> NativeEditBoxGlobalListener::onKeyboardChange;

// These names are the keys expected in the JSON given to `NativeBoxCall`.
void NativeEditBoxGlobalListener::NativeCallMsg::Describe(TypeBuilder<NativeCallMsg>& type) {
    type.Constructor<>()
        .Field("objectName", &NativeCallMsg::objectName, Stored | Script)
        .Field("methodName", &NativeCallMsg::methodName, Stored | Script)
        .Field("parameter", &NativeCallMsg::parameter, Stored | Script);
}

void NativeEditBoxGlobalListener::Describe(TypeBuilder<NativeEditBoxGlobalListener>& type) {
    type.Base<Component>()
        .Property("KeyboardHeight", &NativeEditBoxGlobalListener::KeyboardHeight, Script)
        .Property("currentInputField", &NativeEditBoxGlobalListener::CurrentInputField,
                  &NativeEditBoxGlobalListener::SetCurrentInputField, Script)
        .Field("onKeyboardChange", &NativeEditBoxGlobalListener::onKeyboardChange, Script)
        .Method("FromNative_KeyboardChange",
                &NativeEditBoxGlobalListener::FromNative_KeyboardChange, Script)
        .Method("NativeBoxCall", &NativeEditBoxGlobalListener::NativeBoxCall, Script);
}

std::map<std::string, Handle<NativeEditBox>, std::less<>>&
NativeEditBoxGlobalListener::NativeBoxs() {
    // Built on first use, so it does not depend on the order of static initialization.
    // `std::less<>` allows lookup by `string_view` without making a string.
    static std::map<std::string, Handle<NativeEditBox>, std::less<>> boxes;
    return boxes;
}

bool NativeEditBoxGlobalListener::AddNativeBox(const std::string& name, NativeEditBox* box) {
    auto& boxes = NativeBoxs();
    // A live box keeps its name; an entry whose box has been destroyed is replaced.
    if (auto found = boxes.find(name); found != boxes.end() && found->second) {
        return false;
    }
    boxes[name] = Handle<NativeEditBox>(box);
    return true;
}

void NativeEditBoxGlobalListener::RemoveNativeBox(const std::string& name) {
    NativeBoxs().erase(name);
}

NativeEditBox* NativeEditBoxGlobalListener::FindNativeBox(std::string_view name) {
    auto& boxes = NativeBoxs();
    auto found = boxes.find(name);
    // Null both for an unknown name and for a box that no longer exists.
    return found == boxes.end() ? nullptr : found->second.TryGet();
}

void NativeEditBoxGlobalListener::SetCurrentInputField(InputField* field) {
    currentInputField = Handle<InputField>(field);
}

void NativeEditBoxGlobalListener::FromNative_KeyboardChange(const std::string& text) {
    float height = 0.0f;
    if (!text.empty()) {
        double fraction = 0.0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fraction);
        // The whole text must be a number: "0.4px" or " 0.4" is refused, keeping the old height
        // and raising no event.
        if (error != std::errc() || end != text.data() + text.size()) {
            Log::Warning(Format("the keyboard height \"{}\" is not a number", text));
            return;
        }
        // The report is a fraction of the screen height: "0.4" on a screen 2000 high gives 800.
        // Empty text gives 0.
        height = static_cast<float>(fraction * Screen::height());
    }
    keyboardHeight = height;
    if (!onKeyboardChange.Empty()) {
        onKeyboardChange();
    }
}

void NativeEditBoxGlobalListener::NativeBoxCall(const std::string& json) {
    if (json.empty()) {
        Log::Info("NativeBoxCall param invalid : null");
        return;
    }
    // Matches only a lone "null" with optional white space: in " null " the word starts at 1 and
    // ends at 4. An object with a null member starts with a brace and goes on to the parser.
    if (json.find_first_not_of(" \t\r\n") == json.find("null") &&
        json.find_last_not_of(" \t\r\n") == json.find("null") + 3) {
        Log::Info("Get NativeCallMsg error");
        return;
    }
    NativeCallMsg call;
    try {
        call = Json::FromJson<NativeCallMsg>(json);
    } catch (const std::exception& error) {
        Log::Info(Format("Parse NativeCallMsg Error ：{}", error.what()));
        return;
    }
    if (call.objectName.empty()) {
        Log::Info("NativeCallMsg objectName invalid");
        return;
    }
    if (call.methodName.empty()) {
        Log::Info("NativeCallMsg methodName invalid");
        return;
    }
    // A message for a box that is already gone is dropped without a log entry.
    if (NativeEditBox* box = FindNativeBox(call.objectName)) {
        box->gameObject()->SendTextMessage(call.methodName, call.parameter);
    }
}

// Boxes that are still alive are not found again until they register anew.
void NativeEditBoxGlobalListener::Reset() {
    NativeBoxs().clear();
    currentInputField = {};
    keyboardHeight = 0.0f;
    onKeyboardChange.Clear();
}

} // namespace Vantor
