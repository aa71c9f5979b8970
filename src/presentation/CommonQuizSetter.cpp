#include "presentation/CommonQuizSetter.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/Log.h"
#include "quizdata/GameConverter.h"
#include "presentation/TeachingTexts.h"
#include "scoring/AnswerFanInfo.h"
#include "scoring/AnswerFuInfo.h"
#include "scoring/AnswerScoreInfo.h"
#include "scoring/FuGroup.h"
#include "scoring/ScoreTable.h"
#include "text/Text.h"

namespace rsd {
namespace {

bool Has(std::string_view code, std::string_view part) { return code.find(part) != std::string_view::npos; }

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n\f\v");
  return s.substr(first, last - first + 1);
}

// A label inside a scaled row keeps its size: it takes the inverse of the row's scale.
void KeepTextSize(eng::GameObject* label, float rowScale) {
  if (label != nullptr) label->transform.localScale = {1 / rowScale, 1 / rowScale, 1};
}

void SetActive(eng::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
void SetText(eng::Text* t, std::string text) {
  if (t != nullptr) t->text = std::move(text);
}

// Sets the tile's picture at native size times `rate`; returns the scaled size.
eng::Vec2 ShowTile(eng::Image& img, std::string_view code, float rate) {
  img.gameObject().SetActive(true);
  img.sprite = &GameConverter::ConvertToSprite(code);
  img.SetNativeSize();
  auto& size = img.gameObject().transform.size;
  size = {size.x * rate, size.y * rate};
  return size;
}

void PlaceAt(eng::Image& img, eng::Vec2 at) { img.gameObject().transform.localPosition = at; }

// Puts the red-five dot in the top-right corner of its picture, whatever the picture's size.
void ShowMarker(eng::GameObject* marker, const eng::Image& tile) {
  if (marker == nullptr) return;
  const eng::Vec2 size = tile.gameObject().transform.size;
  marker->transform.pivot = {0.5f, 0.5f};
  marker->transform.localPosition = {size.x - 8, size.y - 8};
  marker->SetActive(true);
}

// The yaku that the hand's situation gives (not its tiles), each followed by a gap; empty for others.
std::string SituationText(int yakuNumber) {
  switch (yakuNumber) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 21: case 37: case 38:
      return tx::Format<tx::quiz_situation_item>(GameConverter::YakuShownName(yakuNumber));
    default:
      return {};
  }
}

// The house rules that took a hand's only yaku, joined on one line.
std::string NoYakuRules(const QuizDisplaySnapshot& s) {
  if (s.isTanyaoDropped && s.isPinfuDropped) {
    return tx::Format<tx::answer_rule_both>(tx::Get(tx::answer_rule_no_kuitan), tx::Get(tx::answer_rule_no_tsumo_pinfu));
  }
  if (s.isTanyaoDropped) return std::string(tx::Get(tx::answer_rule_no_kuitan));
  if (s.isPinfuDropped) return std::string(tx::Get(tx::answer_rule_no_tsumo_pinfu));
  return {};
}

// Why a hand without yaku has none: the rule that took its only yaku away, on a line of its own so
// the explanation under it never breaks mid-word.
std::string NoYakuReason(const QuizDisplaySnapshot& s) {
  if (!s.isTanyaoDropped && !s.isPinfuDropped) return std::string(tx::Get(tx::answer_no_yaku_reason));
  std::string reason;
  if (s.isTanyaoDropped) reason = tx::Get(tx::answer_rule_no_kuitan_reason);
  if (s.isPinfuDropped) reason += (reason.empty() ? "" : "\n") + std::string(tx::Get(tx::answer_rule_no_tsumo_pinfu_reason));
  return reason;
}

}  // namespace

