// The analyser against 10,000 hands scored by an independent open scorer under the bank's rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "quizgen/Analyser.h"
#include "quizgen/Majiang.h"
#include "quizgen/Writer.h"

namespace rsd::quizgen {
namespace {

std::string describe(const std::vector<std::pair<int, int>>& yaku) {
  std::ostringstream os;
  for (auto [n, h] : yaku) os << "[" << n << "," << h << "]";
  return os.str();
}

// The hand and situation of one peer case.
std::optional<MajiangDeal> dealOfCase(const nlohmann::json& c) {
  const auto& param = c["in"]["param"];
  MajiangSituation sit;
  sit.roundWind = param["zhuangfeng"].get<int>();
  sit.seatWind = param["menfeng"].get<int>();
  const auto& hp = param["hupai"];
  sit.riichi = hp.value("lizhi", 0);
  sit.ippatsu = hp.value("yifa", false);
  sit.chankan = hp.value("qianggang", false);
  sit.rinshan = hp.value("lingshang", false);
  sit.lastTile = hp.value("haidi", 0);
  sit.blessing = hp.value("tianhu", 0);
  for (const auto& d : param["baopai"]) sit.dora.push_back(d.get<std::string>());
  for (const auto& d : param["fubaopai"]) sit.ura.push_back(d.get<std::string>());
  const std::string rong = c["in"].contains("rongpai") ? c["in"]["rongpai"].get<std::string>() : "";
  return fromMajiang(c["in"]["shoupai"].get<std::string>(), rong, sit);
}

TEST(PeerCases, EveryHandAgreesOnHanFuYakuAndPoints) {
  const std::string path = std::string(RSD_SHARED_DIR) + "/peer-cases/hule.json";
  std::ifstream in(path);
  if (!in) GTEST_SKIP() << "peer cases not found at " << path;
  const nlohmann::json cases = nlohmann::json::parse(in);
  ASSERT_TRUE(cases.is_array());

  int compared = 0, doubleYakuman = 0, disagreements = 0;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    const auto& out = c["out"];
    if (out["damanguan"].is_number() && out["damanguan"].get<int>() > 1) {
      ++doubleYakuman;  // the bank records one yakuman per quiz
      continue;
    }
    const auto deal = dealOfCase(c);
    ASSERT_TRUE(deal.has_value()) << "case " << i << " could not be read: " << c["in"]["shoupai"];

    const Scoring s = analyse(deal->hand, deal->ctx);
    std::vector<std::pair<int, int>> expected, actual;
    for (const auto& h : out["hupai"]) {
      const int num = yakuNumberOfMajiangName(h["name"].get<std::string>());
      ASSERT_GE(num, 0) << "case " << i << ": unknown yaku name " << h["name"];
      expected.push_back({num, h["fanshu"].is_number() ? h["fanshu"].get<int>() : 13});
    }
    for (const YakuEntry& e : s.yaku) actual.push_back({e.num, e.han});
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    const bool yakuman = out["damanguan"].is_number();
    const int points = out["defen"].get<int>();  // the hand's own points, without honba or sticks
    bool ok = s.hasYaku && expected == actual && (s.yakumanCount > 0) == yakuman && s.score == points;
    if (!yakuman) ok = ok && s.han == out["fanshu"].get<int>() && s.fuFloor == out["fu"].get<int>();
    if (!ok) {
      ++disagreements;
      ADD_FAILURE() << "case " << i << " " << c["in"].dump() << "\n  expected " << describe(expected) << " fu "
                    << out["fu"] << " points " << points << "\n  analyser " << describe(actual) << " han " << s.han
                    << " fu " << s.fuFloor << " points " << s.score;
      if (disagreements > 20) break;
    }
    ++compared;
  }
  std::cout << "peer cases compared: " << compared << ", double yakuman left out: " << doubleYakuman
            << ", disagreements: " << disagreements << "\n";
  EXPECT_EQ(disagreements, 0);
}

// Other people's hands written in the bank's format read back through the checker: the writer and
// the reader agree on every meld kind, direction and red five the peer data holds.
TEST(PeerCases, WrittenAsBankLinesTheyReScoreToWhatIsWritten) {
  const std::string path = std::string(RSD_SHARED_DIR) + "/peer-cases/hule.json";
  std::ifstream in(path);
  if (!in) GTEST_SKIP() << "peer cases not found at " << path;
  const nlohmann::json cases = nlohmann::json::parse(in);
  std::string hands, answers;
  int written = 0;
  for (const auto& c : cases) {
    const auto deal = dealOfCase(c);
    ASSERT_TRUE(deal.has_value());
    Deal d;
    d.hand = deal->hand;
    d.ctx = deal->ctx;
    // An indicator of a tile the hand does not hold: the peer data has none, and one the hand
    // holds could make a fifth copy.
    const TileCounts held = allTiles(d.hand);
    Tile indicator = 0;
    while (held[indicator] > 0) ++indicator;
    d.doraIndicators = {indicator};
    const Scoring s = analyse(d.hand, d.ctx);
    if (!s.hasYaku || s.yakumanCount > 1) continue;
    const QuizLines lines = formatQuiz(d, s);
    hands += lines.hand + "\n";
    answers += lines.answer + "\n";
    ++written;
  }
  std::ostringstream plain;
  const CheckReport agreed = checkTexts(hands, answers, plain);
  EXPECT_EQ(agreed.quizzes, written);
  EXPECT_EQ(agreed.disagreements, 0) << plain.str().substr(0, 4000);
  // Real hands may have two readings that tie on points with different fu (the generator leaves
  // those out); asked for, those are the only lines.
  std::ostringstream out;
  const CheckReport r = checkTexts(hands, answers, out, CheckOptions{.fuTies = true});
  EXPECT_EQ(r.quizzes, written);
  std::istringstream lines(out.str());
  std::string line, others;
  int ties = 0, reported = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("quiz ", 0) != 0) continue;
    ++reported;
    if (line.find(": two fu readings (") != std::string::npos) ++ties;
    else if (others.size() < 4000) others += line + "\n";
  }
  EXPECT_EQ(reported, r.disagreements);
  EXPECT_EQ(ties, r.disagreements) << others;
}

}  // namespace
}  // namespace rsd::quizgen
