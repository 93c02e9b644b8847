#pragma once

// Hands the kick's commands down to the AI states (KickCommands).
void registerKickCommands();
