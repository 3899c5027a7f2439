// A page that needs no account: it shows the theme and proves that page messages arrive.
import { command, html, page } from '../core/page.js';

const body = html`
  <section class="panel">
    <h2>伝令</h2>
    <p>この頁は開発用サーバーから届いています。下の札を押すと、ゲームへ伝令が走ります。</p>
    <dl class="facts">
      <dt>兵糧</dt><dd>12,800</dd>
      <dt>士気</dt><dd><span class="gauge"><i style="width: 72%"></i></span></dd>
    </dl>
  </section>
  <button id="send" class="button" data-send="${command('console', { log: '出陣' })}">伝令を送る</button>
  <a class="button quiet" href="/control/sample-page">読み直す</a>`;

export default ({ control }) => {
  control.get('/sample-page', (req, res) => res.send(page({ title: '陣中見本', body })));
};
