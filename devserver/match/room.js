import { Battle } from './battle.js';
import { Banter } from './chat.js';
import { Contest } from './contest.js';
import { GROUP_IDS, GROUP_SIZE, map, otherGroup } from './masters.js';
import { movableCells } from './movement.js';
import { Random } from './random.js';
import { sameCell } from './ranges.js';
import { settle } from './results.js';
import { Roster } from './roster.js';
import { Seats } from './seats.js';
import { Showcase } from './showcase.js';
import { Stopped, Tempo } from './tempo.js';
import { Fighter } from './units.js';

export const RESULT_PAGE = '/group-battle/result';

const SECONDS = {
  betweenArrivals: 0.6,
  afterMatching: 1.5,
  gameCountdown: 5,
  betweenGhosts: 0.3,
  /** The digits run down to 0, which deserves a moment too. */
  lastDigit: 0.5,
  inputOfTheFallen: 2,
  awaitingReturn: 300,
};
const ORDERS = Array.from({ length: GROUP_SIZE }, (_, index) => index + 1);
/** The events with which a client answers the room. */
export const REPLIES = ['startGame', 'startPhase', 'startCountdown', 'move', 'action'];

/** One match, from its first player to "endGame". `#run` reads as the order of events. */
export class Room {
  /** "matching", "playing" or "closed". */
  stage = 'matching';
  #kind;
  #settings;
  #roster;
  #banter;
  #onClose;
  #isRunning = false;
  #matchingEndsAt;
  #gameEndsAt;
  #isMoveInputOpen = false;

