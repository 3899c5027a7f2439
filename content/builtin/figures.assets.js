// The job icons, and the figures that the game shows without asking a server.
import { defaultLook, guideLook, jobs } from '../art/figures/cast.js';
import { avatar, cardThumbnail, emptyCard, faceDownCard, jobIcon, partTile, portrait, storyFigure } from '../art/figures/pictures.js';

export default {
  images: {
    ...Object.fromEntries(jobs.map(({ id }) => [`Icons/Job/${id}`, jobIcon(id)])),
    'Figures/Guide1': storyFigure(guideLook, 'smile'),
    'Figures/Guide2': storyFigure(guideLook, 'talk'),
    'Figures/GuideFace': portrait(guideLook, 150, 'smile'),
    'Figures/GuideAvatar': avatar(guideLook),
    'Figures/GuideWeapon': partTile(guideLook.rightHand.id, guideLook.rightHand.colorId),
    'Figures/GuideCard': cardThumbnail({ name: 'クロヴァネ', title: '戦の案内人', rarity: 2, look: guideLook }),
    'Figures/DefaultAvatar': avatar(defaultLook),
    'Figures/DefaultCard': cardThumbnail({ name: '若武者', title: '初陣の誓い', rarity: 0, look: defaultLook }),
    'Figures/NoCard': emptyCard(),
    'Figures/CardBack': faceDownCard(),
  },
};
