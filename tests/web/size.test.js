// The first visit downloads the whole site; compressed as a host sends it, it stays within 8 MB.
'use strict';
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {test} = require('node:test');
const {SITE} = require('./driver.js');

const BUDGET_BYTES = 8 * 1000 * 1000;

function filesUnder(dir) {
  return fs.readdirSync(dir, {withFileTypes: true}).flatMap((entry) => {
    const file = path.join(dir, entry.name);
    return entry.isDirectory() ? filesUnder(file) : [file];
  });
}

test('the site sent compressed fits the 8 MB budget', () => {
  const files = filesUnder(SITE);
  const names = files.map((file) => path.relative(SITE, file));
  for (const needed of ['index.html', 'skyrun.js', 'skyrun.wasm', 'skyrun.data', 'synth.wasm',
                        'manifest.webmanifest', 'service-worker.js'])
    assert.ok(names.includes(needed), `the site has ${needed}`);
  const sent = files.reduce((sum, file) => sum + zlib.gzipSync(fs.readFileSync(file), {level: 9}).length, 0);
  assert.ok(sent <= BUDGET_BYTES, `the site sends ${sent} bytes compressed, over ${BUDGET_BYTES}`);
});

test('the service worker keeps every file of the site', () => {
  const worker = fs.readFileSync(path.join(SITE, 'service-worker.js'), 'utf8');
  const listed = JSON.parse(/const FILES = (\[.*\]);/.exec(worker)[1]);
  for (const file of filesUnder(SITE)) {
    const name = path.relative(SITE, file);
    if (name !== 'service-worker.js') assert.ok(listed.includes(name), `the worker keeps ${name}`);
  }
  assert.doesNotMatch(worker, /@SKYRUN_/, 'the worker is stamped');
});
