'use strict';
// Reads the quiz bank's hand and answer lines into plain records. Field handling follows the app's
// loader (yaku entries of 0 han dropped, later scalar answer keys win, the special fu cases override
// "before"/"after"), but every tile code must be well formed: a code the scorer cannot read is an
// error here, where the app would only draw a wrong picture.

const TILE = /^([1-9])([mpsj])(R?)([TLCPKMA]?)$/;

function parseTile(code, where) {
  const m = TILE.exec(code);
  if (!m) throw new Error(`${where}: '${code}' is not a tile code`);
  const tile = { n: Number(m[1]), suit: m[2], red: m[3] === 'R', role: m[4] };
  if (tile.suit === 'j' && tile.n > 7) throw new Error(`${where}: '${code}' is not a tile code`);
  if (tile.red && (tile.suit === 'j' || tile.n !== 5)) throw new Error(`${where}: '${code}' marks a tile red that is not a five`);
  return tile;
}

function parseInt10(text, what) {
  const t = text.trim();
  if (!/^[+-]?\d+$/.test(t)) throw new Error(`${what} '${text}' is not an integer`);
  return Number(t);
}

function tileList(text, where) {
  const body = text.replace(/[[\]]/g, '');
  if (body === '') return [];
  return body.split(',').map((c) => parseTile(c, where));
}

function parseHandLine(line) {
  const f = line.split('@');
  if (f.length < 7) throw new Error(`hand line has ${f.length} fields, needs 7`);
  const winds = f[0].split(',');
  if (winds.length !== 2) throw new Error(`field 0 '${f[0]}' is not two winds`);
  const [round, seat] = winds.map((w) => parseInt10(w, 'wind'));
  if (round < 1 || round > 4 || seat < 1 || seat > 4) throw new Error(`wind outside 1..4 in '${f[0]}'`);

  const parts = f[1].split('/');
  if (parts.length < 3) throw new Error('field 1 needs melds, concealed and winning parts');
  const melds = parts[0] === ''
    ? []
    : parts[0].replace(/\]\[/g, '@').replace(/[[\]]/g, '').split('@').map((g) => tileList(g, 'meld'));
  const concealed = tileList(parts[1], 'concealed part');
  const winCodes = tileList(parts[2], 'winning tile');
  if (winCodes.length !== 1) throw new Error(`winning part '${parts[2]}' is not one tile`);
  const win = winCodes[0];
  if (win.role !== 'T' && win.role !== 'L') throw new Error(`winning tile '${parts[2]}' carries neither T nor L`);
  for (const t of concealed) if (t.role !== '') throw new Error('a concealed tile carries a role letter');

  let yaku = [];
  let yakuman = null;
  if (f[2].includes('[')) {
    for (const entry of f[2].replace(/\],\[/g, '@').replace(/[[\]]/g, '').split('@')) {
      const pieces = entry.split(',');
      if (pieces.length < 2) throw new Error(`yaku entry '${entry}' has no han`);
      if (pieces[1] === '0') continue;
      yaku.push([parseInt10(pieces[0], 'yaku number'), parseInt10(pieces[1], 'yaku han')]);
    }
  } else {
    yakuman = parseInt10(f[2], 'yakuman number');
    yaku = [[yakuman, 13]];
  }
  const grade = parseInt10(f[3], 'limit grade');
  const plainList = (text, where) => {
    const tiles = tileList(text, where);
    for (const t of tiles) if (t.role !== '') throw new Error(`${where} holds a tile with a role letter`);
    return tiles;
  };
  return {
    roundWind: round - 1,
    seatWind: seat - 1,
    melds,
    concealed,
    win,
    yaku,
    yakuman,
    grade: grade >= 1 && grade <= 5 ? grade : 0,
    doraIndicators: plainList(f[4], 'dora indicators'),
    uraIndicators: plainList(f[5], 'ura-dora indicators'),
    doraTiles: f[6].split(',').map((c) => parseTile(c.trim(), 'dora tiles')),
  };
}

const FLAG_KEYS = {
  tsumo_fu: ['manner', 'tsumo'],
  menzenkafu_fu: ['manner', 'menzen'],
  tanki_fu: ['wait', 'tanki'],
  kanchan_fu: ['wait', 'kanchan'],
  penchan_fu: ['wait', 'penchan'],
  kui_pinfu_fu: ['special', 'kuipinfu'],
  tsumo_pinfu_fu: ['special', 'tsumopinfu'],
  chihtoi_fu: ['special', 'chiitoitsu'],
};

function parseAnswerLine(line) {
  const a = { fan: null, before: 0, after: 0, score: null, yakuman: null, futei: 0,
    manner: null, wait: null, special: null, groups: [] };
  for (const item of line.split(',')) {
    const kv = item.split(':');
    if (kv.length < 2) throw new Error(`answer item '${item}' has no ':'`);
    const [key, value] = kv;
    if (key === 'fan' || key === 'before' || key === 'after' || key === 'score' || key === 'yakuman') {
      a[key] = parseInt10(value, `answer item ${key}`);
    } else if (key === 'fuhtei_fu') {
      a.futei = 20;
    } else if (key in FLAG_KEYS) {
      const [field, v] = FLAG_KEYS[key];
      a[field] = v;
    } else if (key.startsWith('[')) {
      a.groups.push({ tiles: key.replace(/[[\]]/g, '').split('/'), fu: parseInt10(value, `fu of ${key}`) });
    }
  }
  if (a.score === null) throw new Error('answer line has no score');
  if (a.special === 'kuipinfu') a.before = a.after = 30;
  if (a.special === 'tsumopinfu') a.before = a.after = 20;
  if (a.special === 'chiitoitsu') a.before = a.after = 25;
  return a;
}

// Splits both files into quiz records the way the app loads them: lines end at LF, and loading
// stops at the first empty hand or answer line. Whatever that would silently leave out is reported.
function readBank(handText, answerText) {
  const hands = handText.split('\n');
  const answers = answerText.split('\n');
  const quizzes = [];
  const fileProblems = [];
  let i = 0;
  for (; i < hands.length && hands[i] !== ''; ++i) {
    if (i >= answers.length || answers[i] === '') {
      fileProblems.push(`hand line ${i} has no answer line`);
      break;
    }
    const q = { index: i, handLine: hands[i], answerLine: answers[i] };
    try {
      q.hand = parseHandLine(hands[i]);
      q.answer = parseAnswerLine(answers[i]);
    } catch (e) {
      q.error = e.message;
    }
    quizzes.push(q);
  }
  const restHands = hands.slice(i).filter((l) => l !== '').length;
  if (restHands > 0) fileProblems.push(`${restHands} hand line(s) after line ${i} are never loaded`);
  const restAnswers = answers.slice(quizzes.length).filter((l) => l !== '').length;
  if (restAnswers > 0 && fileProblems.length === 0) {
    fileProblems.push(`${restAnswers} answer line(s) after line ${quizzes.length} have no hand line`);
  }
  return { quizzes, fileProblems };
}

module.exports = { parseTile, parseHandLine, parseAnswerLine, readBank };
