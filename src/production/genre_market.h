#pragma once

#include "core/genres.h"
#include "core/script.h"

/// The genre screen: the developer's level in each genre beside the saturation of its market.
class Zhuyaoleixing : public StaticScript<Zhuyaoleixing> {
 public:
  void Zhuyaoleixingshow();  ///< Fills it.

  struct GenreRow {
    ui::Text* Level = nullptr;
    ui::Image* jindutiao = nullptr;       ///< The bar.
    ui::Text* shichangbaohedu = nullptr;  ///< The saturation.
  };

  std::array<GenreRow, kGenres.size()> genre_rows;  ///< By genre index.
};
