// File helpers of the content build.

import { createHash } from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export function hash(...parts) {
  const digest = createHash('sha256');
  for (const part of parts) digest.update(part).update('\0');
  return digest.digest('hex');
}

/** Every file below a folder, as sorted relative paths; none when the folder is missing. */
export function listFiles(folder) {
  if (!fs.existsSync(folder)) return [];
  return fs
    .readdirSync(folder, { withFileTypes: true })
    .flatMap((entry) =>
      entry.isDirectory() ? listFiles(path.join(folder, entry.name)).map((file) => `${entry.name}/${file}`) : entry.name,
    )
    .sort();
}

/** Writes through a rename, so that no reader ever sees half a file. */
export function writeAtomically(file, bytes) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const temporary = `${file}.${process.pid}.tmp`;
  fs.writeFileSync(temporary, bytes);
  fs.renameSync(temporary, file);
}

/** Makes a folder hold exactly `files` (relative path to bytes), leaving those that are already right untouched. */
export function syncFolder(folder, files) {
  for (const file of listFiles(folder)) {
    if (!files.has(file)) fs.rmSync(path.join(folder, file));
  }
  for (const [file, bytes] of files) {
    const target = path.join(folder, file);
    if (!fs.existsSync(target) || !fs.readFileSync(target).equals(bytes)) writeAtomically(target, bytes);
  }
}

/** The bytes stored under `key` in the user's cache; `make` is called only when there are none. */
export async function cached(key, make) {
  const home = process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache');
  const file = path.join(home, 'vexa', 'content', key);
  if (fs.existsSync(file)) return fs.readFileSync(file);
  const bytes = Buffer.from(await make());
  try {
    writeAtomically(file, bytes);
  } catch {
    // A cache that cannot be written costs only time.
  }
  return bytes;
}
