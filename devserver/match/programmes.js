// The scripts of the showcase rooms; showcase.js explains their fields. Ten fighters cannot hold all eighteen superior
// jobs, so there are two. The player is 101.
import { PLAIN } from './field.js';

const WEST = [101, 102, 103, 104, 105];
const EAST = [201, 202, 203, 204, 205];

const lasting = (turns, ...types) => types.map((type) => ({ type, turns }));
const everyone = (action) => Object.fromEntries([...WEST, ...EAST].map((id) => [id, action]));

const attacks = {
  name: 'attacks',
  caption: '通常攻撃と地形',
  rounds: [
    {
      script(turn, { fighter }) {
        const attack = (actor, target, damage, details) =>
          turn.act(fighter(actor), 'A').strike(fighter(target), damage, details);
        attack(101, 201, 920, { isCritical: true, dualWieldDamage: 240 });
        attack(104, 201, 700, { combo: 2, isShadow: true, additionalDamage: 120 });
        attack(102, 202, 180, { isCut: true });
        attack(103, 203, 0, { isForesight: true });
        attack(201, 101, 640, { isDoubleDamage: true, firstChangedHp: -400, secondChangedHp: -240 });
        attack(202, 102, 430, { isRevenge: true, isCritical: true, changedEp: -40 });
        attack(205, 105, 1500, { isLateBenefit: true });
        attack(204, 104, 510, { isLucky: true, passiveRecoverValue: 150 });
        attack(203, 103, 380, { isSteal: true, changedEp: 20 });
        turn.act(fighter(105), 'A').heal(fighter(101), 450).heal(fighter(102), 300, { changedEp: 40 }).drain(200);
      },
    },
    {
      setUp({ fighter }) {
        fighter(102).statuses = lasting(0, 'survive');
        fighter(104).statuses = lasting(0, 'perfect_foresight');
        fighter(201).statuses = [{ type: 'regen', turns: 0, value1: 120 }];
        fighter(204).statuses = lasting(0, 'flame', 'laceration');
      },
      moves: {
        101: [4, 7], // poison
        102: [3, 6], // fire
        103: [2, 0], // a warp
        104: [2, 8], // ice, which is dodged
        105: [5, 5], // the spring
        201: [6, 0], // the tea house
        202: [7, 6], // taken by 204
        203: [4, 2], // a rock to float on
        205: [8, 1], // ice
      },
      marks: { 205: { isLucky: true } },
      script(turn, { fighter }) {
        turn.act(fighter(101), 'I').affect(fighter(101), {});
        turn.act(fighter(202), 'D', { deadlyActivated: false }).reshape({ x: 6, y: 6 }, PLAIN);
      },
    },
  ],
};

const skills = {
  name: 'skills',
  caption: '奥義と共闘奥義',
  rounds: [
    { moves: { 101: [5, 3] }, choices: { 101: 'RS', 102: 'B', 103: 'RS', 105: 'RS', 202: 'B', 203: 'RS' } },
    {
      script(turn, { fighter, roster }) {
        const borrowed = { enemySkillReactivationAssetId: roster.assetId(fighter(103).rightWeapon.cutIn) };
        turn.act(fighter(201), 'RS', borrowed).spend(100).strike(fighter(102), 540);
      },
      choices: { 101: 'LS', 102: 'B', 104: 'RS', 204: 'RS' },
    },
  ],
};

