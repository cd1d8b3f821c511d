/*
 * Checks that a dropdown returns its selected option in the concrete type it was added with, and
 * that text helpers read and change a label's size. Both tests register the canvas types first,
 * add a RectTransform before the component under test, and shut the engine down at the end.
 */
#include <gtest/gtest.h>

#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Error.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "toolkit/InterfaceExtensions.h"

namespace Vantor::QKToolKit::Utilities {
namespace {

TEST(InterfaceExtensions, OptionsKeepTheirKind) {
    RegisterCanvasTypes();
    Ref<GameObject> object = GameObject::Create("Dropdown");
    object->AddComponent<RectTransform>();
    Dropdown* dropdown = object->AddComponent<Dropdown>();
    // Three options of different kinds sit at indexes 0 to 2, so moving the value changes which
    // typed lookup succeeds.
    dropdown->SetOptions({OptionDataEx<int32_t>("one", 1), Dropdown::OptionData("plain"),
                          OptionDataEx<std::string>("three", "3")});
    dropdown->SetValueWithoutNotify(0);
    auto first = DropdownExtensions::SelectedOptionData<OptionDataEx<int32_t>>(*dropdown);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->userData, 1);
    EXPECT_EQ(first->text, "one");
    // Asking for the wrong kind gives an empty result, not an exception and not a converted value.
    EXPECT_FALSE(DropdownExtensions::SelectedOptionData<OptionDataEx<std::string>>(*dropdown));
    dropdown->SetValueWithoutNotify(1);
    EXPECT_FALSE(DropdownExtensions::SelectedOptionData<OptionDataEx<int32_t>>(*dropdown));
    EXPECT_EQ(DropdownExtensions::SelectedOptionData<Dropdown::OptionData>(*dropdown)->text,
              "plain");
    dropdown->SetValueWithoutNotify(2);
    EXPECT_EQ(
        DropdownExtensions::SelectedOptionData<OptionDataEx<std::string>>(*dropdown)->userData,
        "3");
    dropdown->ClearOptions();
    // With no options left there is nothing at the selected index, which raises instead of
    // returning empty as a wrong kind does.
    EXPECT_THROW(DropdownExtensions::SelectedOptionData<Dropdown::OptionData>(*dropdown),
                 IndexError);
    Engine::Shutdown();
}

TEST(InterfaceExtensions, TextSizes) {
    RegisterCanvasTypes();
    Ref<GameObject> object = GameObject::Create("Label");
    object->AddComponent<RectTransform>();
    Text* text = object->AddComponent<Text>();
    TextExtensions::SetSize(*text, 120, 40);
    EXPECT_EQ(TextExtensions::GetSize(*text), Vector2(120, 40));
    // Each setter changes one side and keeps the other: 120 by 40 becomes 80 by 40, then 80 by 20.
    TextExtensions::SetWidth(*text, 80);
    TextExtensions::SetHeight(*text, 20);
    EXPECT_EQ(TextExtensions::GetSize(*text), Vector2(80, 20));
    EXPECT_FALSE(TextExtensions::UsedCustomFont(*text));
    Engine::Shutdown();
}

} // namespace
} // namespace Vantor::QKToolKit::Utilities
