// What the effect bundles share, so that they hold little but their motion.
import { lettering } from '../../art/effects/lettering.js';
import { effectPictures } from '../../art/effects/pictures.js';
import { goldTrim } from '../../art/ornaments.js';
import { palette as c } from '../../art/palette.js';
import { linear, place, rect, stroke, svg, text } from '../../art/svg.js';

// A vermilion seal that says what kind of move is coming.
function tag(words) {
  const half = 34 * words.length + 18;
  return svg(2 * half + 12, 104, place(half + 6, 52, [
    rect(-half, -46, 2 * half, 92, { ...stroke(c.lacquerDeep, 10), fill: linear([c.vermilionLight, c.vermilion, c.vermilionDeep]) }, 8),
    rect(-half, -46, 2 * half, 92, stroke(goldTrim, 4), 8),
    text(words, 0, 24, 68, { ...stroke(c.washiLight, 2.4), fill: c.washiLight }),
  ]));
}

const pictures = {
  ...effectPictures,
  SkillTag: tag('奥義'),
  DeadlyTag: tag('必殺'),
  BuddyTag: tag('共闘'),
  CardTag: lettering('陰陽秘術', 120, { rim: c.purple }),
};

export default { images: Object.fromEntries(Object.entries(pictures).map(([name, picture]) => [`Effects/${name}`, picture])) };
