'use strict';
// Scores one bank quiz with majiang-core and lists every way the bank's record differs from it.

const { toMajiang, situationOf, code } = require('./convert');

// majiang-core's yaku names and the bank's yaku numbers.
const YAKU_NUMBER = new Map([
  ['門前清自摸和', 0], ['立直', 1], ['一発', 2], ['槍槓', 3], ['嶺上開花', 4], ['海底摸月', 5],
  ['河底撈魚', 6], ['平和', 7], ['断幺九', 8], ['一盃口', 9],
  ['自風 東', 10], ['自風 南', 11], ['自風 西', 12], ['自風 北', 13],
  ['場風 東', 14], ['場風 南', 15], ['場風 西', 16], ['場風 北', 17],
  ['翻牌 白', 18], ['翻牌 發', 19], ['翻牌 中', 20], ['ダブル立直', 21], ['七対子', 22],
  ['混全帯幺九', 23], ['一気通貫', 24], ['三色同順', 25], ['三色同刻', 26], ['三槓子', 27],
  ['対々和', 28], ['三暗刻', 29], ['小三元', 30], ['混老頭', 31], ['二盃口', 32], ['純全帯幺九', 33],
  ['混一色', 34], ['清一色', 35],
  ['天和', 37], ['地和', 38], ['大三元', 39], ['四暗刻', 40], ['四暗刻単騎', 41], ['字一色', 42],
  ['緑一色', 43], ['清老頭', 44], ['九蓮宝燈', 45], ['純正九蓮宝燈', 46], ['国士無双', 47],
  ['国士無双十三面', 48], ['大四喜', 49], ['小四喜', 50], ['四槓子', 51],
  ['ドラ', 52], ['裏ドラ', 53], ['赤ドラ', 54],
]);

// The bank's rule set in majiang-core's terms. Double yakuman are off, so the single-wait,
// pure nine-gates and thirteen-wait forms count once, as the bank records them; combined yakuman
// stay on, so a hand that holds two shows up as two.
const BANK_RULE = {
  'クイタンあり': true,
  '連風牌は2符': false,
  '切り上げ満貫あり': false,
  '数え役満あり': true,
  'ダブル役満あり': false,
  '役満の複合あり': true,
  '役満パオあり': false,
  '赤牌': { m: 1, p: 1, s: 1 },
};

const kindOf = (t) => ['m', 'p', 's', 'j'].indexOf(t.suit) * 9 + t.n - 1;
const yakuText = (list) => (list.length === 0 ? '(none)' : list.map(([n, h]) => `[${n},${h}]`).join(','));
const sortYaku = (list) => [...list].sort((a, b) => a[0] - b[0] || a[1] - b[1]);
const ceil10 = (fu) => Math.ceil(fu / 10) * 10;

function gradeOf(result) {
  if (result.damanguan) return 5;
  const han = result.fanshu;
  if (han >= 13) return 5;
  if (han >= 11) return 4;
  if (han >= 8) return 3;
  if (han >= 6) return 2;
  if (han === 5 || result.fu * 2 ** (han + 2) >= 2000) return 1;
  return 0;
}

