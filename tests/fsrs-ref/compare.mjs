// Replays the sequences FsrsCases wrote through ts-fsrs and compares every review's stability,
// difficulty, recall and next interval with ours. Usage: node compare.mjs cases.json
//
// How the reference is set up to be the same scheduler as ours: FSRS-6's 21 default weights, no
// fuzz, no (re)learning steps (our first review already schedules in days), the short-term
// formula on, and a 36,500-day cap. Where the two differ by design, this script maps ours onto it:
// - A review less than a day after the last is a same-day one for us; the reference takes
//   elapsed whole days, so such a review is given to it with t = 0.
// - The reference rounds its results to 8 decimals; values are compared within 1e-6 relative.
// - An interval within 1e-6 of a half day may round either way.
// - Its scheduler keeps the four buttons' intervals apart (Hard < Good < Easy), which is not
//   part of the memory model; intervals it moved so are counted and checked against the model's.
import { readFileSync } from 'node:fs';
import { createEmptyCard, default_w, fsrs, FSRSVersion, generatorParameters } from 'ts-fsrs';

const cases = JSON.parse(readFileSync(process.argv[2], 'utf8'));
const kRel = 1e-6;
const kDayMs = 86400000;

let failures = 0;
const fail = (where, what, ours, theirs) => {
  if (failures++ < 20) console.log(`MISMATCH ${where}: ${what} ours ${ours} ts-fsrs ${theirs}`);
};
const close = (a, b) => Math.abs(a - b) <= kRel * Math.max(Math.abs(a), Math.abs(b));
const nearHalf = (x) => Math.abs(x - Math.floor(x) - 0.5) < kRel * Math.max(1, x);

if (cases.w.length !== 21 || cases.w.some((v, i) => v !== default_w[i])) {
  fail('parameters', 'w', cases.w.join(','), default_w.join(','));
}

const schedulers = new Map();
const schedulerFor = (retention) => {
  if (!schedulers.has(retention)) {
    schedulers.set(retention, fsrs(generatorParameters({
      w: [...default_w], request_retention: retention, maximum_interval: cases.maxIntervalDays,
      enable_fuzz: false, enable_short_term: true, learning_steps: [], relearning_steps: [],
    })));
  }
  return schedulers.get(retention);
};

let reviews = 0, schedulerReviews = 0, ordered = 0;
let worst = { s: 0, d: 0, r: 0, interval: 0 };
const track = (key, a, b) => {
  const rel = Math.abs(a - b) / Math.max(Math.abs(a), Math.abs(b), 1e-300);
  if (rel > worst[key]) worst[key] = rel;
};

cases.sequences.forEach((seq, n) => {
  const f = schedulerFor(seq.retention);
  if (f.parameters.w.some((v, i) => v !== default_w[i])) fail(`sequence ${n}`, 'clipped w', default_w, f.parameters.w);
  // The model's own functions, on the sequence as our replay saw it.
  let memory = null;
  seq.steps.forEach((step, i) => {
    const where = `sequence ${n} review ${i}`;
    ++reviews;
    if (i > 0) {
      const r = f.forgetting_curve(step.gap, memory.stability);
      track('r', step.r, r);
      if (!close(step.r, r)) fail(where, 'retrievability', step.r, r);
    }
    memory = f.next_state(memory, i === 0 || step.gap < 1 ? 0 : step.gap, step.grade);
    track('s', step.s, memory.stability);
    track('d', step.d, memory.difficulty);
    if (!close(step.s, memory.stability)) fail(where, 'stability', step.s, memory.stability);
    if (!close(step.d, memory.difficulty)) fail(where, 'difficulty', step.d, memory.difficulty);
    const unrounded = memory.stability * f.interval_modifier;
    track('interval', step.interval, unrounded);
    if (!close(step.interval, unrounded)) fail(where, 'unrounded interval', step.interval, unrounded);
    const days = f.next_interval(memory.stability, 0);
    if (days !== step.days && !nearHalf(step.interval)) fail(where, 'interval days', step.days, days);
  });
  if (!seq.calendar) return;
  // The public scheduler, card by card, on real dates.
  let card = createEmptyCard(new Date(seq.steps[0].ms));
  seq.steps.forEach((step, i) => {
    const where = `sequence ${n} review ${i} (scheduler)`;
    ++schedulerReviews;
    const before = card;
    card = f.next(card, new Date(step.ms), step.grade).card;
    if (!close(step.s, card.stability)) fail(where, 'stability', step.s, card.stability);
    if (!close(step.d, card.difficulty)) fail(where, 'difficulty', step.d, card.difficulty);
    if (i > 0 && step.gap >= 1) {
      const r = f.get_retrievability(before, new Date(step.ms), false);
      if (!close(step.r, r)) fail(where, 'retrievability', step.r, r);
    }
    if (card.due.getTime() !== step.ms + card.scheduled_days * kDayMs) fail(where, 'due', step.ms + card.scheduled_days * kDayMs, card.due.getTime());
    if (card.scheduled_days === step.days || nearHalf(step.interval)) return;
    // Hard, Good and Easy of a review card are kept a day apart: ours must be the model's own
    // interval for that grade, and the reference's the next that keeps them apart.
    const own = f.next_interval(card.stability, 0);
    if (before.state !== 0 && step.grade >= 2 && own === step.days && card.scheduled_days > own) ++ordered;
    else fail(where, 'interval days', step.days, card.scheduled_days);
  });
});

console.log(`${FSRSVersion}: ${cases.sequences.length} sequences, ${reviews} reviews by the model's functions, ` +
            `${schedulerReviews} by the scheduler (${ordered} intervals it kept apart from the next grade's)`);
console.log(`largest relative difference: stability ${worst.s.toExponential(2)}, difficulty ${worst.d.toExponential(2)}, ` +
            `retrievability ${worst.r.toExponential(2)}, interval ${worst.interval.toExponential(2)}`);
if (failures > 0) {
  console.log(`FAILED: ${failures} differences`);
  process.exit(1);
}
console.log('OK: ours agrees with ts-fsrs');
