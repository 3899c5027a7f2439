// The castle town: the pages between battles, their pictures, and the drawers that the footer opens over any page.
import { render } from '../core/page.js';
import { drawing } from '../town/art.js';
import { belongingsPages } from '../town/belongings.js';
import { townPages } from '../town/frame.js';
import { homePages } from '../town/home.js';
import { menu } from '../town/places.js';
import { GUIDE_PATH, guidePage, settingsPages } from '../town/settings.js';
import { shopPages } from '../town/shops.js';
import { chatDrawer, say, teamPages } from '../town/team.js';

export default (server) => {
  const { app, pageRoute, origin } = server;
  [...homePages, ...belongingsPages, ...shopPages, ...teamPages, ...settingsPages(server)].forEach(townPages(server));
  pageRoute(GUIDE_PATH, guidePage, { guest: true });

  pageRoute('/drawer/menu', () => render(menu()));
  pageRoute('/drawer/chat', ({ account, fields }) => {
    say(account, fields.text);
    return render(chatDrawer(origin, account));
  });

  app.get('/town/:kind/:name.svg', ({ params: { kind, name } }, res, next) => {
    const document = drawing(kind, name);
    if (!document) return next();
    return res.type('svg').set('Cache-Control', 'max-age=3600').send(document);
  });
};
