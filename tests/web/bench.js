#!/usr/bin/env node
// The same seeded autoplay run in the browser (the web build in headless Chromium, software
// GL) and in the desktop build (a window under Xvfb, no vsync): each frame's own cost side by
// side, median and p99, and the frames a second the browser kept. scripts/bench prints it.
//   node tests/web/bench.js DESKTOP_BINARY [FRAMES]
'use strict';
const {execFileSync, spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {GamePage, launch, newProfile, sleep, startServer} = require('./driver.js');

const SEED = 7;
const VIEW = {width: 1280, height: 720};

function quantile(values, q) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

// Past the splash and the first scene loads, so both builds are timed at play.
function steady(costs) {
  return costs.slice(Math.min(300, Math.floor(costs.length / 2)));
}

async function browserRun(frames) {
  const server = await startServer();
  const browser = await launch(newProfile());
  try {
    const base = `http://127.0.0.1:${server.address().port}/`;
    const game = await GamePage.open(browser, base,
        {viewport: VIEW, query: `?autoplay&seed=${SEED}&frames=${frames}&costs`});
    await game.waitFor('the game running', (s) => s.frame > 300, 120000);
    const first = {frame: (await game.state()).frame, at: Date.now()};
    await game.page.waitForFunction(() => window.skyrunEnded, {timeout: frames * 100, polling: 200});
    const last = {frame: frames, at: Date.now()};
    const costs = await game.page.evaluate(() => window.skyrunFrameCosts);
    return {costs, fps: (last.frame - first.frame) / ((last.at - first.at) / 1000)};
  } finally {
    await browser.close();
    server.close();
  }
}

async function withXvfb(run) {
  const displayFile = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'skyrun-xvfb-')), 'display');
  const out = fs.openSync(displayFile, 'w');
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x720x24', '-nolisten', 'tcp'],
                     {stdio: ['ignore', 'ignore', 'ignore', out]});
  try {
    for (let i = 0; i < 50 && !fs.readFileSync(displayFile, 'utf8').trim(); ++i) await sleep(100);
    return run(':' + fs.readFileSync(displayFile, 'utf8').trim());
  } finally {
    xvfb.kill();
  }
}

async function desktopRun(binary, frames) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'skyrun-bench-'));
  const costsFile = path.join(dir, 'costs.txt');
  await withXvfb((display) => execFileSync(binary, [
    '--autoplay', '--seed', String(SEED), '--frames', String(frames), '--no-vsync',
    '--window', `${VIEW.width}x${VIEW.height}`, '--data-dir', path.join(dir, 'data'),
    '--frame-costs', costsFile], {env: {...process.env, DISPLAY: display, SKYRUN_AUDIO: 'null'},
                                  stdio: 'ignore'}));
  return {costs: fs.readFileSync(costsFile, 'utf8').trim().split('\n').map(Number)};
}

function row(name, run) {
  const costs = steady(run.costs);
  const fps = run.fps === undefined ? '' : run.fps.toFixed(1);
  return `| ${name} | ${costs.length} | ${quantile(costs, 0.5).toFixed(2)} | ` +
         `${quantile(costs, 0.99).toFixed(2)} | ${fps} |`;
}

async function main() {
  const binary = process.argv[2];
  const frames = Number(process.argv[3] || 1800);
  const browser = await browserRun(frames);
  const desktop = await desktopRun(binary, frames);
  console.log(`Autoplay, seed ${SEED}, ${frames} frames at ${VIEW.width}x${VIEW.height}; ` +
              'frame cost in ms from frame 300 on');
  console.log('| build | frames | median ms | p99 ms | frames/s kept |');
  console.log('| --- | --- | --- | --- | --- |');
  console.log(row('browser (WebAssembly, software WebGL 2)', browser));
  console.log(row('desktop (native, Xvfb)', desktop));
}

main().catch((error) => {
  console.error('web bench: ' + error.message);
  process.exit(1);
});
