// Every part and card that can be owned, with its values and prices, and the positions at which they are worn.
import { cards, dyed, parts } from '../core/pictures.js';

export const WEAPON_KIND = 3;
export const CARD_KIND = 2010;
export const LIMITS = { cost: 30, cardCost: 10 };

/** `drawnAt` is the figure kit's position. Two that are drawn at the same one cannot be worn together. */
export const positions = [
  [30, 3, '右手', 3],
  [31, 3, '左手', 4],
  [70, 7, '頭', 5],
  [80, 8, 'マスク', 7],
  [130, 13, '首', 7],
  [90, 9, '胴', 6],
  [50, 5, 'アウター', 6],
  [990, 99, 'オプション', 8],
  [1040, 1040, '髪型', 1040],
  [1020, 1020, '目', 1010],
  [10000, 10000, '肌色', 10000],
  [10, 1, '背景', 1],
  [160, 16, 'フレーム', 1030],
  [2010, CARD_KIND, '札１'],
  [2020, CARD_KIND, '札２'],
  [2030, CARD_KIND, '札３'],
].map(([id, kind, name, drawnAt]) => ({ id, kind, name, drawnAt }));

const KIND_OF_DRAWING = { 3: 3, 5: 7, 6: 5, 7: 13, 8: 99, 1040: 1040, 1010: 1020, 10000: 10000, 1: 1, 1030: 16 };
const MASKS = ['veil', 'eyepatch', 'menpo'];
const ARMOURS = ['domaru', 'gusoku', 'jinbaori', 'nanban', 'oyoroi'];

function kindOf({ key, kind }) {
  if (MASKS.includes(key)) return 8;
  return ARMOURS.includes(key) ? 9 : KIND_OF_DRAWING[kind];
}

/** What a common piece of each kind gives and costs: attack, defense, speed, emotion, HP, cost. The rest are looks. */
const VALUES = {
  3: [42, 4, 8, 10, 0, 3],
  7: [4, 20, 4, 8, 30, 2],
  8: [10, 6, 4, 14, 10, 1],
  13: [4, 6, 10, 14, 10, 1],
  9: [6, 38, 2, 8, 80, 4],
  5: [6, 16, 18, 14, 40, 2],
  99: [10, 8, 12, 12, 20, 2],
  [CARD_KIND]: [18, 14, 10, 16, 40, 2],
};

const LORE = {
  3: '鍛冶が魂を込めて打ち上げた得物。',
  7: '戦場で己の在りかを示す被り物。',
  8: '素顔を隠し、敵を怯ませる。',
  13: '首元を守り、気を整える。',
  9: '矢玉を弾く堅牢な鎧。',
  5: '動きやすさを重んじた装束。',
  99: '背に負えば遠目にも映える。',
  1040: '髪を結い直して気分も一新。',
  1020: '面構えが変われば運も変わる。',
  10000: '肌の色を改める。',
  1: '姿絵の背景を彩る。',
  16: '姿絵を縁取る飾り額。',
};
const RENOWN = ['広く出回っている品。', '腕利きが好んで使う上物。', '名のある職人の手による逸品。', '天下に二つとない大業物。'];
const ZENI_PRICES = [3000, 12000, 48000, 160000];
const KOBAN_PRICES = [0, 30, 120, 250];

function entry(source, kind, more) {
  const { id, name, rarity, jobId } = source;
  const hasValues = kind in VALUES;
  const [attack, defense, speed, emotion, hp, cost] = VALUES[kind] ?? [0, 0, 0, 0, 0, 0];
  // The id gives each piece a bent of its own.
  const grown = (value, bent) => Math.round(value * (1 + rarity / 2) * (0.85 + ((id * bent) % 7) / 20));
  return {
    id,
    name,
    kind,
    rarity,
    jobId,
    hasValues,
    isCard: kind === CARD_KIND,
    attack: grown(attack, 1),
    defense: grown(defense, 2),
    speed: grown(speed, 3),
    emotion: grown(emotion, 4),
    hp: grown(hp, 5),
    cost: hasValues ? cost + rarity * (kind === WEAPON_KIND ? 3 : 1) : 0,
    maxLevel: hasValues ? 20 + 10 * rarity : 1,
    // A price of 0 means that the currency is not taken.
    zeni: rarity === 3 && id % 2 === 0 ? 0 : ZENI_PRICES[rarity],
    koban: KOBAN_PRICES[rarity],
    sellPrice: ZENI_PRICES[rarity] / 10,
    ...more,
  };
}

const partEntry = (part) =>
  entry(part, kindOf(part), {
    key: part.key,
    sex: part.sex,
    colors: part.colors,
    defaultColorId: part.defaultColorId,
    description: LORE[kindOf(part)] + RENOWN[part.rarity],
  });

const cardEntry = (card) =>
  entry(card, CARD_KIND, {
    sex: null,
    colors: [],
    defaultColorId: 0,
    title: card.title,
    description: `「${card.title}」と謳われた${card.name}の力を宿す札。縁ある装備と共鳴する。`,
    favourites: Object.values(card.look).filter((worn) => worn.id).map((worn) => dyed(worn).id),
  });

export const goods = [...parts.map(partEntry), ...cards.map(cardEntry)];

export const goodsOf = (id) => goods.find((piece) => piece.id === Number(id));
export const positionOf = (id) => positions.find((position) => position.id === Number(id));

/** A card resonates with the battle gear that its general wears, and that gear with the card. */
export function partnersOf(piece) {
  const pairs = (card, part) => part.hasValues && card.favourites.includes(part.id);
  return goods.filter((other) => other.isCard !== piece.isCard && (piece.isCard ? pairs(piece, other) : pairs(other, piece)));
}
