#pragma once

#include "platform/window.h"
#include "shell/bars/header_footer_manager.h"

class Footer;
class NewHeader;
class RenewalFooter;
class RenewalHeader;
class SoundBGM;
class SoundSE;
class Webview;

// The bars' shares of the screen's height. Both generations take the same, so a page fits whichever shows.
namespace bars {
inline constexpr float kHeaderHeight = 130;
inline constexpr float kFooterHeight = 130;
inline constexpr float kHeaderSpan = kHeaderHeight / platform::kDesignSize.y;
inline constexpr float kFooterSpan = kFooterHeight / platform::kDesignSize.y;
}  // namespace bars

// The headers and footers of scene "Main", with their manager, on a canvas of their own.
Ref<HeaderFooterManager> BuildBars(SceneObject& scene, const Ref<Webview>& webview, const Ref<SoundBGM>& bgm,
                                   const Ref<SoundSE>& sound);

// The renewal pair for a scene without pages, on a canvas of their own: the footer's buttons go back to "Main" with
// their page. The scene's request road should refresh the header: `road->headerMan.Add(bars.header,
// &RenewalHeader::SetHeader)`.
struct RenewalBars {
  Ref<RenewalHeader> header;
  Ref<RenewalFooter> footer;
};
RenewalBars BuildRenewalBars(SceneObject& scene, const Ref<SoundBGM>& bgm);

// Each bar spans its parent's width at the top or the bottom, at its share of the screen's height.
Ref<RenewalHeader> BuildRenewalHeader(Ui parent, const Ref<SoundBGM>& bgm);
Ref<RenewalFooter> BuildRenewalFooter(Ui parent);
Ref<NewHeader> BuildNewHeader(Ui parent, const Ref<SoundBGM>& bgm);
// Its object spans the whole parent; the bar and its buttons lie at the bottom.
Ref<Footer> BuildFooter(Ui parent, const Ref<SoundSE>& sound);

namespace legacy_header {
class Header;
}
// The oldest header, as scene "LegacyHeader" shows it: at the top of `parent`, 105 high for a width of 640. `footer`
// gives its footer height.
Ref<legacy_header::Header> BuildLegacyHeader(Ui parent, const Ref<SoundBGM>& bgm, const Ref<Footer>& footer);
