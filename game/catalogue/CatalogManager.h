#pragma once
// The enemy catalogue's page: one animated model and its scrolling description at a time, a
// page counter, next and previous with a one-second change-over, and a tap on the model that
// plays its interaction. The description scrolls to its top on a new page and, after a rest,
// slowly down, until the player touches it.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace skyrun {

class AudioSource;
class EnemyCatalogScript;
class GameObject;
class ScrollRect;
class Text;

class CatalogManager : public Component {
public:
    static constexpr float kSwitchDelay = 1.0f;
    static constexpr float kAutoScrollDelay = 5.0f;
    static constexpr float kReturnToIdleDelay = 4.0f;
    static constexpr float kScrollUpRate = 5.0f;
    static constexpr float kScrollDownSpeed = 0.4f;
    static constexpr float kContentWidth = 500.0f;
    static constexpr float kLeaveDelay = 0.5f;

    std::vector<Template> enemyTemplates;
    std::vector<Ref<GameObject>> descriptionGameobjects;
    // Where the models are created, each at its template's own pose.
    Ref<GameObject> modelParent;
    int selectedIndex = 0;
    Ref<ScrollRect> scrollRect;
    Ref<EnemyCatalogScript> selectedEnemyCatalog;
    Ref<GameObject> activeDescription;
    Ref<Text> pageText;
    bool inTransition = false;
    bool inAnimation = false;
    Ref<Animator> loadingImage;
    bool autoScrollUp = false;
    bool autoScrollDown = false;
    Ref<AudioSource> myAudioSource;
    std::string buttonSound;
    RoutineHandle autoScrollTimer;

    void Start() override;
    void Update() override;

    // Shows page `index` (clamped to the pages there are).
    void SelectEnemy(int index);
    void NextEnemy();
    void PreviousEnemy();
    // A tap on the model.
    void Interact();
    // The player touched the description.
    void CancelAutoScroll();
    // Ends the model's dance a few seconds from now; a page change cancels it.
    void ReturnToIdle();
    void GoToTutorial();
    void GoMainMenu();
    void PlayButtonSound();

    int pageCount() const { return static_cast<int>(enemyTemplates.size()); }

private:
    Routine PageSwitch(bool removal);
    Routine AutoScrollAfter(float seconds);
    Routine StopCelebrateAfter(float seconds);
    Routine LoadAfter(std::string sceneName);
    void CreateModel();
    void ShowDescription();
    void UpdateAutoScroll();
    bool DescriptionTouched() const;
    void Leave(const std::string& sceneName);

    RoutineHandle returnToIdle_;
    bool leaving_ = false;
};

}  // namespace skyrun
