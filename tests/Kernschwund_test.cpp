// The decay form: the grid, the 60 s recording by the injected clock (also
// across midnight), the half-life mark, restarts and halts during a
// recording, the linear and logarithmic replays, help, delay bar, and the
// end of the program inside the longest delay.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "Dienste.h"
#include "Ereignisse.h"
#include "Farben.h"
#include "Formlader.h"
#include "Kernschwund.h"
#include "Zahlanzeige.h"
#include "hilfen/Pruefschirme.h"

using Kernschwund::Kernfeld;

namespace {
// The form with a scripted clock that each pump call advances by 'schritt'
// seconds; 'beimPumpen' runs inside the k-th pump call.
struct KernschwundForm : Formlader<Kernschwund::Kernschwund> {
  void Geladen() override { f->Picture2->Aufzeichnen(true); }
  void SetUp() override {
    Uhr::SetzeUhr([this] { return jetzt; });
    Ereignisse::SetzePumpe([this] {
      ++pumpen;
      jetzt = jetzt.addMSecs(std::llround(schritt * 1000));
      if (beimPumpen) beimPumpen(pumpen);
    });
    Formlader::SetUp();
  }
  void TearDown() override {
    Formlader::TearDown();
    Ereignisse::SetzePumpe({});
    Uhr::SetzeUhr({});
  }
  // Points of the diagram since its last clearing.
  std::vector<Zeichenoperation> Punkte() const {
    const auto& ops = f->Picture2->Aufzeichnung();
    auto letzteLoeschung =
        std::find_if(ops.rbegin(), ops.rend(), [](const auto& o) { return o.art == Zeichenoperation::Loeschen; });
    std::vector<Zeichenoperation> v;
    for (auto it = letzteLoeschung.base(); it != ops.end(); ++it)
      if (it->art == Zeichenoperation::Punkt) v.push_back(*it);
    return v;
  }
  int Loeschungen() const {
    return int(std::count_if(f->Picture2->Aufzeichnung().begin(), f->Picture2->Aufzeichnung().end(),
                             [](const auto& o) { return o.art == Zeichenoperation::Loeschen; }));
  }
  std::vector<Zeichenoperation> Linien(const QColor& farbe) const {
    std::vector<Zeichenoperation> v;
    for (const auto& o : f->Picture2->Aufzeichnung())
      if (o.art == Zeichenoperation::Linie && o.farbe == farbe) v.push_back(o);
    return v;
  }
  int VolleZellen() const {
    int n = 0;
    for (int i = 0; i < Kernfeld::Zellen; ++i) n += f->Label1(i)->Caption() == QStringLiteral("O");
    return n;
  }
  // After a recording: the form's state agrees with itself and with the grid.
  void Stimmig() const {
    EXPECT_EQ(f->Laufzeit, 0.0f);
    EXPECT_EQ(f->Nend, f->Feld.N);
    EXPECT_EQ(VolleZellen(), f->Feld.N);
    for (int a = 0; a < Kernfeld::Zellen; ++a)
      ASSERT_EQ(f->Feld.Voll(a), f->Label1(a)->Caption() == QStringLiteral("O")) << a;
    EXPECT_TRUE(f->Label3->Caption().startsWith(QStringLiteral(" N = ") + QString::number(f->Feld.N) + ' '));
    EXPECT_TRUE(f->cmdLinLog->isEnabled());
    EXPECT_TRUE(f->HScroll1->isEnabled());
  }

  QDateTime jetzt{QDate(2026, 12, 26), QTime(12, 0)};
  double schritt = 0.05;
  long pumpen = 0;
  std::function<void(long)> beimPumpen;
};
}  // namespace

