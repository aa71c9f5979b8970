// Every answer of the shipped bank under every combination of the three house rules, its texts
// placed by the fonts' metrics in a phone's and a laptop window's pixels: each text stays in its
// card, clear of every other text and of the tiles, and at least the smallest readable size.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "Fixture.h"
#include "Support.h"
#include "TextMetrics.h"
#include "presentation/PresentationConfig.h"
#include "quizdata/GameSprite.h"
#include "quizdata/QuizParser.h"
#include "scoring/QuizAnswers.h"
#include "text/Text.h"

namespace rsd {
namespace {

// More than half a unit both ways: touching edges and float rounding are not overlaps.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0.5f && h > 0.5f;
}

bool Inside(const eng::Rect& r, const eng::Rect& outer) {
  constexpr float kSlack = 0.5f;
  return r.x >= outer.x - kSlack && r.y >= outer.y - kSlack && r.x + r.w <= outer.x + outer.w + kSlack &&
         r.y + r.h <= outer.y + outer.h + kSlack;
}

std::string Describe(const eng::Rect& r) {
  return "x " + std::to_string(r.x) + ".." + std::to_string(r.x + r.w) + ", y " + std::to_string(r.y) + ".." +
         std::to_string(r.y + r.h);
}

void CollectTexts(eng::GameObject& o, std::vector<eng::Text*>& out) {
  if (auto* t = o.GetComponent<eng::Text>()) out.push_back(t);
  for (eng::GameObject* c : o.children()) CollectTexts(*c, out);
}

// What the drawing of a snapshot depends on besides the quiz: two rule sets that give a hand the
// same answers give it the same layout.
std::string AnswerKey(const QuizDisplaySnapshot& s) {
  std::string key = std::to_string(s.fanSum) + "/" + std::to_string(s.beforeFu) + "/" + std::to_string(s.floorFu) + "/" +
                    std::to_string(static_cast<int>(s.manganInfo)) + "/" + std::to_string(static_cast<int>(s.tokushuAgari)) +
                    "/" + std::to_string(static_cast<int>(s.tsumoFu)) + "/" + std::to_string(static_cast<int>(s.tenpaiFu)) +
                    "/" + std::to_string(s.actualScore) + "/" + std::to_string(s.viewScore) + (s.isKiriageMangan ? "k" : "-");
  for (const YakuEntry& e : s.yakuList) {
    key += ";";
    for (int v : e) key += std::to_string(v) + ",";
  }
  for (const MentsuFu& m : s.mentsuFuList) key += "|" + std::to_string(m.fu) + "x" + std::to_string(m.haiList.size());
  return key;
}

void CheckEveryAnswerFits(tx::Language language) {
  struct Restore {
    ~Restore() { tx::SetLanguage(tx::Language::Japanese); }
  } restore;
  tx::SetLanguage(language);
  const auto bank = support::ReadShippedBankLines();
  if (!bank) GTEST_SKIP() << "no quiz bank in " << support::ShippedBankDir();
  std::unique_ptr<testing::TextMetrics> metrics;
  try {
    metrics = std::make_unique<testing::TextMetrics>();
  } catch (const eng::sdl::FontError& e) {
    GTEST_SKIP() << e.what();
  }
  std::vector<QuizData> quizzes;
  for (std::size_t i = 0; i < bank->hands.size(); ++i) {
    QuizLineResult parsed = ParseQuizLines(bank->hands[i], bank->answers[i], static_cast<int>(i));
    ASSERT_TRUE(parsed.ok) << parsed.error.ToString();
    quizzes.push_back(std::move(parsed.quiz));
  }

  testing::DisplayFixture f;
  // The tile pictures as a service, as in the app: without one every tile looks for it in the scene.
  f.h.scene().CreateObject("sprites").AddComponent<GameSprite>().Awake();
  const QuizDisplayConstants app = DisplayConstants(GameConfig{});
  std::vector<eng::Text*> texts;
  CollectTexts(*f.d.root, texts);
  // Each text's card: the one its rect's centre lies in, else the whole display.
  const eng::Rect display{0, 0, eng::kCanvasWidth, kQuizDisplayHeight};
  std::vector<eng::Rect> cards;
  for (const char* name : {"fanPanelCard", "fuPanelCard", "scorePanelCard"}) {
    const eng::GameObject* card = f.d.root->Find(name);
    ASSERT_NE(card, nullptr) << name;
    cards.push_back(card->WorldRect());
  }
  std::vector<const std::vector<eng::Image*>*> tilePools = {&f.s->haiImages,          &f.s->doraHaiImages,
                                                           &f.s->doraIndicatorImages, &f.s->uraIndicatorImages,
                                                           &f.s->mentsuFuImages,      &f.s->tenpaiFuImages};

  const auto& combinations = support::EveryHouseRules();
  const auto started = std::chrono::steady_clock::now();
  int failures = 0, drawn = 0, answers = 0;
  std::map<int, int> yakuSizes;  // size → lists drawn at it
  int mostYakuLines = 0;
  auto fail = [&](const std::string& what) {
    if (++failures <= 12) ADD_FAILURE() << what;
  };
  struct Placed {
    const eng::Text* text;
    eng::Rect drawn;
    std::size_t card;  // cards.size(): the display
  };
  std::vector<Placed> placed;
  std::vector<eng::Rect> tiles;
  std::vector<const eng::Text*> shownTexts;
  std::vector<std::string> laidOut;  // the answer keys of the hand's layouts already checked
  for (std::size_t i = 0; i < quizzes.size() && failures < 12; ++i) {
    laidOut.clear();
    for (const HouseRules& rules : combinations) {
      // The hand, the dora and the lines above them do not change with the rules: checked once.
      const bool wholeDisplay = &rules == &combinations[0];
      const std::string ruleName = support::Describe(rules);
      const QuizData& q = quizzes[i];
      const auto [fan, fu, score] = Derive(q, rules);
      const QuizDisplaySnapshot snapshot =
          MakeQuizDisplaySnapshot(static_cast<int>(i), q, fan, fu, score, GameEnum::Setting_ScoreAnswerType::ACTUAL);
      ++answers;
      std::string key = AnswerKey(snapshot);
      if (std::find(laidOut.begin(), laidOut.end(), key) != laidOut.end()) continue;
      laidOut.push_back(std::move(key));
      f.s->Draw(snapshot, app, false);
      f.d.correctFanInfoDisplayer->Show();
      f.d.correctFuInfoDisplayer->Show(static_cast<int>(fu.mentsuFuList.size()));
      f.d.correctScoreInfoDisplayer->Show();
      ++drawn;
      const eng::Text& list = *f.s->fansTextComponent;
      ++yakuSizes[list.fontSize];

      shownTexts.clear();
      for (const eng::Text* t : texts) {
        if (!t->text.empty() && t->gameObject().activeInHierarchy()) shownTexts.push_back(t);
      }
      tiles.clear();
      for (const auto* pool : tilePools) {
        for (const eng::Image* img : *pool) {
          if (img->gameObject().activeInHierarchy()) tiles.push_back(img->gameObject().WorldRect());
        }
      }
      for (const testing::ReadingWindow& window : testing::ReadingWindows()) {
        const std::string where = "quiz No." + std::to_string(i + 1) + " (" + ruleName + ") in the " + window.name + ": ";
        placed.clear();
        for (const eng::Text* t : shownTexts) {
          const eng::Rect box = t->gameObject().WorldRect();
          const eng::Vec2 centre{box.x + box.w / 2, box.y + box.h / 2};
          std::size_t card = cards.size();
          for (std::size_t k = 0; k < cards.size(); ++k) {
            const eng::Rect& c = cards[k];
            if (centre.x >= c.x && centre.x <= c.x + c.w && centre.y >= c.y && centre.y <= c.y + c.h) card = k;
          }
          if (card == cards.size() && !wholeDisplay) continue;
          const testing::TextMetrics::Extent e = metrics->Measure(*t, window.scale);
          if (t == &list) mostYakuLines = std::max(mostYakuLines, e.lines);
          const std::string name = t->gameObject().name() + " \"" + t->text + "\"";
          if (e.smallestPx < window.minPx) {
            fail(where + name + " is drawn at " + std::to_string(e.smallestPx) + " px");
          }
          if (!Inside(e.drawn, card < cards.size() ? cards[card] : display)) {
            fail(where + name + " at " + Describe(e.drawn) + " leaves its card " +
                 Describe(card < cards.size() ? cards[card] : display));
          }
          for (const eng::Rect& tile : tiles) {
            if (Overlap(e.drawn, tile)) {
              fail(where + name + " at " + Describe(e.drawn) + " is over a tile at " + Describe(tile));
              break;
            }
          }
          for (const Placed& other : placed) {
            if (other.card == card && Overlap(e.drawn, other.drawn)) {
              fail(where + name + " at " + Describe(e.drawn) + " overlaps " + other.text->gameObject().name() +
                   " \"" + other.text->text + "\" at " + Describe(other.drawn));
            }
          }
          placed.push_back({t, e.drawn, card});
        }
      }
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_EQ(answers, static_cast<int>(8 * quizzes.size()));
  // The long lists do go down the sizes, and never below the smallest.
  EXPECT_GE(yakuSizes.begin()->first, eng::kMinTextSize);
  std::cout << "bank text layout: " << answers << " answers, " << drawn << " distinct layouts in " << seconds
            << " s; yaku list sizes";
  for (const auto& [size, n] : yakuSizes) std::cout << " " << size << ":" << n;
  std::cout << "; at most " << mostYakuLines << " lines\n";
}

TEST(BankTextLayout, EveryAnswerFitsItsCardsUnderEveryHouseRuleAtPhoneAndLaptopSizes) {
  CheckEveryAnswerFits(tx::Language::Japanese);
}

// English words are longer than their Japanese and break only between words: the same cards hold them.
TEST(BankTextLayout, EveryEnglishAnswerFitsItsCardsToo) { CheckEveryAnswerFits(tx::Language::English); }

// The working of a self-draw written out payment by payment, with the rounding and the limit, takes
// three lines at the smallest size: the score card holds them under the score line in both windows.
TEST(BankTextLayout, TheScoreCardHoldsThreeLinesOfWorking) {
  std::unique_ptr<testing::TextMetrics> metrics;
  try {
    metrics = std::make_unique<testing::TextMetrics>();
  } catch (const eng::sdl::FontError& e) {
    GTEST_SKIP() << e.what();
  }
  testing::DisplayFixture f;
  f.d.correctScoreInfoDisplayer->Show();
  eng::Text& working = *f.s->basePointsText;
  working.text = "30符×2^(4+2)=1,920 → 子 1,920 × 1 = 1,920 → 2,000点 / 親 1,920 × 2 = 3,840 → 3,900点 "
                 "→ 切り上げ満貫 → 子 2,000点・親 4,000点 / 合計 8,000点 (親ツモ 4,000点オール)";
  const eng::Rect card = f.d.root->Find("scorePanelCard")->WorldRect();
  for (const testing::ReadingWindow& window : testing::ReadingWindows()) {
    SCOPED_TRACE(window.name);
    const testing::TextMetrics::Extent line = metrics->Measure(*f.s->scoreTextComponent, window.scale);
    const testing::TextMetrics::Extent e = metrics->Measure(working, window.scale);
    EXPECT_EQ(e.lines, 3);
    EXPECT_GE(e.drawn.y, card.y - 0.5f) << "the third line leaves the card";
    EXPECT_LE(e.drawn.y + e.drawn.h, line.drawn.y + 0.5f) << "the working runs into the score line";
    EXPECT_GE(e.smallestPx, window.minPx);
  }
}

}  // namespace
}  // namespace rsd
