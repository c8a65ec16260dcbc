// The web page in real headless Chromium, served from the build output by
// Python's http.server as `tools/run.sh web` serves it.
//
//   node page_test.mjs SITE_DIR FLIGHT_TRACE FACE_BOXES_JSON SHOTS_DIR [--test-name-pattern=...]
//
// FLIGHT_TRACE is the desktop build's flight-trace: the page's flights must
// come out the same tick for tick. FACE_BOXES_JSON is what the desktop's
// face_boxes_probe printed: where the desktop window puts each control.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {spawn, execFileSync} from 'node:child_process';
import {cpSync, mkdtempSync, readFileSync, writeFileSync, readdirSync, rmSync, mkdirSync} from 'node:fs';
import {createServer} from 'node:net';
import {tmpdir} from 'node:os';
import {join, dirname} from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const [site, flightTrace, faceBoxesFile, shots] = process.argv.slice(2).filter((a) => !a.startsWith('--'));

// The demo's landings, as the game's source holds them.
const demoSource = readFileSync(join(dirname(fileURLToPath(import.meta.url)), '../../flight/demo_landings.cpp'), 'utf8');
const demos = [...demoSource.matchAll(/\{(\d), (\d+), (\d+), "([^"]+)"\}/g)]
  .map(([, level, height, score, schedule]) => ({level: +level, height: +height, score, schedule}));

// What the name box keeps of a typed name: whole characters, seven units at most.
function kept(name) {
  let out = '';
  for (const character of name) {
    if (out.length + character.length > 7) break;
    out += character;
  }
  return out;
}

let server, origin;
const scratch = mkdtempSync(join(tmpdir(), 'vesk-web-'));

function freePort() {
  return new Promise((resolve) => {
    const probe = createServer().listen(0, '127.0.0.1', () => {
      const {port} = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

before(async () => {
  const port = await freePort();
  server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site],
                 {stdio: ['ignore', 'pipe', 'pipe']});
  origin = `http://127.0.0.1:${port}/`;
  for (let i = 0; i < 100; ++i) {
    try {
      if ((await fetch(origin)).ok) return;
    } catch (e) { /* not up yet */ }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('http.server did not come up');
});

after(() => {
  server.kill();
  rmSync(scratch, {recursive: true, force: true, maxRetries: 5});
});

// A browser of its own with a fresh profile: its own localStorage and locks.
// Its languages are navigator.languages; Japanese, unless a test asks.
async function browser(languages = 'ja') {
  const profile = mkdtempSync(join(scratch, 'profile-'));
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, `--accept-lang=${languages}`],
  });
}

async function open(chrome, {hash = '', manual = true, viewport = {width: 638, height: 517}, before} = {}) {
  const page = await chrome.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.errors = errors;
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument((manualClock) => { window.veskManualClock = manualClock; }, manual);
  if (before) await page.evaluateOnNewDocument(before);
  await page.goto(origin + hash);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true' ||
                                   document.querySelector('dialog[open]'));
  return page;
}

async function openBox(page) {
  await page.waitForSelector('dialog[open]');
  return page.evaluate(() => {
    const box = document.querySelector('dialog[open]');
    return {id: box.id, text: box.id === 'messageBox' ? veskTest.lastMessage() : '',
            icon: document.getElementById('messageIcon').className,
            score: document.getElementById('Form2_Label1_3').textContent,
            congratulation: document.getElementById('Form2_Label1_0').textContent,
            focused: document.activeElement && document.activeElement.id};
  });
}

// flight-trace's ticks and outcome for a schedule.
function trace(schedule) {
  const lines = execFileSync(flightTrace, schedule.split(' ')).toString().trim().split('\n');
  const ticks = lines.slice(1, -1).map((line) => {
    const f = line.match(/("[^"]*"|[^,]+)/g);
    return {tick: +f[0], top: Math.fround(+f[1]), fuelGauge: Math.fround(+f[5]), monitor: +f[6],
            speedGauge: Math.fround(+f[7]), status: f[8].slice(1, -1)};
  });
  const [, tick, kind, speed, score] = lines.at(-1).split(',');
  return {ticks, outcome: {tick: +tick, kind, speed, score}};
}

function presses(schedule) {
  return schedule.split(' ').filter((w) => w.includes('@')).map((w) => {
    const [button, tick] = w.split('@');
    return {button, tick: +tick};
  });
}

// The controls' centres, for clicks and taps.
async function centre(page, id) {
  const box = await (await page.$('#' + id)).boundingBox();
  return {x: box.x + box.width / 2, y: box.y + box.height / 2};
}

const inputs = {
  // Nothing pressed: the page's own autopilot flies (a replay).
  none: {async start() {}, async press() {}},
  // Space held burns: down is ON, up is OFF.
  keys: {
    async start(page) { await page.keyboard.press('Enter'); },
    async press(page, button) {
      if (button === 'on') await page.keyboard.down(' '); else await page.keyboard.up(' ');
    },
  },
  arrow: {
    async start(page) { await page.keyboard.press('NumpadEnter'); },
    async press(page, button) {
      if (button === 'on') await page.keyboard.down('ArrowUp'); else await page.keyboard.up('ArrowUp');
    },
  },
  mouse: {
    async start(page) { await page.click('#Command1'); },
    async press(page, button) { await page.click(button === 'on' ? '#Command2_0' : '#Command2_1'); },
  },
  // The pad a thumb plays with: ON held down burns, lifted stops.
  thumb: {
    async start(page) { const c = await centre(page, 'padStart'); await page.touchscreen.tap(c.x, c.y); },
    async press(page, button) {
      if (button === 'off') return page.touchscreen.touchEnd();
      const c = await centre(page, 'padBurn');
      return page.touchscreen.touchStart(c.x, c.y);
    },
  },
  touch: {
    async start(page) { const c = await centre(page, 'Command1'); await page.touchscreen.tap(c.x, c.y); },
    async press(page, button) {
      const c = await centre(page, button === 'on' ? 'Command2_0' : 'Command2_1');
      await page.touchscreen.tap(c.x, c.y);
    },
  },
};

// Flies a schedule through the page's controls, one tick of the page's
// timer at a time, and checks each tick against flight-trace. Returns the
// touchdown's first box (the tick stays pending until the boxes close).
async function flyAndCompare(page, schedule, input, {startFirst = true, beforeTick = async () => {}} = {}) {
  const expected = trace(schedule);
  const due = presses(schedule);
  const level = Number(schedule.split(' ').find((w) => /^[0-2]$/.test(w)));
  if (startFirst) {
    await page.click(`#SSOption1_${level} input`);
    await inputs[input].start(page);
  }
  for (const want of expected.ticks) {
    for (const p of due.filter((d) => d.tick === want.tick)) await inputs[input].press(page, p.button);
    await beforeTick(want.tick);
    assert.equal(await page.evaluate(() => veskTest.tick()), true, `tick ${want.tick} ran`);
    const got = await page.evaluate(() => ({face: veskTest.face(), status: veskTest.status()}));
    assert.deepEqual({tick: want.tick, top: got.face.landerTop, fuelGauge: got.face.fuel, monitor: got.face.monitor,
                      speedGauge: got.face.speed, status: got.status}, want, `tick ${want.tick} of ${schedule}`);
  }
  for (const p of due.filter((d) => d.tick === expected.outcome.tick)) await inputs[input].press(page, p.button);
  const touchdown = page.evaluate(() => veskTest.tick());
  touchdown.catch(() => {});  // awaited by the caller once the boxes are closed
  return {expected, touchdown, box: await openBox(page)};
}

function outcomeText({kind, speed}) {
  if (kind === 'landing') return `着陸成功です\r\n着陸速度は ${speed}です。`;
  if (speed === 'unmeasurable') return '着陸失敗です\r\n着陸速度は計測不能です。\r\n(着陸速度は20未満です。)';
  return `着陸失敗です\r\n着陸速度は ${speed}です。\r\n(着陸速度は20未満です。)`;
}

async function stored(page) {
  return page.evaluate(() => Object.fromEntries(Object.keys(localStorage).map((k) => [k, localStorage.getItem(k)])));
}

test('flights flown by keys, mouse and touch come out as flight-trace flies them; a record is kept across a reload', async () => {
  // The demo's best landings flown by hand: every press a click or a tap.
  const cases = [
    {input: 'keys', schedule: '--height 406 0 on@55 off@195', name: 'キー入力ABCDEFG'},
    {input: 'arrow', schedule: '--height 406 0 on@20 off@40', name: ''},
    {input: 'mouse', schedule: demos.find((d) => d.level === 1).schedule, name: 'mouse-click'},
    {input: 'touch', schedule: demos.find((d) => d.level === 2).schedule, name: '🚀🚀🚀🚀'},
  ];
  const chrome = await browser();
  try {
    for (const c of cases) {
      const page = await open(chrome, {viewport: {width: 638, height: 517, hasTouch: c.input === 'touch'}});
      const {expected, touchdown, box} = await flyAndCompare(page, c.schedule, c.input);
      assert.equal(box.text, outcomeText(expected.outcome), c.schedule);
      await page.click('#messageOk');
      if (expected.outcome.kind === 'landing') {
        // Above the level's 0: the new-record dialog, with the score the rules gave.
        const dialog = await openBox(page);
        assert.equal(dialog.id, 'Form2');
        assert.equal(dialog.score, expected.outcome.score);
        assert.equal(dialog.focused, 'Form2_Text1');
        // (On a touch screen the face, and the dialog with it, makes room for the pad.)
        if (c.input !== 'touch') assert.equal(await compareBoxes(page, 'Form2_', 'Form2_client'), 8, 'the dialog laid out as the desktop\'s');
        await page.type('#Form2_Text1', c.name);
        assert.equal(await page.$eval('#Form2_Text1', (e) => e.value), kept(c.name), 'seven units, whole characters');
        await page.click('#Form2_Command1');
      }
      await touchdown;
      assert.deepEqual(page.errors, []);
      if (expected.outcome.kind === 'landing') {
        const level = Number(c.schedule.split(' ')[2]);
        const name = kept(c.name);
        await page.reload();
        await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
        assert.equal(await page.$eval(`#Label7_${level}`, (e) => e.textContent), name);
        assert.equal(await page.$eval(`#Label8_${level}`, (e) => e.textContent), expected.outcome.score);
        // The record's flight was kept and proves it, and replays alike.
        assert.equal(await page.$eval(`#verified${level}`, (e) => e.hidden), false);
        await page.click('#replayMenuButton');
        await page.click(`#replayRecord${level}`);
        assert.match(await page.$eval('#banner', (e) => e.textContent), /記録飛行/);
        const replay = await flyAndCompare(page, c.schedule, 'none', {startFirst: false});
        assert.equal(replay.box.text, outcomeText(expected.outcome));
        await page.click('#messageOk');
        await replay.touchdown;
        assert.equal(await page.$('dialog[open]'), null, 'a replay sets no record');
      }
      await page.close();
    }
  } finally {
    await chrome.close();
  }
});

test('a #flight= link replays the flight exactly and never sets a record', async () => {
  const schedule = '--height 406 0 on@55 off@195';
  const chrome = await browser();
  try {
    const page = await open(chrome, {hash: '#flight=' + encodeURIComponent(schedule)});
    const before = await stored(page);
    assert.match(await page.$eval('#banner', (e) => e.textContent), /リンクの飛行/);
    const {expected, touchdown, box} = await flyAndCompare(page, schedule, 'none', {startFirst: false});
    assert.equal(box.text, outcomeText(expected.outcome));
    await page.click('#messageOk');
    await touchdown;
    assert.equal(await page.$('dialog[open]'), null, 'no new-record dialog');
    assert.equal(await page.$eval('#Label8_0', (e) => e.textContent), '0');
    assert.deepEqual(await stored(page), before);
    assert.deepEqual(page.errors, []);

    // A text that is no schedule is refused in words, not flown (in a
    // page of its own: one game per browser).
    await page.close();
    const bad = await open(chrome, {hash: '#flight=' + encodeURIComponent('0 on@x')});
    assert.equal((await openBox(bad)).text, 'このリンクの飛行は再生できません。');

    // Nor is one far longer than any flight, and the game plays on.
    await bad.close();
    const huge = await open(chrome, {hash: '#flight=--height%20406%200' + '%20on@1'.repeat(295000)});
    assert.equal((await openBox(huge)).text, 'このリンクの飛行は再生できません。');
    await huge.click('#messageOk');
    await huge.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await huge.keyboard.press('Enter');
    assert.equal(await huge.evaluate(() => veskTest.tick()), true, 'the game still answers');
    assert.ok(await huge.evaluate(() => veskTest.face().landerTop) > 0);
    assert.deepEqual(huge.errors, []);
  } finally {
    await chrome.close();
  }
});

test('records that fail their check value are refused with the game\'s message, and the game stops', async () => {
  const tampered = [
    {'TAV/VESK/HSL': '99'},  // a score raised by hand
    {'TAV/VESK/HSLN': 'cheat'},  // a holder renamed
    {'TAV/VESK/HSFlag': '40000000000'},  // a check value that does not fit its field
    // The same in the one entry of today's page: a score raised, no section at all.
    {'TAV/VESK': '[VESK]\nHSFlag=100094\nHSH=1\nHSHN=グ\nHSL=8\nHSLN=x\nHSM=7\nHSMN=aa\n'},
    {'TAV/VESK': 'HSFlag=0'},
  ];
  const chrome = await browser();
  try {
    for (const entries of tampered) {
      const page = await open(chrome, {before: `localStorage.clear(); Object.entries(${JSON.stringify(entries)})
        .forEach(([k, v]) => localStorage.setItem(k, v));`});
      const box = await openBox(page);
      assert.equal(box.text, 'レジストリが不正です。', JSON.stringify(entries));
      assert.match(box.icon, /critical/);
      await page.click('#messageOk');
      await page.waitForFunction(() => !document.getElementById('stopped').hidden);
      assert.match(await page.$eval('#stopped', (e) => e.textContent), /記録が正しくない/);
      assert.equal(await page.$eval('#Command1', (e) => e.disabled), true);
      await page.close();
    }
  } finally {
    await chrome.close();
  }
});

test('quitting asks first: いいえ plays on, はい saves the records and ends the game in the page', async () => {
  const chrome = await browser();
  try {
    const page = await open(chrome);
    const quit = async () => {
      await page.keyboard.down('Control');
      await page.keyboard.press('q');
      await page.keyboard.up('Control');
      const box = await openBox(page);
      assert.equal(box.text, 'ザンテオゲームを終了します。');
      assert.equal(box.focused, 'messageYes');
    };
    await quit();
    await page.click('#messageNo');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    assert.equal(await page.$eval('#stopped', (e) => e.hidden), true);
    assert.equal(await page.evaluate(() => localStorage.getItem('TAV/VESK/HSFlag')), null, 'nothing saved yet');
    await quit();
    await page.click('#messageYes');
    await page.waitForFunction(() => !document.getElementById('stopped').hidden);
    assert.match(await page.$eval('#stopped', (e) => e.textContent), /終了しました/);
    const keys = Object.keys(await stored(page)).filter((k) => k.startsWith('TAV/VESK')).sort();
    assert.deepEqual(keys, ['TAV/VESK']);
    const section = (await stored(page))['TAV/VESK'].split('\n').map((line) => line.split('=')[0]);
    assert.deepEqual(section, ['[VESK]', 'HSFlag', 'HSH', 'HSHN', 'HSL', 'HSLN', 'HSM', 'HSMN', '']);
    // What it saved passes its check at the next start.
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.equal(await page.$eval('#stopped', (e) => e.hidden), true);
  } finally {
    await chrome.close();
  }
});

test('keys, the voice switch, the demo and the about box work as on the desktop', async () => {
  const chrome = await browser();
  try {
    const page = await open(chrome);
    // 1, 2, 3 choose the level: the next flight flies at it.
    for (const [key, level] of [['2', 1], ['3', 2], ['1', 0]]) {
      await page.keyboard.press(key);
      assert.equal(await page.$eval(`#SSOption1_${level} input`, (e) => e.checked), true, key);
      await page.keyboard.press('Enter');
      await page.evaluate(() => veskTest.tick());
      assert.equal(await page.evaluate(() => veskTest.face().landerTop), trace(String(level)).ticks[0].top, key);
    }
    await page.keyboard.press('1');  // a fresh flight at the first level

    // The voice: every clip the flight starts plays while it is on, none
    // while it is off, and M's choice outlives a reload. Each flight starts
    // on a fresh page, where the voice's cadence starts as flight-trace's.
    const schedule = '--height 406 0 on@55 off@195';
    const sounds = execFileSync(flightTrace, schedule.split(' ')).toString().trim().split('\n').slice(1, -1)
      .filter((line) => line.endsWith(',1')).length;
    assert.ok(sounds > 0);
    for (const voiceOn of [true, false]) {
      await page.reload();
      await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
      assert.equal(await page.$eval('#sound', (e) => e.textContent), voiceOn ? '音声: ON' : '音声: OFF');
      const {touchdown} = await flyAndCompare(page, schedule, 'mouse');
      await page.click('#messageOk');
      if (voiceOn) {
        await openBox(page);  // a record on the fresh table
        await page.click('#Form2_Command1');
      }
      await touchdown;
      assert.equal(await page.evaluate(() => veskTest.plays()), voiceOn ? sounds : 0, `voice ${voiceOn}`);
      if (voiceOn) await page.keyboard.press('m');
    }
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');

    // R replays the last flight, Esc ends the replay.
    await page.keyboard.press('r');
    assert.equal(await page.$eval('#banner', (e) => e.hidden), true, 'no flight flown since the reload');

    // The demo, from the menu: the best landing at the chosen level.
    const demo = demos.find((d) => d.level === 0);
    await page.click('#replayMenuButton');
    await page.click('#demo');
    assert.equal(await page.$eval('#banner', (e) => e.textContent), `▶ デモ 初級 (${demo.score}点)`);
    const flown = await flyAndCompare(page, demo.schedule, 'none', {startFirst: false});
    assert.equal(flown.expected.outcome.score, demo.score);
    await page.click('#messageOk');
    await flown.touchdown;
    await page.keyboard.press('r');
    assert.equal(await page.$eval('#banner', (e) => e.hidden), true, 'a replay is not the last flight');

    // A flight of the player's own: R replays it alike, Esc ends the replay.
    const fall = await flyAndCompare(page, '--height 406 0', 'keys');
    await page.click('#messageOk');
    await fall.touchdown;
    await page.keyboard.press('r');
    assert.equal(await page.$eval('#banner', (e) => e.textContent), '▶ リプレイ中 (R)');
    for (const want of fall.expected.ticks.slice(0, 5)) {
      await page.evaluate(() => veskTest.tick());
      assert.equal(await page.evaluate(() => veskTest.face().landerTop), want.top);
    }
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#banner', (e) => e.hidden), true);
    assert.equal(await page.evaluate(() => veskTest.timerRuns()), false);
    assert.equal(await page.evaluate(() => veskTest.face().landerTop), 0, 'the player\'s flight readied');

    // The about box: 情報 opens it on its OK, the window's keys are off while
    // it is open, and Esc gives the focus back.
    await page.focus('#Command1');
    await page.$eval('#info', (info) => info.click());  // a click that leaves the focus where it was
    assert.equal((await openBox(page)).focused, 'Form3_Command1');
    await page.keyboard.press('2');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Command1');
    assert.equal(await page.$eval('#SSOption1_0 input', (e) => e.checked), true, 'no level change under the box');
    assert.deepEqual(page.errors, []);
  } finally {
    await chrome.close();
  }
});

async function exportRecords(page, dir) {
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: dir});
  await page.click('#recordsMenuButton');
  await page.click('#exportRecords');
  for (let i = 0; i < 100 && !readdirSync(dir).includes('TAV.ini'); ++i) await new Promise((r) => setTimeout(r, 50));
  return readFileSync(join(dir, 'TAV.ini'), 'utf8');
}

