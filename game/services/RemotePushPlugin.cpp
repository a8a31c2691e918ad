/*
 * Writes the player's answer to the push prompt to the log and stores nothing.
 */
#include "game/services/RemotePushPlugin.h"

#include "engine/core/Log.h"

namespace skyrun {

void RemotePushPlugin::OnPromptAnswered(bool accepted) {
    Log::Info(std::string("Push permission answer: ") + (accepted ? "True" : "False"));
}

}  // namespace skyrun