// What majiang-core's hand scorer takes on trust: the tiles form a possible deal and the
// situational yaku a possible situation.
function dealProblems(hand, flags, melds, Majiang, yakumanQuiz) {
  const problems = [];
  const handTiles = [...hand.concealed, hand.win, ...hand.melds.flat()];
  const shown = [...handTiles, ...hand.doraIndicators, ...hand.uraIndicators];
  const count = new Array(34).fill(0);
  for (const t of shown) ++count[kindOf(t)];
  count.forEach((n, k) => {
    if (n > 4) problems.push(`${n} copies of ${code({ n: k % 9 + 1, suit: 'mpsj'[Math.floor(k / 9)], red: false, role: '' })} among the hand and the indicators`);
  });
  for (const suit of ['m', 'p', 's']) {
    const fives = shown.filter((t) => t.suit === suit && t.n === 5);
    const red = fives.filter((t) => t.red).length;
    if (red > 1) problems.push(`${red} red fives of ${suit}`);
    if (fives.length - red > 3) problems.push(`${fives.length - red} plain fives of ${suit} shown; one of the four is red`);
  }
  const tsumo = hand.win.role === 'T';
  const open = melds.some((m) => m.open);
  const kongs = melds.filter((m) => m.kind === 'minkan' || m.kind === 'kakan' || m.kind === 'ankan').length;
  if (flags.bothRiichi) problems.push('both riichi and double riichi');
  if (flags.riichi > 0 && open) problems.push('riichi with an open hand');
  if (flags.ippatsu && flags.riichi === 0) problems.push('ippatsu without riichi');
  // A kong declared after riichi ends the ippatsu chance; one declared before the first discard
  // rules out double riichi.
  if (flags.ippatsu && flags.rinshan) problems.push('ippatsu together with rinshan kaihou');
  if (flags.ippatsu && flags.riichi === 2 && kongs > 0) problems.push('ippatsu after double riichi with a kong');
  // Riichi needs four tiles left in the wall, so the ippatsu turn never reaches the last discard;
  // after a riichi on the first discard it is nowhere near the last draw.
  if (flags.ippatsu && flags.houtei) problems.push('ippatsu together with houtei');
  if (flags.ippatsu && flags.riichi === 2 && flags.haitei) problems.push('ippatsu after double riichi together with haitei');
  // The robbed kong was added to a called pung: called before the first discard it rules out
  // double riichi, after it the call ends the ippatsu turn.
  if (flags.ippatsu && flags.riichi === 2 && flags.chankan) problems.push('ippatsu after double riichi together with chankan');
  if (flags.chankan) {
    if (tsumo) problems.push('chankan on a self-draw');
    const others = shown.filter((t) => kindOf(t) === kindOf(hand.win)).length - 1;
    if (others > 0) problems.push(`chankan on a tile of which ${others} more are shown; the kong holds the other three`);
    if (flags.houtei) problems.push('chankan together with houtei');
  }
  if (flags.rinshan) {
    if (!tsumo) problems.push('rinshan kaihou on a discard');
    if (kongs === 0) problems.push('rinshan kaihou without a kong');
    if (flags.haitei) problems.push('rinshan kaihou together with haitei');
  }
  if (flags.haitei && !tsumo) problems.push('haitei on a discard');
  if (flags.houtei && tsumo) problems.push('houtei on a self-draw');
  if (flags.haitei && flags.houtei) problems.push('both haitei and houtei');
  if (flags.tenhou && hand.seatWind !== 0) problems.push('tenhou for a non-dealer');
  if (flags.chiihou && hand.seatWind === 0) problems.push('chiihou for the dealer');
  if ((flags.tenhou || flags.chiihou) && (!tsumo || melds.length > 0)) problems.push('tenhou or chiihou without a self-draw on an untouched hand');
  if ((flags.tenhou || flags.chiihou) && (flags.riichi > 0 || flags.ippatsu || flags.chankan || flags.rinshan || flags.haitei || flags.houtei)) {
    problems.push('tenhou or chiihou with a situation that needs a discard or a kong before it');
  }
  const dora = hand.doraIndicators.length;
  if (dora < 1 + kongs || dora > 5) problems.push(`${dora} dora indicators with ${kongs} kong(s)`);
  if (!yakumanQuiz) {
    const ura = hand.uraIndicators.length;
    if (flags.riichi > 0 && ura !== dora) problems.push(`${ura} ura-dora indicators for ${dora} dora indicators`);
    if (flags.riichi === 0 && ura > 0) problems.push('ura-dora indicators without riichi');
  }
  const pointed = [...hand.doraIndicators, ...hand.uraIndicators]
    .map((t) => Majiang.Shan.zhenbaopai((t.suit === 'j' ? 'z' : t.suit) + t.n))
    .map((p) => p[1] + (p[0] === 'z' ? 'j' : p[0]));
  const listed = hand.doraTiles.map((t) => code({ ...t, red: false }));
  if (pointed.join(',') !== listed.join(',')) problems.push(`dora tiles ${listed.join(',')} where the indicators point to ${pointed.join(',')}`);
  return problems;
}

function fuBreakdownProblems(answer) {
  if (answer.special !== null) return [];
  const sum = answer.futei + (answer.manner === 'tsumo' ? 2 : answer.manner === 'menzen' ? 10 : 0) +
    (answer.wait !== null ? 2 : 0) + answer.groups.reduce((s, g) => s + g.fu, 0);
  const problems = [];
  if (sum !== answer.before) problems.push({ field: 'fu breakdown', problem: `the rows add up to ${sum}, not to the before fu ${answer.before}` });
  if (ceil10(answer.before) !== answer.after) problems.push({ field: 'fu rounding', problem: `before fu ${answer.before} rounds up to ${ceil10(answer.before)}, not ${answer.after}` });
  return problems;
}

// The answer the app derives from the record under its house-rule switches: open all-simples off
// drops yaku 8 from an open hand, and a hand left with nothing but dora has no yaku; fu and
// yaku are otherwise kept, and rounding up to mangan changes only the score.
function derivedAnswer(hand, answer, open, { kuitan, kiriage }) {
  let yaku = hand.yaku;
  let fan = answer.fan;
  if (!kuitan && open && yaku.some(([n]) => n === 8)) {
    yaku = yaku.filter(([n]) => n !== 8);
    fan -= 1;
  }
  const doraHan = yaku.filter(([n]) => n >= 52).reduce((s, [, h]) => s + h, 0);
  if (fan === doraHan) return { fan: 0, yaku: [], fu: answer.after, score: null };
  return { fan, yaku, fu: answer.after, score: tableScore(hand.seatWind === 0, hand.win.role === 'T', fan, answer.after, kiriage) };
}

