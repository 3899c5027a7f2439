// The theme's colours, shared by all art and by the dev server's pages.

export const palette = Object.freeze({
  lacquerDeep: '#0b0809',
  lacquer: '#171113',
  lacquerLight: '#33262a',
  vermilionDeep: '#7c1a12',
  vermilion: '#c8321e',
  vermilionLight: '#ee6a3c',
  goldDeep: '#7d5a1c',
  gold: '#d4a843',
  goldLight: '#f8e7a6',
  washiDeep: '#d6c39a',
  washi: '#f1e6cb',
  washiLight: '#fbf5e4',
  ink: '#261c18',
  inkLight: '#6b5a4a',
  indigoDeep: '#121a36',
  indigo: '#27458a',
  indigoLight: '#5f8fd6',
  pineDeep: '#16301f',
  pine: '#2f5d3a',
  pineLight: '#7da453',
  sakuraDeep: '#d9718f',
  sakura: '#f6b8c8',
  sakuraLight: '#ffe9ee',
  purple: '#5b3385',
  wood: '#6e4526',
  stone: '#8a867c',
  steel: '#c5ced6',
  white: '#ffffff',
  black: '#000000',
});

const channels = (colour) => [1, 3, 5].map((at) => parseInt(colour.slice(at, at + 2), 16));

/** The "#rrggbb" colour that lies `amount` (0 to 1) of the way from one colour to another. */
export function mix(from, to, amount) {
  const target = channels(to);
  const mixed = channels(from).map((value, i) => Math.round(value + (target[i] - value) * amount));
  return `#${mixed.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}

export const lighten = (colour, amount) => mix(colour, palette.white, amount);
export const darken = (colour, amount) => mix(colour, palette.black, amount);
