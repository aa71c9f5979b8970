// Plays the web build in headless Chromium: title, one practice quiz with a wrong and a right
// press, the score table, a changed setting; then a reload must bring back the record and the
// setting. Usage: node browser-test.mjs SITE_DIR OUT_DIR [CHROMIUM]
// Prints the figures (download size, load to title, frame time) as "# figure" lines.
import crypto from 'node:crypto';
import zlib from 'node:zlib';
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import puppeteer from 'puppeteer-core';

const [siteArg, out, chromium = '/usr/bin/chromium'] = process.argv.slice(2);
const site = siteArg && path.resolve(siteArg);
if (!siteArg || !out) { console.error('usage: node browser-test.mjs SITE_DIR OUT_DIR [CHROMIUM]'); process.exit(2); }
fs.mkdirSync(out, { recursive: true });

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png' };
let served = 0, servedGzip = 0;
const gzipped = new Map();
// The network cut: every request is dropped unanswered, as with no connection.
let offline = false, droppedOffline = 0;
const server = http.createServer((req, res) => {
  if (offline) { droppedOffline += 1; req.socket.destroy(); return; }
  // The same site published under a path of its own, as on a shared host.
  const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '').replace(/^published\/under\/a\/path\//, '') || 'index.html';
  const file = path.join(site, path.normalize(name));
  if (!file.startsWith(path.resolve(site)) || !fs.existsSync(file) || !fs.statSync(file).isFile()) { res.writeHead(404); res.end(); return; }
  const body = fs.readFileSync(file);
  // As a static host answers: a validator, and "not modified" for a file the browser holds.
  const tag = '"' + crypto.createHash('sha256').update(body).digest('hex').slice(0, 16) + '"';
  const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache', ETag: tag };
  if (req.headers['if-none-match'] === tag) { res.writeHead(304, headers); res.end(); return; }
  served += body.length;
  // What the same bytes weigh from a host that compresses (as most static hosts do).
  if (!gzipped.has(tag)) gzipped.set(tag, zlib.gzipSync(body, { level: 6 }).length);
  servedGzip += gzipped.get(tag);
  res.writeHead(200, headers);
  res.end(body);
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const url = `http://127.0.0.1:${server.address().port}/`;

const failures = [];
const check = (ok, what) => { console.log(`${ok ? 'ok' : 'FAILED'} - ${what}`); if (!ok) failures.push(what); };
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'rsd-chromium-'));
const browser = await puppeteer.launch({
  executablePath: chromium, headless: true, userDataDir: profile,
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--autoplay-policy=user-gesture-required'],
});
let page = await browser.newPage();
await page.setViewport({ width: 450, height: 800, deviceScaleFactor: 1, hasTouch: true });
// A share sheet that records what it is given (headless Chromium shows none).
await page.evaluateOnNewDocument(() => {
  window.rsdShared = [];
  navigator.share = (data) => { window.rsdShared.push({ text: data.text || '', url: data.url || '', files: (data.files || []).map((f) => [f.name, f.type, f.size]) }); return Promise.resolve(); };
  navigator.canShare = () => true;
  // The loudest sample SDL's audio node hands the speakers.
  window.rsdAudioPeak = 0;
  const create = AudioContext.prototype.createScriptProcessor;
  const handler = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, 'onaudioprocess');
  AudioContext.prototype.createScriptProcessor = function (...args) {
    const node = create.apply(this, args);
    Object.defineProperty(node, 'onaudioprocess', {
      configurable: true,
      get: () => handler.get.call(node),
      set: (render) => handler.set.call(node, (e) => {
        render(e);
        const d = e.outputBuffer.getChannelData(0);
        for (let i = 0; i < d.length; i += 4) window.rsdAudioPeak = Math.max(window.rsdAudioPeak, Math.abs(d[i]));
      }),
    });
    return node;
  };
});
const logs = [];
// The app's own language, which a page's first visit takes from the browser's.
const inJapanese = (p) => p.evaluateOnNewDocument(() => {
  Object.defineProperty(Navigator.prototype, 'language', { configurable: true, get: () => 'ja-JP' });
});
const listen = (p) => {
  inJapanese(p);
  p.on('console', (m) => logs.push(m.text()));
  p.on('pageerror', (e) => logs.push('page error: ' + e.message));
  p.on('response', (r) => { if (r.status() >= 400) logs.push(`HTTP ${r.status()} ${r.url()}`); });
};
listen(page);

const call = (fn, ...args) => page.evaluate((f, a) => Module.ccall(f, 'string', a.map((x) => typeof x === 'number' ? 'number' : 'string'), a), fn, args);
const num = (fn) => page.evaluate((f) => Module.ccall(f, 'number', [], []), fn);
let lastError = "";
async function until(what, test, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    try { const v = await test(); if (v) return v; } catch (e) { lastError = e.message; }
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`timed out waiting for ${what} (${lastError}); scene ${await call('rsd_scene').catch(() => '?')}\n${logs.join('\n')}`);
}
async function press(name, how = 'mouse') {
  const at = await until(`button ${name}`, () => call('rsd_locate', name));
  const [x, y] = at.split(' ').map(Number);
  if (how === 'touch') await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}
const scene = () => call('rsd_scene');
// A picture with real content: many colours, not one flat fill.
async function shot(name) {
  const file = path.join(out, name);
  const png = await page.screenshot({ path: file });
  const colours = await page.evaluate(async (b64) => {
    const img = new Image(); img.src = 'data:image/png;base64,' + b64; await img.decode();
    const c = document.createElement('canvas'); c.width = img.width; c.height = img.height;
    const g = c.getContext('2d'); g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data; const seen = new Set();
    for (let i = 0; i < d.length; i += 16) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    return seen.size;
  }, Buffer.from(png).toString('base64'));
  check(colours > 50, `${name} has real pixels (${colours} colours)`);
}

