// Command-line options: the start time of the virtual clock and the combinations refused.
#include <gtest/gtest.h>

#include "Options.h"
#include "flow/BrowsingScreens.h"

namespace app {
namespace {

TEST(StartTime, ReadsLocalTimesWithOptionalSecondsFractionAndOffset) {
  using eng::DateTime;
  struct Case {
    const char* text;
    DateTime local;
    std::optional<std::int64_t> offset;
  };
  const DateTime nine = DateTime::FromCivil(2026, 12, 23, 9, 0, 0);
  const Case cases[] = {
      {"2026-12-23T09:00:00", nine, std::nullopt},
      {"2026-12-23 09:00", nine, std::nullopt},
      {"2026-12-23T09:00:00.25", nine.AddTicks(DateTime::kTicksPerSecond / 4), std::nullopt},
      {"2026-12-23T09:00:00.0000001", nine.AddTicks(1), std::nullopt},
      {"2026-12-23T09:00:00Z", nine, 0},
      {"2026-12-23T09:00:00+09:00", nine, 9 * DateTime::kTicksPerHour},
      {"2026-12-23T09:00-0530", nine, -(5 * DateTime::kTicksPerHour + 30 * DateTime::kTicksPerMinute)},
      {"2024-02-29T23:59:59", DateTime::FromCivil(2024, 2, 29, 23, 59, 59), std::nullopt},
  };
  for (const Case& c : cases) {
    StartTime t;
    std::string error;
    ASSERT_TRUE(ParseStartTime(c.text, t, error)) << c.text << ": " << error;
    EXPECT_EQ(t.local.Ticks(), c.local.Ticks()) << c.text;
    EXPECT_EQ(t.offsetTicks, c.offset) << c.text;
  }
}

TEST(StartTime, RefusesWhatIsNotADateTime) {
  for (const char* text :
       {"", "2026-12-23", "tomorrow", "2026-12-23T9:00", "2026-13-01T00:00", "2025-02-29T00:00", "2026-12-23T24:00",
        "2026-12-23T09:60", "2026-12-23T09:00:00.", "2026-12-23T09:00:00.12345678", "2026-12-23T09:00:00+9",
        "2026-12-23T09:00:00+15:00", "2026-12-23T09:00:00 ", "2026/12/23 09:00"}) {
    StartTime t;
    std::string error;
    EXPECT_FALSE(ParseStartTime(text, t, error)) << text;
    EXPECT_NE(error, "") << text;
  }
}

TEST(Options, HeadlessOnlyFlagsNeedHeadless) {
  EXPECT_EQ(ParseOptions({"--script", "s.txt"}).error, "--script runs only with --headless");
  EXPECT_EQ(ParseOptions({"--now", "2026-12-23T09:00:00"}).error, "--now runs only with --headless");
  EXPECT_EQ(ParseOptions({"--headless", "--now", "noon"}).error.rfind("--now: 'noon' is not a date-time", 0), 0u);
  EXPECT_EQ(ParseOptions({"--headless", "--seed", "-3"}).error, "--seed needs a whole number, not '-3'");
  const ParseResult ok = ParseOptions({"--headless", "--script", "s.txt", "--now", "2026-12-23T09:00:00", "--seed",
                                       "18446744073709551615", "--data-dir", "d", "--resources", "r"});
  ASSERT_EQ(ok.error, "");
  EXPECT_TRUE(ok.options.headless);
  EXPECT_EQ(ok.options.script, "s.txt");
  EXPECT_EQ(ok.options.seed, 18446744073709551615ULL);
  EXPECT_EQ(ok.options.dataDir, "d");
  EXPECT_EQ(ok.options.resourcesDir, "r");
  // --now is read once, here: the run takes the parsed time.
  ASSERT_TRUE(ok.options.now.has_value());
  EXPECT_EQ(ok.options.now->local, eng::DateTime::FromCivil(2026, 12, 23, 9, 0, 0, eng::DateTimeKind::Local));
  EXPECT_FALSE(ok.options.now->offsetTicks.has_value());
}

TEST(Options, LangTakesJapaneseOrEnglishForTheRun) {
  EXPECT_EQ(ParseOptions({"--lang", "ja"}).options.language, 0);
  EXPECT_EQ(ParseOptions({"--headless", "--lang", "en"}).options.language, 1);
  EXPECT_FALSE(ParseOptions({}).options.language.has_value());
  EXPECT_EQ(ParseOptions({"--lang", "fr"}).error, "--lang needs ja or en, not 'fr'");
  EXPECT_EQ(ParseOptions({"--lang"}).error, "--lang needs a value");
}

// --quiz hands its text to the game, which reads it as it reads a link: a number that names no quiz is
// no usage error (the app opens the title and says which numbers there are), a missing value is.
TEST(Options, QuizTakesAnyTextAndTheGameReadsItAsALink) {
  using rsd::QuizLinkKind;
  constexpr int kBank = 12175;
  struct Case {
    std::vector<std::string> args;
    QuizLinkKind kind;
    int quizNumber;  // 0-based, for QUIZ
  };
  const Case cases[] = {
      {{"--quiz", "1234"}, QuizLinkKind::QUIZ, 1233},
      {{"--headless", "--quiz", "1"}, QuizLinkKind::QUIZ, 0},
      {{"--quiz", "12175"}, QuizLinkKind::QUIZ, 12174},
      {{"--quiz", " +25 "}, QuizLinkKind::QUIZ, 24},          // as the browser's number field reads it
      {{"--quiz", "\xEF\xBC\x92\xEF\xBC\x95"}, QuizLinkKind::QUIZ, 24},  // full-width ２５
      {{"--quiz", "#quiz=1234"}, QuizLinkKind::QUIZ, 1233},  // the desktop's own share line
      {{"--quiz", "quiz=7"}, QuizLinkKind::QUIZ, 6},
      {{"--quiz", "https://example.org/drill/index.html#quiz=12175"}, QuizLinkKind::QUIZ, 12174},
      {{"--quiz", "https://example.org/#quiz=%EF%BC%93"}, QuizLinkKind::QUIZ, 2},  // an address bar's ３
      {{"--quiz", "0"}, QuizLinkKind::BAD, -1},
      {{"--quiz", "12176"}, QuizLinkKind::BAD, -1},
      {{"--quiz", "-3"}, QuizLinkKind::BAD, -1},
      {{"--quiz", "abc"}, QuizLinkKind::BAD, -1},
      {{"--quiz", ""}, QuizLinkKind::BAD, -1},
      {{"--quiz", "2147483648"}, QuizLinkKind::BAD, -1},
      {{"--quiz", "99999999999999999999999"}, QuizLinkKind::BAD, -1},
      {{"--quiz", "1234x"}, QuizLinkKind::BAD, -1},
      {{"--quiz", "12.5"}, QuizLinkKind::BAD, -1},
      {{"--quiz", "#quiz="}, QuizLinkKind::BAD, -1},
      {{"--quiz", "#quiz=12&x=1"}, QuizLinkKind::BAD, -1},
      {{"--quiz", "#hand=12"}, QuizLinkKind::BAD, -1},
      {{"--quiz", "https://example.org/drill/"}, QuizLinkKind::BAD, -1},
      {{"--quiz", "https://example.org/drill/#"}, QuizLinkKind::NONE, -1},
  };
  for (const Case& c : cases) {
    const ParseResult r = ParseOptions(c.args);
    ASSERT_EQ(r.error, "") << c.args.back();
    ASSERT_TRUE(r.options.quizLink.has_value()) << c.args.back();
    const rsd::QuizLinkTarget target = rsd::ReadQuizLink(*r.options.quizLink, kBank);
    EXPECT_EQ(target.kind, c.kind) << "'" << c.args.back() << "'";
    if (c.kind == QuizLinkKind::QUIZ) {
      EXPECT_EQ(target.quizNumber, c.quizNumber) << c.args.back();
    }
  }
  EXPECT_EQ(ParseOptions({"--quiz"}).error, "--quiz needs a value");
  EXPECT_FALSE(ParseOptions({"--headless"}).options.quizLink.has_value());
}

}  // namespace
}  // namespace app
