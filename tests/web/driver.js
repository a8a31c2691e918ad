// Drives the web version in Debian's Chromium (puppeteer-core, never a downloaded browser)
// with touch emulation and DevTools touch events; reads what the game shows through its
// skyrunState() hook. The site is served on 127.0.0.1 only.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serve} = require('../../web/serve.js');

const SITE = process.env.SKYRUN_SITE || path.join(__dirname, '../../build-web/site');
const LANDSCAPE = {width: 844, height: 390};
const PORTRAIT = {width: 390, height: 844};

// Chromium from the setting, else the first on PATH.
function findChromium() {
  if (process.env.SKYRUN_CHROMIUM) return process.env.SKYRUN_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error('no chromium on PATH (install Debian\'s chromium or set SKYRUN_CHROMIUM)');
}

function startServer() {
  return new Promise((resolve) => serve(SITE, '127.0.0.1', 0, (server) => resolve(server)));
}

// A browser with a profile of its own; the same profile again is the same player's next visit.
async function launch(profile) {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--enable-unsafe-swiftshader'];
  // Chromium will not start as root without it; users' runs keep the sandbox.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath: findChromium(), headless: true, userDataDir: profile,
                           args});
}

function newProfile() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'skyrun-web-profile-'));
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// One open game page, with fingers.
class GamePage {
  constructor(page, base) {
    this.page = page;
    this.base = base;
    this.logs = [];
    this.session = null;
    this.fingers = new Map();
    page.on('console', (message) => this.logs.push(message.text()));
    page.on('pageerror', (error) => this.logs.push('page error: ' + error.message));
  }

  // `before` runs in the page before any of its scripts (to stand in for what a browser lacks).
  static async open(browser, base, {viewport = LANDSCAPE, query = '', scale = 1, before} = {}) {
    const page = await browser.newPage();
    // Every vibration the page asks for, kept for the tests.
    await page.evaluateOnNewDocument(() => {
      window.skyrunVibrations = [];
      navigator.vibrate = (pattern) => {
        window.skyrunVibrations.push(pattern);
        return true;
      };
    });
    if (before) await page.evaluateOnNewDocument(before);
    await page.setViewport({...viewport, deviceScaleFactor: scale, hasTouch: true, isMobile: true});
    const game = new GamePage(page, base);
    game.session = await page.createCDPSession();
    await game.session.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    await page.goto(base + query);
    return game;
  }

  // Null while the game is not running (loading, or the page between two addresses).
  async state() {
    try {
      return await this.page.evaluate(() => (window.skyrunState && window.Module &&
          window.Module.calledRun) ? window.skyrunState() : null);
    } catch (error) {
      if (/context was destroyed|navigation/i.test(error.message)) return null;
      throw error;
    }
  }

  // Waits until `test(state)` holds; fails naming `what` and the last state seen.
  async waitFor(what, test, timeoutMs = 30000) {
    const end = Date.now() + timeoutMs;
    let last = null;
    while (Date.now() < end) {
      last = await this.state();
      if (last && test(last)) return last;
      await sleep(50);
    }
    throw new Error(`timed out waiting for ${what}; last state ${JSON.stringify(last)}\n` +
                    this.logs.slice(-15).join('\n'));
  }

  async waitForScene(name, timeoutMs) {
    return this.waitFor(`scene ${name}`, (s) => s.scene === name, timeoutMs);
  }

  async dispatch(type, fingers = this.fingers) {
    const touchPoints = [...fingers].map(([id, at]) => ({x: at.x, y: at.y, id}));
    await this.session.send('Input.dispatchTouchEvent', {type, touchPoints});
  }

  // Fingers by id, at CSS pixels of the viewport.
  async down(id, x, y) {
    this.fingers.set(id, {x, y});
    await this.dispatch('touchStart');
  }

  async move(id, x, y) {
    this.fingers.set(id, {x, y});
    await this.dispatch('touchMove');
  }

  // A touchEnd lifts the fingers it lists, the others stay down.
  async up(id) {
    const lifted = new Map([[id, this.fingers.get(id)]]);
    this.fingers.delete(id);
    await this.dispatch('touchEnd', lifted);
  }

  async liftAll() {
    const lifted = new Map(this.fingers);
    this.fingers.clear();
    await this.dispatch('touchEnd', lifted);
  }

  async tap(x, y, holdMs = 80) {
    await this.down(0, x, y);
    await sleep(holdMs);
    await this.up(0);
  }

  async viewport() {
    return this.page.evaluate(() => ({width: innerWidth, height: innerHeight}));
  }

  async close() {
    await this.page.close();
  }
}

module.exports = {GamePage, LANDSCAPE, PORTRAIT, launch, newProfile, sleep, startServer, SITE};