QuizDisplaySnapshot MakeQuizDisplaySnapshot(int currentQuizNumber, const QuizData& quiz, const AnswerFanInfo& fan,
                                            const AnswerFuInfo& fu, const AnswerScoreInfo& score,
                                            GameEnum::Setting_ScoreAnswerType scoreAnswerType) {
  QuizDisplaySnapshot s;
  s.currentQuizNumber = currentQuizNumber;
  s.quiz = quiz;
  s.fanSum = fan.fanSum;
  s.yakuList = fan.yakuList.ToVector();
  if (fan.fanSum == 0) {
    s.isTanyaoDropped = fan.isTanyaoDropped;
    s.isPinfuDropped = fan.isPinfuDropped;
  }
  s.beforeFu = fu.beforeFu;
  s.floorFu = fu.floorFu;
  s.manganInfo = fu.manganInfo;
  s.tokushuAgari = fu.tokushuAgari;
  s.tsumoFu = fu.tsumoFu;
  s.tenpaiFu = fu.tenpaiFu;
  s.mentsuFuList.assign(fu.mentsuFuList.begin(), fu.mentsuFuList.end());
  if (fu.isDoubleWindPairTwoFu && fu.hasDoubleWindPair) s.recordMentsuFuList = s.mentsuFuList;
  for (MentsuFu& group : s.mentsuFuList) group.fu = fu.FuOf(group);
  s.actualScore = score.actualScore;
  s.viewScore = score.viewScore;
  s.isKiriageMangan = score.isKiriageMangan;
  s.yakumanMultiple = fan.yakumanMultiple;
  s.scoreAnswerType = scoreAnswerType;
  return s;
}

void CommonQuizSetter::Problem(std::string what) {
  eng::log::Write("CommonQuizSetter - " + what);
  problems_.push_back(std::move(what));
}

float EstimatedEms(std::string_view utf8) {
  float ems = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte == ' ') {
      ems += 0.3f;
    } else if ((byte | 0x20) >= 'a' && (byte | 0x20) <= 'z') {
      ems += 0.56f;
    } else if (byte < 0x80) {
      ems += 0.62f;
    } else if ((byte & 0xC0) != 0x80) {
      ems += 1.0f;  // the lead byte of a wide character
    }
  }
  return ems;
}

FittedText FitList(const std::vector<ListItem>& items, float width, float height, const std::vector<int>& sizes,
                   int smallSize) {
  FittedText out;
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    const int size = sizes[k];
    const int small = std::min(smallSize, size);
    const std::string tag = "<size=" + std::to_string(small) + ">";
    const std::string separator(tx::Get(tx::answer_list_separator));
    const float space = EstimatedEms(separator) * static_cast<float>(size);
    std::string text;
    int lines = items.empty() ? 0 : 1;
    float x = 0;
    for (const ListItem& item : items) {
      const float w = EstimatedEms(item.text) * static_cast<float>(size) + EstimatedEms(item.small) * static_cast<float>(small);
      if (!text.empty()) {
        if (x + space + w > width) {
          text += "\n";
          ++lines;
          x = 0;
        } else {
          text += separator;
          x += space;
        }
      }
      text += item.text;
      if (!item.small.empty()) text += tag + item.small + "</size>";
      x += w;
    }
    out = {std::move(text), size, lines};
    if (static_cast<float>(lines) * kLineEms * static_cast<float>(size) <= height) break;
  }
  return out;
}

void CommonQuizSetter::Draw(const QuizDisplaySnapshot& s, const QuizDisplayConstants& c, bool isActivate) {
  eng::log::Trace("CommonQuizSetter", "Set");
  problems_.clear();
  const QuizData& q = s.quiz;

  SetText(quizNumberText, tx::Format<tx::quiz_number>(s.currentQuizNumber + 1));
  try {
    SetText(kazeInfoText, tx::Format<tx::quiz_winds>(GameConverter::ConvertToString(q.bakaze),
                                                     GameConverter::ConvertToString(q.jikaze)));
  } catch (const std::exception&) {
    SetText(kazeInfoText, "");
    Problem("quiz " + std::to_string(q.quizNum) + ": wind without a text");
  }

  DrawHand(q, c);
  DrawDora(q, c);
  DrawIndicators(s, c);

  std::string situation;
  for (const auto& entry : s.yakuList) {
    if (!entry.empty()) situation += SituationText(entry[0]);
  }
  SetText(situationYakuTextComponent, situation.empty() ? std::string(tx::Get(tx::quiz_situation_none)) : situation);

  DrawFanPanel(s, c);
  DrawFuPanel(s, c);
  DrawScoreLine(s);
  SetText(presetAnswerText, s.presetAnswerLine);
  if (presetAnswerText != nullptr) SetActive(&presetAnswerText->gameObject(), !s.presetAnswerLine.empty());
  SetActive(ruleBadgeObject, s.isRuleDependent);

  for (auto* o : {fanSumText, fansText, fuSumText, fusText, scoreTextObject}) SetActive(o, false);
  SetActive(quizPromptObject, false);

  if (isActivate && commonQuizCanvasObject != nullptr) {
    commonQuizCanvasObject->SetActive(true);
    if (commonQuizCanvasGroup == nullptr) commonQuizCanvasGroup = commonQuizCanvasObject->GetComponent<eng::CanvasGroup>();
    if (commonQuizCanvasGroup != nullptr) commonQuizCanvasGroup->alpha = 1.0f;
  }
}

