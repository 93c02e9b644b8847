#pragma once
#include <cstddef>

// How large a stored career record and a stored history may be. The readers refuse anything larger as
// damaged, so the writers refuse to store it: every record a save accepts reads back as it was.
struct RecordLimits {
    static constexpr std::size_t MAX_LIST_COUNT = 1u << 16;  // items of one list
    static constexpr std::size_t MAX_TEXT_BYTES = 1u << 20;  // bytes of one text
    static constexpr std::size_t MAX_SLOT_BYTES = 4u << 20;  // a whole slot file, header included
    static constexpr std::size_t MAX_HISTORY_BYTES = 4u << 20;
};
