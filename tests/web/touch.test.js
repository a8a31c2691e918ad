// The web version played with fingers in headless Chromium: touch emulation and DevTools touch
// events reach the game as a phone's would, and the game's skyrunState() hook tells what it
// shows. Positions are CSS pixels of an 844x390 phone held sideways; the game view is the
// middle 694x390 of it (16:9, centred).
'use strict';
const assert = require('node:assert/strict');
const {after, before, describe, test} = require('node:test');
const {GamePage, PORTRAIT, launch, newProfile, sleep, startServer} = require('./driver.js');

const RIGHT_HALF = {x: 640, y: 220};
const LEFT_HALF = {x: 200, y: 220};
const PLAY_BUTTON = {x: 410, y: 230};
const EMPTY_PAPER = {x: 330, y: 130};
const CHARACTERS_BUTTON = {x: 215, y: 165};
const FIRST_ITEM = {x: 607, y: 150};
const DODGER_BUTTON = {x: 673, y: 324};
const DODGER_CONTROL_TOGGLE = {x: 277, y: 32};

let server;
let base;
before(async () => {
  server = await startServer();
  base = `http://127.0.0.1:${server.address().port}/`;
});
after(() => server.close());

// Holds the halves a controller asks for, one finger per half (0 left, 1 right).
async function hold(game, left, right) {
  const held = {left: game.fingers.has(0), right: game.fingers.has(1)};
  if (held.left && !left) await game.up(0);
  if (held.right && !right) await game.up(1);
  if (!held.left && left) await game.down(0, LEFT_HALF.x, LEFT_HALF.y);
  if (!held.right && right) await game.down(1, RIGHT_HALF.x, RIGHT_HALF.y);
}

// How far the head goes in `ms` while `act` holds its fingers.
async function headMoveDuring(game, ms, act) {
  const start = (await game.state()).view.head;
  await act();
  await sleep(ms);
  const end = (await game.state()).view.head;
  return {dx: end.x - start.x, dy: end.y - start.y};
}

describe('a first visit played with fingers', () => {
  let browser;
  let game;
  before(async () => {
    browser = await launch(newProfile());
    game = await GamePage.open(browser, base);
  });
  after(async () => browser && browser.close());

  test('the menu appears, without key names for touch', async () => {
    const state = await game.waitForScene('Main Menu', 60000);
    assert.equal(state.balances.KiroCoin, 5000);
    const args = await game.page.evaluate(() => Module.arguments);
    assert.ok(args.includes('--touch'), 'a touch screen asks for touch hints');
  });

  test('the audio context runs after the first touch', async () => {
    // Headless Chromium lets sound start without a gesture, so the context is put where a
    // phone's browser keeps it until the first touch.
    const states = () => game.page.evaluate(() => skyrunAudioContexts.map((c) => c.state));
    await game.page.evaluate(() => Promise.all(skyrunAudioContexts.map((c) => c.suspend())));
    const before = await states();
    assert.ok(before.length > 0, 'the game made an audio context');
    assert.deepEqual(before, before.map(() => 'suspended'));
    await game.tap(EMPTY_PAPER.x, EMPTY_PAPER.y);
    const end = Date.now() + 5000;
    let after;
    do {
      after = await states();
      if (after.every((state) => state === 'running')) break;
      await sleep(100);
    } while (Date.now() < end);
    assert.deepEqual(after, after.map(() => 'running'));
  });

  test('a tap on Play reaches the tutorial', async () => {
    await game.tap(PLAY_BUTTON.x, PLAY_BUTTON.y);
    await game.waitForScene('Tutorial', 20000);
  });

  test('the tutorial is completed with fingers only', async () => {
    const steps = [
      {step: 1, left: false, right: true},
      {step: 2, left: true, right: false},
      {step: 3, left: true, right: true},
    ];
    for (const {step, left, right} of steps) {
      await game.waitFor(`tutorial step ${step}`, (s) => s.view.tutorialStep === step, 20000);
      await hold(game, left, right);
      await game.waitFor(`step ${step} done`, (s) => s.view.tutorialStep !== step, 5000);
      await hold(game, false, false);
    }
    // The balloon: short pushes toward it, a half to go sideways, both to rise, none to sink.
    await game.waitFor('the balloon', (s) => s.view.balloon && s.view.tutorialStep === 4, 20000);
    const end = Date.now() + 40000;
    let state = await game.state();
    while (state.scene === 'Tutorial' && state.view.balloon && Date.now() < end) {
      const {head, balloon} = state.view;
      const dx = balloon.x - head.x;
      const dy = balloon.y - head.y;
      const left = dx < -0.3 || (Math.abs(dx) <= 0.3 && dy > 0.3);
      const right = dx > 0.3 || (Math.abs(dx) <= 0.3 && dy > 0.3);
      await hold(game, left, right);
      await sleep(40);
      await hold(game, false, false);
      await sleep(40);
      state = await game.state();
    }
    await hold(game, false, false);
    assert.ok(!state.view.balloon || state.scene !== 'Tutorial', 'the head flew into the balloon');
    await game.waitForScene('Level', 20000);
  });

  test('two fingers climb, and after lifting one the other steers its way', async () => {
    await game.waitFor('the run', (s) => s.view.head && s.hearts > 0, 10000);
    await sleep(1500);
    const climb = await headMoveDuring(game, 500, () => hold(game, true, true));
    assert.ok(climb.dy > 0.3, `both halves climb: ${JSON.stringify(climb)}`);
    assert.ok(Math.abs(climb.dx) < Math.abs(climb.dy), 'both halves rise straight up');
    // Lift the left finger; the right one, still down, pushes right from the next frame.
    const afterLift = await headMoveDuring(game, 700, () => game.up(0));
    await hold(game, false, false);
    await sleep(800);
    const fresh = await headMoveDuring(game, 700, () => hold(game, false, true));
    await hold(game, false, false);
    assert.ok(fresh.dx > 0.2, `a fresh hold of the right half moves right: ${JSON.stringify(fresh)}`);
    assert.ok(afterLift.dx > 0.5 * fresh.dx,
              `the finger left down steers as a fresh hold does: ${afterLift.dx} vs ${fresh.dx}`);
  });

  test('a hit vibrates the phone', async () => {
    const before = await game.state();
    await game.waitFor('a hit', (s) => s.hearts < before.hearts, 30000);
    const vibrations = await game.page.evaluate(() => window.skyrunVibrations);
    assert.ok(vibrations.length > 0, 'no vibration on a hit');
  });

  test('the back gesture is the back key: it opens the pause panel', async () => {
    const before = await game.state();
    assert.equal(before.scene, 'Level');
    await game.page.goBack();
    await sleep(500);
    assert.equal(new URL(game.page.url()).origin + '/', base, 'the page stays');
    const paused = await game.page.evaluate(() => skyrunState());
    assert.equal(paused.scene, 'Level');
    assert.equal(paused.view.paused, true, 'the run is paused');
  });

  test('hiding the page pauses the run', async () => {
    // A second back resumes the run the first one paused.
    await game.page.goBack();
    await game.waitFor('the run resumed', (s) => s.view.paused === false, 5000);
    await game.page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await game.waitFor('the run paused', (s) => s.view.paused === true, 5000);
  });
});

