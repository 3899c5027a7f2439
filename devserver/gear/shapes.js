// Gear as the client's records spell it. The shops' records are loosely typed; the equipment screen's are exact.
import { cardPath, partPath, protectionUrl, resourceUrl } from '../core/pictures.js';
import { offsets } from '../match/ranges.js';
import { LIMITS, WEAPON_KIND, goodsOf, partnersOf } from './catalogue.js';
import { bossSkillOf, cardSkillOf, crownSkillsOf, deadlyOf, protectionsOf, rangesOf, weaponSkillOf } from './skills.js';
import { STATS, canWear, ownedOf, resonanceOf, totalsOf, valuesOf, wardrobe, wornAt } from './wardrobe.js';

const SHORT = { attack: 'ap', defense: 'dp', speed: 'sp', emotion: 'ep' };
const ARMABLE = { male: 'man', female: 'woman' };

const keyed = (values, keyOf) => Object.fromEntries(STATS.map((stat) => [keyOf(stat), values[stat]]));
const short = (prefix, values) => keyed(values, (stat) => `${prefix}_${SHORT[stat]}`);
const long = (prefix, values) => keyed(values, (stat) => `${prefix}_${stat}`);

function currentValues(owned) {
  const { full, hp } = valuesOf(owned);
  return { ...short('current', full), current_hp: hp };
}

const lockStatus = (owned) => (owned.locked ? 'lock' : 'unlock');
const isMastered = (owned) => goodsOf(owned.itemId).hasValues && owned.level === goodsOf(owned.itemId).maxLevel;
const resonates = (owned) => owned.ownedId > 0 && partnersOf(goodsOf(owned.itemId)).length > 0;

/** What follows `resource_url`. */
export const imagePath = (piece, colorId = 0) => (piece.isCard ? cardPath(piece.id) : partPath(piece.id, colorId));
export const imageUrl = (origin, piece, colorId) => resourceUrl(origin) + imagePath(piece, colorId);

export const colorsOf = (piece) => piece.colors.map(({ id, code }) => ({ color_id: id, color_code: code.slice(1) }));

const protectionSkills = (origin, piece, level) =>
  protectionsOf(piece, level).map((protection) => ({
    id: protection.id,
    name: protection.name,
    lv: String(protection.level),
    description: protection.description,
    image_url: protectionUrl(origin, protection.id),
    is_hidden_growth: protection.isHidden,
    player_limit_effect_param: protection.limit,
    grow_info: protection.steps.map((step) => ({ protection_lv: step.level, type: 1, effect: step.effect })),
  }));

function webSkills(origin, piece, level) {
  const [boss, weapon, card] = [bossSkillOf(piece, level), weaponSkillOf(piece), cardSkillOf(piece, level)];
  return {
    skills: boss && [
      { skill_id: String(boss.id), name: boss.name, level: String(boss.level), use_ep: String(boss.cost), special_comment: boss.effect },
    ],
    weapon_skills: weapon && {
      group_battle_skill_weapon_id: weapon.id,
      group_battle_skill_weapon_name: weapon.name,
      use_ep: String(weapon.cost),
      content_effect_explain: weapon.explain,
    },
    card_skills: card && { name: card.name, description: card.description, skill_level: String(card.level), job_id: String(piece.jobId) },
    protection_skills: protectionSkills(origin, piece, level),
  };
}

/** `NetworkData.WebItem`, of an owned copy or of a `sample`. */
export function webItem(origin, account, owned) {
  const piece = goodsOf(owned.itemId);
  const { loadout, owned: all } = wardrobe(account);
  const skills = webSkills(origin, piece, owned.level);
  return {
    item_id: piece.id,
    item_id_str: String(piece.id),
    item_name: piece.name,
    description: piece.description,
    image: imageUrl(origin, piece),
    parts_kind: String(piece.kind),
    job_id: String(piece.jobId),
    rarity: String(piece.rarity),
    armable: ARMABLE[piece.sex] ?? 'all',
    default_color_id: piece.colors.length > 0 ? String(piece.defaultColorId) : undefined,
    ...keyed(piece, (stat) => stat),
    ...currentValues(owned),
    level: owned.level,
    cost: piece.cost,
    cost_card: piece.isCard ? piece.cost : 0,
    price: String(piece.zeni),
    mobacoin: String(piece.koban),
    sell_price: String(piece.sellPrice),
    break_rate: String(piece.isCard ? owned.closeness / 1000 : owned.breakRate),
    owned_item_id: owned.ownedId,
    owned_item_id_str: owned.ownedId ? String(owned.ownedId) : '',
    owned_total_num: all.filter(({ itemId }) => itemId === piece.id).length,
    armed_position_id: wornAt(loadout, owned.ownedId)?.toString(),
    is_resonance: resonates(owned),
    lock_status: lockStatus(owned),
    protection_flag: skills.protection_skills.length > 0,
    ...skills,
  };
}

