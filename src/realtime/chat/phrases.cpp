/*
 * Holds the built-in phrases for the everyday and strategy tabs, in the order of their buttons,
 * and names the record fields of the set phrases.
 */
#include "realtime/chat/phrases.h"

#include "foundation/records/record_table.h"

VEXA_RECORD(FreeChat, message)
VEXA_RECORD(FreeChatObject, freeChat)

std::vector<std::string> EverydayPhrases() {
  // `ChatButton` compares texts with this constant, so the greeting is taken from it.
  return {
      std::string(kGreeting), "よろしく！",   "はじめまして！",     "頑張ります！",       "楽しくやろうぜ！",
      "装備かっこいい！",     "戦友募集中～", "一門メンバー募集中", "ｷﾀ━━(ﾟ∀ﾟ)━━!!",      "ヽ(｀Д´#)ﾉ ﾑｷｰ!!",
      "＼(^o^)／ｵﾜﾀ",         "┏○))ﾍﾟｺ",      "お手柔らかに…",      "お疲れ様でしたー！",
  };
}

std::vector<std::string> StrategyPhrases() {
  return {
      "上から攻めるね！", "下から攻めるね！", "中央突破いく！",   "了解ｯ！( ・∀・ )ゞ",
      "(b^ｰﾟ)ｸﾞｯｼﾞｮﾌﾞ!",  "ﾄﾞﾝﾏｲ(´･ω･`)",     "(*>ω<)v Thanks!",  "残り時間注意！",
      "奥義使うよ！",     "必殺使うよ！",     "城を防衛するよ！", "支援お願い！",
      "集合〜",           "散開〜",
  };
}
