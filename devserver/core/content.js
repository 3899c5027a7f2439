import { existsSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';

/** The output of the content build. */
export class Content {
  constructor(dir) {
    this.dir = resolve(dir);
    this.bundleDir = join(this.dir, 'bundles');
  }

  /** `[{name, assetId, type, version, size}]`, read anew so that rebuilt content needs no restart. */
  manifest() {
    const file = join(this.bundleDir, 'manifest.json');
    return existsSync(file) ? JSON.parse(readFileSync(file, 'utf8')) : [];
  }
}
