#include "scoring/Mistakes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <utility>

#include "quizdata/TileCode.h"
#include "scoring/FuGroup.h"

namespace rsd {
namespace {

using K = MistakeKind;
using M = GameEnum::ManganInfo;

struct KindInfo {
  MistakeKind kind;
  std::string_view key;
  bool perYaku;
  int weight;
};

// How often a player at the table makes each mistake, from the errors a teacher sees most: the
// special fu hands, the closed-ron 10 fu and an open set's fu lead, the rarer slips follow.
constexpr std::array kKinds{
    KindInfo{K::YakuMissed, "han.yaku_missed", true, 60},
    KindInfo{K::OpenReductionMissed, "han.open_reduction_missed", true, 80},
    KindInfo{K::ClosedOnlyOnOpen, "han.closed_only_on_open", true, 55},
    KindInfo{K::DoraMissed, "han.dora_missed", true, 70},
    KindInfo{K::DoraCountedTwice, "han.dora_twice", true, 50},
    KindInfo{K::YakuhaiCountedTwice, "han.yakuhai_twice", true, 45},
    KindInfo{K::IndicatorAsDora, "han.indicator_as_dora", false, 65},
    KindInfo{K::OpenSetAsConcealed, "fu.open_as_concealed", false, 85},
    KindInfo{K::ConcealedSetAsOpen, "fu.concealed_as_open", false, 75},
    KindInfo{K::SimpleAsTerminal, "fu.simple_as_terminal", false, 50},
    KindInfo{K::TerminalAsSimple, "fu.terminal_as_simple", false, 55},
    KindInfo{K::KongAsPung, "fu.kong_as_pung", false, 75},
    KindInfo{K::ClosedRonFuMissed, "fu.closed_ron_missed", false, 90},
    KindInfo{K::ClosedRonFuOnOpen, "fu.closed_ron_on_open", false, 85},
    KindInfo{K::TsumoFuMissed, "fu.tsumo_missed", false, 80},
    KindInfo{K::TsumoFuOnPinfu, "fu.tsumo_on_pinfu", false, 90},
    KindInfo{K::WaitFuMissed, "fu.wait_missed", false, 75},
    KindInfo{K::WaitFuOnTwoSided, "fu.wait_on_two_sided", false, 60},
    KindInfo{K::ValuePairMissed, "fu.value_pair_missed", false, 70},
    KindInfo{K::DoubleWindPairAsTwo, "fu.double_wind_pair_two", false, 65},
    KindInfo{K::RoundingForgotten, "fu.rounding_forgotten", false, 40},
    KindInfo{K::RoundedDown, "fu.rounded_down", false, 45},
    KindInfo{K::SevenPairsNot25, "fu.seven_pairs_not_25", false, 95},
    KindInfo{K::OpenPinfuNot30, "fu.open_pinfu_not_30", false, 95},
    KindInfo{K::DealerTableForNonDealer, "score.dealer_table", false, 85},
    KindInfo{K::NonDealerTableForDealer, "score.non_dealer_table", false, 85},
    KindInfo{K::RonTsumoSwapped, "score.ron_tsumo_swapped", false, 70},
    KindInfo{K::LimitStepDown, "score.limit_step_down", false, 80},
    KindInfo{K::LimitStepUp, "score.limit_step_up", false, 80},
    KindInfo{K::KiriageApplied, "score.kiriage_applied", false, 90},
    KindInfo{K::KiriageMissed, "score.kiriage_missed", false, 90},
};

const KindInfo& InfoOf(MistakeKind kind) {
  for (const KindInfo& info : kKinds) {
    if (info.kind == kind) return info;
  }
  return kKinds[0];  // every enumerator is listed; kept total for a damaged value
}

constexpr int RoundUp10(int fu) { return (fu + 9) / 10 * 10; }

bool IsDoraKind(int yaku) { return yaku >= 52 && yaku <= 54; }
bool IsYakuhai(int yaku) { return yaku >= 10 && yaku <= 20; }
// Honitsu, chanta, junchan, sanshoku, ittsu, chinitsu: one han less when open.
bool LosesHanWhenOpen(int yaku) {
  return yaku == 34 || yaku == 23 || yaku == 33 || yaku == 25 || yaku == 24 || yaku == 35;
}

void AddFu(QuizData& q, int delta) {
  q.orgBeforeFu += delta;
  q.orgFloorFu = RoundUp10(q.orgBeforeFu);
}

// The hand's tiles (melds, concealed, winning) that show the same tile as a dora indicator.
int IndicatorTilesInHand(const QuizData& q) {
  int n = 0;
  const auto same = [](std::string_view a, std::string_view b) { return a.size() >= 2 && b.size() >= 2 && a.substr(0, 2) == b.substr(0, 2); };
  const auto countIn = [&](const TileCode& t) {
    for (const TileCode& ind : q.doraIndicatorList) {
      if (same(t.view(), ind.view())) ++n;
    }
  };
  for (const TileList& meld : q.furoHaiList) {
    for (const TileCode& t : meld) countIn(t);
  }
  for (const TileCode& t : q.tehaiList) countIn(t);
  countIn(q.agariHai);
  return n;
}

void AddHanTo(QuizData& q, int yaku, int delta) {
  for (auto it = q.orgYakuList.begin(); it != q.orgYakuList.end(); ++it) {
    if ((*it)[0] != yaku) continue;
    const int han = (*it)[1] + delta;
    if (han <= 0) {
      q.orgYakuList.erase(it);
    } else {
      YakuEntry changed{yaku, han};
      *it = changed;
    }
    q.orgFanSum += delta;
    return;
  }
}

// Makes the change to the working record (and rules); the groups' own fu are display only, so a fu
// change moves the record's totals.
void Apply(const Mistake& m, const QuizData& quiz, QuizData& w, HouseRules& rules) {
  const auto groupFu = [&]() { return quiz.orgMentsuFuList[static_cast<std::size_t>(m.group)].fu; };
  switch (m.kind) {
    case K::YakuMissed:
      for (const YakuEntry& e : quiz.orgYakuList) {
        if (e[0] == m.yaku) AddHanTo(w, m.yaku, -e[1]);
      }
      break;
    case K::OpenReductionMissed:
    case K::DoraCountedTwice:
    case K::YakuhaiCountedTwice:
      AddHanTo(w, m.yaku, 1);
      break;
    case K::DoraMissed:
      AddHanTo(w, m.yaku, -1);
      break;
    case K::ClosedOnlyOnOpen:
      w.orgYakuList.push_back(YakuEntry{m.yaku, 1});
      w.orgFanSum += 1;
      break;
    case K::IndicatorAsDora: {
      const int n = IndicatorTilesInHand(quiz);
      w.orgYakuList.push_back(YakuEntry{52, n});
      w.orgFanSum += n;
      break;
    }
    case K::OpenSetAsConcealed:
    case K::SimpleAsTerminal:
      AddFu(w, groupFu());
      break;
    case K::ConcealedSetAsOpen:
    case K::TerminalAsSimple:
      AddFu(w, -groupFu() / 2);
      break;
    case K::KongAsPung:
      AddFu(w, -groupFu() * 3 / 4);
      break;
    case K::ValuePairMissed:
      // Where the table counts a double-wind pair 2, that is all there is to forget.
      AddFu(w, groupFu() == 4 && rules.doubleWindPairTwoFu ? -2 : -groupFu());
      break;
    case K::DoubleWindPairAsTwo:
      AddFu(w, -2);
      break;
    case K::ClosedRonFuMissed:
      AddFu(w, -10);
      break;
    case K::ClosedRonFuOnOpen:
      AddFu(w, 10);
      break;
    case K::TsumoFuMissed:
    case K::WaitFuMissed:
      AddFu(w, -2);
      break;
    case K::WaitFuOnTwoSided:
      AddFu(w, 2);
      break;
    case K::TsumoFuOnPinfu:
      w.orgTokushuAgari = GameEnum::TokushuAgari::NONE;
      w.orgTsumoFu = GameEnum::TsumoFu::TSUMO_FU;
      w.orgBeforeFu = 22;
      w.orgFloorFu = 30;
      break;
    case K::RoundingForgotten:
      w.orgFloorFu = w.orgBeforeFu;
      break;
    case K::RoundedDown:
      w.orgFloorFu = std::max(20, w.orgBeforeFu / 10 * 10);
      break;
    case K::SevenPairsNot25:
      w.orgTokushuAgari = GameEnum::TokushuAgari::NONE;
      w.orgBeforeFu = 25;
      w.orgFloorFu = 30;
      break;
    case K::OpenPinfuNot30:
      w.orgTokushuAgari = GameEnum::TokushuAgari::NONE;
      w.orgBeforeFu = 20;
      w.orgFloorFu = 20;
      break;
    case K::DealerTableForNonDealer:
      w.jikaze = GameEnum::Kaze::TON;
      break;
    case K::NonDealerTableForDealer:
      w.jikaze = static_cast<GameEnum::Kaze>(1);  // south; NAN is a <cmath> macro on some toolchains
      break;
    case K::RonTsumoSwapped: {
      std::string code = quiz.agariHai.str();
      const auto l = code.find('L');
      const auto t = code.find('T');
      if (l != std::string::npos) {
        code[l] = 'T';
      } else if (t != std::string::npos) {
        code[t] = 'L';
      } else {
        code += 'L';
      }
      if (TileCode::Fits(code)) w.agariHai = TileCode(code);
      break;
    }
    case K::LimitStepDown:
      w.orgFanSum -= 1;
      break;
    case K::LimitStepUp:
      w.orgFanSum += 1;
      break;
    case K::KiriageApplied:
    case K::KiriageMissed:
      rules.kiriageMangan = !rules.kiriageMangan;
      break;
  }
}

// The mistakes this hand allows, before re-scoring.
std::vector<Mistake> Candidates(const QuizData& quiz, const QuizData& base, const HouseRules& rules,
                                const QuizAnswers& right) {
  std::vector<Mistake> out;
  const bool open = tile::IsOpenHand(quiz.furoHaiList);
  const bool discard = tile::IsWonOnDiscard(quiz.agariHai);
  const bool yakuman = right.fan.fanSum > 100;
  const int fan = right.fan.fanSum;
  const auto add = [&](MistakeKind k, int yaku = -1, int group = -1) { out.push_back({k, yaku, group}); };

  if (!yakuman) {
    for (const YakuEntry& e : right.fan.yakuList) {
      if (e.size() < 2) continue;
      const int y = e[0];
      if (IsDoraKind(y)) {
        add(K::DoraMissed, y);
        add(K::DoraCountedTwice, y);
        continue;
      }
      add(K::YakuMissed, y);
      if (open && LosesHanWhenOpen(y)) add(K::OpenReductionMissed, y);
      if (IsYakuhai(y)) add(K::YakuhaiCountedTwice, y);
    }
    if (IndicatorTilesInHand(quiz) > 0) add(K::IndicatorAsDora);
    if (open && !discard) add(K::ClosedOnlyOnOpen, 0);
    if (open && base.orgTokushuAgari == GameEnum::TokushuAgari::KUIPINFU) add(K::ClosedOnlyOnOpen, 7);
  }

  if (!yakuman) {
    switch (base.orgTokushuAgari) {
      case GameEnum::TokushuAgari::CHIHTOITSU:
        add(K::SevenPairsNot25);
        break;
      case GameEnum::TokushuAgari::KUIPINFU:
        add(K::OpenPinfuNot30);
        break;
      case GameEnum::TokushuAgari::TSUMOPINFU:
        add(K::TsumoFuOnPinfu);
        break;
      case GameEnum::TokushuAgari::NONE: {
        for (std::size_t i = 0; i < base.orgMentsuFuList.size(); ++i) {
          const MentsuFu& g = base.orgMentsuFuList[i];
          const int gi = static_cast<int>(i);
          if (g.haiList.size() == 2) {
            if (g.fu > 0) add(K::ValuePairMissed, -1, gi);
            if (g.fu == 4 && !rules.doubleWindPairTwoFu) add(K::DoubleWindPairAsTwo, -1, gi);
            continue;
          }
          const FuGroupKind kind = FuGroupOf(g);
          const std::string_view key = kind.conceptKey;
          if (key.empty()) continue;
          const bool closed = key.starts_with("fu.closed");
          const bool kong = key.ends_with("kong");
          const std::string_view first = g.haiList[0].view();
          const bool terminal = first.size() >= 2 && (first[1] == 'j' || first[0] == '1' || first[0] == '9');
          add(closed ? K::ConcealedSetAsOpen : K::OpenSetAsConcealed, -1, gi);
          add(terminal ? K::TerminalAsSimple : K::SimpleAsTerminal, -1, gi);
          if (kong) add(K::KongAsPung, -1, gi);
        }
        if (base.orgTsumoFu == GameEnum::TsumoFu::MENZEN_KAFU) add(K::ClosedRonFuMissed);
        if (open && discard && base.orgTsumoFu == GameEnum::TsumoFu::NONE) add(K::ClosedRonFuOnOpen);
        if (base.orgTsumoFu == GameEnum::TsumoFu::TSUMO_FU) add(K::TsumoFuMissed);
        if (base.orgTenpaiFu != GameEnum::TenpaiFu::NONE) {
          add(K::WaitFuMissed);
        } else {
          add(K::WaitFuOnTwoSided);
        }
        if (base.orgFloorFu != base.orgBeforeFu) {
          add(K::RoundingForgotten);
          add(K::RoundedDown);
        }
        break;
      }
      default:
        break;
    }
  }

  add(quiz.IsParent() ? K::NonDealerTableForDealer : K::DealerTableForNonDealer);
  add(K::RonTsumoSwapped);
  if (!yakuman && fan >= 5 && fan <= 13) {
    if (fan == 6 || fan == 8 || fan == 11 || fan == 13) add(K::LimitStepDown);
    if (fan == 5 || fan == 7 || fan == 10 || fan == 12) add(K::LimitStepUp);
  }
  const int fu = right.fu.floorFu;
  if ((fan == 4 && fu == 30) || (fan == 3 && fu == 60)) add(rules.kiriageMangan ? K::KiriageMissed : K::KiriageApplied);
  return out;
}

int WeightOf(const Mistake& m, const QuizData& quiz) {
  int w = InfoOf(m.kind).weight;
  // A pung completed on a discard is open though every tile came from the wall but one: the
  // commonest fu slip of all.
  if (m.kind == K::OpenSetAsConcealed && m.group >= 0) {
    for (const TileCode& t : quiz.orgMentsuFuList[static_cast<std::size_t>(m.group)].haiList) {
      if (tile::Contains(t.view(), 'L')) w += 10;
    }
  }
  return w;
}

std::optional<int> ScoreValue(const AnswerScoreInfo& s, const AnswerForm& form) {
  using T = GameEnum::Setting_ScoreAnswerType;
  switch (form.scoreAnswerType) {
    case T::SCORE_VIEW:
      return s.viewScore;
    case T::CALL:
      if (s.callScores.empty()) return std::nullopt;
      return s.scoreCallType == GameEnum::ScoreCallType::SPLIT && s.callScores.size() > 1 ? s.callScores[1]
                                                                                            : s.callScores[0];
    case T::ACTUAL:
      break;
  }
  return s.actualScore;
}

}  // namespace

Question PartOf(MistakeKind kind) {
  const int v = static_cast<int>(kind);
  if (v < 20) return Question::Fan;
  if (v < 50) return Question::Fu;
  return Question::Score;
}

std::string MistakeKey(const Mistake& mistake) {
  const KindInfo& info = InfoOf(mistake.kind);
  std::string key(info.key);
  if (info.perYaku && mistake.yaku >= 0) key += "." + std::to_string(mistake.yaku);
  return key;
}

std::optional<Mistake> MistakeFromKey(std::string_view key) {
  for (const KindInfo& info : kKinds) {
    if (!key.starts_with(info.key)) continue;
    std::string_view rest = key.substr(info.key.size());
    if (!info.perYaku) {
      if (rest.empty()) return Mistake{info.kind};
      continue;
    }
    if (rest.size() < 2 || rest[0] != '.') continue;
    rest.remove_prefix(1);
    int yaku = -1;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), yaku);
    if (ec != std::errc() || end != rest.data() + rest.size() || yaku < 0 || yaku > 54) continue;
    return Mistake{info.kind, yaku};
  }
  return std::nullopt;
}

