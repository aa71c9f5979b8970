#include <gtest/gtest.h>

#include "quizdata/QuizParser.h"

namespace rsd {
namespace {

using E = GameEnum;

// A closed hand: riichi, all simples, dora 2; won on a discard.
constexpr const char* kHand = "1,2@/2m,3m,4m,5pR,6p,7p,3s,4s,5s,6s,7s,8s,8p/8pL@[1,1],[8,1],[52,2]@0@x@y@3m, 5s";
constexpr const char* kAnswer = "fan:4,after:40,before:32,score:7700,menzenkafu_fu:10,tanki_fu:2,rihchi_fan:1";

QuizLineResult Parse(std::string_view hand, std::string_view answer, int quizNum = 0) {
  return ParseQuizLines(hand, answer, quizNum);
}

TEST(ParseInteger, AcceptsSignAndSurroundingSpaceOnly) {
  EXPECT_EQ(ParseInteger("42"), 42);
  EXPECT_EQ(ParseInteger(" -7 "), -7);
  EXPECT_EQ(ParseInteger("+3\r"), 3);
  EXPECT_EQ(ParseInteger("2147483647"), 2147483647);
  EXPECT_EQ(ParseInteger("-2147483648"), -2147483647 - 1);
  for (const char* bad : {"", " ", "1 2", "1a", "--1", "2147483648", "0x10", "+"}) {
    EXPECT_FALSE(ParseInteger(bad).has_value()) << bad;
  }
}

TEST(QuizParser, ReadsEveryFieldOfAHandAndAnswerLine) {
  const QuizLineResult r = Parse(kHand, kAnswer, 7);
  ASSERT_TRUE(r.ok) << r.error.ToString();
  const QuizData& q = r.quiz;
  EXPECT_EQ(q.quizNum, 7);
  EXPECT_EQ(q.bakaze, E::Kaze::TON);
  EXPECT_EQ(q.jikaze, static_cast<E::Kaze>(1));
  EXPECT_TRUE(q.furoHaiList.empty());
  EXPECT_EQ(q.tehaiList.size(), 13u);
  EXPECT_EQ(q.tehaiList[3], "5pR");
  EXPECT_EQ(q.agariHai, "8pL");
  EXPECT_EQ(q.orgYakuList, (std::vector<YakuEntry>{{1, 1}, {8, 1}, {52, 2}}));
  EXPECT_EQ(q.orgManganInfo, E::ManganInfo::NONE);
  EXPECT_EQ(q.doraList, (TileList{"3m", " 5s"}));  // stored as written
  EXPECT_EQ(q.orgFanSum, 4);
  EXPECT_EQ(q.orgFloorFu, 40);
  EXPECT_EQ(q.orgBeforeFu, 32);
  EXPECT_EQ(q.orgTsumoFu, E::TsumoFu::MENZEN_KAFU);
  EXPECT_EQ(q.orgTenpaiFu, E::TenpaiFu::TANKI);
  EXPECT_EQ(q.orgTokushuAgari, E::TokushuAgari::NONE);
  EXPECT_EQ(q.orgFuteiFu, 0);
  EXPECT_TRUE(r.yakuIsList);
  EXPECT_TRUE(r.logLines.empty());
}

TEST(QuizParser, MeldsConcealedAndWinningParts) {
  const QuizLineResult r =
      Parse("3,4@[2sC,3s,4s][7pP,7p,7p,7pK][1m,1m,1m,1mA]/[5m,5m]/[9sT]@[24,1]@0@@@1m", "fan:1");
  ASSERT_TRUE(r.ok) << r.error.ToString();
  EXPECT_EQ(r.quiz.bakaze, E::Kaze::SHAH);
  EXPECT_EQ(r.quiz.jikaze, E::Kaze::PEH);
  EXPECT_EQ(r.quiz.furoHaiList, (std::vector<TileList>{{"2sC", "3s", "4s"}, {"7pP", "7p", "7p", "7pK"},
                                                        {"1m", "1m", "1m", "1mA"}}));
  EXPECT_EQ(r.quiz.tehaiList, (TileList{"5m", "5m"}));
  EXPECT_EQ(r.quiz.agariHai, "9sT");
  // An empty concealed part is one empty code.
  const QuizLineResult empty = Parse("1,1@[1mP,1m,1m]//2mL@[8,1]@0@@@", "fan:1");
  ASSERT_TRUE(empty.ok);
  EXPECT_EQ(empty.quiz.tehaiList, (TileList{""}));
  EXPECT_EQ(empty.quiz.doraList, (TileList{""}));
}

TEST(QuizParser, AnswerLineExamples) {
  const QuizLineResult r = Parse(kHand, "fan:2,after:30,before:22,tsumo_fu:1,[1m/1m/1m]:8");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.quiz.orgFanSum, 2);
  EXPECT_EQ(r.quiz.orgFloorFu, 30);
  EXPECT_EQ(r.quiz.orgBeforeFu, 22);
  EXPECT_EQ(r.quiz.orgTsumoFu, E::TsumoFu::TSUMO_FU);
  EXPECT_EQ(r.quiz.orgTenpaiFu, E::TenpaiFu::NONE);
  EXPECT_EQ(r.quiz.orgMentsuFuList, (std::vector<MentsuFu>{MentsuFu{{"1m", "1m", "1m"}, 8}}));

