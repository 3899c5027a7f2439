// Bots press on towards the enemy castle, fight what they meet, avoid bad ground and heal their friends.
import { movableCells, terrainRate } from './movement.js';
import { distance, sameCell } from './ranges.js';
import { targetsOf, techniqueFor } from './techniques.js';

const CASTLE_WORTH = 1.6;
const INTRUDER_DISTANCE = 2;
const STEP_WORTH = 0.25;
const TERRAIN_WORTH = 8;
/** Every cut-in takes several seconds to watch, so a group of bots allows itself few in a turn. */
const CUT_INS_PER_GROUP = 1;
const SHOWY_ACTIONS = ['SP_D', 'B', 'D', 'RS', 'LS'];

const distanceTo = (castle, cell) => Math.min(...castle.cells.map((part) => distance(part, cell)));
const woundsOf = (fighter) => 1 - fighter.hp / fighter.maxHp;

function worthOf(battle, fighter, technique, from) {
  const { fighters, castle } = targetsOf(battle, fighter, technique, from);
  const home = battle.castle(fighter.groupId);
  const worthOfTarget = (target) => {
    if (technique.aim === 'allies') return 2 * woundsOf(target);
    return (distanceTo(home, target) <= INTRUDER_DISTANCE ? 1.1 : 0.6) + woundsOf(target) / 2;
  };
  return technique.power * fighters.reduce((sum, target) => sum + worthOfTarget(target), castle ? CASTLE_WORTH : 0);
}

function appealOf(battle, fighter, cell) {
  const rate = terrainRate(battle, fighter, cell);
  const ground = (rate > 0 ? Math.min(rate, woundsOf(fighter)) : rate) * TERRAIN_WORTH;
  const march = fighter.job.heals ? STEP_WORTH / 3 : STEP_WORTH;
  const technique = techniqueFor(battle, fighter, fighter.has('eagle') ? 'D' : 'A') ?? fighter.job.deadly;
  const advance = -march * distanceTo(battle.enemyCastle(fighter), cell);
  return worthOf(battle, fighter, technique, cell) + ground + advance + battle.random.between(0, 0.5);
}

const best = (options) => options.reduce((a, b) => (b.worth > a.worth ? b : a));

/** Maps each of `bots` to the cell it goes for. Friends do not go for the same cell. */
export function planMoves(battle, bots) {
  const goals = new Map();
  for (const bot of bots) {
    const isClaimed = (cell) =>
      [...goals].some(([other, goal]) => other.groupId === bot.groupId && sameCell(goal, cell));
    const isOpen = (cell) => sameCell(cell, bot) || (!battle.occupant(cell) && !isClaimed(cell));
    const open = movableCells(battle, bot).filter(isOpen);
    goals.set(bot, best(open.map((cell) => ({ cell, worth: appealOf(battle, bot, cell) }))).cell);
  }
  return goals;
}

/** The bot's showy actions, each with what it gains over a plain attack. */
function showyOptions(battle, bot) {
  const plain = worthOf(battle, bot, techniqueFor(battle, bot, 'A'));
  return SHOWY_ACTIONS.flatMap((action) => {
    const technique = techniqueFor(battle, bot, action);
    if (!technique) return [];
    return { bot, action, worth: (worthOf(battle, bot, technique) - plain) * battle.random.between(0.5, 1.5) };
  });
}

/** Maps each of `bots` to its `{action}`. */
export function planActions(battle, bots) {
  const choices = new Map(bots.map((bot) => [bot, { action: 'A' }]));
  for (const { groupId } of battle.castles) {
    const options = bots.filter((bot) => bot.groupId === groupId).flatMap((bot) => showyOptions(battle, bot));
    const chosen = options.filter(({ worth }) => worth > 0).sort((a, b) => b.worth - a.worth);
    for (const { bot, action } of chosen.slice(0, CUT_INS_PER_GROUP)) choices.set(bot, { action });
  }
  return choices;
}