void CommonQuizSetter::DrawHand(const QuizData& q, const QuizDisplayConstants& c) {
  const eng::Vec2 origin = haiOrigin != nullptr ? haiOrigin->transform.localPosition : eng::Vec2{};
  float x = origin.x;
  const float y0 = origin.y;
  for (auto* img : haiImages) img->gameObject().SetActive(false);
  for (auto* m : pocchiImagesObject) SetActive(m, false);
  for (auto* img : doraHaiImages) img->gameObject().SetActive(false);
  if (haiImagesRect != nullptr) haiImagesRect->transform.localScale = {1, 1, 1};

  const std::size_t tileCount = [&] {
    std::size_t n = q.tehaiList.size() + 1;
    for (const auto& meld : q.furoHaiList) n += meld.size();
    return n;
  }();
  if (tileCount > haiImages.size()) {
    Problem("quiz " + std::to_string(q.quizNum) + ": " + std::to_string(tileCount) + " tiles, pool holds " +
            std::to_string(haiImages.size()));
  }
  auto marker = [&](std::size_t k) { return k < pocchiImagesObject.size() ? pocchiImagesObject[k] : nullptr; };

  std::size_t k = 0;
  for (const auto& meld : q.furoHaiList) {
    for (std::size_t j = 0; j < meld.size(); ++j) {
      const std::string_view code = meld[j];
      if (k >= haiImages.size()) break;
      eng::Image& img = *haiImages[k];
      const eng::Vec2 size = ShowTile(img, code, c.haiDisplayRate);
      if (Has(code, "R")) ShowMarker(marker(k), img);
      if ((Has(code, "K") || Has(code, "M") || Has(code, "A")) && haiImagesRect != nullptr) {
        haiImagesRect->transform.localScale = {c.kakanScale, c.kakanScale, 1};
      }
      if (Has(code, "K")) {
        PlaceAt(img, kakanPosition);
      } else {
        if (Has(code, "P")) kakanPosition = {x, y0 + size.y};
        PlaceAt(img, {x, y0});
        x += size.x;
        if (Has(code, "A")) {
          if (j >= 3 && k >= 3) {
            // Both end tiles of a concealed kong lie face down; a red five written first shows second.
            const std::string_view first = meld[j - 3];
            if (Has(first, "R")) {
              haiImages[k - 2]->sprite = &GameConverter::ConvertToSprite(first);
              ShowMarker(marker(k - 2), *haiImages[k - 2]);
            }
            haiImages[k - 3]->sprite = img.sprite;
            SetActive(marker(k - 3), false);
          } else {
            Problem("quiz " + std::to_string(q.quizNum) + ": concealed-kong mark before the fourth tile");
          }
        }
      }
      ++k;
    }
    x += c.haiDisplayInterval;
  }
  for (const auto& code : q.tehaiList) {
    if (k >= haiImages.size()) break;
    eng::Image& img = *haiImages[k];
    const eng::Vec2 size = ShowTile(img, code, c.haiDisplayRate);
    PlaceAt(img, {x, y0});
    x += size.x;
    if (Has(code, "R")) ShowMarker(marker(k), img);
    ++k;
  }
  eng::Vec2 winning{};
  if (k < haiImages.size()) {
    eng::Image& img = *haiImages[k];
    winning = ShowTile(img, q.agariHai, c.haiDisplayRate);
    PlaceAt(img, {x + c.haiDisplayInterval, y0});
    if (Has(q.agariHai, "R")) ShowMarker(marker(k), img);
  }
  if (tsumoInfoText != nullptr) {
    const float scale = haiImagesRect != nullptr ? haiImagesRect->transform.localScale.x : 1.0f;
    KeepTextSize(tsumoInfoText, scale);
    if (!winLabelW_) winLabelW_ = tsumoInfoText->transform.size.x;
    tsumoInfoText->transform.size.x = *winLabelW_;
    if (auto* t = tsumoInfoText->GetComponent<eng::Text>()) {
      t->text = tx::Get(Has(q.agariHai, "T") ? tx::quiz_win_tsumo : tx::quiz_win_ron);
      // The estimate is tight for Latin letters: a word past the built width gets a quarter more.
      const float wanted = EstimatedEms(t->text) * static_cast<float>(t->fontSize);
      if (wanted > *winLabelW_) tsumoInfoText->transform.size.x = wanted * 1.25f;
    }
    // Beside the winning tile where the row has room, else under it, short of the row's right end.
    const eng::Vec2 label = tsumoInfoText->transform.size;
    const float rowW = haiImagesRect != nullptr ? haiImagesRect->transform.size.x : eng::kCanvasWidth;
    const float beside = x + c.haiDisplayInterval + winning.x + 4;
    if ((beside * scale + label.x) <= rowW) {
      tsumoInfoText->transform.localPosition = {beside, y0 + (winning.y + label.y / scale) / 2};
    } else {
      tsumoInfoText->transform.localPosition = {std::min(x + c.haiDisplayInterval, (rowW - label.x) / scale), y0 - 4};
    }
  }
}

