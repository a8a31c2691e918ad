#pragma once
// What a pointer (the mouse or one finger) is doing, and the interfaces a component implements
// to receive it. Components on UI graphics and on world objects with a collider both get them;
// an event goes to the first object up the hierarchy that handles it.
#include "engine/core/Math.h"

namespace skyrun {

class GameObject;

struct PointerEventData {
    int pointerId = -1;   // -1 the mouse, else the finger id
    Vec2 position{0, 0};  // game-view pixels, bottom-left origin
    Vec2 delta{0, 0};     // since the last event of this pointer
    Vec2 pressPosition{0, 0};
    Vec3 worldPosition{0, 0, 0};  // where the pointer met the hit object (world objects)
    bool dragging = false;
    bool eligibleForClick = true;
    GameObject* pointerPress = nullptr;  // object that received the press
    GameObject* pointerDrag = nullptr;   // object that receives the drag
    GameObject* pointerEnter = nullptr;  // object under the pointer
    bool used = false;
    void Use() { used = true; }
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
// Release over the object that got the press.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
// Every pointer move while pressed on the object (also before the drag threshold is passed).
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

}  // namespace skyrun
