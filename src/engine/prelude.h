#pragma once

// What nearly every file of the game needs of the engine, with its names in scope. Widgets, renderers and the like are
// only declared here, which is enough for a Ref to one.

#include "engine/base/error.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/run_state.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/sequence/sequence.h"
#include "engine/stream/stream.h"

namespace engine {

class Animator;
class AudioSource;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Dropdown;
class Image;
class InputField;
class ParticleSystem;
class ScrollView;
class Slider;
class SpriteAnimationPlayer;
class SpriteRenderer;
class Text;
class Toggle;
class ToggleGroup;
class Ui;

}  // namespace engine

using namespace engine;
