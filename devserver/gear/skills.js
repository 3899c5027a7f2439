// The skills of a piece of gear. They follow from what it is, and agree with what a match plays.
import { byId, jobs, protections } from '../core/pictures.js';
import { job } from '../match/masters.js';
import { offsets } from '../match/ranges.js';
import { WEAPON_KIND } from './catalogue.js';

const BOSS_SKILLS = ['兜割り', '乱れ突き', '狙い撃ち', '破魔の祈り', '影縫い', '百裂拳'];
const CROWN_NAMES = { status: '一騎当千', utility: '商い上手', job: '好敵手' };
const BASE_JOB_IDS = [1, 2, 3, 4, 5, 6];

const isWeapon = (piece) => piece.kind === WEAPON_KIND;

/** A weapon's skill for the group battle: its own, or for a rare one the first of its job. */
export function weaponSkillOf(piece) {
  if (!isWeapon(piece)) return undefined;
  const skills = BASE_JOB_IDS.flatMap((id) => job(id).weapons);
  return skills.find(({ partId }) => partId === piece.id) ?? (piece.rarity > 0 ? job(piece.jobId).weapons[0] : undefined);
}

/** It is learnt as the weapon is tuned. */
export function bossSkillOf(piece, level) {
  if (!isWeapon(piece) || piece.rarity === 0) return undefined;
  const power = 150 + 50 * piece.rarity;
  return {
    id: piece.id,
    name: BOSS_SKILLS[piece.jobId - 1],
    level: Math.floor(level / 5),
    cost: 20 * piece.rarity,
    effect: `決戦の大将に攻撃力の${power}%のダメージを与える。`,
  };
}

export function cardSkillOf(piece, level) {
  if (!piece.isCard) return undefined;
  return {
    id: piece.id,
    name: `秘術・${piece.title}`,
    level: 1 + Math.floor(level / 10),
    description: `${byId(jobs, piece.jobId).name}の合戦奥義に${piece.name}が加勢し、効果を${10 + 5 * piece.rarity}%高める。`,
  };
}

export const deadlyOf = (piece) => (piece.isCard && piece.rarity >= 2 ? job(piece.jobId).deadly : undefined);

export function rangesOf(piece) {
  if (!isWeapon(piece)) return {};
  const { move, reach } = job(piece.jobId);
  // A weapon without a skill marks its reach.
  return {
    move_range: offsets(move),
    attack_range: offsets(reach),
    weapon_skill_range: offsets(weaponSkillOf(piece)?.range ?? reach),
  };
}

/** The finest parts carry one crown skill, of each kind in turn. */
export function crownSkillsOf(piece) {
  const rival = jobs[piece.id % (jobs.length - 1)];
  const crown = (turn, kind, description, more) =>
    piece.hasValues && !piece.isCard && piece.rarity === 3 && piece.id % 3 === turn
      ? [{ id: piece.id, name: CROWN_NAMES[kind], type: turn + 1, rarity: 3 - turn, description, ...more }]
      : [];
  const changes = { attackChange: 30, defenceChange: -10, speedChange: 10, kiaiChange: 0 };
  return {
    crown_skill_status_skills: crown(0, 'status', '守りを捨て、攻めと早さに秀でた者の称号。', changes),
    crown_skill_utility_skills: crown(1, 'utility', '合戦の褒賞を取りこぼさない者の称号。', { utilityType: 1, effectParam: 10 }),
    crown_skill_job_skills: crown(2, 'job', `${rival.name}に与えるダメージが10%上がる。`, { jobId: rival.id, effectParam: 10 }),
  };
}

/** Rare battle gear other than weapons has a protection; the finest has a second, whose growth is a secret. */
export function protectionsOf(piece, level) {
  if (!piece.hasValues || piece.isCard || isWeapon(piece)) return [];
  return Array.from({ length: Math.max(0, piece.rarity - 1) }, (_, i) => ({
    ...protections[(piece.id + i) % protections.length],
    level: Math.min(5, 1 + Math.floor(level / 8)),
    isHidden: i > 0,
    description: i > 0 ? '時おり会心の一撃を生む。' : '時おり敵の攻撃を和らげる。',
    steps: [1, 3, 5].map((stepLevel) => ({ level: stepLevel, effect: 2.5 * stepLevel })),
    limit: 30,
  }));
}
