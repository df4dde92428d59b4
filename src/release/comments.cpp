/*
 * Picks what players say from fixed lines and shows it in two places. The feed adds one random
 * line per call, from a pool chosen by whether an update is due and otherwise by the review score,
 * and drops its oldest row once it is over its length. The popup shows the score with four lines
 * of a finer score band and stops the world by setting the time scale to 0. Both read the score
 * from the shared player data and change nothing in it.
 */
#include "release/comments.h"

#include <array>

namespace {

// Rows that stay in the feed after a comment has been added.
constexpr int kFeedLength = 6;
// One index range serves all four pools, because the index is drawn before the pool is chosen.
// Each pool must therefore hold at least this many lines; a shorter one would be indexed past its
// end.
constexpr int kLinesDrawnFrom = 23;
// From this version on the feed stops asking for updates: at version 19 with an update due the
// impatient lines appear, at version 20 the score decides again.
constexpr int kLastVersion = 20;

// A line that stands twice comes up twice as often.
constexpr std::array stringLevel1{"浅玩一下吧",
                                  "好像不是很好玩诶",
                                  "好无聊的游戏",
                                  "这是什么啊，一点都不好玩",
                                  "作者有在用心做游戏？",
                                  "这就是开发两年半的游戏？",
                                  "作者加油吧，努力优化一下",
                                  "玩了一会就不想玩了",
                                  "从来没见过这么弱智的主角",
                                  "猴子也能做游戏了？",
                                  "不喜欢别玩，别来污染评论区",
                                  "十年一更？",
                                  "支持作家，别理那些喷子",
                                  "我想给作者寄刀片",
                                  "作者你也是16岁辍学？",
                                  "捞钱跑路？",
                                  "作者是不是也很固执？",
                                  "玩这个游戏真的是在浪费我的时间",
                                  "我建议马上下架谢谢",
                                  "妖魔鬼怪快显灵",
                                  "疯了疯了",
                                  "割草都割不到哇",
                                  "玩了一秒钟卸载"};

// For scores above 30 and up to 70.
constexpr std::array stringLevel2{"被名字吸引来的",     "挺不错的，作者加油",
                                  "推荐给朋友一起玩！", "可以快点更新吗~",
                                  "画面好喜欢，很治愈", "希望作者能开发更多好玩的游戏",
                                  "哈哈，新内容来咯！", "还没到预期标准",
                                  "BUG还是有点多",      "一万句脏话",
                                  "打卡打卡",           "钱给你，游戏别做了",
                                  "祝游戏大卖！",       "听说之后会更新典藏版？",
                                  "这个主角感觉好笨",   "会再玩一段时间关注一下",
                                  "坚持做自己的事情",   "那我想说真的...泰",
                                  "可是雪啊~",          "有待优化有待优化",
                                  "还有第二部吗？",     "会不会都是水军",
                                  "什么玩意",           "感觉有点无聊，不投币了"};

// For scores above 70.
constexpr std::array stringLevel3{"我要买皮肤！",
                                  "我要氪金氪金氪金！",
                                  "希望能持续产出优质内容",
                                  "什么时候出典藏版？",
                                  "这游戏值这个价格",
                                  "我是作者的十年老粉！",
                                  "我要当操作王者",
                                  "真的好玩啊！！",
                                  "评论区好像都没有差评诶",
                                  "剧情特别好，感动哭了",
                                  "星轨制作人2是天！",
                                  "喂喂喂上面那个评论好不要脸",
                                  "玩到了梦寐以求的游戏",
                                  "画面真的好棒，美工加鸡腿",
                                  "实在是编不出来了",
                                  "好玩好玩好玩好玩",
                                  "真的是...泰裤辣！",
                                  "那晚我送了你玫瑰花",
                                  "这款游戏就是四大天王做的！",
                                  "我真的没shui她",
                                  "鸡.....",
                                  "祝游戏大卖！",
                                  "万年不遇的游戏作者"};

// Used while an update is due, whatever the score. Repeats act as weights: "怎么还不更新？" stands three
// times among the 23 lines, so it takes three of 23 equal chances.
constexpr std::array stringMeiyougengxin{"怎么还不更新？",
                                         "作者呢？快点起来做游戏啊！",
                                         "游戏每内容可以玩了，好无聊",
                                         "再不更新要去报失踪人口了",
                                         "作者？",
                                         "是不是跑路了啊",
                                         "这游戏不更新也罢",
                                         "没意思没意思",
                                         "卷钱跑路咯",
                                         "怎么还不更新？",
                                         "怎么还不更新？",
                                         "游戏每内容可以玩了，好无聊",
                                         "游戏每内容可以玩了，好无聊",
                                         "再不更新要去报失踪人口了",
                                         "作者？",
                                         "卷钱跑路咯",
                                         "洗洗睡吧",
                                         "正好可以卸载了",
                                         "还钱！退钱！",
                                         "散了散了，又是个半成品游戏",
                                         "还挺想玩的",
                                         "为啥不更新啊，缺经费吗",
                                         "集资给作者更新游戏！"};

/// For a score up to 30, 45, 70 and 85, and above.
constexpr std::array kVoices{
    std::array{"这是什么糟糕的游戏？", "作者真的会做游戏嘛？", "新人朋友赶紧溜！", "实在是无聊至极！"},
    std::array{"游戏内容有待提高", "玩了一会就感觉无聊了", "能不能再更新点新内容？",
               "建议作者再深造学习一下"},
    std::array{"游戏还不错哦~", "不错不错，就是不耐玩", "后续会更新新内容吗？", "作者加油看好你！"},
    std::array{"剧情很棒诶！", "很喜欢！推荐给朋友了！", "画面好好看，我喜欢！", "这游戏真的不错，很好玩"},
    std::array{"好久没有这么棒的游戏了！", "神作！绝对是神作！", "让作者狠狠地赚钱！",
               "超级喜欢！怎么会有这么好玩的游戏"},
};

// An update that is due outranks the score, so even a game with 95 draws impatient lines until it
// is updated. Otherwise the limits are inclusive: 30 is still the first pool, 70 still the second,
// and 70.5 the third.
std::string_view comment(const PlayerData& data, int index) {
  if (data.GmaeGengxin_YesNo && data.GameDangqianGengxinBanen < kLastVersion)
    return engine::at(stringMeiyougengxin, index);
  if (data.LINSHI_GamePingFen <= 30) return engine::at(stringLevel1, index);
  if (data.LINSHI_GamePingFen <= 70) return engine::at(stringLevel2, index);
  return engine::at(stringLevel3, index);
}

}  // namespace