const deadlies = {
  name: 'deadlies',
  caption: '必殺技と特殊必殺技',
  rounds: [
    {
      script(turn, { fighter }) {
        const volley = turn.act(fighter(103), 'D', { actionOrder: 1 });
        volley.strike(fighter(201), 1000, { vulcanAddDamage: 90 }).strike(fighter(203), 800);
        volley.affect(fighter(103), { to: { x: 2, y: 3 } });
      },
      choices: { 101: 'D', 102: 'D', 104: 'D', 201: 'D', 202: 'D', 203: 'D', 204: 'D', 205: 'D' },
    },
    {
      moves: { 102: [7, 5], 104: [2, 4] },
      script(turn, { fighter, roster }) {
        // The job that borrows deadlies takes the eagle's, and takes off with it.
        const aura = { type: 'additionalAttack', turns: 1, value2: 2 };
        const borrowing = turn.act(fighter(204), 'D', { deadly: roster.deadly(fighter(102).job) });
        borrowing.affect(fighter(204), { gives: [aura, ...lasting(1, 'eagle')] });
      },
      choices: { 102: 'D', 104: 'SP_D', 201: 'SP_D', 202: 'D', 203: 'SP_D', 205: 'D' },
    },
    {
      moves: { 204: [3, 4] },
      script(turn, { fighter }) {
        turn.act(fighter(204), 'D').strike(fighter(101), 900).affect(fighter(204), { lifts: ['eagle'] });
        turn.act(fighter(202), 'D').strike(fighter(102), 400).affect(fighter(202), { to: { x: 7, y: 5 } });
      },
    },
  ],
};

const BLESSINGS = {
  101: ['attackUp', 'defenseUp', 'speedUp', 'foresight', 'dualWield'],
  102: ['superPower', 'fightingSpirit', 'firstAttack', 'kiba', 'iainuki', 'regen'],
  103: ['fireSupport', 'skill_param_up', 'emotion_cost_zero', 'special_movable_area', 'reflect'],
  104: ['shadow', '_30foresight', 'all_foresight', 'perfect_foresight', 'additionalAttack'],
  105: ['hp_plus', 'damage_reduction', 'mouen', 'castleReflect', 'reraise'],
};
const CURSES = {
  201: ['attackDown', 'defenseDown', 'speedDown', 'weakness'],
  202: ['unmovable', 'skillUnavailable', 'feelfoggy', 'waterBound'],
  203: ['_catch', 'comboUp', 'curious'],
  204: ['flame', 'laceration', 'neo_laceration'],
  205: ['unrecovery', 'sacrifice_hold', 'sacrifice'],
};
const PLUS_HP = 600;

const statuses = {
  name: 'statuses',
  caption: '状態変化のすべて',
  rounds: [
    {
      script(turn, { fighter }) {
        const blessing = turn.act(fighter(105), 'D');
        for (const id of WEST) {
          Object.assign(fighter(id), { plusHp: PLUS_HP, maxPlusHp: PLUS_HP });
          blessing.affect(fighter(id), { gives: lasting(1, ...BLESSINGS[id]) });
        }
        const curse = turn.act(fighter(104), 'RS').spend(110);
        for (const id of EAST) curse.strike(fighter(id), 200, { gives: lasting(1, ...CURSES[id]) });
        turn.act(fighter(201), 'A').strike(fighter(101), 350);
        turn.act(fighter(202), 'A').strike(fighter(101), 400, { combo: 2 });
      },
    },
    {
      phase: { 205: { isClear: true } },
      script(turn, { fighter }) {
        turn.act(fighter(201), 'A').strike(fighter(101), 0, { isForesight: true, lifts: ['foresight', 'attackUp'] });
        turn.act(fighter(205), 'A').heal(fighter(202), 200, { lifts: CURSES[202] });
      },
    },
  ],
};

const deaths = {
  name: 'deaths',
  caption: '討死と復活',
  rounds: [
    {
      setUp: ({ fighter }) => fighter(102).add({ type: 'survive', turns: 0 }),
      script(turn, { fighter }) {
        const slay = (actor, target, details) =>
          turn.act(fighter(actor), 'A').strike(fighter(target), fighter(target).hp, details);
        slay(202, 102);
        slay(104, 204);
        slay(201, 101, { isCritical: true });
        slay(203, 103, { isUsingKamikaze: true });
        // Long enough for the oracle to have something to shorten.
        fighter(103).rebirthTurns = 6;
      },
    },
    { moves: { 102: [3, 6] }, choices: { 105: 'D' } },
    { moves: { 101: [5, 4] }, choices: { 101: 'A', 204: 'A' } },
  ],
};

const EVERY_READ_OUT = {
  isCritical: true,
  isCut: true,
  isShadow: true,
  isRevenge: true,
  isSteal: true,
  isLateBenefit: true,
  isLucky: true,
  combo: 3,
  additionalDamage: 110,
  dualWieldDamage: 130,
  changedEp: -20,
  gives: lasting(0, 'attackDown', 'defenseDown', 'speedDown', 'weakness'),
};

