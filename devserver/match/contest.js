import { lookOf } from '../core/pictures.js';
import { planActions, planMoves } from './bots.js';
import { people, warrior } from './masters.js';
import { movableCells, playMoves } from './movement.js';
import { sameCell } from './ranges.js';
import { playActions } from './techniques.js';

/**
 * Directs a real match: players' choices and the bots' are judged by the rules. `Showcase` overrides this.
 * `choices` maps fighters to what their clients sent.
 */
export class Contest {
  inputSeconds = { M: 6, A: 5 };
  #battle;
  #settings;
  #botGoals = new Map();
  #doomed = new Set();

  constructor(battle, settings) {
    this.#battle = battle;
    this.#settings = settings;
  }

  botProfile(groupId, order) {
    return warrior(people.lineUps[groupId][order - 1]);
  }

  /** The length of the match, for the header's clock. */
  get seconds() {
    return this.#settings.seconds();
  }

  /** Equipment adds a little to the job's values. */
  playerProfile(account) {
    const { name, level, jobId, stats, points } = account;
    const bonus = Object.entries({ ...stats, hp: points.maxHp }).map(([stat, value]) => [stat, Math.round(value / 4)]);
    return { name, level, jobId, look: lookOf(account), bonus: Object.fromEntries(bonus), hasBuddy: true, account };
  }

  beginTurn() {
    this.#battle.beginTurn();
    return this.#battle.phaseRecord();
  }

  /** Settles where the bots go while the players still think, and returns that. */
  planMoves(players) {
    this.#botGoals = planMoves(this.#battle, this.#activeBots(players));
    return this.#botGoals;
  }

  move(choices) {
    const goals = new Map(this.#botGoals);
    for (const [fighter, wanted] of choices) {
      const goal = movableCells(this.#battle, fighter).find((cell) => sameCell(cell, wanted));
      if (goal) goals.set(fighter, goal);
    }
    return playMoves(this.#battle, goals);
  }

  action(choices) {
    const botChoices = planActions(this.#battle, this.#activeBots([...choices.keys()]));
    return playActions(this.#battle, new Map([...botChoices, ...choices]), (turn) => this.#slayDoomed(turn));
  }

  /** Has an enemy cut the fighter down at the start of the next action turn. */
  doom(fighter) {
    this.#doomed.add(fighter);
  }

  #slayDoomed(turn) {
    for (const victim of this.#doomed) {
      const slayer = this.#battle.living().find((other) => other.groupId !== victim.groupId && !turn.hasActed(other));
      if (slayer && victim.alive) turn.act(slayer, 'A').strike(victim, victim.hp, { isCritical: true });
    }
    this.#doomed.clear();
  }

  /** The winning group once the match is decided. A round that has begun is played out. */
  winner(isTimeUp) {
    const battle = this.#battle;
    const isLastRound = isTimeUp || battle.round >= this.#settings.rounds();
    return battle.hasFallenCastle() || (battle.turn === 'A' && isLastRound) ? battle.leader() : undefined;
  }

  #activeBots(players) {
    return this.#settings.areBotsIdle() ? [] : this.#battle.living().filter((fighter) => !players.includes(fighter));
  }
}
