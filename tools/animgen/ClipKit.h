#pragma once
// Clip shapes shared by the bodies' tables.
#include <string>
#include <vector>

#include "RigTables.h"

namespace animgen {

// A loop through the poses at even steps, back to the first.
ClipDef cycle(std::string name, int frames, const std::vector<std::string>& poses);
// A gait cycle: contact, passing, then both mirrored, back to the first contact.
ClipDef gait(std::string name, int frames, const std::string& contact, const std::string& pass);
// A played-once clip; contact >= 0 puts the "contact" event at that frame.
ClipDef once(std::string name, int frames, std::vector<PoseAt> poses, int contact = -1);
// The clip and its mirror image, named name + "_R" (as authored) and name + "_L".
void sides(std::vector<ClipDef>& out, const std::string& name, int frames, std::vector<PoseAt> poses,
           int contact = -1);

// How a strike is shaped: its poses around the contact, right foot.
struct StrikeKind {
    std::string back;    // the back swing; empty: none (a quick or running strike)
    std::string hit;     // at the contact frame
    std::string follow;  // 12 frames on
    std::string land;    // 24 frames on
    Vector3 end;         // where the body stands at the end, relative to where it started
};

// A strike from standing or from the run, right foot, contact at a whole 60 fps frame; the body stands
// at the end, moved by the kind's end offset (and the run-up).
ClipDef strike(std::string name, int contact, const StrikeKind& kind, bool running);

}  // namespace animgen
