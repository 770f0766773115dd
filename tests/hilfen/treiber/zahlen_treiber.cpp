// Starts the program named by the environment variable PROGRAMM with its
// start form as its main does, drives it to numbers it computes and shows,
// prints the shown texts and closes the start window. The clock is fixed (and
// with it the random seed), so that every run prints the same.
//
// Output: a first line "Dezimalzeichen", tab, the C library's decimal point
// and the user's (Qt's system locale); then one line per shown text line:
// a name, a tab, "=" where the number rule uses the user's separator or "."
// where it always uses a point, a tab and the text.
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>
#include <QTimeZone>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>

#include "Divuru/frmDivuru.h"
#include "Drallrad/frmDrallrad.h"
#include "Feldkino/Form1.h"
#include "Funktakt/Funktakt.h"
#include "Kernschwund/Kernschwund.h"
#include "Ladekette/Form1.h"
#include "Regenzahl/Form1.h"
#include "Rovodi/Rovodi.h"
#include "Rovoru/Rovoru.h"
#include "Sprungtopf/Form1.h"
#include "Termleiter/Termleiter.h"
#include "Termleiter/frmH_Atom.h"
#include "Termleiter/frmOszillator.h"
#include "Treiber.h"
#include "Uhr.h"
#include "Wogenbund/Form1.h"
#include "Zaviv/Form1.h"
#include "Zeve/Form1.h"
#include "Zuradazerur/frmMenue.h"
#include "Zuradazerur/frmPeriode.h"

