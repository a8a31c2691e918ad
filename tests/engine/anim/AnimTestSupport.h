#pragma once
// Helpers for animator tests: a controller from inline JSON, and a receiver of clip events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/scene/Component.h"

namespace skyrun::test {

inline std::shared_ptr<const AnimatorController> ControllerFrom(std::string_view json) {
    std::string error;
    auto controller = AnimatorControllerLoader::Parse(json, "test.json", {}, error);
    EXPECT_TRUE(controller) << error;
    return controller;
}

// Registers the given operation names and writes "<name>" (or "<name>:<string>") when called.
class EventRecorder : public Component {
public:
    EventRecorder(std::vector<std::string>* journal, std::vector<std::string> names)
        : journal_(journal) {
        for (const std::string& name : names)
            RegisterEvent(name, [this, name](const AnimationEventArg& arg) {
                journal_->push_back(arg.stringValue.empty() ? name : name + ":" + arg.stringValue);
            });
    }

private:
    std::vector<std::string>* journal_;
};

}  // namespace skyrun::test
