#pragma once
// Base class of every form: load on first display, screen-relative layout,
// modal display, hide, unload, and handlers that are guarded so that an
// unloaded form is destroyed only after every handler of it has returned.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "Laufsteuerung.h"

class Zeitgeber;

class Form : public QWidget {
  Q_OBJECT
 public:
  Form();
  ~Form() override;

  // Loads the form (runs Form_Load once) without showing it.
  void Laden();
  // Shows the form without waiting (start forms).
  void Show();
  // Shows the form modally: returns when it is hidden or unloaded.
  void ZeigeModal();
  void Hide();
  // Unload: the form hides, its timers stop, its loops and waits end at their
  // next pump; a form owned by the runtime is destroyed once no handler of it
  // runs any more. The start form's unload ends the program.
  void Unload();

  bool Geladen() const;  // loaded (false after Unload or at program end)
  bool Aktiv() const;    // loaded and shown
  bool Entladen() const { return entladen_; }

  // Marks the form as the program's start form: closing or unloading it ends the program.
  void AlsStartform();
  // The runtime owns the form and destroys it after unloading.
  void VomLaufzeitBesessen();

  // Screen size in twips as read by the last Bildschirmlayout.
  std::int64_t SW = 0, SH = 0;

  // The large-screen test on SW with the form's own threshold: large from it
  // on (Ab: SW >= schwelle) or only above it (Ueber: SW > schwelle).
  enum Schwelle { Ab, Ueber };
  bool GrosserBildschirm(std::int64_t schwelle, Schwelle vergleich) const {
    return vergleich == Ab ? SW >= schwelle : SW > schwelle;
  }

  // The form's run: started by its buttons, tested after every pump.
  Laufsteuerung Laeufe{*this};

  // The delay procedure and its variants (Warten.h), ended with the form;
  // each returns whether the run may go on: `if (!warten(n)) return;`.
  bool warten(std::int64_t n) const;
  bool wartenEinmalPumpen(std::int64_t n) const;
  bool wartenAbEins(std::int64_t n) const;
  bool wartenAbEinsImLauf(std::int64_t n) const;
  bool wartenBis(const bool& flag) const;
  bool wartenAufTakt(Zeitgeber& timer) const;

  // Fixed single border without minimise and maximise buttons (FesterRahmen.cpp);
  // set in the constructor, the window is still maximised at load.
  void setFesterRahmen();

  // Window caption.
  void setCaption(const QString& text) { setWindowTitle(text); }
  QString Caption() const { return windowTitle(); }

 protected:
  virtual void Form_Load() {}

  // Maximises the window (also without a window manager) and reads SW, SH.
  void Bildschirmlayout();
  // Layout helpers in the container's units (twips on the form).
  void Zentriert(QWidget* w, double oben);                     // left = (SW - width) / 2
  void RechtsBuendig(QWidget* w, double rechts, double oben);  // right edge at 'rechts'
  void Platziere(QWidget* w, double links, double oben);

  // Connects a signal to a handler of this form; the handler runs guarded.
  template <class Sender, class Signal, class Handler>
  void verbinde(Sender* sender, Signal signal, Handler handler) {
    connect(sender, signal, this, Bewacht(handler));
  }

  // Keeps the form alive while a handler of it runs.
  class Wache {
   public:
    explicit Wache(Form& f);
    ~Wache();
    Wache(const Wache&) = delete;
    Wache& operator=(const Wache&) = delete;

   private:
    QPointer<Form> form_;
  };

  void closeEvent(QCloseEvent* e) override;
  // A modal form that hides gives the keyboard focus back to the window that showed it.
  void hideEvent(QHideEvent* e) override;

 private:
  template <class Handler>
  auto Bewacht(Handler h) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return BewachtMember(h);
    } else {
      return [this, h](auto&&... a) {
        Wache w(*this);
        if constexpr (std::is_invocable_v<Handler, decltype(a)...>)
          h(std::forward<decltype(a)>(a)...);
        else
          h();
      };
    }
  }
  template <class Obj, class... Args>
  auto BewachtMember(void (Obj::*h)(Args...)) {
    return [this, h](Args... a) {
      Wache w(*this);
      (static_cast<Obj*>(this)->*h)(std::forward<Args>(a)...);
    };
  }

  void PruefeLoeschung();

  bool geladen_ = false;
  bool entladen_ = false;
  bool startform_ = false;
  bool besessen_ = false;
  int modalTiefe_ = 0;
  QPointer<QWidget> aufrufer_;  // the active window when the form was shown modally
  int laufendeHandler_ = 0;
};

// A menu button shows its form modally; one loaded instance per form class,
// created afresh after it was unloaded.
template <class F, class... Args>
F* FormInstanz(Args&&... args) {
  static QPointer<F> instanz;
  if (!instanz || instanz->Entladen()) {
    instanz = new F(std::forward<Args>(args)...);
    instanz->VomLaufzeitBesessen();
  }
  return instanz.data();
}

template <class F, class... Args>
void MenueAufruf(Args&&... args) {
  QPointer<F> f = FormInstanz<F>(std::forward<Args>(args)...);
  f->ZeigeModal();
}
