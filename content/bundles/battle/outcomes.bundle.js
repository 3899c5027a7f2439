import { OUTCOME_SECONDS, defeat, victory } from '../../art/effects/outcomes.js';
import { CUT_IN_SCALE, fullScreen } from '../../art/effects/screen.js';
import { played } from '../../art/template.js';

export default Object.entries({ win: victory(), lose: defeat() }).map(([name, contents]) => ({
  name,
  templates: { [name]: played(name, OUTCOME_SECONDS, fullScreen(name, CUT_IN_SCALE, contents)) },
}));
