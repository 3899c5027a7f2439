// The story: a chapter's start and end, its file and pictures, and the pages from which it is read.
import { readFileSync } from 'node:fs';
import { renderPngAsync } from '../../content/art/render.js';
import { storyPicture } from '../../content/art/story.js';
import { slice } from '../core/accounts.js';
import { command, html, page } from '../core/page.js';
import { lookOf } from '../core/pictures.js';

const LIST_PAGE = '/scenario';
const FINISH_PAGE = '/scenario/finish';
const VERSION = 1;
const STAT_GAIN = 5;
const STAT_NAMES = { attack: '攻撃', defense: '防御', speed: '早さ', emotion: '気合' };

// Each answer raises a stat, the first time that the chapter is read.
const CHAPTERS = [
  { id: 1, title: '第一話「初陣の朝」', cover: 'village', answers: ['attack', 'defense', 'speed'] },
  { id: 2, title: '第二話「月夜の社」', cover: 'shrine', answers: ['defense', 'emotion'] },
];

const story = slice('story', () => ({ read: [], last: null }));

const chapterOf = (id) => CHAPTERS.find((chapter) => String(chapter.id) === id);
const questionsOf = ({ id, answers }) =>
  answers.map((stat, index) => ({ question_id: id * 10 + index + 1, scenario_id: id, status_kind: stat, status: STAT_GAIN }));
const pictureFolder = (account) => `/scenario/pictures/${account.id}`;

const cover = (account, chapter) =>
  html`<img class="cover" alt="" src="${pictureFolder(account)}/${chapter.cover}.png">`;

const listBody = (account) =>
  CHAPTERS.map(
    (chapter) => html`<section class="panel chapter">
      ${cover(account, chapter)}
      <h2>${chapter.title} ${!story(account).read.includes(chapter.id) && html`<span class="badge">未読</span>`}</h2>
      <button id="chapter${chapter.id}" class="button" data-send="${command('scenariostart', { scenario_id: chapter.id })}">読む</button>
    </section>`,
  );

function finishBody(account) {
  const { last } = story(account);
  return html`${last && html`<section class="panel chapter centre">
      ${cover(account, last.chapter)}
      <h2>${last.chapter.title}</h2>
      <p>${last.stat ? `${STAT_NAMES[last.stat]}が ${STAT_GAIN} 上がりました。` : '最後まで読み終えました。'}</p>
    </section>`}
    <div class="columns"><a class="button" href="${LIST_PAGE}">物語一覧</a><a class="button quiet" href="/my/my">マイページ</a></div>`;
}

export default (server) => {
  const { api, app, pageRoute, ok, refuse, accounts, displaySettings } = server;
  const unknownChapter = () => refuse(404, 'その物語は見つかりません。');

  api('/api/scenario', ({ account, fields }) => {
    const chapter = chapterOf(fields.scenario_id);
    if (!chapter) return unknownChapter();
    const scenario = {
      scenario_id: chapter.id,
      title: chapter.title,
      label_name: 'Start',
      scenario_data: `${server.origin}/scenario/chapters/${chapter.id}.txt`,
      scenario_version: VERSION,
    };
    const scenario_resource_dir = server.origin + pictureFolder(account);
    return ok(account, { scenario, scenario_question: questionsOf(chapter), scenario_resource_dir }, false);
  });

  api('/api/scenario/end', ({ account, fields }) => {
    const chapter = chapterOf(fields.scenario_id);
    if (!chapter) return unknownChapter();
    const progress = story(account);
    const isFirstReading = !progress.read.includes(chapter.id);
    const answer = questionsOf(chapter).find(({ question_id }) => String(question_id) === fields.question_id);
    progress.last = { chapter, stat: isFirstReading ? answer?.status_kind : undefined };
    if (isFirstReading) progress.read.push(chapter.id);
    if (progress.last.stat) account.stats[progress.last.stat] += STAT_GAIN;

    // A new player has neither the bundles nor a session yet.
    const onward = account.isNewPlayer ? { is_scene: true, page_move_name: 'Download' } : { is_scene: false, page_move_name: FINISH_PAGE };
    Object.assign(account, { isNewPlayer: false, unreadScenarioId: 0 });
    return ok(account, onward, false);
  });

  app.get('/scenario/chapters/:id.txt', (req, res, next) => {
    const chapter = chapterOf(req.params.id);
    if (!chapter) return next();
    res.type('text').send(readFileSync(new URL(`../../content/scenarios/${chapter.id}.txt`, import.meta.url)));
  });

  app.get('/scenario/pictures/:accountId/:name.png', ({ params }, res, next) => {
    const account = accounts.all().find(({ id }) => String(id) === params.accountId);
    const picture = account && storyPicture(params.name, lookOf(account));
    if (!picture) return next();
    renderPngAsync(picture).then((png) => res.type('png').send(png), next);
  });

  for (const [path, title, body] of [[LIST_PAGE, '物語', listBody], [FINISH_PAGE, '読了', finishBody]]) {
    pageRoute(path, ({ account }) =>
      page({ title, styles: ['story.css'], display: displaySettings(account, { display_name: path }), body: body(account) }),
    );
  }
};
