/*
 * Draws the loading card on a cover it is given: a paper sheet, then a full-size "Card" with
 * title, doodle, tip and loading text. One CanvasGroup on the card follows the paper through
 * FadeAlong, so the texts and the doodle fade with the sheet as one.
 */
#include "game/templates/LoadingCard.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/save/DataStorage.h"
#include "game/templates/UiFactory.h"
#include "game/widgets/FadeAlong.h"
#include "game/widgets/TurningDoodle.h"

namespace skyrun {

namespace {
using UF = UiFactory;
}  // namespace

void LoadingCard::Paint(GameObject& cover) {
    Image* paper = UF::PaperSheet(cover);
    GameObject& card = UF::Fill(cover, "Card")->gameObject();
    auto* fade = cover.AddComponent<FadeAlong>();
    fade->leader = paper;
    fade->follower = card.AddComponent<CanvasGroup>();
    UF::AddText(card, "Title", Phrase("Loading/Title"), {.position = {0, 230}, .size = {1400, 160}},
                110);
    Image* doodle = UF::AddImage(card, "Doodle", "arena/star", {.size = {170, 170}});
    doodle->gameObject().AddComponent<TurningDoodle>();
    const int round = Saved().GetCurrentPlayedRound();
    // A negative round counts as 0, since it would turn into a huge number as an unsigned value.
    // Round 6 gives 6 % 4 = 2, "Loading/Tip Cloud".
    const std::size_t tip = static_cast<std::size_t>(round < 0 ? 0 : round) % kTips.size();
    Text* hint = UF::AddText(card, "Tip", Phrase(kTips[tip]),
                             {.position = {0, -230}, .size = {1300, 200}}, 52);
    hint->color = Color::FromHex("#3A6FB8");
    UF::AddText(card, "Loading", Phrase("General/Loading"),
                {.position = {-80, 70}, .size = {600, 90}, .anchor = {1, 0}, .pivot = {1, 0}}, 56);
    // Has to come last, as it reaches just the graphics already on the card. The paper lies
    // outside the card and keeps its own setting.
    for (Graphic* graphic : card.GetComponentsInChildren<Graphic>(true))
        graphic->raycastTarget = false;
}

}  // namespace skyrun