namespace {

void Ausgabe(const QString& zeile) {
  std::fputs(zeile.toUtf8().constData(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Each line of a shown text; 'art' '=' or '.' as above.
void Zeige(const QString& name, const QString& text, char art = '=') {
  for (const QString& z : text.split(QRegularExpression(QStringLiteral("\r?\n"))))
    Ausgabe(name + QLatin1Char('\t') + QLatin1Char(art) + QLatin1Char('\t') + z);
}

// The texts printed into a surface since the last call.
void ZeigeGedruckt(const QString& name, Zeichenflaeche* p) {
  for (const Zeichenoperation& op : p->Aufzeichnung())
    if (op.art == Zeichenoperation::Text) Zeige(name, op.text);
  p->AufzeichnungLeeren();
}

// Treiber::Starte, printing first the separators in force once the
// application has set the C library's locale from the environment.
template <class F, class... Args>
int Starte(int& argc, char** argv, const char* programm, std::function<void(F*)> los, Args&&... args) {
  return Treiber::Starte<F>(
      argc, argv, programm,
      [los](F* f) {
        Ausgabe(QStringLiteral("Dezimalzeichen\t") + QString::fromLatin1(std::localeconv()->decimal_point) +
                QLatin1Char('\t') + QLocale().decimalPoint());
        los(f);
      },
      std::forward<Args>(args)...);
}

// Presses a menu button; 'darin' runs while its form is shown modally.
void Besuche(Form* menue, Schaltflaeche* knopf, std::function<void()> darin) {
  Treiber::Nach(30, menue, std::move(darin));
  knopf->click();
}

// 'dann' once 'fertig' holds, asked every 20 ms.
template <class F>
void Sobald(F* form, std::function<bool()> fertig, std::function<void()> dann) {
  if (fertig()) {
    dann();
    return;
  }
  Treiber::Nach(20, form, [form, fertig, dann] { Sobald(form, fertig, dann); });
}

// The clock of every run; in UTC, so that a seed from it is the same in every time zone.
const QDateTime Mittag(QDate(2026, 12, 31), QTime(12, 0), QTimeZone::utc());

// The period table at 1 m, then the labels and the table after the bar moves
// to 1.1 m; both programs build the same form.
template <class Menue>
int Pendelperiode(int& argc, char** argv, const char* programm, Schaltflaeche* Menue::*knopf) {
  return Starte<Menue>(argc, argv, programm, [knopf](Menue* m) {
    Besuche(m, m->*knopf, [m] {
      auto* f = FormInstanz<Zuradazerur::frmPeriode>();
      Zeige(QStringLiteral("lblTabelle"), f->lblTabelle->Caption());
      f->HScroll1->setValue(110);
      Zeige(QStringLiteral("lblLaenge"), f->lblLaenge->Caption());
      Zeige(QStringLiteral("lblPeriode"), f->lblPeriode->Caption());
      Zeige(QStringLiteral("lblTabelle nach HScroll1"), f->lblTabelle->Caption());
      m->close();
    });
  });
}

int DrallradLauf(int& argc, char** argv) {
  using F = Drallrad::frmDrallrad;
  return Starte<F>(
      argc, argv, "Drallrad",
      [](F* f) {
        // The texts as typed, with the comma that the boxes let through.
        f->txtPhi0->setText(QStringLiteral("49,5"));
        f->txtDelta->setText(QStringLiteral("0,35"));
        f->Picture1->Aufzeichnen(true);
        f->cmdVergleich->click();
        ZeigeGedruckt(QStringLiteral("Picture1"), f->Picture1);
        f->close();
      },
      false);
}

int FunktaktLauf(int& argc, char** argv) {
  // Second 0 of a minute, then its second 59, then the clock stands: the
  // loop is in step and shows the same date line at every pass.
  Uhr::SetzeUhr([k = 0]() mutable { return Mittag.addSecs(59 * std::min(k++, 2)); });
  using F = Funktakt::Funktakt;
  return Starte<F>(argc, argv, "Funktakt", [](F* f) {
    const QString vorher = f->Label1->Caption();
    Sobald(
        f,
        [f, vorher] {
          return f->Label1->Caption() != vorher && !f->Label1->Caption().startsWith(QStringLiteral("Die Synchron"));
        },
        [f] {
          Zeige(QStringLiteral("Label1"), f->Label1->Caption());
          f->close();
        });
    f->cmdStart->click();
  });
}

int FeldkinoLauf(int& argc, char** argv) {
  using F = Feldkino::Form1;
  return Starte<F>(argc, argv, "Feldkino", [](F* f) {
    f->Picture1->Aufzeichnen(true);
    for (int i = 0; i < 5; ++i) {
      f->Picture1->AufzeichnungLeeren();
      f->cmdStart->click();
    }
    Zeige(QStringLiteral("Text1"), f->Text1->Text());
    ZeigeGedruckt(QStringLiteral("Picture1"), f->Picture1);
    f->close();
  });
}

int LadeketteLauf(int& argc, char** argv) {
  using F = Ladekette::Form1;
  return Starte<F>(argc, argv, "Ladekette", [](F* f) {
    f->VScroll1->setValue(11);
    Zeige(QStringLiteral("Label2"), f->Label2->Caption());
    f->close();
  });
}

int ZeveLauf(int& argc, char** argv) {
  using F = Zeve::Form1;
  return Starte<F>(argc, argv, "Zeve", [](F* f) {
    f->cmdAnfang->click();
    f->VScroll1->setValue(15);
    f->HScroll2->setValue(10);
    f->VScroll2->setValue(25);
    f->VScroll3->setValue(7);
    for (Bezeichnung* l : {f->Label4, f->Label3, f->Label5, f->Label8}) Zeige(QStringLiteral("Werte"), l->Caption());
    // The throw runs to its landing inside the press.
    f->cmdStart->click();
    Zeige(QStringLiteral("Label7"), f->Label7->Caption());
    f->cmdAnalytisch->click();
    Zeige(QStringLiteral("Label10"), f->Label10->Caption());
    f->close();
  });
}

int SprungtopfLauf(int& argc, char** argv) {
  using F = Sprungtopf::Form1;
  return Starte<F>(argc, argv, "Sprungtopf", [](F* f) {
    for (int i = 0; i < 7; ++i) f->Command1->click();
    for (Bezeichnung* l : {f->Label17, f->Label18, f->Label25}) Zeige(QStringLiteral("Mittelwerte"), l->Caption());
    f->close();
  });
}

int KernschwundLauf(int& argc, char** argv) {
  // 10 ms a reading (the seed among them): the 60 s recording takes 6000 passes.
  Uhr::SetzeUhr([k = 0]() mutable { return Mittag.addMSecs(10 * k++); });
  using F = Kernschwund::Kernschwund;
  return Starte<F>(argc, argv, "Kernschwund", [](F* f) {
    // The recording runs to its end inside the press.
    f->cmdStart->click();
    Zeige(QStringLiteral("Label3"), f->Label3->Caption());
    Zeige(QStringLiteral("Label5"), f->Label5->Caption());
    f->close();
  });
}

int RegenzahlLauf(int& argc, char** argv) {
  Uhr::SetzeUhr([] { return Mittag; });  // the seed of every run
  using F = Regenzahl::Form1;
  return Starte<F>(argc, argv, "Regenzahl", [](F* f) {
    f->Picture1->Aufzeichnen(true);
    // The drops drawn: one red point each.
    const auto lauf = [f](const QString& eingabe) {
      if (!eingabe.isEmpty()) f->Text1->setText(eingabe);
      f->Picture1->AufzeichnungLeeren();
      f->Command1->click();
      int tropfen = 0;
      for (const Zeichenoperation& op : f->Picture1->Aufzeichnung()) tropfen += op.art == Zeichenoperation::Punkt;
      const QString name = QStringLiteral("N \"") + f->Text1->Text() + QStringLiteral("\"");
      Zeige(name + QStringLiteral(" Tropfen"), QString::number(tropfen));
      Zeige(name + QStringLiteral(" Label1"), f->Label1->Caption());
    };
    for (const char* eingabe : {"", "0.6", "3.5", "1000.6"}) lauf(QString::fromLatin1(eingabe));
    f->close();
  });
}

int TermleiterLauf(int& argc, char** argv) {
  using M = Termleiter::Termleiter;
  return Starte<M>(argc, argv, "Termleiter", [](M* m) {
    // The texts as typed, with the decimal point that the help asks for.
    const auto energien = [](auto* f, std::initializer_list<const char*> texte) {
      for (const char* t : texte) {
        f->Text1->setText(QString::fromLatin1(t));
        Zeige(QStringLiteral("Label1 \"") + QString::fromLatin1(t) + QStringLiteral("\""), f->Label1->Caption());
      }
      f->cmdEnde->click();
    };
    Besuche(m, m->Command1, [m, energien] {
      energien(FormInstanz<Termleiter::frmH_Atom>(), {"-13.608087", "0.1", "-2.5e1"});
      Treiber::Nach(30, m, [m, energien] {
        Besuche(m, m->Command2, [m, energien] {
          energien(FormInstanz<Termleiter::frmOszillator>(), {"2.5", "-0.75"});
          m->close();
        });
      });
    });
  });
}

int ZavivLauf(int& argc, char** argv) {
  using F = Zaviv::Form1;
  return Starte<F>(argc, argv, "Zaviv", [](F* f) {
    f->Picture1->Aufzeichnen(true);
    f->cmdSammellinse->click();
    ZeigeGedruckt(QStringLiteral("Picture1"), f->Picture1);
    // The object dragged from 1 m to 1.5 m before the lens, then recorded.
    for (float x = float(f->Objekt->X1()) - 50; x >= -1500; x -= 50) f->Picture1_MouseMove(1, 0, x, -50);
    f->Picture1_DblClick();
    Zeige(QStringLiteral("Label2"), f->Label2->Caption());
    f->cmdZerstreuungslinse->click();
    f->Picture1_DblClick();
    Zeige(QStringLiteral("Label2"), f->Label2->Caption());
    f->close();
  });
}

int RovodiLauf(int& argc, char** argv) {
  using F = Rovodi::Rovodi;
  return Starte<F>(argc, argv, "Rovodi", [](F* f) {
    f->HScrollLambda->setValue(5461);
    for (Bezeichnung* l : {f->LabelLambda, f->Label3, f->Label4, f->Label5, f->Label6})
      Zeige(QStringLiteral("Werte"), l->Caption());
    f->close();
  });
}

int RovoruLauf(int& argc, char** argv) {
  Uhr::SetzeUhr([] { return Mittag; });  // the seed at load
  using F = Rovoru::Rovoru;
  return Starte<F>(argc, argv, "Rovoru", [](F* f) {
    f->Command1->click();
    f->Command3->click();
    for (Bezeichnung* l : {f->Label2, f->Label3, f->Label4}) Zeige(QStringLiteral("Scheibe"), l->Caption());
    // The leading-blank conversion: a point in every locale.
    Zeige(QStringLiteral("Label5"), f->Label5->Caption(), '.');
    f->close();
  });
}

int WogenbundLauf(int& argc, char** argv) {
  using F = Wogenbund::Form1;
  return Starte<F>(argc, argv, "Wogenbund", [](F* f) {
    f->HScrollP->setValue(5);
    f->Picture2_MouseMove(1, 0, 400, 0);
    for (Bezeichnung* l : {f->Label3, f->Label5, f->Label6}) Zeige(QStringLiteral("Werte"), l->Caption());
    f->close();
  });
}

int ZuradazerurLauf(int& argc, char** argv) {
  return Pendelperiode<Zuradazerur::frmMenue>(argc, argv, "Zuradazerur", &Zuradazerur::frmMenue::cmdPeriode);
}

int DivuruLauf(int& argc, char** argv) {
  return Pendelperiode<Divuru::frmDivuru>(argc, argv, "Divuru", &Divuru::frmDivuru::cmdPendPer);
}

}  // namespace

int main(int argc, char** argv) {
  const struct {
    const char* name;
    int (*lauf)(int&, char**);
  } programme[] = {{"Zuradazerur", ZuradazerurLauf},
                   {"Divuru", DivuruLauf},
                   {"Drallrad", DrallradLauf},
                   {"Funktakt", FunktaktLauf},
                   {"Feldkino", FeldkinoLauf},
                   {"Ladekette", LadeketteLauf},
                   {"Zeve", ZeveLauf},
                   {"Sprungtopf", SprungtopfLauf},
                   {"Kernschwund", KernschwundLauf},
                   {"Regenzahl", RegenzahlLauf},
                   {"Termleiter", TermleiterLauf},
                   {"Zaviv", ZavivLauf},
                   {"Rovodi", RovodiLauf},
                   {"Rovoru", RovoruLauf},
                   {"Wogenbund", WogenbundLauf}};
  const QByteArray programm = qgetenv("PROGRAMM");
  for (const auto& p : programme)
    if (programm == p.name) return p.lauf(argc, argv);
  std::fputs("PROGRAMM names no program\n", stderr);
  return 2;
}
