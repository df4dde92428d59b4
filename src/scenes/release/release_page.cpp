/*
 * Builds the page on which a finished game is released, and the dialog that applies for a licence.
 * The page gathers publisher, platforms and prices, then hands over to GameXiaoLiangZhanShi for
 * publishing now or later. Three lock widgets held by GlobalController decide which prices can be
 * set: a visible lock stands for a closed option, and hiding it brings up the matching controls.
 * The licence dialog leads back to the page when it is closed.
 */
#include "core/game_clock.h"
#include "core/item_kinds.h"
#include "release/launch.h"
#include "release/licence.h"
#include "release/pricing.h"
#include "release/publishers.h"
#include "scenes/kit/kit.h"
#include "scenes/release/release_screens.h"

namespace {

using namespace kit;

Node licence_row() {
  auto& shared = registry();
  const auto pending = [] { return record().BanHao_shenqing_yesno; };
  // The order of the tests matters: a licence already held wins over a pending application, and
  // the kind of game counts only when there is neither. An online game without both is told that
  // it must have a licence; another kind is told it can be published anyway.
  const Content state = live([=] {
    if (record().Player_BanHao) return "已取得版号";
    if (pending()) return "审批中，倒计时";
    return record().GameXuanze == kOnline ? "网络游戏必须有版号" : "没有版号，也可以发布";
  });
  return white_card({row({
      icon("licence", 44),
      strong(state),
      strong(into(GlobalController::Instance().Shengyushijian_Num)).colour(kRed).shown_if(pending),
      spacer(),
      small(blue("申请版号", ON(shared, Open_Shenqingbanhao_Panel))).as(into(shared.ShenQingBanHaoButton)),
  }).gap(10)}).pad(20, 10);
}

/// The lock that stands in place of a price option.
Node lock(const Content& held, const Content& reason) {
  // The whole card is tied to the field, so hiding that one widget removes icon, text and
  // background together.
  return dark_card({row({icon("lock", 32), label(reason).font(kSmallText).colour(kPaper).grow()})}).pad(20, 8).as(held);
}

// Takes the pointer by reference because the locks do not exist yet when the price cards are
// built; build_release_page() creates them further down its list. A copy of the pointer taken here
// would miss the widget assigned later. The condition looks the lock up at each call, so it also
// follows later changes.
std::function<bool()> unlocked(ui::Widget*& its_lock) {
  return [&its_lock] { return !its_lock->visible(); };
}

// Each slider has its own lock, and the card as a whole disappears when both are closed, as no
// empty frame should remain.
Node single_player_prices() {
  auto& clock = GlobalController::Instance();
  auto& prices = HuanYingDu::Instance();
  const auto by_adverts = unlocked(clock.Guanggao_Suo);
  const auto by_buyout = unlocked(clock.BanHao_Suo);
  // The stack around the picture gives each face two widgets, so the image and its holder can be
  // tied to separate fields, as with Biaoqingtu2 and biaoqing2.
  const auto face = [](const Content& image) { return stack({picture(image, 48, 48)}); };
  const Node faces = row({
      face(into(prices.Biaoqingtu)),
      face(into(prices.Biaoqingtu2)).as(into(prices.biaoqing2)),
      face(into(prices.Biaoqingtu3)).as(into(prices.biaoqing3)),
  }).gap(4).align(kCentre, kCentre);
  // Only the slider that applies to the game counts: buyout with a licence, adverts without one.
  // With a licence, buyout at 0 and adverts at 5, the warning appears; without a licence, the same
  // values keep it away. Online games never get it here, since their income comes from the other
  // card.
  const auto gives_it_away = [&prices] {
    const ui::Slider* price = record().Player_BanHao ? prices.MaiDuanshoufei : prices.Guanggaoshoufei;
    return record().GameXuanze == kSinglePlayer && price->value() == 0;
  };
  return card({
      row({
          column({
              slider_row("广告收费", into(prices.Jiageshuaxin),
                         slider(into(prices.Guanggaoshoufei), 0, 10, ON(prices, tuodongtiaoshouw)))
                  .shown_if(by_adverts),
              slider_row("买断收费", into(prices.Jiageshuaxin_Maiduan),
                         slider(into(prices.MaiDuanshoufei), 0, 99, ON(prices, MaiDuanshoufeiShow)))
                  .shown_if(by_buyout),
          }).grow(),
          column({caption("玩家心情").centred(), faces}).gap(8).width(156),
      }).gap(20),
      // Its room is kept, so that nothing moves under a finger that slides the price to 0.
      room_for({strong("收费为0时，游戏不会带来收入").font(kSmallText).colour(kRed).centred().shown_if(gives_it_away)}),
  }).shown_if([=] { return by_adverts() || by_buyout(); });
}

// The first argument of item() picks the name from kItemKinds, so each index must stay paired with
// its toggle and its handler. The slider starts at 1, so unlike the single-player sliders it
// cannot be set to 0.
Node online_prices() {
  auto& shop = GameNeiGou::Instance();
  const auto item = [](int index, const Content& toggle, const Action& on_change) {
    return option(toggle, {row({tick_box(), strong(engine::at(kItemKinds, index).name).font(24).grow()}).gap(8)},
                  on_change).pad(12, 8);
  };
  return card({
      row({
          strong("游戏内购"),
          caption(cat("每项", kItemPrice, "元")).grow(),
          strong(into(shop.Moneyshow)),
          picture(into(shop.biaoqing), 48, 48),
      }),
      even_row({
          item(0, into(shop.Jinengzhuangbei), ON(shop, Gameneigou_jinengzhuangbei)),
          item(1, into(shop.chongwujiayuan), ON(shop, Gameneigou_Chongwujiayuan)),
          item(2, into(shop.pifuchenghao), ON(shop, Gameneigou_pifuchenghao)),
      }).gap(8),
      row({
          strong(into(shop.ShichangMoneyText)).width(220),
          slider(into(shop.Shichang), 1, 10, ON(shop, Shichangshoufei)).grow(),
      }),
  }).gap(6).shown_if(unlocked(GlobalController::Instance().Neigou_Suo));
}

void licence_dialog() {
  auto& conditions = GameFaXing::Instance();
  auto& application = BanHaoShenQing::Instance();
  OpenClose& back = panel_switch();
  // Copies the panel that the release page has stored in the registry, so the page must have been
  // built by then. It is where the player returns to after the licence dialog.
  back.Open_Xuanzefaxingshang = registry().Game_Faxing_Panel;
  // The texts start white. The caption above them promises red for an unmet condition, so any
  // recolouring has to go through the fields of GameFaXing.
  const auto condition = [](std::string_view icon_name, const Content& text) {
    return row({icon(icon_name), strong(text).font(28).colour(ui::kWhite).grow()});
  };
  const auto way = [](const Node& apply, const Content& terms) {
    return column({apply, caption(terms).centred()}).gap(6);
  };
  // Closing has two halves joined by +: the first closes this panel, the second calls the switch
  // prepared above. Without the second, the release page would not be asked to open again.
  dialog("申请版号", into(registry().ShenQingBanHao_Panel), {
      paragraph("有了版号，单机游戏可以买断收费，网络游戏才能发布，还能选择更大的发行商。"),
      dark_card({
          label("普通申请的条件（红色为未满足）").font(kSmallText).colour(kSand),
          condition("company", into(conditions.Gongsi).saying("拥有自己的公司")),
          condition("money", into(conditions.cailiaofei).saying(cat("材料费", grouped(kLicenceFee), "元"))),
          condition("study", into(conditions.zhutilevel).saying("本作的游戏类型学到3级")),
      }).fill(ui::Color::hex(0x1E1410)),
      even_row({
          way(primary("普通申请", ON(application, putongshenqing)).as(into(conditions.ShenqingBanHao)),
              "等待1天 · 成功率约50%"),
          way(advert("加急申请", ON(application, Guanggaoshenqing)), "立即审批 · 成功率约80%"),
      }),
      note("两种申请都要付材料费，失败不退还。").centred(),
  }, {.on_close = closes(registry().ShenQingBanHao_Panel) + ON(back, OpenxuanzefaxingPanel)});
}

}  // namespace