// Adds one comment at the end of the feed and scrolls down to it.
void WanjiaPingjia::Pinglun() {
  SlotList->add_row().child_text("评论内容").set(comment(*data, engine::random::range(0, kLinesDrawnFrom)));
  // Runs after the new row is in: a seventh row pushes out row 0, the oldest. One removal is
  // enough because each call adds just one row.
  if (SlotList->count() > kFeedLength) SlotList->row(0).destroy();
  scrollRect->scroll_to_end();
}

// The opening score and four voices. The world stays stopped when this returns, until other code
// sets the time scale again.
void PingfenPanel::XianshiPingfenPanel() {
  const double score = data->LINSHI_GamePingFen;
  Pingfen_Panel->show();
  Pingfen->set(score);
  // Each comparison that holds adds 1, so the sum is the index of the band. A score of 60 passes
  // 30 and 45 and gives 2, the third set; exactly 30 passes none and gives 0. A new limit needs a
  // new set in kVoices at the matching place.
  const auto& voices = engine::at(kVoices, (score > 30) + (score > 45) + (score > 70) + (score > 85));
  // The index advances along with the widgets, so each set must have four lines, shown in array
  // order.
  for (int index = 0; ui::Text * line : {Wanjiapingjia1, Wanjiapingjia2, wanjiapingjia3, wanjiapingjia4})
    line->set(engine::at(voices, index++));
  engine::set_time_scale(0);
}