TEST_F(KernschwundForm, LoadsTheFullGridWithHelpShownAndAnEmptyDiagram) {
  EXPECT_EQ(f->Caption().toStdString(), "Grundlagen der Statistik:  Kernschwund  ");
  ASSERT_EQ(f->Label1.Anzahl(), 900);
  EXPECT_EQ(f->Label1.UBound(), 899);
  for (int i : {0, 1, 29, 30, 451, 899}) {
    EXPECT_EQ(f->Label1(i)->Caption().toStdString(), "O");
    EXPECT_TRUE(f->Label1(i)->Visible());
    EXPECT_NEAR(f->Label1(i)->Left(), (i % 30) * 5, 0.3) << i;
    EXPECT_NEAR(f->Label1(i)->Top(), 5 * (i / 30), 0.3) << i;
    EXPECT_NEAR(f->Label1(i)->Width(), 5, 0.6) << i;
    EXPECT_EQ(f->Label1(i)->font(), f->Label1(0)->font()) << i;
  }
  EXPECT_EQ(f->Feld.N, 900);
  EXPECT_TRUE(f->Label4->Visible());
  EXPECT_TRUE(
      f->Label4->Caption().startsWith(QStringLiteral("\r\n900 nummerierte Felder sind mit \"radioaktiven Kernen\" ")));
  EXPECT_TRUE(
      f->Label4->Caption().endsWith(QStringLiteral("Dieser Text läßt sich mit \"Erklärung\" ein- und ausschalten.")));
  EXPECT_EQ(f->Label3->Caption().toStdString(), " N = 900       t = 0.00 s ");
  EXPECT_EQ(f->Label5->Caption().toStdString(), "Aufnahmedauer = 60 s");
  EXPECT_EQ(f->Label7->Caption().toStdString(), "Verzögerung: 0");
  EXPECT_EQ(f->Verzoegerung, 0);
  EXPECT_EQ(f->Aufnahmedauer, 60);
  EXPECT_EQ(f->Diagrammart, 0);
  EXPECT_TRUE(f->Picture2->Aufzeichnung().empty());
  EXPECT_NEAR(f->Picture2->Left(), 0.53 * 15360, 15);
  EXPECT_NEAR(f->HScroll1->Left() + f->HScroll1->Width(), 0.982 * 15360, 30);
  for (QWidget* w : f->findChildren<QWidget*>())
    EXPECT_TRUE(f->rect().contains(w->geometry())) << w->metaObject()->className();
}

// The status lines and the help are designed at the text size and shrink
// where their place is too small (at 12001 twips the status lines to 11 pt,
// the help to what its widest line allows).
TEST_F(KernschwundForm, FontsAreLargeAbove12000Twips) {
  const struct {
    std::int64_t sw;
    double titel, text, status;
  } faelle[] = {{12000, 22, 10, 10}, {12001, 24, 12, 11}};
  double hilfe = 0;
  for (const auto& c : faelle) {
    Schliessen();
    Laden(c.sw, c.sw * 3 / 4);
    EXPECT_DOUBLE_EQ(f->Label2->font().pointSizeF(), c.titel) << c.sw;
    for (QWidget* w : std::initializer_list<QWidget*>{f->cmdStart, f->cmdHelp})
      EXPECT_DOUBLE_EQ(w->font().pointSizeF(), c.text) << c.sw;
    for (QWidget* w : std::initializer_list<QWidget*>{f->Label3, f->Label5, f->Label7})
      EXPECT_DOUBLE_EQ(w->font().pointSizeF(), c.status) << c.sw;
    EXPECT_GT(f->Label4->font().pointSizeF(), hilfe) << c.sw;
    hilfe = f->Label4->font().pointSizeF();
    EXPECT_LE(hilfe, c.sw > 12000 ? 12 : 8);
  }
}

// The status lines (also with the longest delay) and the help show whole
// inside their borders on every screen, at most at their designed sizes.
TEST_F(KernschwundForm, StatusLinesAndHelpShowWholeOnEveryScreen) {
  for (const Pruefschirm& s : Pruefschirme) {
    SCOPED_TRACE(s.name);
    Schliessen();
    Laden(s.sw, s.sh);
    f->HScroll1->setValue(90);
    ASSERT_EQ(f->Label7->Caption().toStdString(), "Verzögerung: 729000");
    for (Bezeichnung* l : {f->Label3, f->Label5, f->Label7, f->Label4}) {
      const QSize noetig = l->sizeHint();
      EXPECT_LE(noetig.width(), l->width()) << l->Caption().toStdString();
      EXPECT_LE(noetig.height(), l->height()) << l->Caption().toStdString();
      EXPECT_LE(l->font().pointSizeF(), l == f->Label4 ? (s.sw > 12000 ? 12 : 8) : (s.sw > 12000 ? 12 : 10));
    }
  }
}

