/*
 * Hands three of the battle's menus to their classes' `Create`, with `parent` as their place in
 * the scene.
 */
#include "battle/presentation/menu_manager.h"

#include "battle/presentation/center_object.h"
#include "battle/presentation/combo_counter.h"
#include "battle/presentation/result_menu_presenter.h"

Ref<ResultMenuPresenter> MenuManager::ResultMenu() {
  return ResultMenuPresenter::Create(parent, "Templates/ResultMenu");
}

// The `::` reaches the class, since here the plain name is this method.
Ref<ComboCounter> MenuManager::ComboCounter() { return ::ComboCounter::Create(parent, "Templates/ComboCounter"); }

Ref<CenterObject> MenuManager::CenterObject() { return ::CenterObject::Create(parent, "Templates/CenterObject"); }
