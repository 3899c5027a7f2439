// Everything a warrior can wear, and the looks made of it. A look is plain data:
//   { sex: 'female', hair: { id: 304, colorId: 12 }, rightHand: { id: 901, colorId: 0 }, ... }

export const ALL_JOBS = 1000;

const colours = (firstId, list) => list.map(([name, code], i) => ({ id: firstId + i, name, code }));
const DYES = colours(1, [
  ['緋', '#d23a28'],
  ['藍', '#2f56a8'],
  ['漆黒', '#3a3646'],
  ['常磐', '#2f8552'],
  ['紫', '#7a45ad'],
  ['山吹', '#eaa62a'],
  ['白練', '#eeeae2'],
  ['桜', '#f08cab'],
]);
const HAIR_COLOURS = colours(11, [
  ['濡羽', '#37324a'],
  ['栗', '#7d4a2d'],
  ['紅', '#bd3c30'],
  ['金', '#e9bb57'],
  ['銀', '#d3d6e4'],
  ['紺', '#35508f'],
  ['薄紅', '#ee9ab4'],
  ['藤', '#8a68bb'],
]);
export const colors = [...DYES, ...HAIR_COLOURS];

/** Where parts are worn. `slot` is the key in a look; a `required` slot falls back to a plain part when empty. */
export const positions = [
  { id: 3, slot: 'rightHand', kind: 3, name: '右手' },
  { id: 4, slot: 'leftHand', kind: 3, name: '左手' },
  { id: 5, slot: 'helmet', kind: 5, name: '頭' },
  { id: 6, slot: 'body', kind: 6, name: '胴', required: true },
  { id: 7, slot: 'accessory', kind: 7, name: '飾り' },
  { id: 8, slot: 'back', kind: 8, name: '背中' },
  { id: 1010, slot: 'face', kind: 1010, name: '顔', required: true },
  { id: 1040, slot: 'hair', kind: 1040, name: '髪型', required: true },
  { id: 10000, slot: 'skin', kind: 10000, name: '肌', required: true },
  { id: 1, slot: 'background', kind: 1, name: '背景', required: true },
  { id: 1030, slot: 'frame', kind: 1030, name: '額縁' },
];

// A row is [key, name, rarity 0 to 3, default colour, further fields]. `shape` names the drawing.
const family = (kind, firstId, palette, rows) =>
  rows.map(([key, name, rarity = 0, defaultColorId = 0, more], i) => ({
    id: firstId + i,
    key,
    shape: key,
    kind,
    name,
    rarity,
    jobId: ALL_JOBS,
    sex: null,
    defaultColorId,
    colors: palette,
    ...more,
  }));
const weapons = (jobId, rows) =>
  family(3, 1001 + 100 * jobId, DYES, rows).map((weapon) => ({ ...weapon, jobId }));

