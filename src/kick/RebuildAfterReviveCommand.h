#pragma once

// After the revive rewind: the same kick built again in place, the player-distance status, the
// recording and the referee started afresh, and the session made playable.
class RebuildAfterReviveCommand {
public:
    void excute();
};