async function importRecords(page, file) {
  await page.click('#recordsMenuButton');
  const input = await page.$('#importFile');
  await input.uploadFile(file);
  return openBox(page);
}

test('records move out as the [VESK] section and back in; a file that does not verify changes nothing', async () => {
  const chrome = await browser();
  try {
    // A record set in the page.
    const page = await open(chrome);
    const {touchdown} = await flyAndCompare(page, '--height 406 0 on@55 off@195', 'keys');
    await page.click('#messageOk');
    await openBox(page);
    await page.type('#Form2_Text1', '月面');
    await page.click('#Form2_Command1');
    await touchdown;
    const dir = mkdtempSync(join(scratch, 'download-'));
    const text = await exportRecords(page, dir);
    assert.match(text, /^\[VESK\]\r\nHSFlag=-?\d+\r\nHSH=0\r\nHSHN=\*{6}\r\nHSL=\d+\r\nHSLN=月面\r\nHSM=0\r\nHSMN=\*{6}\r\n$/);

    // Into a browser that has none.
    const other = await browser();
    try {
      const fresh = await open(other);
      const file = join(dir, 'TAV.ini');
      assert.equal((await importRecords(fresh, file)).text, 'いまの記録を、このファイルの記録で置き換えますか？');
      await fresh.click('#messageYes');
      await fresh.waitForFunction(() => veskTest.lastMessage() === '記録を読み込みました。');
      await fresh.click('#messageOk');
      assert.equal(await fresh.$eval('#Label7_0', (e) => e.textContent), '月面');
      await fresh.reload();
      await fresh.waitForFunction(() => document.documentElement.dataset.ready === 'true');
      assert.equal(await fresh.$eval('#Label7_0', (e) => e.textContent), '月面');

      // Edited by hand: refused, and the records stay as they are.
      const before = await stored(fresh);
      const edited = join(dir, 'edited.ini');
      writeFileSync(edited, text.replace(/HSM=0/, 'HSM=90'));
      const refused = await importRecords(fresh, edited);
      assert.equal(refused.text, '記録のファイルが正しくないため、読み込みませんでした。\r\n記録は変わっていません。');
      await fresh.click('#messageOk');
      const notIni = join(dir, 'other.txt');
      writeFileSync(notIni, 'no records here\n');
      assert.match((await importRecords(fresh, notIni)).text, /読み込みませんでした/);
      await fresh.click('#messageOk');
      assert.deepEqual(await stored(fresh), before);
      assert.equal(await fresh.$eval('#Label8_1', (e) => e.textContent), '0');
    } finally {
      await other.close();
    }
  } finally {
    await chrome.close();
  }
});

