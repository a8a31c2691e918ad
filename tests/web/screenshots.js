#!/usr/bin/env node
// Screenshots of the menu, the tutorial and the arena on a phone (844x390 and 390x844 CSS
// pixels at a device pixel ratio of 3), to look at: node tests/web/screenshots.js OUT_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const {GamePage, LANDSCAPE, PORTRAIT, launch, newProfile, sleep, startServer} = require('./driver.js');

const PLAY_BUTTON = {x: 410, y: 230};

async function shoot(game, dir, name, viewport) {
  const file = path.join(dir, `${name}-${viewport.width}x${viewport.height}.png`);
  await game.page.setViewport({...viewport, deviceScaleFactor: 3, hasTouch: true, isMobile: true});
  await sleep(600);
  await game.page.screenshot({path: file});
  console.log(file);
}

async function both(game, dir, name) {
  await shoot(game, dir, name, PORTRAIT);
  await shoot(game, dir, name, LANDSCAPE);
}

async function main() {
  const dir = process.argv[2] || 'build-web/screenshots';
  fs.mkdirSync(dir, {recursive: true});
  const server = await startServer();
  const browser = await launch(newProfile());
  try {
    const base = `http://127.0.0.1:${server.address().port}/`;
    const game = await GamePage.open(browser, base, {scale: 3});
    await game.waitForScene('Main Menu', 60000);
    await sleep(1500);
    await both(game, dir, 'menu');
    await game.tap(PLAY_BUTTON.x, PLAY_BUTTON.y);
    await game.waitFor('the first step', (s) => s.view.tutorialStep === 1, 30000);
    await both(game, dir, 'tutorial');
    await game.down(1, 640, 220);
    await game.waitFor('the step done', (s) => s.view.tutorialStep !== 1, 5000);
    await game.up(1);
    await game.page.evaluate(() => { location.search = '?autoplay&seed=7'; });
    await game.waitFor('the arena', (s) => s.scene === 'Level' && s.score > 0, 120000);
    await both(game, dir, 'arena');
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error('screenshots: ' + error.message);
  process.exit(1);
});
