#include "scoring/ScoreTable.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/Log.h"
#include "quizdata/GameConverter.h"
#include "scoring/AnswerScoreInfo.h"
#include "text/Text.h"

namespace rsd {

namespace score {

bool IsTableFu(int fu) {
  switch (fu) {
    case 20: case 25: case 30: case 40: case 50: case 60: case 70: case 80: case 90: case 100: case 110:
      return true;
    default:
      return false;
  }
}

std::string GroupThousands(long long value) {
  // The magnitude as unsigned, so the most negative value has one too.
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[static_cast<std::size_t>(i)]);
  }
  if (value < 0) out.insert(out.begin(), '-');
  return out;
}

std::string_view SpokenName(int score) {
  switch (score) {
    case 1000: return tx::Get(tx::scoretable_call_sen);
    case 1300: return tx::Get(tx::scoretable_call_ichisan);
    case 1500: return tx::Get(tx::scoretable_call_ichigo);
    case 1600: return tx::Get(tx::scoretable_call_ichiroku);
    case 2000: return tx::Get(tx::scoretable_call_nisen);
    case 2300: return tx::Get(tx::scoretable_call_niisan);
    case 2400: return tx::Get(tx::scoretable_call_niiyon);
    case 2600: return tx::Get(tx::scoretable_call_niiroku);
    case 2900: return tx::Get(tx::scoretable_call_nikku);
    case 3200: return tx::Get(tx::scoretable_call_zanni);
    case 3400: return tx::Get(tx::scoretable_call_sanyon);
    case 3900: return tx::Get(tx::scoretable_call_zanku);
    case 4400: return tx::Get(tx::scoretable_call_yonyon);
    case 4500: return tx::Get(tx::scoretable_call_yongoo);
    case 4800: return tx::Get(tx::scoretable_call_yonpaa);
    case 5200: return tx::Get(tx::scoretable_call_goonii);
    case 5800: return tx::Get(tx::scoretable_call_goppaa);
    case 6400: return tx::Get(tx::scoretable_call_rokuyon);
    case 6800: return tx::Get(tx::scoretable_call_rokupaa);
    case 7700: return tx::Get(tx::scoretable_call_chitchi);
    case 8700: return tx::Get(tx::scoretable_call_hachinana);
    case 9600: return tx::Get(tx::scoretable_call_kunroku);
    case 11600: return tx::Get(tx::scoretable_call_pinpinroku);
    default: return {};
  }
}

ScoreTablePage BuildScoreTablePage(int fu) {
  if (!IsTableFu(fu)) throw std::invalid_argument("no score-table page for " + std::to_string(fu) + " fu");
  ScoreTablePage page;
  page.fu = fu;
  for (int side = 0; side < 2; ++side) {
    const bool isParent = side == 0;
    auto& cells = isParent ? page.parent : page.child;
    for (int fan = 1; fan <= 4; ++fan) {
      ScoreTableCell& cell = cells[static_cast<std::size_t>(fan - 1)];
      if (fan == 1 && (fu == 20 || fu == 25)) {
        cell.exists = false;
        cell.fuchouText = tx::Get(tx::scoretable_no_hand);
        continue;
      }
      cell.score = RonScore(fan, fu, isParent, false).score;
      cell.isMangan = cell.score == (isParent ? 12000 : 8000);
      // The payments follow from the rounded table score (equal to those from the base points).
      if (isParent) {
        cell.tsumoText = tx::Format<tx::scoretable_all>(EachPaysAll(cell.score));
      } else {
        char text[48];
        std::snprintf(text, sizeof text, "(%d-%d)", ChildPays(cell.score), DealerPays(cell.score));
        cell.tsumoText = text;
      }
      cell.fuchouText = cell.isMangan ? std::string(tx::Get(tx::scoretable_mangan)) : std::string(SpokenName(cell.score));
    }
  }
  return page;
}

std::string_view ScoreTableCaption(bool isKiriageManganOn) {
  return tx::Get(isKiriageManganOn ? tx::scoretable_caption_kiriage : tx::scoretable_caption);
}

int NameFontSize(std::string_view text, float width) {
  float ems = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      ems += std::ispunct(byte) != 0 ? 0.4f : 0.6f;
    } else if ((byte & 0xC0) != 0x80) {
      ems += 1.0f;  // lead byte of a multi-byte character
    }
  }
  // A label without a width is drawn unwrapped.
  if (ems <= 0 || width <= 0) return kNameFontSize;
  // One line when it fits at a readable size, else two, with an em to spare for the break.
  const int oneLine = static_cast<int>(std::floor(width / ems - 0.5f));
  if (oneLine >= eng::kMinTextSize) return std::min(oneLine, kNameFontSize);
  const int twoLines = static_cast<int>(std::floor(2 * width / (ems + 1) - 0.5f));
  return std::clamp(twoLines, eng::kMinTextSize, kNameFontSize);
}

}  // namespace score

ScoreTableRows RowsOf(const std::array<score::ScoreTableCell, 4>& cells) {
  ScoreTableRows rows;
  for (std::size_t k = 0; k < 4; ++k) {
    rows.scores[k] = cells[k].exists ? cells[k].score : 0;
    rows.tsumo[k] = cells[k].tsumoText;
    rows.fuchou[k] = cells[k].fuchouText;
  }
  return rows;
}

