#pragma once

// A talent the career has unlocked, and whether it was obtained.
struct K4RTalentStatusVO {
    static constexpr const char* xmlName = "K4RTalentStatusVO";

    int id = 0;
    bool Obtained = false;

    template <class V, class Self>
    static void fields(V& v, Self& s) {
        v.field(1, "id", s.id);
        v.field(2, "Obtained", s.Obtained);
    }
    bool operator==(const K4RTalentStatusVO&) const = default;
};
