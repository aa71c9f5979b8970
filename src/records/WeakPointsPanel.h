#pragma once
// The weak-points (弱点) chart over the record screen: one bar per concept, worst first, with the
// rate and the answer count beside it, concepts with too few answers marked as such, and up to
// three weak ones named in one line above the chart.
#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "records/MistakeCounts.h"
#include "records/WeakPoints.h"

namespace rsd {

// The weak-points line when every concept with enough answers is at or above the border.
std::string NoWeakPointsBelowText(int weakBelowPercent);

class WeakPointsPanel : public eng::Behaviour {
 public:
  static constexpr int kRows = 12;
  static constexpr float kTrackWidth = 230;  // leaves room for "100%（100問）"

  struct Row {
    eng::GameObject* row = nullptr;
    eng::Text* label = nullptr;
    eng::GameObject* track = nullptr;  // hidden for too few answers: the figure takes its place
    eng::GameObject* fill = nullptr;   // pivot on its left edge; its width is the rate
    eng::Text* figure = nullptr;      // "58%（24問）" or "まだ少ない（3問）"
  };
  std::array<Row, kRows> rows{};
  eng::Text* weakestLineText = nullptr;
  eng::Text* moreText = nullptr;  // how many concepts this page leaves out
  // Pages of kRows concepts, worst first: the page buttons show only where they lead somewhere.
  eng::Text* pageText = nullptr;  // "1 / 3"
  eng::GameObject* previousPageButton = nullptr;
  eng::GameObject* followingPageButton = nullptr;

  // Reads the history and the loaded bank and shows the first page; returns every concept. The
  // mistakes the player makes follow the rated concepts, each with its count ("間違い 5回") and no
  // bar, before the concepts with too few answers yet.
  const std::vector<WeakPoint>& Set();
  const std::vector<WeakPoint>& shown() const { return points_; }
  const std::vector<MistakeCount>& mistakes() const { return mistakes_; }
  // Shows page `page` (from 0; clamped to the pages there are) of what Set read.
  void ShowPage(int page);
  int page() const { return page_; }
  int PageCount() const;

 private:
  std::size_t Items() const { return points_.size() + mistakes_.size(); }
  std::vector<WeakPoint> points_;
  std::vector<MistakeCount> mistakes_;
  int page_ = 0;
};

}  // namespace rsd