/** The most that a turn can put on the screen at once, for measuring frame times. */
const melee = {
  name: 'melee',
  caption: '乱戦',
  rounds: [
    {
      script(turn, { fighter, castle }) {
        for (const [actor, action] of [[101, 'D'], [202, 'B'], [103, 'RS'], [201, 'RS']]) {
          const isWest = WEST.includes(actor);
          const deed = turn.act(fighter(actor), action);
          for (const id of isWest ? EAST : WEST) deed.strike(fighter(id), 800, EVERY_READ_OUT);
          deed.besiege(castle(isWest ? 2 : 1), 300, { isCritical: true, combo: 3 });
        }
      },
    },
  ],
};

const AT_THE_GATES = { 101: [8, 5], 102: [9, 6], 103: [9, 2], 104: [9, 3], 201: [2, 4], 202: [1, 6] };

const siege = {
  name: 'siege',
  caption: '城攻め',
  rounds: [
    {
      moves: AT_THE_GATES,
      script(turn, { fighter, castle }) {
        const storm = (actor, groupId, damage, details) =>
          turn.act(fighter(actor), 'A').besiege(castle(groupId), damage, details);
        const ward = [{ type: 'reraise', turns: 2, value1: 3000 }, ...lasting(2, 'castleReflect', 'damage_reduction')];
        turn.act(fighter(205), 'D').besiege(castle(2), 0, { gives: ward });
        storm(201, 1, 0, { isForesight: true, isLateBenefitGuardian: true });
        storm(202, 1, 900, { isDoubleDamage: true, firstChangedHp: -500, secondChangedHp: -400 });
        const curse = lasting(2, 'comboUp', 'flame', 'unrecovery');
        storm(104, 2, 1400, { isShadow: true, additionalDamage: 200, gives: curse });
        storm(101, 2, 4200, { isCritical: true, combo: 2, dualWieldDamage: 900 });
        turn.act(fighter(103), 'D', { actionOrder: 1 }).besiege(castle(2), 1200, { lifts: ['damage_reduction'] });
        turn.act(fighter(105), 'RS').spend(130).besiege(castle(1), -400);
      },
    },
    {
      moves: AT_THE_GATES,
      setUp({ castle }) {
        castle(2).burn(500);
        castle(1).penalise(800);
        castle(2).penalise(400);
      },
      script(turn, { fighter, castle }) {
        turn.act(fighter(102), 'A').besiege(castle(2), castle(2).hp);
        turn.act(fighter(101), 'RS').spend(120).besiege(castle(2), castle(2).hp, { isCritical: true });
      },
    },
  ],
};

const otherJobs = {
  name: 'jobs',
  caption: 'ほかの職の必殺技',
  rounds: [
    { moves: { 102: [5, 5], 205: [5, 3] }, choices: everyone('D') },
    {
      setUp: ({ fighter }) => Object.assign(fighter(103), { isKibaAwake: true }),
      moves: { 102: [8, 5], 103: [7, 4], 105: [4, 5] },
      choices: everyone('A'),
    },
    { choices: { 101: 'RS', 103: 'RS', 105: 'RS', 201: 'RS', 204: 'RS' } },
  ],
};

const PLACES = {
  1: [[4, 4], [4, 5], [3, 3], [5, 6], [2, 5]],
  2: [[6, 4], [6, 5], [6, 3], [7, 6], [8, 4]],
};

function programme(jobs, scenes) {
  const group = (groupId) => jobs[groupId].map((jobId, index) => [jobId, ...PLACES[groupId][index]]);
  return { seed: 1, castleHp: 12000, cast: { 1: group(1), 2: group(2) }, scenes };
}

export const firstProgramme = programme(
  { 1: [12, 23, 31, 53, 41], 2: [13, 63, 61, 62, 32] },
  [attacks, skills, deadlies, statuses, deaths, melee, siege],
);
export const secondProgramme = programme({ 1: [33, 11, 21, 22, 43], 2: [42, 51, 52, 4, 5] }, [otherJobs]);
