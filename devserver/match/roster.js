// The record that introduces a fighter to the client.
import * as pictures from '../core/pictures.js';
import { gear } from './masters.js';
import { offsets } from './ranges.js';
import { pick } from './units.js';

const PLAIN_FIELDS = ['id', 'groupId', 'name', 'x', 'y', 'level', 'attack', 'defense', 'speed', 'maxHp', 'isReady'];
const CARD_SUFFIXES = ['', '1', '2'];
const NO_BUDDY = 0;
const BUDDY_TOO_COMMON = 1;
const BUDDY_OPEN = 2;

/** Turns fighters into "initPlayers" records, with this server's picture addresses and asset ids. */
export class Roster {
  #origin;
  #assetIds;

  constructor(origin, manifest) {
    this.#origin = origin;
    this.#assetIds = new Map(manifest.map(({ name, assetId }) => [name, assetId]));
  }

  /** 0 for a bundle that the content lacks, which the client then does without. */
  assetId(bundleName) {
    return this.#assetIds.get(bundleName.toLowerCase()) ?? 0;
  }

  record(fighter) {
    const { job, look } = fighter;
    return {
      ...pick(fighter, PLAIN_FIELDS),
      groupOrder: fighter.order,
      maxEmotion: fighter.maxEp,
      isAI: !fighter.account,
      jobId: job.id,
      jobName: job.name,
      isFloatable: Boolean(job.floats),
      movablePositions: offsets(job.move),
      attackablePositions: offsets(job.reach),
      avatarUrl: pictures.avatarUrl(this.#origin, look),
      thumUrl: pictures.profileUrl(this.#origin, look),
      canDeadly: fighter.deadlyReady,
      canSuperDeadly: Boolean(job.special),
      deadly: this.deadly(job),
      ...this.#hand('right', fighter.rightWeapon),
      ...this.#hand('left', fighter.leftWeapon),
      ...this.#cards(fighter),
      ...this.#honours(fighter),
      ...this.#buddy(fighter),
    };
  }

  deadly({ id, deadly }) {
    return { id, jobId: id, ...this.#technique(deadly) };
  }

  #technique({ name, explain, range, cutIn, sound }) {
    const effectablePositions = offsets(range);
    return { name, explain, effectablePositions, assetId: this.assetId(cutIn), seId: this.assetId(sound) };
  }

  #hand(side, weapon) {
    if (!weapon) return { [`${side}SkillWeaponId`]: 0 };
    return {
      [`${side}SkillWeaponId`]: weapon.id,
      [`${side}SkillWeaponItemName`]: pictures.byId(pictures.parts, weapon.partId).name,
      [`${side}WeaponThumbnailUrl`]: pictures.partUrl(this.#origin, weapon.partId),
      [`${side}SkillWeapon`]: {
        id: weapon.id,
        jobId: weapon.jobId,
        ...this.#technique(weapon),
        useEp: weapon.cost,
        effectRange: weapon.hitEffect,
        effectRangeSe: weapon.hitSound,
        isFullScreenAnimation: Boolean(weapon.fullScreen),
      },
    };
  }

  /** Players hold three cards and bots one or two; the first is the one shown. */
  #cards({ account, order }) {
    const count = account ? CARD_SUFFIXES.length : 1 + (order % 2);
    const cards = Array.from({ length: count }, (_, slot) => gear.cards[(order - 1 + slot) % gear.cards.length]);
    const slots = cards.map((card, slot) => {
      const suffix = CARD_SUFFIXES[slot];
      return {
        [`skillCardId${suffix}`]: card.id,
        [`skillCardItemName${suffix}`]: pictures.byId(pictures.cards, card.id).name,
        [`skillCardLevel${suffix}`]: count - slot,
        [`skillCard${suffix}`]: card,
        [`newCardUrl${suffix}`]: pictures.cardUrl(this.#origin, card.id),
      };
    });
    const displayCardUrl = pictures.displayCardUrl(this.#origin, cards[0].id);
    return Object.assign({ displaySkillCardId: cards[0].id, displayCardUrl }, ...slots);
  }

  /** A group's leader has every protection and crown skill, its second a few, and the rest none. */
  #honours({ order }) {
    const protections = gear.protections.slice(order - 1).map((protection) => ({
      ...protection,
      name: pictures.byId(pictures.protections, protection.id).name,
      imageUrl: pictures.protectionUrl(this.#origin, protection.id),
    }));
    return {
      protectionSkills: protections,
      crownSkillStatusSkills: order === 1 ? gear.crownStatusSkills : [],
      crownSkillJobSkills: order === 1 ? gear.crownJobSkills : [],
      crownSkillUtilitySkills: order <= 2 ? gear.crownUtilitySkills : [],
    };
  }

  #buddy({ buddy, order }) {
    if (!buddy) return { buddySkillOpenStatus: order % 2 ? NO_BUDDY : BUDDY_TOO_COMMON };
    const { name, look } = pictures.byId(pictures.generals, buddy.cardId);
    const { effectablePositions: rangeInfo, assetId, seId } = this.#technique(buddy);
    return {
      buddySkillOpenStatus: BUDDY_OPEN,
      buddy: {
        buddyName: name,
        buddyUrl: pictures.buddyUrl(this.#origin, look),
        buddyThumUrl: pictures.cardButtonUrl(this.#origin, buddy.cardId),
        buddySkillBlast: { useAp: buddy.useAp, contentExplain: buddy.explain, rangeInfo, assetId, seId },
      },
    };
  }
}
