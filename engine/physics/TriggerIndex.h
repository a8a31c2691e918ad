#pragma once
// Trigger shapes, kept out of Box2D's stepped world. There every sensor moved by transform is
// re-sorted into a tree and pair-searched on each step, although triggers never push anything
// and the engine finds their overlaps itself. Here they are a flat list kept sorted along x:
// most triggers move every step, and re-sorting a nearly sorted list then sweeping it costs far
// less than keeping a tree up to date and walking it once per trigger.
#include <box2d/box2d.h>

#include <cstddef>
#include <vector>

namespace skyrun {

class Collider2D;

class TriggerIndex {
public:
    // One convex piece of a trigger collider, in the frame of the body it hangs on.
    struct Piece {
        Collider2D* collider = nullptr;
        b2Body* body = nullptr;
        bool isCircle = true;
        b2CircleShape circle;
        b2PolygonShape polygon;
        // Box at the body's pose of the last Refresh.
        b2AABB box{};

        const b2Shape& shape() const {
            return isCircle ? static_cast<const b2Shape&>(circle) : polygon;
        }
        const b2Transform& transform() const { return body->GetTransform(); }
    };

    TriggerIndex();

    // Files a copy of `shape` (a circle or a polygon, in `body`'s frame); returns its id.
    int Add(Collider2D& collider, b2Body& body, const b2Shape& shape);
    void Remove(int id);
    const Piece& piece(int id) const { return pieces_[static_cast<std::size_t>(id)]; }
    bool TestPoint(int id, b2Vec2 point) const {
        return piece(id).shape().TestPoint(piece(id).transform(), point);
    }
    // Brings every box to its body's current pose and the list back into order.
    void Refresh();
    // Calls visit(first, second) once for every two pieces whose boxes overlap as of the last
    // Refresh (give or take the gap under which Box2D's shape test still calls shapes touching).
    template <typename Visit>
    void ForEachOverlap(Visit&& visit) const;
    // Adds the piece's mass at density 1, about its body's origin, to `data`.
    void AddMass(int id, b2MassData& data) const;

private:
    struct Entry {
        b2AABB box;
        int id;
    };
    static constexpr float kGap = 10.0f * b2_epsilon;
    static bool YOverlap(const b2AABB& a, const b2AABB& b) {
        return a.lowerBound.y - kGap <= b.upperBound.y && b.lowerBound.y - kGap <= a.upperBound.y;
    }
    void SortByLeftEdge();

    std::vector<Piece> pieces_;  // by id; free slots have no collider
    std::vector<int> freeIds_;
    // Every filed piece, by the left edge of its box (copied here so the sweep reads one array).
    std::vector<Entry> sweep_;
};

template <typename Visit>
void TriggerIndex::ForEachOverlap(Visit&& visit) const {
    for (std::size_t i = 0; i < sweep_.size(); ++i) {
        const b2AABB& a = sweep_[i].box;
        for (std::size_t j = i + 1; j < sweep_.size(); ++j) {
            const b2AABB& b = sweep_[j].box;
            if (b.lowerBound.x - kGap > a.upperBound.x) break;
            if (YOverlap(a, b)) visit(piece(sweep_[i].id), piece(sweep_[j].id));
        }
    }
}

}  // namespace skyrun
