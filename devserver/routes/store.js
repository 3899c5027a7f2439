// The game's page in a phone's store, which the title opens in the browser when an update is due.
import { html, page } from '../core/page.js';

const STORES = { android: 'Google Play', ios: 'App Store' };

const body = (store) => html`
  <section class="panel centre">
    <h2>VEXA</h2>
    <p>新しい版が届いています。</p>
    <p>更新すると、続きから遊べます。</p>
    <p class="note">${store} の頁の代わりに、開発用サーバーが表示しています。</p>
  </section>`;

export default ({ app }) => {
  app.get(/^\/store\/(android|ios)\/vexa$/, (req, res) => {
    res.send(page({ title: 'VEXA の配信頁', body: body(STORES[req.params[0]]) }));
  });
};