// Fills the origin's storage until not one more character fits.
async function fillStorage(page) {
  return page.evaluate(() => {
    let n = 0;
    for (let size = 1 << 20; size >= 1; size >>= 1) {
      for (;;) {
        try { localStorage.setItem('filler' + n, 'x'.repeat(size)); ++n; } catch (e) { break; }
      }
    }
    // A new entry's name costs room too: the last characters go onto one.
    if (n === 0) return false;
    for (let last = localStorage.getItem('filler0'); ;) {
      try { localStorage.setItem('filler0', last += 'x'); } catch (e) { return true; }
    }
  });
}
async function emptyFiller(page) {
  await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('filler'))
    .forEach((k) => localStorage.removeItem(k)));
}
// A record flown and named; returns the touchdown and the box shown after
// the name, if any (the touchdown ends once its boxes are closed).
async function landRecord(page, schedule, name) {
  await page.bringToFront();  // clicks wait for frames, which a tab behind does not draw
  const {touchdown} = await flyAndCompare(page, schedule, 'mouse');
  await page.click('#messageOk');
  assert.equal((await openBox(page)).id, 'Form2');
  await page.type('#Form2_Text1', name);
  await page.click('#Form2_Command1');
  const box = page.waitForSelector('dialog[open]', {timeout: 0}).then(() => openBox(page));
  box.catch(() => {});
  return {touchdown, box: await Promise.race([touchdown.then(() => null), box])};
}
const records = (page) => stored(page).then((all) =>
  Object.fromEntries(Object.entries(all).filter(([k]) => k.startsWith('TAV/VESK'))));

