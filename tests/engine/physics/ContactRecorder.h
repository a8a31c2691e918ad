#pragma once
// A component that writes every contact message it hears as "<label> enter|exit|hit <other>".
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace skyrun::test {

class ContactRecorder : public Component {
public:
    ContactRecorder(std::vector<std::string>* journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

    // Runs inside OnTriggerEnter2D after recording, to test what handlers may do.
    std::function<void(Collider2D&)> onEnter;
    std::vector<Collision2D> collisions;

    void OnTriggerEnter2D(Collider2D& other) override {
        Note("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
    void OnCollisionEnter2D(const Collision2D& collision) override {
        Note("hit", *collision.collider());
        collisions.push_back(collision);
    }

private:
    void Note(const char* what, Collider2D& other) {
        journal_->push_back(label_ + " " + what + " " + other.gameObject().name());
    }

    std::vector<std::string>* journal_;
    std::string label_;
};

}  // namespace skyrun::test