std::vector<MistakeOutcome> MistakeOutcomes(const QuizData& quiz, const HouseRules& rules) {
  const QuizAnswers right = Derive(quiz, rules);
  if (right.fan.fanSum <= 0) return {};
  QuizData base = quiz;
  if (base.orgTokushuAgari == GameEnum::TokushuAgari::TSUMOPINFU && !rules.tsumoPinfu) {
    // Without the rule the hand is an ordinary self-draw; its fu slips are an ordinary hand's.
    base.orgTokushuAgari = GameEnum::TokushuAgari::NONE;
    base.orgTsumoFu = GameEnum::TsumoFu::TSUMO_FU;
    base.orgBeforeFu = right.fu.beforeFu;
    base.orgFloorFu = right.fu.floorFu;
  }
  const std::vector<Mistake> candidates = Candidates(quiz, base, rules, right);
  std::vector<MistakeOutcome> out;
  out.reserve(candidates.size());
  QuizData w = base;
  for (const Mistake& m : candidates) {
    HouseRules r = rules;
    Apply(m, base, w, r);
    const QuizAnswers a = Derive(w, r);
    MistakeOutcome o;
    o.mistake = m;
    o.weight = WeightOf(m, base);
    o.fanSum = a.fan.fanSum;
    o.beforeFu = a.fu.beforeFu;
    o.floorFu = a.fu.floorFu;
    o.manganInfo = a.fu.manganInfo;
    o.isParent = w.IsParent();
    o.score = a.score;
    const bool same = o.fanSum == right.fan.fanSum && o.beforeFu == right.fu.beforeFu &&
                      o.floorFu == right.fu.floorFu && o.manganInfo == right.fu.manganInfo &&
                      o.score.actualScore == right.score.actualScore && o.score.viewScore == right.score.viewScore &&
                      o.score.callScores == right.score.callScores;
    if (!same) out.push_back(std::move(o));
    // Back to the hand as it is, for the next change.
    w.orgFanSum = base.orgFanSum;
    if (w.orgYakuList != base.orgYakuList) w.orgYakuList = base.orgYakuList;
    w.orgBeforeFu = base.orgBeforeFu;
    w.orgFloorFu = base.orgFloorFu;
    w.orgTokushuAgari = base.orgTokushuAgari;
    w.orgTsumoFu = base.orgTsumoFu;
    w.jikaze = base.jikaze;
    w.agariHai = base.agariHai;
  }
  return out;
}