describe('the menu', () => {
  let browser;
  let game;
  before(async () => {
    browser = await launch(newProfile());
    game = await GamePage.open(browser, base);
    await game.waitForScene('Main Menu', 60000);
  });
  after(async () => browser && browser.close());

  test('one finger pans the menu and two fingers zoom it', async () => {
    await sleep(1000);
    const start = (await game.state()).view.menuCamera;
    await game.down(0, 500, 200);
    for (let x = 480; x >= 300; x -= 20) {
      await game.move(0, x, 200);
      await sleep(20);
    }
    await game.up(0);
    await sleep(800);
    const panned = (await game.state()).view.menuCamera;
    assert.notEqual(panned.x.toFixed(3), start.x.toFixed(3), 'a drag moves the camera sideways');
    assert.ok(Math.abs(panned.z - start.z) < 0.05, 'one finger does not zoom');

    await game.down(0, 380, 200);
    await game.down(1, 460, 200);
    for (let step = 1; step <= 10; ++step) {
      await game.move(0, 380 - 12 * step, 200);
      await game.move(1, 460 + 12 * step, 200);
      await sleep(20);
    }
    await game.liftAll();
    await sleep(800);
    const zoomed = (await game.state()).view.menuCamera;
    assert.ok(zoomed.z > panned.z + 0.2, `spreading two fingers zooms in: ${panned.z} -> ${zoomed.z}`);
  });

});

describe('the dodger', () => {
  test('its stick appears under a finger and follows it', async () => {
    const browser = await launch(newProfile());
    try {
      const game = await GamePage.open(browser, base, {query: '?dev'});
      await game.waitFor('the developer panel', (s) => s.scene === 'Startup' && s.frame > 60, 60000);
      await sleep(500);
      await game.tap(DODGER_BUTTON.x, DODGER_BUTTON.y);
      await game.waitForScene('Dodger', 10000);
      await sleep(500);
      for (let i = 0; i < 4 && !(await game.state()).view.stick; ++i) {
        await game.tap(DODGER_CONTROL_TOGGLE.x, DODGER_CONTROL_TOGGLE.y);
        await sleep(300);
      }
      assert.ok((await game.state()).view.stick, 'the stick control is on');
      await game.down(0, 300, 250);
      await sleep(200);
      const shown = (await game.state()).view.stick;
      assert.equal(shown.shown, true);
      await game.move(0, 360, 200);
      await sleep(200);
      const moved = (await game.state());
      await game.up(0);
      // The pointer is the finger (game-view pixels from the bottom left), and the stick's
      // ring stays where the finger came down while its knob follows.
      assert.ok(Math.abs(moved.view.pointer.x - (360 - 75)) < 0.01 &&
                Math.abs(moved.view.pointer.y - (390 - 200)) < 0.01, JSON.stringify(moved.view));
      assert.ok(Math.abs(shown.x - moved.view.stick.x) < 1e-3);
      assert.notDeepEqual([shown.x, shown.y], [0, 0], 'the ring came to the finger');
    } finally {
      await browser.close();
    }
  });
});