export const parts = [
  ...family(10000, 101, [], [
    ['fair', '色白', 0, 0, { tone: '#ffe6d2' }],
    ['warm', '肌色', 0, 0, { tone: '#fbd3ae' }],
    ['tanned', '小麦色', 0, 0, { tone: '#e5ad7c' }],
    ['bronze', '赤銅色', 0, 0, { tone: '#bd8159' }],
  ]),
  ...family(1010, 201, [], [
    ['brave', '凛々しい顔'],
    ['bright', '朗らかな顔'],
    ['gentle', '優しい顔'],
    ['cool', '涼しい顔', 1],
    ['fierce', '猛々しい顔', 1],
    ['sly', '不敵な顔', 2],
    ['veteran', '髭の古強者', 2, 0, { sex: 'male' }],
    ['kabuki', '隈取', 3],
  ]),
  ...family(1040, 301, HAIR_COLOURS, [
    ['topknot', '茶筅髷', 0, 11],
    ['spiky', '逆立て髪', 0, 12],
    ['bob', '禿髪', 0, 11],
    ['ponytail', '高結い', 0, 12],
    ['princess', '姫髪', 1, 11],
    ['twintails', '二つ結い', 1, 17, { sex: 'female' }],
    ['swept', '流し髪', 1, 15],
    ['buns', 'お団子髪', 2, 12, { sex: 'female' }],
    ['mane', '獅子髪', 3, 13],
  ]),
  ...family(5, 501, DYES, [
    ['headband', '必勝鉢巻', 0, 7],
    ['jingasa', '足軽の陣笠', 0, 3],
    ['browplate', '忍の鉢金', 0, 2],
    ['ribbon', '飾り結び', 0, 1],
    ['strawhat', '旅の菅笠', 1, 1],
    ['eboshi', '立烏帽子', 1, 3],
    ['blossom', '花かんざし', 1, 8],
    ['foxmask', '白狐の面', 2, 1],
    ['cowl', '行人包', 2, 7],
    ['kuwagata', '鍬形の兜', 1, 1],
    ['horns', '水牛の兜', 2, 3],
    ['tiara', '日輪の天冠', 2, 1, { sex: 'female' }],
    ['crescent', '三日月の兜', 3, 3],
    ['antlers', '鹿角の兜', 3, 1],
    ['sunburst', '馬藺の兜', 3, 3],
    ['love', '愛染の兜', 3, 2],
    ['lion', '白熊の兜', 3, 1],
  ]),
  ...family(6, 601, DYES, [
    ['kosode', '小袖と袴', 0, 2],
    ['domaru', '足軽の胴丸', 0, 4],
    ['shinobi', '忍装束', 0, 3],
    ['dogi', '闘士の道着', 0, 6],
    ['miko', '巫女装束', 1, 1, { sex: 'female' }],
    ['haori', 'だんだら羽織', 1, 2],
    ['hunter', '狩人の毛皮', 1, 4],
    ['kariginu', '陰陽の狩衣', 2, 5],
    ['furisode', '桜の振袖', 2, 8, { sex: 'female' }],
    ['gusoku', '当世具足', 1, 1],
    ['jinbaori', '大将の陣羽織', 2, 5],
    ['nanban', '南蛮胴具足', 3, 3],
    ['oyoroi', '金小札の大鎧', 3, 1],
  ]),
  ...family(7, 701, DYES, [
    ['scarf', '風の襟巻', 0, 1],
    ['beads', '大数珠', 0, 5],
    ['veil', '忍の口布', 1, 3],
    ['eyepatch', '鍔の眼帯', 2, 3],
    ['magatama', '勾玉の首飾り', 1, 4],
    ['menpo', '鬼の面頬', 3, 1],
  ]),
  ...family(8, 801, DYES, [
    ['banner', '旗指物', 0, 1],
    ['quiver', '矢筒', 0, 2],
    ['parasol', '蛇の目傘', 1, 5],
    ['cape', '天鵞絨の外套', 2, 1],
    ['wings', '天狗の翼', 2, 3],
    ['halo', '日輪の光背', 3, 6],
    ['tails', '妖狐の尾', 3, 7],
    ['drums', '雷神の太鼓', 3, 1],
  ]),
  ...weapons(1, [
    ['katana', '打刀', 0, 3],
    ['tachi', '飾り太刀', 1, 2, { shape: 'katana' }],
    ['nodachi', '斬馬の大太刀', 2, 1],
    ['flameblade', '妖刀・紅蓮', 3, 1, { shape: 'nodachi' }],
  ]),
  ...weapons(2, [
    ['yari', '素槍', 0, 3],
    ['naginata', '巴の薙刀', 1, 5],
    ['jumonji', '十文字槍', 2, 1],
    ['dragonspear', '神槍・青龍', 3, 2, { shape: 'jumonji' }],
  ]),
  ...weapons(3, [
    ['matchlock', '火縄銃', 0, 1],
    ['bow', '重籐の弓', 1, 1],
    ['cannon', '抱え大筒', 2, 3],
    ['thundergun', '雷筒・紫電', 3, 5, { shape: 'matchlock' }],
  ]),
  ...weapons(4, [
    ['gohei', '御幣', 0, 1],
    ['bells', '神楽鈴', 1, 1],
    ['shakujo', '金の錫杖', 2, 5],
    ['sunstaff', '天照の宝杖', 3, 6, { shape: 'shakujo' }],
  ]),
  ...weapons(5, [
    ['kunai', '苦無', 0, 1],
    ['sickle', '鎖鎌', 1, 4],
    ['shuriken', '大手裏剣', 2, 2],
    ['moonstar', '風魔・朧月', 3, 5, { shape: 'shuriken' }],
  ]),
  ...weapons(6, [
    ['claws', '手甲鉤', 0, 1],
    ['warfan', '日の丸の鉄扇', 1, 1],
    ['club', '鬼の金棒', 2, 3],
    ['dragonclaws', '龍爪・翠嵐', 3, 4, { shape: 'claws' }],
  ]),
  ...family(1, 2001, [], [
    ['spring', '桜の城下'],
    ['camp', '本陣'],
    ['bamboo', '竹林', 1],
    ['autumn', '紅葉の社', 1],
    ['snow', '雪の霊峰', 2],
    ['moon', '月夜の城', 2],
    ['blaze', '炎上', 3],
    ['screen', '金屏風', 3],
  ]),
  ...family(1030, 2101, [], [
    ['lacquer', '黒漆の額'],
    ['petals', '桜吹雪の額', 1],
    ['maple', '紅葉の額', 2],
    ['clouds', '金雲の額', 3],
  ]),
];

