// The scripted levels ("leveldata"), loaded by asset path.
#include "FuzzSupport.h"
#include "levelgen/LevelConfProxy.h"

namespace fuzz {

void fuzzLevelData(Bytes bytes) {
    quietLog();
    writeFuzzAsset("leveldata", asText(bytes));
    LevelConfProxy::reset();
    const LevelConfProxy& levels = LevelConfProxy::instance();
    for (int level = -1; level <= levels.maxLevels() + 1; ++level)
        levels.getDataByLevel(level);
    LevelConfProxy::stringToVec3(asText(bytes));
    LevelConfProxy::reset();
}

}  // namespace fuzz