// Indicators, ura dora and the dora breakdown: what a player reads at the table to count dora.
void CommonQuizSetter::DrawIndicators(const QuizDisplaySnapshot& s, const QuizDisplayConstants& c) {
  const QuizData& q = s.quiz;
  for (auto* img : doraIndicatorImages) SetActive(&img->gameObject(), false);
  for (auto* img : uraIndicatorImages) SetActive(&img->gameObject(), false);
  auto row = [&](const TileList& codes, const std::vector<eng::Image*>& pool, float x, float y, const char* what) {
    std::size_t n = 0;
    for (const auto& code : codes) {
      if (n >= pool.size()) {
        Problem("quiz " + std::to_string(q.quizNum) + ": more " + what + " than the pool holds");
        break;
      }
      eng::Image& img = *pool[n++];
      const eng::Vec2 size = ShowTile(img, code, c.doraHaiDisplayRate);
      PlaceAt(img, {x, y});
      x += size.x;
    }
    return x;
  };
  if (!indicatorHome_ && doraIndicatorOrigin != nullptr && doraIndicatorInfoText != nullptr) {
    indicatorHome_ = {doraIndicatorInfoText->gameObject().transform.localPosition.x,
                      doraIndicatorOrigin->transform.localPosition};
  }
  eng::Vec2 origin = doraIndicatorOrigin != nullptr ? doraIndicatorOrigin->transform.localPosition : eng::Vec2{};
  if (indicatorHome_) {
    // The label keeps a gap after the dora row; the tiles keep their place after the label.
    const float labelX = std::max(indicatorHome_->first, doraRowEnd_ + 12);
    doraIndicatorInfoText->gameObject().transform.localPosition.x = labelX;
    origin = {indicatorHome_->second.x + labelX - indicatorHome_->first, indicatorHome_->second.y};
  }
  const float end = row(q.doraIndicatorList, doraIndicatorImages, origin.x, origin.y, "dora indicators");
  SetText(doraIndicatorInfoText, q.doraIndicatorList.empty() ? std::string() : std::string(tx::Get(tx::quiz_indicator_label)));

  int dora = 0, red = 0, ura = 0;
  bool riichi = false;
  for (const auto& entry : s.yakuList) {
    if (entry.size() < 2) continue;
    if (entry[0] == 52) dora += entry[1];
    if (entry[0] == 53) ura += entry[1];
    if (entry[0] == 54) red += entry[1];
    if (entry[0] == 1 || entry[0] == 21) riichi = true;
  }
  const bool showUra = riichi && !q.uraIndicatorList.empty();
  if (uraDoraObject != nullptr) {
    uraDoraObject->SetActive(showUra);
    if (showUra) {
      // Right after the indicators, on the dora row's line, in the coordinates of its parent.
      const eng::GameObject* parent = uraDoraObject->parent();
      const eng::Vec2 base = parent != nullptr ? parent->transform.localPosition : eng::Vec2{};
      uraDoraObject->transform.localPosition = {end + 16 - base.x, origin.y - base.y};
      const float labelW = uraDoraInfoText != nullptr ? uraDoraInfoText->gameObject().transform.size.x : 0;
      const float tilesEnd = row(q.uraIndicatorList, uraIndicatorImages, labelW + 4, 0, "ura-dora indicators");
      if (uraDoraFanText != nullptr) {
        uraDoraFanText->text = tx::Format<tx::answer_han>(ura);
        uraDoraFanText->gameObject().transform.localPosition.x = tilesEnd + 6;
      }
    }
  }
  SetText(uraDoraInfoText, showUra ? std::string(tx::Get(tx::quiz_ura_label)) : std::string());
  std::string breakdown;
  if (dora + red + ura > 0 || showUra) {
    breakdown = riichi || ura > 0 ? tx::Format<tx::answer_dora_breakdown_ura>(dora, red, ura)
                                  : tx::Format<tx::answer_dora_breakdown>(dora, red);
  }
  SetText(doraBreakdownText, breakdown);
}

