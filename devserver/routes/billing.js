// The receipt check behind the koban purchase.
import { BILL, Till } from '../town/billing.js';

export default ({ api, switches }) => {
  // "refuse" credits nothing; "lose-reply" credits the purchase and then fails to say so.
  const failure = switches.define('billingFailure', '');
  const till = new Till();

  api('/in-app-purchase/check-bill', ({ account, fields, res }) => {
    if (failure() === 'refuse') return { error: BILL.unavailable };
    const reply = till.check(account, fields.data, fields.xtra);
    return failure() === 'lose-reply' ? res.sendStatus(502) : reply;
  });
};
