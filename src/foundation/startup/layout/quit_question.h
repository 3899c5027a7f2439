#pragma once

#include "engine/prelude.h"

// The question whether to leave the game: the title's back key asks it, and so do the pages'. It begins hidden, above
// every other pop-up and the pages; "いいえ" hides it, and "はい" does what its asker binds.
struct QuitQuestion {
  Ref<SceneObject> root;
  Ref<Button> yes;
  Ref<Button> no;
};
QuitQuestion BuildQuitQuestion(SceneObject& parent);
