#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dialogue/dialogue/DialoguePlayableBehaviour.h"
#include "dialogue/dialogue/DialogueUIHandlers.h"
#include "engine/scene/DataAsset.h"

namespace Vantor::DovuDurizuvizu {

/// Configures the dialogue: which interface template and handler serve each interface type and
/// key, where each dialogue group's files lie, the role render-texture templates, the
/// expression animations, the NPC table files and the parent of interface instances.
class DialogueProfile final : public DataAsset {
public:
    static void Describe(TypeBuilder<DialogueProfile>& type);

    static constexpr std::string_view kDefaultDialoguePath = "assets/game/data/json/ungenlua/drama";

    using UIType = DialoguePlayableBehaviour::UIType;

    struct NpcProfile {
        static void Describe(TypeBuilder<NpcProfile>& type);
        std::string resFile = "Assets/Game/Data/json/npcRes.json";
        std::string defineFile = "Assets/Game/Data/json/npcDefine.json";
        std::string iconAssetPath = "assets/arts/ui/img/newheroicon/heroiconhead_c";
        bool operator==(const NpcProfile&) const = default;
    };
    struct DialogueGroup {
        static void Describe(TypeBuilder<DialogueGroup>& type);
        std::string desc;
        std::string group = "0";
        std::string path = std::string(kDefaultDialoguePath);
        bool operator==(const DialogueGroup&) const = default;
    };
    struct UIItem {
        static void Describe(TypeBuilder<UIItem>& type);
        std::string desc;
        UIType type = UIType::Default;
        std::string key;
        std::string path; ///< The interface template.
        Ref<DialogueBaseUIHandler> handler;
        bool isDefault() const noexcept { return key.empty(); }
        bool operator==(const UIItem&) const = default;
    };
    struct RoleDefine {
        static void Describe(TypeBuilder<RoleDefine>& type);
        std::string roleID;
        std::string roleRTPrefabPath;
        std::string simulatePrefabPath;
        bool operator==(const RoleDefine&) const = default;
    };
    struct ExpressAnimation {
        static void Describe(TypeBuilder<ExpressAnimation>& type);
        std::string desc;
        int32_t id = 0;
        std::string animation;
        bool operator==(const ExpressAnimation&) const = default;
    };

    NpcProfile npcProfile;
    std::string lipSyncAssetRootPath;
    std::vector<DialogueGroup> m_DialogueGroups;
    std::string parentRuntimeKey = "plotuiroot";
    std::string parentRuntimePath = "ScreenRoot/UIRootCanvas/UIRootParent/UIRoot";
    std::vector<UIItem> m_Items;
    std::vector<RoleDefine> m_RoleDefines;
    std::string sourceAudioPath = "Assets/Arts/WwiseExternalSources/Plot";
    std::vector<ExpressAnimation> expressAnimations;

    std::string GetDialoguePath(const std::string& group) const;
    bool GetExpressAnimation(int32_t id, std::string& animation) const;
    std::string GetRoleRTPrefabPath(const std::string& id) const;
    std::string GetRoleSimulatePrefabPath(const std::string& id) const;
    /// The template path and handler of the type's item with the key, else of its item without
    /// a key; empty and null without either.
    std::pair<std::string, DialogueBaseUIHandler*> GetPathAndHandler(UIType type,
                                                                     const std::string& key) const;
    std::string GetSourceAudioAssetPath(const std::string& audioID) const;
};

} // namespace Vantor::DovuDurizuvizu
