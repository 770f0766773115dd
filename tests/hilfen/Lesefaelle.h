#pragma once
// Texts read as numbers in the user's number format, where the comma is
// always accepted: numeric or not in a German and an English setting, and
// the value read. The number rules and the text boxes read them alike.
struct Lesefall {
  const char* text;
  bool deutschOk;
  double deutsch;
  bool englischOk;
  double englisch;
};

inline constexpr Lesefall Lesefaelle[] = {
    {"1,5", true, 1.5, true, 1.5},    {"1.5", false, 0, true, 1.5},  {"50", true, 50, true, 50},
    {"-150", true, -150, true, -150}, {"0,2", true, 0.2, true, 0.2}, {"1,", true, 1, true, 1},
    {",5", true, 0.5, true, 0.5},     {" -2 ", true, -2, true, -2},  {"1e3", true, 1000, true, 1000},
    {"", false, 0, false, 0},         {",", false, 0, false, 0},     {"-", false, 0, false, 0},
    {"abc", false, 0, false, 0},      {"3a", false, 0, false, 0},    {"1,2,3", false, 0, false, 0},
    {"1.000,5", false, 0, false, 0},
};
