import { Contest } from './contest.js';
import { warrior } from './masters.js';
import { playMoves } from './movement.js';
import { playActions } from './techniques.js';

const SECONDS_PER_ROUND = 45;
/** Enough that nobody falls unless the script says so. */
const STAMINA = { hp: 6000 };
const FULL_ACTION_POINTS = 1000;

/**
 * Directs a scripted match, whatever the players choose. A programme has a `cast` of `[jobId, x, y]` by group and
 * `scenes`, each of which starts with everyone restored and has `rounds` of these optional fields:
 *   setUp(stage)         changes the battle as the move turn starts
 *   phase, marks         further fields for the "startPhase" and the "move" records, by fighter id
 *   moves                cells by fighter id; the others go back to their places
 *   script(turn, stage)  deeds written out in full
 *   choices              action codes by fighter id, which the rules then play
 */
export class Showcase extends Contest {
  inputSeconds = { M: 3, A: 2 };
  #battle;
  #cast;
  #rounds;
  #stage;

  constructor(battle, settings, { cast, scenes }, roster) {
    super(battle, settings);
    this.#battle = battle;
    this.#cast = cast;
    const wanted = scenes.filter(({ name }) => settings.scenes().includes(name));
    this.#rounds = (wanted.length > 0 ? wanted : scenes).flatMap(({ caption, rounds }) =>
      rounds.map((round, index) => ({ ...round, caption: index === 0 ? caption : undefined })),
    );
    this.#stage = { roster, fighter: (id) => battle.fighter(id), castle: (groupId) => battle.castle(groupId) };
  }

  get #round() {
    return this.#rounds[this.#battle.round - 1];
  }

  /** What the scene that begins in this round shows. */
  get caption() {
    return this.#round.caption;
  }

  get seconds() {
    return this.#rounds.length * SECONDS_PER_ROUND;
  }

  botProfile(groupId, order) {
    const [jobId, ...start] = this.#cast[groupId][order - 1];
    return { ...warrior(jobId), start, bonus: STAMINA };
  }

  /** A player keeps name and look but plays the cast's job. */
  playerProfile(account, groupId, order) {
    const { jobId, start, bonus } = this.botProfile(groupId, order);
    return { ...super.playerProfile(account), jobId, start, bonus };
  }

  beginTurn() {
    const battle = this.#battle;
    battle.beginTurn();
    if (battle.turn === 'A') return battle.phaseRecord();
    const restored = this.caption ? this.#restore() : {};
    this.#round.setUp?.(this.#stage);
    return battle.phaseRecord({ ...restored, ...this.#round.phase });
  }

  #restore() {
    const battle = this.#battle;
    for (const { groupId } of battle.castles) battle.gainActionPoints(groupId, FULL_ACTION_POINTS);
    const changes = {};
    for (const fighter of battle.living()) {
      changes[fighter.id] = { changedHp: fighter.changeHp(fighter.maxHp), changedEmotion: fighter.maxEp - fighter.ep };
      Object.assign(fighter, { ep: fighter.maxEp, deadlyReady: true, statuses: [] });
    }
    return changes;
  }

  planMoves() {
    const goalOf = ({ id, home }) => {
      const [x, y] = this.#round.moves?.[id] ?? [home.x, home.y];
      return { x, y };
    };
    return new Map(this.#battle.living().map((fighter) => [fighter, goalOf(fighter)]));
  }

  move() {
    const result = playMoves(this.#battle, this.planMoves());
    for (const record of result.movePlayers) Object.assign(record, this.#round.marks?.[record.id]);
    return result;
  }

  action() {
    const { choices = {}, script } = this.#round;
    const chosen = Object.entries(choices).map(([id, action]) => [this.#battle.fighter(Number(id)), { action }]);
    return playActions(this.#battle, new Map(chosen), (turn) => script?.(turn, this.#stage));
  }

  winner() {
    return this.#battle.turn === 'A' && this.#battle.round >= this.#rounds.length ? 1 : undefined;
  }
}