/** `NetworkData.ItemPopupDetail`. */
export function popupDetail(origin, account, owned) {
  const piece = goodsOf(owned.itemId);
  const { full, broken } = valuesOf(owned);
  return {
    item_tune_level: owned.level,
    item_tune_max_level: piece.maxLevel,
    item_tune_exp_gauge: owned.exp,
    is_tune_star: isMastered(owned),
    tune_star: owned.stars,
    owned_item_data: {
      is_resonance: resonates(owned),
      ...short('resonance', resonanceOf(account, owned)),
      ...long('broken', broken),
      ...long('nonbroken', full),
    },
    ...webSkills(origin, piece, owned.level),
    ...rangesOf(piece),
    ...crownSkillsOf(piece),
  };
}

/** `Equipment.Status` of a loadout. */
export function equipmentStatus(account, loadout) {
  const { cardCost, ...totals } = totalsOf(account, loadout);
  return { ...totals, max_cost: LIMITS.cost, cost_card: cardCost, max_cost_card: LIMITS.cardCost };
}

/** `Equipment.Item`. */
export function equipmentItem(account, owned) {
  const piece = goodsOf(owned.itemId);
  return {
    item_id: piece.id,
    item_name: piece.name,
    image: imagePath(piece),
    description: piece.description,
    cost: piece.cost,
    cost_card: piece.isCard ? piece.cost : 0,
    rarity: piece.rarity,
    job_id: piece.jobId,
    parts_kind: piece.kind,
    default_color_id: piece.defaultColorId,
    owned_item_id: owned.ownedId,
    armable: ARMABLE[piece.sex] ?? 'all',
    is_armable: canWear(account, piece),
    level: owned.level,
    ...currentValues(owned),
    lock_status: lockStatus(owned),
  };
}

/** `Equipment.Equip`, of one entry of a loadout. */
export function equipmentEquip(account, positionId, { ownedId, colorId }, isTrial = false) {
  const owned = ownedOf(account, ownedId);
  const piece = goodsOf(owned.itemId);
  return {
    position_id: Number(positionId),
    item_name: piece.name,
    color_id: colorId,
    owned_item_id: ownedId,
    avatar_id: piece.id,
    level: owned.level,
    life: 100 - owned.breakRate,
    max_life: 100,
    ...short('break', valuesOf(owned).broken),
    ...currentValues(owned),
    cost: piece.cost,
    job_id: piece.jobId,
    image: imagePath(piece, colorId),
    is_trial: isTrial,
    colors: piece.colors.length > 0 ? colorsOf(piece) : undefined,
    is_card: piece.isCard,
  };
}

function detailSkills(piece, level) {
  const [boss, weapon] = [bossSkillOf(piece, level), weaponSkillOf(piece)];
  const [card, deadly] = [cardSkillOf(piece, level), deadlyOf(piece)];
  return {
    is_skill: Boolean(boss),
    ...(boss && { skill_name: boss.name, skill_use_ep: boss.cost, skill_effect: boss.effect, skill_level: boss.level }),
    is_gb_skill: Boolean(weapon),
    ...(weapon && { gb_skill_id: weapon.id, gb_skill_name: weapon.name, gb_skill_use_ep: weapon.cost, gb_skill_effect: weapon.explain }),
    is_card_skill: Boolean(card),
    ...(card && { card_skill_name: card.name, card_skill_description: card.description, card_skill_level: card.level }),
    is_deadly_skill: Boolean(deadly),
    ...(deadly && { skill_deadly_name: deadly.name, skill_deadly_explain: deadly.explain, skill_deadly_range: offsets(deadly.range) }),
  };
}

/** `Equipment.ResponseDetail`. */
export function equipmentDetail(origin, account, owned) {
  const piece = goodsOf(owned.itemId);
  const { full, broken } = valuesOf(owned);
  return {
    owned_item_id: owned.ownedId,
    job_id: piece.jobId,
    item_id: piece.id,
    item_name: piece.name,
    cost: piece.cost,
    description: piece.description,
    image: imageUrl(origin, piece),
    level: owned.level,
    max_level: piece.maxLevel,
    ...broken,
    ...long('max', full),
    ...short('resonance', resonanceOf(account, owned)),
    break_rate: owned.breakRate,
    closeness_rate: (owned.closeness / 10).toFixed(1),
    is_tune_star: isMastered(owned),
    is_btn_tune: piece.hasValues,
    is_weapon: piece.kind === WEAPON_KIND,
    tune_star: owned.stars,
    tune_exp_gauge: isMastered(owned) ? 100 : owned.exp,
    is_resonance: resonates(owned),
    ...detailSkills(piece, owned.level),
    ...rangesOf(piece),
    ...crownSkillsOf(piece),
    protection_skills: protectionSkills(origin, piece, owned.level),
  };
}

/** `Equipment.ResponseResonance`. */
export function resonanceList(origin, account, piece) {
  const resonance = partnersOf(piece).map((partner) => ({
    item_id: partner.id,
    item_name: partner.name,
    image: imageUrl(origin, partner),
    is_stock: wardrobe(account).owned.some(({ itemId }) => itemId === partner.id),
  }));
  return { is_card: piece.isCard, resonance };
}
