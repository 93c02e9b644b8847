#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/NameIndex.h"
#include "engine/animation/Skeleton.h"

namespace engine {

// The skeleton and the clips of one body kind, read from one asset file (assets/anim/*.xml):
//
//   <animationSet>
//     <skeleton root="Armature">
//       <bone name="body.down" pos="0 0.95 0"/>            rest pose: pos, and rot or euler
//       <bone name="spine" parent="body.down" pos="0 0.1 0"/>
//       <marker name="ShoesBottom" bone="foot.L" pos="0 -0.06 0.05"/>
//     </skeleton>
//     <clip name="Idle" length="2" loop="true">           keyframe tables ...
//       <track bone="spine">
//         <key t="0" rot="0 0 0 1"/>  <key t="1" pos="0 0.1 0" euler="5 0 0" ease="linear"/>
//       </track>
//       <event t="0.3" name="contact"/>
//     </clip>
//     <clip name="Run" length="0.7" loop="true">           ... or parametric key poses
//       <pose t="0" ease="inOutSine">  <bone name="thigh.L" euler="-30 0 0"/>  </pose>
//     </clip>
//   </animationSet>
//
// Times are seconds within [0, length]. A pose holds every bone it names; a bone a pose leaves out takes
// its rest pose there. A clip has tracks or poses, not both.
class AnimationSet {
public:
    AnimationSet(std::string path, Skeleton skeleton, std::vector<AnimationClip> clips);

    // Null, with an error per problem naming the path, when the text is not a valid set.
    static std::shared_ptr<AnimationSet> parse(std::string_view xml, std::string_view path);

    const std::string& path() const { return path_; }
    const Skeleton& skeleton() const { return skeleton_; }
    const std::vector<AnimationClip>& clips() const { return clips_; }
    const AnimationClip* findClip(std::string_view name) const;

private:
    std::string path_;
    Skeleton skeleton_;
    std::vector<AnimationClip> clips_;
    NameIndex clipIndex_;
};

}  // namespace engine
