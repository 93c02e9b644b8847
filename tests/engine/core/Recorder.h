/*
 * Test doubles that turn engine hook calls into text, so a test can compare the order of a whole
 * frame with a list of strings. The component and the system append to one shared journal as the
 * engine calls them, which makes their lines interleave in call order. Component lines carry a
 * label that tells instances apart; system lines are bare words.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

// Writes every hook it receives into a shared journal as "label.hook". Declare it before the world: the
// world's teardown still calls hooks.
struct Journal {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
    bool has(const std::string& s) const;
    int indexOf(const std::string& s) const;
    void clear() { lines.clear(); }
};

inline bool Journal::has(const std::string& s) const {
    return indexOf(s) >= 0;
}
// First equal line, so a hook that ran in several frames reports its earliest call. An absent line
// gives -1, which is smaller than any real index.
inline int Journal::indexOf(const std::string& s) const {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == s) return static_cast<int>(i);
    }
    return -1;
}

class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string label, bool withFixed = false)
        : journal_(journal), label_(std::move(label)), withFixed_(withFixed) {}
    void awake() override { rec("awake"); }
    void onEnable() override { rec("onEnable"); }
    void start() override { rec("start"); }
    // Opt-in, because the number of fixed steps varies from frame to frame and would clutter exact
    // lists.
    void fixedUpdate() override {
        if (withFixed_) rec("fixedUpdate");
    }
    void update() override { rec("update"); }
    void lateUpdate() override { rec("lateUpdate"); }
    void onDisable() override { rec("onDisable"); }
    void onDestroy() override { rec("onDestroy"); }

protected:
    void rec(const std::string& hook) { journal_.add(label_ + "." + hook); }
    Journal& journal_;
    std::string label_;
    bool withFixed_;
};

// Records the physics steps between fixedUpdates and updates.
class StepRecorder : public engine::System {
public:
    explicit StepRecorder(Journal& journal) : journal_(journal) {}
    void readInput() override { journal_.add("input"); }
    void fixedStep(float) override { journal_.add("physics"); }
    void draw() override { journal_.add("draw"); }

private:
    Journal& journal_;
};