test('a full storage never costs the records: a save is all or nothing, and the player is told', async () => {
  // A valid table as an older page kept it, one entry per key, whose new
  // check value is longer than the old.
  const legacy = {HSFlag: '100094', HSH: '1', HSHN: 'グ', HSL: '7', HSLN: 'x', HSM: '7', HSMN: 'aa'};
  const beginner = demos.find((d) => d.level === 0).schedule;
  const intermediate = demos.find((d) => d.level === 1).schedule;
  const reload = async (page) => {
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true' ||
                                     document.querySelector('dialog[open]'));
    assert.equal(await page.$('dialog[open]'), null, 'the table still verifies');
  };
  const chrome = await browser();
  try {
    const page = await open(chrome);
    await page.evaluate((entries) => Object.entries(entries)
      .forEach(([k, v]) => localStorage.setItem('TAV/VESK/' + k, v)), legacy);
    await reload(page);
    assert.equal(await page.$eval('#Label8_0', (e) => e.textContent), '7');
    const before = await records(page);

    // Full: the new record is refused whole, said so, and the old table stays.
    assert.ok(await fillStorage(page), 'the storage filled up');
    const refused = await landRecord(page, beginner, 'グaa');
    assert.equal(refused.box && refused.box.text, '記録を保存できませんでした。');
    assert.match(refused.box.icon, /critical/);
    await page.click('#messageOk');
    await refused.touchdown;
    assert.deepEqual(await records(page), before);
    await emptyFiller(page);
    await reload(page);
    assert.deepEqual([await page.$eval('#Label7_0', (e) => e.textContent),
                      await page.$eval('#Label8_0', (e) => e.textContent)], ['x', '7']);

    // With room, the table is one entry: the [VESK] section with its seven
    // keys, as the desktop's file has it; the older entries are gone.
    const saved = await landRecord(page, beginner, 'グaa');
    assert.equal(saved.box, null, 'no box');
    await saved.touchdown;
    const one = await records(page);
    assert.deepEqual(Object.keys(one), ['TAV/VESK']);
    assert.match(one['TAV/VESK'], /^\[VESK\]\nHSFlag=-?\d+\nHSH=1\nHSHN=グ\nHSL=\d+\nHSLN=グaa\nHSM=7\nHSMN=aa\n$/);

    // Full again: that one entry stays as it was.
    assert.ok(await fillStorage(page), 'the storage filled up again');
    const again = await landRecord(page, intermediate, 'ABCDEFG');
    assert.equal(again.box && again.box.text, '記録を保存できませんでした。');
    await page.click('#messageOk');
    await again.touchdown;
    assert.deepEqual(await records(page), one);
    await emptyFiller(page);
    await reload(page);
    assert.deepEqual([await page.$eval('#Label7_0', (e) => e.textContent),
                      await page.$eval('#Label7_1', (e) => e.textContent),
                      await page.$eval('#Label8_1', (e) => e.textContent)], ['グaa', 'aa', '7']);
    assert.deepEqual(page.errors, []);
  } finally {
    await chrome.close();
  }
});

test('a second tab of the game is refused in the page; the first plays on', async () => {
  const chrome = await browser();
  try {
    const first = await open(chrome);
    const second = await open(chrome);
    await second.waitForFunction(() => !document.getElementById('stopped').hidden);
    assert.match(await second.$eval('#stopped', (e) => e.textContent), /別のタブ/);
    assert.equal(await second.$eval('#Command1', (e) => e.disabled), true);
    assert.equal(await first.$eval('#stopped', (e) => e.hidden), true);
    await first.keyboard.press('Enter');
    assert.equal(await first.evaluate(() => veskTest.tick()), true);
  } finally {
    await chrome.close();
  }
});

test('without Web Locks, a second tab is refused all the same, and a tab that cannot ask overwrites no record', async () => {
  const noLocks = 'Object.defineProperty(Navigator.prototype, "locks", {get: () => undefined});';
  const chrome = await browser();
  try {
    const first = await open(chrome, {before: noLocks});
    assert.equal(await first.evaluate(() => navigator.locks), undefined);
    const second = await open(chrome, {before: noLocks});
    await second.waitForFunction(() => !document.getElementById('stopped').hidden);
    assert.match(await second.$eval('#stopped', (e) => e.textContent), /別のタブ/);
    assert.equal(await first.$eval('#stopped', (e) => e.hidden), true);
    await second.close();

    // A tab with no way to ask plays beside the first; the first's record
    // is saved, and the other's save, over a table it did not read, is
    // refused and said so.
    const blind = await open(chrome, {before: noLocks + 'window.BroadcastChannel = undefined;'});
    assert.equal(await blind.$eval('#stopped', (e) => e.hidden), true);
    const mine = await landRecord(first, '--height 406 0 on@55 off@195', 'FIRST');
    assert.equal(mine.box, null);
    await mine.touchdown;
    const saved = await records(first);
    assert.match(saved['TAV/VESK'], /HSLN=FIRST/);
    const theirs = await landRecord(blind, demos.find((d) => d.level === 1).schedule, 'BLIND');
    assert.equal(theirs.box && theirs.box.text, '記録を保存できませんでした。');
    await blind.click('#messageOk');
    await theirs.touchdown;
    assert.deepEqual(await records(first), saved, 'the first tab\'s record kept');
    await blind.reload();
    await blind.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.equal(await blind.$eval('#Label7_0', (e) => e.textContent), 'FIRST');
    assert.deepEqual([...first.errors, ...blind.errors], []);
  } finally {
    await chrome.close();
  }
});

test('the flight pauses when the tab is hidden, and P resumes it', async () => {
  const chrome = await browser();
  try {
    const page = await open(chrome);
    await page.keyboard.press('Enter');
    await page.evaluate(() => veskTest.tick());
    // Another tab in front hides this one.
    const other = await chrome.newPage();
    await other.bringToFront();
    await page.waitForFunction(() => document.hidden && !document.getElementById('notice').hidden);
    assert.equal(await page.evaluate(() => veskTest.timerRuns()), false);
    await page.bringToFront();
    assert.equal(await page.evaluate(() => veskTest.timerRuns()), false, 'stays paused until P');
    await page.keyboard.press('p');
    assert.equal(await page.evaluate(() => veskTest.timerRuns()), true);
    assert.equal(await page.$eval('#notice', (e) => e.hidden), true);
  } finally {
    await chrome.close();
  }
});

