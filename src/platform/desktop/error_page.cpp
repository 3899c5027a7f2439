/*
 * Fills a fixed HTML page with the address that failed to load and returns it as UTF-8 text.
 * Styles, drawing and script are all inline, so the page shows without fetching anything, which
 * matters when loading has just failed. Its one link leads back to that address.
 */
#include "platform/desktop/error_page.h"

#include <QString>

#include "platform/desktop/qt_conversions.h"

namespace platform::desktop {
namespace {

// kAddress stands for the address, escaped for an attribute. The retry replaces this page in the history, so that going
// back never lands on it again.
constexpr const char* kAddress = "{address}";
// The html delimiter is needed: the drawing has a closing parenthesis right before a quote, as
// after rotate(90), which would end a plain raw string. The script stops the link's own
// navigation, which would add a history entry, and calls location.replace with the same target.
constexpr const char* kPage = R"html(<!doctype html>
<html lang="ja">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>通信エラー</title>
<style>
html { height: 100%; background: #15100e; }
body {
  display: flex; flex-direction: column; justify-content: center; align-items: center; gap: 18px;
  box-sizing: border-box; max-width: 375px; min-height: 100%; margin: 0 auto; padding: 24px 22px;
  color: #f2e8d0; font: 14px/1.7 'Noto Sans CJK JP', sans-serif; text-align: center; user-select: none;
  background: radial-gradient(ellipse at 50% 0, #7c1a1466, transparent 260px), #15100e;
}
svg { width: 96px; height: 96px; }
h1 {
  margin: 0; padding: 4px 24px 6px; color: #f6e3a4; font: 28px/1.3 'KouzanBrushFont', 'Noto Serif CJK JP', serif;
  letter-spacing: 0.12em; text-shadow: 0 0 1px #f6e3a4, 0 2px 4px #000;
  border-bottom: 2px solid; border-image: linear-gradient(90deg, transparent, #d9b25a, transparent) 1;
}
p {
  margin: 0; padding: 14px 16px; color: #2a1d15; border: 1px solid #d9b25a; border-radius: 4px;
  background: radial-gradient(ellipse at 30% 20%, #fbf5e4, #f2e8d0 60%, #e0d0a8);
  box-shadow: inset 0 0 0 3px #f2e8d0, inset 0 0 0 4px #86652a88, 0 3px 8px #000a;
}
a {
  display: block; width: 70%; padding: 10px 8px; color: #fff8e6; font: 700 16px/1.4 'Noto Serif CJK JP', serif;
  letter-spacing: 0.08em; text-decoration: none; text-shadow: 0 1px 2px #000;
  background: linear-gradient(#e0533f, #c8372a 45%, #7c1a14); border: 1.5px solid #d9b25a; border-radius: 6px;
  box-shadow: inset 0 1px 0 #fff6, 0 2px 5px #000a;
}
a:active { transform: translateY(1px); filter: brightness(0.85); }
</style>
</head>
<body>
<svg viewBox="-50 -50 100 100" aria-hidden="true">
  <circle r="46" fill="#2e221c" stroke="#d9b25a" stroke-width="4"/>
  <circle r="38" fill="none" stroke="#86652a" stroke-width="1.5"/>
  <g fill="#c8372a" stroke="#f6e3a4" stroke-width="1.5">
    <path d="M0 -30 L9 -12 L0 -4 L-9 -12 Z"/>
    <path d="M0 -30 L9 -12 L0 -4 L-9 -12 Z" transform="rotate(90)"/>
    <path d="M0 -30 L9 -12 L0 -4 L-9 -12 Z" transform="rotate(180)"/>
    <path d="M0 -30 L9 -12 L0 -4 L-9 -12 Z" transform="rotate(270)"/>
  </g>
  <circle r="4" fill="#d9b25a"/>
</svg>
<h1>通信エラー</h1>
<p>ページを読み込めませんでした。<br>電波の良いところで<br>もう一度お試しください。</p>
<a id="retry" href="{address}">リトライ</a>
<script>
document.getElementById('retry').addEventListener('click', (event) => {
  event.preventDefault();
  location.replace(event.currentTarget.href);
});
</script>
</body>
</html>
)html";

}  // namespace

// Escaping comes before the insertion, so that a double quote in the address does not end the
// attribute early; x=1&y=2 goes in as x=1&amp;y=2 and the browser reads it back as it was. Single
// quotes are not escaped, so the attribute must keep its double ones. Replacing text, unlike
// formatting, also leaves the braces of the styles and script alone.
std::string ErrorPage(std::string_view failedAddress) {
  return QString(kPage).replace(kAddress, ToQt(failedAddress).toHtmlEscaped()).toStdString();
}

}  // namespace platform::desktop