// The score table's highlight in the screenshot: the quiz's cell holds glyph pixels of the
// highlight colour (255, 196, 72) and the cell beside it, in the same row, none.
async function checkQuizCell(file) {
  const at = await call('rsd_quiz_cell');
  const canvasWidth = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().width);
  const pitch = 128 * canvasWidth / 720;  // one han column of the table
  const [x, y] = at ? at.split(' ').map(Number) : [NaN, NaN];
  const beside = x > canvasWidth / 2 ? x - pitch : x + pitch;
  const counts = await page.evaluate(async (b64, boxes) => {
    const img = new Image(); img.src = 'data:image/png;base64,' + b64; await img.decode();
    const c = document.createElement('canvas'); c.width = img.width; c.height = img.height;
    const g = c.getContext('2d'); g.drawImage(img, 0, 0);
    return boxes.map(([cx, cy, w, h]) => {
      const d = g.getImageData(Math.round(cx - w / 2), Math.round(cy - h / 2), Math.round(w), Math.round(h)).data;
      let n = 0;
      for (let i = 0; i < d.length; i += 4) {
        if (Math.abs(d[i] - 255) <= 24 && Math.abs(d[i + 1] - 196) <= 24 && Math.abs(d[i + 2] - 72) <= 24) n += 1;
      }
      return n;
    });
  }, fs.readFileSync(file).toString('base64'), [[x, y, 0.8 * pitch, 0.3 * pitch], [beside, y, 0.8 * pitch, 0.3 * pitch]]).catch(() => [0, 0]);
  check(at !== '' && counts[0] > 20 && counts[1] === 0,
    `the score table highlights the quiz's cell at ${at || 'nowhere'} (${counts[0]} highlight pixels there, ${counts[1]} in the cell beside it)`);
}

// A screen change takes 2 s, during which presses are not taken, as in the scripts.
const settle = (ms = 2200) => new Promise((r) => setTimeout(r, ms));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Answers the open practice quiz right, question by question, until its answer is shown.
async function answerPracticeQuiz() {
  await until('a question', async () => /^QUIZ_(FAN|FU|SCORE)$/.test(await scene()));
  for (let i = 0; i < 3 && /^QUIZ_(FAN|FU|SCORE)$/.test(await scene()); i += 1) {
    const before = await scene();
    await press(await until('a right answer', () => call('rsd_answer_button', 1)));
    await until(`the step after ${before}`, async () => (await scene()) !== before);
    await settle(1300);
  }
}

// A 5-question time attack from the title, every question answered right at once; with
// `hiddenMs`, the page gets no frames for that long before the fifth press, as in a hidden tab.
// Returns the stopwatch at the finish and ends back on the title.
async function timeAttackRun(hiddenMs) {
  await press('TitleCanvasButton.START_PRACTICE');
  await settle();
  await press('SelectPracticeCanvasButton.TIMEATTACK_5Q');
  await settle();
  await press('TimeAttackRuleButton.START_TIMEATTACK');
  const end = Date.now() + 150000;
  let presses = 0;
  while (Date.now() < end) {
    const s = await scene();
    if (s === 'SHOW_RECORD_TIME_ATTACK') break;
    if (s === 'SHOW_ANSWER_TIME_ATTACK') {
      await press('TimeAttackQuizButton.NEXT_QUIZ');
      await until('the next quiz', async () => (await scene()) !== s, 5).catch(() => '');
      continue;
    }
    const right = await call('rsd_answer_button', 1);
    if (!right) { await sleep(50); continue; }
    if (hiddenMs && presses === 4) {
      await page.evaluate(() => Module.pauseMainLoop());
      await sleep(hiddenMs);
      await page.evaluate(() => Module.resumeMainLoop());
    }
    await press(right);
    presses += 1;
    // A press during the last mark's flash is dropped: it is simply pressed again.
    await until('the press taken', async () => (await scene()) !== s, 2).catch(() => '');
  }
  const seconds = await num('rsd_time_attack_seconds');
  await settle(1500);
  await press('TimeAttackQuizButton.BACK_TO_TITLE');
  // Back to the title may show an interstitial first: closed as a player would.
  await sleep(1000);
  await until('the title after the run', async () => {
    const close = await call('rsd_locate', 'TestAdInterstitialClose');
    if (close) { const [x, y] = close.split(' ').map(Number); await page.mouse.click(x, y); await sleep(1000); return false; }
    return (await scene()) === 'TITLE' && await call('rsd_locate', 'TitleCanvasButton.START_PRACTICE');
  }, 30);
  await settle(1200);
  return seconds;
}