  /** `kind` is `{matchingSeconds, company, isVersus?, programme?}`; `company` is the number of players it waits for. */
  constructor(hash, kind, { origin, content, chat }, settings, onClose) {
    this.hash = hash;
    this.#kind = kind;
    this.#settings = settings;
    this.#onClose = onClose;
    this.#roster = new Roster(origin, content.manifest());
    this.#matchingEndsAt = Date.now() + kind.matchingSeconds * 1000;
    this.tempo = new Tempo(settings);
    this.seats = new Seats(settings, this.tempo);

    const { programme } = kind;
    const seed = programme?.seed ?? (settings.seed() || Date.now());
    this.#banter = new Banter(chat, hash, settings, new Random(seed));
    this.battle = new Battle(programme?.castleHp ?? settings.castleHp(), new Random(seed));
    this.director = programme
      ? new Showcase(this.battle, settings, programme, this.#roster)
      : new Contest(this.battle, settings);
  }

  /** Seats a client and answers its "roomStatus". Returns its seat, or nothing when the room is full. */
  admit(account, socket) {
    const seat = this.seats.of(account) ?? this.#newSeat(account);
    if (!seat) return undefined;
    const superseded = seat.socket;
    seat.connect(socket);
    if (superseded !== socket) superseded?.disconnect(true);
    const status = {
      statusCode: this.stage === 'matching' ? 'room_waiting' : 'ingame_playing',
      playerId: seat.fighter.id,
      matchSecondsLeft: secondsUntil(this.#matchingEndsAt),
      map: this.battle.field.record(),
    };
    this.seats.send('roomStatus', status, [seat]);
    this.tempo.wake();
    return seat;
  }

  /** A player takes the first place that no other player has; once the match runs, with the bot that stands there. */
  #newSeat(account) {
    const first = this.#kind.programme ? 1 : this.#settings.userGroup();
    const groups = [first, otherGroup(first)];
    const places = this.#kind.isVersus
      ? ORDERS.flatMap((order) => groups.map((groupId) => ({ groupId, order })))
      : groups.flatMap((groupId) => ORDERS.map((order) => ({ groupId, order })));
    const place = places.find(({ groupId, order }) => !this.#fighterAt(groupId, order)?.account);
    if (!place) return undefined;
    const { groupId, order } = place;
    if (this.stage === 'playing') return this.seats.add(Object.assign(this.#fighterAt(groupId, order), { account }));
    const profile = this.director.playerProfile(account, groupId, order);
    return this.seats.add(this.battle.enlist(new Fighter(groupId, order, profile)));
  }

  #fighterAt(groupId, order) {
    return this.battle.fighters.find((fighter) => fighter.groupId === groupId && fighter.order === order);
  }

  /** A bot stands in for the player until the client returns. */
  leave(seat) {
    seat.connect(undefined);
    if (this.stage === 'matching' && this.isDeserted) this.close();
    this.tempo.wake();
  }

  get isDeserted() {
    return this.seats.connected().length === 0;
  }

  receive(seat, event, data) {
    if (this.stage === 'closed') return;
    if (event === 'matchmaking' || event === 'join') this.#welcome(seat);
    else if (event === 'ready' && this.stage === 'matching') this.#markReady(seat.fighter);
    else if (event === 'preMove') this.#previewMove(seat.fighter, data);
    else if (REPLIES.includes(event) && !seat.isFollowing) this.#catchUp(seat, event);
    else if (REPLIES.includes(event) && (data.turnNumber ?? 0) === this.battle.turnNumber) seat.inbox.set(event, data);
    this.tempo.wake();
  }

  #welcome(seat) {
    if (this.stage === 'playing') {
      if (!seat.isFollowing) this.seats.send('endMatchmaking', this.#lineUp(), [seat]);
      return;
    }
    seat.isFollowing = true;
    this.#announceRoom();
    if (this.#isRunning) return;
    this.#isRunning = true;
    this.#run().catch((error) => this.#abort(error));
  }

  /** A returning client goes through the start of the game on its own, without the countdown. */
  #catchUp(seat, event) {
    if (event === 'startGame') this.seats.send('endGameCountdown', this.#gameClock(), [seat]);
    if (event === 'startPhase') seat.hasCaughtUp = true;
  }

  #markReady(fighter) {
    fighter.isReady = true;
    this.seats.send('ready', { playerId: fighter.id, isReady: true });
  }

  #previewMove(fighter, wanted) {
    const cell = movableCells(this.battle, fighter).find((open) => sameCell(open, wanted));
    if (cell && fighter.alive && this.#isMoveInputOpen) this.#showGhost(fighter, cell);
  }

  /** Only friends see where a fighter means to go. */
  #showGhost({ id, groupId }, { x, y }) {
    const friends = this.seats.following().filter(({ fighter }) => fighter.groupId === groupId);
    this.seats.send('preMove', { playerId: id, x, y }, friends);
  }

  #lineUp() {
    const initPlayers = this.battle.fighters.map((fighter) => this.#roster.record(fighter));
    return { initPlayers, initGroups: this.battle.initGroups(), mapId: map.id };
  }

  #announceRoom() {
    const matchSecondsLeft = secondsUntil(this.#matchingEndsAt);
    const matchTypeCode = this.#settings.matchType();
    this.seats.send('startMatchmaking', { ...this.#lineUp(), matchSecondsLeft, matchTypeCode });
  }

  #gameClock() {
    return { gameSecondsLeft: this.#gameEndsAt ? secondsUntil(this.#gameEndsAt) : this.director.seconds };
  }

  async #run() {
    await this.#match();
    await this.#startGame();
    for (;;) {
      await this.tempo.hold('turn');
      if (!(await this.seats.gather(SECONDS.awaitingReturn))) return this.close();
      await this.#playTurn();
      const winnerId = this.director.winner(secondsUntil(this.#gameEndsAt) === 0);
      if (winnerId) return this.finish(this.groupWith(this.#settings.outcome()) ?? winnerId);
    }
  }

  async #match() {
    const areAllReady = () => {
      const players = this.seats.connected();
      return players.length >= this.#kind.company && players.every(({ fighter }) => fighter.isReady);
    };
    for (const order of ORDERS) {
      for (const groupId of GROUP_IDS) {
        if (!this.#fighterAt(groupId, order)) await this.#bringBot(groupId, order, areAllReady);
      }
    }
    await this.tempo.pause(secondsUntil(this.#matchingEndsAt), areAllReady);
    await this.tempo.pause(SECONDS.afterMatching);
    await this.tempo.hold('matching');
  }

  async #bringBot(groupId, order, isHurried) {
    const bot = this.battle.enlist(new Fighter(groupId, order, this.director.botProfile(groupId, order)));
    this.#announceRoom();
    await this.tempo.pause(SECONDS.betweenArrivals, isHurried);
    // A player may have taken the place meanwhile.
    if (this.#fighterAt(groupId, order) !== bot) return;
    this.#markReady(bot);
    // Not while the room fills at once: the greeting, on the other socket, could overtake the news of the arrival.
    if (order % 2 === groupId % 2 && !isHurried()) this.#banter.greet(bot);
  }

  async #startGame() {
    this.stage = 'playing';
    await this.seats.ask('endMatchmaking', this.#lineUp(), 'startGame');
    const clock = this.#gameClock();
    this.seats.send('startGameCountdown', clock);
    await this.tempo.pause(SECONDS.gameCountdown);
    await this.tempo.hold('countdown');
    this.#gameEndsAt = Date.now() + clock.gameSecondsLeft * 1000;
    await this.seats.ask('endGameCountdown', clock, 'startPhase');
  }

  async #playTurn() {
    const { battle, director, seats } = this;
    await seats.ask('startPhase', director.beginTurn(), 'startCountdown');
    await this.#takeInput();
    const event = battle.turn === 'M' ? 'move' : 'action';
    const choices = await seats.ask('endCountdown', battle.turnRecord(), event);
    const result = director[event](choices);
    if (this.#settings.runsAhead()) seats.send(event, result);
    else await seats.ask(event, result, 'startPhase');
  }

  async #takeInput() {
    const { battle, director } = this;
    const players = this.seats.following().map(({ fighter }) => fighter);
    const seconds = players.some(({ alive }) => alive) ? director.inputSeconds[battle.turn] : SECONDS.inputOfTheFallen;
    this.seats.send('startCountdown', { ...battle.turnRecord(), seconds });
    let secondsLeft = seconds + SECONDS.lastDigit;
    this.#isMoveInputOpen = battle.turn === 'M';
    if (this.#isMoveInputOpen) {
      this.#banter.comment(battle, director.caption);
      for (const [bot, goal] of director.planMoves(players)) {
        if (sameCell(bot, goal)) continue;
        this.#showGhost(bot, goal);
        await this.tempo.pause(SECONDS.betweenGhosts);
        secondsLeft -= SECONDS.betweenGhosts;
      }
    }
    await this.tempo.pause(secondsLeft);
    await this.tempo.hold('input');
    this.#isMoveInputOpen = false;
  }

  /** The group that wins when the first player has that outcome, "win" or "loss". */
  groupWith(outcome) {
    const { groupId } = this.seats.all[0].fighter;
    if (outcome === 'win') return groupId;
    return outcome === 'loss' ? otherGroup(groupId) : undefined;
  }

  finish(winnerId) {
    for (const { fighter } of this.seats.all) settle(this.battle, fighter, winnerId);
    this.seats.send('endGame', { winnerId, redirectUri: RESULT_PAGE }, this.seats.connected());
    this.close();
  }

  /** Leaves the sockets open: a client takes their closing for a failure, even after the game. */
  close() {
    if (this.stage === 'closed') return;
    this.stage = 'closed';
    this.tempo.stop();
    this.#onClose();
  }

  #abort(error) {
    if (error instanceof Stopped) return;
    console.error(`devserver: room ${this.hash}:`, error);
    this.seats.send('serverError', { status: false, error: 500, message: '合戦を続けられなくなりました。' });
    for (const { socket } of this.seats.connected()) socket.disconnect(true);
    this.close();
  }
}

const secondsUntil = (time) => Math.max(0, Math.ceil((time - Date.now()) / 1000));
