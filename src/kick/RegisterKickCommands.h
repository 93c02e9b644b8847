#pragma once

// Hands the AI commands of the kick to the states that run them (KickCommands).
void registerKickCommands();
