#include "records/WeakPointsPanel.h"

#include <algorithm>

#include "engine/ports/Ports.h"
#include "quizdata/MahjongQuizDataManager.h"
#include "text/Text.h"

namespace rsd {

std::string NoWeakPointsBelowText(int weakBelowPercent) {
  return tx::Format<tx::weakpoints_none_below>(weakBelowPercent);
}

const std::vector<WeakPoint>& WeakPointsPanel::Set() {
  static const std::vector<QuizData> kNoBank;
  const MahjongQuizDataManager* bank = MahjongQuizDataManager::Instance();
  const eng::AnswerHistory* history = ports().history;
  static const std::vector<eng::AnswerEntry> kNoHistory;
  points_ = WeakPoints(history != nullptr ? history->Entries() : kNoHistory, bank != nullptr ? bank->quizDataList : kNoBank);
  mistakes_ = MistakeCounts(history != nullptr ? history->Entries() : kNoHistory);

  const int border = WeakBelowPercent();
  const std::string weakest = WeakestLine(points_, border);
  const bool anyRate = std::any_of(points_.begin(), points_.end(), [](const WeakPoint& p) { return p.Enough(); });
  if (weakestLineText != nullptr) {
    weakestLineText->text = !weakest.empty() ? weakest : anyRate ? NoWeakPointsBelowText(border)
                                                                        : std::string(tx::Get(tx::weakpoints_none_yet));
  }
  ShowPage(0);
  return points_;
}

int WeakPointsPanel::PageCount() const {
  return std::max(1, static_cast<int>((Items() + rows.size() - 1) / rows.size()));
}

void WeakPointsPanel::ShowPage(int page) {
  page_ = std::clamp(page, 0, PageCount() - 1);
  const std::size_t first = static_cast<std::size_t>(page_) * rows.size();
  std::size_t shownHere = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Row& r = rows[i];
    const bool used = first + i < Items();
    if (r.row != nullptr) r.row->SetActive(used);
    if (!used) continue;
    ++shownHere;
    // The rated concepts, then the mistakes, then the concepts with too few answers yet.
    const std::size_t item = first + i;
    const std::size_t rated = static_cast<std::size_t>(
        std::count_if(points_.begin(), points_.end(), [](const WeakPoint& p) { return p.Enough(); }));
    if (item >= rated && item < rated + mistakes_.size()) {
      const MistakeCount& m = mistakes_[item - rated];
      if (r.label != nullptr) r.label->text = MistakeLabel(m.mistake);
      if (r.track != nullptr) r.track->SetActive(false);
      if (r.fill != nullptr) r.fill->SetActive(false);
      if (r.figure != nullptr) r.figure->text = tx::Format<tx::mistake_count>(m.count);
      continue;
    }
    const WeakPoint& p = points_[item < rated ? item : item - mistakes_.size()];
    if (r.label != nullptr) r.label->text = p.label;
    if (r.track != nullptr) r.track->SetActive(p.Enough());
    if (r.fill != nullptr) {
      const float share = p.Enough() ? static_cast<float>(p.correct) / static_cast<float>(p.answers) : 0.0f;
      r.fill->SetActive(p.Enough() && p.correct > 0);
      r.fill->transform.size.x = std::max(1.0f, kTrackWidth * share);
    }
    if (r.figure != nullptr) {
      r.figure->text = p.Enough() ? tx::Format<tx::weakpoints_rate_count>(p.RatePercent(), p.answers)
                                  : tx::Format<tx::weakpoints_too_few_count>(tx::Get(tx::weakpoints_too_few), p.answers);
    }
  }
  if (moreText != nullptr) {
    const std::size_t hidden = Items() - shownHere;
    moreText->text = hidden > 0 ? tx::Format<tx::weakpoints_more>(hidden) : std::string();
  }
  const bool paged = PageCount() > 1;
  if (pageText != nullptr) pageText->text = paged ? std::to_string(page_ + 1) + " / " + std::to_string(PageCount()) : "";
  if (previousPageButton != nullptr) previousPageButton->SetActive(paged && page_ > 0);
  if (followingPageButton != nullptr) followingPageButton->SetActive(paged && page_ + 1 < PageCount());
}

}  // namespace rsd