// Export and import on the record screen. The played page (`page`, on a phone) downloads its file;
// a fresh profile (a desktop window) asks before it replaces anything, then holds the same values
// and history row for row, shows them at once and keeps them over a reload; a file with one byte
// changed and a cut-off one are refused and change nothing; the desktop app's export (the
// environment's RSD_DESKTOP_EXPORT, when set) imports too. The files the native build checks
// against (tests/web/compare-headless.sh) go to OUT_DIR: web-export.txt with web-export-store.txt,
// and web-imported-desktop-store.txt with web-reexport-of-desktop.txt.
async function recordExchange() {
  const exportName = /^riichi-score-drill-\d{8}\.txt$/;
  // The finished download in `dir` (Chromium renames it from .crdownload when done).
  const downloaded = (dir) => until('the exported file', () => {
    const f = fs.readdirSync(dir).find((n) => exportName.test(n));
    return f ? path.join(dir, f) : '';
  }, 15);
  const dirs = [];
  const downloadsInto = async (p, context) => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'rsd-exchange-'));
    dirs.push(dir);
    const session = await p.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir, ...(context ? { browserContextId: context.id } : {}) });
    return dir;
  };
  const exportNow = async (dir) => {
    // A download of the same name replaces the file: the last one goes first.
    for (const n of fs.readdirSync(dir)) if (exportName.test(n)) fs.rmSync(path.join(dir, n));
    await press('RecordCanvasButton.EXCHANGE_EXPORT');
    const file = await downloaded(dir);
    await sleep(300);
    return [path.basename(file), fs.readFileSync(file)];
  };
  const pick = async (file) => {
    const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }), press('RecordCanvasButton.EXCHANGE_IMPORT')]);
    await chooser.accept([file]);
  };
  const toExchange = async (how) => {
    await press('TitleCanvasButton.RECORD', how);
    await until('the record screen', async () => (await scene()) === 'CONFIRM_RECORD');
    await settle();
    await press('RecordCanvasButton.SHOW_EXCHANGE', how);
    await until('the export and import panel', () => call('rsd_locate', 'RecordCanvasButton.EXCHANGE_EXPORT'), 5);
    await sleep(400);
  };
  const state = async () => [await call('rsd_dump_store'), await call('rsd_history')];

  // The played page, at phone size: the record screen with its two new buttons, then the panel.
  const played = page;
  let context = null;
  try {
    await press('SelectPracticeCanvasButton.BACK_TO_TITLE', 'touch');
    await until('the title on the phone', async () => (await scene()) === 'TITLE' && await call('rsd_locate', 'TitleCanvasButton.RECORD'));
    await settle(1200);
    const playedDownloads = await downloadsInto(played, null);
    await press('TitleCanvasButton.RECORD', 'touch');
    await until('the record screen on the phone', async () => (await scene()) === 'CONFIRM_RECORD');
    await settle();
    const playedTotal = await call('rsd_label', 'totalBreakdownTextComponent');
    await shot('web-exchange-record-phone.png');
    await press('RecordCanvasButton.SHOW_EXCHANGE', 'touch');
    await until('the export and import panel on the phone', () => call('rsd_locate', 'RecordCanvasButton.EXCHANGE_EXPORT'), 5);
    await sleep(400);
    const [playedStore, playedRows] = await state();
    const [name, bytes] = await exportNow(playedDownloads);
    const exportedLine = await call('rsd_label', 'exchangeMessageText');
    await shot('web-exchange-phone.png');
    const text = bytes.toString('utf8');
    const answerLines = text.split('\n').filter((l) => l.startsWith('answer\t')).length;
    const rowCount = playedRows.trim().split('\n').filter(Boolean).length;
    check(text.startsWith('riichi-score-drill-export\t') && answerLines === rowCount && rowCount > 3 && exportedLine.includes(name),
      `the played page downloads its export file (${name}, ${bytes.length} bytes, ${answerLines} answer lines for ${rowCount} history rows: "${exportedLine}")`);
    fs.writeFileSync(path.join(out, 'web-export.txt'), bytes);
    fs.writeFileSync(path.join(out, 'web-export-store.txt'), playedStore);

    // A fresh profile in a desktop-sized window.
    context = await browser.createBrowserContext();
    page = await context.newPage();
    listen(page);
    await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: 1 });
    await page.goto(url);
    await until('the title in the fresh profile', () => call('rsd_locate', 'TitleCanvasButton.START_PRACTICE'), 60);
    await settle(1500);
    const freshDownloads = await downloadsInto(page, context);
    await toExchange();
    await shot('web-exchange-desktop.png');
    const [freshStore, freshRows] = await state();
    const file = path.join(freshDownloads, 'picked-' + name);
    fs.writeFileSync(file, bytes);
    await pick(file);
    await until('the confirmation', () => call('rsd_locate', 'RecordCanvasButton.EXCHANGE_IMPORT_OK'), 10);
    await sleep(1000);
    const question = await call('rsd_label', 'exchangeConfirmText');
    await shot('web-exchange-confirm-desktop.png');
    const [waitingStore, waitingRows] = await state();
    check(waitingStore === freshStore && waitingRows === freshRows && question.includes(`解答履歴 ${rowCount}件`) && question.includes('解答履歴 0件'),
      `a good file first says what it replaces and changes nothing until the yes ("${question.replace(/\n/g, ' / ')}")`);
    const keptBefore = await page.evaluate(() => Module.rsdPersisted || 0);
    await press('RecordCanvasButton.EXCHANGE_IMPORT_OK');
    const importedLine = await until('the import', async () => {
      const line = await call('rsd_label', 'exchangeMessageText');
      return line.startsWith('読み込みました') ? line : '';
    }, 10).catch(() => '');
    const [importedStore, importedRows] = await state();
    check(importedStore === playedStore && importedRows === playedRows && importedLine !== '',
      `the fresh profile holds the played page's every value and history row after the import ("${importedLine}")`);
    const [, again] = await exportNow(freshDownloads);
    check(again.equals(bytes), `the fresh profile exports the very same file (${again.length} bytes)`);
    await press('RecordCanvasButton.CLOSE_EXCHANGE');
    await sleep(500);
    const freshTotal = await call('rsd_label', 'totalBreakdownTextComponent');
    check(freshTotal === playedTotal && freshTotal !== '(0/0)', `the record screen shows the imported record at once (${freshTotal}, played ${playedTotal})`);

    // One byte changed and a cut-off file: refused with the reason on screen, nothing changed.
    await press('RecordCanvasButton.SHOW_EXCHANGE');
    await until('the panel again', () => call('rsd_locate', 'RecordCanvasButton.EXCHANGE_EXPORT'), 5);
    const at = text.indexOf('\nanswer\t') + 8;
    const flipped = Buffer.from(bytes);
    flipped[at] = flipped[at] === 0x31 ? 0x32 : 0x31;
    const faulty = [['one byte changed', flipped], ['cut off', bytes.subarray(0, Math.floor(bytes.length / 2))]];
    for (const [what, content] of faulty) {
      const f = path.join(freshDownloads, `faulty-${faulty.findIndex(([w]) => w === what)}.txt`);
      fs.writeFileSync(f, content);
      await pick(f);
      await sleep(500);
      const refusal = await until(`the refusal of the ${what} file`, async () => {
        const line = await call('rsd_label', 'exchangeMessageText');
        return line.includes('読み込めません') ? line : '';
      }, 10).catch(() => '');
      const [s1, r1] = await state();
      const confirmShown = await call('rsd_locate', 'RecordCanvasButton.EXCHANGE_IMPORT_OK');
      check(refusal.includes('壊れています') && refusal.includes('変わっていません') && confirmShown === '' && s1 === playedStore && r1 === playedRows,
        `a ${what} file is refused and changes nothing ("${refusal.replace(/\n/g, ' / ')}")`);
    }
    await shot('web-exchange-refused-desktop.png');

    // The import is kept: a reload finds it.
    await until('the import written to IndexedDB', () => page.evaluate((n) => (Module.rsdPersisted || 0) > n, keptBefore), 10).catch(() => '');
    await page.reload();
    await until('the title after the reload', () => call('rsd_locate', 'TitleCanvasButton.RECORD'), 60);
    const [reloadStore, reloadRows] = await state();
    check(reloadStore === playedStore && reloadRows === playedRows, 'the imported record, settings and history are kept over a reload');

    // The desktop app's export imports the same way, over the record just imported.
    const desktop = process.env.RSD_DESKTOP_EXPORT;
    if (desktop && fs.existsSync(desktop)) {
      await settle(1500);
      await toExchange();
      await pick(desktop);
      await until('the confirmation of the desktop file', () => call('rsd_locate', 'RecordCanvasButton.EXCHANGE_IMPORT_OK'), 10);
      await press('RecordCanvasButton.EXCHANGE_IMPORT_OK');
      await until('the desktop import', async () => (await call('rsd_label', 'exchangeMessageText')).startsWith('読み込みました'), 10).catch(() => '');
      const [desktopStore] = await state();
      fs.writeFileSync(path.join(out, 'web-imported-desktop-store.txt'), desktopStore);
      const [, reexport] = await exportNow(freshDownloads);
      fs.writeFileSync(path.join(out, 'web-reexport-of-desktop.txt'), reexport);
      check(reexport.equals(fs.readFileSync(desktop)), `the desktop app's export imports in the page and exports back the same file (${reexport.length} bytes)`);
    }
  } finally {
    if (context) await context.close();
    page = played;
    for (const dir of dirs) fs.rmSync(dir, { recursive: true, force: true });
  }
}

