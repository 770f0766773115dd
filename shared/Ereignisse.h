#pragma once
// The event pump and the end of the program.

// Lets pending events run, nested in the caller, then returns. About a
// microsecond when nothing is pending. Does nothing once the program ends.
void DoEvents();

// Waits for the next events and lets them run (a pause that does not burn
// the processor); returns at once when the program ends.
void WarteAufEreignisse();

// The same, but returns after at most 'millisekunden' also when no event
// comes: a polling loop sleeps between its polls and leaves the core idle.
// 0 or less lets pending events run without sleeping.
void WarteAufEreignisseHoechstens(int millisekunden);

// Ends the program at once with exit status 0, also from inside nested
// loops: every loop and wait of every form ends at its next pump call.
void Programmende();

// True once Programmende has been called.
bool ProgrammEndet();

#include <functional>

namespace Ereignisse {
// The one pump that loops and waits call: DoEvents, or the test's stand-in.
void Pumpe();
// The sleeping pump of polling loops: WarteAufEreignisseHoechstens, or the
// test's stand-in (which then runs once, without sleeping).
void SchlafPumpe(int millisekunden);
// Test seam: the pump's stand-in (an empty function restores DoEvents).
void SetzePumpe(std::function<void()> pumpe);
// A stand-in is set (a loop that sleeps to a deadline then pumps once).
bool PumpeErsetzt();
// Test seam: forget a Programmende (tests call it in-process).
void ZuruecksetzenFuerTest();
}
