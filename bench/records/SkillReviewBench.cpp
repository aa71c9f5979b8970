// The skill review's work over a history of 100,000 answers on the shipped bank: the first replay
// of a run, the due count when the app opens (that replay from nothing included) and each time
// the practice-mode selection opens after (the replay then only takes in the new rows), and the
// picking of a session's hands. And the model itself on
// simulated learners, each concept with a true forgetting curve: FSRS's predicted recall against
// the recall the fixed 1-3-7-14-30 ladder implies, by log loss, and the reviews each schedule
// spends keeping the concepts recalled.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

#include "Support.h"
#include "engine/DateTime.h"
#include "platform/headless/HeadlessPorts.h"
#include "records/Fsrs.h"
#include "records/SkillReview.h"

namespace {

constexpr std::int64_t kDay = eng::DateTime::kTicksPerDay;
const std::vector<rsd::QuizData>& TheBank() { return rsd::support::ShippedBankQuizzes(); }

// 100,000 answers, three questions a quiz, one in five wrong, thirty quizzes a day.
std::vector<eng::AnswerEntry> History(std::size_t bankSize) {
  return rsd::support::SyntheticHistory(bankSize, kDay / 30);
}

void BM_SkillReplayOver100000Answers(benchmark::State& state) {
  const auto& bank = TheBank();
  if (bank.empty()) return state.SkipWithError("no quiz bank");
  const auto history = History(bank.size());
  for (auto _ : state) {
    rsd::SkillSchedule s;
    s.Update(history, bank);
    benchmark::DoNotOptimize(s.Find("yaku.1"));
  }
}
BENCHMARK(BM_SkillReplayOver100000Answers)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The app's replay: the quizzes' skills come from the bank index (built for the current rules).
void BM_SkillReplayOver100000AnswersWithTheBankIndex(benchmark::State& state) {
  const auto& bank = TheBank();
  if (bank.empty()) return state.SkipWithError("no quiz bank");
  const auto history = History(bank.size());
  const rsd::SkillBankIndex index(bank, rsd::DrillRules{});
  for (auto _ : state) {
    rsd::SkillSchedule s;
    s.Update(history, bank, &index);
    benchmark::DoNotOptimize(s.Find("yaku.1"));
  }
}
BENCHMARK(BM_SkillReplayOver100000AnswersWithTheBankIndex)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The review button's count when the player opens the app: the schedule replayed from nothing
// over the whole history (its local days by the machine's clock and time zone, as in the app),
// the due skills ranked, today's reviews counted and the session's hands picked. The argument 1
// builds the bank index too (the first open after a start or a change of rules), 0 takes it as
// built.
void BM_ReviewDueCountAtFirstOpen(benchmark::State& state) {
  const auto& bank = TheBank();
  if (bank.empty()) return state.SkipWithError("no quiz bank");
  const auto history = History(bank.size());
  const bool buildIndex = state.range(0) != 0;
  std::optional<rsd::SkillBankIndex> built;
  if (!buildIndex) built.emplace(bank, rsd::DrillRules{});
  const eng::headless::SystemClock clock;
  const std::int64_t now = history.back().answeredUtcTicks + 3 * kDay;
  const std::int64_t todayEnd = rsd::EndOfLocalDayUtcTicks(clock, now);
  std::size_t count = 0;
  for (auto _ : state) {
    std::optional<rsd::SkillBankIndex> fresh;
    if (buildIndex) fresh.emplace(bank, rsd::DrillRules{});
    const rsd::SkillBankIndex& index = buildIndex ? *fresh : *built;
    rsd::SkillSchedule s(rsd::kDefaultTargetRetention, rsd::LocalDayEndOf(clock));
    s.Update(history, bank, &index);
    const int left = std::max(0, 20 - s.ReviewedWhenDueOn(todayEnd));
    count = rsd::PickReviewHands(s.Due(todayEnd, now), index, rsd::RecentlyAsked(history, now), 1, left).size();
  }
  state.counters["due_today"] = static_cast<double>(count);
}
BENCHMARK(BM_ReviewDueCountAtFirstOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// What opening the selection costs once a run has replayed the history: one more quiz taken in,
// the due skills ranked, today's reviews counted and the session's size found.
void BM_ReviewDueCountOver100000Answers(benchmark::State& state) {
  const auto& bank = TheBank();
  if (bank.empty()) return state.SkipWithError("no quiz bank");
  auto history = History(bank.size());
  const rsd::SkillBankIndex index(bank, rsd::DrillRules{});
  rsd::SkillSchedule s;
  s.Update(history, bank, &index);
  std::int64_t now = history.back().answeredUtcTicks + 3 * kDay;
  std::size_t count = 0;
  for (auto _ : state) {
    eng::AnswerEntry e = history.back();
    e.attempt += 1;
    e.quizNumber = (e.quizNumber + 17) % static_cast<int>(bank.size());
    e.answeredUtcTicks = now;
    history.push_back(e);
    s.Update(history, bank, &index);
    const auto due = s.Due(now, now);
    const int left = std::max(0, 20 - s.ReviewedWhenDueOn(now));
    count = rsd::PickReviewHands(due, index, rsd::RecentlyAsked(history, now), 1, left).size();
    now += kDay / 1000;
  }
  state.counters["due_today"] = static_cast<double>(count);
}
BENCHMARK(BM_ReviewDueCountOver100000Answers)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_PickTheSessionsHands(benchmark::State& state) {
  const auto& bank = TheBank();
  if (bank.empty()) return state.SkipWithError("no quiz bank");
  const auto history = History(bank.size());
  rsd::SkillSchedule s;
  s.Update(history, bank);
  const rsd::SkillBankIndex index(bank, rsd::DrillRules{});
  const std::int64_t now = history.back().answeredUtcTicks + 10 * kDay;
  for (auto _ : state) {
    const auto picks = rsd::PickReviewHands(s.Due(now, now), index, rsd::RecentlyAsked(history, now), 1, 50);
    benchmark::DoNotOptimize(picks.size());
  }
}
BENCHMARK(BM_PickTheSessionsHands)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// Once per set of rules and question switches.
void BM_SkillBankIndexOfTheShippedBank(benchmark::State& state) {
  const auto& bank = TheBank();
  if (bank.empty()) return state.SkipWithError("no quiz bank");
  for (auto _ : state) benchmark::DoNotOptimize(rsd::SkillBankIndex(bank, rsd::DrillRules{}).Askable(0));
}
BENCHMARK(BM_SkillBankIndexOfTheShippedBank)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// ---- simulated learners ----

// A concept's true memory: recall exp(ln 0.9 · t / s), s the days to 90 %. A recall well spaced
// multiplies s by the concept's own growth, a crammed one barely; a lapse cuts it.
struct TrueConcept {
  double s = 1;
  double growth = 2;
  double last = 0;
  double Recall(double now) const { return std::exp(std::log(0.9) * (now - last) / s); }
  void Answer(double now, bool right) {
    const double spacing = std::min(1.0, (now - last) / s);
    s = right ? s * (1 + (growth - 1) * spacing) : std::max(0.2, s * 0.4);
    last = now;
  }
};

// The ladder's belief: an item at a step is at 90 % after that step's wait (the wait a schedule
// of 1, 3, 7, 14, 30 days asks again at), the last step repeating.
struct Ladder {
  static constexpr double kWaits[] = {1, 3, 7, 14, 30};
  double scale = 1;  // below 1, every wait shortened alike
  int step = -1;
  double last = 0, due = 0;
  double Recall(double now) const { return step < 0 ? 0.9 : std::pow(0.9, (now - last) / kWaits[step]); }
  void Answer(double now, bool right) {
    if (!right) {
      step = 0;
    } else if (step < 0) {
      step = 0;
    } else if (now >= due) {
      step = std::min(step + 1, 4);
    }
    last = now;
    due = now + kWaits[step] * scale;
  }
};

struct Fsrs {
  bool seen = false;
  rsd::fsrs::Memory m;
  double last = 0;
  double Recall(double now) const { return rsd::fsrs::Retrievability(now - last, m.stability); }
  void Answer(double now, bool right) {
    const auto g = right ? rsd::fsrs::Grade::Good : rsd::fsrs::Grade::Again;
    m = seen ? rsd::fsrs::Next(m, now - last, g) : rsd::fsrs::First(g);
    seen = true;
    last = now;
  }
  double Due(double retention) const { return last + std::max(1.0, rsd::fsrs::IntervalDays(m.stability, retention)); }
};

double LogLoss(double p, bool y) {
  p = std::clamp(p, 1e-6, 1 - 1e-6);
  return -(y ? std::log(p) : std::log(1 - p));
}

// 20 learners, 30 concepts each, 10,000 answers each at random moments (a few minutes to a day
// apart) on random concepts: both models predict each answer after a concept's first.
void BM_SimulatedLearnersLogLoss(benchmark::State& state) {
  double fsrsLoss = 0, ladderLoss = 0;
  long n = 0;
  for (auto _ : state) {
    std::mt19937_64 rng(42);
    std::uniform_real_distribution<double> u(0, 1);
    for (int learner = 0; learner < 20; ++learner) {
      std::vector<TrueConcept> truth(30);
      for (auto& c : truth) {
        c.s = 0.3 + 2.7 * u(rng);
        c.growth = 1.3 + 2.2 * u(rng);
      }
      std::vector<Ladder> ladder(30);
      std::vector<Fsrs> fsrs(30);
      double now = 0;
      for (int a = 0; a < 10000; ++a) {
        now += -std::log(1 - u(rng)) * 0.15;
        const std::size_t k = static_cast<std::size_t>(u(rng) * 30) % 30;
        const bool seen = fsrs[k].seen;
        const bool right = seen ? u(rng) < truth[k].Recall(now) : u(rng) < 0.6;
        if (seen) {
          fsrsLoss += LogLoss(fsrs[k].Recall(now), right);
          ladderLoss += LogLoss(ladder[k].Recall(now), right);
          ++n;
        }
        if (seen) truth[k].Answer(now, right);
        else truth[k].last = now;
        ladder[k].Answer(now, right);
        fsrs[k].Answer(now, right);
      }
    }
  }
  state.counters["fsrs_log_loss"] = fsrsLoss / static_cast<double>(n);
  state.counters["ladder_log_loss"] = ladderLoss / static_cast<double>(n);
}
BENCHMARK(BM_SimulatedLearnersLogLoss)->Iterations(1)->Unit(benchmark::kMillisecond);

// Each schedule asks every concept when it says to, for a year, on 20 learners' 30 concepts: the
// reviews it spends per concept and year, and the share of the concept-days whose true recall
// stayed at or above 90 %. `ladderScale` shortens the ladder's waits, `retention` is FSRS's target.
struct Coverage {
  double fsrsReviews = 0, ladderReviews = 0, fsrsShare = 0, ladderShare = 0;
};
Coverage SimulateAYear(double retention, double ladderScale) {
  long fsrsReviews = 0, ladderReviews = 0, fsrsAbove = 0, ladderAbove = 0, days = 0;
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> u(0, 1);
  for (int learner = 0; learner < 20; ++learner) {
    for (int k = 0; k < 30; ++k) {
      TrueConcept base;
      base.s = 0.3 + 2.7 * u(rng);
      base.growth = 1.3 + 2.2 * u(rng);
      const std::uint64_t seed = rng();
      // The same concept and the same luck under both schedules.
      const auto run = [&](auto& model, auto nextDue, long& reviews, long& above) {
        std::mt19937_64 luck(seed);
        TrueConcept truth = base;
        model.Answer(0, true);
        double due = nextDue(model);
        for (int day = 1; day <= 365; ++day) {
          while (due <= day) {
            const bool right = u(luck) < truth.Recall(due);
            truth.Answer(due, right);
            model.Answer(due, right);
            ++reviews;
            due = std::max(due + 1.0 / 24, nextDue(model));
          }
          above += truth.Recall(day) >= 0.9 ? 1 : 0;
        }
      };
      Fsrs f;
      Ladder l;
      l.scale = ladderScale;
      run(f, [retention](const Fsrs& m) { return m.Due(retention); }, fsrsReviews, fsrsAbove);
      run(l, [](const Ladder& m) { return m.due; }, ladderReviews, ladderAbove);
      days += 365;
    }
  }
  const double concepts = 20.0 * 30.0;
  return {static_cast<double>(fsrsReviews) / concepts, static_cast<double>(ladderReviews) / concepts,
          static_cast<double>(fsrsAbove) / static_cast<double>(days), static_cast<double>(ladderAbove) / static_cast<double>(days)};
}

// Both schedules as they are (FSRS at the target recall given in percent): the reviews each
// spends and the share of days at 90 %, so the reviews FSRS needs for the ladder's share can be
// read off.
void BM_SimulatedLearnersReviewsForNinetyPercent(benchmark::State& state) {
  const double retention = static_cast<double>(state.range(0)) / 100.0;
  Coverage c;
  for (auto _ : state) c = SimulateAYear(retention, 1.0);
  state.counters["fsrs_reviews_per_concept_year"] = c.fsrsReviews;
  state.counters["ladder_reviews_per_concept_year"] = c.ladderReviews;
  state.counters["fsrs_days_at_90pct"] = c.fsrsShare;
  state.counters["ladder_days_at_90pct"] = c.ladderShare;
}
BENCHMARK(BM_SimulatedLearnersReviewsForNinetyPercent)->Arg(90)->Arg(95)->Arg(97)->Iterations(1)->Unit(benchmark::kMillisecond);

// The reviews each schedule needs to keep the concepts at or above 90 % recall on 9 days in 10:
// FSRS's target raised a point at a time, the ladder's waits shortened 5 % at a time, each until
// the share is reached; the fewest reviews that reach it, per concept and year.
void BM_SimulatedLearnersReviewsNeededForNinetyPercent(benchmark::State& state) {
  constexpr double kShare = 0.9;
  double fsrsNeeded = 0, ladderNeeded = 0, fsrsTarget = 0, ladderScale = 0, fsrsShare = 0, ladderShare = 0;
  for (auto _ : state) {
    for (int percent = 80; percent <= 99; ++percent) {
      const Coverage c = SimulateAYear(percent / 100.0, 1.0);
      if (c.fsrsShare >= kShare) {
        fsrsNeeded = c.fsrsReviews;
        fsrsTarget = percent / 100.0;
        fsrsShare = c.fsrsShare;
        break;
      }
    }
    for (int step = 0; step < 19; ++step) {
      const double scale = 1.0 - 0.05 * step;
      const Coverage c = SimulateAYear(0.9, scale);
      if (c.ladderShare >= kShare) {
        ladderNeeded = c.ladderReviews;
        ladderScale = scale;
        ladderShare = c.ladderShare;
        break;
      }
    }
  }
  state.counters["fsrs_reviews_needed"] = fsrsNeeded;
  state.counters["fsrs_target_used"] = fsrsTarget;
  state.counters["fsrs_days_at_90pct"] = fsrsShare;
  state.counters["ladder_reviews_needed"] = ladderNeeded;
  state.counters["ladder_wait_scale_used"] = ladderScale;
  state.counters["ladder_days_at_90pct"] = ladderShare;
}
BENCHMARK(BM_SimulatedLearnersReviewsNeededForNinetyPercent)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