  struct Special {
    const char* answer;
    E::TokushuAgari kind;
    int fu;
  };
  for (const Special s : {Special{"tsumo_pinfu_fu:0,before:22,after:30", E::TokushuAgari::TSUMOPINFU, 20},
                          Special{"before:22,kui_pinfu_fu:0,after:20", E::TokushuAgari::KUIPINFU, 30},
                          Special{"chihtoi_fu:25,before:30,after:30", E::TokushuAgari::CHIHTOITSU, 25}}) {
    const QuizLineResult sr = Parse(kHand, s.answer);
    ASSERT_TRUE(sr.ok) << s.answer;
    EXPECT_EQ(sr.quiz.orgTokushuAgari, s.kind);
    EXPECT_EQ(sr.quiz.orgBeforeFu, s.fu) << s.answer;
    EXPECT_EQ(sr.quiz.orgFloorFu, s.fu) << s.answer;
  }
  // Repeated scalars: the last wins; groups accumulate in order.
  const QuizLineResult rep = Parse(kHand, "after:20,[2p/2p/2p]:4,after:40,[9s/9s/9s/9s]:32,fuhtei_fu:20");
  ASSERT_TRUE(rep.ok);
  EXPECT_EQ(rep.quiz.orgFloorFu, 40);
  ASSERT_EQ(rep.quiz.orgMentsuFuList.size(), 2u);
  EXPECT_EQ(rep.quiz.orgMentsuFuList[1].fu, 32);
  EXPECT_EQ(rep.quiz.orgFuteiFu, 20);
  EXPECT_EQ(rep.quiz.orgFanSum, 999);
}

TEST(QuizParser, YakuFieldForms) {
  const QuizLineResult yakuman = Parse("1,1@/1m/1mT@40@5@@@", "before:0,after:0");
  ASSERT_TRUE(yakuman.ok) << yakuman.error.ToString();
  EXPECT_EQ(yakuman.quiz.orgYakuList, (std::vector<YakuEntry>{{40, 13}}));
  EXPECT_EQ(yakuman.quiz.orgFanSum, 999);
  EXPECT_EQ(yakuman.quiz.orgManganInfo, E::ManganInfo::YAKUMAN);
  EXPECT_FALSE(yakuman.yakuIsList);

  const QuizLineResult dropped = Parse("1,1@/1m/1mT@[1,1],[53,0],[52,1]@0@@@", "fan:2");
  ASSERT_TRUE(dropped.ok);
  EXPECT_EQ(dropped.quiz.orgYakuList, (std::vector<YakuEntry>{{1, 1}, {52, 1}}));

  const QuizLineResult extra = Parse("1,1@/1m/1mT@[1,1,9,9]@0@@@", "fan:1");
  ASSERT_TRUE(extra.ok);
  EXPECT_EQ(extra.quiz.orgYakuList, (std::vector<YakuEntry>{{1, 1, 9, 9}}));
  // A dropped entry is never named, so an unnamed number with 0 han does not stop loading.
  EXPECT_TRUE(Parse("1,1@/1m/1mT@[36,0],[1,1]@0@@@", "fan:1").ok);
}

TEST(QuizParser, UnknownAnswerKeyIsLoggedNotFatal) {
  const QuizLineResult r = Parse(kHand, "fan:1,foo:3,yakuman:1,dora_fan:2,after:30");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.logLines, (std::vector<std::string>{"UnknownAttribute : foo"}));
  EXPECT_EQ(r.quiz.orgFloorFu, 30);
}

