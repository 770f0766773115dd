#pragma once
// The screens the layout checks run on: the smallest, the usual 4:3, 1920 x 1080
// at 150 % and at 200 % (1280 x 720 and 960 x 540 logical) and 1920 x 1080.
#include <cstdint>

struct Pruefschirm {
  const char* name;
  std::int64_t sw, sh;  // twips, 15 per pixel
};

inline constexpr Pruefschirm Pruefschirme[] = {
    {"800x600", 12000, 9000},
    {"1024x768", 15360, 11520},
    {"1280x720 (1920x1080 at 150 %)", 19200, 10800},
    {"960x540 (1920x1080 at 200 %)", 14400, 8100},
    {"1920x1080", 28800, 16200},
};
