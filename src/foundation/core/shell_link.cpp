#include "foundation/core/shell_link.h"

#include "engine/prelude.h"
#include "engine/scene/scenes.h"
#include "foundation/core/scene_names.h"

namespace ShellLink {
namespace {

RunState<std::string> loadPage;
RunState<Shared<NetworkData::HeaderInfo>> headerInfo;
RunState<std::function<std::string()>> pushIdentifier;

}  // namespace

std::string& LoadPage() { return *loadPage; }
Shared<NetworkData::HeaderInfo>& HeaderInfo() { return *headerInfo; }
std::function<std::string()>& PushIdentifier() { return *pushIdentifier; }

void ReturnToMain(std::string page) {
  LoadPage() = std::move(page);
  Scenes().Load(scenes::kMain);
}

}  // namespace ShellLink
