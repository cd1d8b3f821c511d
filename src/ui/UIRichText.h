#pragma once

#include <string>
#include <vector>

#include "engine/canvas/EventInterfaces.h"
#include "engine/pool/SpawnPool.h"
#include "engine/reflect/Callback.h"
#include "ui/RichMarkup.h"
#include "ui/UIText.h"

namespace Vantor {

class TextAdaption;

/// The kit's text with inline icons and effect ranges (see `RichMarkup`): icons and underlines
/// are objects from `iconPool` laid over the text, and clicks on them reach `clickHandler` with
/// their event name and arguments; other clicks reach `onClickedDelegate`.
class UIRichTextBase : public UIText, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<UIRichTextBase>& type);
    ~UIRichTextBase() override;

    using IconInfo = RichMarkup::IconInfo;
    using UnderlineInfo = RichMarkup::UnderlineInfo;
    using Event = RichMarkup::Event;
    using TagType = RichMarkup::TagType;
    using Tag = RichMarkup::Tag;
    using Shadow = RichMarkup::Shadow;
    using OutlineShadow = RichMarkup::OutlineShadow;
    using GradientL = RichMarkup::GradientL;
    using Underline = RichMarkup::Underline;
    using TextInterpreter = RichMarkup::TextInterpreter;
    using InterpretInfo = RichMarkup::InterpretInfo;

    using LoadIconDelegate = Callback<void(std::string, std::string, GameObject*, Vector2)>;
    using OnClickedDelegate = Callback<void()>;
    using ClickHandler = Callback<void(std::string, std::string)>;

    Handle<SpawnPool> iconPool;
    LoadIconDelegate loadDelegate;
    OnClickedDelegate onClickedDelegate;
    ClickHandler clickHandler;
    /// Underlines break where a character lies this many font sizes below the line's start.
    float newlineFactor = 0.8f;

    /// The markup as set.
    const std::string& text() const override { return Text::text(); }
    void SetText(const std::string& value) override;
    void LoadText(const std::string& value) override { SetText(value); }
    const std::string& text2() const { return Text::text(); }
    /// Parses the current markup again.
    void UpdateText();

    const std::string& parsedText() const noexcept { return m_Markup.parsedText; }
    bool meshDirty() const noexcept { return m_Markup.meshDirty; }
    const std::vector<IconInfo>& icons() const noexcept { return m_Markup.icons; }
    const std::vector<UnderlineInfo>& underlines() const noexcept { return m_Markup.underlines; }
    const std::vector<Event>& iconEvents() const noexcept { return m_Markup.iconEvents; }
    const std::vector<Event>& underlineEvents() const noexcept { return m_Markup.underlineEvents; }
    const std::vector<std::unique_ptr<Tag>>& tags() const noexcept { return m_Markup.tags(); }

    float preferredWidth() const override;
    float preferredHeight() const override;

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void OnPopulateMesh(VertexHelper& helper) override;
    void Update() override;

    void Parse();
    /// Stores the markup shown and lays it out anew.
    void StoreMarkup(const std::string& markup, bool layoutDirty);

private:
    RichMarkup::Style Style() const;

    RichMarkup m_Markup;
    std::vector<size_t> m_Spawned;
};

/// The rich text of chat bubbles: each new value goes through the `TextAdaption` on the same
/// object, which sizes the bubble and breaks the lines, before it is shown.
class UIRichText : public UIRichTextBase {
public:
    static void Describe(TypeBuilder<UIRichText>& type);

    Handle<TextAdaption> textAdaption;

    void SetText(const std::string& value) override;
    /// The last value given to `text`, before the bubble layout.
    const std::string& curValue() const noexcept { return _curValue; }

protected:
    void OnEnable() override;

private:
    std::string _curValue;
};

} // namespace Vantor