// Links to a hand, in a profile of their own: "#quiz=N" opens the quiz browser on No.N, the
// address bar follows the quiz shown, the copy button copies the hand's link (with the Clipboard
// API, and without it), a second link pasted into the tab moves to its quiz (from the browser and
// from a practice quiz), and a bad number opens the title with the browser's out-of-range message.
async function quizLinkChecks() {
  const context = await browser.createBrowserContext();
  const p = await context.newPage();
  await inJapanese(p);
  p.on('console', (m) => logs.push(m.text()));
  p.on('pageerror', (e) => logs.push('page error: ' + e.message));
  const on = (fn, ...args) => p.evaluate((f, a) => Module.ccall(f, 'string', a.map(() => 'string'), a), fn, args);
  const at = async (name) => {
    const where = await until(`button ${name}`, () => on('rsd_locate', name));
    const [x, y] = where.split(' ').map(Number);
    await p.mouse.click(x, y);
  };
  // A press taken for sure on a loaded machine, where a fade can outlast its two seconds: pressed
  // again while the screen has not changed (a press during the change is dropped, never doubled).
  const leave = async (name) => {
    const before = await on('rsd_scene');
    for (let i = 0; i < 10 && (await on('rsd_scene')) === before; i += 1) {
      if (await on('rsd_locate', name)) await at(name);
      await until(`the screen after ${name}`, async () => (await on('rsd_scene')) !== before, 4).catch(() => '');
    }
    await settle();
  };
  const shownQuiz = async () => (await on('rsd_scene')) === 'QUIZ_VIEW' ? on('rsd_label', 'quizNumberText') : '';
  const outOfRange = '1〜12,175の番号を入力してください';
  try {
    // A copy that records what it is given.
    await p.evaluateOnNewDocument(() => {
      window.rsdCopied = [];
      Object.defineProperty(navigator, 'clipboard', { configurable: true, value: { writeText: (t) => { window.rsdCopied.push(t); return Promise.resolve(); } } });
    });
    await p.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
    await p.goto(url + '#quiz=1234');
    const opened = await until('No.1234 from its link', shownQuiz, 60).catch(() => '');
    await settle(1500);
    check(opened === 'No.1234', `#quiz=1234 opens the quiz browser on No.1234 ("${opened}")`);
    await p.screenshot({ path: path.join(out, 'web-quiz-link-phone.png') });
    await at('QuizViewButton.COPY_LINK');
    const copied = await until('the copied link', () => p.evaluate(() => window.rsdCopied[0]), 5).catch(() => '');
    const note = await until('the copy note', () => on('rsd_label', 'outOfRangeMessageObject'), 5).catch(() => '');
    check(copied === url + '#quiz=1234' && note.startsWith('この問題へのリンクをコピーしました'),
      `the copy button copies the hand's link ("${copied}"; "${note}")`);
    await at('QuizViewButton.NEXT_QUIZ');
    const address = await until('the address of No.1235', () => p.evaluate(() => location.hash === '#quiz=1235' ? location.hash : ''), 5).catch(() => '');
    check(address === '#quiz=1235', `the address bar follows the quiz shown (${address || p.url()})`);
    // Without the Clipboard API the page's older copy command does it.
    await p.evaluate(() => {
      Object.defineProperty(navigator, 'clipboard', { configurable: true, value: undefined });
      window.rsdCommandCopies = 0;
      document.execCommand = (what) => { if (what === 'copy') window.rsdCommandCopies += 1; return what === 'copy'; };
    });
    await at('QuizViewButton.COPY_LINK');
    const byCommand = await until('the copy by command', () => p.evaluate(() => window.rsdCommandCopies), 5).catch(() => 0);
    const noteAgain = await on('rsd_label', 'outOfRangeMessageObject');
    check(byCommand === 1 && noteAgain.endsWith('#quiz=1235'), `without the Clipboard API the link is copied all the same (${byCommand}; "${noteAgain}")`);

    // A second link pasted into the same tab: from the browser, and from a practice quiz.
    await p.evaluate(() => { location.hash = '#quiz=77'; });
    const moved = await until('No.77 after the hash changed', async () => (await shownQuiz()) === 'No.77' ? 'No.77' : '', 10).catch(shownQuiz);
    check(moved === 'No.77', `a second link in the same tab moves the browser to its quiz (${moved})`);
    await leave('QuizViewButton.BACK');
    await leave('TitleCanvasButton.START_PRACTICE');
    await leave('SelectPracticeCanvasButton.NORMAL_PRACTICE');
    await until('a practice question', async () => /^QUIZ_/.test(await on('rsd_scene')), 20);
    await p.evaluate(() => { location.hash = '#quiz=12175'; });
    const fromPractice = await until('No.12175 from practice', async () => (await shownQuiz()) === 'No.12175' ? 'No.12175' : '', 40).catch(shownQuiz);
    check(fromPractice === 'No.12175', `a link pasted during a practice quiz leaves it and opens its quiz (${fromPractice})`);

    // Bad numbers: the title, with the browser's message; from here on a desktop window (a change
    // from a mobile viewport loads the page afresh).
    await p.setViewport({ width: 1280, height: 800, deviceScaleFactor: 1 });
    for (const bad of ['#quiz=0', '#quiz=12176', '#quiz=abc', '#quiz=12x']) {
      await p.goto(url + bad);
      await p.reload();
      const message = await until(`the title for ${bad}`, async () => (await on('rsd_scene')) === 'TITLE' ? on('rsd_label', 'quizLinkMessageText') : '', 60).catch(() => '');
      check(message === outOfRange, `${bad} opens the title with the out-of-range message ("${message}")`);
    }
    await settle(1000);
    await p.screenshot({ path: path.join(out, 'web-quiz-link-bad.png') });
    await p.evaluate(() => { location.hash = '#quiz=5'; });
    const fromTitle = await until('No.5 from the title', async () => (await shownQuiz()) === 'No.5' ? 'No.5' : '', 10).catch(shownQuiz);
    check(fromTitle === 'No.5', `a link pasted on the title opens its quiz and the message goes (${fromTitle})`);
    await settle(1500);
    await p.screenshot({ path: path.join(out, 'web-quiz-link-desktop.png') });
  } finally {
    await context.close();
  }
}

