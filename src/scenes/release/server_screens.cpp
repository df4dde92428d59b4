// The server panel, and the hacker attack.

#include "release/hacker_attack.h"
#include "release/servers.h"
#include "scenes/kit/kit.h"
#include "scenes/release/live_screens.h"

namespace {

using namespace kit;

// The toggle goes to the server component through its field, and a tap runs the same method for
// either option. That call carries no argument naming the option, so the toggles themselves are
// what tells the two apart.
Node upgrade(const Content& toggle, std::string_view icon_name, std::string_view name, const Content& level,
             const Node& effect) {
  return option(toggle, {
      icon(icon_name, 88).at(kCentre, kStart),
      row({strong(name).font(28), badge(level, kWood)}).gap(8).align(kCentre, kCentre),
      effect,
  }, ON(WangLuoFuwuqi::Instance(), Touru_Liuliang_Button_Show_Main));
}

// The texts take whatever width is left and the button keeps a fixed 150, so the buttons of offers
// stacked in a column line up however long the texts are.
Node offer(const Content& effect, const Content& terms, const Node& button) {
  return white_card({row({column({strong(effect), caption(terms)}).gap(0).grow(), small(button).width(150)})});
}

// The component fills in most of this dialog: into ties a widget to one of its fields, and the
// component then works on that widget. The money and the tech points bypass it and are read live
// from the player's record.
void server_dialog() {
  auto& servers = WangLuoFuwuqi::Instance();
  dialog("升级服务器", into(servers.Wangluofuwuqi_Panel), {
      card({
          figure_row("money", "现有资金", live([] { return grouped(record().Player_Money); })),
          figure_row("tech", "科技点", live([] { return cat(record().Player_JiNengDian); })),
          figure_row("bill", "服务器费用", into(servers.Wangluofuwuqi_Zongtouru)),
      }),
      even_row({
          upgrade(into(servers.Fanghuoqiang), "firewall", "防火墙", into(servers.Fanghuoqiang_Level),
                  label(into(servers.Fanghuoqiang_Xiaoguo)).centred()),
          upgrade(into(servers.FuwuqiPeople), "server", "容量", into(servers.FuwuqiPeople_Level),
                  row({label(into(servers.FuwuqiPeople_Xiaoguo)), label("人")}).gap(4).align(kCentre, kCentre)),
      }).one_of(),
      column({
          offer(into(servers.Button_Xiaoguo), into(servers.Button_Touru), primary("升级", ON(servers, Touru_Button))),
          offer(into(servers.Button_Xiaoguo_Jianshao), into(servers.Button_Touru_Jianshao),
                plain("降级", ON(servers, Jianshaotouru_Button))),
          offer(into(servers.Button_Guanggao_Xiaoguo), into(servers.Button_Guanggao_Touru),
                advert("扩容", ON(servers, GuanggaoTouru)))
              .as(into(servers.GuanggaoButton)),
      }).gap(10).min_height(330),
      note("投入的金额此后每月都会计入公司账单。降级只降低月费，不退还金钱和科技点。"),
  });
  // The field gets its widget while the dialog is being built, so this has to stay below it. It
  // makes the firewall the option that is chosen at the start.
  servers.Fanghuoqiang->set_on_quietly(true);
}

// Has no action of its own: picking a defence changes only the toggle, and nothing is decided
// until the confirm button runs QuedingxuanzeButton. The stakes are fixed text, so a change to the
// real rewards or losses has to be repeated in the strings passed here.
Node defence(const Content& toggle, std::string_view icon_name, std::string_view name, std::string_view against,
             std::string_view stakes) {
  return option(toggle, {row({
      icon(icon_name, 56),
      column({row({strong(name).font(28).grow(), badge(against, kWood)}), caption(stakes)}).gap(2).grow(),
  })});
}

void attack_alert() {
  auto& attack = HeikeGongji::Instance();
  // The button sits on the cover itself, so the two appear and go together. The component reaches
  // the cover through its panel field, and the button through ChakanHeikeGongji.
  const Node hidden = cover(into(attack.Heike_GongjiYincang_Panel), "攻击方式未知")
                          .add(small(advert("查看", ON(attack, ChakanHeikeGongji))));
  alert("黑客攻击", into(attack.HeikeGongjiPanel), {
      row({icon("hacker", 120), paragraph("黑客突破了防火墙！选对防御方式有奖励，选错则有损失。").grow()}).gap(20),
      card({
          heading(into(attack.Heike_GongjiName)).colour(kRed).centred(),
          label(into(attack.Heike_GongjiXiaoguo)).centred(),
          hidden,
      }).gap(2),
      column({
          defence(into(attack.Fangyu1), "traffic", "流量清洗", "克制流量攻击", "成功：收益+20%　失败：收益-10%"),
          defence(into(attack.Fangyu2), "firewall", "访问验证", "克制CC攻击", "成功：粉丝+10%　失败：增加黑粉"),
          defence(into(attack.Fangyu3), "server", "高防节点", "克制DDoS攻击", "成功：玩家+20%　失败：玩家-20%"),
      }).gap(10).one_of(),
      primary("确定防御", ON(attack, QuedingxuanzeButton)),
  });
}

}  // namespace

// Both functions take their component through Instance() and bind its fields at once, so the
// components have to exist before this runs.
void build_server_screens() {
  server_dialog();
  attack_alert();
}