test('the page has the desktop\'s voice, G, help page and flight log, from the same session', async () => {
  const chrome = await browser();
  try {
    let page = await open(chrome);
    const said = () => page.evaluate(() => veskTest.said());
    const pressed = () => page.$eval('#Command2_0', (e) => e.getAttribute('aria-pressed'));
    await page.keyboard.press('Enter');
    await page.evaluate(() => veskTest.tick());
    // The engine's switch: said, and ON held down while it burns.
    await page.keyboard.down(' ');
    assert.equal((await said()).at(-1), 'エンジン点火');
    assert.equal(await pressed(), 'true');
    await page.keyboard.up(' ');
    assert.equal((await said()).at(-1), 'エンジン停止');
    assert.equal(await pressed(), 'false');
    // G reads every gauge by name, and the pause is said.
    await page.keyboard.press('g');
    for (const name of ['残りエネルギー ', '月面モニター ', 'スピード ']) assert.match((await said()).at(-1), new RegExp(name));
    await page.keyboard.press('p');
    assert.equal((await said()).at(-1), '一時停止 — P で再開');
    assert.equal(await page.$eval('#voice', (e) => e.textContent), '一時停止 — P で再開', 'in the live region');
    await page.keyboard.press('p');

    // A free fall to its crash goes into the flight log, kept across a reload.
    await page.evaluate(async () => {
      for (let i = 0; i < 2000 && !document.querySelector('dialog[open]'); ++i) {
        veskTest.tick();  // the touchdown's tick waits at its box; a tick while busy does nothing
        await new Promise((resolve) => setTimeout(resolve, 0));
      }
    });
    const box = await openBox(page);
    assert.match(box.text, /^着陸失敗です/);
    await page.click('#messageOk');
    await page.waitForFunction(() => !veskTest.busy());
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await page.evaluate(() => veskTest.manualClock());
    await page.click('#replayMenuButton');
    await page.click('#flightLog');
    await page.waitForSelector('#sheet[open]');
    const rows = await page.$$eval('#flights tr', (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
    assert.equal(rows.length, 2, 'a header and one flight');
    assert.deepEqual(rows[0].slice(0, 5), ['日時', 'レベル', '結果', '着陸速度', '得点']);
    assert.deepEqual(rows[1].slice(1, 3), ['初級', '着陸失敗']);
    assert.equal(rows[1][4], '-');
    await page.click('#replay0');
    await page.waitForFunction(() => !document.querySelector('dialog[open]') && !document.getElementById('banner').hidden);
    assert.match(await page.$eval('#banner', (e) => e.textContent), /^▶ 飛行ログ \d{4}-\d\d-\d\d \d\d:\d\d$/);
    await page.keyboard.press('Escape');

    // F1 is the help page, in the page's language.
    await page.keyboard.press('F1');
    await page.waitForSelector('#sheet[open]');
    assert.equal(await page.$eval('#sheetTitle', (e) => e.textContent), '遊び方');
    assert.match(await page.$eval('#sheetContent', (e) => e.textContent), /Space か ↑押している間、点火 \(ON\)/);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    assert.deepEqual(page.errors, []);
  } finally {
    await chrome.close();
  }
});

test('the accessibility tree has the gauges with names and values and a polite status region', async () => {
  const chrome = await browser();
  try {
    const page = await open(chrome);
    await page.keyboard.press('Enter');
    for (let i = 0; i < 3; ++i) await page.evaluate(() => veskTest.tick());
    const cdp = await page.createCDPSession();
    const {nodes} = await cdp.send('Accessibility.getFullAXTree');
    const property = (node, name) => (node.properties || []).find((p) => p.name === name)?.value.value;
    const gauges = Object.fromEntries(nodes.filter((n) => n.role?.value === 'progressbar')
      .map((n) => [n.name?.value, Number(n.value?.value)]));
    const expected = trace('0').ticks[2];
    assert.deepEqual(gauges, {'月面モニター': expected.monitor, '残りエネルギー': Math.round(expected.fuelGauge),
                              'スピード': Math.round(expected.speedGauge)});
    const status = nodes.filter((n) => n.role?.value === 'status');
    assert.equal(status.length, 1);
    assert.equal(status[0].name?.value, '月面基地からのメッセージ');
    assert.equal(property(status[0], 'live'), 'polite');
    const buttons = nodes.filter((n) => n.role?.value === 'button').map((n) => n.name?.value);
    for (const name of ['ON', 'OFF', 'START']) assert.ok(buttons.includes(name), name);
    const radios = nodes.filter((n) => n.role?.value === 'radio').map((n) => n.name?.value);
    assert.deepEqual(radios, ['初 級', '中 級', '上 級']);
    const rows = nodes.filter((n) => n.role?.value === 'group').map((n) => n.name?.value);
    assert.ok(rows.includes('初級 Name ****** Score 0'), rows.join('|'));

    // The live region changes only when the message does, so a screen
    // reader speaks each new one once, not every tick.
    await page.keyboard.press('1');
    await page.evaluate(() => {
      window.statusChanges = [];
      new MutationObserver(() => window.statusChanges.push(document.getElementById('Picture2').textContent))
        .observe(document.getElementById('Picture2'), {childList: true, characterData: true, subtree: true});
    });
    // The demo's landing: fast, rising, good in turn.
    const ticks = trace(demos.find((d) => d.level === 0).schedule).ticks;
    await page.click('#replayMenuButton');
    await page.click('#demo');
    for (const t of ticks) await page.evaluate(() => veskTest.tick());
    const messages = ticks.map((t) => t.status).filter((m, i, all) => m !== (i ? all[i - 1] : ' Fast! Fast!'));
    assert.ok(messages.length >= 5, `the flight changes its message (${messages.length})`);
    assert.deepEqual(await page.evaluate(() => window.statusChanges), messages);
  } finally {
    await chrome.close();
  }
});

// The page's boxes of the controls the desktop names (those with `prefix`),
// relative to `origin`, against the desktop's; returns how many were compared.
async function compareBoxes(page, prefix, origin) {
  const desktop = JSON.parse(readFileSync(faceBoxesFile, 'utf8'));
  const names = Object.keys(desktop).filter((n) => (prefix ? n.startsWith(prefix) : !/^Form\d_/.test(n)));
  const boxes = await page.evaluate((names, origin) => {
    const at = document.getElementById(origin).getBoundingClientRect();
    return Object.fromEntries(names.filter((n) => document.getElementById(n)).map((n) => {
      const r = document.getElementById(n).getBoundingClientRect();
      return [n, [r.left - at.left, r.top - at.top, r.width, r.height]];
    }));
  }, names, origin);
  for (const name of Object.keys(boxes)) assert.deepEqual(boxes[name], desktop[name], name);
  return Object.keys(boxes).length;
}

test('the page places every control where the desktop window does, and fits a phone', async () => {
  const chrome = await browser();
  try {
    const page = await open(chrome);
    const compared = await compareBoxes(page, '', 'face');
    assert.ok(compared >= 35, `compared ${compared} controls`);
    await page.click('#info');
    await openBox(page);
    assert.equal(await compareBoxes(page, 'Form3_', 'Form3_client'), 4);
    await page.keyboard.press('Escape');
    mkdirSync(shots, {recursive: true});
    await page.screenshot({path: join(shots, 'web-desktop-size.png')});

    // A phone: the face scaled as a whole to the width, proportions kept.
    await page.close();
    const phone = await open(chrome, {viewport: {width: 390, height: 844, hasTouch: true, isMobile: true}});
    const face = await phone.$eval('#face', (e) => {
      const r = e.getBoundingClientRect();
      return [r.width, r.height];
    });
    assert.ok(Math.abs(face[0] - 390) < 1, `face width ${face[0]}`);
    assert.ok(Math.abs(face[0] / face[1] - 638 / 495) < 0.01, 'proportions');
    await phone.screenshot({path: join(shots, 'web-phone-390x844.png')});
  } finally {
    await chrome.close();
  }
});

test('the page places and draws its face before the module arrives, where the desktop window puts it', async () => {
  const chrome = await browser();
  try {
    const page = await chrome.newPage();
    await page.setViewport({width: 638, height: 517});
    // The module held back until the face is checked: a slow connection.
    let held = null;
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      if (request.url().endsWith('/vesk.wasm')) held = request; else request.continue();
    });
    await page.goto(origin, {waitUntil: 'domcontentloaded'});
    await page.waitForFunction(() => performance.getEntriesByName('vesk-face-drawn').length > 0);
    assert.notEqual(held, null, 'the module was asked for');
    assert.notEqual(await page.evaluate(() => document.documentElement.dataset.ready), 'true');
    assert.ok(await compareBoxes(page, '', 'face') >= 35);
    // The play area drawn: the stars over black, the surface at the bottom.
    const sky = await page.$eval('#sky', (canvas) => {
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      const lit = (row) => {
        let n = 0;
        for (let x = 0; x < canvas.width; ++x) n += data[(row * canvas.width + x) * 4 + 0] + data[(row * canvas.width + x) * 4 + 1] > 0;
        return n;
      };
      let stars = 0;
      for (let row = 0; row < canvas.height / 2; ++row) stars += lit(row) > 0;
      return {stars, ground: lit(canvas.height - 2) / canvas.width};
    });
    assert.ok(sky.stars > 5, `rows with stars: ${sky.stars}`);
    assert.ok(sky.ground > 0.9, `surface across the bottom: ${sky.ground}`);
    await page.waitForFunction(() => !document.getElementById('loading').hidden);
    mkdirSync(shots, {recursive: true});
    await page.screenshot({path: join(shots, 'web-before-module.png')});
    held.continue();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.equal(await page.$eval('#loading', (e) => e.hidden), true);
  } finally {
    await chrome.close();
  }
});

