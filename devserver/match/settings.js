/** Declares the switches of the match and returns their readers. docs/match-server.md says what each does. */
export function defineSettings(switches) {
  return {
    pace: switches.define('matchPace', 1),
    holds: switches.define('matchHolds', []),
    seed: switches.define('matchSeed', 0),
    patience: switches.define('matchPatience', 30),
    runsAhead: switches.define('matchRunAhead', false),
    failingEvent: switches.define('matchFailingEvent', ''),
    matchType: switches.define('matchType', 'personal'),
    userGroup: switches.define('matchUserGroup', 1),
    seconds: switches.define('matchSeconds', 300),
    rounds: switches.define('matchRounds', 12),
    outcome: switches.define('matchOutcome', ''),
    castleHp: switches.define('matchCastleHp', 5000),
    areBotsIdle: switches.define('matchBotsIdle', false),
    doBotsChat: switches.define('matchBotsChat', true),
    scenes: switches.define('showcaseScenes', []),
  };
}
