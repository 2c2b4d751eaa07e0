// Cold-load figures of the web build: bytes on the wire, the first frame and the home screen
// reached, for a first visit (empty cache) and a second one (the service worker's copy), on
// loopback and on a throttled link. Prints one JSON line per run.
//   node tests/web/cold_load.mjs [SITE_DIR]     (the site: build-web/game/site)
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const site = process.argv[2] || process.env.VELBRIN_WEB_SITE || path.join(root, 'build-web/game/site');
const phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
// A phone's good mobile link: 9 Mbit/s down, 1.5 Mbit/s up, 150 ms round trip.
const throttled = { offline: false, latency: 150, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8 };

const port = await new Promise((resolve) => {
  const probe = createServer();
  probe.listen(0, '127.0.0.1', () => { const p = probe.address().port; probe.close(() => resolve(p)); });
});
const server = spawn('python3', [path.join(root, 'web/serve.py'), '--port', String(port), '--directory', site], { stdio: 'ignore' });
const base = `http://127.0.0.1:${port}/`;
for (let i = 0; i < 100; i++) {
  try { if ((await fetch(base)).ok) break; } catch { /* not up yet */ }
  await new Promise((r) => setTimeout(r, 100));
}
const chromium = process.env.VELBRIN_CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
const args = ['--headless=new', '--disable-gpu', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
              '--disable-background-networking', '--disable-component-update', '--disable-sync'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const profile = mkdtempSync(path.join(tmpdir(), 'velbrin-load-'));
const browser = await puppeteer.launch({ executablePath: chromium, args, userDataDir: profile });

async function visit(context, link, visitName) {
  const page = await context.newPage();
  await page.emulate({ viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile' });
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  if (link === 'throttled') await session.send('Network.emulateNetworkConditions', throttled);
  let bytes = 0;
  session.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
  await page.goto(base, { waitUntil: 'domcontentloaded' });
  const home = await page.evaluate(() => new Promise((resolve) => {
    const timer = setInterval(() => {
      try {
        if (Module.report().scene === 'Home') { clearInterval(timer); resolve(performance.now()); }
      } catch { /* the runtime is not up yet */ }
    }, 20);
  }));
  const firstFrame = await page.evaluate(() => Module.velbrinFirstFrameAt);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await new Promise((r) => setTimeout(r, 1500));  // the worker's copy is made after the first visit's load
  await page.close();
  return { link, visit: visitName, bytes_on_wire: bytes, first_frame_ms: Math.round(firstFrame), home_ms: Math.round(home) };
}

try {
  for (const link of ['loopback', 'throttled']) {
    const context = await browser.createBrowserContext();
    console.log(JSON.stringify(await visit(context, link, 'first')));
    console.log(JSON.stringify(await visit(context, link, 'second')));
    await context.close();
  }
} finally {
  await browser.close();
  server.kill();
  rmSync(profile, { recursive: true, force: true });
}
