// What a finished match leaves in a player's account.
import { slice } from '../core/accounts.js';

const REWARDS = { won: { zeni: 3000, exp: 240 }, lost: { zeni: 800, exp: 80 } };
const ZENI_PER_DEFEAT = 200;
const EXP_STEP = 100;

export const warRecord = slice('warRecord', () => ({ last: undefined }));

const meritOf = ({ damage, castleDamage, healing }) => damage + castleDamage + healing;

function summaryOf({ name, look, job, groupId, tally }, isUser) {
  return { name, look, jobName: job.name, groupId, isUser, ...tally, merit: meritOf(tally) };
}

export function gainExperience(account, exp) {
  account.exp += exp;
  if (account.exp < account.nextExp) return;
  account.exp -= account.nextExp;
  account.nextExp += EXP_STEP;
  account.level += 1;
}

export function settle(battle, player, winnerId) {
  const { account } = player;
  const hasWon = player.groupId === winnerId;
  const base = REWARDS[hasWon ? 'won' : 'lost'];
  const reward = { ...base, zeni: base.zeni + ZENI_PER_DEFEAT * player.tally.defeats };
  account[hasWon ? 'wins' : 'losses'] += 1;
  account.zeni += reward.zeni;
  gainExperience(account, reward.exp);
  warRecord(account).last = {
    hasWon,
    reward,
    rounds: battle.round,
    castles: battle.castles.map(({ groupId, hp, maxHp }) => ({ groupId, hp, maxHp })),
    fighters: battle.fighters
      .map((fighter) => summaryOf(fighter, fighter === player))
      .sort((a, b) => b.merit - a.merit),
  };
}
