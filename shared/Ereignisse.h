#pragma once
// The event pump and the end of the program.

// Lets pending events run, nested in the caller, then returns. About a
// microsecond when nothing is pending. Does nothing once the program ends.
void DoEvents();

// Waits for the next events and lets them run (a pause that does not burn
// the processor); returns at once when the program ends.
void WarteAufEreignisse();

// Ends the program at once with exit status 0, also from inside nested
// loops: every loop and wait of every form ends at its next pump call.
void Programmende();

// True once Programmende has been called.
bool ProgrammEndet();

namespace Ereignisse {
// Test seam: forget a Programmende (tests call it in-process).
void ZuruecksetzenFuerTest();
}
