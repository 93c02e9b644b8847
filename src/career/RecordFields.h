#pragma once
#include <concepts>

// A record whose fields are listed once, for every format that stores it:
//
//   template <class V, class Self> static void fields(V& v, Self& s) { v.field(1, "goals", s.goals); ... }
//
// Self is the record or the const record, so one list serves writers and readers. The numbers are the
// stored tags: never reuse or renumber one; a new field takes the next number. The names are the XML
// element names.
template <class R>
concept FieldRecord = requires {
    { R::xmlName } -> std::convertible_to<const char*>;
};
