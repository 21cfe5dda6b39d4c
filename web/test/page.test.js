// The browser build as a phone user meets it: headless chromium with a 390 x 844 touch screen
// opens the page served from this machine, sees the main menu, taps to start a run, slides a
// finger right and left to steer (reading where the runner stands from the game), measures the
// frame pacing, hides the page (the run pauses) and shows it again, and reloads the
// page to find the stored progress as it was. The page's console carries the game's analytics,
// and a remote tuning served beside the page reaches the game.
// Screenshots go to $ZORBIT_WEB_SHOTS (default: <page folder>/shots) for a person to look at.
//
// Environment: ZORBIT_WEB_DIR, the folder with zorbit.html/.js/.wasm/.data (default
// build-web/cmake); CHROMIUM, the browser (default /usr/bin/chromium).
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { chromium } = require('playwright-core');

const pageDir = process.env.ZORBIT_WEB_DIR || path.resolve(__dirname, '../../build-web/cmake');
const shotDir = process.env.ZORBIT_WEB_SHOTS || path.join(pageDir, 'shots');
const browserPath = process.env.CHROMIUM || '/usr/bin/chromium';
const screen = { width: 390, height: 844 };
const readyTimeoutMs = 120000;
const stateTimeoutMs = 30000;
const steerTimeoutMs = 5000;

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

// Serves the page folder on 127.0.0.1 (a free port); nothing outside the folder is served.
// `extra` maps a path ("/remote-config.json") to a text served there as well.
function serve(dir, extra = {}) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (Object.prototype.hasOwnProperty.call(extra, name)) {
      response.writeHead(200, { 'Content-Type': 'application/json' }).end(extra[name]);
      return;
    }
    const file = path.join(dir, path.normalize(name).replace(/^(\.\.[/\\])+/, ''));
    if (!file.startsWith(dir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({ server, url: `http://127.0.0.1:${server.address().port}` }));
  });
}

// Sampled pixel statistics of PNG screenshots, worked out by the page itself (it decodes PNG):
// how many distinct colours one image has, and what share of pixels two images differ in.
async function compare(page, pngA, pngB) {
  return page.evaluate(async ({ a, b }) => {
    async function pixels(base64) {
      const image = new Image();
      image.src = 'data:image/png;base64,' + base64;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    }
    const first = await pixels(a);
    const second = b ? await pixels(b) : null;
    const colours = new Set();
    let differing = 0;
    let samples = 0;
    for (let y = 0; y < first.height; y += 4) {
      for (let x = 0; x < first.width; x += 4) {
        const i = (y * first.width + x) * 4;
        const d = first.data;
        colours.add(((d[i] >> 4) << 8) | ((d[i + 1] >> 4) << 4) | (d[i + 2] >> 4));
        ++samples;
        if (second) {
          const e = second.data;
          const delta = Math.max(Math.abs(d[i] - e[i]), Math.abs(d[i + 1] - e[i + 1]),
                                 Math.abs(d[i + 2] - e[i + 2]));
          if (delta > 24) ++differing;
        }
      }
    }
    return { colours: colours.size, differing: differing / samples };
  }, { a: pngA.toString('base64'), b: pngB ? pngB.toString('base64') : null });
}

async function shot(page, name) {
  const png = await page.screenshot();
  fs.writeFileSync(path.join(shotDir, name + '.png'), png);
  return png;
}

