#pragma once
// Fixture of a form test: every seam reset, the form loaded and shown on a
// screen of a set size in twips (15 twips per pixel), German number format;
// unloaded afterwards.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <cstdint>

#include "Einheiten.h"
#include "Form.h"
#include "hilfen/Nahtstellen.h"
#include "hilfen/Zeichnungen.h"

template <class F>
struct Formlader : Nahtfixture<> {
  static constexpr double tpp = 15;  // twips per pixel

  void SetUp() override { Laden(15360, 11520); }
  void TearDown() override { Schliessen(); }
  // Loads the form afresh on a screen sw x sh twips.
  void Laden(std::int64_t sw, std::int64_t sh) {
    Einheiten::SetzeBildschirm(sw, sh, tpp);
    f = FormInstanz<F>();
    f->Show();
    Geladen();
  }
  void Schliessen() {
    if (f) f->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f = nullptr;
  }
  // After each load (recording drawings and the like).
  virtual void Geladen() {}

  F* f = nullptr;
};
