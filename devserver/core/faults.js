// Makes routes and socket events misbehave on request.
import { refuse } from './envelope.js';
import { BadRequest } from './http.js';

const DEFAULT_CODE = 500;
const DEFAULT_MESSAGE = 'エラーが発生しました。';

const withoutEndSlash = (path) => path.replace(/\/$/, '');

function matches(pattern, path) {
  if (pattern.endsWith('*')) return path.startsWith(pattern.slice(0, -1));
  return withoutEndSlash(pattern) === withoutEndSlash(path);
}

export class Faults {
  #rules = [];
  #stalled = [];

  add(rule) {
    const modes = ['status', 'text', 'refuse', 'drop', 'stall', 'delay'];
    if (typeof rule.path !== 'string') throw new BadRequest('a fault needs a path');
    if (!modes.includes(rule.mode)) throw new BadRequest(`a fault's mode is one of ${modes.join(', ')}`);
    this.#rules.push({ code: DEFAULT_CODE, message: DEFAULT_MESSAGE, ...rule });
  }

  all() {
    return this.#rules;
  }

  /** Removes the rules with that path, or all, and lets what they stalled go on. */
  clear(path) {
    const isCleared = (rule) => path === undefined || rule.path === path;
    const released = this.#stalled.filter(({ rule }) => isCleared(rule));
    this.#rules = this.#rules.filter((rule) => !isCleared(rule));
    this.#stalled = this.#stalled.filter(({ rule }) => !isCleared(rule));
    for (const { proceed } of released) proceed();
  }

  interceptRequests() {
    return (req, res, next) =>
      this.#apply(req.path, next, {
        status: (rule) => res.status(rule.status ?? DEFAULT_CODE).send(rule.text ?? ''),
        text: (rule) => res.type(rule.type ?? 'text').send(rule.text ?? ''),
        refuse: (rule) => res.json(refuse(rule.code, rule.message)),
        drop: () => req.socket.destroy(),
      });
  }

  /** Socket events have paths like "game:roomStatus". */
  interceptEvents(socketName, socket) {
    return ([event], next) => {
      const fail = (rule) => socket.emit(event, { status: false, error: Number(rule.code), message: rule.message });
      this.#apply(`${socketName}:${event}`, next, {
        status: fail,
        refuse: fail,
        text: (rule) => socket.emit(event, rule.text),
        drop: () => socket.conn.close(),
      });
    };
  }

  #apply(path, proceed, answers) {
    const rule = this.#rules.find((candidate) => candidate.times !== 0 && matches(candidate.path, path));
    if (!rule) return proceed();
    if (rule.times > 0) rule.times -= 1;
    if (rule.mode === 'stall') this.#stalled.push({ rule, proceed });
    else if (rule.mode === 'delay') setTimeout(proceed, rule.ms).unref();
    else answers[rule.mode](rule);
  }
}
