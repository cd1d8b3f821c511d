#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/playable/PlayableBehaviour.h"

namespace Vantor::DovuDurizuvizu {

/// The run-time record of one dialogue clip: which interface shows the step and how the
/// director's time is held while it shows. The dialogue interface manager copies it into the
/// data object of the step's interface.
class DialoguePlayableBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<DialoguePlayableBehaviour>& type);

    enum class UIType : int32_t {
        Empty = -1,
        Default = 0,
        PlaceIntroduce = 1,
        RoleIntroduce = 2,
        CutBlack = 3,
        SelectOption = 4,
        QTE = 5,
        EffectBlack = 6,
        SimpleLoading = 7,
        EndLoading = 8,
        ScrewSelection = 9,
        Custom = 100,
        External = 101,
    };
    /// `Wait` holds the play at the clip until its interface completes; `Loop` sends the time
    /// back to the clip's start whenever it reaches the end first.
    enum class TimeControl : int32_t { None = 0, Wait = 1, Loop = 2 };
    /// Where the time goes once the interface completes.
    enum class StopControl : int32_t { None = 0, JumpEnd = 1, JumpFrame = 2, JumpToCustomEnd = 3 };
    /// Stored clips use these spellings.
    enum class QTEType : int32_t {
        observebtn = 0,
        advancebtn = 1,
        backbtn = 2,
        centerlabel = 3,
        leftlabel = 4,
        rightlabel = 5,
        dateBtn = 6,
    };

    /// One quick-time entry: a button or label at a screen position.
    struct QTE {
        static void Describe(TypeBuilder<QTE>& type);

        Vector2 position;
        QTEType type = QTEType::observebtn;
        std::string text;   ///< A key of the localised string table.
        std::string option; ///< The option chosen by this entry.

        bool hasOption() const noexcept { return !option.empty(); }
        bool operator==(const QTE&) const = default;
    };

    std::string id;
    int32_t step = 0;
    UIType uiType = UIType::Default;
    std::string uiKey;
    TimeControl timeControl = TimeControl::None;
    StopControl stopControl = StopControl::None;
    int32_t stopGotoFrame = 0;
    double start = 0.0;
    double end = 0.0;
    std::vector<std::string> selectOptionClips;
    Vector2 anchorPosition;
    std::vector<QTE> qteList;
    bool autoCloseUI = true;
    int32_t closeUIOnStep = 0;
    bool enableLipSyncPlay = false;
    std::string enterEvent;

    /// `stopGotoFrame` at 30 frames a second, computed in 32 bits.
    double stopGotoTime() const noexcept { return static_cast<float>(stopGotoFrame) / 30.0f; }
    double duration() const noexcept { return end - start; }
};

void Describe(TypeBuilder<DialoguePlayableBehaviour::UIType>& type);
void Describe(TypeBuilder<DialoguePlayableBehaviour::TimeControl>& type);
void Describe(TypeBuilder<DialoguePlayableBehaviour::StopControl>& type);
void Describe(TypeBuilder<DialoguePlayableBehaviour::QTEType>& type);

/// The run-time record of an option clip: the span of an answer and the frame to go to once
/// that span has played.
class DialogueSelectOptionBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<DialogueSelectOptionBehaviour>& type);

    std::string key;
    double start = 0.0;
    double end = 0.0;
    int32_t gotoTimeFrame = 0;

    /// `gotoTimeFrame` at 30 frames a second, computed in 32 bits.
    double gotoTime() const noexcept { return static_cast<float>(gotoTimeFrame) / 30.0f; }
};

} // namespace Vantor::DovuDurizuvizu
