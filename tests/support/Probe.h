/*
 * Lets a test check hook order by handing one journal to one or more probes. The lifecycle hooks
 * go through Note into that journal, which the caller owns and must keep alive as long as the
 * probes, while frame updates are counted and focus changes are kept as a list.
 */
#pragma once
// A component that records which hooks ran, in order, into a shared journal.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace skyrun::test {

class Probe : public Component {
public:
    Probe() = default;
    Probe(std::vector<std::string>* journal, std::string label)
        : journal(journal), label(std::move(label)) {}

    std::vector<std::string>* journal = nullptr;
    std::string label = "probe";
    int updates = 0;
    int lateUpdates = 0;
    std::vector<bool> focus;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        if (noteUpdates) Note("Update");
    }
    void LateUpdate() override { ++lateUpdates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool hasFocus) override { focus.push_back(hasFocus); }
    // When off, Update is still counted but stays out of the journal.
    bool noteUpdates = false;

private:
    // The default label makes Awake write probe.Awake; with no journal nothing is written.
    void Note(const std::string& hook) {
        if (journal) journal->push_back(label + "." + hook);
    }
};

}  // namespace skyrun::test
