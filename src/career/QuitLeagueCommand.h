#pragma once

// Ends the running career in memory: the session goes, and so does the current record.
class QuitLeagueCommand {
public:
    void excute();
};