// Every text of the page a player reads or hears, by element: its own text,
// its title and its accessible name. Run in the page; `root` a document.
function pageTexts(root) {
  const texts = {};
  for (const element of root.querySelectorAll('body [id], body [id] > span')) {
    const id = element.id || element.parentElement.id + ' ' + element.tagName;
    const own = [...element.childNodes].filter((n) => n.nodeType === 3).map((n) => n.nodeValue).join('').trim();
    if (own) texts[id + ' text'] = own;
    for (const attribute of ['title', 'aria-label']) {
      if (element.getAttribute(attribute)) texts[id + ' ' + attribute] = element.getAttribute(attribute);
    }
  }
  texts.title = root.title;
  return texts;
}

const JAPANESE = /[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]/;
// What the module or a flight sets, not the page's own words.
const LIVE = /^(HighScoreRow\d aria-label|Label[78]_\d|Picture2 text|banner|stopped|messageText|Form2_Label1_[03])/;

test('the page speaks English or Japanese as the browser asks, switches at once from its menu and keeps the choice', async () => {
  const original = await (await fetch(origin + 'index.html')).text();
  const chrome = await browser('en-US,en');
  try {
    const page = await open(chrome);
    assert.deepEqual(await page.evaluate(() => navigator.languages), ['en-US', 'en']);
    const english = await page.evaluate(pageTexts.toString() + '; pageTexts(document)');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    for (const [where, text] of Object.entries(english)) {
      if (['言語 / Language', '日本語'].includes(text)) continue;
      assert.doesNotMatch(text, JAPANESE, where);
    }
    assert.equal(english['Label1_3 text'], 'Moon monitor');
    assert.equal(english['SSOption1_0 SPAN text'], 'Easy');
    assert.equal(english.title, 'VESK — Zanteo Game');

    // Each caption and button of the face holds its English whole.
    const overflowing = await page.evaluate(() => [...document.querySelectorAll('#face .label, #face .button, .option span')]
      .filter((e) => e.textContent && e.scrollWidth > Math.ceil(e.getBoundingClientRect().width))
      .map((e) => `${e.id || e.parentElement.id}: ${e.textContent} ${e.scrollWidth} > ${e.getBoundingClientRect().width}`));
    assert.deepEqual(overflowing, []);
    mkdirSync(shots, {recursive: true});
    await page.screenshot({path: join(shots, 'web-english.png')});

    // The module's words too: the quit box and its buttons, and a banner.
    await page.click('#recordsMenuButton');
    await page.click('#quit');
    const box = await openBox(page);
    assert.equal(box.text, 'Quit Zanteo Game?');
    assert.deepEqual(await page.evaluate(() => ['messageYes', 'messageNo'].map((id) => document.getElementById(id).textContent)),
                     ['Yes', 'No']);
    await page.click('#messageNo');
    await page.click('#replayMenuButton');
    await page.click('#demo');
    const demo = demos.find((d) => d.level === 0);
    assert.equal(await page.$eval('#banner', (e) => e.textContent), `▶ Demo, Easy (${demo.score} points)`);

    // From the menu, at once: Japanese as index.html has it, the banner too.
    await page.click('#languageMenuButton');
    await page.click('#japanese');
    await page.waitForFunction(() => document.getElementById('banner').textContent.startsWith('▶ デモ'));
    assert.equal(await page.$eval('#banner', (e) => e.textContent), `▶ デモ 初級 (${demo.score}点)`);
    const japanese = await page.evaluate(pageTexts.toString() + '; pageTexts(document)');
    const written = await page.evaluate((html, source) => new Function('html', source +
      '; return pageTexts(new DOMParser().parseFromString(html, "text/html"));')(html), original, pageTexts.toString());
    const without = (texts) => Object.fromEntries(Object.entries(texts).filter(([where]) => !LIVE.test(where)));
    assert.deepEqual(without(japanese), without(written));
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'ja');
    const stored = await page.evaluate(() => Object.keys(localStorage).sort());
    assert.deepEqual(stored.filter((key) => !key.startsWith('TAV')), ['vesk/preferences/language']);
    assert.equal(await page.evaluate(() => localStorage.getItem('vesk/preferences/language')), 'ja');

    // Kept: the next visit is Japanese in an English browser.
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.equal(await page.$eval('#Label1_3', (e) => e.textContent), '月面モニター');
  } finally {
    await chrome.close();
  }
  // A language the game does not have is English; Japanese is Japanese.
  for (const [languages, expected] of [['de-DE,de', 'en'], ['ja-JP,ja', 'ja']]) {
    const other = await browser(languages);
    try {
      const page = await open(other);
      assert.equal(await page.evaluate(() => document.documentElement.lang), expected, languages);
    } finally {
      await other.close();
    }
  }
});

// Every control a thumb is offered: the menu bar, an open menu, the pad.
async function thumbControls(page) {
  return page.evaluate(() => [...document.querySelectorAll('#menubar button, .popup:not([hidden]) button, #pad button')]
    .filter((e) => e.getClientRects().length)
    .map((e) => {
      const r = e.getBoundingClientRect();
      return {id: e.id, left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height};
    }));
}

