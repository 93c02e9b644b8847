/*
 * Varies the crowd and switches its mood: start gives each renderer under the object random
 * values, and update swaps the material's texture when the goal state changes.
 */
#include "kick/TestCrowd.h"

#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/math/Random.h"

void TestCrowd::start() {
    for (engine::MeshRenderer* r : gameObject()->getComponentsInChildren<engine::MeshRenderer>()) {
        // A block per renderer lets the values differ while the material stays shared.
        engine::MaterialPropertyBlock block;
        if (!startFrames.empty())
            block.setInt(_startFrame, startFrames[static_cast<std::size_t>(
                                          engine::Random::Range(0, static_cast<int>(startFrames.size())))]);
        block.setFloat(_timeOffset, engine::Random::Range(0.0f, 4.0f));
        r->setPropertyBlock(block);
    }
}

void TestCrowd::onEnable() {
    if (crowdMat && normalTex && crowdMat->mainTexture() != normalTex) crowdMat->setMainTexture(normalTex);
}

bool TestCrowd::goalState() {
    if (!KickSession::isReplay) {
        const KickSession* session = KickSession::instance();
        return session && session->isWin();
    }
    const K4RReplayManager* replay = K4RReplayManager::instance();
    const int goalFrame = K4RReplayManager::data().goalFrame;
    // With goalFrame 120 the crowd cheers from frame 121, and stops if the replay goes back before
    // it. A goalFrame of 0 or less never cheers.
    return replay && goalFrame > 0 && replay->currentFrame() >= goalFrame + 1;
}

void TestCrowd::update() {
    const bool goal = goalState();
    // The texture is set only when the state flips, not on every frame.
    if (goal == _isGoal) return;
    _isGoal = goal;
    if (crowdMat) crowdMat->setMainTexture(goal ? goalTex : normalTex);
}

void CorwdRot::start() {
    offset = engine::Random::Range(0.0f, 10.0f);
}
