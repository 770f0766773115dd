#pragma once
// The run of a form: the loop that a button's click handler runs while
// events go on. One per form; a run of the same form never nests in another.
//
//   void frmX::cmdStart_Click() {
//     Laeufe.Starte(Laufsteuerung::Umschalten, [this] {
//       while (...) { Schritt(); if (!Laeufe.Weiter()) return; }
//     });
//   }
#include <functional>

class Form;

class Laufsteuerung {
 public:
  // What a press does while a run of the form is active.
  enum Regel {
    Umschalten,  // start/stop button: the second press stops the run
    Ignorieren,  // the second press does nothing
    Neustart,    // the run ends at its next test, then this press's run starts afresh
  };
  // Whether hiding the form ends the run (unloading and the program end always do).
  enum Verbergen { LaeuftVerborgenWeiter, EndetBeimVerbergen };

  explicit Laufsteuerung(const Form& form) : form_(form) {}
  Laufsteuerung(const Laufsteuerung&) = delete;
  Laufsteuerung& operator=(const Laufsteuerung&) = delete;

  // Runs 'lauf' now when no run is active and returns when it (and any
  // restart asked for meanwhile) has ended; otherwise acts by 'regel'. A
  // restart of a run that ends on hiding is dropped when the form is hidden.
  void Starte(Regel regel, std::function<void()> lauf, Verbergen verbergen = LaeuftVerborgenWeiter);

  // A run is active (it may be stopped and not yet unwound).
  bool Aktiv() const { return aktiv_; }
  // The active run leaves at its next test; a pending restart is dropped.
  // A pause click that came while nothing ran is taken back: the next
  // Umschalten press starts the run.
  void Stopp();
  // Called by a run that owns state no other run may touch: until it ends,
  // a Neustart press does nothing (a stop still ends it).
  void NeustartsAbweisen();

  // The pause on the run's own start/stop state (a click on a picture pauses
  // the animation that "&Start/Stop" runs): a click during the run waits,
  // sleeping, until the next such click, which lets the run go on where it
  // stood. The pause ends too when the run is stopped or restarted, or the
  // form is hidden or unloaded; the run then counts as stopped. As the two
  // share one state, a click while no run is active makes the next
  // Umschalten press only take it back: that press starts nothing.
  void PauseKlick();
  bool Pausiert() const { return pausiert_; }

  // The pump-and-test step: lets pending events run once (through the pump
  // seam), then tells whether the loop may go on.
  bool Weiter();
  // The same for a loop that polls: sleeps until an event comes or
  // 'millisekunden' have passed, then tells whether the loop may go on.
  bool WeiterSchlafend(int millisekunden);
  // The same at a steady rate: lets events run as they come (sleeping between
  // them) until 'millisekunden' have passed since the call, so that the
  // events of the loop's own drawing do not make it poll faster. Under the
  // test's pump it pumps once.
  bool WeiterImTakt(int millisekunden);
  // The test alone: the form is loaded (and shown where the run ends on
  // hiding) and the run has not been stopped.
  bool DarfWeiter() const;
  // The form's half of the test, for waits (a stop does not shorten a wait).
  bool FormBleibt() const;

 private:
  const Form& form_;
  bool aktiv_ = false;
  bool gestoppt_ = false;
  bool gesperrt_ = false;
  bool pausiert_ = false;
  bool freigegeben_ = false;  // a pause click came while no run was active
  Verbergen verbergen_ = LaeuftVerborgenWeiter;
  std::function<void()> neustart_;
  Verbergen neustartVerbergen_ = LaeuftVerborgenWeiter;
};
