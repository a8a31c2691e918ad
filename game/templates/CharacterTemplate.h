#pragma once
// Builds a playable head: body with its face overlays, eyes, blood effect, physics body and
// the player controller with the character's tuning.
#include <string>

#include "game/common/CharacterNames.h"

namespace skyrun {

class GameObject;

struct CharacterLook {
    CharacterNames character = CharacterNames::Robot;
    // Art folder under content/art holding head, eyes_*, damage1..3 and spark.
    std::string artGroup;
    float size = 1.5f;  // world size of the art box
    float colliderRadius = 0.6f;
    float speed = 12.0f;
    float riseMultiplier = 1.0f;
    float acceleration = 1.0f;
    int maxHealth = 3;
    float healthRegenerationTime = 12.0f;
};

class CharacterTemplate {
public:
    // Builds the head described by `look` on `root`.
    static void Build(GameObject& root, const CharacterLook& look);
    // Registers the template of `look` under `name`.
    static void Register(const std::string& name, const CharacterLook& look);
    // The head of `character`, drawn in its own art folder (characters/<lower-case name>).
    static CharacterLook Look(CharacterNames character);
    // The template name of `character`: its own name ("Robot", "Cezar").
    static std::string TemplateName(CharacterNames character);
    // Registers every character's template under its template name.
    static void RegisterAll();
};

}  // namespace skyrun