TEST_F(KernschwundForm, DelayBarCubesItsValue) {
  const struct {
    int wert;
    // The 0 stands last so that the bar really moves back from 90; right after loading it would be
    // set to the value it already has.
    std::int32_t n;
  } faelle[] = {{1, 1}, {12, 1728}, {90, 729000}, {0, 0}};
  for (const auto& c : faelle) {
    f->HScroll1->setValue(c.wert);
    EXPECT_EQ(f->Verzoegerung, c.n);
    EXPECT_EQ(f->Label7->Caption(), QStringLiteral("Verzögerung: ") + QString::number(c.n));
  }
}

TEST_F(KernschwundForm, HelpPanelToggles) {
  f->cmdHelp->click();
  EXPECT_FALSE(f->Label4->Visible());
  f->cmdHelp->click();
  EXPECT_TRUE(f->Label4->Visible());
  emit f->Label4->Click();
  EXPECT_FALSE(f->Label4->Visible());
  f->cmdHelp->click();
  // The passes fall at 30, 60 and 90 s. At 60 s the duration is not yet exceeded, so the third
  // pass is the one that ends the recording.
  schritt = 30;  // a recording of three passes
  f->cmdStart->click();
  EXPECT_FALSE(f->Label4->Visible()) << "a start hides the help";
}

// 50 ms per pass: the pass at 60.05 s is the last, the 1201st; the same
// whatever the time of day, also when midnight falls inside.
TEST_F(KernschwundForm, RecordingLastsSixtySecondsOfTheClockAlsoAcrossMidnight) {
  // With 50 ms per pass, a start at 23:59:30 puts midnight at the 600th pass, and one at
  // 23:59:59.937 puts it between the first and the second.
  const QTime anfaenge[] = {QTime(12, 0), QTime(23, 59, 30), QTime(23, 59, 59, 937), QTime(0, 0)};
  for (const QTime& t : anfaenge) {
    SCOPED_TRACE(t.toString(QStringLiteral("hh:mm:ss.zzz")).toStdString());
    jetzt = QDateTime(QDate(2026, 12, 26), t);
    bool gesperrt = true;
    // The flag can only fall: one pump that finds either control enabled leaves it false for the
    // rest of the recording.
    beimPumpen = [&](long) { gesperrt = gesperrt && !f->cmdLinLog->isEnabled() && !f->HScroll1->isEnabled(); };
    // The whole recording runs inside this click, which calls the pump again and again. The lines
    // below therefore see the finished state.
    f->cmdStart->click();
    EXPECT_TRUE(gesperrt) << "Lin/Log and the delay bar are disabled while recording";
    const auto punkte = Punkte();
    ASSERT_EQ(punkte.size(), 1201u);
    // The time axis begins at x = 7 with one unit per second, so a point at time t has x = 7 + t.
    EXPECT_NEAR(punkte.front().x1, 7.05, 1e-4);
    EXPECT_NEAR(punkte.back().x1, 67.05, 1e-4);
    for (std::size_t i = 0; i < punkte.size(); ++i) {
      ASSERT_NEAR(punkte[i].x1, 7 + 0.05 * double(i + 1), 1e-4) << i;
      ASSERT_EQ(punkte[i].farbe, Palettenfarbe(12));
      ASSERT_EQ(punkte[i].stift, 3);
    }
    EXPECT_EQ(f->Label3->Caption(), QStringLiteral(" N = %1   t = 60,05 s ").arg(f->Feld.N));
    Stimmig();
    EXPECT_EQ(f->Diagrammart, 1);
    // Zeiten is indexed by the count. A pass that hits an empty cell still renews the entry of the
    // current count, so the last pass is the one found here.
    EXPECT_NEAR(f->Zeiten[f->Feld.N], 60.05, 1e-4);
  }
}