describe('saved data', () => {
  // A purchase is a committed transaction like a pay-out, and one a finger makes on the menu's
  // first visit: the first item's scratch card, unlocked for 30 erasers.
  test('a purchase survives a reload and a closed and reopened browser', async () => {
    const profile = newProfile();
    let browser = await launch(profile);
    let game = await GamePage.open(browser, base);
    await game.waitForScene('Main Menu', 60000);
    await sleep(1000);
    await game.tap(CHARACTERS_BUTTON.x, CHARACTERS_BUTTON.y);
    const before = await game.waitForScene('Item Selection', 10000);
    await sleep(1000);
    await game.tap(FIRST_ITEM.x, FIRST_ITEM.y);
    await sleep(1200);
    await game.tap(FIRST_ITEM.x, FIRST_ITEM.y);
    const paid = await game.waitFor('the purchase',
        (s) => s.balances.Eraser === before.balances.Eraser - 30, 10000);
    // The write to IndexedDB starts on the frame after the commit.
    await sleep(300);
    await game.page.reload();
    let again = await game.waitForScene('Main Menu', 60000);
    assert.deepEqual(again.balances, paid.balances, 'after a reload');
    await browser.close();

    browser = await launch(profile);
    try {
      game = await GamePage.open(browser, base);
      again = await game.waitForScene('Main Menu', 60000);
      assert.deepEqual(again.balances, paid.balances, 'after the browser closed');
    } finally {
      await browser.close();
    }
  });
});

describe('the page', () => {
  test('a browser that keeps no storage plays on and says so', async () => {
    const browser = await launch(newProfile());
    try {
      const game = await GamePage.open(browser, base, {before: () => {
        indexedDB.open = () => { throw new DOMException('storage refused', 'SecurityError'); };
      }});
      await game.waitForScene('Main Menu', 60000);
      const notice = await game.page.$eval('#notice', (e) => e.hidden ? '' : e.textContent);
      assert.match(notice, /keeps no saved data/);
    } finally {
      await browser.close();
    }
  });

  test('without WebGL 2 the page says what is missing', async () => {
    const browser = await launch(newProfile());
    try {
      const game = await GamePage.open(browser, base, {before: () => {
        const getContext = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function(kind, ...rest) {
          return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
        };
      }});
      await game.page.waitForSelector('#notice:not([hidden])', {timeout: 10000});
      const notice = await game.page.$eval('#notice', (e) => e.textContent);
      assert.match(notice, /no WebGL 2/);
      assert.equal(await game.page.evaluate(() => typeof FS), 'undefined', 'the game is not loaded');
    } finally {
      await browser.close();
    }
  });


  test('a portrait screen shows the turn notice, a landscape one does not', async () => {
    const browser = await launch(newProfile());
    try {
      const game = await GamePage.open(browser, base, {viewport: PORTRAIT});
      const shown = await game.page.$eval('#turn', (e) => getComputedStyle(e).display);
      assert.equal(shown, 'flex');
      await game.page.setViewport({width: 844, height: 390, hasTouch: true, isMobile: true});
      const hidden = await game.page.$eval('#turn', (e) => getComputedStyle(e).display);
      assert.equal(hidden, 'none');
    } finally {
      await browser.close();
    }
  });

  test('a second visit with the network cut starts from the service worker', async () => {
    const browser = await launch(newProfile());
    try {
      let game = await GamePage.open(browser, base);
      await game.waitForScene('Main Menu', 60000);
      await game.page.evaluate(() => navigator.serviceWorker.ready);
      await game.page.evaluate(async () => {
        const names = await caches.keys();
        const cache = await caches.open(names[0]);
        while ((await cache.keys()).length < 10) await new Promise((r) => setTimeout(r, 100));
      });
      await game.close();
      game = await GamePage.open(browser, 'about:blank');
      await game.page.setOfflineMode(true);
      await game.page.goto(base);
      const state = await game.waitForScene('Main Menu', 60000);
      assert.equal(state.scene, 'Main Menu');
    } finally {
      await browser.close();
    }
  });
});
