#pragma once

#include <string>
#include <vector>

#include "engine/canvas/EventInterfaces.h"
#include "engine/canvas/Text.h"
#include "engine/pool/SpawnPool.h"
#include "engine/reflect/Callback.h"
#include "ui/RichMarkup.h"

namespace Vantor {

/// The earlier rich text, still placed on some templates: the markup of `UIRichTextBase` on the
/// engine's text, without grey mode, keys or size fitting. Its underlines break at half the font
/// size in the generator's pixels and are always shown, and its preferred size is measured on
/// the markup as set.
class RichText : public Text, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<RichText>& type);
    ~RichText() override;

    using IconInfo = RichMarkup::IconInfo;
    using UnderlineInfo = RichMarkup::UnderlineInfo;
    using Event = RichMarkup::Event;
    using TagType = RichMarkup::TagType;
    using Tag = RichMarkup::Tag;
    using Shadow = RichMarkup::Shadow;
    using Outline = RichMarkup::OutlineShadow;
    using GradientL = RichMarkup::GradientL;
    using Underline = RichMarkup::Underline;
    using TextInterpreter = RichMarkup::TextInterpreter;
    using InterpretInfo = RichMarkup::InterpretInfo;

    using LoadIconDelegate = Callback<void(std::string, std::string, GameObject*)>;
    using OnClickedDelegate = Callback<void()>;
    using ClickHandler = Callback<void(std::string, std::string)>;

    Handle<SpawnPool> iconPool;
    LoadIconDelegate loadDelegate;
    OnClickedDelegate onClickedDelegate;
    ClickHandler clickHandler;

    void SetText(const std::string& value) override;

    const std::string& parsedText() const noexcept { return m_Markup.parsedText; }
    const std::vector<IconInfo>& icons() const noexcept { return m_Markup.icons; }
    const std::vector<UnderlineInfo>& underlines() const noexcept { return m_Markup.underlines; }
    const std::vector<Event>& underlineEvents() const noexcept { return m_Markup.underlineEvents; }
    const std::vector<std::unique_ptr<Tag>>& tags() const noexcept { return m_Markup.tags(); }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void OnPopulateMesh(VertexHelper& helper) override;
    void Update() override;

private:
    static RichMarkup::Style Style();
    void Parse();

    RichMarkup m_Markup;
    std::vector<size_t> m_Spawned;
};

} // namespace Vantor
