#pragma once
#include "ai/keeper/BaseKeeperAI.h"

// Back on his feet after a save: waits until he has settled, then goes on to the reactions when the kick
// is decided, or home: at once with no reaction delay when the ball lies loose near him, otherwise once he
// faces it, watching it meanwhile for a reflex save.
class KeeperRestoreAI : public BaseKeeperAI {
public:
    void init() override;
    void update() override { checkPaused(); }
    void onReplace() override;

    // Home at once: the ball loose in the box behind him or within 6.5 m, nobody dribbling or receiving.
    bool reactNow() const;

private:
    engine::Routine dcc();
    engine::Routine setToKeeperAI();
    bool checkUrgentSave();
};
