#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Object.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeInfo.h"

namespace Vantor::DovuDurizuvizu {

class DialogueProfile;

/// The dialogue data that the dialogue interface works from: the profile, the steps of the
/// current dialogue (one JSON file of step records, chosen by group and id) and the NPC tables.
/// Text files and templates load at once through `LoadAsset`.
class DialogueDatabase {
public:
    static void Describe(TypeBuilder<DialogueDatabase>& type);

    /// The steps of one dialogue.
    class Dialogue final : public Object {
    public:
        static void Describe(TypeBuilder<Dialogue>& type);

        /// One step record; the keys of a step object in a dialogue file are the field names.
        struct Step {
            static void Describe(TypeBuilder<Step>& type);

            int32_t key_step = 0;
            int32_t plot_type = 0; ///< 10 is an aside.
            float stay_time = 0.0f;
            std::string dialogue_content;
            std::string dialog_show_person; ///< "0" when the main role speaks.
            std::string npc_name;
            int32_t emotion = 0;
            int32_t npc_id = 0;
            std::string next_id; ///< The answers of a question, as step numbers joined by ','.
            std::string step_title;
            int32_t expression = 0;
            std::string effect_sound;
            std::string option_reward;
            std::string cond;
            /// The dialogue's id, set when it loads.
            std::string m_Id;

            const std::string& id() const noexcept { return m_Id; }
            bool hasSound() const noexcept { return !effect_sound.empty(); }
            bool hasCond() const noexcept { return !cond.empty(); }
            bool isShowMainRole() const noexcept { return dialog_show_person == "0"; }
            /// The key of the step's role object: "Source" for the main role, else the NPC's
            /// model key, else its id.
            std::string roleID() const;
            bool operator==(const Step&) const = default;
        };

        std::vector<Step> m_Items;

        bool empty() const noexcept { return m_Empty; }
        void Clear();
        /// The step of that number, or null.
        const Step* Find(int32_t step) const;
        void Load(const std::string& id, const std::string& json);

    private:
        std::unordered_map<int32_t, size_t> m_ItemDict;
        bool m_Empty = true;
    };
    using Step = Dialogue::Step;

    class NpcInfo final : public Object {
    public:
        static void Describe(TypeBuilder<NpcInfo>& type);
        int32_t npcid = 0;
        std::string npcname;
        std::string npctitle;
        std::string englishname;
        std::string dubber;
        std::string pic_id;
    };

    static inline std::string profilePath = "assets/game/configs/dialog/dialogueprofile.asset";

    static DialogueProfile* Profile();
    static void RefreshProfile();
    /// The profile data asset at the path in the bundles that the bundle manager holds.
    static Ref<DialogueProfile> Load(const std::string& path);
    /// The asset of `type` at the lower-cased path, at once, or null when there is none.
    static Ref<Object> LoadAsset(const std::string& path, const TypeInfo& type);
    template <class T>
    static Ref<T> LoadAsset(const std::string& path) {
        Ref<Object> asset = LoadAsset(path, TypeOf<T>());
        return Ref<T>(dynamic_cast<T*>(asset.Get()));
    }
    /// Raises the resource layer's not-supported error.
    [[noreturn]] static void ThrowNotSupportedForSync();
    static void Clear();
    /// Puts the loaded profile, dialogue and NPC tables back as they are at program start.
    static void ResetClassState();
    static const Step* FindStep(int32_t step);
    static void JsonToObject(const std::string& json, Object* target,
                             const std::string& convertStr);
    static void LoadJsonToObject(const std::string& assetPath, Object* target,
                                 const std::string& convertStr);
    static std::string LoadTextString(const std::string& assetPath);
    static const std::string& group() noexcept { return m_Group; }
    static const std::string& id() noexcept { return m_ID; }
    static Dialogue* dialogue() noexcept { return m_Dialogue.Get(); }
    static void LoadDialogue(const std::string& group, const std::string& id);
    static NpcInfo* GetNpcInfo(int32_t npcid);
    static void LoadNpcDefineJson();
    static std::string GetNpcPicID(int32_t npcid);
    static std::string GetNpcModel(int32_t npcid);
    static void LoadNpcResJson();

private:
    static Ref<DialogueProfile> m_Profile;
    static inline Ref<Dialogue> m_Dialogue = MakeRef<Dialogue>();
    static inline std::string m_Group = "0";
    static inline std::string m_ID;
    static inline std::vector<Ref<NpcInfo>> m_Npclist;
    static inline OrderedMap<int32_t, std::string> m_NpcPicIDDict;
    static inline OrderedMap<int32_t, std::string> m_NpcModelDict;
};

} // namespace Vantor::DovuDurizuvizu
