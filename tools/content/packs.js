// Compiles the sources into the built-in pack, the bundles and their manifest.

import path from 'node:path';
import { zipSync } from 'fflate';
import { compileClip } from './clips.js';
import { cached, hash, syncFolder } from './files.js';
import { compileImage } from './images.js';
import { KINDS, loadBuiltin, loadBundles } from './sources.js';

// Master data gives out the sound effects' ids (from 40001) and the effects' (above 49999, every one of which the
// effect check lists). A bundle that names no id gets one below both, from its name, so that it is never taken for an
// effect.
const FIRST_DERIVED_ID = 10_000;
const DERIVED_ID_COUNT = 30_000;
// Versions stay small because the client looks for every lower version when it saves a bundle.
const VERSION_COUNT = 999;
// Zip stores local time, so a local date gives the same bytes in every time zone.
const ZIP_DATE = new Date(2000, 0, 1);

const json = (value) => Buffer.from(JSON.stringify(value));
const numberFrom = (value, count) => parseInt(hash(value).slice(0, 12), 16) % count;

const COMPILERS = {
  images: compileImage,
  clips: compileClip,
  texts: (source) => ({ extension: 'txt', bytes: typeof source === 'string' ? Buffer.from(source) : json(source) }),
  templates: (source) => ({ extension: 'json', bytes: json(source) }),
};

async function compileAsset(kind, name, { source, origin }) {
  try {
    const { extension, bytes, entry } = await COMPILERS[kind](source);
    return { kind, name, bytes, entry: { file: `${kind}/${name}.${extension}`, ...entry } };
  } catch (error) {
    throw new Error(`${origin}: "${name}": ${error.message}`, { cause: error });
  }
}

/** The files of a pack, by path. */
async function compilePack(pack) {
  const assets = await Promise.all(KINDS.flatMap((kind) => [...pack[kind]].map((asset) => compileAsset(kind, ...asset))));
  const index = Object.fromEntries(KINDS.map((kind) => [kind, {}]));
  for (const { kind, name, entry } of assets) index[kind][name] = entry;
  return new Map([['index.json', json(index)], ...assets.map(({ entry, bytes }) => [entry.file, bytes])]);
}

async function compileBundle({ name, assetId, type = 'object', pack }) {
  const files = await compilePack(pack);
  const contentHash = hash(...[...files].flat());
  const bytes = await cached(`${contentHash}.zip`, () => zipSync(Object.fromEntries(files), { mtime: ZIP_DATE }));
  return { bytes, entry: { name, assetId, type, version: 1 + numberFrom(contentHash, VERSION_COUNT), size: bytes.length } };
}

/** Gives each bundle without an id the one its name points to, or the next that is free, in the order of the names. */
function deriveIds(manifest) {
  const taken = new Set(manifest.map(({ assetId }) => assetId));
  const unnumbered = manifest.filter(({ assetId }) => assetId === undefined);
  for (const entry of unnumbered.sort((a, b) => (a.name < b.name ? -1 : 1))) {
    let offset = numberFrom(entry.name, DERIVED_ID_COUNT);
    while (taken.has(FIRST_DERIVED_ID + offset)) offset = (offset + 1) % DERIVED_ID_COUNT;
    entry.assetId = FIRST_DERIVED_ID + offset;
    taken.add(entry.assetId);
  }
}

function checkIds(manifest) {
  const names = new Map();
  for (const { name, assetId } of manifest) {
    if (!Number.isInteger(assetId) || assetId <= 0) throw new Error(`bundle "${name}": bad asset id ${assetId}`);
    if (names.has(assetId)) throw new Error(`bundles "${names.get(assetId)}" and "${name}" share asset id ${assetId}`);
    names.set(assetId, name);
  }
}

export async function buildContent(root, out) {
  const builtin = await compilePack(await loadBuiltin(root));
  const bundles = await Promise.all((await loadBundles(root)).map(compileBundle));
  const manifest = bundles.map(({ entry }) => entry);
  deriveIds(manifest);
  checkIds(manifest);
  syncFolder(path.join(out, 'builtin'), builtin);
  syncFolder(
    path.join(out, 'bundles'),
    new Map([...bundles.map(({ entry, bytes }) => [entry.name, bytes]), ['manifest.json', json(manifest)]]),
  );
}