QuestionValues RightValues(const QuizAnswers& right, const AnswerForm& form) {
  QuestionValues v;
  const int fan = right.fan.fanSum;
  if (fan <= 100) v.fan = fan;
  if (fan > 4) {
    v.fu = ToInt(right.fu.manganInfo);
  } else {
    v.fu = form.fuAnswerType == GameEnum::Setting_FuAnswerType::BEFORE_FU ? right.fu.beforeFu : right.fu.floorFu;
  }
  v.score = ScoreValue(right.score, form);
  return v;
}

QuestionValues MistakeValues(const MistakeOutcome& o, const QuizAnswers& right, const AnswerForm& form) {
  const QuestionValues r = RightValues(right, form);
  QuestionValues v;
  if (r.fan && PartOf(o.mistake.kind) == Question::Fan && o.fanSum > 0 && o.fanSum <= 100 && o.fanSum != *r.fan) {
    v.fan = o.fanSum;
  }
  if (right.fan.fanSum > 4) {
    if (o.manganInfo != M::NONE && ToInt(o.manganInfo) != *r.fu) v.fu = ToInt(o.manganInfo);
  } else {
    const int fu = form.fuAnswerType == GameEnum::Setting_FuAnswerType::BEFORE_FU ? o.beforeFu : o.floorFu;
    if (fu != *r.fu) v.fu = fu;
  }
  // A ron's call is chosen among totals, so a mistake of another shape still has one; the payments
  // of a self-draw compare only with payments of the same shape.
  AnswerForm scoreForm = form;
  using T = GameEnum::Setting_ScoreAnswerType;
  const bool ronCall = form.scoreAnswerType == T::CALL && right.score.scoreCallType == GameEnum::ScoreCallType::SEKININ;
  if (ronCall) scoreForm.scoreAnswerType = T::ACTUAL;
  const bool sameShape = form.scoreAnswerType != T::CALL || ronCall || o.score.scoreCallType == right.score.scoreCallType;
  if (sameShape && o.fanSum > 0) {
    const std::optional<int> s = ScoreValue(o.score, scoreForm);
    if (s && s != r.score) v.score = s;
  }
  return v;
}

