#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "gameplay/levels/LevelInfo.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

// One level dot of the location row: the level's game-mode icon and whether it is done, being played or ahead.
class LocationProgressUiElement : public Behaviour {
    ENGINE_TYPE(LocationProgressUiElement, Behaviour)

public:
    enum class ProgressType { Current = 0, Completed = 1, Disabled = 2 };

    // The icon and extra height of one game mode.
    struct ElementLevelInfo {
        std::string LevelGameMode;
        Ref<engine::Sprite> LevelImageSprite;
        float AdditionalHeight = 0;

        void VisitFields(FieldVisitor& v);
    };

    // The look of one progress type.
    struct ElementProgressInfo {
        game::LocationProgressUiElement::ProgressType ProgressType = ProgressType::Current;
        Color ImageColor = Color::white();
        std::vector<Ref<SceneObject>> EnabledObjects;
        float AdditionalHeight = 0;
        float AncoredHeightOffset = 0;
        float DefaultWidth = 0;
        float AdditionalWidth = 0;

        void VisitFields(FieldVisitor& v);
    };

    Ref<engine::RectTransform> _rootObject;
    std::vector<ElementLevelInfo> _elementLevelInfos;
    std::vector<ElementProgressInfo> _elementProgressInfos;
    Ref<SceneObject> _levelImageRoot;
    Ref<engine::Image> _levelImage;
    Ref<engine::Image> _mainImage;
    Ref<engine::Animator> _mainImageAnimator;

    void Initialize(const LevelInfo& levelInfo, int index);
    // From the saved index of the level being played in the current location.
    static ProgressType CurrentProgressType(int index);
    static void SwitchProgressVisibility(const ElementProgressInfo& info, bool isEnabled);

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace game

template <>
struct engine::EnumNames<game::LocationProgressUiElement::ProgressType> {
    static constexpr EnumValue values[] = {{"Current", 0}, {"Completed", 1}, {"Disabled", 2}};
};
