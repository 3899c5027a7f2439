// The rules of a move turn.
import { cellsAround, sameCell } from './ranges.js';

const EP_PER_ROUND = 30;
const AP_PER_ROUND = 100;
const BURN_RATE = 0.08;
const BLEED_RATE = 0.06;

function reachableCells({ field }, fighter) {
  if (fighter.has('waterBound')) return cellsAround(fighter, 'diamond 2');
  if (fighter.has('iainuki') || fighter.has('eagle')) return field.cells;
  const mount = ['kiba', 'rizin'].find((type) => fighter.has(type));
  return [...cellsAround(fighter, fighter.job.move), ...(mount ? cellsAround(fighter, mount) : [])];
}

/** The cells that the client offers, the fighter's own first. */
export function movableCells(battle, fighter) {
  const here = { x: fighter.x, y: fighter.y };
  const isHeld = (fighter.has('unmovable') || fighter.has('feelfoggy')) && !fighter.has('iainuki');
  if (isHeld || !fighter.alive) return [here];
  return [here, ...reachableCells(battle, fighter).filter((cell) => battle.field.canStand(cell, fighter.job.floats))];
}

/** The share of its hit points that a fighter gains (or, below zero, loses) by ending a move on a cell. */
export function terrainRate({ field }, fighter, cell) {
  const panel = field.at(cell);
  if (!panel) return 0;
  const isSpared = fighter.job.floats || fighter.has('eagle') || panel.groupId === fighter.groupId;
  return panel.recoveryRate - (isSpared ? 0 : panel.damageRate);
}

/** Moves everyone whose cell is or becomes free, the faster first, and returns those who found theirs taken. */
function march(battle, goals) {
  const marching = battle.bySpeed().filter((fighter) => goals.has(fighter) && !sameCell(fighter, goals.get(fighter)));
  for (;;) {
    const index = marching.findIndex((fighter) => !battle.occupant(goals.get(fighter)));
    if (index < 0) return marching;
    const [fighter] = marching.splice(index, 1);
    fighter.place(goals.get(fighter));
  }
}

function passThroughWarp(battle, fighter) {
  if (battle.field.at(fighter)?.code !== 'warp') return;
  const exit = battle.field.cellsWith(({ code }) => code === 'warp').find((cell) => battle.isFree(cell));
  if (exit) fighter.place(exit);
}

function sufferGround(battle, fighter) {
  const share = (rate) => Math.round(fighter.maxHp * rate);
  const ground = share(terrainRate(battle, fighter, fighter));
  const isDodged = ground < 0 && fighter.has('perfect_foresight');
  const outcome = {
    recoveryValue: ground > 0 && !fighter.has('unrecovery') ? fighter.changeHp(ground) : 0,
    damageValue: isDodged ? 0 : Math.min(ground, 0),
    flameDamage: fighter.has('flame') ? -share(BURN_RATE) : 0,
    lacerationDamage: fighter.has('laceration') ? -share(BLEED_RATE) : 0,
    isForesight: isDodged,
    isOnChaya: battle.field.at(fighter)?.code === 'chaya',
  };
  const groundLimit = fighter.has('survive') ? 1 - fighter.hp : -Infinity;
  fighter.changeHp(Math.max(outcome.damageValue, groundLimit) + outcome.flameDamage + outcome.lacerationDamage);
  fighter.changeEp(outcome.isOnChaya ? fighter.maxEp : EP_PER_ROUND);
  return outcome;
}

/** Plays a move turn; `goals` maps fighters to the cells they go for. Returns the "move" event. */
export function playMoves(battle, goals) {
  const origins = new Map(battle.fighters.map((fighter) => [fighter, { x: fighter.x, y: fighter.y }]));
  const bumped = march(battle, goals);
  for (const { groupId } of battle.castles) battle.gainActionPoints(groupId, AP_PER_ROUND);

  const movePlayers = battle.bySpeed().map((fighter) => {
    const bump = bumped.includes(fighter);
    const { x, y } = bump ? goals.get(fighter) : fighter;
    if (!sameCell(fighter, origins.get(fighter))) passThroughWarp(battle, fighter);
    const warp = bump ? { x, y } : fighter;
    const outcome = fighter.alive ? sufferGround(battle, fighter) : {};
    const record = { ...battle.syncRecord(fighter), ...outcome, ep: fighter.ep, x, y, bump };
    // The client adds regeneration to the record's hit points by itself.
    fighter.changeHp(fighter.status('regen')?.value1 ?? 0);
    return { ...record, warpPositionX: warp.x, warpPositionY: warp.y };
  });
  return { ...battle.turnRecord(), movePlayers };
}
