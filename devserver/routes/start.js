// What the title and the download ask for: the asset master, the start checks, notices and the start button's picture.
import { renderPngAsync } from '../../content/art/render.js';
import { AUTUMN, SPRING, startButton } from '../../content/art/title.js';
import { formatTime } from '../core/envelope.js';
import { notices } from '../core/notices.js';
import { html, page } from '../core/page.js';
import { buddyUrl, cast } from '../core/pictures.js';

const HOUR = 3_600_000;

// One of the cast brings each notice.
const noticePage = (origin, { id = 0, title, published, paragraphs }) =>
  page({
    title,
    heading: false,
    body: html`<section class="panel">
      <h2>${title}</h2>
      <p class="note">${published}</p>
      ${paragraphs.map((paragraph) => html`<p>${paragraph}</p>`)}
    </section>
    <img src="${buddyUrl(origin, cast[id % cast.length].look)}" alt="" width="100%">`,
  });

export default ({ api, app, origin, pageRoute, ok, content, switches, assetVersion }) => {
  const maintenance = switches.define('maintenance', false);
  const adminUser = switches.define('adminUser', false);
  const update = switches.define('update', '');
  const playerStatus = switches.define('playerStatus', null);
  const noticeCount = switches.define('noticeCount', notices().length);
  const startImageId = switches.define('startImageId', 1);

  api('/api/start/master', ({ account }) => {
    const result = content.manifest().map(({ assetId, name, version, type }) => ({ asset_id: assetId, asset: name, version, type }));
    return ok(account, { result, serial: String(assetVersion()) }, false);
  });

  api('/api/start/get-asset-file-info', ({ account, fields }) => {
    const ids = new Set((fields.asset_ids ?? '').split(',').map(Number));
    const size = content.manifest().reduce((sum, bundle) => sum + (ids.has(bundle.assetId) ? bundle.size : 0), 0);
    return ok(account, { asset_file_info: { file_size: size } }, false);
  });

  api('/api/start/', ({ account }) =>
    ok(account, {
      is_adminUser: adminUser(),
      is_maintenance: maintenance(),
      maintenance_endtime: maintenance() ? formatTime(new Date(Date.now() + 2 * HOUR)).slice(0, 16) : '',
      player_status: playerStatus() ?? (account.isNewPlayer ? '' : 'normal'),
      is_update: update(),
      is_first_purchase: !account.hasPurchased,
      notices: notices().slice(0, noticeCount()).map(({ id, title, published }) => ({ notice_id: id, title, published })),
      serial_master_assetbundle: assetVersion(),
      asset_version: assetVersion(),
      start_image_id: startImageId(),
    }, false),
  );

  pageRoute('/initial/start/notice-news', ({ query, res }) => {
    const notice = notices().find(({ id }) => String(id) === query.notice_id);
    if (!notice) res.status(404);
    return noticePage(origin, notice ?? { title: 'お知らせ', paragraphs: ['このお知らせの掲載は終了しました。'] });
  }, { guest: true });

  app.get(/^\/img\/topTitle\/(\d{3})\.png$/, (req, res, next) => {
    const button = Number(req.params[0]) === 0 ? startButton(SPRING, 136) : startButton(AUTUMN, 156);
    renderPngAsync(button).then((png) => res.type('png').send(png), next);
  });
};