/** The entry of a list with that id; throws a RangeError when there is none. */
export function byId(list, id) {
  const found = list.find((entry) => entry.id === Number(id));
  if (!found) throw new RangeError(`unknown id ${id}`);
  return found;
}

export const partsAt = (positionId) => parts.filter(({ kind }) => kind === byId(positions, positionId).kind);

/** A copy of the look with a part put on. Colour 0 is the part's own. */
export function wear(look, positionId, id, colorId = 0) {
  const part = byId(partsAt(positionId), id);
  if (Number(colorId) !== 0) byId(part.colors, colorId);
  return { ...look, [byId(positions, positionId).slot]: { id: part.id, colorId: Number(colorId) } };
}

export function takeOff(look, positionId) {
  const rest = { ...look };
  delete rest[byId(positions, positionId).slot];
  return rest;
}

/** A look from part keys, each with an optional colour id: `dress('male', 'spiky:13 gusoku katana katana')`. */
export function dress(sex, keys) {
  return keys.split(' ').reduce(
    (look, word) => {
      const [key, colorId] = word.split(':');
      const part = parts.find((entry) => entry.key === key);
      const position = positions.find(({ kind, slot }) => kind === part?.kind && !look[slot]);
      if (!position) throw new RangeError(`no place for the part ${key}`);
      return wear(look, position.id, part.id, colorId);
    },
    { sex },
  );
}

const PLAIN = {
  male: dress('male', 'warm brave topknot kosode spring'),
  female: dress('female', 'fair bright ponytail kosode:8 spring'),
};

/** A part with the `colour` it is dyed in. */
export function dyed({ id, colorId }) {
  const part = byId(parts, id);
  return { ...part, colour: part.colors.length > 0 ? byId(part.colors, colorId || part.defaultColorId).code : undefined };
}

/** What the drawings need: every slot of a look as a dyed part, with the required ones filled in. */
export function resolve(look) {
  const sex = look.sex ?? 'male';
  const worn = positions.map(({ slot }) => [slot, look[slot] ?? PLAIN[sex][slot]]).filter(([, part]) => part);
  return { sex, ...Object.fromEntries(worn.map(([slot, part]) => [slot, dyed(part)])) };
}
