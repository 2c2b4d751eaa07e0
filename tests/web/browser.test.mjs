// The web build played in Debian's Chromium, headless, as a phone held sideways: the page reaches
// the home screen, a level is played with fingers on the on-screen controls, progress outlives a
// reload, and the page's frame rate is measured. Needs VELBRIN_WEB_SITE (the built site folder).
import { test, before, after, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const site = process.env.VELBRIN_WEB_SITE || path.join(root, 'build-web/game/site');
const shots = process.env.VELBRIN_WEB_SCREENSHOTS || path.join(root, 'build-web/screenshots');
const phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
// Headless Chromium has no GPU: SwiftShader fills WebGL's pixels on the CPU, nine times as many at
// scale 3. Frame rates are measured at scale 1, where they show the game's own work per frame.
const phoneAtScale1 = { ...phone, deviceScaleFactor: 1 };
const phoneAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36';

let server, browser, profile, base;

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function waitForServer(url) {
  for (let i = 0; i < 100; i++) {
    try {
      if ((await fetch(url)).ok) return;
    } catch { /* not up yet */ }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('the web server did not start at ' + url);
}

function chromiumPath() {
  if (process.env.VELBRIN_CHROMIUM) return process.env.VELBRIN_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

before(async () => {
  const port = await freePort();
  server = spawn('python3', [path.join(root, 'web/serve.py'), '--port', String(port), '--directory', site], { stdio: 'ignore' });
  base = `http://127.0.0.1:${port}/`;
  await waitForServer(base);
  profile = mkdtempSync(path.join(tmpdir(), 'velbrin-chromium-'));
  mkdirSync(shots, { recursive: true });
  const args = ['--headless=new', '--disable-gpu', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses to start as root otherwise
  browser = await puppeteer.launch({ executablePath: chromiumPath(), args, userDataDir: profile, protocolTimeout: 60000 });
});

after(async () => {
  await browser?.close();
  server?.kill();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

// A test's pages are closed when it ends, passed or not: an open one would keep the game's tab
// lock and leave the next test's page waiting.
const openPages = new Set();
afterEach(async () => {
  for (const page of openPages) await page.close().catch(() => {});
  openPages.clear();
});

async function openPhonePage(query = '', { viewport = phone, insets = null } = {}) {
  const page = await browser.newPage();
  openPages.add(page);
  await page.emulate({ viewport, userAgent: phoneAgent });
  if (insets) (await page.createCDPSession()).send('Emulation.setSafeAreaInsetsOverride', { insets });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const warnings = [];
  page.on('console', (m) => {
    if (m.type() === 'error' && !/WebGL|Failed to load resource/.test(m.text())) errors.push(m.text());
    if (m.type() === 'warn') warnings.push(m.text());
  });
  await page.goto(base + query, { waitUntil: 'load' });
  return { page, errors, warnings };
}

const report = (page) => page.evaluate(() => (typeof Module !== 'undefined' && Module.report ? Module.report() : null)).catch(() => null);

async function waitFor(page, what, check, seconds, everyMs = 250) {
  const until = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < until) {
    last = await report(page);
    if (last && check(last)) return last;
    await new Promise((r) => setTimeout(r, everyMs));
  }
  throw new Error(`${what} not seen in ${seconds} s; last report ${JSON.stringify(last)}`);
}

// Where a control of the level's interface is on the page: the interface is laid out on a
// 1920 x 1080 reference scaled halfway (in log space) between matching width and height.
function controlAt(anchorX, x, y) {
  const scale = Math.sqrt((phone.width / 1920) * (phone.height / 1080));
  const width = phone.width / scale;
  return { x: (anchorX * width + x) * scale, y: phone.height - y * scale };
}
// The same for a control anchored at the top of the screen (y measured down from it).
function topControlAt(anchorX, x, y) {
  const scale = Math.sqrt((phone.width / 1920) * (phone.height / 1080));
  const width = phone.width / scale;
  return { x: (anchorX * width + x) * scale, y: y * scale };
}
const controls = {
  joystick: controlAt(0, 230, 230),
  jump: controlAt(1, -200, 190),
  sword: controlAt(1, -430, 150),
  shuriken: controlAt(1, -330, 380),
};

// Several fingers at once through the DevTools touch events.
class Fingers {
  constructor(session) { this.session = session; this.down_ = new Map(); }
  points() { return [...this.down_.entries()].map(([id, p]) => ({ x: p.x, y: p.y, id })); }
  async press(id, p) { this.down_.set(id, p); await this.session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: this.points() }); }
  async move(id, p) { this.down_.set(id, p); await this.session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: this.points() }); }
  async lift(id) {
    this.down_.delete(id);
    if (this.down_.size) await this.session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: this.points() });
    else await this.session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
}
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

