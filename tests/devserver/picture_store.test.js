import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import test from 'node:test';
import { fingerprintOf } from '../../devserver/core/fingerprint.js';
import { PictureStore } from '../../devserver/core/picture_store.js';

const square = (colour) =>
  `<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="${colour}"/></svg>`;

function temporaryFolder(t) {
  const folder = mkdtempSync(join(tmpdir(), 'pictures-'));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  return folder;
}

/** A drawing that counts how often it is drawn. */
function drawing(colour = 'red') {
  const makeSvg = () => {
    makeSvg.calls += 1;
    return square(colour);
  };
  makeSvg.calls = 0;
  return makeSvg;
}

const pngs = (folder) => readdirSync(folder).filter((name) => name.endsWith('.png'));

test('a drawn picture is kept for the next server, and drawn anew once its drawing changes', async (t) => {
  const folder = temporaryFolder(t);
  const first = drawing();
  const png = await new PictureStore({ folder, fingerprint: 'a' }).get('/images/x.png', first);
  assert.equal(first.calls, 1);

  const again = drawing();
  assert.ok((await new PictureStore({ folder, fingerprint: 'a' }).get('/images/x.png', again)).equals(png));
  assert.equal(again.calls, 0);

  const changed = drawing('blue');
  assert.ok(!(await new PictureStore({ folder, fingerprint: 'b' }).get('/images/x.png', changed)).equals(png));
  assert.equal(changed.calls, 1);
});

test('a kept file that is not a whole PNG is drawn anew and replaced', async (t) => {
  const folder = temporaryFolder(t);
  const whole = await new PictureStore({ folder, fingerprint: 'a' }).get('/x.png', drawing());
  const [file] = pngs(join(folder, 'a'));
  for (const damaged of [Buffer.alloc(0), whole.subarray(0, whole.length - 20), Buffer.from('not a picture')]) {
    writeFileSync(join(folder, 'a', file), damaged);
    const again = drawing();
    assert.ok((await new PictureStore({ folder, fingerprint: 'a' }).get('/x.png', again)).equals(whole));
    assert.equal(again.calls, 1);
    assert.ok(readFileSync(join(folder, 'a', file)).equals(whole));
  }
});

test('requests for a picture being drawn share the drawing, and one that cannot be drawn is tried again', async (t) => {
  const store = new PictureStore({ folder: temporaryFolder(t), fingerprint: 'a' });
  const shared = drawing();
  const [one, other] = await Promise.all([store.get('/a.png', shared), store.get('/a.png', shared)]);
  assert.ok(one.equals(other));
  assert.equal(shared.calls, 1);

  const naming = () => {
    throw new RangeError('no such card');
  };
  await assert.rejects(store.get('/b.png', naming), RangeError);
  assert.ok((await store.get('/b.png', drawing())).length > 0);
});

test('a folder that cannot be written costs only time', async (t) => {
  const file = join(temporaryFolder(t), 'file');
  writeFileSync(file, '');
  const store = new PictureStore({ folder: join(file, 'pictures'), fingerprint: 'a' });
  assert.ok((await store.get('/x.png', drawing())).length > 0);
  await store.prepare([['/y.png', drawing()]]);
});

test('a server prepares what the folder lacks, unless a running server is at it already', async (t) => {
  const folder = temporaryFolder(t);
  const kept = drawing();
  await new PictureStore({ folder, fingerprint: 'a' }).get('/kept.png', kept);
  const broken = () => {
    throw new Error('a slip in a drawing');
  };
  const fresh = drawing();
  const wanted = [['/kept.png', kept], ['/broken.png', broken], ['/fresh.png', fresh]];
  await new PictureStore({ folder, fingerprint: 'a' }).prepare(wanted);
  assert.deepEqual([kept.calls, fresh.calls, pngs(join(folder, 'a')).length], [1, 1, 2]);

  const lock = join(folder, 'a', 'preparing');
  const left = drawing();
  writeFileSync(lock, String(process.pid));
  await new PictureStore({ folder, fingerprint: 'a' }).prepare([['/left.png', left]]);
  assert.equal(left.calls, 0);

  const ended = spawnSync('true').pid;
  writeFileSync(lock, String(ended));
  await new PictureStore({ folder, fingerprint: 'a' }).prepare([['/left.png', left]]);
  assert.equal(left.calls, 1);
  assert.ok(!readdirSync(join(folder, 'a')).includes('preparing'));

  const stopped = drawing();
  await new PictureStore({ folder, fingerprint: 'a' }).prepare([['/stopped.png', stopped]], AbortSignal.abort());
  assert.equal(stopped.calls, 0);
});

test('the pictures of a fingerprint that no server has used for two days are deleted', async (t) => {
  const folder = temporaryFolder(t);
  const daysAgo = (days) => new Date(Date.now() - days * 24 * 3600 * 1000);
  for (const [name, days] of [['a', 3], ['old', 3], ['recent', 1]]) {
    mkdirSync(join(folder, name));
    writeFileSync(join(folder, name, 'x.png'), '');
    utimesSync(join(folder, name), daysAgo(days), daysAgo(days));
  }
  await new PictureStore({ folder, fingerprint: 'a' }).prepare([]);
  assert.deepEqual(readdirSync(folder).sort(), ['a', 'recent']);
});

test('a fingerprint changes with any module that a module imports, however deep, and with nothing else', (t) => {
  const folder = temporaryFolder(t);
  const write = (name, text) => writeFileSync(join(folder, name), text);
  write('entry.js', "import { part } from './middle.js';\n// import './not-there.js';\n");
  write('middle.js', "export * from './leaf.js';\n");
  write('leaf.js', 'export const part = 1;\n');
  write('aside.js', 'export const other = 1;\n');
  const entry = pathToFileURL(join(folder, 'entry.js'));
  const before = fingerprintOf(entry, 'renderer 1');

  write('aside.js', 'export const other = 2;\n');
  assert.equal(fingerprintOf(entry, 'renderer 1'), before);
  assert.notEqual(fingerprintOf(entry, 'renderer 2'), before);
  write('leaf.js', 'export const part = 2;\n');
  assert.notEqual(fingerprintOf(entry, 'renderer 1'), before);
});
