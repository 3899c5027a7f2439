// The generals whom a player has met, the chapters of their stories, and the soul stones that open them.
import { slice } from '../core/accounts.js';
import { generalUrl, generals, layerUrls } from '../core/pictures.js';

export const STARTING_STONES = 100;
const MET = 12;
const CHAPTERS = [
  { name: '第一章', need: 10, title: '邂逅' },
  { name: '第二章', need: 20, title: '試練の刻' },
  { name: '第三章', need: 30, title: '結ばれし絆' },
];
const MET_GENERALS = generals.slice(0, MET);
// The list shows them in an order of the server's own, not in that of their ids.
const showNumberOf = (index) => ((index * 5) % MET) + 1;

const bonds = slice('generals', () => ({
  stock: STARTING_STONES,
  selected: MET_GENERALS[0].id,
  chapters: Object.fromEntries(MET_GENERALS.map(({ id }) => [id, { index: 0, stones: 0 }])),
}));

function progressOf(account, id) {
  const { index, stones } = bonds(account).chapters[id];
  const chapter = CHAPTERS[index];
  const isLast = index === CHAPTERS.length - 1;
  return { chapter, stones, isLastMax: isLast && stones >= chapter.need, next: chapter.title };
}

const isMet = (id) => MET_GENERALS.some((general) => general.id === id);

/**
 * Puts up to `count` stones from the stock into the selected general's chapter. A chapter that they fill stays full, so
 * that the player sees it done; the next offering, of any count, opens the next chapter first.
 */
export function grantStones(account, count) {
  const bond = bonds(account);
  const progress = bond.chapters[bond.selected];
  if (progress.stones >= CHAPTERS[progress.index].need && progress.index < CHAPTERS.length - 1) {
    progress.index += 1;
    progress.stones = 0;
  }
  const chapter = CHAPTERS[progress.index];
  const given = Math.max(0, Math.min(count, bond.stock, chapter.need - progress.stones));
  bond.stock -= given;
  progress.stones += given;
  return given;
}

/** False for a general whom the player has not met. */
export function selectGeneral(account, id) {
  if (!isMet(id)) return false;
  bonds(account).selected = id;
  return true;
}

/** The reply of the three generals requests, without its common part. */
export function stoneGrant(origin, account) {
  const bond = bonds(account);
  const selected = MET_GENERALS.find(({ id }) => id === bond.selected);
  const mine = progressOf(account, selected.id);
  return {
    general: { general_id: selected.id, general_name: selected.name, general_img: generalUrl(origin, selected.id), ...layerUrls(origin, selected.look) },
    general_list: MET_GENERALS.map(({ id, name }, index) => {
      const { chapter, stones, isLastMax, next } = progressOf(account, id);
      return {
        general_id: id,
        general_name: name,
        general_img: generalUrl(origin, id),
        show_number: showNumberOf(index),
        is_select: id === bond.selected,
        stone_num: stones,
        need_stone: chapter.need,
        series_number_name: chapter.name,
        title: next,
        is_last_max: isLastMax,
      };
    }),
    scenario: { general_id: selected.id, stone_num: mine.stones, need_stone: mine.chapter.need, title: mine.next, is_last_max: mine.isLastMax },
    stock_general_stone_num: bond.stock,
  };
}