// Touches through the browser's own input pipeline, as a finger would.
class Finger {
  constructor(session) { this.session = session; }
  async down(x, y) { await this.send('touchStart', [{ x, y, id: 1 }]); }
  async move(x, y) { await this.send('touchMove', [{ x, y, id: 1 }]); }
  async up() { await this.send('touchEnd', []); }
  async send(type, touchPoints) {
    await this.session.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Resolves with the first line of the page's console that `match` accepts once `go` has been
// started (the listener is in place first, so a line printed at once is not missed), and the
// milliseconds since then; rejects after `timeoutMs` naming `what` it waited for.
function whenLine(page, match, what, go, timeoutMs) {
  return new Promise((resolve, reject) => {
    const started = Date.now();
    const onConsole = (message) => {
      const text = message.text();
      if (!match(text)) return;
      clearTimeout(timer);
      page.off('console', onConsole);
      resolve({ text, pageMs: Date.now() - started });
    };
    const timer = setTimeout(() => {
      page.off('console', onConsole);
      reject(new Error(`no ${what} within ${timeoutMs} ms`));
    }, timeoutMs);
    page.on('console', onConsole);
    go().catch(reject);
  });
}

// Opens or reloads the page and resolves when the game says its main menu takes touches: the
// start-up trace prints a line per step, and the last one names the interactive menu.
function whenMenuReady(page, go) {
  return whenLine(page, (text) => text.includes('zorbit: startup:') &&
                  text.includes('main menu interactive'), 'interactive main menu', go,
                  readyTimeoutMs);
}

// Resolves when the game's flow enters `state` (the game prints each change of state).
function whenState(page, state, go) {
  return whenLine(page, (text) => new RegExp(`^zorbit: state \\w+ -> ${state} `).test(text),
                  `state ${state}`, go, stateTimeoutMs);
}

// Resolves after the page has drawn one more frame.
function nextFrame(page) {
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
}

// The runner's sideways offset from the middle of the track, in world units (right positive).
function runnerOffset(page) {
  return page.evaluate(() => Module._zorbit_runner_offset());
}

// Slides the finger from x0 to x1 (fractions of the screen width) at height y, a step a frame,
// and resolves when the runner has moved at least `metres` the way of the slide (or rejects,
// saying where he stands and the last of the game's `states` lines).
async function slide(page, finger, x0, x1, y, metres, states) {
  const from = await runnerOffset(page);
  await finger.down(screen.width * x0, y);
  const steps = 8;
  for (let step = 1; step <= steps; ++step) {
    await nextFrame(page);
    await finger.move(screen.width * (x0 + ((x1 - x0) * step) / steps), y);
  }
  const sign = Math.sign(x1 - x0);
  try {
    await page.waitForFunction(({ from, sign, metres }) =>
      sign * (Module._zorbit_runner_offset() - from) >= metres, { from, sign, metres },
    { timeout: steerTimeoutMs });
  } catch {
    const to = await runnerOffset(page);
    throw new Error(`a slide from ${x0} to ${x1} of the screen width moved the runner from ` +
                    `${from.toFixed(3)} to ${to.toFixed(3)}, not ${metres} m that way ` +
                    `(last state change: ${states[states.length - 1]})`);
  } finally {
    // The finger stays down until the game has read its last moves: a move and the lift read
    // in the same frame count as the lift alone.
    await nextFrame(page);
    await nextFrame(page);
    await finger.up();
  }
  return { from, to: await runnerOffset(page) };
}

// The page's frame pacing over `frames` animation frames: the intervals between them, and the
// time the game's main loop spends in each of its iterations (emscripten's pre/post main loop
// hooks), in milliseconds.
function frameTimes(page, frames) {
  return page.evaluate((count) => new Promise((resolve) => {
    const intervals = [];
    const busy = [];
    let began = 0;
    Module.preMainLoop = () => { began = performance.now(); };
    Module.postMainLoop = () => { if (began) busy.push(performance.now() - began); };
    let last = 0;
    const tick = (now) => {
      if (last) intervals.push(now - last);
      last = now;
      if (intervals.length < count) {
        requestAnimationFrame(tick);
        return;
      }
      delete Module.preMainLoop;
      delete Module.postMainLoop;
      resolve({ intervals, busy });
    };
    requestAnimationFrame(tick);
  }), frames);
}

function describeTimes(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const mean = sorted.reduce((sum, v) => sum + v, 0) / sorted.length;
  return `mean ${mean.toFixed(2)}, median ${at(0.5).toFixed(2)}, p90 ${at(0.9).toFixed(2)}, ` +
    `max ${sorted[sorted.length - 1].toFixed(2)} ms over ${sorted.length}`;
}

async function storedProgress(page) {
  return page.evaluate(() => {
    const found = {};
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (/^zorbit:.*:(CURRENTLEVEL|MONEY)$/.test(key)) found[key] = localStorage.getItem(key);
    }
    return found;
  });
}

test('the page plays on a phone-sized touch screen and keeps its progress', async () => {
  assert.ok(fs.existsSync(path.join(pageDir, 'zorbit.html')), `no zorbit.html in ${pageDir}`);
  fs.mkdirSync(shotDir, { recursive: true });
  // A remote tuning beside the page, as a publisher's server would hand it out: one value of
  // the wrong kind, so the game's warning shows that the page handed the file to the game.
  const remoteConfig = JSON.stringify({ F_SPEED_MAX: 'fast' });
  const { server, url } = await serve(pageDir, { '/remote-config.json': remoteConfig });
  const browser = await chromium.launch({
    executablePath: browserPath,
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--ignore-gpu-blocklist', '--autoplay-policy=user-gesture-required'],
  });
  try {
    const context = await browser.newContext({
      viewport: screen, deviceScaleFactor: 1, isMobile: true, hasTouch: true,
    });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    const states = [];
    const analytics = [];
    const remoteWarnings = [];
    page.on('console', (message) => {
      const text = message.text();
      if (text.startsWith('zorbit: state ')) states.push(text);
      if (text.startsWith('analytics: ')) analytics.push(JSON.parse(text.slice('analytics: '.length)));
      if (text.includes("remote config: 'F_SPEED_MAX'")) remoteWarnings.push(text);
    });
    const finger = new Finger(await context.newCDPSession(page));
    const address = `${url}/zorbit.html?startup-times&arg=--seed&arg=7`;

    // The menu shows and waits for the player.
    const ready = await whenMenuReady(page, () => page.goto(address));
    console.log(`# ${ready.text}`);
    console.log(`# main menu interactive ${ready.pageMs} ms after the page was asked for`);
    // The steering hint fades in over the menu's first second: compare the menu after that.
    await sleep(1500);
    const menu = await shot(page, 'web-menu');
    await sleep(1000);
    const menuLater = await shot(page, 'web-menu-later');
    const menuLook = await compare(page, menu, menuLater);
    assert.ok(menuLook.colours > 20, `the menu looks blank (${menuLook.colours} colours)`);
    assert.ok(menuLook.differing < 0.05, `the menu changed by itself (${menuLook.differing})`);

    // A tap on the open track starts the run: the camera flies over the track, then the menu
    // goes and the runner sets off.
    const run = await whenState(page, 'Game', async () => {
      await finger.down(screen.width / 2, screen.height * 0.55);
      await sleep(80);
      await finger.up();
    });
    console.log(`# the run started ${run.pageMs} ms after the tap: ${run.text}`);
    // Analytics go to the page's console, one JSON object a line; the level's start is one.
    assert.ok(analytics.some((e) => e.kind === 'progression' && e.fields.status === 'Start'),
              `no level start among the page's analytics: ${JSON.stringify(analytics)}`);
    const running = await shot(page, 'web-run');
    const started = await compare(page, menuLater, running);
    assert.ok(started.differing > 3 * menuLook.differing + 0.02,
              `the tap did not start the run (${started.differing} of the screen changed)`);

    // A finger sliding right steers the runner right, and sliding back steers him back. The
    // page's frame pacing is measured meanwhile, over a player's steered run.
    const pacing = frameTimes(page, 120);
    const y = screen.height * 0.7;
    const right = await slide(page, finger, 0.5, 0.7, y, 0.5, states);
    await shot(page, 'web-after-drag-right');
    const left = await slide(page, finger, 0.7, 0.5, y, 0.5, states);
    await shot(page, 'web-after-drag-left');
    console.log(`# steered: runner offset ${right.from.toFixed(3)} -> ${right.to.toFixed(3)} ` +
                `-> ${left.to.toFixed(3)}`);
    const times = await pacing;
    console.log(`# frame interval during the run: ${describeTimes(times.intervals)}`);
    console.log(`# main loop work per frame: ${describeTimes(times.busy)}`);
    // The runner's speed is tuned remotely: by now the game has read the served value.
    assert.equal(remoteWarnings.length, 1,
                 `the served remote tuning did not reach the game: ${remoteWarnings}`);

    // A page the player leaves pauses the run; it goes on when the page is shown again.
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', {
        configurable: true, get: () => (h ? 'hidden' : 'visible'),
      });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    await sleep(300);
    const paused = await shot(page, 'web-paused');
    await sleep(1000);
    const stillPaused = await shot(page, 'web-paused-later');
    const pause = await compare(page, paused, stillPaused);
    assert.ok(pause.differing < 0.01, `the hidden page played on (${pause.differing})`);
    await setHidden(false);
    // On a busy machine the page's frames come slowly: look again until the picture moves, for
    // up to five seconds.
    let resume = { differing: 0 };
    for (let look = 0; look < 10 && !(resume.differing > 0.02); ++look) {
      await sleep(500);
      resume = await compare(page, stillPaused, await shot(page, 'web-resumed'));
    }
    assert.ok(resume.differing > 0.02, `the shown page stayed paused (${resume.differing})`);

    // Progress stored in the page comes back after a reload, and the game plays from it. The
    // page is hidden first, so the paused run collects no coin that would write over the seeded
    // values before the reload.
    await setHidden(true);
    await sleep(300);
    const before = await storedProgress(page);
    const prefix = Object.keys(before).length
      ? Object.keys(before)[0].replace(/(CURRENTLEVEL|MONEY)$/, '')
      : 'zorbit:/libsdl/Zorbit/Zorbit/progress.db:';
    await page.evaluate((p) => {
      localStorage.setItem(p + 'CURRENTLEVEL', 'i1');
      localStorage.setItem(p + 'MONEY', 'i4321');
    }, prefix);
    const seeded = await storedProgress(page);
    await whenMenuReady(page, () => page.reload());
    await sleep(500);
    const secondMenu = await shot(page, 'web-menu-after-reload');
    assert.deepEqual(await storedProgress(page), seeded);
    const nextLevel = await compare(page, menu, secondMenu);
    assert.ok(nextLevel.differing > 3 * menuLook.differing + 0.02,
              `the reloaded menu shows the same level (${nextLevel.differing})`);

    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    server.close();
  }
});
