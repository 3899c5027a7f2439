// The notices, newest first, as the title lists them and the pages show them.
import { readFileSync } from 'node:fs';
import { formatTime } from './envelope.js';

const NOTICES = JSON.parse(readFileSync(new URL('../seed/notices.json', import.meta.url), 'utf8'));
const BETWEEN_NOTICES = 3 * 24 * 3_600_000;

const publishedOn = (index) => formatTime(new Date(Date.now() - index * BETWEEN_NOTICES)).slice(0, 10);

export const notices = () => NOTICES.map((notice, index) => ({ ...notice, published: publishedOn(index) }));
