#pragma once

// Match items owned: an item id of the item table and how many.
struct K4RItemVO {
    static constexpr const char* xmlName = "K4RItemVO";

    int id = 0;
    int num = 0;

    template <class V, class Self>
    static void fields(V& v, Self& s) {
        v.field(1, "id", s.id);
        v.field(2, "num", s.num);
    }
    bool operator==(const K4RItemVO&) const = default;
};
