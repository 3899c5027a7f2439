// Group battles: the game and chat sockets, the set phrases, and the pages before and after a match.
import { page } from '../core/page.js';
import { serveChat } from '../match/chat.js';
import { addMatchControls } from '../match/control.js';
import { Lobby } from '../match/lobby.js';
import { people } from '../match/masters.js';
import { LOBBY_PAGE, lobbyBody, resultBody } from '../match/pages.js';
import { RESULT_PAGE } from '../match/room.js';
import { defineSettings } from '../match/settings.js';

export default (server) => {
  const { api, pageRoute, displaySettings, origin } = server;
  const lobby = new Lobby(server, defineSettings(server.switches));
  serveChat(server.chat, lobby);
  addMatchControls(server.control, lobby);

  api('/internal/group-battle/api-get-group-battle-free-messages', () => ({
    freeChat: people.setPhrases.map((message) => ({ message })),
  }));

  function battlePage(path, title, bodyOf) {
    pageRoute(path, ({ account }) => {
      const display = displaySettings(account, { display_name: path });
      return page({ title, display, styles: ['match.css'], body: bodyOf(account) });
    });
  }

  const unfinishedMatch = (account) =>
    lobby.rooms().findLast(({ stage, seats }) => stage === 'playing' && seats.of(account));
  battlePage(LOBBY_PAGE, '合戦', (account) => lobbyBody(origin, account, unfinishedMatch(account)?.hash));
  battlePage(RESULT_PAGE, '合戦結果', (account) => resultBody(origin, account));
};