try {
  const t0 = Date.now();
  await page.goto(url);
  await until('the title', () => call('rsd_locate', 'TitleCanvasButton.START_PRACTICE'), 60);
  const toTitle = Date.now() - t0;
  console.log(`# figure load_to_title_ms ${toTitle}`);
  console.log(`# figure download_bytes ${served} gzipped ${servedGzip}`);
  const firstLoad = { raw: served, gzipped: servedGzip };
  await new Promise((r) => setTimeout(r, 1200));  // the title's fade
  await shot('web-title.png');
  const hintsWithAMouse = await call('rsd_key_hints');

  // Sound as a visitor gets it: the browser holds the audio until the first touch or click; after
  // the first presses their sounds must reach the speakers.
  const audioState = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  const heldBefore = await audioState();

  // The privacy policy is the page's own text; the review link opens the project's page in a new
  // tab; the share button hands the text and a screenshot to the sheet.
  await press('TitleCanvasButton.PRIVACY_POLICY');
  const note = await until('the privacy note', () => call('rsd_locate', 'TitleCanvasButton.CLOSE_PRIVACY_POLICY'), 5).catch(() => '');
  const elsewhere = (await browser.pages()).map((p) => p.url()).filter((u) => /^https?:/.test(u) && !u.startsWith(url));
  check(note !== '' && elsewhere.length === 0, `the privacy policy shows in the page, with no tab opened (${elsewhere})`);
  await press('TitleCanvasButton.CLOSE_PRIVACY_POLICY');
  await press('TitleCanvasButton.REVIEW_BUG_REPORT');
  await settle();
  const tab = browser.waitForTarget((t) => t.type() === 'page' && /^https?:/.test(t.url()) && !t.url().startsWith(url), { timeout: 10000 });
  await press('ReviewRequestCanvasButton.REVIEW');
  const opened = await tab.then((t) => t.url(), () => '');
  check(opened.replace(/\/$/, '') === 'https://github.com/riichi-score-drill/riichi-score-drill',
    `the review link opens the project's page in a new tab (${opened})`);

  for (const p of await browser.pages()) if (p !== page) await p.close();
  await page.bringToFront();
  await press('ReviewRequestCanvasButton.BACK_TO_TITLE');
  await settle();
  await press('TitleCanvasButton.SHARE_THIS_APP');
  const shared = await until('the share sheet', () => page.evaluate(() => window.rsdShared[0]), 10).catch(() => null);
  check(shared && shared.text.length > 0 && shared.files.length === 1 && shared.files[0][1] === 'image/png' && shared.files[0][2] > 1000,
    `the share sheet gets the text and a PNG screenshot (${JSON.stringify(shared)})`);
  await settle(1000);
  // Without a share sheet (most desktop browsers) the text goes to the clipboard and the picture
  // is offered as a download.
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'rsd-downloads-'));
  const cdp = await page.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.evaluate(() => {
    delete Navigator.prototype.share;
    navigator.share = undefined;
    window.rsdCopied = [];
    Object.defineProperty(navigator, 'clipboard', { configurable: true, value: { writeText: (t) => { window.rsdCopied.push(t); return Promise.resolve(); } } });
  });
  await press('TitleCanvasButton.SHARE_THIS_APP');
  const copied = await until('the copied text', () => page.evaluate(() => window.rsdCopied[0]), 10).catch(() => '');
  const png = await until('the downloaded picture', () => {
    const f = fs.readdirSync(downloads).find((n) => n.endsWith('.png'));
    return f && fs.statSync(path.join(downloads, f)).size > 1000 ? f : '';
  }, 10).catch(() => '');
  const signature = png ? fs.readFileSync(path.join(downloads, png)).subarray(0, 8).toString('hex') : '';
  check(copied === shared?.text && signature === '89504e470d0a1a0a',
    `without a share sheet the text is copied and the picture downloaded (${png || 'no file'}, ${copied.length} characters)`);
  fs.rmSync(downloads, { recursive: true, force: true });
  await settle(1000);

  const askedBeforeARecord = await page.evaluate(() => Module.rsdStorageAsked || 0);
  await press('TitleCanvasButton.START_PRACTICE');
  await settle();
  const peak = await until('sound after the clicks', () => page.evaluate(() => window.rsdAudioPeak), 10).catch(() => 0);
  check(heldBefore !== 'running' && await audioState() === 'running' && peak > 0.01,
    `the sound starts only once the visitor has clicked (${heldBefore} before, ${await audioState()} after, peak ${peak.toFixed(3)})`);
  await press('SelectPracticeCanvasButton.NORMAL_PRACTICE');
  await settle();
  // Quizzes until one has a score table (a limit hand shows none): the first with a wrong press.
  let played = 0;
  let inTable = '';
  while (played < 6 && !inTable) {
    await until('a question', async () => (await scene()) === 'QUIZ_FAN');
    if (played === 0) {
      const wrong = await until('a wrong answer', () => call('rsd_answer_button', 0));
      await press(wrong);
      await settle(1300);
      check(await scene() === 'QUIZ_FAN', 'a wrong press leaves the question open');
    }
    for (const next of ['QUIZ_FU', 'QUIZ_SCORE', null]) {
      const before = await scene();
      await press(await until('a right answer', () => call('rsd_answer_button', 1)));
      await until(`the step after ${before}`, async () => (await scene()) !== before || (next === null && await call('rsd_locate', 'QuizCanvasButton.NEXT_QUIZ')));
      if (next && played === 0) check(await scene() === next, `a right press moves on to ${next}`);
      await settle(1300);
    }
    played += 1;
    if (played === 1) {
      await shot('web-answer.png');
      const asked = await until('the storage request', () => page.evaluate(() => Module.rsdStorageAsked && Module.rsdStorageKept ? [Module.rsdStorageAsked, Module.rsdStorageKept] : null), 5).catch(() => null);
      check(askedBeforeARecord === 0 && asked && asked[0] === 1,
        `persistent storage is asked for once the first record is kept, not before (${askedBeforeARecord} before, ${JSON.stringify(asked)} after: times asked, answer)`);
    }
    if (await until('the score table button', () => call('rsd_locate', 'QuizCanvasButton.SHOW_SCORE_VIEW'), 3).catch(() => '')) {
      await press('QuizCanvasButton.SHOW_SCORE_VIEW');
      await settle(1500);
      inTable = await scene();
      await shot('web-score-table.png');
      await checkQuizCell(path.join(out, 'web-score-table.png'));
    } else {
      await press('QuizCanvasButton.NEXT_QUIZ');
      await settle();
    }
  }
  check(inTable !== '', `the score table opens (${inTable}) after ${played} quizzes`);
  await page.keyboard.press('Escape');
  await settle();
  const afterEscape = await scene();
  check(afterEscape !== inTable && afterEscape !== '', `Escape closes the score table (${inTable} -> ${afterEscape})`);
  await press('QuizCanvasButton.BACK_TO_TITLE');
  await settle();
  await until('the title again', async () => (await scene()) === 'TITLE' && await call('rsd_locate', 'TitleCanvasButton.SETTING'));
  const quizSum = (dump) => (/^Setting_QuizSum_PrefsKey .*$/m.exec(dump) || [''])[0];
  const settingBefore = quizSum(await call('rsd_dump_store'));
  await press('TitleCanvasButton.SETTING');
  await settle();
  await press('SettingCanvasButton.SETTING_QUIZ_SUM_FOLLOWING');
  await settle(500);
  await press('SettingCanvasButton.BACK_TO_TITLE');
  await settle();
  await until('the title after the settings', async () => (await scene()) === 'TITLE' && await call('rsd_locate', 'TitleCanvasButton.RECORD'));
  await until('the store written to IndexedDB', () => page.evaluate(() => (Module.rsdPersisted || 0) > 0));
  await new Promise((r) => setTimeout(r, 500));
  const stored = await call('rsd_dump_store');
  fs.writeFileSync(path.join(out, 'web-store-before-reload.txt'), stored);
  console.log(`# figure frame_ms_mean ${(await num('rsd_frame_ms_mean')).toFixed(2)} p95 ${(await num('rsd_frame_ms_p95')).toFixed(2)} worst ${(await num('rsd_frame_ms_worst')).toFixed(2)} over ${await num('rsd_frames_drawn')} drawn frames`);

  await page.reload();
  await until('the title after the reload', () => call('rsd_locate', 'TitleCanvasButton.RECORD'), 60);
  const again = await call('rsd_dump_store');
  fs.writeFileSync(path.join(out, 'web-store-after-reload.txt'), again);
  check(again === stored && stored.length > 0, 'the reload finds every stored value again');
  check(new RegExp(`^TotalQuestionSumPrefsKey \\(int\\): ${played}$`, 'm').test(again), `the record holds the ${played} quizzes played`);
  check(quizSum(again) !== '' && quizSum(again) !== settingBefore, `the changed setting is kept (${settingBefore} -> ${quizSum(again)})`);
  // Every question of every quiz played has its first press in the history; only the first was wrong.
  const rows = (await call('rsd_history')).trim().split('\n').filter(Boolean).map((l) => l.split(' '));
  check(rows.length === 3 * played && rows.every((r, i) => r[2] === String(i % 3) && r[3] === (i === 0 ? '0' : '1')),
    `the answer history holds the ${3 * played} first presses after the reload (${rows.map((r) => r.join(' ')).join('; ')})`);
  await new Promise((r) => setTimeout(r, 1200));
  await press('TitleCanvasButton.RECORD', 'touch');
  await until('the record screen', async () => (await scene()) === 'CONFIRM_RECORD');
  await new Promise((r) => setTimeout(r, 2200));
  await shot('web-record.png');
  // A returning player is asked at start; the record screen's line says what the browser answered.
  const keptState = await page.evaluate(() => Module.rsdStorageAsked === 1 ? Module.rsdStorageKept || 0 : -1);
  const keptLine = await call('rsd_label', 'storageKeptTextComponent');
  const keptWant = { 0: '', 1: 'このブラウザーは成績を消さずに保存します', 2: '空き容量が減ると、ブラウザーが成績を消すことがあります', 3: 'このブラウザーでは、成績が消されないようにできません' }[keptState];
  check(keptState > 0 && keptLine === keptWant, `the record screen says whether the browser keeps the record (answer ${keptState}: "${keptLine}")`);

  // Installable: the manifest parses, and each icon loads at the size it names.
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    const m = await (await fetch(link.href)).json();
    const icons = await Promise.all(m.icons.map(async (i) => {
      const img = new Image();
      img.src = new URL(i.src, link.href).href;
      await img.decode();
      return [i.sizes, `${img.naturalWidth}x${img.naturalHeight}`, i.purpose];
    }));
    return { name: m.name, short: m.short_name, display: m.display, orientation: m.orientation, start: m.start_url, scope: m.scope, icons };
  }).catch((e) => ({ error: e.message }));
  check(manifest.name === '麻雀点数計算ドリル' && manifest.short && manifest.display === 'standalone' && manifest.orientation === 'portrait' &&
        manifest.start === './' && manifest.scope === './' && manifest.icons?.some(([s, , p]) => s === '512x512' && p === 'maskable') &&
        manifest.icons.every(([want, got]) => want === got),
    `the manifest parses and its icons load at their sizes (${JSON.stringify(manifest)})`);

  // Offline: the worker has kept every file; with the network cut a reload plays a quiz.
  const siteFiles = fs.readdirSync(site).filter((f) => f !== 'sw.js').map((f) => '/' + f).sort();
  const kept = await until('the offline copy', () => page.evaluate(async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    if (!reg || !reg.active || reg.active.state !== 'activated' || !navigator.serviceWorker.controller) return '';
    const name = (await caches.keys()).find((n) => n.startsWith('rsd-'));
    return name ? (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname).sort().join(' ') : '';
  }), 30).catch(() => '');
  check(kept === siteFiles.join(' '), `the service worker keeps every file of the site (${kept})`);
  offline = true;
  const servedOnline = served;
  await page.reload();
  await until('the title offline', () => call('rsd_locate', 'TitleCanvasButton.START_PRACTICE'), 60);
  await settle(1500);
  await press('TitleCanvasButton.START_PRACTICE');
  await settle();
  await press('SelectPracticeCanvasButton.NORMAL_PRACTICE');
  await settle();
  await answerPracticeQuiz();
  const offlineRows = (await call('rsd_history')).trim().split('\n').filter(Boolean).length;
  check(served === servedOnline && await scene() === 'SHOW_ANSWER' && offlineRows === 3 * played + 3,
    `with the network cut a reload plays a quiz from the offline copy (${droppedOffline} requests dropped, ${served - servedOnline} bytes served, ${offlineRows} history rows)`);
  await press('QuizCanvasButton.BACK_TO_TITLE');
  await until('the title after the offline quiz', async () => (await scene()) === 'TITLE' && await call('rsd_locate', 'TitleCanvasButton.START_PRACTICE'));
  await settle(1200);
  offline = false;

  // A hidden tab gets no frames; the stopwatch counts that time all the same.
  const visibleRun = await timeAttackRun(0);
  const hiddenRun = await timeAttackRun(6000);
  check(visibleRun > 0 && hiddenRun >= visibleRun + 5,
    `a time attack with the page 6 s without frames ends at least 5 s slower than the same run seen (${visibleRun.toFixed(2)} s, then ${hiddenRun.toFixed(2)} s)`);

  // A new version of the site installs in the background; the page says it is ready, and it
  // takes over at the next start, not under the game.
  const worker = path.join(site, 'sw.js');
  const oldWorker = fs.readFileSync(worker, 'utf8');
  const oldVersion = (/const VERSION = '([^']*)'/.exec(oldWorker) || [])[1];
  fs.writeFileSync(worker, oldWorker.replace(/const VERSION = '[^']*'/, `const VERSION = '${oldVersion}-next'`));
  await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
  const ready = await until('the new version note', () => page.evaluate(() => Module.rsdNewVersionShown || ''), 30).catch(() => '');
  const stillOld = await page.evaluate(() => caches.keys());
  await sleep(300);
  await shot('web-new-version.png');
  check(ready !== '' && stillOld.includes(`rsd-${oldVersion}`), `the page says a new version is ready ("${ready}") while it runs on the old one (${stillOld})`);
  await page.close();
  page = await browser.newPage();
  listen(page);
  await page.setViewport({ width: 450, height: 800, deviceScaleFactor: 1, hasTouch: true });
  await page.goto(url);
  await until('the title at the next start', () => call('rsd_locate', 'TitleCanvasButton.START_PRACTICE'), 60);
  const nextStart = await until('the new version in charge', async () => {
    const keys = await page.evaluate(() => caches.keys());
    return keys.length === 1 && keys[0] === `rsd-${oldVersion}-next` ? keys : '';
  }, 20).catch(async () => page.evaluate(() => caches.keys()));
  check(String(nextStart) === `rsd-${oldVersion}-next`, `the next start runs the new version (${nextStart})`);

  // A phone: a narrow, tall window at three device pixels to the CSS pixel (a mobile viewport
  // loads the page afresh). The canvas must draw at the device's pixels (crisp type) and a tap must
  // land on the button under it.
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  await until('the title on the phone', () => call('rsd_locate', 'TitleCanvasButton.START_PRACTICE'), 60);
  await settle(3000);  // the bank's count has counted up
  const canvas = await page.evaluate(() => { const c = document.getElementById('canvas'); const r = c.getBoundingClientRect(); return [c.width, r.width, r.height]; });
  check(canvas[1] <= 390 && canvas[2] <= 844 && canvas[0] >= 2.9 * canvas[1],
    `on a phone the canvas fits the window and draws at device pixels (${canvas[0]} px for ${canvas[1].toFixed(0)}×${canvas[2].toFixed(0)} CSS px)`);
  await shot('web-phone-title.png');
  // The bars above and below the 9:16 picture wear the page's own colour.
  const bar = await page.screenshot({ clip: { x: 195, y: 4, width: 1, height: 1 } });
  const [barColour, pageColour] = await page.evaluate(async (b64) => {
    const img = new Image(); img.src = 'data:image/png;base64,' + b64; await img.decode();
    const c = document.createElement('canvas'); c.width = img.width; c.height = img.height;
    const g = c.getContext('2d'); g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, 1, 1).data;
    return [`rgb(${d[0]}, ${d[1]}, ${d[2]})`, getComputedStyle(document.body).backgroundColor];
  }, Buffer.from(bar).toString('base64'));
  check(barColour === pageColour, `on a phone the letterbox bars are the page's colour (${barColour}, page ${pageColour})`);
  await press('TitleCanvasButton.START_PRACTICE', 'touch');
  await until('the practice modes on the phone', async () => (await scene()) === 'SELECT_PRACTICE');
  // A touch-only phone shows no keys until one is pressed (a keyboard plugged in).
  const hintsOnThePhone = await call('rsd_key_hints');
  await page.keyboard.press('Shift');
  const hintsAfterAKey = await until('the keys after a key press', async () => (await call('rsd_key_hints')) === '1' ? '1' : '', 5).catch(() => '0');
  check(hintsOnThePhone === '0' && hintsAfterAKey === '1',
    `a touch-only phone shows the answer keys only after a key press (before ${hintsOnThePhone}, after ${hintsAfterAKey}; the touch-emulated first page: ${hintsWithAMouse})`);

  await quizLinkChecks();

  // The first load's figures once more, in a fresh profile (nothing cached, no offline copy) and
  // with the site under a path: the download, the time to the title, and the frame times over one
  // practice quiz as at the first.
  {
    const fresh = await browser.createBrowserContext();
    const firstPage = page;
    page = await fresh.newPage();
    await page.setViewport({ width: 450, height: 800 });
    await inJapanese(page);
    page.on('console', (m) => logs.push(m.text()));
    page.on('pageerror', (e) => logs.push('page error: ' + e.message));
    // Under a path of the host's, every address the page asks for stays under that path.
    const under = url + 'published/under/a/path/';
    const outside = [];
    page.on('request', (r) => { if (!r.url().startsWith(under) && !r.url().startsWith('data:') && !r.url().startsWith('blob:')) outside.push(r.url()); });
    const [bytes, gz, t1] = [served, servedGzip, Date.now()];
    await page.goto(under);
    await until('the title in a fresh profile', () => call('rsd_locate', 'TitleCanvasButton.START_PRACTICE'), 60);
    console.log(`# figure load_to_title_ms ${Date.now() - t1} (second fresh load)`);
    const [secondBytes, secondGzip] = [served - bytes, servedGzip - gz];
    console.log(`# figure download_bytes ${secondBytes} gzipped ${secondGzip} (second fresh load)`);
    await settle(1200);
    await press('TitleCanvasButton.START_PRACTICE');
    await settle();
    await press('SelectPracticeCanvasButton.NORMAL_PRACTICE');
    await settle();
    // The three questions answered right, a press again where a loaded machine lost one: only the
    // frame times count here.
    await until('a question', async () => /^QUIZ_(FAN|FU|SCORE)$/.test(await scene()));
    for (let i = 0; i < 6 && /^QUIZ_(FAN|FU|SCORE)$/.test(await scene()); i += 1) {
      const before = await scene();
      await press(await until('a right answer', () => call('rsd_answer_button', 1)));
      await until(`the step after ${before}`, async () => (await scene()) !== before, 8).catch(() => {});
      await settle(1300);
    }
    console.log(`# figure frame_ms_mean ${(await num('rsd_frame_ms_mean')).toFixed(2)} p95 ${(await num('rsd_frame_ms_p95')).toFixed(2)} worst ${(await num('rsd_frame_ms_worst')).toFixed(2)} over ${await num('rsd_frames_drawn')} drawn frames (second fresh load)`);
    // The download's budget: what a first visit has transferred by the title, from a host that
    // compresses.
    const budget = 2000000;
    check(firstLoad.gzipped < budget && secondGzip < budget,
      `a first visit transfers less than ${budget} bytes gzipped by the title (${firstLoad.gzipped}, then ${secondGzip}; ${firstLoad.raw} and ${secondBytes} raw)`);
    check(outside.length === 0, `published under a path, the page asks for nothing outside it (${outside.join(' ') || 'nothing'})`);
    page = firstPage;
    await fresh.close();
  }

  // A browser that refuses IndexedDB (a private window, blocked storage): the game still starts,
  // and the page says that this visit keeps nothing.
  const refused = await browser.createBrowserContext();
  const blocked = await refused.newPage();
  await inJapanese(blocked);
  await blocked.setViewport({ width: 450, height: 800 });
  await blocked.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'indexedDB', { configurable: true, get: () => ({ open() { throw new DOMException('storage blocked', 'SecurityError'); } }) });
  });
  await blocked.goto(url);
  await until('the title without IndexedDB', () => blocked.evaluate(() => Module.ccall('rsd_locate', 'string', ['string'], ['TitleCanvasButton.START_PRACTICE'])), 60);
  const notice = await until('the storage notice', () => blocked.evaluate(() => {
    const box = document.getElementById('notice');
    return box.classList.contains('shown') && getComputedStyle(box).display !== 'none' ? box.textContent : '';
  }), 10).catch(() => '');
  check(notice.includes('保存できません'), `without IndexedDB the game starts and the page says nothing is kept ("${notice}")`);
  const titleNotice = await until('the title notice', () => blocked.evaluate(() => Module.ccall('rsd_label', 'string', ['string'], ['StoreNoticeDetail'])), 10).catch(() => '');
  check(titleNotice === 'この回の成績と設定は保存されません', `without IndexedDB the title says so in the game's own notice ("${titleNotice}")`);
  await new Promise((r) => setTimeout(r, 500));  // the loading cover's fade
  await blocked.screenshot({ path: path.join(out, 'web-no-storage.png') });
  // This page has no touch emulation, so no finger for a main pointer: the keys show from the start.
  const hintsOnADesktop = await blocked.evaluate(() => Module.ccall('rsd_key_hints', 'string', [], []));
  check(hintsOnADesktop === '1', `without a touch screen the answer buttons show their keys from the start (${hintsOnADesktop})`);
  await refused.close();

  // An English browser's first visit: the page and the game in English, graded and kept alike.
  const english = await browser.createBrowserContext();
  const japanesePage = page;
  page = await english.newPage();
  page.on('console', (m) => logs.push(m.text()));
  page.on('pageerror', (e) => logs.push('page error: ' + e.message));
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(Navigator.prototype, 'language', { configurable: true, get: () => 'en-US' });
  });
  await page.setViewport({ width: 450, height: 800, deviceScaleFactor: 1, hasTouch: true });
  await page.goto(url);
  await until('the English title', () => call('rsd_locate', 'TitleCanvasButton.START_PRACTICE'), 60);
  const japaneseText = /[\u3040-\u30ff\u4e00-\u9fff\uff00-\uffef]/;
  const pageLang = await page.evaluate(() => document.documentElement.lang);
  const loadingLine = await page.evaluate(() => document.getElementById('status').textContent);
  check(pageLang === 'en' && !japaneseText.test(loadingLine),
    `an English browser's first visit shows the page in English (lang ${pageLang}, "${loadingLine}")`);
  await settle(1200);
  await press('TitleCanvasButton.START_PRACTICE');
  await settle();
  await press('SelectPracticeCanvasButton.NORMAL_PRACTICE');
  await settle();
  await answerPracticeQuiz();
  const verdictEn = await call('rsd_label', 'quizVerdictText');
  const scoreEn = await call('rsd_label', 'scoreTextComponent');
  check(verdictEn !== '' && !japaneseText.test(verdictEn + scoreEn),
    `an English quiz ends in English ("${verdictEn}", "${scoreEn}")`);
  const englishRows = (await call('rsd_history')).trim().split('\n').filter(Boolean);
  check(englishRows.length === 3 && englishRows.every((r) => r.endsWith(' 1')),
    `the English quiz's three right first presses are kept as in Japanese (${englishRows.join('; ')})`);
  await shot('web-english-answer.png');
  page = japanesePage;
  await english.close();

  await recordExchange();
} catch (e) {
  check(false, e.message);
  await page.screenshot({ path: path.join(out, 'web-failure.png') }).catch(() => {});
} finally {
  fs.writeFileSync(path.join(out, 'web-console.txt'), logs.join('\n') + '\n');
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
process.exit(failures.length ? 1 : 0);
