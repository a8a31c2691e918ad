#pragma once
// A holder that shows the chosen top accessory; a new choice shows the next time it starts.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace skyrun {

class GameObject;

class PlayerItems : public Component {
public:
    Ref<GameObject> topAccessoriesParent;
    std::vector<Template> topAccessories;
    int selectedTopAccessoryIndex = 0;

    void Start() override;
    // Remembers `index` as the chosen top accessory.
    void SelectTopAccessory(int index);
};

}  // namespace skyrun
