#include "game/startup/FirstSessionContents.h"

#include "game/common/TimeStamp.h"
#include "game/save/DataStorage.h"
#include "game/startup/StartingItems.h"

namespace skyrun {

const FirstSessionContents FirstSessionContents::kNormal{StartingItems::kRobotItems, 5000, true};
const FirstSessionContents FirstSessionContents::kDeveloper{StartingItems::kDeveloperRobotItems,
                                                            1000, false};

void FirstSessionContents::Write() const {
    StartingItems::Give(robotItems);
    Saved().AddCurrencyItem(CurrencyName::Eraser, 50);
    Saved().AddCurrencyItem(CurrencyName::KiroCoin, coins);
    Saved().PurchasedCharacter(CharacterNames::Robot);
    Saved().SaveSelectedCharacter(CharacterNames::Robot);
    if (!writesProgress) return;
    Saved().SaveLastLevel(0);
    Saved().SaveLastSessionTime(TimeStamp::Now());
    Saved().SaveCurrentRewardDay(0);
}

void FirstSessionContents::CompleteMissing() const {
    // The complete contents are written to a scratch store by the very code a first launch
    // runs, so the repair can never drift from it.
    Saved().RestoreMissing([this] { Write(); });
}

}  // namespace skyrun
