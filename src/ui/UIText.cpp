/*
 * Gives text its materials, grey and outline switches, string-table keys and a fit of its rect to
 * the content. In UIText a new value passes through StoreText, which keeps it in m_TextValue,
 * tells the listener, hands it to the base class and refits the rect. SetTextKey clears the text
 * and looks the key up through UpdateTextKey, once the object has awoken. Outline materials load
 * asynchronously into a cache keyed by outline type. That cache, the copied default materials and
 * the locale are static and shared between texts.
 */
#include "ui/UIText.h"

#include "engine/reflect/Registry.h"

#include "content/resources/ResourceManager.h"
#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "shell/text/Strings.h"
#include "ui/UIMaterials.h"

namespace Vantor {

namespace {

/// A copy of a built-in material, made once and kept for the run.
Material* SharedCopy(std::string_view path, Ref<Material>& slot) {
    // An empty slot is tried again on each call, so a source that is not available yet gives null
    // now and can still be copied later. The slot is the caller's static, which keeps the copy
    // alive.
    if (!slot) {
        if (Material* source = UIMaterials::Get(path)) {
            slot = Material::Make(source);
        }
    }
    return slot.Get();
}

// A function-local static is built on first use, so the locale can be read or set during the
// start-up of other statics.
std::string& LocaleSlot() {
    static std::string locale;
    return locale;
}

} // namespace

// --- UITextBase ------------------------------------------------------------------------------

UITextBase::~UITextBase() = default;

std::map<int, Ref<Material>>& UITextBase::OutlineMaterials() {
    static std::map<int, Ref<Material>> sOutlineMaterials;
    return sOutlineMaterials;
}

Material* UITextBase::defaultTextMaterial() {
    static Ref<Material> sDefaultTextMaterial;
    return SharedCopy(UIMaterials::kText, sDefaultTextMaterial);
}

Material* UITextBase::linearMaterial() {
    static Ref<Material> slinearMaterial;
    return SharedCopy(UIMaterials::kDefaultLinear, slinearMaterial);
}

Material* UITextBase::material() const {
    // A destroyed material counts as unset and falls back to the shared linear copy, then to the
    // base class.
    if (Material* own = m_Material.Get(); own && own->IsAlive()) {
        return own;
    }
    Material* linear = linearMaterial();
    return linear ? linear : Text::material();
}

// Only stores the pointer. A caller that needs the change drawn has to mark the material dirty as
// well, as ApplyOutlineMaterial does.
void UITextBase::SetMaterial(Material* material) {
    m_Material = material;
}

void UITextBase::SetGray(bool gray) {
    if (gray != m_Gray) {
        m_Gray = gray;
        // Grey is written into the vertex colours by OnPopulateMesh, so only the vertices need
        // rebuilding.
        SetVerticesDirty();
    }
}

// Does not touch the font style; that follows the flag only when SyncOutlineStyle is called.
void UITextBase::SetOutline(bool outline) {
    if (outline != m_Outline) {
        m_Outline = outline;
        SetMaterialDirty();
    }
}

// Switching the outline off resets the style only if it is Outline, so any other style survives. A
// style that was replaced by Outline is not remembered: the text goes back to Normal.
void UITextBase::SyncOutlineStyle() {
    if (m_Outline) {
        SetFontStyle(FontStyle::Outline);
    } else if (fontStyle() == FontStyle::Outline) {
        SetFontStyle(FontStyle::Normal);
    }
}

void UITextBase::UnloadResource() {
    // Moved into a local first, so the member no longer holds the operation while it is being
    // given back.
    if (Ref<LoadAssetOperation> op = std::move(m_LoadOperation)) {
        op->GiveBack();
    }
}

void UITextBase::SetOutlineMaterial(int outlineType, const std::string& assetPath) {
    std::map<int, Ref<Material>>& materials = OutlineMaterials();
    UnloadResource();
    // Has to name the type of the load in progress, because OnOutlineLoaded files the material
    // under it. It is therefore set before the load starts, and the earlier operation is given
    // back before it changes.
    m_LoadOutlineType = outlineType;
    // The cache goes by type alone. Once a type is loaded, a later request for it with another
    // path gets the cached material and loads nothing.
    if (materials.contains(outlineType)) {
        ApplyOutlineMaterial();
        return;
    }
    m_LoadOutlinePath = assetPath;
    m_LoadOperation = ResourceManager::LoadAssetAsync(
        assetPath, &TypeOf<Material>(),
        Callback<void(Object*)>(this, &UITextBase::OnOutlineLoaded));
}

void UITextBase::OnOutlineLoaded(Object* asset) {
    Ref<Object> keep(asset);
    if (auto* loaded = dynamic_cast<Material*>(asset)) {
        // A copy goes into the cache, so changes made to it do not reach the loaded asset. After a
        // success the operation stays held until the next request or OnDestroy.
        OutlineMaterials()[m_LoadOutlineType] = Material::Make(loaded);
    } else {
        UnloadResource();
        // With the type at 0, the ApplyOutlineMaterial call below does nothing and the text keeps
        // its current material.
        m_LoadOutlineType = 0;
        Log::Error(Format("[UIText] Async load outline material failed: {}", m_LoadOutlinePath),
                   this);
    }
    ApplyOutlineMaterial();
}

void UITextBase::ApplyOutlineMaterial() {
    // Type 0 and below mean no outline: such a material is cached but never applied.
    if (m_LoadOutlineType <= 0) {
        return;
    }
    std::map<int, Ref<Material>>& materials = OutlineMaterials();
    if (auto it = materials.find(m_LoadOutlineType); it != materials.end()) {
        SetMaterial(it->second.Get());
        SetMaterialDirty();
    }
}

void UITextBase::OnEnable() {
    UITextStyle::OnEnable();
}

void UITextBase::OnDestroy() {
    // Gives back this text's own operation only; the shared cache stays for the other texts.
    UnloadResource();
    m_LoadOutlineType = 0;
    UITextStyle::OnDestroy();
}

void UITextBase::OnPopulateMesh(VertexHelper& helper) {
    UITextStyle::OnPopulateMesh(helper);
    if (!m_Gray) {
        return;
    }
    // The grey colour replaces every vertex colour, alpha included.
    Color32 gray(grayColor);
    for (UIVertex& vertex : helper.vertices()) {
        vertex.color = gray;
    }
}

// --- UIText ----------------------------------------------------------------------------------

const std::string& UIText::Locale() {
    return LocaleSlot();
}

void UIText::SetLocale(std::string locale) {
    LocaleSlot() = std::move(locale);
}

void UIText::Awake() {
    UITextBase::Awake();
    // A text assigned through SetText before Awake wins over the stored key. LoadText does not set
    // the flag, so the key still replaces a text that came in that way.
    if (!m_UpdateText) {
        UpdateTextKey(false);
    }
}

void UIText::SetText(const std::string& value) {
    m_UpdateText = true;
    StoreText(value);
}

void UIText::LoadText(const std::string& value) {
    StoreText(value);
}

void UIText::StoreText(const std::string& value) {
    if (value.empty()) {
        if (m_TextValue.empty()) {
            return;
        }
        m_TextValue.clear();
        // Clearing does not run TextChangeCallback and does not mark the layout dirty, unlike a
        // change to a non-empty value.
        UITextBase::SetText(m_TextValue);
        SetVerticesDirty();
        RefreshPreferredSize();
        return;
    }
    if (value == m_TextValue) {
        return;
    }
    // Stored before the listener runs, so a listener that sets the same value again stops at the
    // comparison above instead of recursing.
    m_TextValue = value;
    if (TextChangeCallback) {
        try {
            TextChangeCallback(value);
        } catch (...) {
            // On purpose, a listener that throws is dropped without a log and the new text
            // stands: a broken script listener never holds back the text it watches, and once
            // dropped it cannot fail again on every later change.
            TextChangeCallback = nullptr;
        }
    }
    // Passes m_TextValue and not the argument, because the listener may have set another text
    // meanwhile. If "a" is set and the listener answers with "b", the nested call stores "b" and
    // this one passes on "b" as well.
    UITextBase::SetText(m_TextValue);
    SetVerticesDirty();
    SetLayoutDirty();
    RefreshPreferredSize();
}

void UIText::SetTextKey(const std::string& key) {
    // An equal key does nothing, so after a change of the string table the text has to be
    // refreshed through UpdateTextKey.
    if (key == m_TextKey) {
        return;
    }
    m_TextKey = key;
    // Cleared for the key, which is not a text assigned over it.
    StoreText("");
    // A key stored on a template is read before the text exists, also where no string table
    // ever loads (the packer checks templates): the text looks it up once it is created.
    if (HasAwoken()) {
        UpdateTextKey(false);
    }
}

// Clearing first leaves the text blank if there is no key or no string table; without it the old
// text stays in those cases. It also makes the looked-up string count as a change even when it
// equals the text shown before.
void UIText::UpdateTextKey(bool clear) {
    if (clear) {
        SetText("");
    }
    if (m_TextKey.empty()) {
        return;
    }
    Strings* strings = Strings::Instance();
    if (!strings) {
        return;
    }
    // SetText is virtual, so in a derived class such as the rich text the looked-up string goes
    // through that class's own handling.
    SetText(strings->Get(m_TextKey));
}

void UIText::SetFontSize(int size) {
    Text::SetFontSize(size);
    // The text is the same but its measured size is not, so the rect is fitted again.
    RefreshPreferredSize();
}

float UIText::preferredWidth() const {
    TextGenerationSettings settings = GetGenerationSettings(Vector2::zero);
    return cachedTextGeneratorForLayout()->GetPreferredWidth(m_TextValue, settings) /
           pixelsPerUnit();
}

float UIText::preferredHeight() const {
    // Measured at the current width of the rect, since the width decides the line breaks and with
    // them the height.
    TextGenerationSettings settings = GetGenerationSettings({GetPixelAdjustedRect().width, 0.0f});
    return cachedTextGeneratorForLayout()->GetPreferredHeight(m_TextValue, settings) /
           pixelsPerUnit();
}

// Fits the width to the given string, not to the text shown, and ignores m_MinSize and m_MaxSize.
// A measured 200 at 2 pixels per unit gives 100, and the 2 spare units make it 102.
void UIText::SetPreferredWidth(const std::string& str) {
    RectTransform* rect = rectTransform();
    if (!rect || !font()) {
        return;
    }
    TextGenerationSettings settings = GetGenerationSettings({GetPixelAdjustedRect().width, 0.0f});
    float width =
        cachedTextGeneratorForLayout()->GetPreferredWidth(str, settings) / pixelsPerUnit() + 2.0f;
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
}

void UIText::RefreshPreferredSize() {
    RectTransform* rect = rectTransform();
    // Does nothing without a rect, a font or at least one of the two fit flags.
    if (!rect || !font() || (!m_PreferredHorizontal && !m_PreferredVertical)) {
        return;
    }
    // With limits of 50 and 300, 32 becomes 50 and 350 becomes 300. The upper limit applies as it
    // stands: 0 does not mean unlimited, and with both limits at 0 a width of 42 becomes 0.
    auto clamp = [](float value, float low, float high) {
        if (value < low) {
            return low;
        }
        return value > high ? high : value;
    };
    // Has to come before the vertical fit, because a new width changes the wrapping and so the
    // height.
    if (m_PreferredHorizontal) {
        float width = clamp(preferredWidth() + 2.0f, m_MinSize.x, m_MaxSize.x);
        m_lastSize = {width, rect->rect().height};
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, m_lastSize.x);
        // The second rect follows with an offset added after the clamp, so it can exceed the
        // maximum: a width held at 300 with an offset of 20 gives it 320.
        if (RectTransform* other = m_PreferRect.TryGet()) {
            other->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                             m_lastSize.x + m_OffSize.x);
        }
    }
    if (m_PreferredVertical) {
        // Measured at the width that the horizontal fit has just applied.
        float height = clamp(preferredHeight() + 2.0f, m_MinSize.y, m_MaxSize.y);
        m_lastSize = {rect->rect().width, height};
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, m_lastSize.y);
        if (RectTransform* other = m_PreferRect.TryGet()) {
            other->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                             m_OffSize.y + m_lastSize.y);
        }
    }
}