namespace {

std::optional<int> ValueFor(Question q, const QuestionValues& v) {
  return q == Question::Fan ? v.fan : q == Question::Fu ? v.fu : v.score;
}

// The mistakes that give a wrong value for `q`, likeliest first (a mistake of the question's own
// part before one carried in from an earlier part); ties keep the catalogue's order.
std::vector<std::pair<int, const MistakeOutcome*>> Ranked(Question q, const std::vector<MistakeOutcome>& outcomes,
                                                          const QuizAnswers& right, const AnswerForm& form) {
  std::vector<std::pair<int, const MistakeOutcome*>> ranked;
  for (const MistakeOutcome& o : outcomes) {
    const std::optional<int> value = ValueFor(q, MistakeValues(o, right, form));
    if (value) ranked.emplace_back(*value, &o);
  }
  const auto score = [q](const MistakeOutcome* o) { return o->weight + (PartOf(o->mistake.kind) == q ? 20 : 0); };
  std::stable_sort(ranked.begin(), ranked.end(),
                   [&](const auto& a, const auto& b) { return score(a.second) > score(b.second); });
  return ranked;
}

}  // namespace

std::optional<NamedMistake> MistakeBehind(Question q, int value, const std::vector<MistakeOutcome>& outcomes,
                                          const QuizAnswers& right, const AnswerForm& form) {
  for (const auto& [v, o] : Ranked(q, outcomes, right, form)) {
    if (v == value) return NamedMistake{o->mistake, o};
  }
  return std::nullopt;
}

