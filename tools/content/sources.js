// Finds the content tree's sources and gathers them into packs: { images, clips, texts, templates }, each a map by name.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { listFiles } from './files.js';

export const CONTENT_ROOT = fileURLToPath(new URL('../../content', import.meta.url));
export const KINDS = ['images', 'clips', 'texts', 'templates'];

const PLAIN_FILE_KINDS = { '.svg': 'images', '.txt': 'texts', '.json': 'texts' };
const BUNDLE_NAME = /^\w[\w-]*$/;

const emptyPack = () => Object.fromEntries(KINDS.map((kind) => [kind, new Map()]));
const isSafeName = (name) => name.split('/').every((step) => /^[^\\\0]+$/.test(step) && !/^\.\.?$/.test(step));

function addAssets(pack, assets, origin) {
  for (const kind of KINDS) {
    for (const [name, source] of Object.entries(assets[kind] ?? {})) {
      const earlier = pack[kind].get(name);
      if (earlier) throw new Error(`"${name}" is defined by both ${earlier.origin} and ${origin}`);
      if (!isSafeName(name)) throw new Error(`${origin}: "${name}" is not a valid name`);
      if (source === undefined) throw new Error(`${origin}: "${name}" is undefined`);
      pack[kind].set(name, { source, origin });
    }
  }
  return pack;
}

async function defaultExport(file) {
  const module = await import(pathToFileURL(file));
  if (!module.default) throw new Error(`${file} has no default export`);
  return module.default;
}

export async function loadBuiltin(root) {
  const pack = emptyPack();
  for (const file of listFiles(path.join(root, 'builtin'))) {
    const origin = `builtin/${file}`;
    const extension = path.extname(file);
    if (file.endsWith('.assets.js')) {
      addAssets(pack, await defaultExport(path.join(root, origin)), origin);
    } else if (extension in PLAIN_FILE_KINDS) {
      const source = fs.readFileSync(path.join(root, origin), 'utf8');
      addAssets(pack, { [PLAIN_FILE_KINDS[extension]]: { [file.slice(0, -extension.length)]: source } }, origin);
    }
  }
  return pack;
}

/** The bundles as `{ name, assetId, type, origin, pack }`. */
export async function loadBundles(root) {
  const bundles = new Map();
  for (const file of listFiles(path.join(root, 'bundles')).filter((name) => name.endsWith('.bundle.js'))) {
    const origin = `bundles/${file}`;
    for (const { name, assetId, type, ...assets } of [await defaultExport(path.join(root, origin))].flat()) {
      if (!BUNDLE_NAME.test(name ?? '')) throw new Error(`${origin}: "${name}" is not a valid bundle name`);
      if (bundles.has(name)) throw new Error(`bundle "${name}" is defined by both ${bundles.get(name).origin} and ${origin}`);
      bundles.set(name, { name: String(name), assetId, type, origin, pack: addAssets(emptyPack(), assets, origin) });
    }
  }
  return [...bundles.values()];
}
