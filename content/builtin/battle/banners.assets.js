import { animated, component, group, image } from '../../art/template.js';

const buddyCutIn = animated(1.5, group('BuddyBlastCutIn', { active: false }, component('Canvas', { sortOrder: 160 }),
  group('Pair', {}, image('Figures/DefaultAvatar', { name: 'Avatar', box: [422, 350] }), image('Figures/DefaultAvatar', { name: 'Buddy', box: [422, 350] })),
), { name: 'BuddyBlastCutIn' });

export default { templates: { 'ScreenAnimations/BuddyBlastCutIn': buddyCutIn } };
