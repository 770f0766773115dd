#pragma once
// Control array: controls of one kind under one name, told apart by their
// index. Elements are designed in the form's constructor (Setze); Laden
// completes the array at run time with a new element that takes the designed
// properties of the lowest element (container, size, font, colours, caption)
// and stays hidden until it is shown.
//
//   Steuerfeld<Bezeichnung> Label1;
//   Label1.Setze(0, new Bezeichnung(Picture1, "Label1"));
//   for (int i = 1; i <= 899; ++i) {
//     Label1.Laden(i);
//     Label1(i)->Move((i % 30) * 5, 5 * (i / 30));
//     Label1(i)->setCaption("O");
//     Label1(i)->setVisible(true);
//   }
// T provides T* Kopie() const: a hidden copy in the same container.
#include <QPointer>
#include <vector>

template <class T>
class Steuerfeld {
 public:
  static constexpr int HoechsterIndex = 32767;

  // A designed element; nothing for an index outside 0 to HoechsterIndex.
  T* Setze(int index, T* element) {
    if (!Zulaessig(index)) return nullptr;
    Platz(index) = element;
    return element;
  }

  // Loads element 'index' as a copy of the lowest element. An element that
  // is already loaded is given back unchanged; nothing for an index outside
  // 0 to HoechsterIndex or an array without elements.
  T* Laden(int index) {
    if (!Zulaessig(index)) return nullptr;
    if (T* da = (*this)(index)) return da;
    const int erster = LBound();
    if (erster < 0) return nullptr;
    T* neu = (*this)(erster)->Kopie();
    Platz(index) = neu;
    return neu;
  }

  // The element, or nothing when it is not loaded.
  T* operator()(int index) const {
    if (index < 0 || index >= int(elemente_.size())) return nullptr;
    return elemente_[std::size_t(index)].data();
  }

  // Lowest and highest loaded index (-1 when there is none), number of elements.
  int LBound() const {
    for (int i = 0; i < int(elemente_.size()); ++i)
      if ((*this)(i)) return i;
    return -1;
  }
  int UBound() const {
    for (int i = int(elemente_.size()) - 1; i >= 0; --i)
      if ((*this)(i)) return i;
    return -1;
  }
  int Anzahl() const {
    int n = 0;
    for (int i = 0; i < int(elemente_.size()); ++i) n += (*this)(i) ? 1 : 0;
    return n;
  }

 private:
  static bool Zulaessig(int index) { return index >= 0 && index <= HoechsterIndex; }
  QPointer<T>& Platz(int index) {
    if (index >= int(elemente_.size())) elemente_.resize(std::size_t(index) + 1);
    return elemente_[std::size_t(index)];
  }
  std::vector<QPointer<T>> elemente_;
};
