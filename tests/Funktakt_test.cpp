// The radio-clock form: layout and fonts by screen, the diagram drawn by
// "&Start", and the minute loop on a scripted clock (each pump advances it).
#include <gtest/gtest.h>

#include <QProcess>
#include <QTimeZone>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Ereignisse.h"
#include "Farben.h"
#include "Formlader.h"
#include "Funktakt.h"
#include "Uhr.h"
#include "hilfen/Programmtreiber.h"

using Form1 = Funktakt::Funktakt;

namespace {
const QTimeZone Berlin("Europe/Berlin");
const QString Hinweis = QStringLiteral("Die Synchronisation erfordert eine komplette Minute!");

QDateTime Um(int h, int m, int s, int ms = 0) {
  return QDateTime(QDate(2026, 12, 26), QTime(h, m, s, ms), Berlin);  // a Saturday
}

struct Funktaktform : Formlader<Form1> {
  QDateTime uhr;
  int schrittMs = 250;                                // clock time per pump
  std::vector<std::pair<QDateTime, QString>> status;  // status line seen at each pump

  void Geladen() override {
    f->Picture1->Aufzeichnen(true);
    f->Picture2->Aufzeichnen(true);
  }
  // Presses "&Start" at 'anfang'; at every pump the clock advances and
  // 'jePumpe' runs; the run ends (the form unloads) when it returns false.
  void Lauf(const QDateTime& anfang, std::function<bool()> jePumpe) {
    uhr = anfang;
    Uhr::SetzeUhr([this] { return uhr; });
    Ereignisse::SetzePumpe([this, jePumpe] {
      uhr = uhr.addMSecs(schrittMs);
      status.emplace_back(uhr, f->Label1->Caption());
      if (!jePumpe()) f->Unload();
    });
    f->cmdStart->click();
    Ereignisse::SetzePumpe({});
  }
  void LaufBis(
      const QDateTime& anfang, const QDateTime& ende, std::function<void()> jePumpe = [] {}) {
    Lauf(anfang, [&] {
      jePumpe();
      return uhr < ende;
    });
  }
  // Pauses now; the pause ends at the clock time 'weiter' by a click on 'zweiter'.
  void Pause(const QDateTime& weiter, QWidget* erster, QWidget* zweiter) {
    QTimer::singleShot(0, [this, weiter, zweiter] {
      uhr = weiter;
      Klick(zweiter);
    });
    Klick(erster);
  }
  void Klick(QWidget* w) {
    if (w == f->Picture2)
      emit f->Picture2->Click();
    else
      static_cast<Schaltflaeche*>(w)->click();
  }
  // The digits on the row since its last clearing: second -> digit.
  std::map<int, QString> Zeile() const {
    std::map<int, QString> z;
    for (const Zeichenoperation& op : f->Picture2->Aufzeichnung()) {
      if (op.art == Zeichenoperation::Loeschen) z.clear();
      if (op.art == Zeichenoperation::Text) {
        EXPECT_EQ(op.y1, 20);
        EXPECT_EQ(std::fmod(op.x1 - 46, 15), 0) << op.x1;
        z[int(op.x1 - 46) / 15] = op.text;
      }
    }
    return z;
  }
  int Loeschungen(const Zeichenflaeche* p) const {
    return int(Zeichnungen::Von(p).Art(Zeichenoperation::Loeschen).size());
  }
};

// The digits of seconds von..bis for the minute after 'minute' (any moment in it).
std::map<int, QString> Telegramm(const QDateTime& minute, int von, int bis) {
  std::map<int, QString> z;
  for (int s = von; s <= bis; ++s) z[s] = Funktakt::Ziffer(s, Funktakt::KommendeMinute(minute));
  return z;
}
}  // namespace

