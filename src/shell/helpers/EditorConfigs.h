/*
 * Declares the value records and the assets, components and attributes that hold them. The largest
 * tree starts at `SceneExportAsset`, whose `SceneExportConfigs` entries hold `SceneExportConfig`
 * entries, which in turn hold `SceneExportAdditionConfig` entries. The records compare by value
 * with defaulted equality, and each outer comparison depends on the inner ones. Static `Describe`
 * functions, with free overloads for the enumerations, give the reflection system their shape.
 * `Configure` is different: its settings are static and shared by the whole process.
 */
#pragma once

// The records of the content tools that developers use in the editor. In the running
// application they only hold data, so that the data assets made with them load with the same
// shape; only the scripts read them (the scene export asset, mostly).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset/TextAsset.h"
#include "engine/core/Vector3.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

// Declared before `ExportConfig`, which holds a list of these and whose equality needs this one.
struct AdditionConfig {
    static void Describe(TypeBuilder<AdditionConfig>& type);
    std::string targetName;
    std::string toName;
    std::string parentName;
    Ref<GameObject> prefab; ///< The object template to add.
    // Compares the members in declaration order. `prefab` is compared by the equality of `Ref`,
    // not by walking through the object template here.
    bool operator==(const AdditionConfig&) const = default;
};

struct ExportConfig {
    static void Describe(TypeBuilder<ExportConfig>& type);
    /// What an export writes: a scene, or (1) an object template.
    enum class ExportType : int32_t { scene = 0, objectTemplate = 1 };
    // The initial value is not the zero enumerator: a newly made record has 1, an object template,
    // while a stored 0 means a scene.
    ExportType exportType = ExportType::objectTemplate;
    bool isMainScene = false;
    bool isInterior = false;
    std::string artResPath;
    std::string proResPath;
    std::string baseScene;
    std::vector<AdditionConfig> additionConfigs;
    bool operator==(const ExportConfig&) const = default;
};
// Stands after the struct because a nested enumeration cannot be named before its class is
// defined.
void Describe(TypeBuilder<ExportConfig::ExportType>& type);

class ExportConfigs final : public DataAsset {
public:
    static void Describe(TypeBuilder<ExportConfigs>& type);
    std::vector<ExportConfig> DataList;
};

// Both members are plain text, so equality is case-sensitive: the same digest in upper and lower
// case makes two different records.
struct SceneExportMd5 {
    static void Describe(TypeBuilder<SceneExportMd5>& type);
    std::string nickName;
    std::string md5;
    bool operator==(const SceneExportMd5&) const = default;
};

// The numbers are written out and the underlying type is fixed, so reordering the names does not
// alter their values. Give a new entry an unused number.
enum class ExportWeatherType : int32_t { Default = 0, Night = 1, Special = 2 };
void Describe(TypeBuilder<ExportWeatherType>& type);

struct SceneExportWeather {
    static void Describe(TypeBuilder<SceneExportWeather>& type);
    ExportWeatherType weatherType = ExportWeatherType::Default;
    std::string weatherProfile;
    bool operator==(const SceneExportWeather&) const = default;
};

struct SceneExportAdditionConfig {
    static void Describe(TypeBuilder<SceneExportAdditionConfig>& type);
    std::string targetName;
    std::string toName;
    std::string parentName;
    // Typed as the general `Object`, wider than the `GameObject` reference in `AdditionConfig`, so
    // code that needs a specific type has to check it.
    Ref<Object> addObj;
    Ref<TextAsset> luaScript;
    // One string, kept as it is; nothing in this record splits or checks it.
    std::string bindVariables;
    bool operator==(const SceneExportAdditionConfig&) const = default;
};

// A separate record from `ExportConfig`, with its own `ExportType`; values of the two enumerations
// do not convert into each other without a cast.
struct SceneExportConfig {
    static void Describe(TypeBuilder<SceneExportConfig>& type);
    enum class ExportType : int32_t { scene = 0, objectTemplate = 1 };
    ExportType exportType = ExportType::objectTemplate;
    // The default ends in a slash. No code in this struct joins it with `exportName`, so a
    // replacement should keep the form its reader expects.
    std::string exportPath = "assets/game/scenes/templates/";
    std::string baseScene;
    std::string exportName;
    // Entries have the form scene path, "#", export name. Uniqueness is kept only by
    // `AddRelevanceConfig`; code that writes to this public list directly bypasses that check.
    std::vector<std::string> relevanceConfigs;
    std::vector<SceneExportAdditionConfig> additionConfigs;
    /// Adds `scenePath` + "#" + `exportName` unless it is there already.
    void AddRelevanceConfig(std::string_view scenePath, std::string_view exportName);
    // `SceneExportConfigs::RemoveExportConfig` finds its entry with this, so each field added to
    // the struct also becomes part of what must match for a removal.
    bool operator==(const SceneExportConfig&) const = default;
};
void Describe(TypeBuilder<SceneExportConfig::ExportType>& type);

struct SceneExportConfigs {
    static void Describe(TypeBuilder<SceneExportConfigs>& type);
    std::string nickName;
    std::string artResPath;
    bool isInterior = false;
    std::vector<SceneExportWeather> weatherProfile;
    // Duplicates are possible, and their order matters because removal takes the first match.
    std::vector<SceneExportConfig> DataList;
    /// Removes the first equal entry.
    void RemoveExportConfig(const SceneExportConfig& item);
    bool operator==(const SceneExportConfigs&) const = default;
};

