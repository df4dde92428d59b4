/*
 * Checks what the player sees at home: toasts and the room they may cover, the figures in the
 * status bar, sleep, dragging the room, settings and adverts. Layout tests go through the widgets
 * that game().shown() lists and compare rectangles or fitted sizes, so a widget added later is
 * tested too. Many restart with an extreme save, because the longest numbers and fullest screens
 * leave the least room. Toasts follow the game's time, which is why a paused game keeps them on
 * screen for measuring.
 */
#include <limits>

#include "core/ads.h"
#include "core/language.h"
#include "core/registry.h"
#include "platform/engine/utf8.h"
#include "platform/ui/world_view.h"
#include "scenes/kit/dialogs.h"
#include "support/game_test.h"

namespace {

using HomeTest = GameTest;
using Phase = ui::Touch::Phase;

TEST_F(HomeTest, ToastsShowTogetherEachForItsOwnTime) {
  toast("one");
  wait(2);
  toast("two");
  // A toast lasts four seconds. At 3.9 both are up; at 4.1 the first has gone, and the second has
  // until 6.
  wait(1.9);
  EXPECT_EQ(toast_text(), "two");
  EXPECT_TRUE(shows_text("one")) << "above the newer";
  wait(0.2);
  EXPECT_EQ(toast_text(), "two");
  EXPECT_FALSE(shows_text("one"));
  // Raised again, a text shows once, for its new time; the pause holds them all.
  toast("three");
  // Raising a text already on show must move it to the newest place rather than add a second copy.
  toast("two");
  tap("OpenClose.Timezhanting");
  // Longer than a toast lasts, so both would be gone if the pause did not hold their time.
  wait(10);
  tap("OpenClose.kazhubudong");
  EXPECT_EQ(toast_text(), "two");
  EXPECT_EQ(text("GameObject_Zong.earlier_prompts"), "three");
  wait(4.1);
  EXPECT_EQ(toast_text(), "");
}

TEST_F(HomeTest, ToastsWithoutRoomWaitTheirTurnAndAllAreReadable) {
  constexpr std::string_view kRent = "→本月房租费用2500←";
  constexpr std::string_view kNews = "→仙人掌游戏集团研发了新游戏《星际探险家之门》,真是令人期待啊！←";
  constexpr std::string_view kRefusal = "→当前已达到招聘上限，请从战略方针提高←";
  constexpr float kReadable = 18;
  // Measures the size after fitting, since text is shrunk to fit its box and could be complete yet
  // too small to read.
  const auto expect_readable = [&](std::string_view when) {
    for (const std::string_view id : {"GameObject_Zong.promptText", "GameObject_Zong.earlier_prompts"}) {
      if (shown(id)) {
        EXPECT_GE(game().widget(id).as<ui::Text>().fitted_size(), kReadable) << when << ": " << id;
      }
    }
  };
  // Three show together; a fourth at once waits.
  for (const std::string_view text :
       {kRent, kNews, kRefusal, std::string_view("→BUG减少150，灵感体力减少20←")})
    toast(text);
  game().frame();
  // The newest three are on show, the fourth text in the main label and these two above it. The
  // oldest, kRent, is the one that waits.
  EXPECT_EQ(text("GameObject_Zong.earlier_prompts"), cat(kNews, "\n", kRefusal));
  wait(4.1);
  // Its four seconds begin only when it appears, so the queue takes 8.2 seconds to clear.
  EXPECT_EQ(toast_text(), kRent);
  wait(4.1);
  EXPECT_EQ(toast_text(), "");

  // A dialog leaves them less room.
  tap_text("商店");
  toast(kRent);
  toast(kNews);
  toast(kRefusal);
  game().frame();
  expect_readable("three at once");
  EXPECT_EQ(toast_text(), kRefusal);
  EXPECT_EQ(text("GameObject_Zong.earlier_prompts"), kNews);
  EXPECT_FALSE(shows_text(kRent)) << "it waits for room";
  look_at("shop_toasts_waiting");
  wait(4.1);
  EXPECT_EQ(toast_text(), kRent) << "its time stood still while it waited";
  wait(4.1);
  EXPECT_EQ(toast_text(), "");

  // Away from the dialog, the one that waited shows beside the others.
  toast(kRent);
  toast(kNews);
  toast(kRefusal);
  game().frame();
  // Closing the dialog gives the room back, and the waiting toast returns to its place by age,
  // ahead of the other two.
  tap("close");
  EXPECT_EQ(text("GameObject_Zong.earlier_prompts"), cat(kRent, "\n", kNews));
  expect_readable("over the room");
}

TEST_F(HomeTest, AToastOverATallDialogHidesNeitherItsTitleNorItsButtons) {
  restart_with([](PlayerData& saved) { saved.Gongsi_YesNo = true; });
  const std::pair<std::string_view, std::vector<std::string_view>> kDialogs[]{
      {"商店", {"商店"}},
      {"排行榜", {"排行"}},
      {"我的作品", {"作品"}},
      {"学习", {"学习"}},
      {"背包", {"背包"}},
      {"帮助", {"帮助"}},
      {"卡带工厂", {"公司", "卡带工厂"}},
      {"员工", {"公司", "员工"}},
  };
  for (const auto& [title, way] : kDialogs) {
    // Each dialog is reached from a fresh start, so nothing opened on the way to the last one
    // stays on screen.
    start();
    for (const std::string_view button : way) tap_text(button);
    toast("→当前已达到招聘上限，请从战略方针提高后再来招聘←");
    game().frame();
    ui::Widget& box = game().widget("GameObject_Zong.prompt_image");
    EXPECT_GT(box.rect().h, 100) << "a toast of two lines";
    EXPECT_GE(box.rect().y, 0);
    for (const playtest::Shown& each : game().shown()) {
      const auto* label = dynamic_cast<const ui::Text*>(each.widget);
      // Only the title and what can be tapped must stay clear; a toast may cover other text. The
      // cast gives null for a widget that is not text, which the test allows for.
      const bool matters = (label && label->text() == title) || game().tappable(*each.widget);
      if (matters && each.widget != &box) {
        EXPECT_TRUE(box.rect().overlap(each.widget->rect()).empty()) << title << ": " << each.id;
      }
    }
  }
}

/// Whether it is that widget, or lies in it.
bool inside(const ui::Widget& widget, const ui::Widget* outer) {
  for (const ui::Widget* each = &widget; each; each = each->parent())
    if (each == outer) return true;
  return false;
}

void hungry_with_bonuses(PlayerData& saved) {
  saved.Player_Baofu = 0;
  saved.JiachengPanel_YesNo = true;
}

// Closes the bonus panel, so where both helpers are used this one has to run first and
// hungry_with_bonuses() last. Setting the people on the servers to their maximum brings up the
// notice of full servers.
void hungry_and_on_sale(PlayerData& saved) {
  saved.Player_Baofu = 0;
  saved.JiachengPanel_YesNo = false;
  saved.GamekaifaYesNo = saved.LiJiFaBu = saved.Player_BanHao = true;
  saved.GameXuanze = kOnline;
  saved.LINSHI_GameName = "星际探险家";
  saved.gamezhiliang = 300;
  saved.Dangqian_FuwuqiPeople = saved.FuwuqiPeopleMax;
}

TEST_F(HomeTest, WithNoDialogOpenAToastCoversOnlyTheRoom) {
  // The three screens leave less and less room, and the last is allowed an overlap that the others
  // are not.
  const struct {
    std::string_view home;
    std::function<void(PlayerData&)> change;
    bool crowded;  ///< The notices and the cards leave too little room: it may cover the notices.
  } kHomes[]{
      {"a new save", hungry_with_bonuses, false},
      {"a sale", hungry_and_on_sale, false},
      {"a sale with the bonuses",
       [](PlayerData& saved) { hungry_and_on_sale(saved), hungry_with_bonuses(saved); }, true},
  };
  constexpr std::string_view kToasts[]{"→BUG减少150，灵感体力减少20←",
                                       "→仙人掌游戏集团研发了新游戏《星际探险家之门》,真是令人期待啊！←"};
  for (const auto& [home, change, crowded] : kHomes) {
    restart_with(change);
    wait(1);  // for the hunger and the full servers to show
    // With time stopped neither toast runs out, so both are still up when the shop opens further
    // down.
    tap("OpenClose.Timezhanting");
    for (const std::string_view text : kToasts) {
      toast(text);
      game().frame();
      ui::Widget& box = game().widget("GameObject_Zong.prompt_image");
      for (const playtest::Shown& each : game().shown()) {
        // A toast may overlap itself, the room's picture and, on the crowded screen, the notices.
        // Panels are left out below because they are containers that lie under everything.
        const bool spared = inside(*each.widget, &box) || inside(*each.widget, registry().FangjianPhoto) ||
                            (crowded && inside(*each.widget, kit::panel("home_notices")));
        if (each.widget->kind() != "panel" && !spared) {
          EXPECT_TRUE(box.rect().overlap(each.widget->rect()).empty())
              << home << ", " << text << ": " << each.id;
        }
      }
    }
    EXPECT_GT(game().widget("GameObject_Zong.prompt_image").rect().h, 100)
        << "the second toast has two lines";
    look_at(cat("home_toast_", crowded));
    // Over a dialog it goes up into the band that dialogs leave free, both toasts, beside the pause.
    tap_text("商店");
    game().frame();
    look_at("shop_toast");
    const ui::Rect over_dialog = game().widget("GameObject_Zong.prompt_image").rect();
    EXPECT_GE(over_dialog.y, kit::kToastBandTop) << home;
    EXPECT_LE(over_dialog.bottom(), kit::kToastBandBottom) << home;
    EXPECT_TRUE(shows_text(kToasts[0])) << home;
    for (const playtest::Shown& each : game().shown()) {
      if (game().tappable(*each.widget)) {
        EXPECT_TRUE(over_dialog.overlap(each.widget->rect()).empty()) << home << ": " << each.id;
      }
    }
  }
}

TEST_F(HomeTest, HugeFiguresAreCappedAndFitTheStatusBar) {
  restart_with([](PlayerData& saved) {
    // Twice the cap, so the display stops at 1e16. The fans are given ten digits to crowd the bar
    // at the same time.
    saved.Player_Money = 2e16;
    saved.Player_Fans = saved.Player_Heifen = 1'234'567'890;
  });
  EXPECT_EQ(text("GameObject_Zong.Money_Text_Show"), "10,000,000,000,000,000");
  look_at("home_rich");
}

/// What it draws, a line each.
std::vector<std::string> drawn(const ui::Text& text) {
  std::vector<std::string> lines;
  for (const std::u32string& line : text.drawn_lines()) lines.push_back(engine::utf8::encode(line));
  return lines;
}

TEST_F(HomeTest, EveryFigureOfTheStatusBarKeepsToOneLineUpToTheLargestASaveHolds) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Its negative serves as the lowest value further down, since numeric_limits<double>::min() is
  // the smallest positive number, not the most negative.
  constexpr double kFurthest = std::numeric_limits<double>::max();
  const auto the_most = [](PlayerData& saved) {
    saved.Player_Money = 1e16;
    saved.Player_Fans = saved.Player_Heifen = kFurthest;
    saved.Player_TiLi = saved.Player_TiLiMax = saved.Player_LingGan = saved.Player_LingGan_Max = kMost;
    saved.Player_JiNengDian = saved.Player_level = saved.Player_CurrentXP = saved.Player_NeedXP = kMost;
    saved.Nian = kMost;
    saved.Yue = 13;
    saved.Day = 31;
    saved.hour = 24;
  };
  // Short forms cut digits off and do not round up: 99,999,999 reads 9999万, 123,456,789 reads
  // 1.23亿 and 2,147,483,647 reads 21.4亿. Rounding could show a player more than they have. At the
  // extremes the text may shrink below a readable size, but it must still fit on one line.
  const struct {
    std::string_view name;
    std::function<void(PlayerData&)> change;
    std::map<std::string, std::string> shown;  ///< Some of the figures as drawn.
    bool readable;  ///< Every figure is drawn at a size that a phone shows readably.
  } kSaves[]{
      {"million_fans",
       [](PlayerData& saved) { saved.Player_Fans = 1'000'000; },
       {{"GameObject_Zong.Fans_Text", "100万"}},
       true},
      {"rich",
       [](PlayerData& saved) {
         saved.Player_Money = 1e16;
         saved.Player_Fans = 99'999'999;
         saved.Player_Heifen = 123'456'789;
       },
       {{"GameObject_Zong.Fans_Text", "9999万"},
        {"GameObject_Zong.Heifen", "1.23亿"},
        {"GameObject_Zong.Money_Text_Show", "10,000,000,000,000,000"}},
       true},
      {"most",
       the_most,
       {{"GameObject_Zong.Fans_Text", "1.7E+308"},
        {"GameObject_Zong.Kejidian", "21.4亿"},
        {"GameObject_Zong.TiLi_Text_Show", "21亿/21亿"},
        {"GameObject_Zong.Money_Text_Show", "10,000,000,000,000,000"}},
       false},
      {"least",
       [](PlayerData& saved) { saved.Player_Money = saved.Player_Heifen = -kFurthest; },
       {{"GameObject_Zong.Money_Text_Show", "-1.79E+308"}},
       false},
  };
  constexpr float kReadable = 18;
  for (const auto& [name, change, shown, readable] : kSaves) {
    restart_with(change);
    const ui::Widget& bar = game().widget("status_bar");
    for (const playtest::Shown& each : game().shown()) {
      const auto* figure = dynamic_cast<const ui::Text*>(each.widget);
      // Takes only the text inside the status bar; other widgets on screen have their own limits.
      if (!figure || !inside(*figure, &bar)) continue;
      EXPECT_FALSE(figure->clipped()) << name << ": " << each.id;
      EXPECT_EQ(figure->drawn_lines().size(), 1) << name << ": " << each.id << " reads " << figure->text();
      if (readable) {
        EXPECT_GE(figure->fitted_size(), kReadable) << name << ": " << each.id << " reads " << figure->text();
      }
    }
    for (const auto& [id, figure] : shown)
      EXPECT_EQ(drawn(game().widget(id).as<ui::Text>()), std::vector{figure}) << name;
    look_at(cat("home_figures_", name));
  }
}