void CommonQuizSetter::DrawDora(const QuizData& q, const QuizDisplayConstants& c) {
  const eng::Vec2 origin = doraHaiOrigin != nullptr ? doraHaiOrigin->transform.localPosition : eng::Vec2{};
  float dx = origin.x;
  std::size_t n = 0;
  auto held = [&](std::string_view d) {
    for (const auto& meld : q.furoHaiList) {
      for (const auto& code : meld) {
        if (Has(code, d)) return true;
      }
    }
    for (const auto& code : q.tehaiList) {
      if (Has(code, d)) return true;
    }
    return Has(q.agariHai, d);
  };
  for (const auto& entry : q.doraList) {
    const std::string_view d = Trim(entry);
    // An empty entry is contained in every code; it names no tile and is not shown.
    if (d.empty() || !held(d)) continue;
    if (n >= doraHaiImages.size()) {
      Problem("quiz " + std::to_string(q.quizNum) + ": more dora than the pool holds");
      break;
    }
    eng::Image& img = *doraHaiImages[n];
    ShowTile(img, d, c.doraHaiDisplayRate);
    PlaceAt(img, {dx, origin.y});
    dx += c.doraHaiDisplayRate * img.sprite->nativeSize.x;
    ++n;
  }
  SetText(doraInfoText, std::string(tx::Get(n > 0 ? tx::quiz_dora_label : tx::quiz_no_dora)));
  // With no dora the row ends after its label's text.
  float labelEnd = origin.x;
  if (doraInfoText != nullptr) {
    labelEnd = doraInfoText->gameObject().transform.localPosition.x +
               EstimatedEms(doraInfoText->text) * static_cast<float>(doraInfoText->fontSize);
  }
  doraRowEnd_ = n > 0 ? dx : labelEnd;
}

void CommonQuizSetter::DrawFanPanel(const QuizDisplaySnapshot& s, const QuizDisplayConstants& c) {
  if (s.fanSum == 0) {
    // Only the quiz browser shows such a hand: it cannot win, and the panel says why.
    SetText(fanSumTextComponent, std::string(tx::Get(tx::answer_no_yaku)));
    SetText(fansTextComponent, NoYakuReason(s));
    return;
  }
  SetText(fanSumTextComponent, s.fanSum == 999 ? std::string() : tx::Format<tx::answer_han>(s.fanSum));
  std::vector<ListItem> items;
  int dora = 0;
  for (const auto& entry : s.yakuList) {
    if (entry.size() < 2) {
      Problem("quiz " + std::to_string(s.quiz.quizNum) + ": yaku entry without han");
      continue;
    }
    const int no = entry[0];
    const int han = entry[1];
    if (no == 52 || no == 53 || no == 54) {
      dora += han;
      continue;
    }
    const std::string_view name = GameConverter::YakuShownName(no);
    if (name.empty()) {
      Problem("quiz " + std::to_string(s.quiz.quizNum) + ": yaku number " + std::to_string(no) + " has no name");
      continue;
    }
    items.push_back({std::string(name), tx::Format<tx::answer_yaku_han>(han)});
  }
  if (dora > 0) items.push_back({tx::Format<tx::answer_dora_item>(dora), ""});
  if (fansTextComponent != nullptr) {
    const eng::Vec2 box = fansTextComponent->gameObject().transform.size;
    const FittedText fitted = FitList(items, box.x, box.y, {kYakuListSizes.begin(), kYakuListSizes.end()},
                                      std::max(eng::kMinTextSize, c.fanMiniFontSize));
    // Every yaku is followed by a space, the dora count (last) by nothing.
    fansTextComponent->text = fitted.text + (!items.empty() && dora == 0 ? std::string(tx::Get(tx::answer_list_separator)) : "");
    fansTextComponent->fontSize = fitted.fontSize;
  }
}

