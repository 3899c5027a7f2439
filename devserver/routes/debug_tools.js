// What the client's debug tools ask for: the staff API that opens a debug battle, and the plain pages and posts that
// its test components try.
import { timingSafeEqual } from 'node:crypto';

const KINDS = new Map([
  ['personal', new Set(['begin_anyone', 'begin_friend'])],
  ['in_team_personal', new Set(['begin_in_team'])],
  ['team', new Set(['begin_team'])],
]);

/** The user name and password of an "Authorization: Basic" header, or null. */
function credentials(header = '') {
  const [scheme, encoded] = header.split(' ');
  if (scheme !== 'Basic' || !encoded) return null;
  const text = Buffer.from(encoded, 'base64').toString('utf8');
  const colon = text.indexOf(':');
  return colon < 0 ? null : { user: text.slice(0, colon), password: text.slice(colon + 1) };
}

const same = (a, b) => a.length === b.length && timingSafeEqual(Buffer.from(a), Buffer.from(b));

export default ({ app, api, switches, displaySettings, accounts }) => {
  // {user, password}; until a test or a tester sets one, the staff API lets nobody in.
  const adminAccount = switches.define('adminAccount', null);
  let battles = 0;

  function isStaff(req) {
    const account = adminAccount();
    const given = credentials(req.get('authorization'));
    return Boolean(account && given && same(given.user, account.user) && same(given.password, account.password));
  }

  api('/admin/group-battle/api-debug-battle-join', ({ fields, req, res }) => {
    if (!isStaff(req)) {
      res.status(401).set('WWW-Authenticate', 'Basic realm="staff"');
      return { is_success: false, error_code: 'unauthorized' };
    }
    const { match_type: matchType, join_type: joinType } = fields;
    if (!KINDS.get(matchType)?.has(joinType)) return { is_success: false, error_code: 'invalid_match_type' };
    battles += 1;
    return { is_success: true, match_hash: `debug-${matchType}-${battles}` };
  });

  app.get('/display-setting-info/get-display-setting-info', (req, res) =>
    res.json({ display_setting_info: displaySettings(accounts.forDevice(req.query.device_id ?? 'guest')) }),
  );

  // Echoes the form, so that a test post can be seen to arrive.
  app.post('/vexa/test.php', (req, res) =>
    res.type('text').send(req.form.map(([name, value]) => `${name}=${value}`).join('&')),
  );

  app.get('/login/', (req, res) => res.type('text').send('login'));
};
