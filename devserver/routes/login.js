// The entry of the pages: the device's login query becomes a session.
import { command, html, page } from '../core/page.js';

const MY_PAGE = '/my/my';
const LOCAL_PATH = /^\/(?![/\\])[!-~]*$/;

/** The check value that the client computes from its device id. */
export function versionCode(deviceId) {
  return deviceId.split('').reduce((code, unit) => (Math.imul(code, 31) + unit.charCodeAt(0)) | 0, 17);
}

const refusedPage = () =>
  page({
    title: 'ログイン失敗',
    body: html`<section class="panel centre"><p>端末を確認できませんでした。</p></section>
      <button class="button" data-send="${command('scenechange', { scenename: 'root' })}">タイトルへ</button>`,
  });

export default ({ app, sessions }) => {
  app.get('/nologin/login/auth/', ({ query }, res) => {
    const { device_id: deviceId, version_code: code, redirect_url: target } = query;
    res.set('Cache-Control', 'no-store');
    if (!deviceId || typeof deviceId !== 'string' || code !== String(versionCode(deviceId))) return res.status(403).send(refusedPage());
    sessions.signIn(res, deviceId);
    return res.redirect(typeof target === 'string' && LOCAL_PATH.test(target) ? target : MY_PAGE);
  });
  app.get('/', (req, res) => res.redirect(MY_PAGE));
};
