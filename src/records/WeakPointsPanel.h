#pragma once
// The weak-points (弱点) chart over the record screen: one bar per concept, worst first, with the
// rate and the answer count beside it, concepts with too few answers marked as such, and up to
// three weak ones named in one line above the chart.
#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "records/WeakPoints.h"

namespace rsd {

inline constexpr const char* kTooFewAnswers = "まだ少ない";
inline constexpr const char* kNoWeakPointsYet = "答えがたまると、ここに弱点が出ます";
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
  eng::Text* moreText = nullptr;  // how many concepts the chart leaves out

  // Reads the history and the loaded bank and fills every bar; returns what it showed.
  const std::vector<WeakPoint>& Set();
  const std::vector<WeakPoint>& shown() const { return points_; }

 private:
  std::vector<WeakPoint> points_;
};

}  // namespace rsd