// Closing the page calls ShaoHouOpen_GamexiaoliangPanel instead of just hiding the panel, so
// putting the release off is a step of its own, beside publishing at once. The publisher and
// platform rows begin with kNoPublisher and kNoPlatform as their texts.
void build_release_page() {
  auto& shared = registry();
  auto& clock = GlobalController::Instance();
  auto& launch = GameXiaoLiangZhanShi::Instance();
  dialog("发行游戏", into(shared.Game_Faxing_Panel), {
      card({row({
          column({
              heading(into(shared.Game_Name)),
              dotted({into(shared.Game_ZhuTi), into(shared.Game_ZiXuanZhuTi)}),
          }).gap(2).grow(),
          caption("质量"),
          big_figure(into(shared.Game_Pingfen)),
      })}),
      licence_row(),
      choice_row("发行商", into(shared.Faxingshang_Text).saying(kNoPublisher), into(shared.Faxingshang_Lirun_Text),
                 ON(shared, Open_XuanZeFaxing_Panel)).as(into(shared.Xuanzefaxing)),
      choice_row("平台", into(shared.Pingtai_Text).saying(kNoPlatform), into(shared.PingTai_Huafei_Text),
                 ON(shared, Open_Pingtai_Panel)).as(into(shared.XuanzePingtai)),
      single_player_prices(),
      online_prices(),
      column({
          lock(into(clock.Guanggao_Suo), "广告收费 · 仅限没有版号的单机游戏"),
          lock(into(clock.BanHao_Suo), "买断收费 · 仅限有版号的单机游戏"),
          lock(into(clock.Neigou_Suo), "游戏内购 · 仅限有版号的网络游戏"),
      }).gap(6),
      primary("立即发布", ON(launch, FaBu_Open_GamexiaoliangPanel)),
  }, {.on_close = ON(launch, ShaoHouOpen_GamexiaoliangPanel)});
  // Has to follow the dialog above, which is what fills Game_Faxing_Panel.
  licence_dialog();
}
