#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Callback.h"
#include "engine/scene/DataAsset.h"

namespace Vantor {

class GameObject;
class TextAsset;

/// The data behind the speech bubbles: for each style the template to show and how its content
/// becomes a text or a face picture path, where bubbles hang by default, and the talk table,
/// from which it builds the ordered steps of one talk sequence.
class InteractHudDatabase final : public DataAsset {
public:
    static void Describe(TypeBuilder<InteractHudDatabase>& type);

    enum class HudContentType : int32_t { Text = 0, Face = 1 };

    struct HudItem {
        static void Describe(TypeBuilder<HudItem>& type);
        std::string desc;
        int32_t type = 0; ///< The style number.
        std::string path;
        HudContentType contentType = HudContentType::Text;
        int32_t contentIndex = 0;
        bool operator==(const HudItem&) const = default;
    };

    struct FaceItem {
        static void Describe(TypeBuilder<FaceItem>& type);
        enum class Type : int32_t { Image = 0, Prefab = 1 };
        std::string desc;
        Type type = Type::Image;
        std::string path; ///< A folder of face assets.
        bool operator==(const FaceItem&) const = default;
    };

    /// The talk table.
    struct Talk {
        static void Describe(TypeBuilder<Talk>& type);

        /// One row: a step of a talk sequence.
        struct Step {
            static void Describe(TypeBuilder<Step>& type);
            std::string key_interactId;
            int32_t group = 0;
            int32_t type = 0;
            int32_t key_step = 0;
            std::string target;
            std::string bubble;
            float playtime = 0.0f;
            float interval_time = 0.0f;
            int32_t style = 1;
            std::string audio;
            bool empty() const noexcept { return bubble.empty(); }
            bool operator==(const Step&) const = default;
        };

        std::vector<Step> m_Items;

        void Load(const std::string& path);
        void LoadFromJson(const std::string& json, const std::string& fileName = {});
        void Clear() { m_Items.clear(); }
        bool operator==(const Talk&) const = default;
    };

    static inline const std::string kDefaultPath =
        "Assets/Game/Configs/Interactables/interactablehuddatabase.asset";
    static inline std::string m_Path = kDefaultPath;
    static inline const std::vector<Talk::Step> kEmptyTalks;
    static constexpr int32_t kRandomType = 1;

    std::string parentRuntimeKey = "plotuiroot";
    std::string parentRuntimePath = "ScreenRoot/UIRootCanvas/UIRootParent/UIRoot";
    std::string jsonConfigPath = "Assets/Game/Data/Json/PlaceBubble.json";
    std::vector<FaceItem> faceItems;
    std::vector<HudItem> hudItems;
    Talk m_Talk;

    static InteractHudDatabase* current();
    static Ref<InteractHudDatabase> Load(const std::string& path);
    static void LoadDatabase(const std::string& path);
    static Ref<TextAsset> LoadJson(const std::string& path);
    /// Back to program start: nothing loaded, the default path.
    static void ResetClassState();

    void LoadTalk();
    const HudItem* GetHudItem(int32_t style) const;
    void GetHudPrefab(int32_t style, Callback<void(GameObject*)> callback) const;
    std::string GetContent(int32_t style, const std::string& content) const;
    std::string GetFaceContent(const std::string& value, int32_t index) const;
    void FillTalkSequence(const std::string& id, int32_t group,
                          std::vector<Talk::Step>& steps) const;
    std::vector<Talk::Step> GetTalkSequence(const std::string& id, int32_t group) const;
    static void RandomSteps(std::vector<Talk::Step>& steps);

private:
    static inline Ref<InteractHudDatabase> m_Current;
};

void Describe(TypeBuilder<InteractHudDatabase::HudContentType>& type);
void Describe(TypeBuilder<InteractHudDatabase::FaceItem::Type>& type);

} // namespace Vantor
