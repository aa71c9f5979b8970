'use strict';
// Turns a bank quiz into majiang-core's input: the hand string ("m123p0s78z11s9,m3-45,p555=5"),
// the discard with a direction sign, and the situation flags. Red fives are the digit 0; the last
// concealed tile of a 14-tile string is the self-drawn tile; a called tile carries the sign of the
// player it came from ('-' left, '=' opposite, '+' right).

const SUIT = { m: 'm', p: 'p', s: 's', j: 'z' };
const SUIT_ORDER = ['m', 'p', 's', 'j'];

const digit = (t) => (t.red ? '0' : String(t.n));
const sameKind = (a, b) => a.suit === b.suit && a.n === b.n;
const code = (t) => `${t.n}${t.suit}${t.red ? 'R' : ''}${t.role}`;

// Plain fives before the red one, as majiang-core writes the held tiles of a meld.
const heldDigits = (tiles) => tiles.map(digit).sort((a, b) => (a === '0') - (b === '0')).join('');

function meldString(tiles) {
  const roles = tiles.map((t) => t.role).filter((r) => r !== '');
  const roleText = roles.join('');
  const s = SUIT[tiles[0].suit];
  const allSame = tiles.every((t) => sameKind(t, tiles[0]));
  const fail = () => { throw new Error(`meld [${tiles.map(code).join(',')}] is not a chow, pung or kong`); };

  if (tiles.length === 3 && roleText === 'C') {
    if (tiles[0].suit === 'j' || !tiles.every((t) => t.suit === tiles[0].suit)) fail();
    const sorted = [...tiles].sort((a, b) => a.n - b.n);
    if (sorted[1].n !== sorted[0].n + 1 || sorted[2].n !== sorted[0].n + 2) fail();
    return { text: s + sorted.map((t) => digit(t) + (t.role === 'C' ? '-' : '')).join(''), kind: 'chi', open: true };
  }
  if (!allSame) fail();
  if (tiles.length === 3 && roleText === 'P') {
    const at = tiles.findIndex((t) => t.role === 'P');
    const held = tiles.filter((_, k) => k !== at);
    return { text: s + heldDigits(held) + digit(tiles[at]) + ['-', '=', '+'][at], kind: 'pon', open: true };
  }
  if (tiles.length === 4 && roleText === 'M') {
    const at = tiles.findIndex((t) => t.role === 'M');
    const held = tiles.filter((_, k) => k !== at);
    return { text: s + heldDigits(held) + digit(tiles[at]) + ['-', '=', '=', '+'][at], kind: 'minkan', open: true };
  }
  if (tiles.length === 4 && roles.length === 2 && roles.includes('P') && roles.includes('K')) {
    const pung = tiles.filter((t) => t.role !== 'K');
    const added = tiles.find((t) => t.role === 'K');
    const at = pung.findIndex((t) => t.role === 'P');
    const held = pung.filter((_, k) => k !== at);
    return { text: s + heldDigits(held) + digit(pung[at]) + ['-', '=', '+'][at] + digit(added), kind: 'kakan', open: true };
  }
  if (tiles.length === 4 && roleText === 'A') {
    return { text: s + heldDigits(tiles), kind: 'ankan', open: false };
  }
  return fail();
}

function concealedString(tiles) {
  let out = '';
  for (const suit of SUIT_ORDER) {
    const ofSuit = tiles.filter((t) => t.suit === suit)
      .sort((a, b) => a.n - b.n || (b.red - a.red));
    if (ofSuit.length > 0) out += SUIT[suit] + ofSuit.map(digit).join('');
  }
  return out;
}

const indicatorString = (t) => SUIT[t.suit] + digit(t);

// `flags` are the situational yaku of the quiz; see situationOf.
function toMajiang(hand, flags) {
  const melds = hand.melds.map(meldString);
  const handTiles = hand.concealed.length + 3 * melds.length;
  if (handTiles !== 13) throw new Error(`hand holds ${handTiles} tiles besides the winning tile (kongs as 3), needs 13`);
  const tsumo = hand.win.role === 'T';
  let shoupai = concealedString(hand.concealed);
  if (tsumo) shoupai += SUIT[hand.win.suit] + digit(hand.win);
  for (const m of melds) shoupai += ',' + m.text;
  // Who discarded changes only the payments of a pao, which the bank's rules do not have.
  const rongpai = tsumo ? null : SUIT[hand.win.suit] + digit(hand.win) + '=';
  return {
    shoupai,
    rongpai,
    melds,
    param: {
      zhuangfeng: hand.roundWind,
      menfeng: hand.seatWind,
      lizhi: flags.riichi,
      yifa: flags.ippatsu,
      qianggang: flags.chankan,
      lingshang: flags.rinshan,
      haidi: flags.haitei ? 1 : flags.houtei ? 2 : 0,
      tianhu: flags.tenhou ? 1 : flags.chiihou ? 2 : 0,
      baopai: hand.doraIndicators.map(indicatorString),
      // Ura-dora are turned over only for a riichi; passing them otherwise would count them.
      fubaopai: flags.riichi > 0 ? hand.uraIndicators.map(indicatorString) : null,
      changbang: 0,
      lizhibang: 0,
    },
  };
}

// What the tiles cannot show, read from the quiz's own yaku numbers. A yakuman quiz records only
// its yakuman, so of these only tenhou and chiihou are known for it.
function situationOf(record) {
  const has = (n) => record.yaku.some(([num]) => num === n);
  return {
    riichi: has(21) ? 2 : has(1) ? 1 : 0,
    bothRiichi: has(1) && has(21),
    ippatsu: has(2),
    chankan: has(3),
    rinshan: has(4),
    haitei: has(5),
    houtei: has(6),
    tenhou: has(37),
    chiihou: has(38),
  };
}

module.exports = { toMajiang, situationOf, meldString, concealedString, code };
