/*
 * Builds the bank dialog, the monthly bill and the debt collection dialogs, and ties their widgets
 * to fields of Yinhang, ZhangDan, Cuizhai and Daji. A figure is either a bound widget, which those
 * classes write, or a live lambda that works it out from the player's record. Buttons hand over to
 * methods of the same classes, so no payment is carried out here. Two home cards lead back to a
 * bill or a penalty that is still owed.
 */
#include "business/bank.h"
#include "business/bank_counter.h"
#include "business/debt_collection.h"
#include "business/monthly_bill.h"
#include "scenes/business/company_screens.h"
#include "scenes/kit/kit.h"

namespace {

using namespace kit;

constexpr std::string_view kUnread = "—";  ///< Until the cloud has answered.

// Both windows use this card with their own pool and rate. The pool text gets the unread mark
// here, but the rate does not, so a caller that needs a placeholder for it must add one, as the
// lobby does.
Node clerk(const Content& pool, const Content& rate_name, const Content& rate) {
  return card({row({
      framed("Juese/银行职员", 140, kSky),
      column({
          caption("银行库存（全体玩家共用）"),
          heading(pool.saying(kUnread)),
          figure_row(rate_name, rate),
      }).gap(4).grow(),
  }).gap(20)});
}

// The sums on the deposit and withdrawal buttons are captions only: nothing is passed to the
// handlers. A changed amount therefore has to be changed in Yinhang as well as here.
Node lobby() {
  auto& bank = Yinhang::Instance();
  return column({
      clerk(into(bank.Yinhang_Money), "每日利率", into(bank.Yinhanglixi).saying(kUnread)),
      white_card({
          purse(),
          figure_row("bank", "我的存款", into(bank.YijingcunkuanMoney)),
          button_row({primary("存入1000万", ON(bank, Cunqian)), primary("存入5000万", ON(bank, Cunqianwubai))}),
          button_row({plain("取出1000万", ON(bank, Quqianyibai)), plain("全部取出", ON(bank, Quqianwubai))}),
      }).gap(kGap),
      white_card({row({
          icon("bonus", 56),
          column({caption("每日利息"), heading(into(bank.MeirilixiMoney).saying(kUnread))}).gap(0).grow(),
          small(green("领取利息", ON(bank, LingquLixi))),
      })}),
      note("利息按现实中的日期，每天可以领取一次；首次存款从第二天起计息。"),
  }).as(into(bank.Datingyewuchuangkou));
}

// Taken from the record and not from a bank widget, so the loan window and the collector's
// reminder show the same debt.
Content loan_owed() {
  return live([] { return grouped(record().DaikuanMoney); });
}

// Shows two totals on purpose: principal with interest, written by the bank, and the bare
// DaikuanMoney, which the label gives as the sum really paid. The required level and the days to
// repay in the note follow their constants, while the one credit point per loan is fixed text.
Node loan_window() {
  auto& bank = Yinhang::Instance();
  return column({
      clerk(into(bank.DaikuanyinhangMoney), "贷款利息", into(bank.Dangqianhuankuanlixi)),
      white_card({
          purse(),
          figure_row("loan", "本息合计", into(bank.XuyaohuankuanMoney)),
          figure_row("bill", "还款实付（本金）", loan_owed()),
      }),
      grid(3, {
          figure_tile("剩余还款天数", into(bank.ShengyuhuankuanDay)),
          figure_tile("拖欠天数", into(bank.Tuoqianhuankuan)),
          figure_tile("个人信用", into(bank.Gerenxinyong)),
          figure_tile("额外利息（%）", into(bank.Zengjialixi)),
          figure_tile("惩罚比例（%）", into(bank.Chengfajine)),
          figure_tile("老赖指数", into(bank.Laolaizhishu)),
      }).gap(10),
      note(cat("公司达到", kLoanCompanyLevel, "级才能贷款，每次消耗1点信用。", kDaysToRepay,
               "天内不还，催债人就会上门。")),
      button_row({green("全额还款", ON(bank, Quanehuankuan)), primary("借款500万", ON(bank, JiekuanwubaiW))}),
  }).as(into(bank.DaikuanchuangkouP));
}

void bank_dialog() {
  auto& bank = Yinhang::Instance();
  dialog("银行", into(bank.DaikuanPanel), {
      tabs({
          tab("存款大厅", into(bank.Yinhangdating)).on_tap(ON(bank, Datingchuangkou)),
          tab("贷款窗口", into(bank.Yinhangdaikuan)).on_tap(ON(bank, Daikuanchuangkou)),
      }),
      room_for({lobby(), loan_window()}),
  });
}

// Marketing stands beside the income, apart from the four costs above the total, since its label
// says it is already paid. The half price is worked out live by half_bill, while the other amounts
// of the bill are written by ZhangDan.
void bill_screens() {
  auto& bill = ZhangDan::Instance();
  alert("本月账单", into(bill.Zhangdan), {
      card({
          figure_row("chart", "本月收入", into(bill.Benyuelirun)),
          figure_row("marketing", "产品营销（已付）", into(bill.Chanpinyingxiao)),
          purse(),
      }),
      white_card({
          figure_row("staff", "员工工资", into(bill.Yuangonggongzi)),
          figure_row("server", "服务器费", into(bill.Wangluofuwuqi)),
          figure_row("home", "水电费", into(bill.Shuidianfei)),
          figure_row("bank", "缴纳税", into(bill.jiaonashui)),
      }),
      row({icon("bill", 56), heading("合计"), big_figure(into(bill.Heji)).colour(kRed).flush_right().grow()}),
      figure_row("看完广告只需支付", live([] { return grouped(half_bill(record())); })),
      button_row({advert("半价付款", ON(bill, GuanggaoFukuan)), primary("全额付款", ON(bill, Putongfukuan))}),
  });
  // The local bill is itself a reference, so the lambda below holds on to the ZhangDan instance
  // and stays usable after this function returns.
  home_card(into_panel("unpaid_bill"), {
      row({
          icon("bill", 56),
          paragraph("没能连上银行，本月账单还没付。").grow(),
          small(primary("去付款", ON(bill, FukuanPanel))),
      }),
  }).shown_if([&bill] {
    // The flag alone is not enough: without the other two tests the card would also show behind
    // the open bill, or while the bank counter is still busy.
    return record().Gongsi_ZhangdanYesNo && !bill.Zhangdan->visible() && !BankCounter::Instance().busy();
  });
}

Node collector_says(const Content& words) {
  return row({picture("Juese/催债人", 198, 220), paragraph(words).grow()});
}

Node fighter(const Content& name, const Content& endurance, ui::Color colour, const Content& strength) {
  return card({
      heading(name).centred(),
      row({caption("耐力"), bar(endurance, colour).grow()}),
      figure_row("力量", strength),
  });
}

// None of these three dialogs can be closed by the player. The reminder and the defeat are left
// through their buttons; the fight has no button, so it has to be ended by code.
void collection_dialogs() {
  auto& debt = Cuizhai::Instance();
  auto& punch = Daji::Instance();
  // Used in the reminder and again after a defeat, so the threatened fine and the one shown later
  // come from the same rule.
  const Content penalty = live([] { return grouped(debt_penalty(record())); });
  // The bank opens above the reminder, which stays until the loan is repaid or refused.
  dialog("催债上门", into(debt.Tishihuandai), {
      collector_says("你的贷款已经逾期了！今天要么还钱，要么就跟我的拳头谈谈。"),
      card({figure_row("loan", "所欠贷款", loan_owed()), figure_row("warning", "打输的罚金", penalty), purse()}),
      button_row({danger("就是不还", ON(debt, Buhuan)), primary("去银行还款", ON(Yinhang::Instance(), OpenLoans))}),
  }, {.closable = false});

  // The collector's picture has no state of its own. It follows the player's: while that is kPunch
  // he is shown being hit, and with any other picture he just stands there. The lambda
  // dereferences punch.Juese, which the dialog below binds, so it must not run before that picture
  // exists.
  const Content collector = live([&punch] {
    return punch.Juese->picture() == Daji::kPunch ? "Juese/催债人挨打" : "Juese/催债人";
  });
  // The tap area has an empty tap action; Daji gets the press and the release as two separate
  // calls.
  dialog("对抗", into(debt.Duikang), {
      even_row({
          fighter("我", into(debt.Juese), kGreen, into(debt.Player_Liliang)),
          fighter("催债人", into(debt.CuizhaiNaili), kRed, into(debt.Cuizhai_Liliang)),
      }),
      tap_area({
          row({picture(into(punch.Juese).saying(Daji::kGuard), 297, 330), picture(collector, 297, 330)}).gap(0),
          heading("快速点击出拳！").colour(kRed).centred(),
      }, {}).on_press(ON(punch, OnPress), ON(punch, OnRelease)).pad(8, 24).look({ui::kWhite, kSand, 3, 20}),
      note("催债人每2秒出手一次。力量和耐力可以在体育馆锻炼。").centred(),
  }, {.closable = false});

  dialog("你被打倒了", into(debt.Shibaichuangkou), {
      collector_says("罚金我收下了，贷款一分也不能少。过些天我还会再来！"),
      card({figure_row("warning", "罚金", penalty)}),
      primary("缴纳罚金", ON(debt, guanbi)),
  }, {.closable = false});
  // The card only reopens the defeat dialog. The fine is still settled there, through guanbi.
  home_card(into_panel("unpaid_penalty"), {
      row({
          icon("warning", 56),
          paragraph("没能连上银行，罚金还没缴。").grow(),
          small(primary("去缴纳", opens(debt.Shibaichuangkou))),
      }),
  }).shown_if([&debt] { return debt.OwesPenalty() && !debt.Shibaichuangkou->visible(); });
}

}  // namespace

void build_bank_screens() {
  bank_dialog();
  bill_screens();
  collection_dialogs();
}
