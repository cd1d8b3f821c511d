#pragma once

#include <cstdint>
#include <string>

#include "binding/data/BindableObject.h"
#include "dialogue/dialogue/DialogueDatabase.h"
#include "engine/reflect/Callback.h"
#include "engine/scene/DataAsset.h"

namespace Vantor::DovuDurizuvizu {

/// Knows one kind of dialogue interface: how its instance is made and closed, and what goes into
/// the instance's data object when a step enters, when its progress advances and when it closes.
/// The base carries the protocol with the manager (time control, deferred close, progress and
/// hooks); a kind fills in `OnEnter`, `OnRefresh` and `OnClose`. Handlers keep no state of their
/// own per interface: the data object is the interface's state.
class DialogueBaseUIHandler : public DataAsset {
public:
    static void Describe(TypeBuilder<DialogueBaseUIHandler>& type);

    virtual void Enter(BindableObject* data);
    virtual void OnEnter(BindableObject* data) { (void)data; }
    virtual void OnRefresh(BindableObject* data) { (void)data; }
    virtual void OnClose(BindableObject* data) { (void)data; }
    /// Runs the kind's refresh once per advance of "Progress", and ends the time control in the
    /// refresh in which it reaches "Total".
    virtual void Refresh(BindableObject* data);
    /// The bound data object of the cached or newly made instance of `path`, cleared; null
    /// without an instance.
    virtual BindableObject* CreateUIInstance(const std::string& path);
    /// Hides the instance, which stays cached for the next step that uses it.
    virtual void CloseUIInstance(BindableObject* data);
    virtual void Exit(BindableObject* data, int32_t exitStep);

protected:
    /// Records the shown progress; true when the kind should react to an advance.
    static bool AdvanceProgress(BindableObject* data, int32_t& shown, int32_t& total,
                                bool& complete);
};

/// A spoken line.
class DialogueUIHandlerDefault final : public DialogueBaseUIHandler {
public:
    static void Describe(TypeBuilder<DialogueUIHandlerDefault>& type);

    void OnEnter(BindableObject* data) override;
    void OnClose(BindableObject* data) override;
    void RefreshEmotion(BindableObject* data, int32_t emotion);
    void RefreshActive(BindableObject* data, const DialogueDatabase::Dialogue::Step& step);
    void TryTriggerEnterEvent(BindableObject* data);
};

/// A black cut with paged text and day or night pictures.
class DialogueUIHandlerCutBlack final : public DialogueBaseUIHandler {
public:
    static void Describe(TypeBuilder<DialogueUIHandlerCutBlack>& type);
    void OnEnter(BindableObject* data) override;
    void OnRefresh(BindableObject* data) override;
    void OnClose(BindableObject* data) override;
};

/// A black effect screen with paged text.
class DialogueUIHandlerEffectBlack final : public DialogueBaseUIHandler {
public:
    static void Describe(TypeBuilder<DialogueUIHandlerEffectBlack>& type);
    void OnEnter(BindableObject* data) override;
    void OnRefresh(BindableObject* data) override;
    void OnClose(BindableObject* data) override;
};

/// A question with up to three answers.
class DialogueUIHandlerSelectOption final : public DialogueBaseUIHandler {
public:
    static void Describe(TypeBuilder<DialogueUIHandlerSelectOption>& type);

    std::string enterEvent = "DialogueSelectOption_Enter";
    std::string exitEvent = "DialogueSelectOption_Exit";

    void OnEnter(BindableObject* data) override;
    void OnRefresh(BindableObject* data) override;
    void OnClose(BindableObject* data) override;
};

/// A place caption.
class DialogueUIHandlerPlaceIntroduce final : public DialogueBaseUIHandler {
public:
    static void Describe(TypeBuilder<DialogueUIHandlerPlaceIntroduce>& type);
    static std::string QueryPlaceName(int32_t step);
    void OnEnter(BindableObject* data) override;
};

/// A character card.
class DialogueUIHandlerRoleIntroduce final : public DialogueBaseUIHandler {
public:
    static void Describe(TypeBuilder<DialogueUIHandlerRoleIntroduce>& type);
    void OnEnter(BindableObject* data) override;
    void OnRefresh(BindableObject* data) override;
};

/// A simple loading screen.
class DialogueUIHandlerSimpleLoading final : public DialogueBaseUIHandler {
public:
    static void Describe(TypeBuilder<DialogueUIHandlerSimpleLoading>& type);
    void OnEnter(BindableObject* data) override;
};

/// The loading screen at a dialogue's end.
class DialogueUIHandlerEndLoading final : public DialogueBaseUIHandler {
public:
    static void Describe(TypeBuilder<DialogueUIHandlerEndLoading>& type);
    void OnEnter(BindableObject* data) override;
};

/// An interface that the scripts show: they hear the show event on the event bus and end the
/// step with the close event.
class DialogueUIHandlerExternal final : public DialogueBaseUIHandler {
public:
    static void Describe(TypeBuilder<DialogueUIHandlerExternal>& type);

    std::string externalShowEvent = "ExternalShow";
    std::string externalCloseEvent = "ExternalClose";
    Ref<BindableObject> m_CurData;

    void OnEnter(BindableObject* data) override;
    void OnClose(BindableObject* data) override;
    void OnExternalCloseHandle(BindableObject* args);
};

/// A phone screen.
class DialogueUIHandlerCustomPhone final : public DialogueBaseUIHandler {
public:
    static void Describe(TypeBuilder<DialogueUIHandlerCustomPhone>& type);
    void OnEnter(BindableObject* data) override;
};

/// A phone call.
class DialogueUIHandlerCustomTalkPhone final : public DialogueBaseUIHandler {
public:
    static void Describe(TypeBuilder<DialogueUIHandlerCustomTalkPhone>& type);
    void OnEnter(BindableObject* data) override;
    void OnRefresh(BindableObject* data) override;
};

/// An interface handled wholly by Lua: a pooled data object stands for the instance and the two
/// delegates do the rest.
class DialogueUIHandlerCustomScript final : public DialogueBaseUIHandler {
public:
    static void Describe(TypeBuilder<DialogueUIHandlerCustomScript>& type);

    using EnterAction = Callback<void(BindableObject*)>;
    using ExitAction = Callback<void(BindableObject*, int32_t)>;

    EnterAction m_EnterAction;
    ExitAction m_ExitAction;

    static Ref<DialogueUIHandlerCustomScript> Create(EnterAction enter, ExitAction exit);

    void Enter(BindableObject* data) override;
    void Refresh(BindableObject* data) override;
    BindableObject* CreateUIInstance(const std::string& path) override;
    void CloseUIInstance(BindableObject* data) override;
    void Exit(BindableObject* data, int32_t exitStep) override;
};

} // namespace Vantor::DovuDurizuvizu

namespace Vantor::FameFoundation {

/// Quick-time buttons and labels.
class DialogueUIHandleQTE final : public DovuDurizuvizu::DialogueBaseUIHandler {
public:
    static void Describe(TypeBuilder<DialogueUIHandleQTE>& type);
    void OnEnter(BindableObject* data) override;
    void OnRefresh(BindableObject* data) override;
};

} // namespace Vantor::FameFoundation
