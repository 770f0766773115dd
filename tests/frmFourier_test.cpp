// The Fourier form: a series order by order on "nächstes k", its labels,
// colours and drawn sum, clearing, hiding and a second series meanwhile.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include "Ereignisse.h"
#include "Farben.h"
#include "Formlader.h"
#include "Fourier.h"
#include "frmFourier.h"

using Divuru::frmFourier;
namespace F = Divuru::Fourier;

namespace {
struct Fourier : Formlader<frmFourier> {
  void Geladen() override { f->Picture1->Aufzeichnen(true); }
  // Presses a series button; at every wait 'beiWarten' runs (the order's
  // label as argument), then "nächstes k" is pressed unless it returns false.
  // The series waits when two pumps in a row find its order, drawing and
  // label unchanged and no press pending; after each call the next wait needs
  // two fresh pumps. So a lone pump between two drawings never counts, however
  // slow the machine.
  void Reihe(Schaltflaeche* knopf, const std::function<bool(const QString&)>& beiWarten) {
    using Zustand = std::tuple<int, std::size_t, QString>;
    Zustand vorher{-1, 0, QString()};
    Ereignisse::SetzePumpe([&] {
      QCoreApplication::processEvents();
      const Zustand jetzt{f->Ordnung, f->Picture1->Aufzeichnung().size(), f->lblOrdnung->Caption()};
      const bool wartet = jetzt == vorher && f->Laeufe.Aktiv() && !f->WeiterFlag;
      vorher = jetzt;
      if (!wartet) return;
      vorher = Zustand{-1, 0, QString()};
      if (beiWarten(f->lblOrdnung->Caption())) f->cmdWeiter->click();
    });
    knopf->click();
    Ereignisse::SetzePumpe({});
  }
  std::vector<QString> Durchlaufen(Schaltflaeche* knopf) {
    std::vector<QString> labels;
    Reihe(knopf, [&](const QString& l) {
      labels.push_back(l);
      return true;
    });
    return labels;
  }
  QColor Grau() const { return f->palette().color(QPalette::Window); }
  QColor Hintergrund(QWidget* w) const { return w->palette().color(w->backgroundRole()); }
};
}  // namespace

TEST_F(Fourier, LoadTextsAndEmptyOrder) {
  EXPECT_EQ(f->lblFormel->Caption().toStdString(),
            "Wählen Sie bitte die Funktion \nund rufen Sie die Oberwellen mit 'nächstes k' auf.");
  EXPECT_TRUE(f->lblOrdnung->Caption().isEmpty());
  EXPECT_FALSE(f->Halbwellenmodus);
  EXPECT_EQ(f->Label1->Caption().toStdString(), "FOURIER-Synthese");
  EXPECT_EQ(f->Bildbreite, 12285);  // inside 0.8 SW
  EXPECT_EQ(f->Bildhoehe, 7485);    // inside 0.65 SH
  EXPECT_TRUE(f->Picture1->Aufzeichnung().empty());
}

