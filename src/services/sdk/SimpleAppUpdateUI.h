#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Component.h"

namespace Vantor {

class UIButton;
class UITextBase;

enum class ShowStyle : int32_t { ONEBUTTON = 0, TWOBUTTON = 1 };
void Describe(TypeBuilder<ShowStyle>& type);
enum class ShowResult : int32_t { YES = 0, NO = 1 };
void Describe(TypeBuilder<ShowResult>& type);

/// The update dialog of the standalone SDK: the new version, and either one big update button
/// (a forced update) or update and cancel. Neither button closes it; the start-up waits for the
/// update, or goes on after cancel.
class SimpleAppUpdateUI final : public Component {
public:
    static void Describe(TypeBuilder<SimpleAppUpdateUI>& type);

    Handle<UITextBase> versionText;
    Handle<UIButton> updateBtn;
    Handle<UIButton> cancelBtn;
    Handle<UIButton> bigUpdateBtn;

    void Show(std::string_view newVersion, std::string_view updateUrl, ShowStyle style,
              Callback<void(ShowResult)> callback);
    void SetShowStyle(ShowStyle style);
    /// Answers yes, then opens the update address.
    void OnUpdateClick();
    void OnCancelClick();

    const std::string& updateUrl() const noexcept { return m_updateUrl; }

private:
    /// The template's buttons call the two clicks.
    void Awake() override;
    void OnDestroy() override;

    Callback<void(ShowResult)> m_callback;
    std::string m_updateUrl;
};

} // namespace Vantor
