#pragma once
// The recall panel (今日の記憶) over the record screen: what the review's memory model predicts the
// player recalls today, concept by concept and mistake by mistake, lowest first, and above them
// the leeches: the skills that keep slipping, out of review, each offered with a slow hand.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "records/SkillReview.h"

namespace rsd {

struct RecallRow {
  std::string key;
  std::string label;
  double recall = 1;  // FSRS retrievability at the moment the panel was filled
  int RecallPercent() const;
};

// The concepts and named mistakes of `schedule` (no cells, no hands), lowest recall at `nowUtcTicks`
// first, then key; leeches are left out (they have their own list).
std::vector<RecallRow> RecallToday(const SkillSchedule& schedule, std::int64_t nowUtcTicks);

// How a leech is explained beside its slow hand: a yaku's line from the yaku list (the flow
// knows the list and passes it in as `yakuLine`, empty for none), else what the slow hand's
// answer shows for a fu, score or mistake skill.
std::string LeechExplanation(std::string_view key, std::string_view yakuLine);

class RecallPanel : public eng::Behaviour {
 public:
  // Rows a page shows under three leech rows; each leech row left unused gives room for two more.
  static constexpr int kRowsUnderLeeches = 7;
  static constexpr int kLeechRows = 3;
  static constexpr int kRows = kRowsUnderLeeches + 2 * (kLeechRows - 1);
  static constexpr float kTrackWidth = 250;

  struct Row {
    eng::GameObject* row = nullptr;
    eng::Text* label = nullptr;
    eng::GameObject* fill = nullptr;  // pivot on its left edge; its width is the recall
    eng::Text* figure = nullptr;      // "72%"
  };
  // A leech's row is one button: its name and lapses, and under them how it is explained.
  struct LeechRow {
    eng::GameObject* row = nullptr;
    eng::Text* label = nullptr;
    eng::Text* lapses = nullptr;  // "8日忘れた ›"
    eng::Text* detail = nullptr;
  };
  std::array<Row, kRows> rows{};
  std::array<LeechRow, kLeechRows> leechRows{};
  eng::Text* noLeechesText = nullptr;
  // The recall list under the leeches, raised by `leechStep` for each leech row left unused (one
  // row's room is kept for the line that there are none).
  eng::GameObject* listGroup = nullptr;
  float leechStep = 0;
  eng::Text* emptyText = nullptr;
  eng::Text* pageText = nullptr;
  eng::GameObject* previousPageButton = nullptr;
  eng::GameObject* followingPageButton = nullptr;

  // Fills the panel from `schedule` (none: nothing answered yet) and shows the first page; a
  // leech's line is `explain(key)`.
  void Set(const SkillSchedule* schedule, std::int64_t nowUtcTicks,
           const std::function<std::string(std::string_view)>& explain);
  void ShowPage(int page);
  int page() const { return page_; }
  int PageCount() const;
  const std::vector<RecallRow>& shown() const { return recall_; }
  // The leech keys the row buttons stand for, in row order.
  const std::vector<std::string>& leeches() const { return leeches_; }

 private:
  std::vector<RecallRow> recall_;
  std::vector<std::string> leeches_;
  std::optional<float> listAt_;  // the list group's place as built
  int rowsPerPage_ = kRowsUnderLeeches;
  int page_ = 0;
};

}  // namespace rsd
