#pragma once
// One follower's card in the follower list: name, what it changes on the head, price, buy and
// select.
#include <string>

#include "game/characters/SelectionCard.h"
#include "game/common/FollowerNames.h"

namespace skyrun {

class Image;

class FollowerCardScript : public SelectionCard {
public:
    FollowerNames followerName = FollowerNames::Alien;
    Ref<Text> followerNameText;
    Ref<Text> followerDescriptionText;
    Ref<Image> followerImage;

    void Start() override;
    void OnEnable() override;

    // The buy control.
    void Purchase();
    // The select control (with true): stores the choice and shows it.
    void Select(bool needToSpawn);
};

}  // namespace skyrun
