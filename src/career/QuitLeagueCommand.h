#pragma once

// Ends the running career in memory: the session, the energy controller, the events, free-kick and
// training managers go, and so does the current record. (The top bar, which the screens will bring, is
// not built yet.)
class QuitLeagueCommand {
public:
    void excute();
};
