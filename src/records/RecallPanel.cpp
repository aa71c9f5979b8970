#include "records/RecallPanel.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "scoring/QuizConcepts.h"
#include "text/Text.h"

namespace rsd {

int RecallRow::RecallPercent() const { return static_cast<int>(std::lround(std::clamp(recall, 0.0, 1.0) * 100)); }

std::vector<RecallRow> RecallToday(const SkillSchedule& schedule, std::int64_t nowUtcTicks) {
  std::vector<RecallRow> rows;
  for (const auto& [key, item] : schedule.Items()) {
    if (item.leech || IsHandKey(key) || key.starts_with("cell.") || item.reviews == 0) continue;
    rows.push_back({std::string(key), SkillLabel(key), schedule.Recall(item, nowUtcTicks)});
  }
  std::sort(rows.begin(), rows.end(),
            [](const RecallRow& a, const RecallRow& b) { return std::tie(a.recall, a.key) < std::tie(b.recall, b.key); });
  return rows;
}

std::string LeechExplanation(std::string_view key, std::string_view yakuLine) {
  if (key.starts_with("yaku.") && !yakuLine.empty()) return std::string(yakuLine);
  if (IsMistakeSkillKey(key)) return std::string(tx::Get(tx::recall_leech_explain_mistake));
  if (const std::string_view rule = ConceptRule(key); !rule.empty()) return std::string(rule);
  if (key.starts_with("fu.")) return std::string(tx::Get(tx::recall_leech_explain_fu));
  if (key.starts_with("yaku.")) return std::string(tx::Get(tx::recall_leech_explain_han));
  return std::string(tx::Get(tx::recall_leech_explain_score));
}

void RecallPanel::Set(const SkillSchedule* schedule, std::int64_t nowUtcTicks,
                      const std::function<std::string(std::string_view)>& explain) {
  recall_ = schedule != nullptr ? RecallToday(*schedule, nowUtcTicks) : std::vector<RecallRow>{};
  leeches_.clear();
  std::vector<const SkillItem*> leeches = schedule != nullptr ? schedule->Leeches() : std::vector<const SkillItem*>{};
  for (std::size_t i = 0; i < leechRows.size(); ++i) {
    LeechRow& r = leechRows[i];
    const bool used = i < leeches.size();
    if (r.row != nullptr) r.row->SetActive(used);
    if (!used) continue;
    const SkillItem& item = *leeches[i];
    leeches_.push_back(item.key);
    if (r.label != nullptr) r.label->text = SkillLabel(item.key);
    if (r.lapses != nullptr) r.lapses->text = tx::Format<tx::recall_leech_lapses>(item.leechLapses);
    if (r.detail != nullptr) r.detail->text = explain ? explain(item.key) : LeechExplanation(item.key, {});
  }
  if (noLeechesText != nullptr) noLeechesText->gameObject().SetActive(leeches.empty());
  const std::size_t unused = leechRows.size() - std::clamp<std::size_t>(leeches.size(), 1, leechRows.size());
  rowsPerPage_ = kRowsUnderLeeches + 2 * static_cast<int>(unused);
  if (listGroup != nullptr) {
    if (!listAt_) listAt_ = listGroup->transform.localPosition.y;
    listGroup->transform.localPosition.y = *listAt_ + leechStep * static_cast<float>(unused);
  }
  if (emptyText != nullptr) emptyText->gameObject().SetActive(recall_.empty());
  ShowPage(0);
}

int RecallPanel::PageCount() const {
  const auto perPage = static_cast<std::size_t>(rowsPerPage_);
  return std::max(1, static_cast<int>((recall_.size() + perPage - 1) / perPage));
}

void RecallPanel::ShowPage(int page) {
  page_ = std::clamp(page, 0, PageCount() - 1);
  const std::size_t first = static_cast<std::size_t>(page_) * static_cast<std::size_t>(rowsPerPage_);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Row& r = rows[i];
    const bool used = static_cast<int>(i) < rowsPerPage_ && first + i < recall_.size();
    if (r.row != nullptr) r.row->SetActive(used);
    if (!used) continue;
    const RecallRow& row = recall_[first + i];
    if (r.label != nullptr) r.label->text = row.label;
    if (r.fill != nullptr) {
      r.fill->SetActive(row.RecallPercent() > 0);
      r.fill->transform.size.x = std::max(1.0f, kTrackWidth * static_cast<float>(std::clamp(row.recall, 0.0, 1.0)));
    }
    if (r.figure != nullptr) r.figure->text = tx::Format<tx::recall_percent>(row.RecallPercent());
  }
  const bool paged = PageCount() > 1;
  if (pageText != nullptr) pageText->text = paged ? std::to_string(page_ + 1) + " / " + std::to_string(PageCount()) : "";
  if (previousPageButton != nullptr) previousPageButton->SetActive(paged && page_ > 0);
  if (followingPageButton != nullptr) followingPageButton->SetActive(paged && page_ + 1 < PageCount());
}

}  // namespace rsd
