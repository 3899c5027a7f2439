// The functions that the game calls in every page between its bars, and the two drawers that they open.

const TAP_SOUND = 'sound:audioName=tap_simple_v2';
const SCREEN_PIXELS_PER_CSS_PIXEL = 2;

const drawer = document.body.appendChild(Object.assign(document.createElement('aside'), { hidden: true }));
const draft = () => drawer.querySelector('#chat-draft');

async function showDrawer(name, request) {
  const reply = await fetch(`/drawer/${name}`, request);
  if (!reply.ok) return location.reload();
  Object.assign(drawer, { className: `drawer ${name}`, innerHTML: await reply.text(), hidden: false });
  drawer.querySelector('.speeches > :last-child')?.scrollIntoView({ block: 'nearest' });
}

function toggleDrawer(name, height) {
  drawer.style.maxHeight = height ? `${height / SCREEN_PIXELS_PER_CSS_PIXEL}px` : '';
  if (!drawer.hidden && drawer.classList.contains(name)) drawer.hidden = true;
  else showDrawer(name);
}

function switchMenuDisplay() {
  toggleDrawer('menu');
}

/** `height` is the room between the bars, in screen pixels. */
function chatOpenAction(height) {
  toggleDrawer('chat', height);
}

/** The text from the game's keyboard. */
function chatDeviceAction(text) {
  if (draft()) draft().textContent = text;
}

/** "on" or "off". */
function setSound(state) {
  for (const button of document.querySelectorAll('[data-sound]')) button.ariaPressed = button.dataset.sound === state;
}

document.addEventListener('click', ({ target }) => {
  const control = target.closest('a, button, summary');
  if (!control) return;
  const { dataset, id } = control;
  // The game sounds a change of scene by itself.
  if (!/^(scenechange|sound):/.test(dataset.send ?? '')) sendToGame(TAP_SOUND);
  if ('close' in dataset) drawer.hidden = true;
  if ('chat' in dataset) chatOpenAction();
  if ('sound' in dataset) sendToGame('soundcheck:');
  // The game decodes the text twice.
  if (id === 'chat-draft') sendToGame(`showkeyboard:textvalue=${encodeURIComponent(encodeURIComponent(control.textContent))}`);
  if (id === 'chat-send') showDrawer('chat', { method: 'POST', body: new URLSearchParams({ text: draft().textContent }) });
});