TEST_F(HomeTest, SleepRestoresStaminaInSixTicks) {
  data().Player_TiLi = 10;
  data().Chuang_Tili = 2;
  tap("PlayerXinXi.Sleep_Button");
  // Just before the sleep ends: the button is still blocked here, and 0.3 seconds later the last
  // tick is in.
  wait(8.2);
  EXPECT_FALSE(tappable("PlayerXinXi.Sleep_Button"));
  look_at("home_asleep");
  wait(0.3);
  // Stamina goes from 10 to 52 in six ticks, 7 each, with Chuang_Tili set to 2.
  EXPECT_EQ(text("GameObject_Zong.TiLi_Text_Show"), "52/99");
  EXPECT_TRUE(shown("PlayerXinXi.Zhujuegongzuo"));
}

TEST_F(HomeTest, TheRoomFollowsTheFingerAsFarAsItsWalls) {
  const auto& view = registry().FangjianPhoto->as<ui::WorldView>();
  const float start = view.camera().x;
  game().touch(Phase::kBegan, {300, 700});
  game().touch(Phase::kMoved, {350, 700});
  // Fifty pixels move the camera half a unit, and against the finger, so that the room seems to be
  // pulled along.
  EXPECT_NEAR(view.camera().x, start - 0.5, 0.001);
  game().touch(Phase::kMoved, {700, 700});
  game().touch(Phase::kEnded, {700, 700});
  // The whole drag of 400 pixels would be four units, but the camera stops half a view from the
  // room's edge at 0, where its own edge meets the wall.
  EXPECT_FLOAT_EQ(view.camera().x, view.half_width());
}

