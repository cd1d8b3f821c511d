/*
 * Answers dialogue configuration queries from the profile's lists and describes those lists and
 * queries to the reflection system. The lookups by group, role, expression id and interface type
 * walk their list in stored order and stop at the first match, so entry order decides between
 * duplicates. A miss yields a default path, an empty string, false or a null handler instead of an
 * error, which callers have to tell apart from a hit. Nothing is cached, so an edited list takes
 * effect on the next call.
 */
#include "dialogue/dialogue/DialogueProfile.h"

#include "engine/core/Text.h"
#include "engine/reflect/Registry.h"

namespace Vantor::DovuDurizuvizu {

// An entry whose group is empty can't be matched, because an empty argument skips the search. With
// one entry mapping "0" to "a/b", "0" gives "a/b", while "7" and "" both give the default. A
// matched entry's path is returned as it is, even when empty.
std::string DialogueProfile::GetDialoguePath(const std::string& group) const {
    if (!group.empty()) {
        for (const DialogueGroup& entry : m_DialogueGroups) {
            if (entry.group == group) {
                return entry.path;
            }
        }
    }
    return std::string(kDefaultDialoguePath);
}

// The output is cleared before the search, so a false result leaves an empty string and not the
// caller's earlier value. A true result can still carry an empty animation if the entry has none.
bool DialogueProfile::GetExpressAnimation(int32_t id, std::string& animation) const {
    animation.clear();
    for (const ExpressAnimation& entry : expressAnimations) {
        if (entry.id == id) {
            animation = entry.animation;
            return true;
        }
    }
    return false;
}

// The path comes back in lower case, whatever case the profile stores, so it should not be
// compared with the stored field directly.
std::string DialogueProfile::GetRoleRTPrefabPath(const std::string& id) const {
    for (const RoleDefine& role : m_RoleDefines) {
        if (role.roleID == id) {
            return ToLower(role.roleRTPrefabPath);
        }
    }
    return {};
}

// Unlike the render-texture path, this one keeps its stored case.
std::string DialogueProfile::GetRoleSimulatePrefabPath(const std::string& id) const {
    for (const RoleDefine& role : m_RoleDefines) {
        if (role.roleID == id) {
            return role.simulatePrefabPath;
        }
    }
    return {};
}

std::pair<std::string, DialogueBaseUIHandler*>
DialogueProfile::GetPathAndHandler(UIType type, const std::string& key) const {
    // An empty key goes straight to the type's default item.
    if (!key.empty()) {
        for (const UIItem& item : m_Items) {
            if (item.type == type && !item.key.empty() && item.key == key) {
                return {item.path, item.handler.Get()};
            }
        }
    }
    // A key that matched nothing also lands here. The type must still agree, so an unknown key
    // falls back within its own type and not to the items of UIType::Default.
    for (const UIItem& item : m_Items) {
        if (item.type == type && item.isDefault()) {
            return {item.path, item.handler.Get()};
        }
    }
    return {std::string(), nullptr};
}

// The text before the first underscore names the folder, and the whole id names the file. With the
// default root, "12_034_a" gives "Assets/Arts/WwiseExternalSources/Plot/12/12_034_a.wav". An id
// with no underscore, or with one at the start, has no folder name and gives an empty path.
std::string DialogueProfile::GetSourceAudioAssetPath(const std::string& audioID) const {
    size_t underscore = audioID.find('_');
    if (underscore == std::string::npos || underscore == 0) {
        return {};
    }
    return sourceAudioPath + "/" + audioID.substr(0, underscore) + "/" + audioID + ".wav";
}

void DialogueProfile::NpcProfile::Describe(TypeBuilder<NpcProfile>& type) {
    type.Field("resFile", &NpcProfile::resFile, Stored | Script)
        .Field("defineFile", &NpcProfile::defineFile, Stored | Script)
        .Field("iconAssetPath", &NpcProfile::iconAssetPath, Stored | Script);
}

void DialogueProfile::DialogueGroup::Describe(TypeBuilder<DialogueGroup>& type) {
    type.Field("desc", &DialogueGroup::desc, Stored | Script)
        .Field("group", &DialogueGroup::group, Stored | Script)
        .Field("path", &DialogueGroup::path, Stored | Script);
}

// The isDefault entry is computed from the key, so it is a property without the Stored flag that
// the real fields carry.
void DialogueProfile::UIItem::Describe(TypeBuilder<UIItem>& type) {
    type.Field("desc", &UIItem::desc, Stored | Script)
        .Field("type", &UIItem::type, Stored | Script)
        .Field("key", &UIItem::key, Stored | Script)
        .Field("path", &UIItem::path, Stored | Script)
        .Field("handler", &UIItem::handler, Stored | Script)
        .Property("isDefault", &UIItem::isDefault, Script);
}

void DialogueProfile::RoleDefine::Describe(TypeBuilder<RoleDefine>& type) {
    type.Field("roleID", &RoleDefine::roleID, Stored | Script)
        .Field("roleRTPrefabPath", &RoleDefine::roleRTPrefabPath, Stored | Script)
        .Field("simulatePrefabPath", &RoleDefine::simulatePrefabPath, Stored | Script);
}

void DialogueProfile::ExpressAnimation::Describe(TypeBuilder<ExpressAnimation>& type) {
    type.Field("desc", &ExpressAnimation::desc, Stored | Script)
        .Field("id", &ExpressAnimation::id, Stored | Script)
        .Field("animation", &ExpressAnimation::animation, Stored | Script);
}

void DialogueProfile::Describe(TypeBuilder<DialogueProfile>& type) {
    using P = DialogueProfile;
    type.Base<DataAsset>()
        .Constructor<>()
        .Property(
            "kDefaultDialoguePath", +[] { return std::string(kDefaultDialoguePath); }, Script)
        .Field("npcProfile", &P::npcProfile, Stored | Script)
        .Field("lipSyncAssetRootPath", &P::lipSyncAssetRootPath, Stored | Script)
        .Field("m_DialogueGroups", &P::m_DialogueGroups, Stored | Script)
        .Field("parentRuntimeKey", &P::parentRuntimeKey, Stored | Script)
        .Field("parentRuntimePath", &P::parentRuntimePath, Stored | Script)
        .Field("m_Items", &P::m_Items, Stored | Script)
        .Field("m_RoleDefines", &P::m_RoleDefines, Stored | Script)
        .Field("sourceAudioPath", &P::sourceAudioPath, Stored | Script)
        .Field("expressAnimations", &P::expressAnimations, Stored | Script)
        .Method("GetDialoguePath", &P::GetDialoguePath, Script)
        .Method("GetExpressAnimation", &P::GetExpressAnimation, Script)
        .Method("GetRoleRTPrefabPath", &P::GetRoleRTPrefabPath, Script)
        .Method("GetRoleSimulatePrefabPath", &P::GetRoleSimulatePrefabPath, Script)
        .Method(
            "GetPathAndHandler",
            +[](const P* self, UIType uiType, const std::string& key,
                Ref<DialogueBaseUIHandler>& handler) {
                // The pair is split for script: the path is the return value and the handler goes
                // out through the reference. The handler is assigned even on a miss, so it becomes
                // null then and an earlier value doesn't linger.
                auto [path, found] = self->GetPathAndHandler(uiType, key);
                handler = found;
                return path;
            },
            Script | Extension)
        .Method("GetSourceAudioAssetPath", &P::GetSourceAudioAssetPath, Script);
}

} // namespace Vantor::DovuDurizuvizu
