// Builds the game's content: node tools/content/build.js --out DIR [--root CONTENT_DIR]

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { hash, listFiles, writeAtomically } from './files.js';
import { CONTENT_ROOT } from './sources.js';

const TOOL_FOLDER = path.dirname(fileURLToPath(import.meta.url));

/** Changes whenever a source, this tool or an output does. */
function fingerprint(root, out) {
  const folders = [root, TOOL_FOLDER, path.join(out, 'builtin'), path.join(out, 'bundles')];
  const states = folders.flatMap((folder) =>
    listFiles(folder).map((file) => {
      const { size, mtimeMs } = fs.statSync(path.join(folder, file));
      return `${file} ${size} ${mtimeMs}`;
    }),
  );
  return hash(states.join('\n'));
}

async function main() {
  const { values } = parseArgs({ options: { out: { type: 'string' }, root: { type: 'string' } } });
  const { out, root = CONTENT_ROOT } = values;
  if (!out) throw new Error('usage: build.js --out DIR [--root CONTENT_DIR]');

  const stamp = path.join(out, 'stamp');
  if (fs.existsSync(stamp) && fs.readFileSync(stamp, 'utf8') === fingerprint(root, out)) return;
  // Loaded late, so that a run with nothing to do does not pay for the renderer.
  const { buildContent } = await import('./packs.js');
  await buildContent(path.resolve(root), out);
  writeAtomically(stamp, fingerprint(root, out));
}

main().catch((error) => {
  // A slip in a content module is of little use without its place.
  console.error(`content: ${error.constructor === Error ? error.message : error.stack}`);
  process.exitCode = 1;
});
