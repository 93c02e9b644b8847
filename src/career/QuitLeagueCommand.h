#pragma once

// Ends the running career in memory: the session, the energy controller, the events, free-kick and
// training managers go, and so does the current record. Changes a failed save left in memory are never
// dropped: they are written first, and when that fails again nothing ends and the command says so.
class QuitLeagueCommand {
public:
    // False, with the career still running, when its unsaved changes could not be written.
    bool excute();
};
