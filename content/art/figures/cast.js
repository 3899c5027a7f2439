// The jobs, the people drawn with the kit, and the things they carry.
import { ALL_JOBS, dress } from './parts.js';

const JOB_NAMES = [
  ['武士', '剣豪', '二連座', '血刃'],
  ['槍術士', '天角', '疾風', '荒鷲'],
  ['狙撃手', '烈火', '紫電', '狩人'],
  ['巫女', '神託', '森羅', '祈祷師'],
  ['忍者', '風魔', '幻魔', '朧'],
  ['拳士', '龍拳士', '魔拳士', '闘拳士'],
];

export const jobs = [
  ...JOB_NAMES.flatMap((names, i) =>
    names.map((name, rank) => ({ id: rank === 0 ? i + 1 : 10 * (i + 1) + rank, baseId: i + 1, name })),
  ),
  { id: ALL_JOBS, baseId: ALL_JOBS, name: '全職' },
];

export const defaultLook = dress('male', 'warm brave topknot:12 headband gusoku katana spring');
export const guideLook = dress('female', 'fair sly ponytail:11 foxmask shinobi:5 scarf kunai moon');

/** Ready-made warriors, for bots, rankings and buddies. */
export const cast = [
  ['紅蓮の小太郎', 11, 'male', 'warm fierce spiky:13 kuwagata gusoku banner nodachi camp'],
  ['白雪', 41, 'female', 'fair gentle princess tiara miko bells snow'],
  ['疾風の半助', 22, 'male', 'tanned bright topknot jingasa domaru banner:2 yari camp'],
  ['夜霧のお蝶', 53, 'female', 'fair cool ponytail:18 browplate:3 shinobi scarf:5 shuriken:5 moon'],
  ['鉄砲の権六', 31, 'male', 'tanned veteran topknot headband:1 jinbaori:4 cannon blaze'],
  ['小春', 6, 'female', 'warm bright buns ribbon dogi:1 claws claws bamboo'],
  ['蒼月', 12, 'male', 'fair cool swept:16 haori katana tachi moon'],
  ['巴', 2, 'female', 'fair brave princess headband oyoroi:5 naginata spring'],
  ['山猫のお凛', 33, 'female', 'tanned sly bob:14 hunter quiver bow autumn'],
  ['晴雲', 43, 'male', 'fair gentle swept eboshi kariginu magatama shakujo autumn'],
  ['鬼童丸', 63, 'male', 'bronze kabuki mane:15 dogi:3 beads:1 drums club blaze'],
  ['影丸', 5, 'male', 'warm brave spiky:11 browplate shinobi:2 veil:2 sickle bamboo'],
  ['桜姫', 4, 'female', 'fair bright twintails blossom furisode parasol:1 gohei spring'],
  ['黒鉄', 1, 'male', 'tanned fierce topknot horns gusoku:3 menpo cape:5 tachi camp'],
  ['玉藻', 52, 'female', 'fair sly princess:14 foxmask furisode:3 tails:6 moonstar moon'],
  ['鞍馬の天翔', 23, 'male', 'warm cool ponytail:15 headband:2 kariginu:4 wings dragonspear snow'],
].map(([name, jobId, sex, keys], i) => ({ id: i + 1, name, jobId, look: dress(sex, keys) }));

/** Famous figures of the age. Each is also a card with the same id. */
export const generals = [
  ['織田信長', '第六天魔王', 3, 1, 'male', 'warm fierce topknot nanban cape flameblade blaze'],
  ['武田信玄', '甲斐の虎', 3, 6, 'male', 'tanned veteran topknot lion oyoroi warfan:3 autumn'],
  ['上杉謙信', '越後の龍', 3, 1, 'male', 'fair cool swept:11 cowl jinbaori:2 beads halo tachi snow'],
  ['伊達政宗', '独眼竜', 3, 3, 'male', 'warm sly spiky crescent jinbaori:2 eyepatch thundergun moon'],
  ['真田幸村', '日本一の兵', 3, 2, 'male', 'warm brave spiky antlers gusoku banner jumonji blaze'],
  ['豊臣秀吉', '天下人', 3, ALL_JOBS, 'male', 'tanned bright topknot sunburst jinbaori:6 warfan screen'],
  ['本多忠勝', '無傷の猛将', 2, 2, 'male', 'tanned fierce topknot antlers:3 gusoku:3 beads:6 dragonspear camp'],
  ['直江兼続', '義の宰相', 2, ALL_JOBS, 'male', 'fair brave swept:11 love gusoku:2 cape:7 tachi snow'],
  ['服部半蔵', '伊賀の影', 2, 5, 'male', 'warm cool ponytail:15 browplate:3 shinobi veil moonstar moon'],
  ['出雲阿国', '天下一の舞', 2, 4, 'female', 'fair bright princess tiara miko parasol:1 bells spring'],
  ['前田慶次', '天下の傾奇者', 2, 6, 'male', 'warm kabuki mane:14 haori:1 beads club screen'],
  ['井伊直虎', '女城主', 1, 2, 'female', 'fair brave ponytail horns:1 gusoku naginata:1 autumn'],
  ['雑賀孫市', '八咫烏', 1, 3, 'male', 'tanned sly ponytail:11 hunter wings matchlock bamboo'],
  ['お市', '戦国の華', 1, 4, 'female', 'fair gentle princess:12 blossom furisode gohei spring'],
  ['立花誾千代', '雷切の姫', 1, 1, 'female', 'fair fierce bob:18 headband jinbaori drums tachi camp'],
  ['望月千代女', '歩き巫女', 0, 5, 'female', 'fair cool bob ribbon:7 miko:5 kunai autumn'],
  ['山内一豊', '一番槍', 0, 2, 'male', 'warm gentle topknot jingasa domaru yari camp'],
  ['宮本武蔵', '二天一流', 0, ALL_JOBS, 'male', 'tanned fierce topknot:12 kosode:3 katana katana bamboo'],
].map(([name, title, rarity, jobId, sex, keys], i) => ({ id: 3001 + i, name, title, rarity, jobId, look: dress(sex, keys) }));

export const cards = generals;

export const items = [
  ['riceball', '握り飯', '体力を少し回復する。'],
  ['dango', '三色団子', '気合を回復する。'],
  ['gourd', '霊水の瓢箪', '体力をすべて回復する。'],
  ['medicine', '秘薬の印籠', '状態異常を治す。'],
  ['scroll', '兵法の巻物', '経験を積むことができる。'],
  ['hammer', '鍛冶の槌', '傷んだ装備を修理する。'],
  ['charm', '必勝の御守', '装備が壊れるのを防ぐ。'],
  ['bomb', '焙烙玉', '敵陣に投げ込む火薬玉。'],
  ['stone', '魂の勾玉', '武将に捧げると絆が深まる。'],
  ['chest', '千両箱', '装備一式が入っている。'],
  ['koban', 'コバン', '貴重な品と交換できる。'],
  ['zeni', 'ゼニ', '城下で使える銭。'],
].map(([key, name, description], i) => ({ id: 4001 + i, key, name, description }));

export const protections = [
  ['fire', '烈火の加護'],
  ['water', '流水の加護'],
  ['wind', '疾風の加護'],
  ['thunder', '雷鳴の加護'],
  ['mountain', '不動の加護'],
  ['moon', '月光の加護'],
].map(([key, name], i) => ({ id: i + 1, key, name }));
