// Every hand of the shipped bank laid out with the app's configured sizes: tiles large enough to
// read, none over another, none off the canvas.
#include <gtest/gtest.h>

#include "Support.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "Fixture.h"
#include "presentation/PresentationConfig.h"
#include "quizdata/QuizParser.h"
#include "scoring/QuizAnswers.h"

namespace rsd {
namespace {

// Touching edges are fine; a sliver of overlap from float rounding is too.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
  // Width and height of the area the two share; a negative value means there is a gap. Tiles at
  // 0..42 and 42..84 give w = 0 and do not overlap. Both measures must exceed 0.05, so a shared
  // edge of any length is allowed.
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0.05f && h > 0.05f;
}

bool Inside(const eng::Rect& r, const eng::Rect& canvas) {
  return r.x >= canvas.x - 0.01f && r.y >= canvas.y - 0.01f && r.x + r.w <= canvas.x + canvas.w + 0.01f &&
         r.y + r.h <= canvas.y + canvas.h + 0.01f;
}

// Keeps the order of the pool but drops hidden images, so a position in the result is not an index
// into the pool.
std::vector<eng::Rect> Shown(const std::vector<eng::Image*>& pool) {
  std::vector<eng::Rect> out;
  for (auto* img : pool) {
    // An image can be on while the object directly above it is off, so both flags are checked.
    // Higher ancestors are not looked at.
    if (img->gameObject().activeSelf() && img->gameObject().parent()->activeSelf()) {
      out.push_back(img->gameObject().WorldRect());
    }
  }
  return out;
}

// The first pair of rects that overlap, as text, or empty.
std::string FirstOverlap(const std::vector<eng::Rect>& rects) {
  // Compares each pair once. The numbers in the text are positions in the list passed in.
  for (std::size_t i = 0; i < rects.size(); ++i) {
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      if (Overlap(rects[i], rects[j])) return "pictures " + std::to_string(i) + " and " + std::to_string(j);
    }
  }
  return {};
}

// A K, M or A in the code of any called tile marks the meld as a kong. Concealed tiles are not
// searched.
bool HasKong(const QuizData& q) {
  for (const auto& meld : q.furoHaiList) {
    for (const auto& c : meld) {
      const std::string code(c);
      if (code.find_first_of("KMA") != std::string::npos) return true;
    }
  }
  return false;
}