std::vector<MistakeChoice> LikeliestWrongValues(Question q, const std::vector<MistakeOutcome>& outcomes,
                                                const QuizAnswers& right, const AnswerForm& form, std::size_t count) {
  std::vector<MistakeChoice> out;
  for (const auto& [v, o] : Ranked(q, outcomes, right, form)) {
    if (out.size() >= count) break;
    const int value = v;
    const bool taken = std::any_of(out.begin(), out.end(), [&](const MistakeChoice& c) { return c.value == value; });
    if (!taken) out.push_back({value, {o->mistake, o}});
  }
  return out;
}

namespace {

std::optional<ScoreMeaning> MeaningFor(int value, bool isParent, bool wonOnDiscard, const AnswerForm& form,
                                       bool isKiriageManganOn, int nearHan) {
  static constexpr std::array kFu{30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 25, 20};
  std::optional<ScoreMeaning> best;
  int bestDistance = 0;
  for (int fan = 1; fan <= 13; ++fan) {
    for (const int fu : kFu) {
      if (fu == 25 && fan < 2) continue;
      if (fu == 20 && (wonOnDiscard || fan < 2)) continue;
      const score::TableScore table = score::RonScore(fan, fu, isParent, isKiriageManganOn);
      int shown = table.score;
      using T = GameEnum::Setting_ScoreAnswerType;
      if (!wonOnDiscard && form.scoreAnswerType != T::SCORE_VIEW) {
        const bool call = form.scoreAnswerType == T::CALL;
        if (isParent) {
          const int each = score::EachPaysAll(table.score);
          shown = call ? each : each * 3;
        } else {
          const int c = score::ChildPays(table.score);
          const int d = score::DealerPays(table.score);
          shown = call ? d : d + 2 * c;
        }
      }
      if (shown != value) continue;
      const M limit = AnswerFuInfo::ManganInfoFor(fan, fu, isKiriageManganOn);
      if (limit != M::NONE) return ScoreMeaning{limit};
      // The figure a teacher would name: the han nearest this hand's, at an everyday fu.
      const int distance = std::abs(fan - nearHan) + (fu >= 80 ? 2 : 0) + (fu <= 25 ? 1 : 0);
      if (!best || distance < bestDistance) {
        best = ScoreMeaning{M::NONE, fu, fan};
        bestDistance = distance;
      }
    }
  }
  return best;
}

}  // namespace

