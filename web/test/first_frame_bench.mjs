// A benchmark, not a test: the site's transfer size, and the time from
// navigation to the face drawn and to the game's first frame beside a bare
// page with one canvas, all served by http.server and loaded in turn in one
// headless Chromium, each in a fresh tab with the cache off. With OTHER_SITE
// (an older build's site, say), that site is loaded in the same turns.
//
//   node first_frame_bench.mjs SITE_DIR [RUNS] [OTHER_SITE_DIR]
import {spawn} from 'node:child_process';
import {mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync, mkdirSync, statSync} from 'node:fs';
import {createServer} from 'node:net';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import puppeteer from 'puppeteer-core';

const [site, runsArg, otherSite] = process.argv.slice(2);
const runs = Number(runsArg || 15);
const scratch = mkdtempSync(join(tmpdir(), 'vesk-bench-'));

// Transfer: every file the page loads is in the site.
let raw = 0, gz = 0;
console.log('file                    raw     gzip -9');
for (const file of readdirSync(site).sort()) {
  const bytes = readFileSync(join(site, file));
  const packed = gzipSync(bytes, {level: 9}).length;
  raw += bytes.length;
  gz += packed;
  console.log(`${file.padEnd(20)} ${String(bytes.length).padStart(7)} ${String(packed).padStart(9)}`);
}
console.log(`${'total'.padEnd(20)} ${String(raw).padStart(7)} ${String(gz).padStart(9)}   (${(raw / 1024).toFixed(1)} KB, ${(gz / 1024).toFixed(1)} KB gzip'd)`);

// The bare page: one canvas, painted once.
const bare = join(scratch, 'bare');
mkdirSync(bare);
writeFileSync(join(bare, 'index.html'), `<!DOCTYPE html><html><body><canvas id="c" width="638" height="495"></canvas>
<script>const c = document.getElementById('c').getContext('2d'); c.fillStyle = '#c0ffff'; c.fillRect(0, 0, 638, 495);
requestAnimationFrame(() => performance.mark('vesk-first-frame'));</script></body></html>`);

function freePort() {
  return new Promise((resolve) => {
    const probe = createServer().listen(0, '127.0.0.1', () => {
      const {port} = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function serve(dir) {
  const port = await freePort();
  const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', dir],
                       {stdio: 'ignore'});
  const url = `http://127.0.0.1:${port}/`;
  for (let i = 0; i < 100; ++i) {
    try { if ((await fetch(url)).ok) return {server, url}; } catch (e) { /* not up yet */ }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('http.server did not come up');
}

const game = await serve(site);
const plain = await serve(bare);
const chrome = await puppeteer.launch({
  executablePath: '/usr/bin/chromium', headless: true,
  args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', `--user-data-dir=${join(scratch, 'profile')}`],
});

// Each mark's time, or nothing for a mark the page never sets (an older
// page draws nothing before the game is ready).
async function marks(url, names) {
  const page = await chrome.newPage();
  await page.setCacheEnabled(false);
  // A first visit: past the service worker the earlier loads installed.
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setBypassServiceWorker', {bypass: true});
  await page.setViewport({width: 638, height: 517});
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('vesk-first-frame').length > 0, {timeout: 30000});
  const ms = await page.evaluate((names) => names.map((name) => {
    const mark = performance.getEntriesByName(name)[0];
    return mark ? mark.startTime : null;
  }), names);
  await page.close();  // the game's tab lets its lock go for the next run
  return ms;
}

const other = otherSite ? await serve(otherSite) : null;
const rows = {'one canvas': [], 'face drawn': [], 'game ready': []};
if (other) Object.assign(rows, {'other: face': [], 'other: ready': []});
await marks(game.url, []);  // warm the browser itself, not the page's cache
for (let i = 0; i < runs; ++i) {
  rows['one canvas'].push(...await marks(plain.url, ['vesk-first-frame']));
  const [face, ready] = await marks(game.url, ['vesk-face-drawn', 'vesk-first-frame']);
  rows['face drawn'].push(face);
  rows['game ready'].push(ready);
  if (other) {
    const [otherFace, otherReady] = await marks(other.url, ['vesk-face-drawn', 'vesk-first-frame']);
    rows['other: face'].push(otherFace ?? otherReady);  // drawn only once ready
    rows['other: ready'].push(otherReady);
  }
}
const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const canvasMedian = median(rows['one canvas']);
console.log(`\ntime to first frame over ${runs} loads each (ms from navigation start; median, min, max, median / one canvas)`);
for (const [name, list] of Object.entries(rows)) {
  console.log(`${name.padEnd(13)} ${median(list).toFixed(1).padStart(7)} ${Math.min(...list).toFixed(1).padStart(7)} ` +
              `${Math.max(...list).toFixed(1).padStart(7)} ${(median(list) / canvasMedian).toFixed(2).padStart(6)}x`);
}
await chrome.close();
game.server.kill();
plain.server.kill();
if (other) other.server.kill();
rmSync(scratch, {recursive: true, force: true, maxRetries: 5});