TEST(QuizParser, MalformedRecordsNameTheLineFieldAndReason) {
  struct Case {
    const char* hand;
    const char* answer;
    const char* file;
    const char* field;
    const char* reasonStart;
  };
  const Case cases[] = {
      {"1,2@/1m/1mT@[1,1]@0@@", "fan:1", "agari_app", "fields", "needs 7 fields"},
      {"1@/1m/1mT@[1,1]@0@@@", "fan:1", "agari_app", "field 0 (winds)", "needs two winds"},
      {"1,x@/1m/1mT@[1,1]@0@@@", "fan:1", "agari_app", "field 0 (winds)", "not an integer"},
      {"5,1@/1m/1mT@[1,1]@0@@@", "fan:1", "agari_app", "field 0 (winds)", "wind number outside 1..4: 5"},
      {"1,1@/1m@[1,1]@0@@@", "fan:1", "agari_app", "field 1 (tiles)", "needs melds"},
      {"1,1@/1m/1mT@[36,1]@0@@@", "fan:1", "agari_app", "field 2 (yaku)", "yaku number without a name: 36"},
      {"1,1@/1m/1mT@[1]@0@@@", "fan:1", "agari_app", "field 2 (yaku)", "entry without a han count"},
      {"1,1@/1m/1mT@[1,one]@0@@@", "fan:1", "agari_app", "field 2 (yaku)", "not an integer"},
      {"1,1@/1m/1mT@8@0@@@", "fan:1", "agari_app", "field 2 (yaku)", "not a yakuman number: 8"},
      {"1,1@/1m/1mT@[1,1]@M@@@", "fan:1", "agari_app", "field 3 (limit grade)", "not an integer"},
      {kHand, "fan:1,after", "answer_app", "after", "item without"},
      {kHand, "fan:two", "answer_app", "fan", "not an integer"},
      {kHand, "score:77OO", "answer_app", "score", "not an integer"},
      {kHand, "[1m/1m/1m]:x", "answer_app", "[1m/1m/1m]", "not an integer"},
      // A code longer than a TileCode holds is refused wherever it stands, never cut short.
      {"1,1@[1mP,1m,1mPPPPPP]/1m/1mT@[1,1]@0@@@", "fan:1", "agari_app", "field 1 (tiles)", "tile code longer"},
      {"1,1@/1m,[2m3m4m5m]/1mT@[1,1]@0@@@", "fan:1", "agari_app", "field 1 (tiles)", "tile code longer"},
      {"1,1@/1m/[1mTTTTTT]@[1,1]@0@@@", "fan:1", "agari_app", "field 1 (tiles)", "tile code longer"},
      {"1,1@/1m/1mT@[1,1]@0@@@3m,  5s    ", "fan:1", "agari_app", "field 6 (dora)", "tile code longer"},
      {kHand, "fan:1,[1m/1m/1mLLLLLL]:2", "answer_app", "[1m/1m/1mLLLLLL]", "tile code longer"},
  };
  for (const Case& c : cases) {
    const QuizLineResult r = Parse(c.hand, c.answer, 41);
    ASSERT_FALSE(r.ok) << c.hand << " | " << c.answer;
    EXPECT_EQ(r.error.lineNumber, 42);
    EXPECT_EQ(r.error.file, c.file) << c.hand << " | " << c.answer;
    EXPECT_EQ(r.error.field, c.field) << c.hand << " | " << c.answer;
    EXPECT_EQ(r.error.reason.rfind(c.reasonStart, 0), 0u) << r.error.reason;
  }
  const QuizLineResult wind = Parse("1,9@/1m/1mT@[1,1]@0@@@", "fan:1");
  EXPECT_EQ(wind.logLines, (std::vector<std::string>{"Unknown : 9"}));
  EXPECT_EQ(wind.error.ToString(), "agari_app line 1, field 0 (winds): wind number outside 1..4: 9");
}

TEST(QuizParser, LinesSplitOnLineFeedWithoutTheirCarriageReturn) {
  EXPECT_EQ(SplitLines("a\r\nb\n\r\nc\r"), (std::vector<std::string_view>{"a", "b", "", "c"}));
  EXPECT_EQ(SplitLines("a\rb\n"), (std::vector<std::string_view>{"a\rb", ""}));
  EXPECT_EQ(SplitLines(""), (std::vector<std::string_view>{""}));
}

