// Keeps the pictures that the server draws: the latest in memory, and all of them in a folder that outlives the server,
// in a folder of their own for each fingerprint of what draws them, so that a changed drawing is drawn anew.
import { createHash } from 'node:crypto';
import { unlinkSync } from 'node:fs';
import { access, mkdir, open, readdir, readFile, rename, rm, stat, unlink, utimes, writeFile } from 'node:fs/promises';
import { homedir } from 'node:os';
import { join } from 'node:path';
import { renderPngAsync } from '../../content/art/render.js';

const KEPT_IN_MEMORY = 600;
/** The pictures of a fingerprint that no server has used for so long are deleted: their drawings have changed. */
const UNUSED_FOR = 2 * 24 * 3600 * 1000;

/** Where pictures are kept between runs unless told otherwise; it may be deleted at any time. */
export const userPictureFolder = () =>
  join(process.env.XDG_CACHE_HOME || join(homedir(), '.cache'), 'vexa', 'pictures');

// A PNG begins with its signature and ends with its closing chunk (its type and checksum).
const PNG_START = Buffer.from('89504e470d0a1a0a', 'hex');
const PNG_END = Buffer.from('49454e44ae426082', 'hex');
/** Whether the bytes hold a whole PNG: a file left empty or cut short when the machine stopped is drawn anew. */
const isWholePng = (bytes) =>
  bytes.subarray(0, PNG_START.length).equals(PNG_START) && bytes.subarray(-PNG_END.length).equals(PNG_END);

const digest = (...parts) =>
  parts.reduce((hash, part) => hash.update(part).update('\0'), createHash('sha256')).digest('hex');

const isRunning = (pid) => {
  try {
    process.kill(pid, 0);
    return true;
  } catch (error) {
    return error.code === 'EPERM';
  }
};

export class PictureStore {
  #folder;
  #fingerprint;
  #own;
  // Promises, so that requests for a picture that is still being drawn share the work.
  #kept = new Map();

  constructor({ folder, fingerprint }) {
    this.#folder = folder;
    this.#fingerprint = fingerprint;
    this.#own = join(folder, fingerprint);
  }

  /** PNG bytes of the picture at `address`; `makeSvg` is called only when neither memory nor the folder has it. */
  get(address, makeSvg) {
    if (!this.#kept.has(address)) {
      const png = this.#load(address, makeSvg);
      png.catch(() => this.#kept.get(address) === png && this.#kept.delete(address));
      this.#kept.set(address, png);
      if (this.#kept.size > KEPT_IN_MEMORY) this.#kept.delete(this.#kept.keys().next().value);
    }
    return this.#kept.get(address);
  }

  /**
   * Draws, one after another so that requests keep most of the renderer's threads, each `[address, makeSvg]` that the
   * folder lacks, until `signal` aborts. While one server prepares a folder's pictures, others leave it to that one.
   */
  async prepare(pictures, signal) {
    const release = await this.#lock();
    if (!release) return;
    try {
      await this.#forgetOthers();
      for (const [address, makeSvg] of pictures) {
        if (signal?.aborted) return;
        if (this.#kept.has(address) || (await this.#isStored(address))) continue;
        // One that cannot be drawn is left to its request, which reports why.
        await this.get(address, makeSvg).catch(() => {});
      }
    } finally {
      release();
    }
  }

  #fileOf(address) {
    return join(this.#own, `${digest(address)}.png`);
  }

  /** Marks this fingerprint's pictures as in use, and deletes those of any other that has not been used for long. */
  async #forgetOthers() {
    const now = new Date();
    try {
      await utimes(this.#own, now, now);
      for (const name of await readdir(this.#folder)) {
        const other = join(this.#folder, name);
        const { mtimeMs } = await stat(other);
        if (name !== this.#fingerprint && now - mtimeMs > UNUSED_FOR) await rm(other, { recursive: true, force: true });
      }
    } catch {
      // Another server may be deleting the same; what is left goes another time.
    }
  }

  async #isStored(address) {
    try {
      await access(this.#fileOf(address));
      return true;
    } catch {
      return false;
    }
  }

  async #load(address, makeSvg) {
    const file = this.#fileOf(address);
    const kept = await readFile(file).catch(() => undefined);
    if (kept && isWholePng(kept)) return kept;
    const png = await renderPngAsync(makeSvg());
    await this.#store(file, png);
    return png;
  }

  // Through a rename, so that no other server ever reads half a file. A folder that cannot be written costs only time.
  async #store(file, png) {
    const temporary = `${file}.${process.pid}.tmp`;
    try {
      await mkdir(this.#own, { recursive: true });
      await writeFile(temporary, png);
      await rename(temporary, file);
    } catch {
      await unlink(temporary).catch(() => {});
    }
  }

  /** A function that gives the lock up, or nothing when a running server holds it. */
  async #lock() {
    const file = join(this.#own, 'preparing');
    for (let attempt = 0; attempt < 2; ++attempt) {
      try {
        await mkdir(this.#own, { recursive: true });
        const handle = await open(file, 'wx');
        await handle.writeFile(String(process.pid));
        await handle.close();
        const release = () => {
          process.off('exit', release);
          try {
            unlinkSync(file);
          } catch {
            // Taken over after all, or gone with the folder.
          }
        };
        process.on('exit', release);
        return release;
      } catch (error) {
        if (error.code !== 'EEXIST') return undefined;
        const holder = Number(await readFile(file, 'utf8').catch(() => ''));
        if (holder && isRunning(holder)) return undefined;
        await unlink(file).catch(() => {});
      }
    }
    return undefined;
  }
}
