// The browser build as a phone user meets it: headless chromium with a 390 x 844 touch screen
// opens the page served from this machine, sees the main menu, taps to start a run, drags a
// finger sideways to steer, hides the page (the run pauses) and shows it again, and reloads the
// page to find the stored progress as it was.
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

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

// Serves the page folder on 127.0.0.1 (a free port); nothing outside the folder is served.
function serve(dir) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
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

// Opens or reloads the page and resolves when the game says its main menu takes touches.
function whenMenuReady(page, go) {
  return new Promise((resolve, reject) => {
    const started = Date.now();
    const timer = setTimeout(() => reject(new Error('no interactive main menu in time')), readyTimeoutMs);
    const onConsole = (message) => {
      const text = message.text();
      // The start-up trace prints a line per step; the last one names the interactive menu.
      if (!text.includes('zorbit: startup:') || !text.includes('main menu interactive')) return;
      clearTimeout(timer);
      page.off('console', onConsole);
      resolve({ text, pageMs: Date.now() - started });
    };
    page.on('console', onConsole);
    go().catch(reject);
  });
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
  const { server, url } = await serve(pageDir);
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

    // A tap on the open track starts the run: the menu goes and the runner sets off.
    await finger.down(screen.width / 2, screen.height * 0.55);
    await sleep(80);
    await finger.up();
    await sleep(1500);
    const running = await shot(page, 'web-run');
    const started = await compare(page, menuLater, running);
    assert.ok(started.differing > 3 * menuLook.differing + 0.02,
              `the tap did not start the run (${started.differing} of the screen changed)`);

    // A drag steers the runner sideways.
    const y = screen.height * 0.7;
    await finger.down(screen.width * 0.5, y);
    const beforeDrag = await shot(page, 'web-before-drag');
    for (let step = 1; step <= 10; ++step) {
      await finger.move(screen.width * (0.5 + 0.035 * step), y);
      await sleep(30);
    }
    const afterDrag = await shot(page, 'web-after-drag');
    await finger.up();
    const steered = await compare(page, beforeDrag, afterDrag);
    assert.ok(steered.differing > 0.02, `the drag changed nothing (${steered.differing})`);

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
    await setHidden(false);
    await sleep(1000);
    const resumed = await shot(page, 'web-resumed');
    const pause = await compare(page, paused, stillPaused);
    const resume = await compare(page, stillPaused, resumed);
    assert.ok(pause.differing < 0.01, `the hidden page played on (${pause.differing})`);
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
