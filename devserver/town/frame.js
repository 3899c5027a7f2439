// What the castle town's pages share: their frame, the rest that passes between them, and small pieces of markup.
import { slice } from '../core/accounts.js';
import { RECOVERY, formatAmount, formatTime } from '../core/envelope.js';
import { command, html, page } from '../core/page.js';
import { layerUrls, lookOf } from '../core/pictures.js';
import { sceneUrl } from './art.js';
import { icon } from './places.js';

export const MUSIC = { town: 1, skirmish: 2, warlord: 3, festival: 4, smithy: 5, moon: 6, highway: 7, shrine: 8, procession: 9 };
export const STAT_NAMES = { attack: '攻撃', defense: '防御', speed: '早さ', emotion: '気合い' };

const POINTS = [
  ['hp', 'maxHp', RECOVERY.hp_interval, RECOVERY.hp_cure_volume],
  ['ep', 'maxEp', RECOVERY.ep_interval, RECOVERY.ep_cure_volume],
  ['stamina', 'maxStamina', RECOVERY.gasoline_interval, RECOVERY.gasoline_cure_volume],
];

// `outcome` is what a form's handler left for the next page to show.
const visit = slice('visit', () => ({ recoveredAt: {}, outcome: undefined }));

/** Credits the points that the header has been counting up, and gives the times from which it counts on. */
function recover(account) {
  const { points } = account;
  const { recoveredAt } = visit(account);
  const now = Date.now();
  for (const [name, maximum, seconds, volume] of POINTS) {
    recoveredAt[name] ??= now;
    const steps = Math.floor((now - recoveredAt[name]) / (1000 * seconds));
    points[name] = Math.min(points[maximum], points[name] + steps * volume);
    recoveredAt[name] += steps * 1000 * seconds;
  }
  return {
    format_recover_time: formatTime(new Date(recoveredAt.hp)),
    format_gasoline_lastupdate: formatTime(new Date(recoveredAt.stamina)),
  };
}

export const onLoad = (name, args) => html`<template data-send-on-load="${command(name, args)}"></template>`;

const signboard = (title, { scene, greeting }) =>
  html`<header class="signboard" style="background-image: url('${sceneUrl(scene)}')">
    <h1>${title}</h1><p>${greeting}</p>
  </header>`;

const toast = ({ message, sound }) => [message && html`<p class="toast">${message}</p>`, sound && onLoad('sound', { audioName: sound })];

/**
 * Gives the function that serves a page of the town. `body(context)` draws it. A POST runs `act(context)` and redirects,
 * so that a reload repeats nothing; what that returns, `{ message, sound, ... }`, is the next context's `outcome`.
 */
export function townPages({ pageRoute, displaySettings, origin }) {
  return ({ path, title, sign, music = MUSIC.town, display, body, act }) =>
    pageRoute(path, (request) => {
      const { account, req, res } = request;
      const state = visit(account);
      const clocks = recover(account);
      if (req.method === 'POST') {
        state.outcome = act?.(request);
        return res.redirect(303, path);
      }
      const { outcome } = state;
      state.outcome = undefined;
      const content = body({ ...request, origin, outcome });
      return page({
        title,
        heading: false,
        styles: ['town.css'],
        display: displaySettings(account, { display_name: path, bgm_type: music, ...clocks, ...display }),
        body: [sign && signboard(title, sign), content, outcome && toast(outcome)],
      });
    });
}

/** The account's warrior before its backdrop, with `overlay` on top. */
export function stage(origin, account, overlay) {
  const layers = layerUrls(origin, lookOf(account));
  return html`<section class="stage">
    <img alt="" src="${layers.bg_url}"><img id="figure" class="figure" alt="" src="${layers.avatar_url}">
    ${layers.frame_url && html`<img class="rim" alt="" src="${layers.frame_url}">`}${overlay}
  </section>`;
}

export const statStrip = ({ stats }) =>
  html`<dl class="stats">${Object.entries(STAT_NAMES).map(([key, name]) => html`<div><dt>${name}</dt><dd>${formatAmount(stats[key])}</dd></div>`)}</dl>`;

export const purse = (currency, label, amount) =>
  html`<p class="purse">${icon(currency)}${label}<b id="${currency}">${formatAmount(amount)}</b></p>`;

/** A wide illustrated button: a link with `href`, else a page command with `send`. */
export function door({ id, picture, name, note, href, send }) {
  const face = html`${icon(picture)}<span class="grow"><b>${name}</b><small>${note}</small></span>`;
  return href ? html`<a id="${id}" class="door" href="${href}">${face}</a>` : html`<button id="${id}" class="door" data-send="${send}">${face}</button>`;
}
