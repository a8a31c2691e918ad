#pragma once
// The message box a scene shares through the registry: a title, a message and one or two
// buttons. Its look lives with the front end; code below the front end reaches it by this face.
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace skyrun {

class MessagePopup : public Component {
public:
    using Action = std::function<void()>;

    // Texts are already translated. With `callback`, button 1 calls it and both buttons show;
    // without, button 1 closes the popup and stands alone in the middle.
    virtual void Init(const std::string& title, const std::string& message,
                      const std::string& button1Text, const std::string& button2Text,
                      Action callback) = 0;
};

}  // namespace skyrun
