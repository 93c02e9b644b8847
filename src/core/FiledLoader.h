#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The detailed pitch, made once and kept across scene loads. A stand-in until the stadium dressing is
// built: nothing makes the detailed pitch yet, so filed stays null and the cameras that show it skip it.
class FiledLoader {
public:
    static inline engine::Ref<engine::GameObject> filed;
};