TEST_F(HomeTest, VolumeAndBonusPanelAreRemembered) {
  look_at("home");
  tap({"OpenCloseJiacheng.JiachengmianbanMain", "PlayerXinXi.Playerxinxi_Show"});
  slide("Shezhi.volume", 0.75F);
  look_at("status");
  tap_text("帮助");
  look_at("help_playing");
  tap("PlayerXinXi.ShuzhishuomingButton");
  look_at("help_figures");
  // Both settings must come back from the save, as the restart drops whatever was only on screen.
  restart();
  EXPECT_NEAR(data().Yinliang, 0.75, 0.001);
  EXPECT_TRUE(shown("OpenCloseJiacheng.JiachengMianban"));
  look_at("home_bonus");
}

TEST(LanguageTest, ALaterPackOverridesKeyByKey) {
  LanguageController languages;
  languages.AddLanguagePackToLib({"zh", {{"a", "1"}, {"b", "2"}}});
  languages.AddLanguagePackToLib({"zh", {{"b", "3"}}});
  // The second pack replaces b alone. A pack that replaced the whole language would lose a.
  EXPECT_EQ(languages.LanguageLib["zh"].Lib, (std::map<std::string, std::string>{{"a", "1"}, {"b", "3"}}));
}

using AdvertTest = GameTest;