// Numbers beyond what a hand can hold would overflow later in the score arithmetic; each is refused
// where it stands, and the bounds themselves still load.
TEST(QuizParser, NumbersOutsideWhatAHandReachesAreRefused) {
  struct Case {
    const char* hand;
    const char* answer;
    const char* field;
    const char* reason;
  };
  const Case cases[] = {
      {kHand, "fan:-2147483648", "fan", "-2147483648 is outside 1..99"},
      {"1,1@/1m/1mT@[1,1],[52,2147483647]@0@@@", "fan:1", "field 2 (yaku) han of 52", "2147483647 is outside 1..20"},
      {kHand, "fan:2,before:22,after:-67108865", "after", "-67108865 is outside 20..170"},
      {kHand, "fan:0", "fan", "0 is outside 1..99"},
      {kHand, "fan:100", "fan", "100 is outside 1..99"},
      {kHand, "fan:1,before:18", "before", "18 is outside 20..170"},
      {kHand, "fan:1,after:180", "after", "180 is outside 20..170"},
      {kHand, "fan:1,score:0", "score", "0 is outside 100..192000"},
      {kHand, "fan:1,[1m/1m/1m]:64", "[1m/1m/1m]", "64 is outside 2..32"},
      {kHand, "fan:1,[1m/1m]:0", "[1m/1m]", "0 is outside 2..32"},
      {"1,1@/1m/1mT@[1,14]@0@@@", "fan:1", "field 2 (yaku) han of 1", "14 is outside 1..13"},
      {"1,1@/1m/1mT@[1,-1]@0@@@", "fan:1", "field 2 (yaku) han of 1", "-1 is outside 1..13"},
      {"1,1@/1m/1mT@[1,1],[54,21]@0@@@", "fan:1", "field 2 (yaku) han of 54", "21 is outside 1..20"},
      {"1,1@/1m/1mT@[1,1]@6@@@", "fan:1", "field 3 (limit grade)", "6 is outside 0..5"},
      {"1,1@/1m/1mT@[1,1]@-1@@@", "fan:1", "field 3 (limit grade)", "-1 is outside 0..5"},
  };
  for (const Case& c : cases) {
    const QuizLineResult r = Parse(c.hand, c.answer, 4);
    ASSERT_FALSE(r.ok) << c.hand << " | " << c.answer;
    EXPECT_EQ(r.error.lineNumber, 5);
    EXPECT_EQ(r.error.field, c.field) << c.answer;
    EXPECT_EQ(r.error.reason, c.reason) << c.answer;
  }
  const QuizLineResult edges = Parse("1,1@/1m/1mT@[35,13],[52,20],[53,20],[54,20]@5@@@",
                                     "fan:99,before:20,after:170,score:192000,[1m/1m/1m/1m]:32,[1m/1m]:2");
  ASSERT_TRUE(edges.ok) << edges.error.ToString();
  EXPECT_EQ(edges.quiz.orgFanSum, 99);
  const QuizLineResult marker = Parse("1,1@/1m/1mT@40@5@@@", "fan:999,score:100");
  ASSERT_TRUE(marker.ok) << marker.error.ToString();
  EXPECT_EQ(marker.quiz.orgFanSum, 999);
}

TEST(QuizParser, MentsuFuFromGroupText) {
  const MentsuFu m("[1m/1m/1m/1m]", " 16");
  EXPECT_EQ(m.haiList, (TileList{"1m", "1m", "1m", "1m"}));
  EXPECT_EQ(m.fu, 16);
  EXPECT_THROW(MentsuFu("[1m]", "x"), std::invalid_argument);
  EXPECT_THROW(MentsuFu("[1m/1m/1mLLLLLL]", "2"), std::length_error);
}

TEST(QuizParser, CodesAsLongAsATileCodeHoldsAreKeptWhole) {
  const QuizLineResult r =
      Parse("1,1@[1mPPPPP,1m,1m]/1m,1mRRRRR/[1mTTTTT]@[1,1]@0@@@3mRRRRR", "fan:1,[1m/1m/1mLLLLL]:2");
  ASSERT_TRUE(r.ok) << r.error.ToString();
  EXPECT_EQ(r.quiz.furoHaiList, (std::vector<TileList>{{"1mPPPPP", "1m", "1m"}}));
  EXPECT_EQ(r.quiz.tehaiList, (TileList{"1m", "1mRRRRR"}));
  EXPECT_EQ(r.quiz.agariHai, "1mTTTTT");
  EXPECT_EQ(r.quiz.doraList, (TileList{"3mRRRRR"}));
  ASSERT_EQ(r.quiz.orgMentsuFuList.size(), 1u);
  EXPECT_EQ(r.quiz.orgMentsuFuList[0].haiList, (TileList{"1m", "1m", "1mLLLLL"}));
}

TEST(QuizParser, LongestYakuNameCountsCharactersWithTheSpace) {
  const std::vector<YakuEntry> yaku = {{1, 1}, {8, 1}};
  EXPECT_EQ(YakuNamesLength(yaku), 2 + 1 + 3 + 1);
  EXPECT_EQ(YakuNamesText(yaku), "立直\u3000断么九\u3000");
}

}  // namespace
}  // namespace rsd
