// The input is tried as a zip, as a pack's index and as a template; whatever it yields is shown for a few frames.
#include "engine/animation/animation.h"
#include "engine/animation/particle_system.h"
#include "engine/assets/blueprint.h"
#include "engine/assets/bundle.h"
#include "engine/assets/engine_components.h"
#include "engine/assets/fields.h"
#include "engine/assets/pack.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "support/headless/headless_platform.h"

namespace {

using namespace engine;

constexpr const char* kIndex = R"({"images": {"a": {"file": "a", "width": 8, "height": 8}},
                                   "templates": {"t": {"file": "t"}}})";

void Show(const Bundle& bundle) {
  for (const auto& name : bundle.AssetNames()) {
    bundle.FindSprite(name);
    bundle.FindClip(name);
    if (const auto found = bundle.FindTemplate(name)) found.Instantiate();
  }
}

std::shared_ptr<Pack> PackOf(const std::string& index, const std::string& everyFile) {
  try {
    return std::make_shared<Pack>([=](const std::string& file) { return file == "index.json" ? index : everyFile; });
  } catch (const std::exception&) {
    return std::make_shared<Pack>();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  static support::HeadlessPlatform phone;
  // Without built-in content, whose index would be read again for every input.
  phone.device.builtinFolder = phone.device.dataFolder;
  Runtime runtime(phone.Services(), 1);
  SceneObject::Create("Eye").Add<Camera>()->Object().SetPosition({0, 0, -1});

  const std::string input(data, size);
  if (const auto bundle = Bundle::FromBytes(input)) Show(*bundle);
  Show(Bundle(PackOf(input, "{}")));
  Show(Bundle(PackOf(kIndex, input)));
  for (const float seconds : {0.03f, 0.3f, 0.3f}) {
    runtime.Frame(seconds);
    runtime.Draw();
  }
  return 0;
}