async function frameRate(page, seconds) {
  const samples = [];
  for (let i = 0; i < seconds; i++) {
    await pause(1000);
    samples.push(await page.evaluate(() => Module.velbrinFps));
  }
  return samples.reduce((a, b) => a + b, 0) / samples.length;
}

test('the page fills the phone screen, loads with its bar and reaches the home screen', async () => {
  const { page, errors } = await openPhonePage();
  const home = await waitFor(page, 'the home screen', (r) => r.scene === 'Home', 90);
  const layout = await page.evaluate(() => ({
    canvas: [Module.canvas.width, Module.canvas.height],
    loadingShown: getComputedStyle(document.getElementById('loading')).display !== 'none',
  }));
  // Drawn at device pixels: three to a CSS pixel on this phone.
  assert.deepEqual(layout.canvas, [phone.width * phone.deviceScaleFactor, phone.height * phone.deviceScaleFactor]);
  assert.equal(layout.loadingShown, false);
  assert.equal(home.errors, 0);
  // The first tap asks for full screen and lets the audio start.
  await page.touchscreen.tap(phone.width / 2, 20);
  await pause(500);
  const afterTap = await page.evaluate(() => ({
    fullscreen: !!document.fullscreenElement,
    audio: Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none',
  }));
  assert.equal(afterTap.fullscreen, true);
  assert.equal(afterTap.audio, 'running');
  await page.screenshot({ path: path.join(shots, 'home.png') });
  assert.deepEqual(errors, []);
  await page.close();
});

test('fingers on the joystick and buttons play level 1', async () => {
  const { page, errors } = await openPhonePage('?level=9', { viewport: phoneAtScale1 });
  // The controls show once the level's title has gone and the hero has landed.
  const start = await waitFor(page, 'level 1 ready to play', (r) => r.scene === 'Map1_Level1' && r.hero_alive && r.game_time > 6, 60);
  const fingers = new Fingers(await page.createCDPSession());
  const { joystick, jump, sword, shuriken } = controls;
  const right = { x: joystick.x + 45, y: joystick.y };

  // One finger holds the joystick right while the others press the buttons.
  await fingers.press(1, joystick);
  await fingers.move(1, right);
  const running = await waitFor(page, 'the hero running right to the first wall', (r) => r.hero_x > start.hero_x + 8, 10);
  await fingers.press(2, jump);
  const jumping = await waitFor(page, 'a jump over the wall', (r) => r.hero_y > running.hero_y + 1, 5);
  await fingers.lift(2);
  // Over the wall lies a pack of shurikens; the joystick is let go before the gap after it.
  const over = await waitFor(page, 'the hero past the wall at the shurikens', (r) => r.hero_alive && r.hero_x > 5.8, 10, 20);
  assert.ok(over.hero_x > jumping.hero_x, 'the hero kept running while the other finger jumped');
  // Back left, away from the gap, to fight and throw there.
  await fingers.move(1, { x: joystick.x - 45, y: joystick.y });
  await waitFor(page, 'the hero back on the floor before the gap', (r) => r.hero_alive && r.hero_x < 4.5 && Math.abs(r.hero_y - running.hero_y) < 0.2, 5, 20);
  await fingers.lift(1);
  await waitFor(page, 'the shurikens picked up', (r) => r.ammo > 0, 5);

  await fingers.press(2, sword);
  await pause(100);
  await fingers.lift(2);
  await pause(400);
  await page.screenshot({ path: path.join(shots, 'level.png') });

  const beforeThrow = await report(page);
  await fingers.press(3, shuriken);
  await pause(100);
  await fingers.lift(3);
  const thrown = await waitFor(page, 'a shuriken thrown', (r) => r.hero_alive && r.ammo === beforeThrow.ammo - 1, 5);

  const fps = await frameRate(page, 5);
  console.log(`level 1: ${fps.toFixed(1)} frames a second`);
  assert.ok(fps >= 50, `level 1 ran at ${fps.toFixed(1)} frames a second`);
  assert.equal(thrown.errors, 0);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a second tab waits for the first and plays on its progress, which a reload keeps', async () => {
  // The built-in player clears level 1 and the game stores the next level as reached. It
  // plays with a fixed frame duration; should a run still fail, it is played again.
  const first = await openPhonePage('?level=9&bot');
  let won = null;
  for (let attempt = 0; attempt < 4 && !won; attempt++) {
    if (attempt) await first.page.reload({ waitUntil: 'load' });
    const end = await waitFor(first.page, 'level 1 played to its end', (r) => r.scene === 'Map1_Level1' && r.outcome !== 'playing', 150);
    if (end.outcome === 'won') won = end;
  }
  assert.ok(won, 'the built-in player cleared level 1');
  assert.equal(won.level_reached, 10);
  await first.page.waitForFunction(() => !Module.velbrinStorageBusy(), { timeout: 10000 });

  // While the first tab is open the second one shows its panel and runs no game of its own.
  const second = await openPhonePage('?level=9');
  await second.page.waitForSelector('#other-tab', { visible: true, timeout: 60000 });
  await pause(2000);
  assert.deepEqual(await report(second.page), {}, 'the second tab started a game');
  await second.page.screenshot({ path: path.join(shots, 'other-tab.png') });

  await first.page.close();
  const playing = await waitFor(second.page, 'the second tab playing once the first closed', (r) => r.scene === 'Map1_Level1', 60);
  assert.equal(playing.level_reached, 10);
  assert.equal(await second.page.$eval('#other-tab', (e) => getComputedStyle(e).display), 'none');
  await second.page.reload({ waitUntil: 'load' });
  const again = await waitFor(second.page, 'the level after the reload', (r) => r.scene === 'Map1_Level1', 60);
  assert.equal(again.level_reached, 10);
  // The normal start signs in and loads the cloud record: the progress of the run started at the
  // level stays.
  await second.page.goto(base, { waitUntil: 'load' });
  const home = await waitFor(second.page, 'the home screen of a normal start', (r) => r.scene === 'Home', 90);
  assert.equal(home.level_reached, 10);
  assert.deepEqual([...first.errors, ...second.errors], []);
  await second.page.close();
});

