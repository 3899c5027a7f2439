// The generals screen: soul stones offered to a general's story, and the choice of general.
import { grantStones, selectGeneral, stoneGrant } from '../town/generals.js';

const STRICT_WHOLE = /^\d+$/;

export default (server) => {
  const { api, ok, refuse, switches } = server;
  // Refuses every grant and change, as a server under maintenance does.
  const isRefusing = switches.define('generalRefusal', false);
  const refusal = () => refuse(503, '只今、勾玉の奉納を受け付けておりません。');
  const reply = (account) => ok(account, stoneGrant(server.origin, account), { display_name: '/general' });

  api('/api/general/', ({ account }) => reply(account));

  api('/api/general/stone-grant-execute', ({ account, fields }) => {
    if (isRefusing()) return refusal();
    if (!STRICT_WHOLE.test(fields.grant_stone_num ?? '')) return refuse(400, '勾玉の数が正しくありません。');
    grantStones(account, Number(fields.grant_stone_num));
    return reply(account);
  });

  api('/api/general/stone-grant-change', ({ account, fields }) => {
    if (isRefusing()) return refusal();
    if (!STRICT_WHOLE.test(fields.general_id ?? '') || !selectGeneral(account, Number(fields.general_id))) {
      return refuse(404, 'その武将は見つかりません。');
    }
    return reply(account);
  });
};