void CommonQuizSetter::DrawFuPanel(const QuizDisplaySnapshot& s, const QuizDisplayConstants& c) {
  if (rowOrigins_.size() != mentsuFuObjects.size()) {
    rowOrigins_.clear();
    for (std::size_t r = 0; r < mentsuFuObjects.size(); ++r) {
      const std::size_t first = 4 * r;
      rowOrigins_.push_back(first < mentsuFuImages.size() ? mentsuFuImages[first]->gameObject().transform.localPosition
                                                          : eng::Vec2{});
    }
  }
  for (auto* row : mentsuFuObjects) {
    row->SetActive(false);
    row->transform.localScale = {1, 1, 1};
  }
  for (auto* t : mentsuFuTexts) KeepTextSize(t != nullptr ? &t->gameObject() : nullptr, 1.0f);
  for (auto* t : mentsuFuReasonTexts) KeepTextSize(t != nullptr ? &t->gameObject() : nullptr, 1.0f);
  for (auto* img : mentsuFuImages) img->gameObject().SetActive(false);
  for (auto* t : mentsuFuTexts) SetText(t, "");
  for (auto* t : mentsuFuReasonTexts) SetText(t, "");
  SetActive(tenpaiFuObject, false);
  SetText(beforeFuText, "");
  eng::Text* basics = fusTextComponent.empty() ? nullptr : fusTextComponent[0];

  if (fuSumTextComponent != nullptr) {
    if (!fuSumW_) fuSumW_ = fuSumTextComponent->gameObject().transform.size.x;
    fuSumTextComponent->gameObject().transform.size.x = *fuSumW_;
  }
  using TA = GameEnum::TokushuAgari;
  if (s.fanSum > 4) {
    std::string limit;
    try {
      limit = std::string(GameConverter::ConvertToString(s.manganInfo));
    } catch (const std::exception&) {
      Problem("quiz " + std::to_string(s.quiz.quizNum) + ": limit grade without a name");
    }
    SetText(fuSumTextComponent, limit);
    if (fuSumTextComponent != nullptr) {
      // A limit's name is the longest total and stands alone on its line: a long one (English)
      // widens its box to the right, with a quarter more than the estimate, tight for Latin letters.
      const float wanted = EstimatedEms(limit) * static_cast<float>(fuSumTextComponent->fontSize);
      if (wanted > *fuSumW_) fuSumTextComponent->gameObject().transform.size.x = wanted * 1.25f;
    }
    SetText(basics, "");
    return;
  }
  if (s.tokushuAgari == TA::KUIPINFU) {
    SetText(fuSumTextComponent, tx::Format<tx::answer_fu>(30));
    SetText(basics, std::string(tx::Get(tx::answer_fu_open_pinfu)));
    return;
  }
  if (s.tokushuAgari == TA::TSUMOPINFU) {
    SetText(fuSumTextComponent, tx::Format<tx::answer_fu>(20));
    SetText(basics, std::string(tx::Get(tx::answer_fu_pinfu_tsumo)));
    return;
  }
  if (s.tokushuAgari == TA::CHIHTOITSU) {
    SetText(fuSumTextComponent, tx::Format<tx::answer_fu>(25));
    SetText(basics, std::string(tx::Get(tx::answer_fu_chiitoitsu)));
    return;
  }
  SetText(fuSumTextComponent, tx::Format<tx::answer_fu>(s.floorFu));
  std::string line(tx::Get(tx::answer_fu_base));
  if (s.tsumoFu == GameEnum::TsumoFu::TSUMO_FU) line += tx::Get(tx::answer_fu_tsumo);
  if (s.tsumoFu == GameEnum::TsumoFu::MENZEN_KAFU) line += tx::Get(tx::answer_fu_menzen_ron);
  switch (s.tenpaiFu) {
    case GameEnum::TenpaiFu::TANKI: line += tx::Get(tx::answer_fu_wait_tanki); break;
    case GameEnum::TenpaiFu::KANCHAN: line += tx::Get(tx::answer_fu_wait_kanchan); break;
    case GameEnum::TenpaiFu::PENCHAN: line += tx::Get(tx::answer_fu_wait_penchan); break;
    case GameEnum::TenpaiFu::NONE: break;
  }
  SetText(basics, line);
  for (std::size_t r = 0; r < s.mentsuFuList.size(); ++r) {
    if (r >= mentsuFuObjects.size()) {
      Problem("quiz " + std::to_string(s.quiz.quizNum) + ": " + std::to_string(s.mentsuFuList.size()) +
              " fu groups, pool holds " + std::to_string(mentsuFuObjects.size()));
      break;
    }
    DrawFuRow(static_cast<int>(r), s.mentsuFuList[r], c);
    // The reason reads the record's group: a double-wind pair is named so at 2 fu too.
    const MentsuFu& named = r < s.recordMentsuFuList.size() ? s.recordMentsuFuList[r] : s.mentsuFuList[r];
    if (r < mentsuFuReasonTexts.size()) SetText(mentsuFuReasonTexts[r], FuGroupOf(named).reason);
  }
  DrawWaitRow(s, s.mentsuFuList.size(), c);
  SetText(beforeFuText, tx::Format<tx::answer_fu_before_rounding>(s.beforeFu));
}

