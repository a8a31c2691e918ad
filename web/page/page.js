// The page around the game: the loading screen, saved data kept in IndexedDB, the sounds made
// on a first visit, sound after the first touch, the back gesture, and the notices for what
// this browser cannot do. The game's log lines go to the console.
'use strict';

const SAVE_FOLDER = '/save';
const SOUND_FOLDER = '/generated/sound';
const SOUND_STAMP = SOUND_FOLDER + '/.made';
const FRAME_COSTS = '/frame-costs.txt';

const page = {
  status: document.getElementById('status'),
  progress: document.getElementById('progress'),
  loading: document.getElementById('loading'),
  notice: document.getElementById('notice'),
  canvas: document.getElementById('canvas'),
};

function showNotice(text) {
  page.notice.textContent = text;
  page.notice.hidden = false;
}

function setProgress(fraction, text) {
  page.progress.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + '%';
  if (text) page.status.textContent = text;
}

// Browsers start sound only after a gesture, and in Chromium a touchstart is not one: every
// audio context the game makes is resumed on the first pointerup, touchend, click or key.
const audioContexts = [];
window.skyrunAudioContexts = audioContexts;
for (const name of ['AudioContext', 'webkitAudioContext']) {
  const Original = window[name];
  if (!Original) continue;
  window[name] = class extends Original {
    constructor(...args) {
      super(...args);
      audioContexts.push(this);
    }
  };
}
function resumeAudio() {
  for (const context of audioContexts) if (context.state !== 'running') context.resume();
}
for (const event of ['pointerup', 'touchend', 'click', 'keydown'])
  window.addEventListener(event, resumeAudio, {capture: true});

// On a phone, the first tap goes fullscreen and holds the screen in landscape where allowed.
function isPhone() {
  return /Android|iPhone|iPad|Mobile/.test(navigator.userAgent);
}
window.addEventListener('pointerup', () => {
  if (!isPhone() || document.fullscreenElement || !document.documentElement.requestFullscreen)
    return;
  document.documentElement.requestFullscreen()
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
      .catch(() => {});
}, {once: true});

// The phone's back gesture or button is the game's back key: the page keeps one history entry
// of its own to take it.
function catchBack() {
  history.pushState({skyrun: true}, '');
}
window.addEventListener('popstate', () => {
  if (Module.calledRun) Module._skyrun_back();
  catchBack();
});

function hasWebGL2() {
  try {
    return !!document.createElement('canvas').getContext('webgl2');
  } catch (error) {
    return false;
  }
}

// Saved data: IndexedDB under /save, read before the game starts and written back after every
// frame that changed it and when the page is hidden or left.
let saving = false;
let saveAgain = false;
let storageRefused = false;
function persist() {
  if (storageRefused) return;
  if (saving) {
    saveAgain = true;
    return;
  }
  saving = true;
  FS.syncfs(false, (error) => {
    saving = false;
    if (error) refuseStorage(error);
    if (saveAgain) {
      saveAgain = false;
      persist();
    }
  });
}
function refuseStorage(error) {
  if (storageRefused) return;
  storageRefused = true;
  console.warn('saved data: this browser keeps no storage for the page (' + error + '); ' +
               'the game plays on and keeps nothing');
  showNotice('This browser keeps no saved data here: your progress ends with this visit.');
}
// A hidden page is a window that lost its focus, which pauses a run as on the desktop.
document.addEventListener('visibilitychange', () => {
  const hidden = document.visibilityState === 'hidden';
  window.dispatchEvent(new FocusEvent(hidden ? 'blur' : 'focus'));
  if (hidden) persist();
});
window.addEventListener('pagehide', persist);

// The sounds: made by the game's own synthesiser on a first visit and kept in IndexedDB, as
// long as the synthesiser stays the same.
function soundsAreMade(version) {
  try {
    return FS.readFile(SOUND_STAMP, {encoding: 'utf8'}) === version;
  } catch (error) {
    return false;
  }
}
function loadScript(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = resolve;
    script.onerror = () => reject(new Error('cannot load ' + src));
    document.body.appendChild(script);
  });
}
async function synthesiseSounds(version) {
  setProgress(0.9, 'Making the sounds…');
  await loadScript('synth.js');
  const synth = await SkyrunSynth({arguments: ['/sound'], print: console.log, printErr: console.warn});
  for (const name of synth.FS.readdir('/sound')) {
    if (name.startsWith('.')) continue;
    FS.writeFile(SOUND_FOLDER + '/' + name, synth.FS.readFile('/sound/' + name));
  }
  FS.writeFile(SOUND_STAMP, version);
  persist();
}
// Both folders load from IndexedDB in one go before the game starts.
function prepareFiles() {
  FS.mkdir(SAVE_FOLDER);
  FS.mount(FS.filesystems.IDBFS, {}, SAVE_FOLDER);
  FS.mkdir('/generated');
  FS.mount(FS.filesystems.IDBFS, {}, '/generated');
  Module.addRunDependency('files');
  const version = document.documentElement.dataset.synth || 'unversioned';
  FS.syncfs(true, (error) => {
    if (error) refuseStorage(error);
    if (!FS.analyzePath(SOUND_FOLDER).exists) FS.mkdir(SOUND_FOLDER);
    const ready = soundsAreMade(version) ? Promise.resolve() : synthesiseSounds(version);
    ready.catch((problem) => console.warn('sound: ' + problem + '; the game plays silent'))
        .finally(() => Module.removeRunDependency('files'));
  });
}

// The command line the page gives the game: saved data in /save, hints for touch on a touch
// screen, and what the address asks for (?dev for the developer panel, ?autoplay&seed=N&frames=N
// for the benchmark, with &costs for each frame's cost).
function gameArguments() {
  const query = new URLSearchParams(location.search);
  const args = ['--data-dir', SAVE_FOLDER];
  if (matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0) args.push('--touch');
  if (query.has('dev')) args.push('--dev');
  if (query.has('autoplay')) args.push('--autoplay');
  if (query.has('seed')) args.push('--seed', query.get('seed'));
  if (query.has('frames')) args.push('--frames', query.get('frames'));
  if (query.has('costs')) args.push('--frame-costs', FRAME_COSTS);
  return args;
}

var Module = {
  canvas: page.canvas,
  arguments: gameArguments(),
  preRun: [prepareFiles],
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  skyrunPersist: persist,
  skyrunEnded: () => {
    if (FS.analyzePath(FRAME_COSTS).exists)
      window.skyrunFrameCosts = FS.readFile(FRAME_COSTS, {encoding: 'utf8'}).trim().split('\n').map(Number);
    window.skyrunEnded = true;
    persist();
  },
  setStatus: (text) => {
    const match = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (match) setProgress(0.85 * Number(match[1]) / Number(match[2]), 'Loading…');
  },
  onRuntimeInitialized: () => {
    setProgress(1, '');
    page.loading.classList.add('done');
    catchBack();
  },
  onAbort: (what) => showNotice('The game stopped: ' + what),
};

// The tests' and the benchmark's view of the game: the same summary as --state-out.
window.skyrunState = () => JSON.parse(Module.UTF8ToString(Module._skyrun_state()));

if ('serviceWorker' in navigator && location.protocol !== 'file:')
  navigator.serviceWorker.register('service-worker.js').catch((error) =>
    console.warn('offline play: no service worker (' + error + ')'));

if (hasWebGL2()) {
  loadScript('skyrun.js').catch((error) => showNotice('The game did not load: ' + error.message));
} else {
  page.loading.classList.add('done');
  showNotice('This browser has no WebGL 2, which the game needs to draw. ' +
             'Try a current Chrome, Firefox or Safari.');
}
