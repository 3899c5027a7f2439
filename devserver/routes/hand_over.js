// Moving an account to a new device. One code is valid, and it brings a veteran's record.
import { slice } from '../core/accounts.js';

const ATTEMPTS_ALLOWED = 5;
const VETERAN = { isNewPlayer: false, name: '歴戦の古兵', level: 58, wins: 212, losses: 87, zeni: 980000, koban: 4200 };

const handOver = slice('handOver', () => ({ attempts: 0 }));
const isLocked = (account) => handOver(account).attempts >= ATTEMPTS_ALLOWED;

export default ({ api, ok, refuse, accounts, switches }) => {
  const validCode = switches.define('handOverCode', 'SENGOKU777');

  const withCode = (accept) => ({ account, fields }) => {
    if (isLocked(account)) return refuse(423, '引き継ぎコードの入力は24時間後まで行えません。');
    const isRight = fields.change_code === validCode();
    handOver(account).attempts = isRight ? 0 : handOver(account).attempts + 1;
    if (isRight) accept?.(account);
    return ok(account, { error: isRight ? '' : 'invalid_code', attempts: handOver(account).attempts }, false);
  };

  api('/api/start/is-change-device-limited', ({ account }) => ok(account, { is_limited: isLocked(account) }, false));
  api('/api/start/use-confirm', withCode());
  api('/api/start/use-exec', withCode((account) => accounts.patch(account, VETERAN)));
};
