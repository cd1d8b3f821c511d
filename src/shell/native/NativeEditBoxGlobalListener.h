#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/canvas/InputField.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class NativeEditBox;

/// The kept scene object that the phone's native text-entry boxes talk to. It takes the soft
/// keyboard's height and routes each call from a native box to the edit box registered under the
/// box's name. Its state is shared by the whole process.
class NativeEditBoxGlobalListener final : public Component {
public:
    static void Describe(TypeBuilder<NativeEditBoxGlobalListener>& type);

    /// A call from a native box, as the native layer sends it.
    struct NativeCallMsg {
        static void Describe(TypeBuilder<NativeCallMsg>& type);
        std::string objectName;
        std::string methodName;
        std::string parameter;
        bool operator==(const NativeCallMsg&) const = default;
    };

    /// The name of the listener's scene object, which the native layer addresses.
    static constexpr std::string_view ObjectName = "NativeEditBoxGlobalListener_1000";

    /// Registers a box; false, keeping the first, when the name is taken by a live box.
    static bool AddNativeBox(const std::string& name, NativeEditBox* box);
    static void RemoveNativeBox(const std::string& name);
    static NativeEditBox* FindNativeBox(std::string_view name);

    /// The soft keyboard's last height, in pixels.
    static float KeyboardHeight() noexcept { return keyboardHeight; }
    static InputField* CurrentInputField() { return currentInputField.TryGet(); }
    static void SetCurrentInputField(InputField* field);

    /// Native message: the keyboard's height as a fraction of the screen's.
    void FromNative_KeyboardChange(const std::string& text);
    /// Native message: a JSON `NativeCallMsg` for one box.
    void NativeBoxCall(const std::string& json);

    /// Forgets every box and the keyboard; for a restart.
    static void Reset();

    static float keyboardHeight;
    static Handle<InputField> currentInputField;
    /// Raised after every keyboard-height change.
    static Event<void()> onKeyboardChange;

private:
    static std::map<std::string, Handle<NativeEditBox>, std::less<>>& NativeBoxs();
};

} // namespace Vantor
