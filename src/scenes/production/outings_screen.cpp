#include "production/outings.h"
#include "scenes/kit/kit.h"
#include "scenes/production/run_panel.h"
#include "scenes/production/workshop_screens.h"

namespace {

using namespace kit;

Node outing_option(const Content& toggle, std::string_view name, const Outing& outing) {
  const std::string health = outing.health == 0 ? "" : cat("  健康", outing.health > 0 ? "+" : "", outing.health);
  return activity_option(toggle, outing.picture, name, {
      cat("灵感+", outing.inspiration.front(), "~", outing.inspiration.back(), "  心情+", outing.mood),
      cat("金钱-", outing.money, "  体力-", outing.stamina, health),
  });
}

}  // namespace

void build_outings_screen() {
  auto& outings = LingGanHuoQu::Instance();
  dialog("寻找灵感", into(outings.LingGanPanel), {
      row({
          pill("money", live([] { return grouped(record().Player_Money); })).grow(1.6F),
          pill("stamina", live([] { return cat(record().Player_TiLi); })).grow(),
          pill("health", live([] { return cat(record().Player_Jiankang); })).grow(),
          pill("inspiration", live([] { return cat(record().Player_LingGan); })).grow(),
      }).gap(8),
      column({
          outing_option(into(outings.Game), "玩游戏", kPlayGames),
          outing_option(into(outings.Sanbu), "散步", kWalk)
              .add(cover(into(outings.Sanbu_Suo), cat("散步 · 等级", outings.kWalkLevel, "解锁"))),
          outing_option(into(outings.Meishuguan), "美术馆", kGallery)
              .add(cover(into(outings.Meishuguan_Suo), cat("美术馆 · 美术水平", outings.kGalleryArtLevel, "解锁"))),
          outing_option(into(outings.Dianwancheng), "电玩城", kArcade)
              .add(cover(into(outings.Dianwancheng_Suo), cat("电玩城 · 等级", outings.kArcadeLevel, "解锁"))),
      }).one_of(),
      primary("出发", ON(outings, KaishiZhixing)),
  });
  build_run_panel("寻找灵感", outings, ON(outings, QuedingAnniu), ON(outings, GuanggaoZhixing));
}