TEST_F(KernschwundForm, EveryPassPlotsNAndTheHalfValueIsMarkedOnceWithABeep) {
  const long piepe = Piep::Anzahl();
  f->cmdStart->click();
  const auto punkte = Punkte();
  // Each point stands at the count after its pass; the count falls by at most one.
  double vorher = 950 - 900;
  int zerfaelle = 0;
  float halbzeit = -1;
  for (const auto& p : punkte) {
    ASSERT_TRUE(p.y1 == vorher || p.y1 == vorher + 1) << p.y1;
    if (p.y1 == vorher + 1) ++zerfaelle;
    if (p.y1 == 500 && halbzeit < 0) halbzeit = float(p.x1 - 7);
    vorher = p.y1;
  }
  EXPECT_EQ(900 - zerfaelle, f->Feld.N);
  ASSERT_LT(f->Feld.N, 450) << "1201 passes take N to about 237";
  ASSERT_GT(halbzeit, 0);
  EXPECT_EQ(Piep::Anzahl() - piepe, 1);
  EXPECT_EQ(f->Label5->Caption(),
            QStringLiteral("Halbwertszeit = ") + Zahlanzeige::Abgeschnitten3(halbzeit) + QStringLiteral(" s"));
  const auto marke = Linien(Palettenfarbe(9));
  ASSERT_EQ(marke.size(), 2u);
  EXPECT_DOUBLE_EQ(marke[0].x1, 7);
  EXPECT_DOUBLE_EQ(marke[0].y1, 500);
  EXPECT_NEAR(marke[0].x2, halbzeit + 9, 1e-4);
  EXPECT_NEAR(marke[1].x1, halbzeit + 7, 1e-4);
  EXPECT_DOUBLE_EQ(marke[1].y1, 470);
  EXPECT_DOUBLE_EQ(marke[1].y2, 950);
  Stimmig();
}

TEST_F(KernschwundForm, ARecordingShortOfTheHalfValueKeepsTheDurationText) {
  schritt = 0.25;  // 241 passes
  const long piepe = Piep::Anzahl();
  f->cmdStart->click();
  EXPECT_EQ(Punkte().size(), 241u);
  // Certain for any random sequence: 241 passes remove at most 241 nuclei, which leaves at least
  // 659.
  EXPECT_GT(f->Feld.N, 450);
  EXPECT_EQ(Piep::Anzahl(), piepe);
  // The space at the end tells this text from the one set at loading, so the start has written it
  // anew.
  EXPECT_EQ(f->Label5->Caption().toStdString(), "Aufnahmedauer = 60 s ");
  EXPECT_TRUE(Linien(Palettenfarbe(9)).empty());
}

TEST_F(KernschwundForm, AStartSeedsFromTheClock) {
  // The same moment gives the same recording, another moment another one.
  std::vector<std::vector<bool>> gitter;
  // Each recording moves the clock on by a minute, so it is set back before the next start. The
  // number of passes is the same in all three, which leaves the seed as the difference.
  for (int ms : {0, 0, 1}) {
    jetzt = QDateTime(QDate(2026, 12, 26), QTime(9, 0, 0, ms));
    f->cmdStart->click();
    std::vector<bool> g;
    for (int a = 0; a < Kernfeld::Zellen; ++a) g.push_back(f->Feld.Voll(a));
    gitter.push_back(g);
  }
  EXPECT_EQ(gitter[0], gitter[1]);
  EXPECT_NE(gitter[0], gitter[2]);
}

// A second start during a recording, with or without a halt first, and
// inside the delay or between passes: the old recording ends at once and
// draws nothing after the new one has begun; the new one runs its 60 s.
TEST_F(KernschwundForm, StartDuringARecordingRestartsItCleanly) {
  const struct {
    const char* name;
    int balken;  // delay bar: 0, or 2 (a delay of 40 us, which pumps once: two pumps a pass)
    long beiPumpe;
    bool erstHalt;
  } faelle[] = {
      {"between passes", 0, 100, false},
      {"inside the delay", 2, 204, false},
      {"halt, then start inside the delay", 2, 204, true},
      {"halt and start at the last pass", 0, 1201, true},
  };
  for (const auto& c : faelle) {
    SCOPED_TRACE(c.name);
    f->HScroll1->setValue(c.balken);
    const double proDurchgang = schritt * (c.balken == 0 ? 1 : 2);
    f->Picture2->AufzeichnungLeeren();
    pumpen = 0;
    beimPumpen = [&](long k) {
      if (k != c.beiPumpe) return;
      if (c.erstHalt) f->cmdStop->click();
      f->cmdStart->click();
    };
    f->cmdStart->click();
    beimPumpen = nullptr;
    EXPECT_EQ(Loeschungen(), 2) << "two recordings";
    const auto punkte = Punkte();
    ASSERT_FALSE(punkte.empty());
    for (std::size_t i = 0; i + 1 < punkte.size(); ++i) ASSERT_LE(punkte[i].x1, 67) << i;
    EXPECT_GT(punkte.back().x1, 67);
    EXPECT_LE(punkte.back().x1, 67 + proDurchgang + 1e-4);
    EXPECT_NEAR(f->Zeiten[f->Feld.N], punkte.back().x1 - 7, 1e-4);
    Stimmig();
  }
}

