#pragma once

namespace engine {

class GameObject;

// An engine module plugged into the frame cycle (input, physics, audio, drawing).
class System {
public:
    virtual ~System() = default;
    // Frame step 1.
    virtual void readInput() {}
    // Frame step 2, once per physics step after every fixedUpdate: the world step and its callbacks.
    virtual void fixedStep(float /*dt*/) {}
    // Frame step 4, after every update and the routines resumed after them (tweens).
    virtual void afterUpdate() {}
    // Still in step 4, after every afterUpdate and before any lateUpdate: animation is evaluated here, so
    // late code sees this frame's pose.
    virtual void animate() {}
    // Frame step 6.
    virtual void draw() {}
    // After the end-of-frame work.
    virtual void endFrame() {}
    // The application went to the background (true) or came back (false).
    virtual void applicationPause(bool /*paused*/) {}
    virtual void layerChanged(GameObject&) {}
    virtual void activeChanged(GameObject&) {}
    // The object was moved under another parent (or to the root).
    virtual void parentChanged(GameObject&) {}
    // The object took another place among its siblings.
    virtual void siblingIndexChanged(GameObject&) {}
};

}  // namespace engine
