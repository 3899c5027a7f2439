// Puts the dev server together: its shared services, three listeners and every module under routes/.
import { readdirSync } from 'node:fs';
import { createServer } from 'node:http';
import { fileURLToPath } from 'node:url';
import express from 'express';
import { Accounts } from './core/accounts.js';
import { Content } from './core/content.js';
import { addControlRoutes } from './core/control.js';
import { createEnvelope } from './core/envelope.js';
import { Faults } from './core/faults.js';
import { createRouteHelpers, readForm, reportError } from './core/http.js';
import { Journal } from './core/journal.js';
import { userPictureFolder } from './core/picture_store.js';
import { Sessions } from './core/sessions.js';
import { openSocketServer } from './core/sockets.js';
import { Switches } from './core/switches.js';

const HOST = '127.0.0.1';
const ROUTES = new URL('routes/', import.meta.url);
const pathOf = (relative) => fileURLToPath(new URL(relative, import.meta.url));

function listen(listener, port) {
  return new Promise((resolve, reject) => {
    listener.once('error', (error) => {
      reject(error.code === 'EADDRINUSE' ? new Error(`port ${port} is already in use`) : error);
    });
    listener.listen(port, HOST, () => resolve(listener.address().port));
  });
}

function loadRouteModules() {
  const names = readdirSync(ROUTES).filter((name) => name.endsWith('.js'));
  return Promise.all(names.sort().map((name) => import(new URL(name, ROUTES))));
}

function createServices({ contentDir, pictureFolder }, listeners) {
  const switches = new Switches();
  const server = {
    pictureFolder,
    app: express(),
    accounts: new Accounts(switches.define('richAccounts', false)),
    content: new Content(contentDir),
    faults: new Faults(),
    journal: new Journal(),
    switches,
  };
  server.sessions = new Sessions(server.accounts);
  server.game = openSocketServer('game', listeners.gamePort, server);
  server.chat = openSocketServer('chat', listeners.chatPort, server);
  return Object.assign(server, createEnvelope(server.switches), createRouteHelpers(server));
}

/** Starts a server and resolves, once it answers, to the object that route modules receive. */
export async function startServer({
  contentDir = pathOf('../build/release/content'),
  pictureFolder = userPictureFolder(),
  ...wanted
} = {}) {
  const modules = await loadRouteModules();
  const listeners = { port: createServer(), gamePort: createServer(), chatPort: createServer() };
  const server = createServices({ contentDir, pictureFolder }, listeners);
  const { app } = server;

  const closing = new AbortController();
  server.signal = closing.signal;
  server.close = () => {
    closing.abort();
    server.game.close();
    server.chat.close();
    listeners.port.close();
    for (const listener of Object.values(listeners)) listener.closeAllConnections();
  };

  server.ports = {};
  try {
    for (const [name, listener] of Object.entries(listeners)) {
      server.ports[name] = await listen(listener, wanted[name] ?? 0);
    }
  } catch (error) {
    server.close();
    throw error;
  }
  server.origin = `http://${HOST}:${server.ports.port}`;

  app.disable('etag');
  app.use('/static', express.static(pathOf('static')));
  app.use('/control', server.control);
  app.use(readForm, server.journal.recordRequests(), server.faults.interceptRequests());
  addControlRoutes(server);
  for (const routes of modules) routes.default(server);
  app.use(reportError);
  listeners.port.on('request', app);
  return server;
}
