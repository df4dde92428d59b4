/*
 * Builds the dialogs for the hospital, the side jobs, the daily reward and the charity. Each
 * function fetches its component, hands it the widgets through into and sends the button presses
 * back to it through ON. Stamina, health and mood in the side jobs dialog are read straight from
 * the record instead. wraps_when_long is shared with the rankings.
 */
#include "life_online/gifts.h"
#include "life_online/hospital.h"
#include "life_online/side_jobs.h"
#include "scenes/kit/kit.h"
#include "scenes/life_online/life_screens.h"
#include "scenes/production/run_panel.h"

namespace {

using namespace kit;

void hospital_dialog() {
  auto& hospital = Yiyuan::Instance();
  dialog("医院", into(hospital.YiyuanPanel), {
      row({
          framed("Juese/医生", 170, kSky),
          paragraph("哪里不舒服？做游戏也要注意身体。一次治疗就能恢复全部健康。").grow(),
      }).gap(22),
      card({figure_row("health", "健康", into(hospital.JingyanText)), bar(into(hospital.jingyantiao))}),
      button_row({
          primary(cat("治疗 ￥", grouped(Yiyuan::kFee)), ON(hospital, putonghuifu)),
          advert("立即康复", ON(hospital, GuangGao_huifu)),
      }),
  });
}

// The pay shown runs from the first to the last entry of job.pay, so that list has to go from
// lowest to highest. All numbers come from the SideJob itself, and the warning of an accident
// appears only if injury is above 0.
Node job_option(const Content& toggle, std::string_view name, const SideJob& job) {
  return activity_option(toggle, job.picture, name, {
      cat("金钱+", job.pay.front(), "~", job.pay.back(), job.injury > 0 ? "  可能出意外" : ""),
      cat("体力-", job.stamina, "  健康-", job.health, "  心情-", job.mood),
  });
}

// A cover is added as a child of its job, so it lies over that job alone. Its fill hides the
// option beneath, which is why the text names the job again next to the level needed. The levels
// come from the constants of ZhuanQian, so the texts follow a change there.
void side_jobs_dialog() {
  auto& jobs = ZhuanQian::Instance();
  dialog("打工赚钱", into(jobs.ZhuanqianPanel), {
      even_row({
          pill("stamina", live([] { return cat("体力 ", record().Player_TiLi); })),
          pill("health", live([] { return cat("健康 ", record().Player_Jiankang); })),
          pill("mood", live([] { return cat("心情 ", record().Player_XinQingZhi); })),
      }).gap(8),
      column({
          job_option(into(jobs.Banzhuan), "搬砖", kBricks),
          job_option(into(jobs.Songwaimai), "送外卖", kDelivery)
              .add(cover(into(jobs.Songwaimai_Suo), cat("送外卖 · 等级", ZhuanQian::kDeliveryLevel, "解锁"))),
          job_option(into(jobs.Jiedanchengxu), "程序接单", kCodingGig)
              .add(cover(into(jobs.Chengxu_Suo), cat("程序接单 · 代码水平", ZhuanQian::kCodingLevel, "解锁"))),
          job_option(into(jobs.Jiedanmeishu), "美术接单", kArtGig)
              .add(cover(into(jobs.Meishu_Suo), cat("美术接单 · 美术水平", ZhuanQian::kArtLevel, "解锁"))),
      }).one_of(),
      primary("开工", ON(jobs, KaishiZhixing)),
  });
  build_run_panel("打工赚钱", jobs, ON(jobs, QuedingAnniu), ON(jobs, GuanggaoZhixing));
}

void daily_reward_dialog() {
  auto& reward = Meirijiangli::Instance();
  const auto gift = [](std::string_view icon_name, const Content& what, const Content& amount) {
    return white_card({icon(icon_name, 110), heading(amount), caption(what)}).gap(2).pad(20, 24).centred();
  };
  dialog("每日福利", into(reward.MeirifuliPanel), {
      even_row({gift("money", "金钱", into(reward.Money)), gift("tech", "科技点", into(reward.Kejidian))}),
      note(live([&reward] {
        // Evaluated again after the dialog is built, so the note can change once the reward is
        // claimed. It holds a reference to the component, which must outlive the dialog.
        return reward.IsUnclaimed() ? "每天可以领取一次。买了房子，福利会更多。" : "今天已经领过了，明天再来吧。";
      }))
          .centred(),
      button_row({primary("领取", ON(reward, Putongliangqu)), advert("三倍领取", ON(reward, Guanggaolignqu))}),
  });
}

void charity_dialog() {
  auto& charity = Aixinjuanzeng::Instance();
  // The line says that there is no news until the component writes one.
  const auto news = [](const Content& line) { return row({icon("news"), paragraph(line.saying("暂无消息")).grow()}); };
  dialog("慈善中心", into(charity.JuanzenPanel), {
      row({
          icon("charity", 110),
          wraps_when_long(figure_tile("全体玩家共有的资金池", into(charity.MoneyNum).saying("—"))).grow(),
      }).gap(20),
      white_card({news(into(charity.Zixun1)), news(into(charity.Zixun2)), news(into(charity.Zixun3))}).gap(18),
  });
}

}  // namespace

// Works on a single label, as in a ranking row, and on a whole card, as in the charity dialog,
// because it looks through the widgets under the figure and picks out the texts.
kit::Node wraps_when_long(kit::Node figure) {
  constexpr std::size_t kLongestSum = 40;  // In bytes; the tax board's bound with its prefix takes 37.
  return figure.watch([](ui::Widget& shown) {
    shown.for_each([](ui::Widget& widget) {
      auto* text = dynamic_cast<ui::Text*>(&widget);
      // size() counts bytes, and a Chinese character takes 3 in UTF-8. The charity caption has 10
      // characters, so 30 bytes, and stays on one line; a text of 14 such characters has 42 and
      // would wrap.
      const bool wraps = text && text->text().size() > kLongestSum;
      // The style is opened for editing only when the value differs, so repeated runs leave an
      // unchanged text alone. It also works backwards: a text that gets short again stops
      // wrapping.
      if (text && text->style().wraps != wraps) text->edit_style().wraps = wraps;
    });
  });
}

void build_place_screens() {
  hospital_dialog();
  side_jobs_dialog();
  daily_reward_dialog();
  charity_dialog();
}
