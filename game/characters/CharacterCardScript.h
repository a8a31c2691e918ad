#pragma once
// One character's card in the character list: name, price, speed and health bars, buy and
// select.
#include <string>

#include "game/characters/SelectionCard.h"
#include "game/common/CharacterNames.h"

namespace skyrun {

class Image;

class CharacterCardScript : public SelectionCard {
public:
    CharacterNames characterName = CharacterNames::Robot;
    Ref<Text> characterNameText;
    float speedParameter = 0.5f;
    Ref<Image> speedFillImage;
    float healthParameter = 0.5f;
    Ref<Image> healthFillImage;
    std::string characterSprite;
    Ref<Image> characterImage;

    void Start() override;
    void OnEnable() override;

    // The buy control.
    void Purchase();
    // The select control (with true): stores the choice and shows it.
    void Select(bool needToSpawn);

private:
    bool IsHandOverTarget() const;
};

}  // namespace skyrun