test('keys a shared link gains are ignored with a warning, and a bad value is shown on the page', async () => {
  const { page, errors, warnings } = await openPhonePage('?utm_source=chat&fbclid=x1');
  await waitFor(page, 'the home screen past the unknown keys', (r) => r.scene === 'Home', 90);
  for (const key of ['utm_source', 'fbclid'])
    assert.ok(warnings.some((w) => w.includes(`"${key}"`) && w.includes('ignored')), `no warning names ${key}: ${warnings}`);
  assert.deepEqual(errors, []);

  for (const [query, message] of [['?level=nine', '--level: not a number: nine'], ['?bot=yes', 'bot takes no value']]) {
    await page.goto(base + query, { waitUntil: 'load' });
    const panel = await page.waitForSelector('#problem', { visible: true, timeout: 60000 });
    const text = await panel.evaluate((e) => e.innerText);
    assert.ok(text.includes(message), `the page says ${JSON.stringify(text)} for ${query}`);
    await page.screenshot({ path: path.join(shots, 'bad-parameter.png') });
  }
  // Its button starts the game without the bad key.
  await Promise.all([page.waitForNavigation(), page.tap('#problem a')]);
  await waitFor(page, 'the game started from the panel', (r) => typeof r.scene === 'string', 60);
  await page.close();
});