// Each order waits for its own press; the running sum equals the model's sum
// of all partial waves, and the lower half ends with that sum in colour 12.
TEST_F(Fourier, EachSeriesRunsItsOrdersAndDrawsTheFullSum) {
  struct Fall {
    Schaltflaeche* frmFourier::*knopf;
    F::Funktion funktion;
    std::size_t stufen;  // waits
    const char* formelanfang;
  } faelle[] = {
      {&frmFourier::cmdRechteck, F::Funktion::Rechteck, 10, "Die FOURIER-Reihe eines Rechtecks"},
      {&frmFourier::cmdDreieck, F::Funktion::Dreieck, 10, "Die FOURIER-Reihe eines Dreiecks"},
      {&frmFourier::cmdSaegezahn, F::Funktion::Saegezahn, 20, "Die FOURIER-Reihe eines Sägezahns"},
      {&frmFourier::cmdHalbwelle, F::Funktion::Halbwelle, 12, "Die FOURIER-Reihe einer Halbwelle"},
  };
  for (const Fall& c : faelle) {
    f->Picture1->AufzeichnungLeeren();
    bool cyan = true;
    std::vector<QString> labels;
    Reihe(f->*c.knopf, [&](const QString& l) {
      labels.push_back(l);
      cyan = cyan && Hintergrund(f->*c.knopf) == Palettenfarbe(11) && Hintergrund(f->cmdWeiter) == Palettenfarbe(11);
      return true;
    });
    ASSERT_EQ(labels.size(), c.stufen) << c.formelanfang;
    EXPECT_EQ(labels.front().toStdString(), c.funktion == F::Funktion::Halbwelle ? "k = 0" : "k = 1");
    EXPECT_EQ(labels.back().toStdString(), c.stufen == 10 ? "k = 19" : "k = 20");
    EXPECT_EQ(f->lblOrdnung->Caption().toStdString(), "Maximum ");
    EXPECT_TRUE(f->lblFormel->Caption().startsWith(QString::fromUtf8(c.formelanfang)));
    EXPECT_TRUE(cyan) << "the series' button and 'nächstes k' are light cyan while it waits";
    for (QWidget* b : {f->cmdRechteck, f->cmdDreieck, f->cmdSaegezahn, f->cmdHalbwelle, f->cmdWeiter})
      EXPECT_EQ(Hintergrund(b), Grau());
    // The sum against the model.
    const double H = double(f->Bildhoehe);
    F::Werte P{};
    double soll[F::Punkte + 1] = {};
    if (c.funktion == F::Funktion::Halbwelle)
      for (double& s : soll) s = F::Konstante(f->Bildhoehe);
    for (const F::Ordnung& o : F::Ordnungen(c.funktion, f->Bildhoehe)) {
      F::Partialwelle(o.k, o.Koeffizient, o.Kosinus, f->Bildbreite, P);
      for (int i = 0; i <= F::Punkte; ++i) soll[i] += P[i];
    }
    const Zeichnungen summe = Zeichnungen::Von(f->Picture1).Linien().Farbe(12).Stift(2);
    ASSERT_GE(summe.size(), std::size_t(F::Punkte + 1));
    for (int i = 0; i <= F::Punkte; ++i) {
      EXPECT_NEAR(f->Gesamtwerte[i], soll[i], 1e-2) << "i = " << i;
      const auto& op = summe[summe.size() - 1 - (F::Punkte - i)];
      ASSERT_NEAR(op.x2, F::X(i, f->Bildbreite), 1e-6);
      ASSERT_NEAR(op.y2, 3 * H / 4 - soll[i], 1e-2) << "i = " << i;
    }
  }
}

TEST_F(Fourier, FourthPartialWaveIsBlackAndTheConstantTermIsTwoLines) {
  std::vector<int> farben;
  Reihe(f->cmdSaegezahn, [&](const QString&) {
    farben.push_back(f->Farbe);
    return true;
  });
  ASSERT_EQ(farben.size(), 20u);
  EXPECT_EQ(farben[0], 12);
  EXPECT_EQ(farben[3], 0) << "black";
  EXPECT_EQ(farben[18], 0) << "black";

  // The half-wave's constant term: one line above each axis at 2/pi of A.
  const double H = double(f->Bildhoehe), c = 2 / 3.1416 * H / 10;
  f->Picture1->AufzeichnungLeeren();
  std::size_t oben = 0, unten = 0, alle = 0;
  Reihe(f->cmdHalbwelle, [&](const QString& l) {
    if (l == QStringLiteral("k = 0")) {
      const Zeichnungen z = Zeichnungen::Von(f->Picture1).Linien().Farbe(12).Stift(2);
      alle = z.size();
      for (const auto& op : z) {
        if (std::abs(op.y1 - (H / 4 - c)) < 1e-2 && std::abs(op.y2 - (H / 4 - c)) < 1e-2) ++oben;
        if (std::abs(op.y1 - (3 * H / 4 - c)) < 1e-2 && std::abs(op.y2 - (3 * H / 4 - c)) < 1e-2) ++unten;
      }
    }
    return true;
  });
  EXPECT_EQ(oben, std::size_t(F::Punkte + 1));
  EXPECT_EQ(unten, std::size_t(F::Punkte + 1));
  EXPECT_EQ(alle, oben + unten) << "nothing else in colour 12 at k = 0";
}

