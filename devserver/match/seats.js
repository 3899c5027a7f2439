/** A player's place in a room. It outlives the player's connection. */
class Seat {
  socket;
  /** Whether the client gets the room's events: one that returns to a match first has to build its stage. */
  isFollowing = false;
  /** Whether a returned client has built its stage and waits for the next turn. */
  hasCaughtUp = false;
  /** The latest payload of each event that the client sent. */
  inbox = new Map();

  constructor(fighter) {
    this.fighter = fighter;
  }

  connect(socket) {
    Object.assign(this, { socket, isFollowing: false, hasCaughtUp: false });
  }
}

/** The players of a room, and the exchange of events with their clients. */
export class Seats {
  all = [];
  #settings;
  #tempo;

  constructor(settings, tempo) {
    this.#settings = settings;
    this.#tempo = tempo;
  }

  add(fighter) {
    this.all.push(new Seat(fighter));
    return this.all.at(-1);
  }

  of(account) {
    return this.all.find(({ fighter }) => fighter.account === account);
  }

  connected() {
    return this.all.filter(({ socket }) => socket);
  }

  following() {
    return this.all.filter(({ isFollowing }) => isFollowing);
  }

  send(event, payload, seats = this.following()) {
    const failure = event === this.#settings.failingEvent() && { status: false, error: 500, message: 'エラーが発生しました。' };
    for (const { socket } of seats) socket.emit(event, { status: true, ...payload, ...failure });
  }

  /**
   * Sends an event and resolves to the clients' replies by fighter. The first reply may take as long as it likes, so
   * that a paused client misses nothing; the others then have the room's patience.
   */
  async ask(event, payload, reply) {
    for (const { inbox } of this.all) inbox.delete(reply);
    this.send(event, payload);
    const replied = () => this.following().filter(({ inbox }) => inbox.has(reply));
    const haveAllReplied = () => replied().length === this.following().length;
    await this.#tempo.until(() => replied().length > 0 || haveAllReplied());
    await this.#tempo.until(haveAllReplied, this.#settings.patience());
    return new Map(replied().map(({ fighter, inbox }) => [fighter, inbox.get(reply)]));
  }

  /** Lets in the clients that have caught up; resolves to whether anyone follows within that many seconds. */
  async gather(seconds) {
    await this.#tempo.until(() => this.all.some((seat) => seat.isFollowing || seat.hasCaughtUp), seconds);
    for (const seat of this.all) seat.isFollowing ||= seat.hasCaughtUp;
    return this.following().length > 0;
  }
}
