/*
 * Changes a menu's opacity through one tween at a time and times the object's destruction to the
 * closing fade.
 */
#include "foundation/core/base_menu_presenter.h"

#include "engine/render/canvas.h"
#include "foundation/core/extensions.h"

void FadingMenu::FadeOut() {
  Extensions::DisableColliders(Object());
  Fade(1, 0, fadeTime);
  Object().Destroy(fadeTime);
}

void FadingMenu::Fade(float from, float to, float time) {
  fade_.Stop();
  // The start value applies before the tween has made any step.
  FadeCallback(from);
  fade_ = Tween::Value(this, from, to, [this](float value) { FadeCallback(value); }, {.time = time});
}

void FadingMenu::FadeCallback(float value) { CanvasGroup()->alpha = value; }

Ref<CanvasGroup> FadingMenu::CanvasGroup() { return Object().GetOrAdd<engine::CanvasGroup>(); }