TEST(BankLayout, EveryHandIsReadableAndNothingOverlapsOrLeavesTheCanvas) {
  const auto bank = support::ReadShippedBankLines();
  if (!bank) GTEST_SKIP() << "no quiz bank in " << support::ShippedBankDir();
  const std::vector<std::string>& handLines = bank->hands;
  const std::vector<std::string>& answerLines = bank->answers;
  ASSERT_EQ(handLines.size(), answerLines.size());

  testing::DisplayFixture f;
  // Every panel shown, as at the end of a quiz.
  f.d.correctFanInfoDisplayer->Show();
  f.d.correctScoreInfoDisplayer->Show();
  const QuizDisplayConstants app = DisplayConstants(GameConfig{});
  const eng::Rect canvas{0, 0, 720, kQuizDisplayHeight};
  float narrowest = 1e9f;
  float widestRight = 0;
  int drawn = 0, failures = 0;
  for (std::size_t i = 0; i < handLines.size() && failures < 5; ++i) {
    const QuizLineResult parsed = ParseQuizLines(handLines[i], answerLines[i], static_cast<int>(i));
    ASSERT_TRUE(parsed.ok) << parsed.error.ToString();
    const QuizData& q = parsed.quiz;
    const auto [fan, fu, score] = Derive(q, HouseRules{.kiriageMangan = false, .kuitan = false, .tsumoPinfu = false});
    f.s->Draw(MakeQuizDisplaySnapshot(static_cast<int>(i), q, fan, fu, score,
                                      GameEnum::Setting_ScoreAnswerType::ACTUAL),
              app, false);
    f.d.correctFanInfoDisplayer->Show();
    f.d.correctFuInfoDisplayer->Show(static_cast<int>(fu.mentsuFuList.size()));
    f.d.correctScoreInfoDisplayer->Show();
    ++drawn;
    const std::string where = "quiz " + std::to_string(i) + " (" + std::string(handLines[i]) + "): ";

    const std::vector<eng::Rect> hand = Shown(f.s->haiImages);
    const std::vector<eng::Rect> dora = Shown(f.s->doraHaiImages);
    const std::vector<eng::Rect> fuTiles = Shown(f.s->mentsuFuImages);
    std::vector<eng::Rect> all = hand;
    all.insert(all.end(), dora.begin(), dora.end());
    all.insert(all.end(), fuTiles.begin(), fuTiles.end());
    for (const auto* pool : {&f.s->doraIndicatorImages, &f.s->uraIndicatorImages, &f.s->tenpaiFuImages}) {
      const std::vector<eng::Rect> more = Shown(*pool);
      all.insert(all.end(), more.begin(), more.end());
    }
    // The ura figure ends the dora line: it too stays on the canvas.
    if (f.s->uraDoraObject->activeSelf()) all.push_back(f.s->uraDoraFanText->gameObject().WorldRect());
    for (const eng::Rect& r : all) {
      if (!Inside(r, canvas)) {
        ADD_FAILURE() << where << "a tile at x " << r.x << ".." << r.x + r.w << ", y " << r.y << " leaves the canvas";
        ++failures;
        break;
      }
    }
    const std::string overlap = FirstOverlap(all);
    if (!overlap.empty()) {
      ADD_FAILURE() << where << overlap << " overlap";
      ++failures;
    }
    // Each fu figure starts right of its row's tiles, and every group of the bank has its reason,
    // beside the figure and on the canvas.
    for (std::size_t r = 0; r < fu.mentsuFuList.size() && fan.fanSum <= 4 &&
                            fu.tokushuAgari == GameEnum::TokushuAgari::NONE;
         ++r) {
      const eng::Text& why = *f.s->mentsuFuReasonTexts[r];
      if (why.text.empty() || !Inside(why.gameObject().WorldRect(), canvas) ||
          why.gameObject().WorldRect().x < f.s->mentsuFuTexts[r]->gameObject().WorldRect().x + 44) {
        ADD_FAILURE() << where << "fu row " << r << " has no reason in its place: \"" << why.text << "\"";
        ++failures;
      }
    }
    for (std::size_t r = 0; r < fu.mentsuFuList.size(); ++r) {
      const eng::Rect label = f.s->mentsuFuTexts[r]->gameObject().WorldRect();
      for (int j = 0; j < 4; ++j) {
        const eng::GameObject& tile = f.s->mentsuFuImages[4 * r + static_cast<std::size_t>(j)]->gameObject();
        if (!tile.activeSelf()) continue;
        const eng::Rect t = tile.WorldRect();
        if (t.x + t.w > label.x + 0.05f) {
          ADD_FAILURE() << where << "the figure of fu row " << r << " starts over its tiles";
          ++failures;
          break;
        }
      }
    }
    for (const eng::Rect& r : hand) widestRight = std::max(widestRight, r.x + r.w);
    if (!HasKong(q)) {
      for (const eng::Rect& r : hand) narrowest = std::min(narrowest, std::min(r.w, r.h));
    }
  }
  EXPECT_GT(drawn, 0);
  // Upright tiles of a hand without kongs: at least 44 units wide (sideways ones are wider).
  EXPECT_GE(narrowest, 44.0f);
  std::cout << "bank layout: " << drawn << " hands; narrowest tile of a hand without kongs " << narrowest
            << ", rightmost hand tile edge " << widestRight << "\n";
}

}  // namespace
}  // namespace rsd
