'use strict';
// The cross-check must report a quiz whose record was altered, and only that quiz; the meld
// notation it hands to majiang-core must be what majiang-core itself writes.

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');

const TOOL = path.join(__dirname, '..', '..', 'tools', 'crosscheck');
const MODULES = process.env.CROSSCHECK_MODULES || TOOL;
const BANK = process.env.CROSSCHECK_BANK || path.join(__dirname, '..', '..', 'resources', 'QuestionData');
const Majiang = require(require.resolve('@kobalab/majiang-core', { paths: [MODULES] }));
const { meldString } = require(path.join(TOOL, 'lib', 'convert'));
const { parseTile } = require(path.join(TOOL, 'lib', 'bank'));

const bankLines = (name) => fs.readFileSync(path.join(BANK, name), 'utf8').split('\n').filter((l) => l !== '');
const shippedHands = bankLines('agari_app.txt');
const shippedAnswers = bankLines('answer_app.txt');

// A few shipped quizzes: the first ten and the first of each kind an alteration below needs.
const kinds = {
  // Closed, so all simples stays a yaku with open all-simples off.
  ordinary: (h, a) => a.includes('fuhtei_fu') && !/pinfu|chihtoi/.test(a) && h.includes('[8,1]') && /^[^@]*@\//.test(h),
  yakuman: (h) => /@(39|42|43|44)@/.test(h),
  openRon: (h) => /^[^/]*[CPM][,\]]/.test(h) && /L@\[/.test(h),
  // Won on a discard of a tile the hand also holds.
  ronOnHeld: (h) => {
    const m = /\/([^/]*)\/(\d[mpsj])R?L@\[/.exec(h);
    return m !== null && m[1].split(',').some((c) => c.startsWith(m[2]));
  },
  tenhou: (h) => /@37@/.test(h),
  riichiRinshan: (h) => h.includes('[1,1]') && h.includes('[4,1]'),
  // Riichi won on a discard and on a self-draw, without ippatsu or the last tile.
  riichiRon: (h) => /L@\[1,1\]/.test(h) && !/\[[256],1\]/.test(h),
  doubleRiichiTsumo: (h) => /T@/.test(h) && h.includes('[21,2]') && !/\[[256],1\]/.test(h),
};
const picked = [...Array(10).keys()];
for (const want of Object.values(kinds)) {
  const i = shippedHands.findIndex((h, k) => want(h, shippedAnswers[k]));
  assert.ok(i >= 0, 'the shipped bank holds every kind of quiz the fixture needs');
  if (!picked.includes(i)) picked.push(i);
}
const fixture = picked.map((i) => ({ hand: shippedHands[i], answer: shippedAnswers[i] }));
const at = (kind) => picked.findIndex((i) => kinds[kind](shippedHands[i], shippedAnswers[i]));

let tmp;
test.before(() => { tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'crosscheck-')); });
test.after(() => fs.rmSync(tmp, { recursive: true, force: true }));

function run(quizzes, { dropLastAnswer = false } = {}) {
  const dir = fs.mkdtempSync(path.join(tmp, 'bank-'));
  const hands = path.join(dir, 'agari_app.txt');
  const answers = path.join(dir, 'answer_app.txt');
  fs.writeFileSync(hands, quizzes.map((q) => q.hand + '\n').join(''));
  const answerLines = quizzes.map((q) => q.answer + '\n');
  if (dropLastAnswer) answerLines.pop();
  fs.writeFileSync(answers, answerLines.join(''));
  return runFiles(hands, answers);
}

function runFiles(hands, answers) {
  const r = spawnSync(process.execPath, [path.join(TOOL, 'crosscheck.js'), '--modules', MODULES, hands, answers],
    { encoding: 'utf8' });
  const reports = r.stdout.split('\n').filter((l) => l.startsWith('quiz '))
    .map((l) => ({ quiz: Number(/^quiz (\d+)/.exec(l)[1]), field: /^quiz \d+: ([^:]+):/.exec(l)[1], line: l }));
  return { status: r.status, stdout: r.stdout, stderr: r.stderr, reports };
}

test('the unaltered copy agrees', () => {
  const r = run(fixture);
  assert.strictEqual(r.status, 0, r.stdout + r.stderr);
  assert.match(r.stdout, new RegExp(`checked ${fixture.length} quizzes .*: 0 disagreements`));
});

