#pragma once

// Skill experience of each foot; the *Exp fields are the old curve, kept only until converted.
struct K4RSkillVO {
    static constexpr const char* xmlName = "K4RSkillVO";

    int leftFootExp = 0;
    int rightFootExp = 0;
    int leftFootExpNew = 0;
    int rightFootExpNew = 0;
    int headSkillExp = 0;

    template <class V, class Self>
    static void fields(V& v, Self& s) {
        v.field(1, "leftFootExp", s.leftFootExp);
        v.field(2, "rightFootExp", s.rightFootExp);
        v.field(3, "leftFootExpNew", s.leftFootExpNew);
        v.field(4, "rightFootExpNew", s.rightFootExpNew);
        v.field(5, "headSkillExp", s.headSkillExp);
    }
    bool operator==(const K4RSkillVO&) const = default;
};