// A click on the picture during a series clears the partial waves but keeps
// the sum; the next order draws the whole new sum and only its own partial wave.
TEST_F(Fourier, ClickClearsThePictureButTheSumGoesOn) {
  int stufe = 0;
  std::size_t obenNachKlick = 0;
  F::Werte vorKlick{};
  Reihe(f->cmdRechteck, [&](const QString&) {
    ++stufe;
    if (stufe == 3) {
      vorKlick = f->Gesamtwerte;
      f->Picture1->AufzeichnungLeeren();
      f->Label2->Click();
      const Zeichnungen z = Zeichnungen::Von(f->Picture1);
      f->Picture1->AufzeichnungLeeren();
      EXPECT_TRUE(z.BeginntMitLoeschen());
      EXPECT_EQ(z.Linien().size(), 2u) << "the two axes drawn again";
    }
    if (stufe == 4) {
      const Zeichnungen z = Zeichnungen::Von(f->Picture1).Linien().Stift(2);
      obenNachKlick = z.Im(0, 0, f->Bildbreite, f->Bildhoehe / 2.0).size();
      EXPECT_EQ(z.Farbe(12).size(), std::size_t(F::Punkte + 1)) << "the new sum, drawn whole";
    }
    return true;
  });
  EXPECT_EQ(stufe, 10);
  EXPECT_EQ(obenNachKlick, std::size_t(F::Punkte + 1)) << "only the fourth partial wave (black) above";
  EXPECT_NE(vorKlick[25], 0.f) << "the sum was kept through the click";
}

TEST_F(Fourier, PressWithoutSeriesOnlySetsTheFlag) {
  f->cmdWeiter->click();
  EXPECT_TRUE(f->WeiterFlag);
  EXPECT_TRUE(f->lblOrdnung->Caption().isEmpty());
  std::vector<QString> labels = Durchlaufen(f->cmdDreieck);
  ASSERT_EQ(labels.size(), 10u) << "the early press did not skip the first order";
  EXPECT_EQ(labels[0].toStdString(), "k = 1");
}

// Hiding ends a waiting series (its state stays); another series button
// ends the waiting one and runs its own from the start.
TEST_F(Fourier, HidingOrAnotherSeriesEndsTheWaitingOne) {
  int stufen = 0;
  Reihe(f->cmdRechteck, [&](const QString&) {
    if (++stufen == 2) {
      f->cmdZurueck->click();
      return false;
    }
    return true;
  });
  EXPECT_FALSE(f->isVisible());
  EXPECT_FALSE(f->Laeufe.Aktiv());
  EXPECT_EQ(f->Ordnung, 3);
  EXPECT_TRUE(f->lblOrdnung->Caption().isEmpty()) << "no order stands once the series has ended";
  EXPECT_EQ(Hintergrund(f->cmdRechteck), Grau());
  f->Show();

  std::vector<QString> labels;
  bool gewechselt = false;
  Reihe(f->cmdRechteck, [&](const QString& l) {
    labels.push_back(l);
    if (labels.size() == 2 && !gewechselt) {
      gewechselt = true;
      f->cmdHalbwelle->click();
      return false;
    }
    return true;
  });
  ASSERT_GE(labels.size(), 3u);
  EXPECT_EQ(labels[2].toStdString(), "k = 0") << "the half-wave starts afresh";
  EXPECT_EQ(labels.size(), 2u + 12u);
  EXPECT_TRUE(f->Halbwellenmodus);
  EXPECT_EQ(f->lblOrdnung->Caption().toStdString(), "Maximum ");
}

