import { BadRequest } from './http.js';

/** Named settings that change how routes behave. A name must be defined, so a test's typing slip is an error. */
export class Switches {
  #values = new Map();

  /** Returns the switch's reader. */
  define(name, initial) {
    if (this.#values.has(name)) throw new Error(`the switch "${name}" is defined twice`);
    this.#values.set(name, initial);
    return () => this.#values.get(name);
  }

  set(values) {
    const unknown = Object.keys(values).find((name) => !this.#values.has(name));
    if (unknown) throw new BadRequest(`no switch is named "${unknown}"`);
    for (const [name, value] of Object.entries(values)) this.#values.set(name, value);
  }

  all() {
    return Object.fromEntries(this.#values);
  }
}
