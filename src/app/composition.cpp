#include "app/composition.h"

#include "engine/scene/scenes.h"
#include "foundation/core/widgets/animated_widgets.h"

namespace app {

void Compose() { RegisterAnimatedWidgets(); }

}  // namespace app
