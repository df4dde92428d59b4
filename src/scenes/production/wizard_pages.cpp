#include "core/registry.h"
#include "production/engine_choice.h"
#include "production/pick_lists.h"
#include "production/wizard.h"
#include "scenes/kit/kit.h"
#include "scenes/production/wizard_screens.h"

namespace {

using namespace kit;

Node mode(const Content& toggle, std::string_view icon_name, const Content& name, const Content& remark) {
  return option(toggle, {
      row({icon(icon_name, 80), column({heading(name), note(remark)}).gap(2).grow(), tick_box()}).gap(18),
  }, ON(registry(), KaiFaFangShi_XuanZhongAnNiu));
}

void mode_page() {
  auto& shared = registry();
  dialog("开发方式", into(shared.Kaifafangshi), {
      column({
          mode(into(shared.YuanChuang), "new_game", "原创开发", "从零打造一个新IP。消耗25灵感、25体力。"),
          mode(into(shared.IPYanXu), "ip", "IP延续", "为已有IP做续作。消耗10灵感、15体力。"),
          mode(into(shared.ChaoXi), "copy", "抄袭", "本工作室不做这种事。").disabled(),
      }).one_of(),
      primary("下一步", ON(shared, Kaifafangshi_Xiayibu)).as(into(shared.XiayiBu_KaiFaYouXi_One)),
  });
}

/// A row of page one, which says so while its choice is still missing.
Node choice(const Content& what, const Content& chosen, bool (*is_made)(), const Action& open) {
  return choice_row(what, chosen.also(named("chosen")), live([is_made] { return is_made() ? "更改" : "请选择"; }), open)
      .watch([is_made](ui::Widget& widget) {
        widget.set_look({ui::kWhite, is_made() ? kSand : kOrange, 3, 20});
        widget.child_text("chosen").set_alpha(is_made() ? 1 : 0.45F);
      });
}

Node genre_row(const Content& chosen) {
  return choice("类型", chosen, [] { return record().ZhuYaoLeiXing != kNone; },
                opens(QueRen::Instance().KaifaleixingPanel).suffixed("genres"));
}

Node theme_row(const Content& chosen) {
  return choice("主题", chosen, [] { return theme_confirmed(record()); },
                ON(Zijianzhuti::Instance(), lishizhuti_Panel) + opens(panel("themes")));
}

Node locked(const Content& held) { return cover(held, "请先选择IP").hidden(); }

Node name_row() {
  auto& shared = registry();
  return row({
      input(into(shared.GameName), "给游戏起个名字", 12).grow(),
      small(blue("随机起名", ON(LingGan::Instance(), SuiJiXingGamename))).as(into(shared.suijianniu)),
  }).add(locked(into(shared.youxiname)));
}

Node kind_row() {
  auto& shared = registry();
  const Action changed = ON(GameXuanZe::Instance(), GameXuanze);
  return row({
      tabs({
          tab(into(shared.DanjiYouxiText).saying("单机游戏"), into(shared.DanJiGame), changed)
              .add(locked(into(shared.danjiyouxi))),
          tab(into(shared.WangluoText).saying("网络游戏"), into(shared.WangLuoGame), changed)
              .add(locked(into(shared.wangluoyoxui))),
      }).grow().watch([&shared](ui::Widget& strip) {
        // Marked as still to choose once it can be chosen, not while a sequel's covers lie over it.
        const bool open = record().GameXuanze == kNone && !shared.danjiyouxi->visible();
        strip.set_look({kCard, open ? kOrange : kCard, 3, 36});
      }),
      icon_button("Icon/help", ON(GameXuanZeXiaYiBu::Instance(), TiShi_XuanZe_XuanXiang))
          .enabled_if([] { return record().GameXuanze != kOnline; }),
  });
}

Node engine_rows() {
  auto& chosen = AIYinQingShowButton::Instance();
  OpenClose& chooser = panel_switch();
  chooser.GameYanfaYinqing_Panel = chosen.YinQingPanel;
  const Content name = into(chosen.YinQingName).also(
      live([] { return record().YesNoGameYinqing ? record().LINSHI_Yinqing.str() : "游戏引擎"; }));
  return column({
      choice("引擎", name, [] { return record().YesNoGameYinqing; }, ON(chooser, GmaeYinqingXuanze_Button))
          .add(locked(into(registry().yinqing))),
      // The engine's figures come into room kept for them, so that 下一步 stays put.
      room_for({
          row({
              picture(into(chosen.Icon), 96, 96),
              figure_tile(kGraphicsLook.name, into(chosen.wulixiaoguo)).grow(),
              figure_tile(kPhysicsLook.name, into(chosen.xuanrantexiao)).grow(),
              figure_tile(kNetworkLook.name, into(chosen.tuxingyinxiao)).grow(),
          }).gap(10).as(into(chosen.YinQingShow)),
          caption("选好引擎后，这里显示它的技术等级").centred().at(kCentre, kCentre)
              .shown_if([&chosen] { return !chosen.YinQingShow->visible(); }),
      }),
  });
}

void page_one() {
  auto& shared = registry();
  auto& labels = PanelShuaXin::Instance();
  auto& picks = LiShiZhuTiButton::Instance();
  auto& confirm = tianjia::Instance();
  dialog("游戏立项", into(shared.KaiFaYouXi_One).also(into(confirm.GameKaifa_One)), {
      row({
          badge("原创开发", kGreen).as(into(shared.Yuanchuangkaifa)),
          badge("IP延续", kBlue).as(into(shared.IPyanxu)),
          badge("抄袭", kRed).as(into(shared.Chaoxi)),
          caption("选好每一项，再去分配设计重点"),
      }),
      column({
          genre_row(into(labels.GameLeiXingText)),
          theme_row(into(picks.lishizhuti_Name)),
      }).as(into(shared.Yuanchuang_Panel)),
      column({
          choice("IP", into(picks.IP_lishizhuti_Name), [] { return confirmed_ip(record()) != nullptr; },
                 ON(Zijianzhuti::Instance(), lishizuopin_Panel) + opens(panel("ips"))),
          genre_row(into(labels.Ip_GameleixingText)).add(locked(into(shared.youxileixing))),
          theme_row(into(picks.iplishizhutiname)).add(locked(into(shared.youxizhuti))),
      }).as(into(shared.Ipyanxu_Panel)),
      name_row(),
      kind_row(),
      engine_rows(),
      button_row({
          plain("上一步", swaps(shared.Kaifafangshi, shared.KaiFaYouXi_One)),
          primary("下一步", ON(confirm, tianjiazhuti))
              .as(into(GameXuanZe::Instance().Xiayibu).also(into(shared.Ipyanxuxiayibu))),
      }),
  }, {.on_close = ON(shared, Close_KaiFaYouXi_Onee)});
}

void kind_hint() {
  const auto kind = [](std::string_view icon_name, const Content& name, const Content& remark) {
    return white_card({row({icon(icon_name, 72), column({strong(name), note(remark)}).gap(2).grow()}).gap(18)});
  };
  dialog("单机还是网络", into(GameXuanZeXiaYiBu::Instance().Tishi), {
      kind("single_player", "单机游戏",
           "租用单机引擎就能开发。没有版号靠广告赚钱，有版号可以买断收费。第一款游戏就选它吧。"),
      kind("online", "网络游戏", "需要公司的服务器和网络引擎，还必须申请到版号，靠内购赚钱。"),
  });
}

}  // namespace

void build_wizard_pages() {
  mode_page();
  page_one();
  kind_hint();
}
