// What a change to the code that draws something shows in: a digest of a module and of every module that it imports by
// a relative path, however deep.
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';

const RELATIVE_IMPORT = /\b(?:from|import)\s*\(?\s*['"](\.\.?\/[^'"]+)['"]/g;

/** Of the module at `entry` (a file URL) and those it imports, with `others` for what is not in a module. */
export function fingerprintOf(entry, ...others) {
  const digest = createHash('sha256');
  const seen = new Set();
  const visit = (url) => {
    if (seen.has(url.href)) return;
    seen.add(url.href);
    let text;
    try {
      text = readFileSync(url, 'utf8');
    } catch {
      return; // A name that only looks like an import, in a comment or a text.
    }
    digest.update(text).update('\0');
    for (const [, path] of text.matchAll(RELATIVE_IMPORT)) visit(new URL(path, url));
  };
  visit(entry);
  for (const other of others) digest.update(other).update('\0');
  return digest.digest('hex');
}
