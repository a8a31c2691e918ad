#pragma once
// Builders for the tutorial's objects: the hands with their hints, the title banner, the
// praise and the balloon. Each writes the references it made into the tutorial manager.
namespace skyrun {

class TutorialManager;
class World;

class TutorialPanels {
public:
    // Hands and hints of the three touch steps; `keyHints` adds the keys and the mouse.
    static void BuildHints(World& world, TutorialManager& tutorial, bool keyHints);
    // The title banner with its opening and closing texts, and the praise.
    static void BuildTitle(World& world, TutorialManager& tutorial);
    // The balloon (inactive until its step) with the tutorial's star inside.
    static void BuildBalloon(World& world, TutorialManager& tutorial);
};

}  // namespace skyrun
