/** Ends a room's script from wherever it waits. */
export class Stopped extends Error {}

/** All the waiting that a room does, so that tests can speed it up and hold it. One wait runs at a time. */
export class Tempo {
  /** The point at which the room is held now, if any. */
  heldAt;
  #settings;
  #advances = 0;
  #isStopped = false;
  #wake = () => {};

  constructor(settings) {
    this.#settings = settings;
  }

  /** Makes the present wait look at its condition again. */
  wake() {
    this.#wake();
  }

  /** Waits for a condition, for at most that many real seconds. */
  async until(isMet, seconds = Infinity) {
    const deadline = performance.now() + seconds * 1000;
    while (!this.#isStopped && !isMet() && performance.now() < deadline) {
      let timer;
      await new Promise((resolve) => {
        this.#wake = resolve;
        if (seconds !== Infinity) timer = setTimeout(resolve, deadline - performance.now()).unref();
      });
      clearTimeout(timer);
    }
    if (this.#isStopped) throw new Stopped();
  }

  /** A wait for the players' sake, which the pace scales. */
  pause(seconds, isCutShort = () => false) {
    return this.until(isCutShort, seconds * this.#settings.pace());
  }

  /** Stays at a point that a test has asked for until it is advanced. */
  async hold(point) {
    if (!this.#settings.holds().includes(point)) return;
    this.heldAt = point;
    await this.until(() => this.#advances > 0);
    this.#advances -= 1;
    this.heldAt = undefined;
  }

  /** Releases the present hold or, when there is none yet, the next. */
  advance() {
    this.#advances += 1;
    this.wake();
  }

  stop() {
    this.#isStopped = true;
    this.wake();
  }
}
