/*
 * Tests how a pie turns a list of percentages into filled slices and pointers. The test hands over
 * three slice images and two pointer models, calls ShowPie, and then finds the results by name
 * among the pie's children. Further calls with fewer and with too many values check that children
 * are used again and that a refused call leaves the pie as it was.
 */
#include "UITest.h"

#include <cmath>

#include "ui/UIImage.h"
#include "ui/UIPie.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

/// Degrees folded into -360 .. 0, as the pie counts them.
float Turn(float degrees) {
    // fmod keeps the sign, so only positive results need moving: 270 becomes -90, while -90 and 0
    // stay as they are.
    float folded = std::fmod(degrees, 360.0f);
    return folded > 0.0f ? folded - 360.0f : folded;
}

class PieSlices : public UITest {};

TEST_F(PieSlices, EachTurnsAfterThePreviousAndPointersMarkTheirMiddles) {
    Ref<GameObject> canvas = Element("Canvas");
    canvas->AddComponent<Canvas>();
    Ref<GameObject> object = Element("Pie", canvas->transform());
    auto* pie = object->AddComponent<UIPie>();
    std::vector<Ref<GameObject>> models;
    for (int i = 0; i < 3; ++i) {
        Ref<GameObject> model = Element("Slice");
        auto* image = model->AddComponent<UIImage>();
        image->SetType(Image::Type::Filled);
        pie->images.push_back(image);
        models.push_back(model);
    }
    Ref<GameObject> left = Element("Left");
    // The pointer's first child is what the test later checks for its own rotation.
    Element("Label", left->transform());
    Ref<GameObject> right = Element("Right");
    Element("Label", right->transform());
    pie->leftPointer = left.Get();
    pie->rightPointer = right.Get();
    pie->isShowLine = true;
    pie->circleRadius = 100;

    std::vector<std::string> heard;
    // The values are percentages turned clockwise: 25 is 90 degrees. The slices start at 0, -90
    // and -180, with middles at -45, -135 and -270. The second points left and the others right,
    // with -270 counted as right, and each side numbers its pointers from 0.
    pie->ShowPie({25, 25, 50}, [&](std::vector<GameObject*> pointers) {
        for (GameObject* pointer : pointers) {
            heard.push_back(pointer->name);
        }
    });
    EXPECT_THAT(heard, ElementsAre("PiePointer_Right0", "PiePointer_Left0", "PiePointer_Right1"));
    std::vector<float> turns;
    std::vector<float> fills;
    for (int i = 0; i < 3; ++i) {
        Transform* slice = object->transform()->Find(Format("PieImage_{}", i));
        ASSERT_NE(slice, nullptr);
        turns.push_back(std::round(Turn(slice->localEulerAngles().z)));
        fills.push_back(slice->gameObject()->GetComponent<UIImage>()->fillAmount());
    }
    EXPECT_THAT(turns, ElementsAre(0, -90, -180));
    EXPECT_THAT(fills, ElementsAre(0.25f, 0.25f, 0.5f));
    Transform* middle = object->transform()->Find("PiePointer_Left0");
    // The pointer sits on the circle of radius 100 at its slice's middle, so at -135 degrees both
    // coordinates are about -70.7.
    EXPECT_NEAR(middle->localPosition().x, 100 * std::cos(-135 * 3.14159265f / 180), 0.01f);
    EXPECT_NEAR(middle->localPosition().y, 100 * std::sin(-135 * 3.14159265f / 180), 0.01f);
    EXPECT_NEAR(std::round(Turn(middle->GetChild(0)->localEulerAngles().z)), Turn(-180 + 135),
                0.5f);
    EXPECT_EQ(object->transform()->GetChild(0)->gameObject()->name, "PiePointer_Right1")
        << "pointers go behind the slices";

    // Shown again, the same children serve; too many values change nothing.
    int children = object->transform()->childCount();
    // Two values need two slices; the third is switched off and kept, so the child count does not
    // change.
    pie->ShowPie({50, 50});
    EXPECT_EQ(object->transform()->childCount(), children);
    EXPECT_FALSE(object->transform()->Find("PieImage_2")->gameObject()->activeSelf());
    // Four values for three images are refused as a whole, so the slices of the call before stay
    // active.
    pie->ShowPie({10, 10, 10, 70});
    EXPECT_TRUE(Logged("pie count is more than pie image count"));
    EXPECT_TRUE(object->transform()->Find("PieImage_1")->gameObject()->activeSelf());
}

} // namespace
} // namespace Vantor
