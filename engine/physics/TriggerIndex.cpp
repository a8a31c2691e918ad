#include "engine/physics/TriggerIndex.h"

#include <algorithm>

namespace skyrun {

namespace {
constexpr float kDensity = 1.0f;
}  // namespace

TriggerIndex::TriggerIndex() {
    // Room for a busy arena from the start, so its first waves do not grow the lists mid-play.
    constexpr std::size_t kExpected = 256;
    pieces_.reserve(kExpected);
    freeIds_.reserve(kExpected);
    sweep_.reserve(kExpected);
}

int TriggerIndex::Add(Collider2D& collider, b2Body& body, const b2Shape& shape) {
    int id = static_cast<int>(pieces_.size());
    if (freeIds_.empty()) {
        pieces_.emplace_back();
    } else {
        id = freeIds_.back();
        freeIds_.pop_back();
    }
    Piece& piece = pieces_[static_cast<std::size_t>(id)];
    piece.collider = &collider;
    piece.body = &body;
    piece.isCircle = shape.GetType() == b2Shape::e_circle;
    if (piece.isCircle)
        piece.circle = static_cast<const b2CircleShape&>(shape);
    else
        piece.polygon = static_cast<const b2PolygonShape&>(shape);
    piece.shape().ComputeAABB(&piece.box, body.GetTransform(), 0);
    // At the end for now; the next Refresh moves it to its place.
    sweep_.push_back({piece.box, id});
    return id;
}

void TriggerIndex::Remove(int id) {
    Piece& piece = pieces_[static_cast<std::size_t>(id)];
    piece.collider = nullptr;
    piece.body = nullptr;
    freeIds_.push_back(id);
    std::erase_if(sweep_, [id](const Entry& entry) { return entry.id == id; });
}

void TriggerIndex::Refresh() {
    for (Entry& entry : sweep_) {
        Piece& piece = pieces_[static_cast<std::size_t>(entry.id)];
        piece.shape().ComputeAABB(&piece.box, piece.transform(), 0);
        entry.box = piece.box;
    }
    SortByLeftEdge();
}

void TriggerIndex::SortByLeftEdge() {
    // Insertion sort: from one step to the next most pieces keep their place or move by one or
    // two, so this is close to a single pass.
    for (std::size_t i = 1; i < sweep_.size(); ++i) {
        const Entry entry = sweep_[i];
        std::size_t j = i;
        for (; j > 0 && sweep_[j - 1].box.lowerBound.x > entry.box.lowerBound.x; --j)
            sweep_[j] = sweep_[j - 1];
        sweep_[j] = entry;
    }
}

void TriggerIndex::AddMass(int id, b2MassData& data) const {
    b2MassData mass;
    piece(id).shape().ComputeMass(&mass, kDensity);
    data.mass += mass.mass;
    data.I += mass.I;
}

}  // namespace skyrun
