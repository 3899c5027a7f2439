// What route modules register their handlers with.
import express from 'express';
import { refuse } from './envelope.js';
import { html, page } from './page.js';

export class BadRequest extends Error {
  status = 400;
}

/** Gives a request `form`, its fields as [name, value] pairs in the order sent, and `fields`, the same by name. */
export const readForm = [
  express.text({ type: 'application/x-www-form-urlencoded' }),
  (req, res, next) => {
    req.form = typeof req.body === 'string' ? [...new URLSearchParams(req.body)] : [];
    req.fields = Object.fromEntries(req.form);
    next();
  },
];

export function reportError(error, req, res, next) {
  if (res.headersSent) return next(error);
  if (!error.status) console.error(`devserver: ${req.method} ${req.path}:`, error);
  res.status(error.status ?? 500).json({ error: error.message });
}

const signedOutPage = () =>
  page({
    title: '接続切れ',
    body: html`<section class="panel"><p>ログインの有効期限が切れました。</p></section>
      <button class="button" data-send="scenechange:scenename=root">タイトルへ</button>`,
  });

/** Sends what the handler returns, unless it has answered by itself. */
const answering = (handle) => async (req, res, next) => {
  try {
    const reply = await handle(req, res);
    if (!res.headersSent) res.send(reply);
  } catch (error) {
    next(error);
  }
};

export function createRouteHelpers({ app, accounts, sessions }) {
  const context = (account, req, res) => ({ account, fields: req.fields, query: req.query, req, res });

  /** A form POST of the game; the handler returns the JSON reply. */
  function api(path, handler) {
    const handle = (req, res) => {
      const deviceId = req.fields.device_id;
      if (!deviceId) return refuse(400, '端末を確認できませんでした。');
      return handler(context(accounts.forDevice(deviceId), req, res));
    };
    app.post(path, answering(handle));
  }

  /** A page of the web view, or the target of one of its forms; the handler returns the HTML. */
  function pageRoute(path, handler, { guest = false } = {}) {
    const handle = (req, res) => {
      const account = sessions.accountOf(req);
      res.set('Cache-Control', 'no-store');
      if (account || guest) return handler(context(account, req, res));
      res.status(401);
      return signedOutPage();
    };
    app.route(path).get(answering(handle)).post(answering(handle));
  }

  return { api, pageRoute, control: express.Router().use(express.json({ type: () => true, limit: '8mb' })) };
}