// The winner's total from han and rounded fu by the usual score table.
function tableScore(dealer, tsumo, fan, fu, kiriage) {
  const limit = fan >= 13 ? 8000 : fan >= 11 ? 6000 : fan >= 8 ? 4000 : fan >= 6 ? 3000
    : fan === 5 || (fan === 4 && fu >= 40) || (fan === 3 && fu >= 70) ? 2000
      : kiriage && ((fan === 4 && fu === 30) || (fan === 3 && fu === 60)) ? 2000 : 0;
  const base = limit || fu * 2 ** (fan + 2);
  const up = (v) => Math.ceil(v / 100) * 100;
  if (!tsumo) return up(base * (dealer ? 6 : 4));
  return dealer ? 3 * up(2 * base) : up(2 * base) + 2 * up(base);
}

const HOUSE_RULES = [
  { label: 'open all-simples off', kuitan: false, kiriage: false },
  { label: 'rounding up to mangan', kuitan: true, kiriage: true },
  { label: 'open all-simples off, rounding up to mangan', kuitan: false, kiriage: true },
];

function createChecker(Majiang) {
  const bankRule = Majiang.rule(BANK_RULE);
  const houseRules = HOUSE_RULES.map((h) => ({
    ...h,
    rule: Majiang.rule({ ...BANK_RULE, 'クイタンあり': h.kuitan, '切り上げ満貫あり': h.kiriage }),
  }));

  function score(shoupai, input, rule) {
    const result = Majiang.Util.hule(shoupai, input.rongpai, Majiang.Util.hule_param({ rule, ...input.param }));
    if (!result) return null;
    const yaku = [];
    for (const h of result.hupai || []) {
      const n = YAKU_NUMBER.get(h.name);
      if (n === undefined) throw new Error(`majiang-core yaku '${h.name}' has no bank number`);
      yaku.push([n, typeof h.fanshu === 'number' ? h.fanshu : 13]);
    }
    return { ...result, yaku };
  }

  return function checkQuiz(q) {
    if (q.error) return [{ field: 'record', problem: `unreadable: ${q.error}` }];
    const { hand, answer } = q;
    const flags = situationOf(hand);
    let input;
    try {
      input = toMajiang(hand, flags);
    } catch (e) {
      return [{ field: 'hand', problem: e.message }];
    }
    const out = [];
    for (const p of dealProblems(hand, flags, input.melds, Majiang, hand.yakuman !== null)) {
      out.push({ field: 'deal', problem: p });
    }

    let shoupai;
    try {
      shoupai = Majiang.Shoupai.fromString(input.shoupai);
    } catch (e) {
      return [...out, { field: 'hand', bank: `the hand ${input.shoupai}`, peer: `rejected (${e.message})` }];
    }
    // fromString drops what it cannot read; reading back the same string proves nothing was lost.
    if (shoupai.toString() !== input.shoupai) {
      return [...out, { field: 'hand', bank: `the hand ${input.shoupai}`, peer: `read as ${shoupai.toString()}` }];
    }
    const result = score(shoupai, input, bankRule);
    if (!result) return [...out, { field: 'hand', bank: `the hand ${input.shoupai}`, peer: 'not a winning hand' }];
    if (result.yaku.length === 0) return [...out, { field: 'yaku', bank: yakuText(hand.yaku), peer: 'no yaku' }];

    const differ = (field, bank, peer) => {
      if (String(bank) !== String(peer)) out.push({ field, bank: bank ?? '(nothing)', peer });
    };

    if (result.damanguan) {
      const peerNums = result.yaku.map(([n]) => n).sort((a, b) => a - b).join(',');
      if (hand.yakuman === null) {
        out.push({ field: 'yakuman', bank: `none (${answer.fan} han)`, peer: `yakuman ${peerNums}` });
      } else {
        differ('yakuman', hand.yakuman, peerNums);
        differ('yakuman count', answer.yakuman, result.damanguan);
      }
    } else if (hand.yakuman !== null) {
      out.push({ field: 'yakuman', bank: hand.yakuman, peer: `none (${result.fanshu} han ${result.fu} fu)` });
    } else {
      differ('fan', answer.fan, result.fanshu);
      differ('fu', answer.after, result.fu);
      differ('yaku', yakuText(sortYaku(hand.yaku)), yakuText(sortYaku(result.yaku)));
      out.push(...fuBreakdownProblems(answer));
    }
    differ('score', answer.score, result.defen);
    differ('grade', hand.grade, gradeOf(result));

    // The answers the app derives under its house rules, where majiang-core has the same switch.
    // Only worth comparing once the record itself agrees.
    if (out.length > 0 || hand.yakuman !== null) return out;
    const open = input.melds.some((m) => m.open);
    for (const h of houseRules) {
      const want = derivedAnswer(hand, answer, open, h);
      const got = score(shoupai, input, h.rule);
      const peerFan = got.yaku.length === 0 ? 0 : got.damanguan ? 'a yakuman' : got.fanshu;
      differ(`${h.label}: fan`, want.fan, peerFan);
      if (want.fan === 0 || got.yaku.length === 0) continue;
      differ(`${h.label}: fu`, want.fu, got.fu);
      differ(`${h.label}: yaku`, yakuText(sortYaku(want.yaku)), yakuText(sortYaku(got.yaku)));
      differ(`${h.label}: score`, want.score, got.defen);
    }
    return out;
  };
}

module.exports = { createChecker, tableScore, BANK_RULE, YAKU_NUMBER };