// --- Descriptions ----------------------------------------------------------------------------

void UITextStyle::Describe(TypeBuilder<UITextStyle>& type) {
    type.Base<Text>();
}

void Describe(TypeBuilder<UITextBase::OutLineColor>& type) {
    type.Value("GoldenLight", UITextBase::OutLineColor::GoldenLight)
        .Value("GoldenDeep", UITextBase::OutLineColor::GoldenDeep);
}

namespace {
Material* TextMaterialOf(UITextBase* text) {
    return text->material();
}
void SetTextMaterialOf(UITextBase* text, Material* material) {
    text->SetMaterial(material);
}
// Calls the virtual method through the text pointer, so a derived class answers with its own
// measure.
float PreferredWidthOf(UIText* text) {
    return text->preferredWidth();
}
float PreferredHeightOf(UIText* text) {
    return text->preferredHeight();
}
const std::string& TextOf(UIText* text) {
    return text->text();
}
void SetTextOf(UIText* text, const std::string& value) {
    text->SetText(value);
}
} // namespace

// The flags differ on purpose of use: grayColor is stored but carries no Script flag, and the two
// default materials are offered to scripts without a setter.
void UITextBase::Describe(TypeBuilder<UITextBase>& type) {
    using Self = UITextBase;
    type.Base<UITextStyle>()
        .Property("Gray", &Self::Gray, &Self::SetGray, Stored | Script)
        .Property("Outline", &Self::Outline, &Self::SetOutline, Stored | Script)
        .Property("material", &TextMaterialOf, &SetTextMaterialOf, Script)
        .Field("SFXOnClick", &Self::SFXOnClick, Stored | Script)
        .Field("SFXOnClickDown", &Self::SFXOnClickDown, Stored | Script)
        .Field("SFXOnClickUp", &Self::SFXOnClickUp, Stored | Script)
        .Field("m_PreferredHorizontal", &Self::m_PreferredHorizontal, Stored | Script)
        .Field("m_PreferredVertical", &Self::m_PreferredVertical, Stored | Script)
        .Field("m_PreferRect", &Self::m_PreferRect, Stored | Script)
        .Field("m_OffSize", &Self::m_OffSize, Stored | Script)
        .Field("m_MinSize", &Self::m_MinSize, Stored | Script)
        .Field("m_MaxSize", &Self::m_MaxSize, Stored | Script)
        .Field("grayColor", &Self::grayColor, Stored)
        .Property("defaultTextMaterial", &Self::defaultTextMaterial, Script)
        .Property("linearMaterial", &Self::linearMaterial, Script)
        .Method("SetOutlineMaterial", &Self::SetOutlineMaterial, Script)
        .Method("UnloadResource", &Self::UnloadResource, NoFlags)
        .Method("SyncOutlineStyle", &Self::SyncOutlineStyle, NoFlags);
}

// TextKey is stored while text is not, so a loaded object receives its key through SetTextKey,
// possibly before Awake. The HasAwoken test there and the lookup in Awake depend on each other for
// this case.
void UIText::Describe(TypeBuilder<UIText>& type) {
    using Self = UIText;
    type.Base<UITextBase>()
        .Property("text", &TextOf, &SetTextOf, Script)
        .Property("TextKey", &Self::TextKey, &Self::SetTextKey, Stored | Script)
        .Field("TextChangeCallback", &Self::TextChangeCallback, Script)
        .Property("preferredWidth", &PreferredWidthOf, Script)
        .Property("preferredHeight", &PreferredHeightOf, Script)
        .Property("Locale", &Self::Locale, &Self::SetLocale, Script)
        .Method("UpdateTextKey", &Self::UpdateTextKey, Script)
        .Method("SetFontSize", &Self::SetFontSize, Script)
        .Method("SetPreferredWidth", &Self::SetPreferredWidth, Script);
}

} // namespace Vantor