test('a thumb plays the page at phone sizes: every control in sight and 44 px, a landing flown by the pad, paused and resumed by taps', async () => {
  for (const [width, height] of [[390, 844], [844, 390]]) {
    const chrome = await browser();  // a fresh table: the landing is a record
    try {
      const page = await open(chrome, {viewport: {width, height, hasTouch: true, isMobile: true}});
      const where = `${width}x${height}`;
      const inSight = (r) => r.left >= 0 && r.top >= 0 && r.right <= width + 0.5 && r.bottom <= height + 0.5;
      const face = await page.$eval('#face', (e) => e.getBoundingClientRect().toJSON());
      assert.ok(inSight(face), `${where}: the face ${JSON.stringify(face)} in sight`);
      assert.ok(Math.abs(face.width / face.height - 638 / 495) < 0.01, `${where}: proportions`);
      // As large as the screen allows: it touches two of its sides.
      assert.ok(face.width > width - 230 || face.height > height - 50, `${where}: face ${face.width}x${face.height}`);
      const check = async (what) => {
        const controls = await thumbControls(page);
        assert.ok(controls.length >= 10, `${where} ${what}: ${controls.length} controls`);
        for (const c of controls) {
          assert.ok(inSight(c), `${where} ${what}: ${c.id} in sight ${JSON.stringify(c)}`);
          assert.ok(c.width >= 44 && c.height >= 44, `${where} ${what}: ${c.id} is ${c.width}x${c.height}`);
        }
      };
      await check('closed');
      for (const menu of ['replayMenu', 'recordsMenu', 'languageMenu']) {
        const c = await centre(page, menu + 'Button');
        await page.touchscreen.tap(c.x, c.y);
        await check(menu);
        await page.touchscreen.tap(c.x, c.y);
      }
      mkdirSync(shots, {recursive: true});
      await page.screenshot({path: join(shots, `web-phone-${where}.png`)});

      // A landing by thumb, with a pause on the pad and a tap on the play
      // area to resume.
      const tap = async (id) => {
        const c = await centre(page, id);
        await page.touchscreen.tap(c.x, c.y);
      };
      const {expected, touchdown, box} = await flyAndCompare(page, '--height 406 0 on@55 off@195', 'thumb', {
        beforeTick: async (tick) => {
          if (tick !== 30) return;
          await tap('padPause');
          assert.equal(await page.evaluate(() => veskTest.timerRuns()), false, `${where}: paused`);
          assert.equal(await page.$eval('#noticeTap', (e) => e.getClientRects().length > 0), true, 'the notice says tap');
          await page.screenshot({path: join(shots, `web-phone-${where}-paused.png`)});
          await tap('notice');
          assert.equal(await page.evaluate(() => veskTest.timerRuns()), true, `${where}: resumed by a tap`);
        },
      });
      assert.equal(box.text, outcomeText(expected.outcome));
      assert.equal(expected.outcome.kind, 'landing');
      await tap('messageOk');
      await openBox(page);
      await tap('Form2_Command1');
      await touchdown;
      assert.equal(await page.$eval('#Label8_0', (e) => e.textContent), expected.outcome.score);
      assert.deepEqual(page.errors, []);
    } finally {
      await chrome.close();
    }
  }
});

test('keys held into a box or a pause leave the engine as the keys are', async () => {
  const chrome = await browser();
  try {
    const page = await open(chrome);
    const burning = () => page.evaluate(() => veskTest.face().engineBurning);
    // Space held into the touchdown box and let go there: the next flight's
    // first Space lights the engine.
    const fall = trace('--height 406 0').outcome.tick;
    const {touchdown} = await flyAndCompare(page, `--height 406 0 on@${fall - 1}`, 'keys');
    await page.keyboard.up(' ');
    await page.click('#messageOk');
    await touchdown;
    await page.keyboard.press('Enter');
    await page.evaluate(() => veskTest.tick());
    await page.keyboard.down(' ');
    assert.equal(await burning(), true, 'the first Space after the box burns');
    await page.keyboard.up(' ');
    await page.waitForFunction(() => !veskTest.busy());
    assert.equal(await burning(), false);

    // Space held, P, Space let go, P: nothing held, nothing burns.
    await page.keyboard.down(' ');
    await page.keyboard.press('p');
    await page.keyboard.up(' ');
    await page.keyboard.press('p');
    await page.waitForFunction(() => !veskTest.busy() && !veskTest.face().engineBurning, {timeout: 2000})
      .catch(() => {});
    assert.equal(await burning(), false, 'the engine is off after the resume');
    assert.deepEqual(page.errors, []);
  } finally {
    await chrome.close();
  }
});

test('the menus are opened, walked and closed by keyboard alone; Enter on a control is that control\'s', async () => {
  const chrome = await browser();
  try {
    const page = await open(chrome);
    const focused = () => page.evaluate(() => document.activeElement.id);
    const expanded = (id) => page.$eval('#' + id + 'Button', (e) => e.getAttribute('aria-expanded'));
    await page.focus('#recordsMenuButton');
    await page.keyboard.press('Enter');
    assert.equal(await expanded('recordsMenu'), 'true');
    assert.equal(await focused(), 'exportRecords');
    assert.equal(await page.evaluate(() => veskTest.timerRuns()), false, 'Enter on a menu starts no flight');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(), 'importRecords');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(), 'quit');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(), 'exportRecords', 'round again');
    await page.keyboard.press('Escape');
    assert.equal(await expanded('recordsMenu'), 'false');
    assert.equal(await focused(), 'recordsMenuButton', 'the focus back on its button');
    // ↓ opens, → moves to the next menu, Space chooses: the demo flies.
    await page.focus('#replayMenuButton');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(), 'flightLog', 'the first item that can be chosen');
    await page.keyboard.press('ArrowRight');
    assert.equal(await expanded('recordsMenu'), 'true');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('End');
    assert.equal(await focused(), 'demo');
    await page.keyboard.press(' ');
    assert.equal(await expanded('replayMenu'), 'false');
    assert.match(await page.$eval('#banner', (e) => e.textContent), /^▶ デモ/);
    assert.equal(await focused(), 'replayMenuButton');
    // Language by keyboard.
    await page.keyboard.press('Escape');  // the demo ends (the focus is on the bar, Escape is the game's)
    await page.focus('#languageMenuButton');
    await page.keyboard.press(' ');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => veskTest.language()), 'en');
    // With nothing focused, Enter is START.
    await page.evaluate(() => document.activeElement.blur());
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => veskTest.timerRuns()), true);
    assert.deepEqual(page.errors, []);
  } finally {
    await chrome.close();
  }
});

test('bad input ends in a message and loses nothing: links, stored values, imports, a closed tab', async () => {
  const chrome = await browser();
  const dir = mkdtempSync(join(scratch, 'hostile-'));
  try {
    // A NUL in a link cuts nothing short: the link is refused.
    let page = await open(chrome, {hash: '#flight=' + encodeURIComponent('--height 406 0 on@55') + '%00' + '%20off@195'});
    assert.equal((await openBox(page)).text, 'このリンクの飛行は再生できません。');
    await page.click('#messageOk');
    await page.close();

    // A record, named in a dialog left open when the tab closes.
    page = await open(chrome);
    const {expected} = await flyAndCompare(page, '--height 406 0 on@55 off@195', 'keys');
    await page.click('#messageOk');
    await openBox(page);
    await page.type('#Form2_Text1', 'closed');
    await page.close();
    page = await open(chrome);
    assert.equal(await page.$eval('#Label7_0', (e) => e.textContent), 'closed');
    assert.equal(await page.$eval('#Label8_0', (e) => e.textContent), expected.outcome.score);
    const good = await stored(page);

    // Imports: a file with no records in it is refused (it would wipe
    // them); a good one asks first.
    const text = await exportRecords(page, dir);
    assert.match(text, /HSLN=closed/);
    for (const [name, body] of [['empty.ini', '[VESK]\r\n'], ['nothing.ini', '']]) {
      writeFileSync(join(dir, name), body);
      assert.equal((await importRecords(page, join(dir, name))).text,
                   '記録のファイルが正しくないため、読み込みませんでした。\r\n記録は変わっていません。', name);
      await page.click('#messageOk');
    }
    assert.deepEqual(await stored(page), good, 'nothing changed');
    const asked = await importRecords(page, join(dir, 'TAV.ini'));
    assert.equal(asked.text, 'いまの記録を、このファイルの記録で置き換えますか？');
    await page.click('#messageNo');
    assert.deepEqual(await stored(page), good, 'no changes nothing');

    // A link pasted into the open game: asked first during a flight.
    await page.click('#Command1');
    await page.evaluate(() => veskTest.tick());
    await page.evaluate(() => { location.hash = '#flight=' + encodeURIComponent('--height 406 0 on@55 off@195'); });
    assert.equal((await openBox(page)).text, '飛行中です。この飛行をやめて、リンクの飛行を再生しますか？');
    await page.click('#messageYes');
    await page.waitForFunction(() => !document.getElementById('banner').hidden);
    assert.match(await page.$eval('#banner', (e) => e.textContent), /リンクの飛行/);

    // The copy-link item says it copied.
    await page.keyboard.press('Escape');
    const fall = await flyAndCompare(page, '--height 406 0', 'mouse');
    await page.click('#messageOk');
    await fall.touchdown;
    await page.click('#replayMenuButton');
    await page.click('#copyLink');
    await page.waitForFunction(() => !document.getElementById('copied').hidden);
    assert.match(await page.$eval('#copied', (e) => e.textContent), /最後の飛行のリンクを/);
    assert.deepEqual(page.errors, []);
    await page.close();

    // A stored name far past anything the game writes: read as the desktop
    // reads a records file too large, and the game plays on.
    page = await open(chrome, {before: `if (!sessionStorage.done) { sessionStorage.done = 1;
      localStorage.setItem('TAV/VESK/HSLN', 'x'.repeat(1000000)); }`});
    const box = await openBox(page);
    assert.match(box.text, /^記録のファイルを読み込めませんでした。/);
    assert.match(box.text, /64 KiB/);
    await page.click('#messageOk');
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.equal(await page.$eval('#stopped', (e) => e.hidden), true);
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => veskTest.tick()), true, 'the game answers');
    assert.deepEqual(page.errors, []);
  } finally {
    await chrome.close();
  }
});