test('a hidden tab and a phone turned to portrait pause the level and silence it', async () => {
  const { page, errors } = await openPhonePage('?level=9');
  await waitFor(page, 'level 1 playing', (r) => r.scene === 'Map1_Level1' && r.game_time > 3, 60);
  // A touch starts the sound; the test leaves full screen again, which a minimised window needs.
  await page.touchscreen.tap(phone.width / 2, 20);
  await pause(500);
  await page.evaluate(() => document.fullscreenElement && document.exitFullscreen());
  const audio = () => page.evaluate(() => Module.SDL2.audioContext.state);
  assert.equal(await audio(), 'running');

  const session = await page.createCDPSession();
  const { windowId } = await session.send('Browser.getWindowForTarget');
  const away = {
    hidden: () => session.send('Browser.setWindowBounds', { windowId, bounds: { windowState: 'minimized' } }),
    portrait: () => page.setViewport({ ...phone, width: phone.height, height: phone.width, isLandscape: false }),
  };
  const back = {
    hidden: () => session.send('Browser.setWindowBounds', { windowId, bounds: { windowState: 'normal' } }),
    portrait: () => page.setViewport(phone),
  };
  const timeLeft = async () => (await report(page)).time_left;
  // RESUME sits 90 units above the middle of the pause panel, which is centred on the screen.
  const resume = { x: phone.width / 2, y: phone.height / 2 - 90 * Math.sqrt((phone.width / 1920) * (phone.height / 1080)) };
  for (const how of ['portrait', 'hidden']) {
    await away[how]();
    await page.waitForFunction(() => Module.velbrinAway(), { timeout: 5000 });
    await pause(300);
    assert.equal(await audio(), 'suspended', `the sound plays on while ${how}`);
    if (how === 'portrait') {
      assert.equal(await page.$eval('#turn', (e) => getComputedStyle(e).display), 'flex');
      await page.screenshot({ path: path.join(shots, 'portrait.png') });
      const before = await timeLeft();
      await pause(1500);
      assert.equal(await timeLeft(), before, 'the level timer ran on under the portrait overlay');
    }
    await back[how]();
    await page.waitForFunction(() => !Module.velbrinAway(), { timeout: 5000 });
    await pause(500);
    assert.equal(await audio(), 'running', `the sound stays off after ${how}`);
    // Back, the level waits behind its pause panel until the player resumes.
    const held = await timeLeft();
    await pause(1500);
    assert.equal(await timeLeft(), held, `the level went on by itself after ${how}`);
    await page.screenshot({ path: path.join(shots, `paused-after-${how}.png`) });
    await page.touchscreen.tap(resume.x, resume.y);
    await waitFor(page, `play resumed after ${how}`, (r) => r.time_left < held - 0.5, 5);
  }
  assert.deepEqual(errors, []);
  await page.close();
});

test('QUIT leaves a page that says the game has ended and starts the game again', async () => {
  const { page, errors } = await openPhonePage('?level=2');
  await waitFor(page, 'the home screen', (r) => r.scene === 'Home', 60);
  await pause(1000);
  const quit = topControlAt(1, -110, 100);
  await page.touchscreen.tap(quit.x, quit.y);
  const panel = await page.waitForSelector('#ended', { visible: true, timeout: 10000 });
  assert.ok((await panel.evaluate((e) => e.innerText)).includes('The game has ended'));
  await page.screenshot({ path: path.join(shots, 'ended.png') });
  await Promise.all([page.waitForNavigation(), page.tap('#ended button')]);
  await waitFor(page, 'the home screen again', (r) => r.scene === 'Home', 60);
  assert.deepEqual(errors, []);
  await page.close();
});

// How much fine detail a screenshot holds: the mean squared step between neighbouring pixels,
// with the picture drawn (smoothly, as a browser scales a canvas) at the given size.
async function detail(page, png, width, height) {
  return page.evaluate(async (b64, w, h) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + b64;
    await image.decode();
    const canvas = new OffscreenCanvas(w, h);
    const g = canvas.getContext('2d');
    g.imageSmoothingEnabled = true;
    g.drawImage(image, 0, 0, w, h);
    const d = g.getImageData(0, 0, w, h).data;
    let sum = 0;
    for (let y = 0; y < h; y++) {
      for (let x = 0; x + 1 < w; x++) {
        const i = (y * w + x) * 4;
        const step = d[i] + d[i + 1] + d[i + 2] - d[i + 4] - d[i + 5] - d[i + 6];
        sum += step * step;
      }
    }
    return sum / (w * h);
  }, png.toString('base64'), width, height);
}

test('the game draws at device pixels: a scale 3 phone shows detail a scale 1 one lacks', async () => {
  const shotsAt = {};
  for (const viewport of [phone, phoneAtScale1]) {
    const { page, errors } = await openPhonePage('?level=2', { viewport });
    await waitFor(page, 'the home screen', (r) => r.scene === 'Home', 60);
    await pause(1500);
    assert.deepEqual(await page.evaluate(() => [Module.canvas.width, Module.canvas.height]),
                     [viewport.width * viewport.deviceScaleFactor, viewport.height * viewport.deviceScaleFactor]);
    if (viewport === phoneAtScale1) {
      const fps = await frameRate(page, 5);
      console.log(`home screen: ${fps.toFixed(1)} frames a second`);
      assert.ok(fps >= 50, `the home screen ran at ${fps.toFixed(1)} frames a second`);
    }
    shotsAt[viewport.deviceScaleFactor] = await page.screenshot();
    assert.deepEqual(errors, []);
    await page.close();  // one tab plays at a time
    openPages.delete(page);
  }
  const page = await browser.newPage();
  openPages.add(page);
  const w = phone.width * 3, h = phone.height * 3;
  const sharp = await detail(page, shotsAt[3], w, h);
  const soft = await detail(page, shotsAt[1], w, h);
  console.log(`detail at scale 3: ${sharp.toFixed(0)}, scale 1 drawn three times as large: ${soft.toFixed(0)}`);
  assert.ok(sharp > 1.5 * soft, `scale 3 holds ${sharp.toFixed(0)} against ${soft.toFixed(0)} at scale 1`);
});