TEST_F(KernschwundForm, HaltEndsTheRecordingAndTheReplayStopsAtItsCount) {
  beimPumpen = [this](long k) {
    if (k == 200) f->cmdStop->click();
  };
  f->cmdStart->click();
  // The halt comes in the pump of pass 200, before that pass has drawn its point.
  EXPECT_EQ(Punkte().size(), 199u);
  Stimmig();
  const int nend = f->Nend;
  EXPECT_GT(nend, 450);
  f->Picture2->AufzeichnungLeeren();
  f->cmdLinLog->click();  // logarithmic
  // The replay has one point for each count from 899 down to nend, so 900 - nend of them.
  EXPECT_EQ(Punkte().size(), std::size_t(900 - nend));
  EXPECT_EQ(Punkte().back().y1, Kernschwund::LogHoehe(nend));
}

// The replay draws the time of the last pass at each count, linear and
// logarithmic, as the recording left them.
TEST_F(KernschwundForm, ReplaysDrawTheStoredTimesOnBothAxes) {
  f->cmdStart->click();
  std::map<int, double> zuletzt;  // count -> x of its last point in the recording
  // Later points overwrite earlier ones of the same count, which leaves the time of the last pass
  // at that count.
  for (const auto& p : Punkte()) zuletzt[int(std::lround(950 - p.y1))] = p.x1;
  const int nend = f->Nend;
  struct {
    // A recording leaves the linear diagram, so the first click turns to the logarithmic one. The
    // third replay repeats the first and shows that drawing has not altered the stored times.
    std::uint8_t art;
    std::function<float(double)> hoehe;
    float marke;
  } folge[] = {{2, Kernschwund::LogHoehe, Kernschwund::LogHoehe(450)},
               {1, Kernschwund::LinHoehe, 500},
               {2, Kernschwund::LogHoehe, Kernschwund::LogHoehe(450)}};
  for (const auto& d : folge) {
    f->Picture2->AufzeichnungLeeren();
    const long piepe = Piep::Anzahl();
    f->cmdLinLog->click();
    EXPECT_EQ(f->Diagrammart, d.art);
    const auto punkte = Punkte();
    // The logarithm has no value for N = 0, so that count gets a point on the linear axis only,
    // and only if the recording reached it.
    ASSERT_EQ(punkte.size(), std::size_t(900 - std::max(nend, 1)) + (d.art == 1 && nend == 0));
    for (std::size_t j = 0; j < punkte.size(); ++j) {
      const int n = 899 - int(j);
      ASSERT_NEAR(punkte[j].x1, zuletzt.at(n), 1e-4) << n;
      ASSERT_FLOAT_EQ(float(punkte[j].y1), d.hoehe(n)) << n;
    }
    EXPECT_EQ(Piep::Anzahl() - piepe, 1);
    const auto marke = Linien(Palettenfarbe(9));
    ASSERT_EQ(marke.size(), 2u);
    EXPECT_NEAR(marke[0].y1, d.marke, 1e-3);
    EXPECT_NEAR(marke[1].y1, d.marke - 30, 1e-3);
  }
}

