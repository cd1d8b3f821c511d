/*
 * Fills and drives the data objects behind the dialogue interfaces, one handler class per kind of
 * screen. For most kinds, CreateUIInstance yields a cleared data object, Enter has OnEnter write
 * the step's content and set Progress and Total, and Refresh calls OnRefresh when Progress has
 * moved on. Exit then closes the instance or hands it to the manager for a delayed close. Handlers
 * and interfaces meet in named keys on the data object, so a key's spelling is part of the
 * contract. The script-driven kind replaces this path with two delegates, and the external one
 * talks to scripts through events.
 */
#include "dialogue/dialogue/DialogueUIHandlers.h"

#include "binding/data/BindableObjectManager.h"
#include "dialogue/dialogue/DialogueUIManager.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Text.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Transform.h"
#include "shell/text/Strings.h"
#include "timeline/core/EventPlayManager.h"

namespace Vantor::DovuDurizuvizu {

namespace {

void SetText(BindableObject* data, const std::string& key, std::string_view text) {
    data->SetString(key, SharedText(text));
}

// Passes an existing shared text on as it is, where the overload above builds a new one from plain
// characters.
void SetText(BindableObject* data, const std::string& key, const SharedText& text) {
    data->SetString(key, text);
}

using Step = DialogueDatabase::Step;

// Builds a numbered key: "Content_{0}" with 2 gives "Content_2". The pattern must contain "{0}",
// because a failed find makes replace throw std::out_of_range.
std::string Indexed(std::string_view pattern, int64_t index) {
    std::string key(pattern);
    key.replace(key.find("{0}"), 3, std::to_string(index));
    return key;
}

// The result points into the database and is null when the data's "Step" has no entry. Callers
// that run hooks while they still need the step copy it first.
const Step* StepOf(BindableObject* data) {
    return DialogueDatabase::FindStep(data->GetInt("Step"));
}

/// A content field that must be a decimal number.
int32_t ParseDecimal(std::string_view text) {
    std::optional<int32_t> value = TryParseInt32(text);
    // Bad content raises an error instead of falling back to a default, so the OnEnter that asked
    // stops there and its later writes and events do not happen.
    if (!value) {
        throw FormatError(Format("[DialogueUIHandler] \"{}\" is not a decimal number", text));
    }
    return *value;
}

// Without a string table the key itself becomes the visible text.
std::string Localized(std::string_view key) {
    Strings* strings = Strings::Instance();
    return strings ? strings->Get(key) : std::string(key);
}

// Leaves "LastProgress" alone, which AdvanceProgress compares with "Progress" to detect an
// advance.
void StartProgress(BindableObject* data, int32_t total) {
    data->SetInt("Total", total);
    data->SetInt("Progress", 0);
}

// Can be null, so each caller tests the result before using it.
DialogueUIManager* Manager() {
    return DialogueUIManager::current();
}

} // namespace

// The base protocol.

void DialogueBaseUIHandler::Enter(BindableObject* data) {
    if (!data) {
        return;
    }
    // Holds a reference for the whole call, so the data object outlives hooks that drop their own.
    Ref<BindableObject> keep(data);
    DialogueUIManager::EndWait(); // A wait left by an earlier step is released.
    // OnEnter runs before the time control starts, so Progress and Total are already set for the
    // new step by then.
    OnEnter(data);
    DialogueUIManager::EnterTimeControl(data);
    if (DialogueUIManager* manager = Manager()) {
        manager->RefreshDelayToCloseOnEnter(data->GetInt("Step"));
    }
}

// Compares the last recorded progress with the current one, capped at Total. With LastProgress 1,
// Progress 5 and Total 3, shown becomes 3, complete is true and 3 is recorded, so several steps at
// once count as a single advance. The next call returns false with complete still true. Progress 0
// counts as an advance only while LastProgress is below 0.
bool DialogueBaseUIHandler::AdvanceProgress(BindableObject* data, int32_t& shown, int32_t& total,
                                            bool& complete) {
    int32_t last = data->GetInt("LastProgress");
    int32_t progress = data->GetInt("Progress");
    total = data->GetInt("Total");
    shown = std::min(progress, total);
    complete = progress >= total;
    if (last < shown) {
        data->SetInt("LastProgress", shown);
        return true;
    }
    return false;
}

void DialogueBaseUIHandler::Refresh(BindableObject* data) {
    if (!data) {
        return;
    }
    Ref<BindableObject> keep(data);
    int32_t shown = 0;
    int32_t total = 0;
    bool complete = false;
    if (AdvanceProgress(data, shown, total, complete)) {
        // These are read before OnRefresh, which may change the data object, so the custom hook
        // still hears about the step that advanced.
        std::string id = data->GetString("ID").String();
        int32_t step = data->GetInt("Step");
        int32_t uiType = data->GetInt("UIType");
        OnRefresh(data);
        DialogueUIManager::InvokeCustomRefresh(id, step, uiType, data, shown, total);
        // Ends the time control after the kind and the hook have handled the last advance. Later
        // refreshes find no advance and complete set, and so do nothing.
        if (complete) {
            DialogueUIManager::ExitTimeControl(data);
        }
    } else if (!complete) {
        // No advance and not finished: the step is still waiting, so its time control gets its
        // turn.
        DialogueUIManager::UpdateTimeControl(data);
    }
}

void DialogueBaseUIHandler::Exit(BindableObject* data, int32_t exitStep) {
    if (!data) {
        return;
    }
    Ref<BindableObject> keep(data);
    // Only a step that is left before reaching Total takes this path; a finished one had its time
    // control ended in Refresh. The step comparison skips data objects that already belong to a
    // different step.
    if (exitStep == data->GetInt("Step") && data->GetInt("Progress") < data->GetInt("Total")) {
        DialogueUIManager::ExitTimeControlNotFin(data);
    }
    DialogueUIManager* manager = Manager();
    if (manager == nullptr) {
        return;
    }
    // With AutoCloseUI the instance closes now; otherwise the manager keeps it for a delayed
    // close. Without a manager neither happens, since the method has returned above.
    if (data->GetBool("AutoCloseUI")) {
        manager->CloseUIInstance(data, this);
    } else {
        manager->AddDelayToCloseInstance(data, this);
    }
}

BindableObject* DialogueBaseUIHandler::CreateUIInstance(const std::string& path) {
    GameObject* go = DialogueUIManager::GetUIInstance(path);
    if (go == nullptr) {
        return nullptr;
    }
    // An instance without a bound data object is still activated and placed below, but the caller
    // gets null.
    BindableObject* data = BindableObjectManager::GetData(go);
    if (data) {
        // Instances are reused, so values of the previous step are cleared before the object
        // becomes active again.
        data->ClearValue();
    }
    go->SetActive(true);
    // Moves the instance behind its siblings in the hierarchy order and restores its scale, since
    // a cached instance may have been left with other values.
    go->transform()->SetAsLastSibling();
    go->transform()->SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
    int32_t order = 0;
    // The order is applied only if the query reports that a custom one exists; otherwise the
    // instance keeps its own.
    if (DialogueUIManager::QueryCustomZOrder(order)) {
        DialogueUIManager::SetZOrderToGameObject(order, go);
    }
    return data;
}

void DialogueBaseUIHandler::CloseUIInstance(BindableObject* data) {
    if (!data) {
        return;
    }
    // The kind's OnClose runs while the object is still active. Data without a game object gets
    // only this call.
    OnClose(data);
    if (GameObject* go = BindableObjectManager::QueryGameObjectByData(data)) {
        go->SetActive(false);
    }
}

// Spoken lines.

void DialogueUIHandlerDefault::OnEnter(BindableObject* data) {
    // A spoken line has a single unit of progress: it is complete once Progress reaches 1.
    StartProgress(data, 1);
    if (const Step* found = StepOf(data)) {
        Step step = *found; // A hook below may load another dialogue.
        RefreshActive(data, step);
        SetText(data, "Name", step.npc_name);
        SetText(data, "RoleID", DialogueUIManager::roleID);
        // In group "1" the typing time is the step's own stay_time; in other groups it is the
        // "Duration" already on the data object.
        data->SetFloat("TypeWriteTime", DialogueDatabase::group() == "1"
                                            ? step.stay_time
                                            : data->GetFloat("Duration"));
        // The role name is handed over as the one argument for placeholders in the line.
        SetText(data, "Content",
                CompositeFormat(step.dialogue_content, DialogueUIManager::roleName));
        // The lip sync target is written only if the step has sound, the data object allows lip
        // sync and the manager finds an object for the speaker. In all other cases the key is left
        // untouched.
        if (step.hasSound() && data->GetBool("EnableLipSyncPlay")) {
            DialogueUIManager* manager = Manager();
            if (GameObject* role = manager ? manager->GetStepRoleGameObject(&step) : nullptr) {
                data->SetGameObject("LipSyncTarget", role);
            }
        }
        RefreshEmotion(data, step.emotion);
    }
    // Runs even when the step was not found, because the event name comes from the data object and
    // not from the step.
    TryTriggerEnterEvent(data);
}

// Clears all three speaker flags and then sets exactly one, so a reused instance never shows two
// layouts. Plot type 10 is tested first and therefore wins over the main role check. Only the main
// role branch also asks the manager to play the step's expression.
void DialogueUIHandlerDefault::RefreshActive(BindableObject* data, const Step& step) {
    data->SetBool("Role", false);
    data->SetBool("Npc", false);
    data->SetBool("Aside", false);
    if (step.plot_type == 10) {
        data->SetBool("Aside", true);
    } else if (step.isShowMainRole()) {
        if (DialogueUIManager* manager = Manager()) {
            manager->PlayRoleRTExpress(step.expression);
        }
        data->SetBool("Role", true);
    } else {
        data->SetBool("Npc", true);
    }
}

// Two choices are packed into the number: 2 and 3 turn the "Emotion" flag on, and 1 and 3 trigger
// "PlayAnim" where 0 and 2 trigger "Start". For example, 3 gives flag on and "PlayAnim". Other
// values clear the flag and trigger nothing. The flag is written before the event, so listeners
// see the final value.
void DialogueUIHandlerDefault::RefreshEmotion(BindableObject* data, int32_t emotion) {
    data->SetBool("Emotion", false);
    switch (emotion) {
    case 0:
        data->TriggerEvent("Start");
        break;
    case 1:
        data->TriggerEvent("PlayAnim");
        break;
    case 2:
        data->SetBool("Emotion", true);
        data->TriggerEvent("Start");
        break;
    case 3:
        data->SetBool("Emotion", true);
        data->TriggerEvent("PlayAnim");
        break;
    default:
        break;
    }
}

void DialogueUIHandlerDefault::TryTriggerEnterEvent(BindableObject* data) {
    std::string event = data->GetString("EnterEvent").String();
    if (!event.empty()) {
        data->TriggerEvent(event);
    }
}

// The role instance is closed whichever speaker layout the line used.
void DialogueUIHandlerDefault::OnClose(BindableObject*) {
    if (DialogueUIManager* manager = Manager()) {
        manager->CloseRoleRTInstance();
    }
}

// Black cuts.

void DialogueUIHandlerCutBlack::OnEnter(BindableObject* data) {
    data->SetBool("activebg", true);
    StartProgress(data, 1);
    const Step* step = StepOf(data);
    if (step == nullptr || step->dialogue_content.empty()) {
        return;
    }
    std::vector<std::string> parts = Split(step->dialogue_content, U'#');
    std::vector<std::string> pages = Split(parts[0], U'$');
    // The extra unit is for the closing animation, which OnRefresh triggers after the last page.
    data->SetInt("Total", static_cast<int32_t>(pages.size()) + 1);
    for (size_t i = 0; i < pages.size(); ++i) {
        SetText(data, Indexed("Content_{0}", static_cast<int64_t>(i)), pages[i]);
    }
    std::string variant = "cutblack_night";
    // Without a variant field the night pictures are used and ContentColor is not written. With
    // one, "1" means day pictures and black text, and everything else night pictures and white
    // text.
    if (parts.size() > 1) {
        if (parts[1] == "1") {
            variant = "cutblack_day";
            data->SetColor("ContentColor", Color(0.0f, 0.0f, 0.0f, 1.0f));
        } else {
            data->SetColor("ContentColor", Color(1.0f, 1.0f, 1.0f, 1.0f));
        }
    }
    SetText(data, "cutblack_top", "assets/arts/ui/img/background/" + variant + "/top.jpg");
    SetText(data, "cutblack_bottom", "assets/arts/ui/img/background/" + variant + "/bottom.jpg");
    data->TriggerEvent("Start");
    // The listener writes the answer into the event's arguments. OnClose raises the same event
    // with false to bring the skip control back.
    EventPlayManager::RaiseNewCustom(
        "HideSkip",
        EventPlayManager::Listener([](BindableObject* args) { args->SetBool("HideSkip", true); }));
}

// With two pages Total is 3: Progress 0 and 1 show Content_0 and Content_1, 2 triggers the closing
// animation, and 3 completes the step without further change here.
void DialogueUIHandlerCutBlack::OnRefresh(BindableObject* data) {
    int32_t progress = data->GetInt("Progress");
    int32_t total = data->GetInt("Total");
    if (progress < total - 1) {
        SetText(data, "Content", data->GetString(Indexed("Content_{0}", progress)));
        data->SetBool("conteneactive", true);
    } else if (progress == total - 1) {
        data->TriggerEvent("blackanim");
    }
}

void DialogueUIHandlerCutBlack::OnClose(BindableObject* data) {
    data->SetBool("activebg", false);
    EventPlayManager::RaiseNewCustom(
        "HideSkip",
        EventPlayManager::Listener([](BindableObject* args) { args->SetBool("HideSkip", false); }));
}

// Black effect screens.

void DialogueUIHandlerEffectBlack::OnEnter(BindableObject* data) {
    data->SetBool("activeBg", true);
    data->SetInt("Progress", 0);
    data->SetInt("Total", 1);
    // These defaults hold if the content turns out unusable: with a ContentCount of 0, OnRefresh
    // goes straight to the black animation.
    data->SetInt("ContentCount", 0);
    // Triggered before the step is looked up, so the interface starts even without usable content.
    // The pages and effShow are written after it.
    data->TriggerEvent("Start");
    const Step* step = StepOf(data);
    if (step == nullptr) {
        return;
    }
    // The fields are split by '#': field 0 is the number for effShow, field 2 holds the pages and
    // an optional field 3 names the picture folder. "2#x#a$b" gives effShow 2, ContentCount 2 and
    // Total 3. Fewer than three fields leave the defaults in place.
    std::vector<std::string> parts = Split(step->dialogue_content, U'#');
    if (parts.size() < 3) {
        return;
    }
    if (parts.size() > 3) {
        SetText(data, "imgBottom", "assets/arts/ui/img/background/" + parts[3] + "/bottom.jpg");
        SetText(data, "imgTop", "assets/arts/ui/img/background/" + parts[3] + "/top.jpg");
    }
    data->SetInt("effShow", ParseDecimal(parts[0]));
    std::vector<std::string> pages = Split(parts[2], U'$');
    data->SetInt("Total", static_cast<int32_t>(pages.size()) + 1);
    data->SetInt("ContentCount", static_cast<int32_t>(pages.size()));
    for (size_t i = 0; i < pages.size(); ++i) {
        SetText(data, Indexed("Content_{0}", static_cast<int64_t>(i)), pages[i]);
    }
}

void DialogueUIHandlerEffectBlack::OnRefresh(BindableObject* data) {
    int32_t progress = data->GetInt("Progress");
    // Past the last page the black animation flag is set. With two pages that happens at Progress
    // 2, one unit before the step completes at 3.
    if (progress >= data->GetInt("ContentCount")) {
        data->SetBool("blackAnim", true);
        return;
    }
    SharedText page = data->GetString(Indexed("Content_{0}", progress));
    // An empty page leaves the previous text on screen.
    if (!page.View().empty()) {
        data->SetBool("conteneactive", true);
        SetText(data, "Content", page);
    }
}

// Puts back the flags that OnEnter and OnRefresh turned on.
void DialogueUIHandlerEffectBlack::OnClose(BindableObject* data) {
    data->SetInt("effShow", 0);
    data->SetBool("activeBg", false);
    data->SetBool("blackAnim", false);
}

// Questions.

void DialogueUIHandlerSelectOption::OnEnter(BindableObject* data) {
    StartProgress(data, 1);
    // All three answer slots start hidden and unlocked; the loop below shows those that have a
    // step behind them.
    for (int n = 1; n <= 3; ++n) {
        data->SetBool(Indexed("answeraction{0}", n), false);
        data->SetBool(Indexed("answer_unlock_{0}", n), true);
    }
    const Step* found = StepOf(data);
    if (found == nullptr) {
        return;
    }
    // Copied because the condition hook called below may run foreign code while the step's
    // question text is still needed.
    Step step = *found;
    // next_id lists the steps the answers lead to, separated by commas. "12,15" fills slot 1 from
    // step 12 and slot 2 from step 15. An entry that is not a number throws.
    std::vector<std::string> answers = Split(step.next_id, U',');
    for (size_t i = 0; i < answers.size(); ++i) {
        int32_t target = ParseDecimal(answers[i]);
        const Step* answer = DialogueDatabase::FindStep(target);
        // A target without a step leaves its slot hidden. Later answers keep their own numbers, so
        // slot numbers continue to match positions in next_id.
        if (answer == nullptr) {
            continue;
        }
        // Copied before the hook runs, for the same reason as the step above.
        std::string title = answer->step_title;
        std::string cond = answer->cond;
        int64_t n = static_cast<int64_t>(i) + 1;
        SetText(data, Indexed("txtanswer{0}", n), title);
        data->SetBool(Indexed("answeraction{0}", n), true);
        bool unlocked = true;
        // For an answer with a condition, the hook decides whether it is unlocked, and the text it
        // yields replaces the title written above, in both outcomes.
        if (!cond.empty()) {
            std::string text;
            unlocked = DialogueUIManager::CheckCustomSelectOptionCond(
                data->GetString("ID").String(), target, cond, title, text);
            SetText(data, Indexed("txtanswer{0}", n), text);
        }
        data->SetBool(Indexed("answer_unlock_{0}", n), unlocked);
    }
    SetText(data, "txtquestion", step.dialogue_content);
    data->TriggerEvent("Enter");
    EventPlayManager::Raise(enterEvent, static_cast<BindableObject*>(nullptr), false);
}

// Does nothing until an answer has brought Progress up to Total. "answerindex" counts from 0,
// while the answer slots count from 1. An index outside SelectOptionCount is still passed on, with
// an empty key.
void DialogueUIHandlerSelectOption::OnRefresh(BindableObject* data) {
    if (data->GetInt("Progress") < data->GetInt("Total")) {
        return;
    }
    int32_t index = data->GetInt("answerindex");
    std::string key;
    if (index >= 0 && index < data->GetInt("SelectOptionCount")) {
        key = data->GetString(Indexed("SelectOption_{0}", index)).String();
    }
    DialogueUIManager::EnterSelectOption(data, index, key);
}

void DialogueUIHandlerSelectOption::OnClose(BindableObject*) {
    EventPlayManager::Raise(exitEvent, static_cast<BindableObject*>(nullptr), false);
}

// Place captions.

std::string DialogueUIHandlerPlaceIntroduce::QueryPlaceName(int32_t step) {
    const Step* found = DialogueDatabase::FindStep(step);
    return found ? found->dialogue_content : std::string();
}

void DialogueUIHandlerPlaceIntroduce::OnEnter(BindableObject* data) {
    StartProgress(data, 1);
    std::string place = QueryPlaceName(data->GetInt("Step"));
    if (place.empty()) {
        return;
    }
    std::vector<std::string> parts = Split(place, U'#');
    // A caption needs exactly two fields, as in "Harbour#East Pier". Other shapes show nothing and
    // trigger no event, although the step still has its one unit of progress.
    if (parts.size() != 2) {
        return;
    }
    data->SetBool("placeactive", true);
    // An empty half is not written, so "Harbour#" sets only placename.
    if (!parts[0].empty()) {
        SetText(data, "placename", parts[0]);
    }
    if (!parts[1].empty()) {
        SetText(data, "placename1", parts[1]);
    }
    data->TriggerEvent("OnStart");
}

// Character cards.

void DialogueUIHandlerRoleIntroduce::OnEnter(BindableObject* data) {
    data->SetInt("Progress", 0);
    // Two units: the first starts the closing animation in OnRefresh, the second completes the
    // step.
    data->SetInt("Total", 2);
    const Step* step = StepOf(data);
    if (step == nullptr) {
        return;
    }
    std::vector<std::string> parts = Split(step->dialogue_content, U',');
    // Four or more comma-separated fields in the content take precedence over the character table.
    // With fewer, the card comes from the step's npc_id; if that is unknown too, the texts stay
    // unset and Start still fires.
    if (parts.size() > 3) {
        SetText(data, "Name", parts[0]);
        SetText(data, "Einlish", parts[1]);
        SetText(data, "CV1", parts[2]);
        SetText(data, "title", parts[3]);
    } else if (DialogueDatabase::NpcInfo* npc = DialogueDatabase::GetNpcInfo(step->npc_id)) {
        SetText(data, "Name", npc->npcname);
        SetText(data, "Einlish", npc->englishname);
        SetText(data, "CV1", npc->dubber);
        SetText(data, "title", npc->npctitle);
    }
    data->TriggerEvent("Start");
}

void DialogueUIHandlerRoleIntroduce::OnRefresh(BindableObject* data) {
    if (data->GetInt("Progress") == 1) {
        data->TriggerEvent("closeanim");
    }
}

// Loading screens.

void DialogueUIHandlerSimpleLoading::OnEnter(BindableObject* data) {
    // No content is read from the step; the screen stays until something else raises Progress to
    // 1.
    StartProgress(data, 1);
    data->TriggerEvent("Start");
}

void DialogueUIHandlerEndLoading::OnEnter(BindableObject* data) {
    StartProgress(data, 1);
    data->TriggerEvent("Start");
}

// Interfaces of the scripts.

void DialogueUIHandlerExternal::OnEnter(BindableObject* data) {
    const Step* step = StepOf(data);
    std::string content = step ? step->dialogue_content : std::string();
    SetText(data, "Content", content);
    if (content.empty()) {
        // With a Total of 0, a Progress of 0 already counts as complete. Nothing is registered and
        // no show event is raised.
        StartProgress(data, 0); // Complete at the first refresh.
        return;
    }
    // The data object, the close listener and the progress must all be in place before the show
    // event is raised. A script may answer with the close event at once, and a StartProgress after
    // that would set Progress back to 0.
    m_CurData = data;
    EventPlayManager::Register(
        externalCloseEvent,
        EventPlayManager::Listener(this, &DialogueUIHandlerExternal::OnExternalCloseHandle));
    StartProgress(data, 1);
    // The step is not null here, since a missing step gives empty content and returns above.
    EventPlayManager::Raise(externalShowEvent, step->key_step, content);
}

// Brings Progress up to the Total of 1, so the next Refresh completes the step. Dropping the
// reference turns a repeated close event into a no-op.
void DialogueUIHandlerExternal::OnExternalCloseHandle(BindableObject*) {
    if (m_CurData) {
        m_CurData->SetInt("Progress", 1);
        m_CurData.Reset();
    }
}

void DialogueUIHandlerExternal::OnClose(BindableObject*) {
    // A reference still held means the scripts have not closed their interface, so the close event
    // is raised for them with the content that was shown. After an earlier close event nothing is
    // raised again.
    if (m_CurData) {
        m_CurData->SetInt("Progress", 1);
        EventPlayManager::Raise(externalCloseEvent, m_CurData->GetString("Content").String());
    }
    // Names the same event, object and method as the registration in OnEnter, so
    // externalCloseEvent must not change while the interface is open.
    EventPlayManager::Unregister(
        externalCloseEvent,
        EventPlayManager::Listener(this, &DialogueUIHandlerExternal::OnExternalCloseHandle));
}

// Phones.

void DialogueUIHandlerCustomPhone::OnEnter(BindableObject* data) {
    StartProgress(data, 1);
    const Step* step = StepOf(data);
    if (step != nullptr && !step->dialogue_content.empty()) {
        std::vector<std::string> parts = Split(step->dialogue_content, U'#');
        if (parts.size() > 2 && !parts[1].empty()) {
            // The panel name in field 1 decides which part of field 2 holds the character number;
            // 0 means that the panel shows no name. For "x#PlotVideoChat#a_b_105" it is part 2, so
            // the name of character 105 is shown.
            size_t field = parts[1] == "PlotVideoChat" ? 2 : parts[1] == "PhonePlotoPanel" ? 1 : 0;
            std::vector<std::string> fields = Split(parts[2], U'_');
            if (field > 0 && field < fields.size() && !fields[field].empty()) {
                if (auto* npc = DialogueDatabase::GetNpcInfo(ParseDecimal(fields[field]))) {
                    SetText(data, "name", npc->npcname);
                }
            }
        }
    }
    // Reached with or without a name, unless the character number was malformed and ParseDecimal
    // threw.
    data->TriggerEvent("Start");
}

void DialogueUIHandlerCustomTalkPhone::OnEnter(BindableObject* data) {
    StartProgress(data, 1);
    const Step* step = StepOf(data);
    if (step != nullptr && !step->dialogue_content.empty()) {
        std::vector<std::string> parts = Split(step->dialogue_content, U'#');
        if (parts.size() > 1 && !parts[1].empty()) {
            // Field 1 has the form "105_y": the part before '_' is the character number, and the
            // part after it must not be empty. Name, head picture and status text are set together
            // or not at all.
            std::vector<std::string> fields = Split(parts[1], U'_');
            if (fields.size() >= 2 && !fields[1].empty()) {
                if (auto* npc = DialogueDatabase::GetNpcInfo(ParseDecimal(fields[0]))) {
                    SetText(data, "name", npc->npcname);
                    SetText(data, "head",
                            "assets/arts/ui/img/newheroicon/heroiconhead_c/" + npc->pic_id +
                                ".png");
                    SetText(data, "statustxt", Localized("phone_adress_13"));
                }
            }
        }
    }
    data->TriggerEvent("Start");
}

void DialogueUIHandlerCustomTalkPhone::OnRefresh(BindableObject* data) {
    // Both cases write all three flags, so one state never stays on beside the other. Other
    // progress values change nothing.
    switch (data->GetInt("Progress")) {
    case 1:
        data->SetBool("talkactive", true);
        data->SetBool("acceptactive", false);
        data->SetBool("stopactive", false);
        SetText(data, "statustxt", Localized("plotvideo_2"));
        break;
    case 2:
        data->SetBool("talkactive", false);
        data->SetBool("acceptactive", false);
        data->SetBool("stopactive", true);
        SetText(data, "statustxt", Localized("plotvideo_1"));
        break;
    default:
        break;
    }
}

// Script handlers.

Ref<DialogueUIHandlerCustomScript> DialogueUIHandlerCustomScript::Create(EnterAction enter,
                                                                         ExitAction exit) {
    auto handler = MakeRef<DialogueUIHandlerCustomScript>();
    handler->m_EnterAction = std::move(enter);
    handler->m_ExitAction = std::move(exit);
    return handler;
}

// Makes a bare data object without a game object. It is cleared before UIPath is written, since a
// pooled object may carry old values, and CloseUIInstance is its counterpart.
BindableObject* DialogueUIHandlerCustomScript::CreateUIInstance(const std::string& path) {
    BindableObject* data = BindableObject::New();
    data->Clear();
    SetText(data, "UIPath", path);
    return data;
}

// Replaces the base protocol entirely: no wait is ended, no time control is started and the
// manager's delayed close is not refreshed. Progress and Total are also left to the delegate.
// Without one, entering does nothing.
void DialogueUIHandlerCustomScript::Enter(BindableObject* data) {
    if (m_EnterAction) {
        m_EnterAction(data);
    }
}

// Keeps the base's progress and time control rules but calls neither OnRefresh nor the custom
// refresh hook.
void DialogueUIHandlerCustomScript::Refresh(BindableObject* data) {
    if (!data) {
        return;
    }
    int32_t shown = 0;
    int32_t total = 0;
    bool complete = false;
    if (AdvanceProgress(data, shown, total, complete)) {
        if (complete) {
            DialogueUIManager::ExitTimeControl(data);
        }
    } else if (!complete) {
        DialogueUIManager::UpdateTimeControl(data);
    }
}

// Unlike the base, this does not close the instance or queue it with the manager; the exit
// delegate receives the data object and the exit step instead.
void DialogueUIHandlerCustomScript::Exit(BindableObject* data, int32_t exitStep) {
    if (!data) {
        return;
    }
    if (exitStep == data->GetInt("Step") && data->GetInt("Progress") < data->GetInt("Total")) {
        DialogueUIManager::ExitTimeControlNotFin(data);
    }
    if (m_ExitAction) {
        m_ExitAction(data, exitStep);
    }
}

void DialogueUIHandlerCustomScript::CloseUIInstance(BindableObject* data) {
    if (data) {
        // Gives up the object made in CreateUIInstance; callers must not use the pointer
        // afterwards.
        data->Delete();
    }
}

// Script and designer surface.

void DialogueBaseUIHandler::Describe(TypeBuilder<DialogueBaseUIHandler>& type) {
    using H = DialogueBaseUIHandler;
    type.Base<DataAsset>()
        .Constructor<>()
        .Method("Enter", &H::Enter, Script)
        .Method("OnEnter", &H::OnEnter, Script)
        .Method("OnRefresh", &H::OnRefresh, Script)
        .Method("OnClose", &H::OnClose, Script)
        .Method("Refresh", &H::Refresh, Script)
        .Method("CreateUIInstance", &H::CreateUIInstance, Script)
        .Method("CloseUIInstance", &H::CloseUIInstance, Script)
        .Method("Exit", &H::Exit, Script);
}

void DialogueUIHandlerDefault::Describe(TypeBuilder<DialogueUIHandlerDefault>& type) {
    using H = DialogueUIHandlerDefault;
    type.Base<DialogueBaseUIHandler>()
        .Constructor<>()
        .Method("RefreshEmotion", &H::RefreshEmotion, Script)
        .Method(
            "RefreshActive",
            +[](H* self, BindableObject* data, const Step& step) {
                // The C++ method writes to data without a test, so the entry point for scripts
                // checks for null first.
                if (data) {
                    self->RefreshActive(data, step);
                }
            },
            Script | Extension)
        .Method("TryTriggerEnterEvent", &H::TryTriggerEnterEvent, Script);
}

void DialogueUIHandlerCutBlack::Describe(TypeBuilder<DialogueUIHandlerCutBlack>& type) {
    type.Base<DialogueBaseUIHandler>().Constructor<>();
}

void DialogueUIHandlerEffectBlack::Describe(TypeBuilder<DialogueUIHandlerEffectBlack>& type) {
    type.Base<DialogueBaseUIHandler>().Constructor<>();
}

void DialogueUIHandlerSelectOption::Describe(TypeBuilder<DialogueUIHandlerSelectOption>& type) {
    using H = DialogueUIHandlerSelectOption;
    type.Base<DialogueBaseUIHandler>()
        .Constructor<>()
        .Field("enterEvent", &H::enterEvent, Stored | Script)
        .Field("exitEvent", &H::exitEvent, Stored | Script);
}

void DialogueUIHandlerPlaceIntroduce::Describe(TypeBuilder<DialogueUIHandlerPlaceIntroduce>& type) {
    type.Base<DialogueBaseUIHandler>().Constructor<>().Method(
        "QueryPlaceName", &DialogueUIHandlerPlaceIntroduce::QueryPlaceName, Script);
}

void DialogueUIHandlerRoleIntroduce::Describe(TypeBuilder<DialogueUIHandlerRoleIntroduce>& type) {
    type.Base<DialogueBaseUIHandler>().Constructor<>();
}

void DialogueUIHandlerSimpleLoading::Describe(TypeBuilder<DialogueUIHandlerSimpleLoading>& type) {
    type.Base<DialogueBaseUIHandler>().Constructor<>();
}

void DialogueUIHandlerEndLoading::Describe(TypeBuilder<DialogueUIHandlerEndLoading>& type) {
    type.Base<DialogueBaseUIHandler>().Constructor<>();
}

void DialogueUIHandlerExternal::Describe(TypeBuilder<DialogueUIHandlerExternal>& type) {
    using H = DialogueUIHandlerExternal;
    // The event names are Stored, while m_CurData is only visible to scripts: it belongs to the
    // running step and not to the asset.
    type.Base<DialogueBaseUIHandler>()
        .Constructor<>()
        .Field("externalShowEvent", &H::externalShowEvent, Stored | Script)
        .Field("externalCloseEvent", &H::externalCloseEvent, Stored | Script)
        .Field("m_CurData", &H::m_CurData, Script)
        .Method("OnExternalCloseHandle", &H::OnExternalCloseHandle, Script);
}

void DialogueUIHandlerCustomPhone::Describe(TypeBuilder<DialogueUIHandlerCustomPhone>& type) {
    type.Base<DialogueBaseUIHandler>().Constructor<>();
}

void DialogueUIHandlerCustomTalkPhone::Describe(
    TypeBuilder<DialogueUIHandlerCustomTalkPhone>& type) {
    type.Base<DialogueBaseUIHandler>().Constructor<>();
}

void DialogueUIHandlerCustomScript::Describe(TypeBuilder<DialogueUIHandlerCustomScript>& type) {
    using H = DialogueUIHandlerCustomScript;
    // No constructor is registered, unlike for the other handlers; scripts get an instance through
    // Create, which takes both delegates.
    type.Base<DialogueBaseUIHandler>()
        .Field("m_EnterAction", &H::m_EnterAction, Script)
        .Field("m_ExitAction", &H::m_ExitAction, Script)
        .Method("Create", &H::Create, Script);
}

} // namespace Vantor::DovuDurizuvizu

