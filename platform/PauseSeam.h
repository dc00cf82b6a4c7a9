#pragma once

#include <functional>

// Every deliberate pause of the program (a device that needs time between transactions)
// goes through PauseFor, so that tests can see the pauses in their order among the
// transactions instead of sitting through them.

// Waits `ms` milliseconds with the event loop running, as a transaction's reply wait
// does: the window stays drawn and what may run meanwhile is ruled by the operation in
// progress. A pause of 0 or less returns at once.
void PauseFor(int ms);

// Replaces how later pauses are made (tests record them); an empty handler restores the
// waiting one. Returns the handler in place before.
using PauseHandler = std::function<void(int ms)>;
PauseHandler SetPauseHandler(PauseHandler handler);