TEST_F(KernschwundForm, ReplayBeforeAnyRecordingShowsAllCountsAtTimeZero) {
  const long piepe = Piep::Anzahl();
  f->cmdLinLog->click();
  EXPECT_EQ(f->Diagrammart, 1);
  auto punkte = Punkte();
  // With nothing recorded the replay runs down to N = 0, and each stored time is still 0. It
  // passes 450 on the way, hence the beep and a half-life of 0 s.
  ASSERT_EQ(punkte.size(), 900u);
  for (std::size_t j = 0; j < punkte.size(); ++j) {
    EXPECT_DOUBLE_EQ(punkte[j].x1, 7);
    EXPECT_DOUBLE_EQ(punkte[j].y1, 950 - (899 - double(j)));
  }
  EXPECT_EQ(Piep::Anzahl() - piepe, 1);
  EXPECT_EQ(f->Label5->Caption().toStdString(), "Halbwertszeit = 0 s");
  f->cmdLinLog->click();
  EXPECT_EQ(f->Diagrammart, 2);
  EXPECT_EQ(Punkte().size(), 899u) << "no point for N = 0 on the logarithmic axis";
}

TEST_F(KernschwundForm, AxesOfTheLinearAndTheLogarithmicDiagram) {
  f->cmdLinLog->click();
  auto texte = [this] {
    std::map<std::pair<double, double>, std::string> v;
    // The texts are keyed by position, so the sizes below count distinct places. The whole
    // recording is read, which is why it is emptied before the second diagram is drawn.
    for (const auto& o : f->Picture2->Aufzeichnung())
      if (o.art == Zeichenoperation::Text) v[{o.x1, o.y1}] = o.text.toStdString();
    return v;
  };
  auto lin = texte();
  // The labels stand 18 units above their value: 950 - 100 - 18 = 832. Those of the time axis
  // begin 1.5 units left of theirs: 7 - 1.5 = 5.5.
  EXPECT_EQ(lin.at({1.6, 832}), " 100 ");
  EXPECT_EQ(lin.at({1.6, -68}), " 1000 ");
  EXPECT_EQ(lin.at({5.5, 962}), " 0 ");
  EXPECT_EQ(lin.at({65.5, 962}), " 60 ");
  EXPECT_EQ(lin.size(), 10u + 7u);
  const auto achsen = Linien(Palettenfarbe(0));
  ASSERT_GE(achsen.size(), 2u);
  EXPECT_EQ(achsen[0].y1, 950);
  EXPECT_EQ(achsen[0].x2, 67);
  EXPECT_EQ(achsen[1].y1, 50);
  f->Picture2->AufzeichnungLeeren();
  f->cmdLinLog->click();
  auto log = texte();
  EXPECT_EQ(log.size(), 19u + 7u);
  // Decades 300 units apart: 1 at 950, 10 at 650, 100 at 350, 1000 at 50 (labels 18 above).
  const struct {
    double x, y;
    const char* text;
  } marken[] = {{3.6, 932, " 1 "}, {2.6, 632, " 10 "}, {1.6, 332, " 100 "}, {0.6, 32, " 1000 "}};
  for (const auto& m : marken) {
    auto it = std::find_if(log.begin(), log.end(), [&](const auto& e) {
      // These heights come from a logarithm, so y is compared with a tolerance instead of being
      // looked up as an exact key.
      return e.second == m.text && e.first.first == m.x && std::fabs(e.first.second - m.y) < 1e-3;
    });
    EXPECT_NE(it, log.end()) << m.text;
  }
}

// The real program: closing its window inside a delay of 729000 passes
// (about 3.6 s) ends it at once with status 0.
TEST(KernschwundProgramm, ClosingTheWindowInsideTheLongestDelayEndsAtOnce) {
  const QString treiber = QStringLiteral(PROGRAMM_VERZEICHNIS "/kernschwund_treiber");
  QProcess p;
  p.setProcessChannelMode(QProcess::SeparateChannels);
  p.start(treiber, {});
  ASSERT_TRUE(p.waitForStarted(10000));
  QByteArray aus;
  // Waits up to about 20 s for the marker. The output is collected because it may arrive in
  // pieces.
  for (int i = 0; i < 200 && !aus.contains("schliesse"); ++i) {
    p.waitForReadyRead(100);
    aus += p.readAllStandardOutput();
  }
  ASSERT_TRUE(aus.contains("schliesse")) << p.readAllStandardError().toStdString();
  // The time is taken from the marker on, so starting the program does not count towards the limit
  // of one second.
  QElapsedTimer uhr;
  uhr.start();
  ASSERT_TRUE(p.waitForFinished(10000));
  EXPECT_LT(uhr.elapsed(), 1000);
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}
