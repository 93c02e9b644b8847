#pragma once

// The batched player models: the bodies of a kick merged into few meshes, cached across kicks of one
// match. A stand-in until batching is built: nothing is merged, so there is no cache to drop.
class BatchPlayer {
public:
    // Every match start drops the meshes of the previous match's players.
    static void clearCache() {}
};
