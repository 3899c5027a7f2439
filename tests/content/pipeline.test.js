import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import { strFromU8, unzipSync } from 'fflate';
import { listFiles, writeAtomically } from '../../tools/content/files.js';
import { staysVector } from '../../tools/content/images.js';

const BUILD = fileURLToPath(new URL('../../tools/content/build.js', import.meta.url));

const picture = (body, root = '') => `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20" ${root}>${body}</svg>`;
const exporting = (value) => `export default ${JSON.stringify(value)};`;
const BOX = picture('<rect width="9" height="9"/>');

/** Runs `body` on a content tree of its own, with its own output and cache. */
function withTree(sources, body) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vexa-content-'));
  const at = (...steps) => path.join(folder, ...steps);
  const tree = {
    at,
    write: (file, source) => writeAtomically(at('content', file), source),
    read: (file) => fs.readFileSync(at('out', file)),
    build: (env) =>
      spawnSync(process.execPath, [BUILD, '--root', at('content'), '--out', at('out')], {
        env: { ...process.env, XDG_CACHE_HOME: at('cache'), ...env },
        encoding: 'utf8',
      }),
  };
  try {
    for (const entry of Object.entries({ 'package.json': '{"type": "module"}', ...sources })) tree.write(...entry);
    body(tree);
  } finally {
    fs.rmSync(folder, { recursive: true });
  }
}

test('only what the client can draw stays a vector', () => {
  assert.ok(staysVector(picture('<linearGradient id="a"><stop stop-color="#123456"/></linearGradient><path fill="url(#a)"/>')));
  const baked = ['<text>a</text>', '<g clip-path="url(#a)"/>', '<path fill="rgba(0,0,0,.5)"/>', "<path fill='#11223344'/>", '<path style="fill:red"/>', BOX];
  for (const body of baked) assert.ok(!staysVector(picture(body)), body);
});

test('the index gives design sizes, settings and clip lengths', () => {
  const assets = {
    images: { Baked: picture('<rect width="9" height="9" fill="#11223344"/>') },
    clips: { 'Se/Drum': { seconds: 0.5, notes: [{ voice: 'taiko' }] } },
  };
  const sources = {
    'builtin/Ui/Panel.svg': picture('', 'data-slice="1 2 3 4" data-pivot="0.5 0" data-ppu="50"'),
    'builtin/Story/One.txt': '出陣',
    'builtin/more.assets.js': exporting(assets),
  };
  withTree(sources, (tree) => {
    assert.equal(tree.build().stderr, '');
    const { images, clips, texts } = JSON.parse(tree.read('builtin/index.json'));
    assert.deepEqual(images, {
      'Ui/Panel': { file: 'images/Ui/Panel.svg', width: 40, height: 20, slice: [1, 2, 3, 4], pivot: [0.5, 0], pixelsPerUnit: 50 },
      Baked: { file: 'images/Baked.png', width: 40, height: 20 },
    });
    assert.equal(tree.read(`builtin/${images.Baked.file}`).readUInt32BE(16), 80, 'pixel width');
    assert.equal(clips['Se/Drum'].seconds, 0.5);
    assert.equal(tree.read(`builtin/${texts['Story/One'].file}`).toString(), '出陣');
  });
});

test('a bundle is reproducible, and keeps its id while its version follows its content', () => {
  const bundle = (size) => exporting({ name: 'fx', images: { box: BOX }, templates: { Fx: { size } } });
  withTree({ 'bundles/fx.bundle.js': bundle(1) }, (tree) => {
    tree.build({ TZ: 'UTC' });
    const bytes = tree.read('bundles/fx');
    const [before] = JSON.parse(tree.read('bundles/manifest.json'));
    assert.equal(before.size, bytes.length);
    assert.equal(strFromU8(unzipSync(bytes)['templates/Fx.json']), '{"size":1}');

    for (const folder of ['out', 'cache']) fs.rmSync(tree.at(folder), { recursive: true });
    tree.build({ TZ: 'Asia/Tokyo' });
    assert.deepEqual(tree.read('bundles/fx'), bytes);

    tree.write('bundles/fx.bundle.js', bundle(22));
    tree.build();
    const [after] = JSON.parse(tree.read('bundles/manifest.json'));
    assert.equal(after.assetId, before.assetId);
    assert.notEqual(after.version, before.version);
  });
});

test('a bundle without an id gets one below the ids of master data, and the next free one where its own is taken', () => {
  const bundle = (fields) => exporting({ images: { box: BOX }, ...fields });
  const ids = (tree) => Object.fromEntries(JSON.parse(tree.read('bundles/manifest.json')).map(({ name, assetId }) => [name, assetId]));
  const belowMasterData = (id) => Number.isInteger(id) && id >= 10_000 && id < 40_000;
  withTree({ 'bundles/fx.bundle.js': bundle({ name: 'fx' }) }, (tree) => {
    tree.build();
    const { fx } = ids(tree);
    assert.ok(belowMasterData(fx), `fx has ${fx}`);

    tree.write('bundles/taken.bundle.js', bundle({ name: 'taken', assetId: fx }));
    assert.equal(tree.build().status, 0);
    const after = ids(tree);
    assert.equal(after.taken, fx);
    assert.ok(belowMasterData(after.fx) && after.fx !== fx, `fx moved to ${after.fx}`);
  });
});

test('a rebuild leaves what is right, restores what is lost and removes what is stale', () => {
  withTree({ 'builtin/Kept.svg': BOX, 'builtin/Lost.svg': BOX, 'builtin/Stale.svg': BOX }, (tree) => {
    const written = () => fs.statSync(tree.at('out/builtin/images/Kept.svg')).mtimeMs;
    tree.build();
    const first = written();
    fs.rmSync(tree.at('content/builtin/Stale.svg'));
    tree.build();
    fs.rmSync(tree.at('out/builtin/images/Lost.svg'));
    tree.build();
    assert.deepEqual(listFiles(tree.at('out/builtin/images')), ['Kept.svg', 'Lost.svg']);
    assert.equal(written(), first);
  });
});

test('bad sources fail the build and are named', () => {
  const cases = [
    [{ 'builtin/A.svg': BOX, 'builtin/b.assets.js': exporting({ images: { A: BOX } }) }, /"A".*A\.svg.*b\.assets\.js/],
    [{ 'builtin/a.assets.js': exporting({ texts: { '../up': '' } }) }, /not a valid name/],
    [{ 'builtin/A.svg': '<svg/>' }, /A\.svg.*no size/],
    [{ 'bundles/a.bundle.js': exporting([{ name: 'a' }, { name: 'a' }]) }, /bundle "a" is defined by both/],
    [{ 'bundles/a.bundle.js': exporting([{ name: 'a', assetId: 7 }, { name: 'b', assetId: 7 }]) }, /share asset id 7/],
  ];
  for (const [sources, message] of cases) {
    withTree(sources, (tree) => {
      const { status, stderr } = tree.build();
      assert.equal(status, 1);
      assert.match(stderr, message);
    });
  }
});
