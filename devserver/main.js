// The local game server's command line. See docs/devserver.md.
import { parseArgs } from 'node:util';
import { startServer } from './server.js';

const USAGE = `Usage: node devserver/main.js [options]
  --port N           API, pages, images and bundles (8080; 0 picks a free port)
  --game-port N      game socket (3000)
  --chat-port N      chat socket (3001)
  --content DIR      the built content (build/release/content)
  --asset-version N  the bundles' version; a client that has it checks no file (1)
  --rich-accounts    new accounts are the tests' rich player instead of newcomers
  --exit-with-stdin  end when standard input closes`;

function portOption(values, name, fallback) {
  const text = values[name] ?? String(fallback);
  if (!/^\d+$/.test(text) || Number(text) > 65535) throw new Error(`--${name} needs a port number, not "${text}"`);
  return Number(text);
}

async function main() {
  const { values } = parseArgs({
    options: {
      port: { type: 'string' },
      'game-port': { type: 'string' },
      'chat-port': { type: 'string' },
      content: { type: 'string' },
      'asset-version': { type: 'string', default: '1' },
      'exit-with-stdin': { type: 'boolean' },
      'rich-accounts': { type: 'boolean', default: false },
      help: { type: 'boolean' },
    },
  });
  if (values.help) return console.log(USAGE);
  if (!/^\d+$/.test(values['asset-version'])) throw new Error('--asset-version needs a number');

  const server = await startServer({
    port: portOption(values, 'port', 8080),
    gamePort: portOption(values, 'game-port', 3000),
    chatPort: portOption(values, 'chat-port', 3001),
    contentDir: values.content,
  });
  server.switches.set({ assetVersion: Number(values['asset-version']), richAccounts: values['rich-accounts'] });
  if (values['exit-with-stdin']) process.stdin.on('end', () => process.exit(0)).resume();
  console.log(JSON.stringify(server.ports));
}

main().catch((error) => {
  console.error(`devserver: ${error.message.split('\n')[0]}`);
  process.exit(1);
});
