// The page in a real browser: Debian's chromium, headless, drawing WebGL
// with SwiftShader, loading build-web/ from a local server on 127.0.0.1.
// Usage: node browser.js WEB_BUILD SHOTS_DIR VORLAKIN
//   1. The classic start shows the planet (a screenshot, checked by its pixels).
//   2. Keys sent to the page turn the barrel and fire: the turn passes to the
//      next unit (the page's title), and the game's recording holds the keys
//      and verifies natively and in node to the same line.
//   3. ?guided&computer=all&rounds=1&seed=3 plays on by itself and verifies natively.
//   4. Bad options are refused on the page with the command line's message.
// No page may log an error. Each wait has a generous deadline; none is timed.
'use strict';
const { spawn, execFileSync, spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [webBuild, shotsDir, vorlakin] = process.argv.slice(2);
const kDeadlineMs = 240000;
const kPollMs = 500;
const kReplayTags = { input: 1, checkpoint: 2, end: 3 };
const kLeftBit = 1, kFireBit = 4;

function fail(message) {
  throw new Error(message);
}

// python3 -m http.server on a free port of 127.0.0.1, which it names on its first line.
function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', webBuild],
                         { stdio: ['ignore', 'pipe', 'ignore'] });
    let text = '';
    const timer = setTimeout(() => reject(new Error('the server named no port')), 30000);
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const found = /port (\d+)/.exec(text);
      if (found) {
        clearTimeout(timer);
        resolve({ server, port: Number(found[1]) });
      }
    });
    server.on('exit', () => reject(new Error('the server stopped')));
  });
}

async function waitFor(what, check) {
  const deadline = Date.now() + kDeadlineMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > deadline) fail('gave up waiting for ' + what);
    await new Promise((r) => setTimeout(r, kPollMs));
  }
}

// The canvas as the page shows it, and what its pixels hold: the share that
// is not near black and how many coarse colours there are.
async function canvasPicture(page, name) {
  const canvas = await page.$('#canvas');
  const png = await canvas.screenshot({ encoding: 'base64' });
  if (name) fs.writeFileSync(path.join(shotsDir, name + '.png'), Buffer.from(png, 'base64'));
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const c = document.createElement('canvas');
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    const pixels = g.getImageData(0, 0, c.width, c.height).data;
    let lit = 0;
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4) {
      if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 60) ++lit;
      colours.add((pixels[i] >> 5) * 64 + (pixels[i + 1] >> 5) * 8 + (pixels[i + 2] >> 5));
    }
    return { litShare: lit / (pixels.length / 4), colours: colours.size, width: c.width, height: c.height };
  }, png);
}

function showsPlanet(picture) {
  return picture.litShare > 0.05 && picture.colours >= 12;
}

async function openPage(browser, port, query, errors) {
  const page = await browser.newPage();
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(query + ': ' + message.text());
  });
  page.on('pageerror', (error) => errors.push(query + ': ' + error.message));
  await page.goto('http://127.0.0.1:' + port + '/index.html' + query);
  return page;
}

// The input records of a replay file: their flag bytes.
function inputFlags(bytes) {
  let n = 8;
  const format = bytes[n] | (bytes[n + 1] << 8);
  n += 2;
  n += 1 + bytes[n];  // the game's version
  n += 8;             // the seed
  const varint = () => {
    let value = 0, shift = 0, b;
    do {
      b = bytes[n++];
      value += (b & 127) * 2 ** shift;
      shift += 7;
    } while (b & 128);
    return value;
  };
  if (format >= 2) {
    n += 1;
    varint();
  }
  if (format >= 4) {  // the screen, its size, and who played
    n += 1;
    varint();
    varint();
    const computerUnits = bytes[n++];
    if (computerUnits !== 0) n += 1;  // the computer's level
  }
  const flags = [];
  while (n < bytes.length) {
    const tag = bytes[n++];
    varint();
    if (tag === kReplayTags.input) {
      flags.push(bytes[n++]);
      const runs = varint();
      for (let i = 0; i < runs; ++i) {
        varint();
        n += 1;
        varint();
      }
    } else {
      n += 16;
      if (tag === kReplayTags.end) break;
    }
  }
  return flags;
}

async function classicStart(browser, port, errors) {
  const page = await openPage(browser, port, '', errors);
  const picture = await waitFor('the planet', async () => {
    const p = await canvasPicture(page);
    return showsPlanet(p) && p;
  });
  await canvasPicture(page, 'classic');
  console.log('classic start: the planet shown, ' + picture.width + 'x' + picture.height + ', ' +
              (picture.litShare * 100).toFixed(0) + '% lit, ' + picture.colours + ' colours');
  await page.close();
}