const bump = (key, by) => (a) => a.replace(new RegExp(`${key}:(\\d+)`), (_, v) => `${key}:${Number(v) + by}`);
const alterations = [
  { name: 'score raised by 100', quiz: 0, answer: bump('score', 100), field: 'score' },
  { name: 'han raised by one', kind: 'ordinary', answer: bump('fan', 1), field: 'fan' },
  { name: 'rounded fu raised by 10', kind: 'ordinary', answer: bump('after', 10), field: 'fu' },
  { name: 'all simples recorded as pure double chow', kind: 'ordinary', hand: (h) => h.replace('[8,1]', '[9,1]'), field: 'yaku' },
  { name: 'another yakuman named', kind: 'yakuman', hand: (h) => h.replace(/@(\d+)@5@/, (_, n) => `@${n === '39' ? 42 : 39}@5@`), field: 'yakuman' },
  { name: 'dora tiles that the indicators do not point to', quiz: 1, hand: (h) => h.replace(/@([^@]*)$/, '@9p'), field: 'deal' },
  { name: 'a concealed tile left out', quiz: 2, hand: (h) => h.replace(/\/([^/,]+),/, '/'), field: 'hand' },
  { name: 'an unreadable tile code', quiz: 3, hand: (h) => h.replace(/\/(\d)([mps])/, '/0$2'), field: 'record' },
  // Situations the hand scorer would score without a word.
  { name: 'riichi on an open hand', kind: 'openRon', hand: (h) => h.replace(/L@\[/, 'L@[1,1],['), field: 'deal', message: /riichi with an open hand/ },
  { name: 'haitei on a discard', kind: 'openRon', hand: (h) => h.replace(/L@\[/, 'L@[5,1],['), field: 'deal', message: /haitei on a discard/ },
  { name: 'chankan of a tile the hand holds', kind: 'ronOnHeld', hand: (h) => h.replace(/L@\[/, 'L@[3,1],['), field: 'deal', message: /chankan on a tile of which \d+ more are shown/ },
  { name: 'ippatsu on a kong replacement draw', kind: 'riichiRinshan', hand: (h) => h.replace('[1,1]', '[1,1],[2,1]'), field: 'deal', message: /ippatsu together with rinshan kaihou/ },
  { name: 'ippatsu with houtei', kind: 'riichiRon', hand: (h) => h.replace('[1,1]', '[1,1],[2,1],[6,1]'), field: 'deal', message: /ippatsu together with houtei/ },
  { name: 'ippatsu with haitei after double riichi', kind: 'doubleRiichiTsumo', hand: (h) => h.replace(/T@\[/, 'T@[2,1],[5,1],['), field: 'deal', message: /ippatsu after double riichi together with haitei/ },
  { name: 'tenhou for a non-dealer', kind: 'tenhou', hand: (h) => h.replace(/^(\d),1@/, '$1,2@'), field: 'deal', message: /tenhou for a non-dealer/ },
];

for (const alt of alterations) {
  test(`reported at its quiz: ${alt.name}`, () => {
    const index = alt.kind ? at(alt.kind) : alt.quiz;
    const quizzes = fixture.map((q) => ({ ...q }));
    const before = { ...quizzes[index] };
    if (alt.hand) quizzes[index].hand = alt.hand(quizzes[index].hand);
    if (alt.answer) quizzes[index].answer = alt.answer(quizzes[index].answer);
    assert.notDeepStrictEqual(quizzes[index], before, 'the alteration changes the line');
    const r = run(quizzes);
    assert.strictEqual(r.status, 1, r.stdout + r.stderr);
    assert.deepStrictEqual([...new Set(r.reports.map((x) => x.quiz))], [index], r.stdout);
    assert.ok(r.reports.some((x) => x.field === alt.field && (!alt.message || alt.message.test(x.line))),
      `a '${alt.field}' line${alt.message ? ` matching ${alt.message}` : ''} in:\n${r.stdout}`);
  });
}

test('a hand line without its answer line is reported', () => {
  const r = run(fixture, { dropLastAnswer: true });
  assert.strictEqual(r.status, 1, r.stdout + r.stderr);
  assert.match(r.stdout, new RegExp(`files: hand line ${fixture.length - 1} has no answer line`));
});

test('a missing file is an error of its own, not a disagreement', () => {
  const r = runFiles(path.join(tmp, 'absent.txt'), path.join(BANK, 'answer_app.txt'));
  assert.strictEqual(r.status, 2);
  assert.match(r.stderr, /cannot read .*absent\.txt/);
});

test('melds are written as majiang-core writes them', () => {
  const meld = (codes) => meldString(codes.split(',').map((c) => parseTile(c, 'test')));
  const cases = [
    ['2sC,3s,4s', 's2-34'],
    ['4sC,3s,5sR', 's34-0'],
    ['5sRC,4s,6s', 's40-6'],
    ['1jP,1j,1j', 'z111-'],
    ['1j,1jP,1j', 'z111='],
    ['1j,1j,1jP', 'z111+'],
    ['5mR,5mP,5m', 'm505='],
    ['5mRP,5m,5m', 'm550-'],
    ['6sM,6s,6s,6s', 's6666-'],
    ['6s,6sM,6s,6s', 's6666='],
    ['3j,3j,3j,3jM', 'z3333+'],
    ['7p,7p,7pP,7pK', 'p777+7'],
    ['5pP,5pR,5p,5pK', 'p505-5'],
    ['5p,5pP,5p,5pRK', 'p555=0'],
    ['5mR,5m,5m,5mA', 'm5550'],
  ];
  for (const [codes, want] of cases) {
    const got = meld(codes).text;
    assert.strictEqual(got, want, codes);
    assert.strictEqual(Majiang.Shoupai.valid_mianzi(got), got, `${codes}: majiang-core keeps ${got} as it is`);
  }
  for (const bad of ['2sC,3s,5s', '1j,1j,1j', '1jC,2j,3j', '1m,1mP,2m', '1m,1m,1m,1mA,1m']) {
    assert.throws(() => meld(bad), /is not a chow, pung or kong/, bad);
  }
});

test('house-rule answers derived from the record are compared with majiang-core under that rule', () => {
  const { createChecker } = require(path.join(TOOL, 'lib', 'check'));
  const { readBank } = require(path.join(TOOL, 'lib', 'bank'));
  // majiang-core as it is, except that with rounding up to mangan on it finds one han more.
  const skewed = {
    ...Majiang,
    Util: {
      ...Majiang.Util,
      hule: (shoupai, rongpai, param) => {
        const r = Majiang.Util.hule(shoupai, rongpai, param);
        return param.rule['切り上げ満貫あり'] && r && r.fanshu ? { ...r, fanshu: r.fanshu + 1 } : r;
      },
    },
  };
  const i = at('ordinary');
  const { quizzes } = readBank(fixture[i].hand + '\n', fixture[i].answer + '\n');
  assert.deepStrictEqual(createChecker(Majiang)(quizzes[0]), []);
  const fields = createChecker(skewed)(quizzes[0]).map((d) => d.field);
  assert.deepStrictEqual(fields, ['rounding up to mangan: fan', 'open all-simples off, rounding up to mangan: fan']);
});
