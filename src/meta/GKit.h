#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/PersistentSingleton.h"
#include "engine/graphics/Texture2D.h"

// The iPhone's share sheet: a text and an image. The callback hears whether the sheet opened (not
// whether the player shared), one frame later.
class GKit : public engine::PersistentSingleton<GKit> {
public:
    void share(const std::shared_ptr<engine::Texture2D>& screenshot, std::string_view title,
               std::function<void(bool)> cb);

    void update() override;

private:
    std::function<void()> afterFrame_;
    std::int64_t sharedAt_ = 0;
};
