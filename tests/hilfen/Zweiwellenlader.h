#pragma once
// Fixture of the forms built on Divuru::Zweiwellenform (interference,
// Lissajous): the picture records what it draws, a drawing at the shortest
// delay, a bar set so that its change fires, and the layout check on screens
// of several sizes.
#include <gtest/gtest.h>

#include <QWidget>
#include <cstdint>
#include <ostream>
#include <vector>

#include "Formlader.h"

template <class F>
struct Zweiwellenlader : Formlader<F> {
  using Formlader<F>::f;

  void Geladen() override { f->Picture1->Aufzeichnen(true); }

  // The shortest delay and an empty recording: the next press draws at full speed.
  void SchnellUndLeer() {
    f->VScrollVerzoegerung->setValue(0);
    f->Picture1->AufzeichnungLeeren();
  }
  // Draws once at the shortest delay; what was recorded.
  const std::vector<Zeichenoperation>& SchnellGezeichnet() {
    SchnellUndLeer();
    f->cmdBerechnen->click();
    return f->Picture1->Aufzeichnung();
  }
  // Sets the bar to v by way of a neighbour, so that its change handler runs
  // also when v is the bar's value already.
  static void Setze(VBildlaufleiste* l, int v) {
    l->setValue(v == l->Min() ? v + 1 : v - 1);
    l->setValue(v);
  }
  // Every control of the form lies inside its window and none covers another.
  void TeileImFensterUndGetrennt() const {
    std::vector<QWidget*> teile;
    for (QWidget* w : f->template findChildren<QWidget*>())
      if (w->parentWidget() == f) teile.push_back(w);
    for (QWidget* a : teile) {
      EXPECT_TRUE(f->rect().contains(a->geometry())) << a->metaObject()->className();
      for (QWidget* b : teile)
        if (a < b) {
          EXPECT_FALSE(a->geometry().intersects(b->geometry()))
              << a->metaObject()->className() << " covers " << b->metaObject()->className();
        }
    }
  }
};

// A screen of the layout tests, in twips.
struct Schirm {
  std::int64_t sw, sh;
};
inline void PrintTo(const Schirm& s, std::ostream* os) { *os << s.sw << " x " << s.sh << " twips"; }

// The layout fixture: the form loaded afresh on the parameter's screen.
template <class Fixture>
struct Zweiwellenlayout : Fixture, ::testing::WithParamInterface<Schirm> {
  void SetUp() override {
    Fixture::SetUp();
    this->Schliessen();
    this->Laden(GetParam().sw, GetParam().sh);
  }
  double Schirmbreite() const { return double(GetParam().sw); }
  double Schirmhoehe() const { return double(GetParam().sh); }
};