test('the canvas, its HUD and its touch controls keep inside the safe area', async () => {
  const insets = { top: 0, left: 47, bottom: 21, right: 47 };
  const { page, errors } = await openPhonePage('?level=9', { viewport: phoneAtScale1, insets });
  await waitFor(page, 'level 1 playing', (r) => r.scene === 'Map1_Level1' && r.game_time > 6, 60);
  const box = await page.evaluate(() => { const r = Module.canvas.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
  assert.deepEqual(box, [insets.left, insets.top, phone.width - insets.left - insets.right, phone.height - insets.top - insets.bottom]);
  assert.deepEqual(await page.evaluate(() => [Module.canvas.width, Module.canvas.height]), [box[2], box[3]]);
  await page.screenshot({ path: path.join(shots, 'safe-area.png') });
  // Nothing of the game is drawn in the unsafe strips.
  const strips = await page.evaluate(async (b64, inset) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + b64;
    await image.decode();
    const c = new OffscreenCanvas(image.width, image.height);
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    const lit = (x, y, w, h) => g.getImageData(x, y, w, h).data.some((v, i) => i % 4 !== 3 && v > 8);
    return { left: lit(0, 0, inset.left, image.height), right: lit(image.width - inset.right, 0, inset.right, image.height),
             bottom: lit(0, image.height - inset.bottom, image.width, inset.bottom), game: lit(inset.left, 0, 40, 40) };
  }, (await page.screenshot()).toString('base64'), insets);
  assert.deepEqual(strips, { left: false, right: false, bottom: false, game: true });

  // The joystick, laid out on the safe canvas, still runs the hero.
  const scale = Math.sqrt((box[2] / 1920) * (box[3] / 1080));
  const joystick = { x: box[0] + 230 * scale, y: box[1] + box[3] - 230 * scale };
  const start = await report(page);
  const fingers = new Fingers(await page.createCDPSession());
  await fingers.press(1, joystick);
  await fingers.move(1, { x: joystick.x + 45, y: joystick.y });
  await waitFor(page, 'the hero running right', (r) => r.hero_x > start.hero_x + 2, 10);
  await fingers.lift(1);
  assert.deepEqual(errors, []);
});

test('a second visit loads the game from the service worker, the server gone', async () => {
  // A server and a browser profile of this test's own: the server is stopped halfway.
  const port = await freePort();
  const own = spawn('python3', [path.join(root, 'web/serve.py'), '--port', String(port), '--directory', site], { stdio: 'ignore' });
  const at = `http://127.0.0.1:${port}/`;
  try {
    await waitForServer(at);
    const context = await browser.createBrowserContext();
    const visit = async () => {
      const page = await context.newPage();
      openPages.add(page);
      await page.emulate({ viewport: phoneAtScale1, userAgent: phoneAgent });
      const fromWorker = new Map();
      page.on('response', (r) => fromWorker.set(new URL(r.url()).pathname.slice(1), r.fromServiceWorker()));
      await page.goto(at + '?level=2', { waitUntil: 'load' });
      await waitFor(page, 'the home screen', (r) => r.scene === 'Home', 60);
      return { page, fromWorker };
    };
    const first = await visit();
    const kept = await first.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const names = await caches.keys();
      const cache = await caches.open(names.find((n) => n.startsWith('velbrin-')));
      return (await cache.keys()).map((r) => new URL(r.url).pathname.slice(1)).sort();
    });
    for (const file of ['index.html', 'index.js', 'index.wasm', 'index.data', 'manifest.webmanifest'])
      assert.ok(kept.includes(file), `${file} is not kept: ${kept}`);
    await first.page.close();
    own.kill();
    await pause(300);

    const second = await visit();
    for (const file of ['', 'index.js', 'index.wasm', 'index.data'])
      assert.equal(second.fromWorker.get(file), true, `${file || 'the page'} did not come from the service worker`);
    await context.close();
  } finally {
    own.kill();
  }
});