TEST_F(Funktaktform, LaysOutTheControlsAtTheirScreenFractions) {
  for (auto [sw, sh] : {std::pair{15360, 11520}, {28800, 16200}}) {
    Schliessen();
    Laden(sw, sh);
    EXPECT_EQ(f->Caption().toStdString(), "Funktakt - Simulation der Funkuhr mit der Systemuhr des PC");
    EXPECT_FALSE(f->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
    const struct {
      Schaltflaeche* k;
      const char* text;
      double links;
    } knoepfe[] = {{f->cmdStart, "&Start", 0.01 * sw},
                   {f->cmdSync, "&ohne Sync", 0.3 * sw},
                   {f->cmdHalt, "&Halt/Weiter", 0.7 * sw - 1815},
                   {f->cmdEnde, "&Ende", 0.99 * sw - 1815}};
    for (const auto& k : knoepfe) {
      EXPECT_EQ(k.k->Caption().toStdString(), k.text);
      EXPECT_NEAR(k.k->Left(), k.links, tpp) << k.text;
      EXPECT_NEAR(k.k->Top(), 0.85 * sh, tpp) << k.text;
      EXPECT_NEAR(k.k->Width(), 1815, tpp) << k.text;
      EXPECT_EQ(k.k->font().pointSizeF(), 12) << k.text;
    }
    for (auto [p, oben, hoehe, skala] : {std::tuple{f->Picture1, 0.06, 0.6, 600}, {f->Picture2, 0.66, 0.1, 100}}) {
      EXPECT_NEAR(p->Left(), 0.01 * sw, tpp);
      EXPECT_NEAR(p->Top(), oben * sh, tpp);
      EXPECT_NEAR(p->Width(), 0.98 * sw, tpp);
      EXPECT_NEAR(p->Height(), hoehe * sh, tpp);
      EXPECT_EQ(p->ScaleWidth(), 1000);
      EXPECT_EQ(p->ScaleHeight(), skala);
      EXPECT_FALSE(p->Border());
    }
    EXPECT_NEAR(f->Label1->Top(), 0.796 * sh, tpp);
    EXPECT_NEAR(f->Label1->Width(), 0.98 * sw, tpp);
    EXPECT_TRUE(f->Label1->Caption().isEmpty());
    // The credit panel keeps its designed size, centred across the picture.
    EXPECT_TRUE(f->Label2->Visible());
    EXPECT_TRUE(
        f->Label2->Caption().startsWith("Die Funkuhr Funktakt\r\nEine Simulation mit der System-Uhr des PC\r\n\r\n"));
    EXPECT_NEAR(f->Label2->Width() * f->Picture1->Width() / 1000, 10335, tpp);
    EXPECT_NEAR(f->Label2->Left(), (1000 - f->Label2->Width()) / 2, 1);
    EXPECT_NEAR(f->Label2->Top() * f->Picture1->Height() / 600, 1440, tpp);
    EXPECT_NEAR(f->Label3->Top(), 12, 1);
    EXPECT_NEAR(f->Label4->Top(), 60, 1);
    EXPECT_FALSE(f->Label3->Visible());
    EXPECT_FALSE(f->Label4->Visible());
  }
}

TEST_F(Funktaktform, LargeScreenFontsFrom15000Twips) {
  // The mark "M" over bit 0, printed in size 8 or 12: the height of its red pixels.
  auto markenhoehe = [this] {
    const QImage& bild = f->Picture1->Abbild();
    const QPoint a = f->Picture1->ZuPixel(40, 510).toPoint(), b = f->Picture1->ZuPixel(62, 546).toPoint();
    int oben = bild.height(), unten = -1;
    for (int y = a.y(); y <= b.y(); ++y)
      for (int x = a.x(); x <= b.x(); ++x)
        if (bild.pixelColor(x, y) == RGBFarbe(255, 0, 0)) {
          oben = std::min(oben, y);
          unten = std::max(unten, y);
        }
    return unten - oben + 1;
  };
  std::map<int, int> hoehe;
  for (auto [sw, titel, erklaerung, status] : {std::tuple{14999, 14, 10, 12}, {15000, 18, 14, 18}}) {
    Schliessen();
    Laden(sw, 11520);
    EXPECT_EQ(f->Label2->font().pointSizeF(), 18);
    EXPECT_EQ(f->Label3->font().pointSizeF(), titel) << sw;
    EXPECT_EQ(f->Label4->font().pointSizeF(), erklaerung) << sw;
    LaufBis(Um(12, 0, 10), Um(12, 0, 11));
    EXPECT_EQ(f->Label1->font().pointSizeF(), status) << sw;
    hoehe[sw] = markenhoehe();
  }
  ASSERT_GT(hoehe[14999], 3) << "the mark is drawn";
  EXPECT_NEAR(double(hoehe[15000]) / hoehe[14999], 12.0 / 8, 0.25) << hoehe[14999] << " " << hoehe[15000];
}

TEST_F(Funktaktform, StartHidesTheCreditPanelAndDrawsDiagramAndRaster) {
  LaufBis(Um(12, 0, 10), Um(12, 0, 11));
  EXPECT_FALSE(f->Label2->Visible()) << "an emptied panel would stay a white box over the diagram";
  EXPECT_TRUE(f->Label3->Visible());
  EXPECT_TRUE(f->Label4->Visible());
  EXPECT_EQ(f->Label3->Caption().toStdString(), "Gesetzliche Zeit mit Funktakt");
  EXPECT_EQ(status.front().second, Hinweis);

  const Zeichnungen bild = Zeichnungen::Von(f->Picture1);
  const Zeichnungen traeger = bild.Linien().Farbe(12).Stift(1), balken = bild.Linien().Stift(2);
  std::map<std::string, Zeichenoperation> texte;
  for (const Zeichenoperation& op : bild.Texte()) texte[op.text.toStdString() + "@" + std::to_string(int(op.x1))] = op;
  // The carrier: 1001 segments, a quarter of the amplitude in the dips (up to i = 880 inclusive).
  ASSERT_EQ(traeger.size(), 1001u);
  const float w = 3.1416f / 5;
  for (int i : {0, 199, 200, 219, 220, 439, 440, 880, 881, 1000}) {
    const bool senke =
        (i >= 200 && i < 220) || (i >= 400 && i < 440) || (i >= 640 && i < 660) || (i >= 840 && i <= 880);
    EXPECT_EQ(traeger[i].x2, i);
    EXPECT_NEAR(traeger[i].y2, 200 - (senke ? 15 : 60) * std::sin(double(float(i) * w)), 1e-9) << i;
  }
  // The raster: one bar per bit, coloured by its group.
  ASSERT_EQ(balken.size(), 60u);
  // r marks 12, g minute/weekday 2, b hour/month 1, d day/year 9, x the rest 8.
  const std::string gruppe = std::string("r") + std::string(16, 'x') + "rxxr" + std::string(7, 'g') + "r" +
                             std::string(6, 'b') + "r" + std::string(6, 'd') + "gggbbbbb" + std::string(8, 'd') + "rx";
  ASSERT_EQ(gruppe.size(), 60u);
  const std::map<char, int> farben = {{'r', 12}, {'g', 2}, {'b', 1}, {'d', 9}, {'x', 8}};
  for (int i = 0; i < 60; ++i) {
    const int farbe = farben.at(gruppe[i]);
    EXPECT_EQ(balken[i].x1, 15 * i + 50);
    EXPECT_EQ(balken[i].y1, 550);
    EXPECT_EQ(balken[i].y2, 610);
    EXPECT_EQ(balken[i].farbe, Palettenfarbe(farbe)) << "bit " << i;
  }
  const struct {
    const char* text;
    int x, y;
    QColor farbe;
  } erwartet[] = {
      {".1s", 200, 300, Qt::black},
      {"'1'", 322, 290, RGBFarbe(0, 0, 255)},
      {"Trägerfrequenz: 77,5 kHz   Sender: Mainflingen/Frankfurt", 500, 310, RGBFarbe(0, 0, 255)},
      {"Codierung im BCD-Code:", 45, 430, RGBFarbe(0, 0, 255)},
      {"SZ", 296, 516, RGBFarbe(255, 0, 0)},
      {"P", 916, 516, RGBFarbe(255, 0, 0)},
      {"M: Minutenmarke    SZ: Sommerzeit   S: Startbit   P:Prüfbit", 500, 350, RGBFarbe(255, 0, 0)},
      {"Minute", 386, 430, Palettenfarbe(2)},
      {"Stunde", 491, 430, Palettenfarbe(1)},
      {"Jahr", 836, 430, Palettenfarbe(9)},
      {"8", 15 * 57 + 45, 462, Palettenfarbe(9)},  // the year's weight 80 over bit 57
      {"1", 15 * 49 + 45, 462, Palettenfarbe(1)},  // the month's 10
      {"8", 15 * 24 + 45, 470, Palettenfarbe(2)},
  };
  for (const auto& e : erwartet) {
    const auto it = texte.find(std::string(e.text) + "@" + std::to_string(e.x));
    ASSERT_NE(it, texte.end()) << e.text;
    EXPECT_EQ(it->second.y1, e.y) << e.text;
    EXPECT_EQ(it->second.farbe, e.farbe) << e.text;
  }
}

TEST_F(Funktaktform, RowIsClearedAtSecondZeroAndFillsFromTheLeft) {
  std::map<int, QString> vorher;
  int loeschungenVorher = -1;
  LaufBis(Um(12, 0, 30), Um(12, 1, 20), [&] {
    if (uhr == Um(12, 1, 0)) {  // the poll of 12:00:59.750 has run
      vorher = Zeile();
      loeschungenVorher = Loeschungen(f->Picture2);
    }
  });
  EXPECT_EQ(vorher, Telegramm(Um(12, 0, 30), 30, 58)) << "second 59 prints nothing";
  EXPECT_EQ(loeschungenVorher, 0);
  EXPECT_EQ(Loeschungen(f->Picture2), 1);
  EXPECT_EQ(Zeile(), Telegramm(Um(12, 1, 0), 0, 19));
  EXPECT_EQ(Loeschungen(f->Picture1), 1) << "the diagram is drawn once";
}

TEST_F(Funktaktform, DateLineAfterTheFirstCompleteMinute) {
  // Started in second 30: synchronised at 12:01:59, about 89 s later.
  LaufBis(Um(12, 0, 30), Um(12, 2, 5));
  QDateTime erste;
  QString zeile;
  for (const auto& [t, text] : status) {
    if (text == Hinweis) continue;
    erste = t;
    zeile = text;
    break;
  }
  ASSERT_TRUE(erste.isValid()) << "never synchronised";
  EXPECT_GE(Um(12, 0, 30).msecsTo(erste), 89000);
  EXPECT_LE(Um(12, 0, 30).msecsTo(erste), 90000);
  EXPECT_EQ(zeile.toStdString(), "Sonnabend, 26. Dezember  2026   12:01:59");
  EXPECT_EQ(status.back().second.toStdString(), "Sonnabend, 26. Dezember  2026   12:02:04") << "rebuilt at every poll";
}

TEST_F(Funktaktform, WithoutSyncTheDateLineComesAtOnceAndStays) {
  LaufBis(Um(23, 59, 40), Um(0, 0, 3).addDays(1), [&] {
    if (uhr == Um(23, 59, 45)) f->cmdSync->click();
  });
  std::vector<QString> nachKlick;
  for (const auto& [t, text] : status)
    if (t > Um(23, 59, 45, 250)) nachKlick.push_back(text);
  ASSERT_FALSE(nachKlick.empty());
  EXPECT_EQ(nachKlick.front().toStdString(), "Sonnabend, 26. Dezember  2026   23:59:45");
  // Past midnight the line shows the new day; the telegram had announced it.
  EXPECT_EQ(nachKlick.back().toStdString(), "Sonntag, 27. Dezember  2026   00:00:02");
}

namespace {
struct Pausenfall {
  const char* name;
  QDateTime halt, weiter;
  bool perZiffernzeile;  // the click on the digit row instead of "&Halt/Weiter"
  int loeschungen;       // of the row, from the pause to the end
};
void PrintTo(const Pausenfall& p, std::ostream* o) { *o << p.name; }
class FunktaktPause : public Funktaktform, public ::testing::WithParamInterface<Pausenfall> {};
}  // namespace

TEST_P(FunktaktPause, SkipsTheSecondsThatPassedAndNeverPrintsOverOldDigits) {
  const Pausenfall& p = GetParam();
  QWidget* knopf = p.perZiffernzeile ? static_cast<QWidget*>(f->Picture2) : f->cmdHalt;
  std::map<int, QString> vorPause;
  int loeschungenVorPause = 0;
  bool angehalten = false;
  const QDateTime ende = p.weiter.addSecs(5);
  LaufBis(Um(12, 0, 30), ende, [&] {
    if (!angehalten && uhr == p.halt) {
      angehalten = true;
      vorPause = Zeile();
      loeschungenVorPause = Loeschungen(f->Picture2);
      Pause(p.weiter, knopf, knopf);
    }
  });
  ASSERT_TRUE(angehalten);
  EXPECT_EQ(Loeschungen(f->Picture2) - loeschungenVorPause, p.loeschungen);
  // After the pause the row holds the telegram of the then coming minute only,
  // from the second of the resume on, besides the digits that stay.
  const int s = p.weiter.time().second();
  std::map<int, QString> erwartet = p.loeschungen ? std::map<int, QString>{} : vorPause;
  for (auto& [sek, z] : Telegramm(p.weiter, s, s + 4)) erwartet[sek] = z;
  EXPECT_EQ(Zeile(), erwartet);
}

INSTANTIATE_TEST_SUITE_P(Pauses, FunktaktPause,
                         ::testing::Values(
                             // Within the minute: the digits before the pause stay.
                             Pausenfall{"WithinTheMinute", Um(12, 0, 40), Um(12, 0, 50), false, 0},
                             Pausenfall{"ByTheDigitRow", Um(12, 0, 40), Um(12, 0, 50), true, 0},
                             // Across a minute mark that no poll saw: the new minute's digits
                             // would be printed over the old ones.
                             Pausenfall{"AcrossTheMinuteMark", Um(12, 0, 40), Um(12, 1, 20), false, 1},
                             // The same minute number an hour later: the hour bits differ.
                             Pausenfall{"SameMinuteNextHour", Um(12, 0, 40), Um(13, 0, 45), true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Funktaktform, FurtherStartWhileRunningIsIgnored) {
  int pumpen = 0;
  LaufBis(Um(12, 0, 30), Um(12, 0, 40), [&] {
    ++pumpen;
    if (uhr == Um(12, 0, 35)) f->cmdStart->click();
  });
  EXPECT_EQ(Loeschungen(f->Picture1), 1) << "the diagram is not drawn again";
  EXPECT_EQ(pumpen, 40) << "one loop, ended once";
  EXPECT_EQ(Zeile(), Telegramm(Um(12, 0, 30), 30, 39));
}

TEST_F(Funktaktform, RepeatedDigitDoesNotGrowHeavier) {
  QImage einmal;
  LaufBis(Um(12, 0, 30), Um(12, 0, 31, 750), [&] {
    if (uhr == Um(12, 0, 30, 250)) einmal = f->Picture2->Abbild().copy();
  });
  // Seven more prints of the digits of seconds 30 and 31 at the same places.
  const QImage oft = f->Picture2->Abbild();
  ASSERT_FALSE(einmal.isNull());
  const QRect ziffer30(f->Picture2->ZuPixel(15 * 30 + 40, 0).toPoint(),
                       f->Picture2->ZuPixel(15 * 31 + 40, 100).toPoint());
  EXPECT_TRUE(einmal.copy(ziffer30) == oft.copy(ziffer30)) << "the digit grew heavier";
}

namespace {
struct Endefall {
  const char* art;
  const char* stufe;  // where the end came
  const char* name;
};
void PrintTo(const Endefall& e, std::ostream* o) { *o << e.art; }
class FunktaktEnde : public ::testing::TestWithParam<Endefall> {};
}  // namespace

TEST_P(FunktaktEnde, EndsTheProcessWithStatusZero) {
  QProcess p;
  StarteTreiber(p, QStringLiteral("funktakt_treiber"), QString::fromLatin1(GetParam().art));
  ASSERT_TRUE(p.waitForStarted(10000));
  ASSERT_TRUE(p.waitForFinished(30000)) << "the program did not end";
  const QString ausgabe = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(ausgabe.contains(QStringLiteral("gestartet\n"))) << ausgabe.toStdString();
  EXPECT_TRUE(ausgabe.contains(QString::fromUtf8(GetParam().stufe))) << ausgabe.toStdString();
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ways, FunktaktEnde,
                         ::testing::Values(Endefall{"knopf", "im Lauf", "EndButtonInTheLoop"},
                                           Endefall{"pause", "in der Pause", "EndButtonInThePause"},
                                           Endefall{"fenster", "im Lauf", "WindowClosedInTheLoop"},
                                           Endefall{"fensterpause", "in der Pause", "WindowClosedInThePause"}),
                         [](const auto& info) { return std::string(info.param.name); });
