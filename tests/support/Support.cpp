#include "Support.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "engine/Log.h"
#include "quizdata/QuizParser.h"

namespace rsd::support {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "rsd-test-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  // An empty path would send a test's files into the working directory.
  char* made = ::mkdtemp(buf.data());
  if (made == nullptr) throw std::runtime_error("cannot make a scratch folder from " + pattern);
  path_ = made;
}

TempDir::~TempDir() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::filesystem::path ShippedBankDir() { return std::filesystem::path(RSD_SOURCE_DIR) / "resources" / "QuestionData"; }

std::string ShippedBankText(const std::string& file) { return ReadFile(ShippedBankDir() / file); }

std::string ShippedBankFirstLines(const std::string& file, int count) {
  std::ifstream in(ShippedBankDir() / file, std::ios::binary);
  std::string out, line;
  for (int i = 0; i < count && std::getline(in, line); ++i) out += line + "\n";
  return out;
}

std::optional<ShippedBankLines> ReadShippedBankLines() {
  const std::filesystem::path dir = ShippedBankDir();
  if (!std::filesystem::exists(dir / "agari_app.txt") || !std::filesystem::exists(dir / "answer_app.txt")) {
    return std::nullopt;
  }
  ShippedBankLines bank;
  const auto keep = [](const std::string& text, std::vector<std::string>& lines) {
    for (std::string_view line : SplitLines(text)) lines.emplace_back(line);
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
  };
  keep(ShippedBankText("agari_app.txt"), bank.hands);
  keep(ShippedBankText("answer_app.txt"), bank.answers);
  return bank;
}

std::vector<eng::AnswerEntry> SyntheticHistory(std::size_t bankSize, std::int64_t ticksBetweenQuizzes, int rows) {
  std::vector<eng::AnswerEntry> history;
  history.reserve(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    eng::AnswerEntry e;
    e.attempt = i / 3 + 1;
    e.quizNumber = static_cast<int>((static_cast<std::size_t>(i / 3) * 7919) % bankSize);
    e.question = static_cast<eng::Question>(i % 3);
    e.correct = i % 5 != 0;
    e.answeredUtcTicks = 638700000000000000 + (i / 3) * ticksBetweenQuizzes;
    history.push_back(e);
  }
  return history;
}

const std::vector<QuizData>& ShippedBankQuizzes() {
  static const std::vector<QuizData> bank = [] {
    std::vector<QuizData> quizzes;
    const auto lines = ReadShippedBankLines();
    if (!lines) return quizzes;
    for (std::size_t i = 0; i < lines->hands.size() && i < lines->answers.size(); ++i) {
      QuizLineResult r = ParseQuizLines(lines->hands[i], lines->answers[i], static_cast<int>(i));
      if (!r.ok) break;
      quizzes.push_back(std::move(r.quiz));
    }
    return quizzes;
  }();
  return bank;
}

void WriteBankFixture(const std::filesystem::path& resources, int count) {
  std::filesystem::create_directories(resources / "QuestionData");
  for (const char* file : {"agari_app.txt", "answer_app.txt"}) {
    WriteFile(resources / "QuestionData" / file, ShippedBankFirstLines(file, count));
  }
}

LogCapture::LogCapture() {
  eng::log::SetEnabled(true);
  eng::log::SetSink([this](std::string_view line) { lines.emplace_back(line); });
}

LogCapture::~LogCapture() { eng::log::ResetSink(); }

const std::array<eng::HouseRules, 8>& EveryHouseRules() {
  static const std::array<eng::HouseRules, 8> all = [] {
    std::array<eng::HouseRules, 8> r{};
    for (int combo = 0; combo < 8; ++combo) {
      r[static_cast<std::size_t>(combo)] = {.kiriageMangan = (combo & 4) != 0, .kuitan = (combo & 1) != 0,
                                            .tsumoPinfu = (combo & 2) != 0};
    }
    return r;
  }();
  return all;
}

const std::vector<eng::HouseRules>& EveryLimitRuleCombination() {
  static const std::vector<eng::HouseRules> all = [] {
    std::vector<eng::HouseRules> r;
    for (int combo = 0; combo < 32; ++combo) {
      r.push_back({.kiriageMangan = (combo & 1) != 0,
                   .doubleWindPairTwoFu = (combo & 2) != 0,
                   .kazoeYakuman = (combo & 4) == 0,
                   .doubleYakuman = (combo & 8) != 0,
                   .yakumanStacking = (combo & 16) == 0});
    }
    return r;
  }();
  return all;
}

std::string Describe(const eng::HouseRules& rules) {
  auto onOff = [](bool b) { return b ? "on" : "off"; };
  return std::string("喰いタン ") + onOff(rules.kuitan) + ", ツモ平和 " + onOff(rules.tsumoPinfu) + ", 切り上げ満貫 " +
         onOff(rules.kiriageMangan) + ", 連風牌 " + (rules.doubleWindPairTwoFu ? "2" : "4") + "符, 数え役満 " +
         onOff(rules.kazoeYakuman) + ", ダブル役満 " + onOff(rules.doubleYakuman) + ", 役満の複合 " +
         onOff(rules.yakumanStacking);
}

QuizData QuizWithAnswers(const AnswerParts& parts) {
  QuizData q;
  q.orgYakuList = parts.yaku;
  q.orgFanSum = parts.fan;
  q.orgBeforeFu = parts.beforeFu;
  q.orgFloorFu = parts.floorFu;
  q.orgTokushuAgari = parts.tokushu;
  q.orgFuteiFu = parts.futeiFu;
  q.orgTsumoFu = parts.tsumo;
  q.orgTenpaiFu = parts.wait;
  q.orgMentsuFuList = parts.groups;
  q.furoHaiList = parts.melds;
  q.jikaze = parts.jikaze;
  q.agariHai = parts.agariHai;
  return q;
}

}  // namespace rsd::support