void CommonQuizSetter::DrawFuRow(int r, const MentsuFu& group, const QuizDisplayConstants& c) {
  const std::size_t base = 4 * static_cast<std::size_t>(r);
  const eng::Vec2 origin = rowOrigins_[static_cast<std::size_t>(r)];
  float rx = origin.x;
  const float ry = origin.y;
  eng::Text* label = static_cast<std::size_t>(r) < mentsuFuTexts.size() ? mentsuFuTexts[static_cast<std::size_t>(r)]
                                                                          : nullptr;
  SetText(label, tx::Format<tx::answer_fu_row>(group.fu));
  bool stacked = false;
  bool won = false;
  const auto& tiles = group.haiList;
  for (std::size_t j = 0; j < tiles.size(); ++j) {
    const std::string_view code = tiles[j];
    if (j >= 4 || base + j >= mentsuFuImages.size()) {
      Problem("fu group of " + std::to_string(tiles.size()) + " tiles, a row holds 4");
      break;
    }
    if (Has(code, "L")) won = true;
    eng::Image& img = *mentsuFuImages[base + j];
    const eng::Vec2 size = ShowTile(img, code, c.fuHaiDisplayRate);
    if (Has(code, "K")) {
      mentsuFuObjects[static_cast<std::size_t>(r)]->transform.localScale = {c.kakanScale, c.kakanScale, 1};
      PlaceAt(img, kakanPosition);
      stacked = true;
      continue;
    }
    if (won && j + 1 == tiles.size()) rx += 10;
    PlaceAt(img, {rx, ry});
    if (Has(code, "P")) kakanPosition = {rx, ry + size.y};
    if (Has(code, "A")) {
      if (j >= 3) {
        if (Has(tiles[j - 3], "R")) mentsuFuImages[base + j - 2]->sprite = &GameConverter::ConvertToSprite(tiles[j - 3]);
        mentsuFuImages[base + j - 3]->sprite = img.sprite;
      } else {
        Problem("fu group with a concealed-kong mark before the fourth tile");
      }
    }
    rx += size.x;
  }
  // The figure just after the row's last tile, the reason after the figure.
  eng::Text* reason = static_cast<std::size_t>(r) < mentsuFuReasonTexts.size()
                          ? mentsuFuReasonTexts[static_cast<std::size_t>(r)]
                          : nullptr;
  const float scale = stacked ? c.kakanScale : 1.0f;
  PlaceFigure(label, reason, rx + 4, scale);
}

void CommonQuizSetter::PlaceFigure(eng::Text* figure, eng::Text* reason, float x, float rowScale) {
  if (figure != nullptr) {
    figure->gameObject().transform.localPosition.x = x;
    KeepTextSize(&figure->gameObject(), rowScale);
  }
  if (reason != nullptr) {
    // The reason keeps its size in a scaled row, so its place and room are in the row's units.
    eng::RectTransform& t = reason->gameObject().transform;
    t.localPosition.x = x + kFuReasonGap / rowScale;
    t.size.x = std::max(0.0f, kFuReasonRight - t.localPosition.x * rowScale);
    KeepTextSize(&reason->gameObject(), rowScale);
  }
}