namespace Vantor::FameFoundation {

using DovuDurizuvizu::DialogueDatabase;
using DovuDurizuvizu::DialogueUIManager;

namespace {

void SetText(BindableObject* data, const std::string& key, std::string_view text) {
    data->SetString(key, SharedText(text));
}

// One row of the table below. An entry's type number is the row index, so rows must not be
// reordered: type 3 sets centerlabel, places it by centerpos and writes centertxt. Types 0 to 2
// have no text.
struct QTESlot {
    const char* flag;
    const char* position;
    const char* text; ///< The key that shows the entry's text, or null.
};

/// By entry type: the flag it sets, where it goes and where its text shows.
constexpr QTESlot kQTESlots[] = {
    {"observebtn", "observepos", nullptr}, {"advancebtn", "advancepos", nullptr},
    {"backbtn", "backpos", nullptr},       {"centerlabel", "centerpos", "centertxt"},
    {"leftlabel", "leftpos", "lefttxt"},   {"rightlabel", "rightpos", "righttxt"},
    {"datebtn", "datepos", "datetxt"},
};

std::string QTEKey(std::string_view pattern, int32_t index) {
    std::string key(pattern);
    key.replace(key.find("{0}"), 3, std::to_string(index));
    return key;
}

} // namespace

void DialogueUIHandleQTE::OnEnter(BindableObject* data) {
    data->SetInt("Total", 1);
    data->SetInt("Progress", 0);
    // Every flag is cleared first, since the loop below turns on only the types that the step
    // lists.
    for (const QTESlot& slot : kQTESlots) {
        data->SetBool(slot.flag, false);
    }
    const DialogueDatabase::Step* step = DialogueDatabase::FindStep(data->GetInt("Step"));
    int32_t count = data->GetInt("QTECount");
    for (int32_t i = 0; i < count; ++i) {
        int32_t t = data->GetInt(QTEKey("QTE_type_{0}", i));
        // Types outside the table, 0 to 6, are skipped, which keeps the index below in range.
        if (t < 0 || t >= static_cast<int32_t>(std::size(kQTESlots))) {
            continue;
        }
        const QTESlot& slot = kQTESlots[t];
        data->SetBool(slot.flag, true);
        // The date entry shows the step's own content as written. Other entries with text use
        // QTE_text as a key into the string table, or show the key itself without a table.
        if (t == 6) {
            if (step != nullptr) {
                SetText(data, slot.text, step->dialogue_content);
            }
        } else if (slot.text != nullptr) {
            std::string key = data->GetString(QTEKey("QTE_text_{0}", i)).String();
            Strings* strings = Strings::Instance();
            SetText(data, slot.text, strings ? strings->Get(key) : key);
        }
        // Flag, text and position belong to the type and not to the entry, so of two entries with
        // the same type the later one is shown.
        data->SetVector2(slot.position, data->GetVector2(QTEKey("QTE_position_{0}", i)));
    }
    std::string uiKey = data->GetString("UIKey").String();
    // These two interfaces take their titles from the content: "Dawn#Day 2" gives MainTitle "Dawn"
    // and SubTitle "Day 2". Without a '#', SubTitle is not written.
    if ((uiKey == "Simple" || uiKey == "Simple1") && step != nullptr) {
        std::vector<std::string> parts = Split(step->dialogue_content, U'#');
        SetText(data, "MainTitle", parts.empty() ? std::string() : parts[0]);
        if (parts.size() > 1) {
            SetText(data, "SubTitle", parts[1]);
        }
    }
    data->TriggerEvent("Start");
}

void DialogueUIHandleQTE::OnRefresh(BindableObject* data) {
    if (data->GetInt("Progress") < data->GetInt("Total")) {
        return;
    }
    // "qteindex" holds the type of the chosen entry, not its position in the list.
    int32_t chosen = data->GetInt("qteindex");
    std::string key;
    int32_t count = data->GetInt("QTECount");
    for (int32_t i = 0; i < count; ++i) {
        // The search goes on after a match, so the last entry of that type supplies the key, in
        // line with OnEnter, where the last one is shown. Without a match the key stays empty.
        if (data->GetInt(QTEKey("QTE_type_{0}", i)) == chosen) {
            key = data->GetString(QTEKey("QTE_option_{0}", i)).String();
        }
    }
    // The index passed on is the chosen entry's type.
    DialogueUIManager::EnterSelectOption(data, chosen, key);
}

void DialogueUIHandleQTE::Describe(TypeBuilder<DialogueUIHandleQTE>& type) {
    type.Base<DovuDurizuvizu::DialogueBaseUIHandler>().Constructor<>();
}

} // namespace Vantor::FameFoundation
