// Lets markup talk to the game: `data-send` on anything tapped, `data-send-on-load` on any element.

/** Outside the game, in a plain browser, messages go to the console. */
function sendToGame(message) {
  if (window.vexa) window.vexa.send(message);
  else console.info('to the game:', message);
}

document.addEventListener('click', (event) => {
  const sender = event.target.closest('[data-send]');
  if (sender) sendToGame(sender.dataset.send);
});

for (const { dataset } of document.querySelectorAll('[data-send-on-load]')) {
  if (dataset.sendOnLoad) sendToGame(dataset.sendOnLoad);
}

// Decoration rests while nobody touches the page, as on the game's own screens: a browser that draws in software pays
// for every frame of it.
const REST_AFTER_MS = 10000;
let restingSoon;
function wake() {
  document.documentElement.classList.remove('resting');
  clearTimeout(restingSoon);
  restingSoon = setTimeout(() => document.documentElement.classList.add('resting'), REST_AFTER_MS);
}
for (const type of ['pointerdown', 'pointermove', 'wheel', 'keydown']) document.addEventListener(type, wake, { passive: true });
wake();