// The series' formulas as shown, each with its brackets balanced.
TEST_F(Fourier, FormulaTextsOfEachSeriesWithBalancedBrackets) {
  struct {
    Schaltflaeche* frmFourier::*knopf;
    const char* text;
  } faelle[] = {
      {&frmFourier::cmdRechteck,
       "Die FOURIER-Reihe eines Rechtecks lautet: \n"
       "f(t) = sin(w*t) + sin(3w*t)/3 + sin(5w*t)/5 + sin(7w*t)/7 + ..."},
      {&frmFourier::cmdDreieck,
       "Die FOURIER-Reihe eines Dreiecks lautet: \n"
       "f(t) = sin(w*t) - sin(3w*t)/9 + sin(5w*t)/25 - sin(7w*t)/49 + ..."},
      {&frmFourier::cmdSaegezahn,
       "Die FOURIER-Reihe eines Sägezahns lautet: \n"
       "f(t) = -1/2*(sin(w*t) + sin(2w*t)/2 + sin(3w*t)/3 + sin(4w*t)/4 + ...)"},
      {&frmFourier::cmdHalbwelle,
       "Die FOURIER-Reihe einer Halbwelle lautet: \n"
       "f(t) = 1/Pi + sin(w*t)/2 - 2/Pi*(cos(2w*t)/3 + cos(4w*t)/15 + ...)"},
  };
  for (const auto& c : faelle) {
    QString text;
    Reihe(f->*c.knopf, [&](const QString&) {
      text = f->lblFormel->Caption();
      f->cmdZurueck->click();
      return false;
    });
    f->Show();
    EXPECT_EQ(text.toStdString(), c.text);
    int tiefe = 0;
    for (QChar z : text) {
      tiefe += z == '(' ? 1 : z == ')' ? -1 : 0;
      ASSERT_GE(tiefe, 0) << c.text;
    }
    EXPECT_EQ(tiefe, 0) << c.text;
  }
}

// After its last order each series holds the exact finite partial sum, here
// summed afresh in long double (w = 25.1328 / W, A = H/10): at 0, at a quarter
// of the fundamental's period (x_25) and at half of it (x_50), where the odd
// series vanish. The presses per series and each order's colour go with it.
TEST_F(Fourier, EachSeriesEndsOnItsExactPartialSum) {
  using LD = long double;
  const LD W = LD(f->Bildbreite), H = LD(f->Bildhoehe), A = H / 10, w = LD(25.1328) / W;
  const LD pi = LD(3.1416);  // as the half-wave's coefficients are computed
  auto S = [&](int i, const std::vector<int>& ks, const std::function<LD(int)>& a, bool kosinusAbZwei, LD c) {
    const LD x = LD(i) / 400 * W;
    LD s = c;
    for (int k : ks) s += a(k) * (kosinusAbZwei && k > 1 ? std::cos(LD(k) * x * w) : std::sin(LD(k) * x * w));
    return s;
  };
  std::vector<int> ungerade, alle, halbwelle = {1};
  for (int k = 1; k <= 19; k += 2) ungerade.push_back(k);
  for (int k = 1; k <= 20; ++k) alle.push_back(k);
  for (int k = 2; k <= 20; k += 2) halbwelle.push_back(k);
  struct Fall {
    Schaltflaeche* frmFourier::*knopf;
    std::vector<int> ks;
    std::function<LD(int)> a;
    bool halbwelle;
    std::vector<int> farben;  // of each press's order
  } faelle[] = {
      {&frmFourier::cmdRechteck, ungerade, [&](int k) { return A / k; }, false, {12, 13, 14, 0, 1, 2, 3, 4, 5, 6}},
      {&frmFourier::cmdDreieck, ungerade, [&](int k) { return (k % 4 == 1 ? A : -A) / k / k; }, false,
       {12, 13, 14, 0, 1, 2, 3, 4, 5, 6}},
      {&frmFourier::cmdSaegezahn, alle, [&](int k) { return A / k; }, false,
       {12, 13, 14, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 1}},
      {&frmFourier::cmdHalbwelle, halbwelle,
       [&](int k) { return k == 1 ? A : -4 / pi * A / LD(k - 1) / LD(k + 1); }, true,
       {12, 13, 14, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Fall& c : faelle) {
    std::vector<int> farben;
    Reihe(f->*c.knopf, [&](const QString&) {
      farben.push_back(f->Farbe);
      return true;
    });
    EXPECT_EQ(farben, c.farben) << "presses and colours";
    const LD konstante = c.halbwelle ? 2 / pi * A : 0;
    for (int i : {0, 25, 50}) {
      const LD soll = S(i, c.ks, c.a, c.halbwelle, konstante);
      EXPECT_NEAR(LD(f->Gesamtwerte[i]), soll, 2e-5 * A) << "i = " << i;
      if (i == 50 && !c.halbwelle) {
        EXPECT_LT(std::abs(LD(f->Gesamtwerte[i])), 1e-4 * A) << "odd series at half period";
      }
    }
  }
}