// The wait fu's shape in the first row slot after the groups.
void CommonQuizSetter::DrawWaitRow(const QuizDisplaySnapshot& s, std::size_t slot, const QuizDisplayConstants& c) {
  const std::optional<WaitShape> shape = WaitShapeOf(s.tenpaiFu, s.quiz.agariHai);
  if (!shape || tenpaiFuObject == nullptr) return;
  if (slot >= mentsuFuObjects.size() || slot >= rowOrigins_.size()) {
    Problem("quiz " + std::to_string(s.quiz.quizNum) + ": no row left for the waiting shape");
    return;
  }
  // At the place of row `slot`, in the coordinates of the wait row's parent.
  const eng::GameObject* parent = tenpaiFuObject->parent();
  const eng::Vec2 base = parent != nullptr ? parent->transform.localPosition : eng::Vec2{};
  const eng::Vec2 at = mentsuFuObjects[slot]->transform.localPosition;
  tenpaiFuObject->transform.localPosition = {at.x - base.x, at.y - base.y};
  tenpaiFuObject->SetActive(true);
  for (auto* img : tenpaiFuImages) img->gameObject().SetActive(false);
  float rx = rowOrigins_[slot].x;
  for (std::size_t j = 0; j < shape->tiles.size() && j < tenpaiFuImages.size(); ++j) {
    const std::string_view code = shape->tiles[j];
    eng::Image& img = *tenpaiFuImages[j];
    // The winning tile stands apart, as in the group rows.
    if (Has(code, "L") || Has(code, "T")) rx += j == 0 ? 0.0f : 10.0f;
    const eng::Vec2 size = ShowTile(img, code, c.fuHaiDisplayRate);
    PlaceAt(img, {rx, rowOrigins_[slot].y});
    rx += size.x;
    if ((Has(code, "L") || Has(code, "T")) && j == 0) rx += 10.0f;
  }
  if (tenpaiFuText != nullptr) tenpaiFuText->text = tx::Format<tx::answer_fu_row>(2);
  PlaceFigure(tenpaiFuText, tenpaiFuReasonText, rx + 4, 1.0f);
  SetText(tenpaiFuReasonText, shape->name);
}

void CommonQuizSetter::DrawScoreLine(const QuizDisplaySnapshot& s) {
  if (s.fanSum == 0) {
    SetText(basePointsText, "");
    const std::string rules = NoYakuRules(s);
    SetText(scoreTextComponent, rules.empty() ? std::string(tx::Get(tx::answer_score_cannot_win))
                                              : tx::Format<tx::answer_score_cannot_win_rules>(rules));
    return;
  }
  BasePointsInputs in;
  in.fanSum = s.fanSum;
  in.floorFu = s.floorFu;
  in.manganInfo = s.manganInfo;
  in.isKiriageMangan = s.isKiriageMangan;
  in.isParent = s.quiz.jikaze == GameEnum::Kaze::TON;
  in.isRon = Has(s.quiz.agariHai, "L");
  in.isKazoeYakumanOn = !(s.fanSum >= 13 && !score::IsYakumanMarker(s.fanSum) &&
                          s.manganInfo == GameEnum::ManganInfo::SANBAIMAN);
  in.yakumanMultiple = std::max(1, s.yakumanMultiple);
  SetText(basePointsText, BasePointsLine(in));

  const int score = s.actualScore;
  const std::string total = score::GroupThousands(score);
  std::string line;
  if (Has(s.quiz.agariHai, "L")) {
    line = tx::Format<tx::answer_score_ron>(total, score);
  } else if (s.quiz.jikaze != GameEnum::Kaze::TON) {
    const int dealer = score / 200 * 100;
    int each = score / 400 * 100;
    if (each != score / 4) each += 100;
    line = tx::Format<tx::answer_score_tsumo_non_dealer>(total, dealer, each);
  } else {
    line = tx::Format<tx::answer_score_tsumo_dealer>(total, score / 3);
  }
  if (s.isKiriageMangan) {
    line += tx::Get(tx::answer_score_kiriage_mark);
  } else {
    if (s.scoreAnswerType == GameEnum::Setting_ScoreAnswerType::SCORE_VIEW && s.viewScore != s.actualScore) {
      line += tx::Format<tx::answer_score_table_mark>(s.viewScore);
    }
    if ((s.fanSum == 3 || s.fanSum == 4) && s.manganInfo == GameEnum::ManganInfo::MANGAN) {
      line += tx::Get(tx::answer_score_mangan_mark);
    }
  }
  SetText(scoreTextComponent, line);
}

}  // namespace rsd
