import { randomUUID } from 'node:crypto';

const COOKIE = 'vexa_session';
const COOKIE_PATTERN = new RegExp(`(?:^|;\\s*)${COOKIE}=([^;]+)`);

/** Ties a web view to an account through a cookie. */
export class Sessions {
  #accounts;
  #deviceByToken = new Map();

  constructor(accounts) {
    this.#accounts = accounts;
  }

  signIn(res, deviceId) {
    const token = randomUUID();
    this.#deviceByToken.set(token, deviceId);
    res.cookie(COOKIE, token, { httpOnly: true, sameSite: 'lax' });
    return this.#accounts.forDevice(deviceId);
  }

  /** The signed-in account, or undefined. */
  accountOf(req) {
    const deviceId = this.#deviceByToken.get(COOKIE_PATTERN.exec(req.headers.cookie ?? '')?.[1]);
    return deviceId === undefined ? undefined : this.#accounts.forDevice(deviceId);
  }
}
