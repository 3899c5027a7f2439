#include "shell/bars/header_footer_manager.h"

#include "foundation/config/settings.h"
#include "foundation/records/web_api_result.h"

void HeaderFooterManager::DisplayByIntent(Shared<NetworkData::HeaderInfo> headerInfo, std::string /*info*/) {
  HeaderInfo() = headerInfo;
  Settings::CheckGoToTop(headerInfo->asset_version, headerInfo->must_update_version);
  mustReloadOnForeground = headerInfo->reload_display;
  setCommon();
}
