#pragma once
// Fixture of the forms built on the oscillation plot (Zuradazerur::
// Schwingungsformular): the plot records what it draws, and the period list
// is read after its header line.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QWidget>
#include <utility>

#include "Formlader.h"

template <class F>
struct Schwingungslader : Formlader<F> {
  using Formlader<F>::f;

  // kopf: the header of the form's period list ("Perioden in s : ").
  explicit Schwingungslader(QString kopf) : kopf_(std::move(kopf)) {}

  void Geladen() override { f->Picture1->Aufzeichnen(true); }
  static Zeichnungen Neu(Zeichenflaeche* z) { return Zeichnungen::Neu(z); }
  // The periods of the list after its header line.
  QStringList Eintraege() const {
    const QString liste = f->PeriodenText;
    const QString anfang = kopf_ + QStringLiteral("\r\n");
    EXPECT_TRUE(liste.startsWith(anfang)) << liste.toStdString();
    return liste.mid(anfang.size()).split(QStringLiteral("  "), Qt::SkipEmptyParts);
  }

 private:
  QString kopf_;
};

inline double Punkte(const QWidget* w) { return w->font().pointSizeF(); }
