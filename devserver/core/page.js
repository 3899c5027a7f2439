// The frame of every page, and HTML templates that escape what is put into them.

const ENTITIES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };

class Markup {
  constructor(text) {
    this.text = text;
  }
}

/** Marks trusted text, such as an SVG drawing, as markup. */
export const raw = (text) => new Markup(text);

/** The text of markup; anything else is escaped. */
export function render(value) {
  if (value instanceof Markup) return value.text;
  if (Array.isArray(value)) return value.map(render).join('');
  if (value === undefined || value === null || value === false) return '';
  return String(value).replace(/[&<>"']/g, (character) => ENTITIES[character]);
}

/** Template tag: values are escaped, nested templates and arrays of them are not; false and nothing vanish. */
export const html = (parts, ...values) => raw(parts.reduce((text, part, i) => text + render(values[i - 1]) + part));

/** A page message: `command('enterroom', { hash: 'abc' })` is "enterroom:hash=abc". */
export function command(name, args = {}) {
  const pairs = Object.entries(args).map(([key, value]) => `${key}=${encodeURIComponent(value)}`);
  return `${name}:${pairs.join(';')}`;
}

const KANA = /[\u3041-\u309f\u30a0-\u30ff]/;
const HEADING = /<(h[1-3])((?:\s[^>]*)?)>([\s\S]*?)<\/\1>/g;

/** Marks the headings that hold kana, which the brush letters garble (き reads as さ): they take the body's letters. */
export function markKanaHeadings(markup) {
  return markup.replace(HEADING, (whole, tag, attributes, inner) => {
    if (!KANA.test(inner.replace(/<[^>]*>/g, ''))) return whole;
    const classed = /\sclass="/.test(attributes)
      ? attributes.replace(/\sclass="/, ' class="kana ')
      : `${attributes} class="kana"`;
    return `<${tag}${classed}>${inner}</${tag}>`;
  });
}

/**
 * A whole page. `display` is a display-setting record, sent to the game as the page loads; such a page also answers
 * the footer's menu and chat buttons. `styles` and `scripts` name further files under static/; `heading: false` leaves
 * the title out of the body.
 */
export function page({ title, body, display, heading = true, styles = [], scripts = [] }) {
  const onLoad = display && command('header', { displaySettingInfo: JSON.stringify(display) });
  const shell = (extension) => (display ? [`shell.${extension}`] : []);
  return markKanaHeadings(render(html`<!doctype html>
<html lang="ja">
  <head>
    <meta charset="utf-8">
    <meta name="viewport" content="width=375">
    <title>${title}</title>
    <link rel="icon" href="data:,">
    ${['theme.css', ...shell('css'), ...styles].map((name) => html`<link rel="stylesheet" href="/static/${name}">`)}
    ${['page.js', ...shell('js'), ...scripts].map((name) => html`<script defer src="/static/${name}"></script>`)}
  </head>
  <body data-send-on-load="${onLoad}">
    ${heading && html`<h1>${title}</h1>`}
    <main>${body}</main>
  </body>
</html>`));
}
