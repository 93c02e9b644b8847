/*
 * Builds clip definitions from pose names and frame counts, so the rig tables need not spell out
 * every key. Looping clips end on their first pose, and one-shot clips may carry a contact event.
 * The sided and strike builders both go through the one-shot builder. Pose names are only stored
 * here and are looked up when the set is written.
 */
#include "ClipKit.h"

#include "AnimWriter.h"

namespace animgen {
namespace {

// Frames after the contact, or 0.2, 0.4 and 0.7 s at 60 frames a second.
constexpr int kFollow = 12;
constexpr int kLand = 24;
constexpr int kSettle = 42;
// A running strike covers this much ground per frame of its run-up (about 3.6 m/s).
constexpr float kRunUpPerFrame = 0.06f;

}  // namespace

// Spreads the poses evenly: four over 30 frames stand at 0, 7, 15 and 22, with the first again at
// 30. The list must not be empty.
ClipDef cycle(std::string name, int frames, const std::vector<std::string>& poses) {
    ClipDef c{std::move(name), true, frames, {}, {}};
    int n = static_cast<int>(poses.size());
    for (int i = 0; i < n; ++i)
        c.poses.push_back({frames * i / n, poses[static_cast<std::size_t>(i)]});
    c.poses.push_back({frames, poses.front()});
    return c;
}

ClipDef gait(std::string name, int frames, const std::string& contact, const std::string& pass) {
    int half = frames / 2;
    return {std::move(name),
            true,
            frames,
            {{0, contact},
             {half / 2, pass},
             {half, contact, true},
             {half + (frames - half) / 2, pass, true},
             {frames, contact}},
            {}};
}

ClipDef once(std::string name, int frames, std::vector<PoseAt> poses, int contact) {
    ClipDef c{std::move(name), false, frames, std::move(poses), {}};
    // A negative contact means no event.
    if (contact >= 0) c.events.push_back({contact, "contact"});
    return c;
}

void sides(std::vector<ClipDef>& out, const std::string& name, int frames, std::vector<PoseAt> poses,
           int contact) {
    // Built first because the left clip is a mirrored copy of it; only then is it moved into the
    // list.
    ClipDef right = once(name + "_R", frames, std::move(poses), contact);
    out.push_back(mirrored(right, name + "_L"));
    out.push_back(std::move(right));
}

ClipDef strike(std::string name, int contact, const StrikeKind& kind, bool running) {
    Vector3 runUp{0, 0, running ? kRunUpPerFrame * static_cast<float>(contact) : 0.0f};
    std::vector<PoseAt> p;
    if (contact > 0) {
        // From the run the left foot is landing with the right leg drawn back: the back swing itself.
        if (running) {
            p.push_back({0, "RunContact", true});
        } else {
            p.push_back({0, "Stand"});
            // With a contact of 4 the back swing falls on frame 2, clear of both neighbours.
            if (!kind.back.empty() && contact >= 4)
                p.push_back({contact * 3 / 5, kind.back, false, Ease::InCubic});
        }
    }
    // The later poses keep the run-up too, or the body would slide back after the hit. A contact
    // at frame 10 gives 0.6 forward.
    p.push_back({contact, kind.hit, false, Ease::OutQuart, runUp});
    p.push_back({contact + kFollow, kind.follow, false, Ease::InOutSine, runUp});
    p.push_back({contact + kLand, kind.land, false, Ease::InOutSine, runUp});
    p.push_back({contact + kSettle, "Stand", false, Ease::InOutSine, runUp + kind.end});
    return once(std::move(name), contact + kSettle, std::move(p), contact);
}

}  // namespace animgen