test('the site built by tools/run.sh web serves catalogue.js and an English browser sees English', async () => {
  const build = process.env.VESK_RUN_SH_BUILD;
  assert.ok(build, 'VESK_RUN_SH_BUILD names the build directory for run.sh');
  const port = await freePort();
  const root = join(dirname(fileURLToPath(import.meta.url)), '../..');
  const served = spawn('bash', ['tools/run.sh', 'web'], {cwd: root, detached: true, stdio: ['ignore', 'pipe', 'inherit'],
                                                          env: {...process.env, VESK_BUILD: build, VESK_WEB_PORT: String(port)}});
  const site = `http://127.0.0.1:${port}/`;
  try {
    let up = false;
    for (let i = 0; i < 3000 && !up && served.exitCode === null; ++i) {
      try { up = (await fetch(site)).ok; } catch (e) { await new Promise((r) => setTimeout(r, 500)); }
    }
    assert.ok(up, 'run.sh web serves the site');
    for (const file of ['catalogue.js', 'protocol.js', 'page.js', 'vesk.js', 'vesk.wasm']) {
      assert.equal((await fetch(site + file)).status, 200, file);
    }
    const chrome = await browser('en-US,en');
    try {
      const page = await chrome.newPage();
      await page.goto(site);
      await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
      assert.equal(await page.$eval('#Label1_3', (e) => e.textContent), 'Moon monitor');
      assert.equal(await page.title(), 'VESK — Zanteo Game');
    } finally {
      await chrome.close();
    }
  } finally {
    process.kill(-served.pid);
  }
});

// A copy of the site on a server of its own at localhost (a secure context,
// so the service worker runs), which the test can stop: no network at all.
async function serveCopy(dir, port) {
  const served = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', dir],
                       {stdio: 'ignore'});
  for (let i = 0; i < 100; ++i) {
    try { if ((await fetch(`http://127.0.0.1:${port}/`)).ok) return served; } catch (e) { /* not up yet */ }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('http.server did not come up');
}

async function stopServing(served) {
  if (served.exitCode !== null || served.signalCode !== null) return;
  const gone = new Promise((resolve) => served.once('exit', resolve));
  served.kill();
  await gone;
}

test('the page installs, plays a whole flight with no network, and takes a new version only at the next start', async () => {
  const copy = join(scratch, 'site-copy');
  cpSync(site, copy, {recursive: true});
  const port = await freePort();
  const url = `http://localhost:${port}/`;
  let served = await serveCopy(copy, port);
  const chrome = await browser();
  try {
    let page = await chrome.newPage();
    page.errors = [];
    page.on('pageerror', (e) => page.errors.push(e.message));
    await page.setViewport({width: 638, height: 517});
    await page.evaluateOnNewDocument(() => { window.veskManualClock = true; });
    await page.goto(url);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    const cdp = await page.createCDPSession();
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], 'Chromium would install the page');
    const manifest = await (await fetch(url + 'manifest.json')).json();
    for (const icon of manifest.icons.filter((i) => i.type === 'image/png')) {
      const png = Buffer.from(await (await fetch(url + icon.src)).arrayBuffer());
      assert.equal(png.readUInt32BE(16) + 'x' + png.readUInt32BE(20), icon.sizes, icon.src);
    }
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    const [firstCache] = await page.evaluate(() => caches.keys());
    assert.match(firstCache, /^vesk-[0-9a-f]{16}$/);

    // No network: the server gone and the browser offline. A reload plays.
    await stopServing(served);
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
    const schedule = '--height 406 0 on@55 off@195';
    const {expected, touchdown, box} = await flyAndCompare(page, schedule, 'keys');
    assert.equal(box.text, outcomeText(expected.outcome));
    await page.click('#messageOk');
    assert.equal((await openBox(page)).id, 'Form2');
    await page.click('#Form2_Command1');
    await touchdown;
    assert.equal(await page.$eval('#Label8_0', (e) => e.textContent), expected.outcome.score);
    assert.deepEqual(page.errors, []);

    // A new build on the server: found while the game runs, it waits; the
    // open tab keeps the version it started with, the next start has the new.
    writeFileSync(join(copy, 'index.html'),
                  readFileSync(join(copy, 'index.html'), 'utf8').replace('<html lang="ja">', '<html lang="ja" data-build="next">'));
    writeFileSync(join(copy, 'sw.js'),
                  readFileSync(join(copy, 'sw.js'), 'utf8').replace("const CACHE = 'vesk-", "const CACHE = 'vesk-next-"));
    served = await serveCopy(copy, port);
    await page.setOfflineMode(false);
    await page.evaluate(async () => { await (await navigator.serviceWorker.getRegistration()).update(); });
    await page.waitForFunction(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null);
    await page.click('#Command1');
    await page.evaluate(() => veskTest.tick());
    assert.equal(await page.evaluate(() => veskTest.timerRuns()), true, 'the flight runs on');
    assert.equal(await page.evaluate(() => document.documentElement.dataset.build), undefined);
    assert.deepEqual(await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return {kept: registration.active === navigator.serviceWorker.controller, caches: await caches.keys()};
    }), {kept: true, caches: [firstCache, `vesk-next-${firstCache.slice(5)}`]}, 'the old worker and its cache serve the open tab');
    // With the last tab of the old version closed, the new worker takes
    // over; the next start is the first page opened after that.
    const watcher = await chrome.newPage();
    const workers = await watcher.createCDPSession();
    const versions = new Map();
    workers.on('ServiceWorker.workerVersionUpdated', ({versions: updated}) => {
      for (const version of updated) versions.set(version.versionId, version.status);
    });
    await workers.send('ServiceWorker.enable');
    await page.close();
    for (let i = 0; i < 200; ++i) {
      const statuses = [...versions.values()];
      if (statuses.includes('activated') && statuses.filter((status) => status !== 'redundant').length === 1) break;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    page = await chrome.newPage();
    await page.goto(url);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.equal(await page.evaluate(() => document.documentElement.dataset.build), 'next');
    assert.deepEqual(await page.evaluate(() => caches.keys()), [`vesk-next-${firstCache.slice(5)}`], 'the old cache is gone');
  } finally {
    await chrome.close();
    await stopServing(served);
  }
});
