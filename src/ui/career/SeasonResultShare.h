#pragma once
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

// The season-end screens' share: the result line and the store link, with the picture on iOS.
void shareSeasonResult(bool champion, const std::string& teamName, const std::string& competitionName,
                       const std::shared_ptr<engine::Texture2D>& picture);
