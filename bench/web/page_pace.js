// The page's pace in headless chromium on SwiftShader: the download's sizes,
// the time to the first picture and the pictures a second over a while of
// guided play with the computer at every unit. Not a test: figures to read.
// Usage: NODE_PATH=build/web-test-node/node_modules node bench/web/page_pace.js build-web [SIZE] [SECONDS]
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [webBuild, size = '640x480', seconds = '30'] = process.argv.slice(2);

(async () => {
  for (const f of ['vorlakin.js', 'vorlakin.wasm', 'vorlakin.data'])
    console.log(f + ': ' + fs.statSync(path.join(webBuild, f)).size + ' bytes');
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', webBuild],
                       { stdio: ['ignore', 'pipe', 'ignore'] });
  const port = await new Promise((resolve) => {
    let text = '';
    server.stdout.on('data', (c) => {
      text += c;
      const m = /port (\d+)/.exec(text);
      if (m) resolve(Number(m[1]));
    });
  });
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  const page = await browser.newPage();
  // Counts the pictures the game shows: each swap of emscripten's SDL is a
  // frame of the browser's that drew; the title shows once the first did.
  const start = Date.now();
  await page.goto('http://127.0.0.1:' + port + '/index.html?guided&computer=all&seed=3&window&size=' + size);
  await page.waitForFunction(() => /world/.test(document.title), { timeout: 600000, polling: 100 });
  console.log('first picture after ' + (Date.now() - start) + ' ms (the title set after the first frame)');
  const frames = await page.evaluate((ms) => new Promise((resolve) => {
    let n = 0;
    const t0 = performance.now();
    const tick = () => {
      ++n;
      if (performance.now() - t0 < ms) requestAnimationFrame(tick);
      else resolve(n / ((performance.now() - t0) / 1000));
    };
    requestAnimationFrame(tick);
  }), Number(seconds) * 1000);
  console.log('pictures a second at ' + size + ': ' + frames.toFixed(1) +
              ' (steps a second: 110 while that is at least 11, else ten times it)');
  await browser.close();
  server.kill();
})();
