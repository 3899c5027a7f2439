#pragma once

#include <functional>

// Asks, over the page and whatever else is shown, whether to leave the game, and calls `leave` on a yes. The back key
// answers no, as it does to the phone's own panels.
void AskToLeave(std::function<void()> leave);