TEST_F(AdvertTest, RewardsOnceAfterTheCountdownWhileTheWorldStandsStill) {
  int rewards = 0;
  Ads::PlayAd([&] { ++rewards; });
  wait(4);
  look_at("advert");
  // Four seconds are more than two game hours, yet the clock has not moved. The time scale is
  // still 1, so the advert holds the world by other means and leaves the player's own pause as it
  // was.
  EXPECT_EQ(data().hour, 0);
  EXPECT_EQ(engine::time_scale(), 1);
  EXPECT_FALSE(tappable("PlayerXinXi.Sleep_Button"));
  // Leaving early earns nothing, and the extra second shows that no reward arrives late.
  tap("advert.skip");
  wait(1);
  EXPECT_EQ(rewards, 0);

  // The advert's countdown must run even in a paused game, as when the bill has stopped time.
  // Otherwise it could not be finished.
  engine::set_time_scale(0);
  Ads::PlayAd([&] { ++rewards; });
  watch_advert();
  wait(1);
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertTest, ConsentIsAskedOnceInTheEu) {
  options.country = "DE";
  restart();
  look_at("consent");
  tap("consent.refuse");
  // The refusal has to be saved like a consent, or the question would come back at each start.
  restart();
  EXPECT_FALSE(shown("consent"));
}

}  // namespace