async function keysTurnAndFire(browser, port, errors) {
  const page = await openPage(browser, port, '?seed=7&window&size=640x480', errors);
  await waitFor('the planet', async () => showsPlanet(await canvasPicture(page)));
  const firstTitle = await page.title();
  if (!/unit 1/.test(firstTitle)) fail('the title names no first unit: ' + firstTitle);
  // Fire first, from where the barrel starts: a shot that lands passes the
  // turn. Then the next unit's barrel is turned.
  await page.focus('#canvas');
  await page.keyboard.press('Enter', { delay: 100 });
  await new Promise((r) => setTimeout(r, 300));
  await canvasPicture(page, 'shell_in_flight');
  const title = await waitFor('the turn to pass', async () => {
    const t = await page.title();
    return /unit 2/.test(t) && t;
  });
  await page.keyboard.down('ArrowLeft');
  await new Promise((r) => setTimeout(r, 1000));
  await page.keyboard.up('ArrowLeft');
  await canvasPicture(page, 'barrel_turned');
  console.log('keys: the title went from "' + firstTitle + '" to "' + title + '"');
  await page.keyboard.press('Escape');
  await waitFor('the game to end', () => page.evaluate(() => window.vorlakinEnded === true));
  const bytes = Uint8Array.from(await page.evaluate(() => Array.from(Module.FS.readFile('/game.vkr'))));
  const file = path.join(shotsDir, 'page_game.vkr');
  fs.writeFileSync(file, bytes);
  const flags = inputFlags(bytes);
  const turning = flags.filter((f) => f & kLeftBit).length;
  const firing = flags.filter((f) => f & kFireBit).length;
  if (turning === 0 || firing === 0) fail('the recording holds no turn or no fire: ' + turning + ', ' + firing);
  const native = spawnSync(vorlakin, ['--verify', file], { encoding: 'utf8', env: { ...process.env, DISPLAY: '' } });
  const web = spawnSync('node', [path.join(webBuild, 'vorlakin-verify.js'), file], { encoding: 'utf8' });
  if (native.status !== 0 || native.stdout !== web.stdout || web.status !== 0)
    fail('the page\'s game does not verify the same: ' + native.stdout + native.stderr + ' / ' + web.stdout + web.stderr);
  console.log('keys: ' + turning + ' steps turning, ' + firing + ' firing; the recording verifies natively and in node: ' +
              native.stdout.trim());
  await page.close();
}

// Guided play with the computer at every unit: the round goes on by itself
// (the turn passes from unit to unit); left with Escape, its recording
// verifies natively to the line node prints.
async function guidedRound(browser, port, errors) {
  const page = await openPage(browser, port, '?guided&computer=all&rounds=1&seed=3&window&size=640x480', errors);
  await waitFor('the second unit\'s turn', async () => /unit 2/.test(await page.title()));
  await canvasPicture(page, 'guided');
  await page.focus('#canvas');
  await page.keyboard.press('Escape');
  await waitFor('the game to end', () => page.evaluate(() => window.vorlakinEnded === true));
  const bytes = Uint8Array.from(await page.evaluate(() => Array.from(Module.FS.readFile('/game.vkr'))));
  const file = path.join(shotsDir, 'page_guided.vkr');
  fs.writeFileSync(file, bytes);
  const native = spawnSync(vorlakin, ['--verify', file], { encoding: 'utf8', env: { ...process.env, DISPLAY: '' } });
  const web = spawnSync('node', [path.join(webBuild, 'vorlakin-verify.js'), file], { encoding: 'utf8' });
  if (native.status !== 0 || native.stdout !== web.stdout || web.status !== 0)
    fail('the page\'s guided game does not verify the same: ' + native.stdout + native.stderr + ' / ' + web.stdout + web.stderr);
  console.log('guided: the computer played on; the recording verifies natively and in node: ' + native.stdout.trim());
  await page.close();
}

async function badOptions(browser, port, errors) {
  const page = await openPage(browser, port, '?rounds=0', []);
  const expected = spawnSync(vorlakin, ['--rounds', '0'], { encoding: 'utf8' });
  const shown = await waitFor('the refusal', async () => {
    const text = await page.$eval('#output', (e) => e.textContent);
    return text.trim() && text;
  });
  if (shown.trim() !== (expected.stdout + expected.stderr).trim())
    fail('the page refused with "' + shown.trim() + '", the command line with "' + (expected.stdout + expected.stderr).trim() + '"');
  console.log('options: refused as on the command line: ' + shown.trim().split('\n')[0]);
  await page.close();
}

(async () => {
  fs.mkdirSync(shotsDir, { recursive: true });
  const { server, port } = await startServer();
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--window-size=1400,1200'],
    defaultViewport: { width: 1400, height: 1200 },
  });
  const errors = [];
  let status = 0;
  try {
    await classicStart(browser, port, errors);
    await keysTurnAndFire(browser, port, errors);
    await guidedRound(browser, port, errors);
    await badOptions(browser, port, errors);
    if (errors.length) fail('errors in the page\'s console:\n' + errors.join('\n'));
  } catch (error) {
    console.log('FAILED: ' + error.message);
    status = 1;
  } finally {
    await browser.close();
    server.kill();
  }
  process.exit(status);
})();
