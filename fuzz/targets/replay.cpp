// Saved replays: the XML reader alone, and a whole file (gzip around the XML) as the store reads it.
#include "FuzzSupport.h"
#include "replay/K4RReplayCookie.h"
#include "replay/ReplayXml.h"

namespace fuzz {

void fuzzReplayXml(Bytes bytes) {
    quietLog();
    std::string error;
    std::optional<FullReplayData> replay = ReplayXml::read(asText(bytes), error);
    fuzzCheck(replay.has_value() == error.empty(), "a replay read with an error, or refused without one");
    if (!replay) return;
    const std::string saved = ReplayXml::write(*replay);
    std::optional<FullReplayData> again = ReplayXml::read(saved, error);
    fuzzCheck(again.has_value(), "a replay that was read cannot be read once written again");
    fuzzCheck(ReplayXml::write(*again) == saved, "a replay changes through a write");
}

void fuzzReplayFile(Bytes bytes) {
    quietLog();
    std::optional<FullReplayData> replay = K4RReplayCookie::fromFileBytes(asText(bytes), "fuzz input");
    if (replay) fuzzCheck(replay->data && !replay->data->frames.empty(), "a replay without frames was read");
    SimpleReplayData name(std::string(asText(bytes).substr(0, 256)));
    fuzzCheck(!name.wellFormed() || (name.slot >= 0 && name.slot <= 2), "a name's slot out of range");
}

}  // namespace fuzz
