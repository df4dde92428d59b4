#include "core/script.h"
#include "scenes/kit/kit.h"
#include "scenes/production/workshop_screens.h"

using namespace kit;

Node purse_row() {
  return row({
      caption("现有"),
      pill("money", live([] { return grouped(record().Player_Money); })).grow(1.7F),
      pill("stamina", live([] { return out_of(record().Player_TiLi, record().Player_TiLiMax); })).grow(1.1F),
      pill("tech", live([] { return cat(record().Player_JiNengDian); })).grow(),
  }).gap(8);
}