namespace {
void Paint(const TextRow& row, int fan, bool isHighlightRow, eng::Color highlight) {
  for (std::size_t k = 0; k < 4; ++k) {
    if (row[k] != nullptr) row[k]->color = eng::Color::White();
  }
  if (isHighlightRow && fan >= 1 && fan <= 4 && row[static_cast<std::size_t>(fan - 1)] != nullptr) {
    row[static_cast<std::size_t>(fan - 1)]->color = highlight;
  }
}
void Write(const TextRow& row, std::size_t k, std::string text) {
  if (row[k] != nullptr) row[k]->text = std::move(text);
}
}  // namespace

void ScoreTableLabels::SetScore(const TextRow& row, const std::array<int, 4>& scores) {
  for (std::size_t k = 0; k < 4; ++k) Write(row, k, scores[k] > 0 ? score::GroupThousands(scores[k]) : "----");
}
void ScoreTableLabels::SetTsumoScore(const TextRow& row, const std::array<std::string, 4>& texts) {
  for (std::size_t k = 0; k < 4; ++k) Write(row, k, texts[k]);
}
void ScoreTableLabels::SetFuchou(const TextRow& row, const std::array<std::string, 4>& texts) {
  for (std::size_t k = 0; k < 4; ++k) {
    Write(row, k, texts[k]);
    if (row[k] != nullptr) row[k]->fontSize = score::NameFontSize(texts[k], row[k]->gameObject().transform.size.x);
  }
}
void ScoreTableLabels::SetScore(const TextRow& row, const std::array<int, 4>& scores, int fan, bool isHighlightRow,
                                eng::Color highlight) {
  SetScore(row, scores);
  Paint(row, fan, isHighlightRow, highlight);
}
void ScoreTableLabels::SetTsumoScore(const TextRow& row, const std::array<std::string, 4>& texts, int fan,
                                     bool isHighlightRow, eng::Color highlight) {
  SetTsumoScore(row, texts);
  Paint(row, fan, isHighlightRow, highlight);
}
void ScoreTableLabels::SetFuchou(const TextRow& row, const std::array<std::string, 4>& texts, int /*fan*/,
                                 bool /*isHighlightRow*/, eng::Color /*highlight*/) {
  // Name rows are never highlighted.
  SetFuchou(row, texts);
  Paint(row, 0, false, eng::Color::White());
}

void ScoreTableLabels::SetTitle(int fu) {
  if (titleTextComponent != nullptr) titleTextComponent->text = tx::Format<tx::scoretable_title>(fu);
}

void CurrentScoreViewManager::Previous() {
  eng::log::Trace("CurrentScoreViewManager", "Previous");
  if (currentScoreViewFu != GameEnum::ScoreViewFu::_20) currentScoreViewFu = ScoreViewSetter::GetPreviousFu(currentScoreViewFu);
}

void CurrentScoreViewManager::Following() {
  eng::log::Trace("CurrentScoreViewManager", "Following");
  if (currentScoreViewFu != GameEnum::ScoreViewFu::_110) currentScoreViewFu = ScoreViewSetter::GetFollowingFu(currentScoreViewFu);
}

GameEnum::ScoreViewFu ScoreViewSetter::GetPreviousFu(GameEnum::ScoreViewFu fu) {
  if (fu == GameEnum::ScoreViewFu::_20) return GameEnum::ScoreViewFu::NONE;
  return static_cast<GameEnum::ScoreViewFu>(ToInt(fu) - 1);
}

GameEnum::ScoreViewFu ScoreViewSetter::GetFollowingFu(GameEnum::ScoreViewFu fu) {
  return static_cast<GameEnum::ScoreViewFu>(ToInt(fu) + 1);
}

void ScoreViewSetter::Set() {
  eng::log::Trace("ScoreViewSetter", "Set");
  CurrentScoreViewManager* manager = CurrentScoreViewManager::Instance();
  if (manager == nullptr) return;
  const GameEnum::ScoreViewFu page = manager->currentScoreViewFu;
  const int fu = GameConverter::ConvertToInteger(page);
  SetTitle(fu);
  if (score::IsTableFu(fu)) {
    const score::ScoreTablePage table = score::BuildScoreTablePage(fu);
    const ScoreTableRows parent = RowsOf(table.parent);
    const ScoreTableRows child = RowsOf(table.child);
    SetScore(scoreTextComponents_parent, parent.scores);
    SetTsumoScore(tsumoScoreTextComponents_parent, parent.tsumo);
    SetFuchou(fuchouTextComponents_parent, parent.fuchou);
    SetScore(scoreTextComponents_child, child.scores);
    SetTsumoScore(tsumoScoreTextComponents_child, child.tsumo);
    SetFuchou(fuchouTextComponents_child, child.fuchou);
  }
  if (previousButtonText != nullptr) {
    previousButtonText->text = page == GameEnum::ScoreViewFu::_20
                                   ? std::string()
                                   : tx::Format<tx::scoretable_previous>(GameConverter::ConvertToInteger(GetPreviousFu(page)));
  }
  if (followingButtonText != nullptr) {
    followingButtonText->text = page == GameEnum::ScoreViewFu::_110
                                    ? std::string()
                                    : tx::Format<tx::scoretable_next>(GameConverter::ConvertToInteger(GetFollowingFu(page)));
  }
}

}  // namespace rsd