std::optional<ScoreMeaning> ScoreMeaningOf(int value, bool isParent, bool wonOnDiscard, const AnswerForm& asked,
                                           bool isKiriageManganOn, int nearHan) {
  AnswerForm form = asked;
  // A ron's call is its total, chosen from the totals of every way of winning.
  if (wonOnDiscard && form.scoreAnswerType == GameEnum::Setting_ScoreAnswerType::CALL) {
    form.scoreAnswerType = GameEnum::Setting_ScoreAnswerType::ACTUAL;
  }
  for (const auto& [otherSeat, otherWin] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
    auto m = MeaningFor(value, isParent != otherSeat, wonOnDiscard != otherWin, form, isKiriageManganOn, nearHan);
    if (!m) continue;
    m->otherSeat = otherSeat;
    m->otherWin = otherWin;
    return m;
  }
  return std::nullopt;
}

HanRange HanRangeOf(GameEnum::ManganInfo limit) {
  switch (limit) {
    case M::MANGAN:
      return {5, 5};
    case M::HANEMAN:
      return {6, 7};
    case M::BAIMAN:
      return {8, 10};
    case M::SANBAIMAN:
      return {11, 12};
    case M::YAKUMAN:
      return {13, 13};
    case M::NONE:
      break;
  }
  return {};
}

}  // namespace rsd
