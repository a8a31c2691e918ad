#pragma once
// Every reference of the scene the run manager and its display work with, filled by the scene
// builders and the templates; the run never creates any of them.
#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/VignetteEffect.h"
#include "engine/scene/Template.h"
#include "game/common/CharacterNames.h"

namespace skyrun {

class Button;
class CameraController;
class CataloguePage;
class EnergyBarController;
class GameAudio;
class GameObject;
class GameOverScript;
class Image;
class ItemManager;
class LevelManager;
class Text;

struct RunWiring {
    bool isTutorial = false;
    Ref<LevelManager> levelManager;
    Ref<ItemManager> itemManager;
    std::array<Template, kCharacterCount> playerTemplates{};
    Template paperHoleTemplate;
    Ref<GameAudio> audioManager;
    Ref<Animator> gameCamera;
    Ref<VignetteEffect> vignetteEffect;
    Ref<CameraController> cameraController;
    Ref<EnergyBarController> energyBarController;
    Ref<Animator> loadingImage;
    Ref<Animator> pauseButton;
    Ref<GameObject> pausePanel;
    Ref<CataloguePage> cataloguePanel;
    Ref<GameObject> revivePanel;
    Ref<Text> reviveTimerText;
    Ref<Button> reviveButton;
    Ref<GameOverScript> gameoverPanelLeft;
    Ref<GameOverScript> gameoverPanelRight;
    Ref<GameObject> rateReviewPanel;
    // The display.
    Ref<Text> playerScoreText;
    Ref<Animator> playerScoreAnimator;
    Ref<Animator> playerScoreSubAnimator;
    Template bonusScoreText;
    Ref<Animator> mysteryBoxNotificationAnimator;
    Ref<Image> mysteryBoxItemImage;
    Ref<Text> mysteryBoxItemText;
    Ref<GameObject> worldCanvas;
};

}  // namespace skyrun