// Both element types carry a `nickName`, but the class does not enforce that the two lists match
// in names, order or length.
class SceneExportAsset final : public DataAsset {
public:
    static void Describe(TypeBuilder<SceneExportAsset>& type);
    std::vector<SceneExportMd5> md5List;
    std::vector<SceneExportConfigs> DataList;
};

class AssetsCheckListConfig final : public DataAsset {
public:
    static void Describe(TypeBuilder<AssetsCheckListConfig>& type);
    std::vector<std::string> ignorePaths;
};

/// The menu of configuration assets. Nothing in the application opens it.
class SomeConfigs {
public:
    static void Describe(TypeBuilder<SomeConfigs>& type);
    enum class ConfigType : int32_t { AssetsCheck = 0 };
    static void MenuHandler(std::string_view listName, ConfigType configType, std::string_view ext);
    // The overload that does the answering; the template below only unpacks a menu entry and calls
    // it.
    static Ref<Object> FindConfig(ConfigType configType, std::string_view ext);
    /// The same for an entry of the menu (a `SomeConfigsMenuConfig::Menu`, which is declared
    /// below this class and so is a parameter of the template).
    template <class Menu>
    static Ref<Object> FindConfig(const Menu& menu) {
        // Works for any type with suitable `configType` and `ext` members. The body is checked
        // only when instantiated, by which time `Menu` is complete. `listName` plays no part in
        // the lookup.
        return FindConfig(menu.configType, menu.ext);
    }
};
void Describe(TypeBuilder<SomeConfigs::ConfigType>& type);

class SomeConfigsMenuConfig final : public DataAsset {
public:
    static void Describe(TypeBuilder<SomeConfigsMenuConfig>& type);
    struct Menu {
        static void Describe(TypeBuilder<Menu>& type);
        std::string listName;
        // Can be named here because `SomeConfigs` is already complete above; this is the other
        // half of the reason for the template there.
        SomeConfigs::ConfigType configType = SomeConfigs::ConfigType::AssetsCheck;
        std::string ext;
        bool operator==(const Menu&) const = default;
    };
    std::vector<Menu> configs;
};

struct NameConfigData {
    static void Describe(TypeBuilder<NameConfigData>& type);
    std::vector<std::string> flist;
    std::vector<std::string> mlist;
    bool operator==(const NameConfigData&) const = default;
};

struct ZQTexture2D {
    static void Describe(TypeBuilder<ZQTexture2D>& type);
    std::string guid;
    Ref<Texture2D> curSelectTex2D;
    bool operator==(const ZQTexture2D&) const = default;
};

class SelectMat final : public Component {
public:
    static void Describe(TypeBuilder<SelectMat>& type);
    // The references may be empty or repeated, as the component puts no condition on them.
    std::vector<Ref<Material>> materials;
};

/// The interface layout editor's settings.
class Configure {
public:
    static void Describe(TypeBuilder<Configure>& type);
    // `static inline` gives one shared variable for all files that include this header. These are
    // ordinary mutable values without locking, so changes from several threads need
    // synchronisation by the caller.
    static inline bool IsShowSceneMenu = true;
    static inline bool IsEnableFastSelectImage = false;
    static inline bool IsAutoSizeOnFastSelectImg = false;
    static inline bool IsEnableDragUIToScene = true;
    static inline bool IsMoveNodeByArrowKey = true;
    static inline bool IsShowDialogWhenSaveLayout = true;
    // Shares its name with the component class declared further down. Inside `Configure` the plain
    // name means this flag; the class has to be qualified with the namespace.
    static inline bool ReloadLayoutOnExitGame = true;
    static inline bool OpenSelectPicDialogWhenAddDecorate = true;
    static inline std::string UITestNodeName = "UIRootCanvas";
    static inline Vector3 UITestNodePos = Vector3(0, 0, 0);
    static inline Vector3 UITestNodeSize = Vector3(1080, 1917, 0);
    static inline std::string ResAssetsPath = "Assets/Game/Scripts/UI/Editor/Res/";
    // Unlike `ResAssetsPath` above, this and `FolderName` are compile-time constants and cannot be
    // reassigned while running.
    static constexpr std::string_view PrefabWinFirstSearchPath = "Assets/Game/Prefabs/";
    static constexpr std::string_view FolderName = "UIEditor";
    // Returns a copy, so a caller cannot change the private string through the result.
    static std::string ProjectUUID() { return projectUUID; }

    struct ShortCut {
        static constexpr std::string_view CopyNodesName = "%#c";
    };

private:
    static inline std::string projectUUID;
};

/// Markers of the layout editor, without behaviour in the application.
class ReopenLayoutOnExitGame final : public Component {
public:
    static void Describe(TypeBuilder<ReopenLayoutOnExitGame>& type);
};
class ReloadLayoutOnExitGame final : public Component {
public:
    static void Describe(TypeBuilder<ReloadLayoutOnExitGame>& type);
};

/// Inspector attributes; the editor reads them, the application carries them.
class ReadOnlyAttribute : public Object {
public:
    static void Describe(TypeBuilder<ReadOnlyAttribute>& type);
};
class EnumLabelAttribute final : public Object {
public:
    static void Describe(TypeBuilder<EnumLabelAttribute>& type);
    // Has to be declared because the constructor below suppresses the implicit default one.
    EnumLabelAttribute() = default;
    // The parameter hides the member of the same name: the `header` being initialised is the
    // member, and the one being moved from is the parameter. `explicit` prevents a string from
    // turning into an attribute unnoticed.
    explicit EnumLabelAttribute(std::string header) : header(std::move(header)) {}
    std::string header;
};

} // namespace Vantor
