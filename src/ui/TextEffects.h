#pragma once

#include <string>

#include "engine/canvas/Layout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/VertexHelper.h"
#include "engine/reflect/Callback.h"

namespace Vantor {

/// Stacks the characters of each line of its text into a column, the lines running from right
/// to left.
class TextVertical : public BaseMeshEffect {
public:
    static void Describe(TypeBuilder<TextVertical>& type);

    /// The step from one character to the next, in font sizes.
    float spacing = 1.0f;
    float lineSpacing = 0.0f;
    float textSpacing = 0.0f;
    float xOffset = 0.0f;
    float yOffset = 0.0f;

    void ModifyMesh(VertexHelper& helper) override;

private:
    void Move(std::vector<UIVertex>& vertices, int index, int column, int row) const;
};

/// Spreads the characters of a short text apart, keeping its alignment.
class TextSpacing : public BaseMeshEffect {
public:
    static void Describe(TypeBuilder<TextSpacing>& type);

    enum class HorizontalAligmentType { Left = 0, Center = 1, Right = 2 };

    /// Extra distance between neighbouring characters.
    float Spacing = 8.0f;
    /// Texts of more characters than this and one are left alone; 0 spreads any text.
    int wordLimit = 2;

    void ModifyMesh(VertexHelper& helper) override;
};

void Describe(TypeBuilder<TextSpacing::HorizontalAligmentType>& type);

/// Cuts a text to a width in pixels and ends it with a suffix.
class TextOmit : public Component {
public:
    static void Describe(TypeBuilder<TextOmit>& type);

    Handle<Text> mText;
    float maxWidth = 0.0f;

    void SetValue(const std::string& str, const std::string& suffix);
    /// The sum of the characters' advances at the text's size.
    int CalculateLength(const std::string& str);
    /// The longest start that fits `maxWidth`, the character on the edge going to the nearer
    /// side.
    std::string StripLength(const std::string& str);
    int GetWidth();

private:
    Text* Target();
};

/// Reveals a text one character per interval, typewriter fashion.
class TextShow : public Component {
public:
    static void Describe(TypeBuilder<TextShow>& type);

    float showTime = 0.1f;
    Callback<void()> ShowEnd;
    Handle<Text> textComponent;
    std::string textContent;
    float timer = 0.0f;
    int currentIndex = 0; ///< In UTF-16 units of the content.
    bool isShow = false;

    void ShowText(const std::string& content, bool showAni, float showTime,
                  Callback<void()> EndAction);
    void ShowTextEnd();
    void Reset();

protected:
    void Update() override;

private:
    void Finish();
    void Show(const std::string& value);
};

/// Caps a text's preferred size and sizes its parent around it.
class TextLimit : public Component {
public:
    static void Describe(TypeBuilder<TextLimit>& type);

    int preferredWidth = 100;
    int preferredHeight = 50;
    int deltaWidth = 10;
    int deltaHeight = 10;

protected:
    void Start() override;
    void Update() override;

private:
    Handle<RectTransform> m_Rect;
    Handle<RectTransform> m_Parent;
    Handle<LayoutElement> m_Layout;
};

} // namespace Vantor
