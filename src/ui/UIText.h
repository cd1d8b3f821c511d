#pragma once

#include <map>
#include <string>

#include "content/resources/LoadOperation.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

/// A place for the kit's text styles; it adds nothing yet.
class UITextStyle : public Text {
public:
    static void Describe(TypeBuilder<UITextStyle>& type);
};

/// The base of the kit's texts: the engine text with a grey mode (every vertex takes
/// `grayColor`), an outline style flag, outline materials shared by type, the linear default
/// material, and size fitting settings that `UIText` applies.
class UITextBase : public UITextStyle {
public:
    static void Describe(TypeBuilder<UITextBase>& type);
    ~UITextBase() override;

    enum class OutLineColor { GoldenLight = 0, GoldenDeep = 1 };

    std::string SFXOnClickDown;
    std::string SFXOnClickUp;
    std::string SFXOnClick;
    bool m_PreferredHorizontal = false;
    bool m_PreferredVertical = false;
    Handle<RectTransform> m_PreferRect;
    Vector2 m_OffSize;
    Vector2 m_MinSize;
    Vector2 m_MaxSize{10000.0f, 10000.0f};
    Color grayColor{0.5f, 0.5f, 0.5f, 1.0f};

    bool Gray() const noexcept { return m_Gray; }
    void SetGray(bool gray);
    bool Outline() const noexcept { return m_Outline; }
    void SetOutline(bool outline);

    Material* material() const override;
    /// Only stores the material; nothing is marked dirty.
    void SetMaterial(Material* material) override;
    static Material* defaultTextMaterial();
    static Material* linearMaterial();

    /// Uses the shared outline material of a type, loading it from `assetPath` on first use.
    void SetOutlineMaterial(int outlineType, const std::string& assetPath);
    /// Releases the pending outline load.
    void UnloadResource();
    /// Maps the `Outline` flag onto the outline font style.
    void SyncOutlineStyle();

    int loadOutlineType() const noexcept { return m_LoadOutlineType; }
    /// The shared outline materials, by type.
    static std::map<int, Ref<Material>>& OutlineMaterials();

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void OnPopulateMesh(VertexHelper& helper) override;

private:
    void OnOutlineLoaded(Object* asset);
    void ApplyOutlineMaterial();

    bool m_Gray = false;
    bool m_Outline = false;
    Ref<LoadAssetOperation> m_LoadOperation;
    int m_LoadOutlineType = 0;
    std::string m_LoadOutlinePath;
};

void Describe(TypeBuilder<UITextBase::OutLineColor>& type);

/// The kit's label: a text with a localisation key resolved through the string table, a
/// change callback for scripts, and fitting of its own rectangle (and optionally a second one)
/// to the text.
class UIText : public UITextBase {
public:
    static void Describe(TypeBuilder<UIText>& type);

    /// Called with each new non-empty text; dropped when it throws.
    Callback<void(std::string)> TextChangeCallback;

    const std::string& text() const override { return m_TextValue; }
    /// Counts as assigned: a text set before the component is created wins over the key.
    void SetText(const std::string& value) override;
    /// A stored text, from a template or a copy, does not count as assigned: the key still
    /// decides what the label shows.
    void LoadText(const std::string& value) override;
    const std::string& TextKey() const noexcept { return m_TextKey; }
    void SetTextKey(const std::string& key);
    static const std::string& Locale();
    static void SetLocale(std::string locale);

    /// Shows the key's text (with `clear`, after emptying the text first).
    void UpdateTextKey(bool clear);
    void SetFontSize(int size);
    /// Sets the width to that of `str` at the current width, plus 2.
    void SetPreferredWidth(const std::string& str);

    float preferredWidth() const override;
    float preferredHeight() const override;
    Vector2 lastSize() const noexcept { return m_lastSize; }

protected:
    void Awake() override;

private:
    void StoreText(const std::string& value);
    void RefreshPreferredSize();

    std::string m_TextKey;
    std::string m_TextValue;
    bool m_UpdateText = false;
    Vector2 m_lastSize;
};

} // namespace Vantor
