/*
 * Draws the oldest header's numbers as rows of digit pictures, places the slash before a gauge's
 * maximum, and keeps single pictures at the header's scale. A row is redrawn when its score is
 * set, not on each frame, and lays its digits from the right end leftward. Rows and slash may be
 * asked to draw before their first frame, so both prepare themselves on first use. Scaled pictures
 * instead compute their place again on every late update from the design rectangle kept at start.
 */
#include "engine/assets/resources.h"
#include "foundation/config/settings.h"
#include "shell/bars/header_footer_manager.h"
#include "shell/bars/header_pictures.h"
#include "shell/bars/legacy_header.h"
#include "shell/bars/number_textures.h"

namespace legacy_header {

namespace {

constexpr float kDigitStep = 0.9f;  // Digits overlap a little, as the pictures have room at their sides.

void Show(const Ref<SceneObject>& slot, bool shown) {
  // A slot stays empty until a digit is first drawn in it, and then there is nothing to hide.
  if (slot) HeaderFooterManager::ChangeObject(*slot, shown);
}

}  // namespace

// --- Digit rows

void Score::StartOnce() {
  // Redraw calls this each time, and a gauge sets its rows' scores in its own start, so the row
  // may be prepared early. The guard keeps it from joining the update list twice.
  if (_start) return;
  _start = true;
  Log::Info("Score: Start");
  _config = Settings::Instance();
  _isDebug = _config->isDebug();
  JoinUpdateList();
  Log::Info("Score: Ready");
}

bool Score::SetScore(int score) {
  _score = score;
  Redraw();
  return true;
}

// Digits come units first: 305 gives 5, 0, 3 and then zeros. Ten places hold every positive int; 0
// and negative scores give only zeros, so the length cannot be read from the result.
std::array<int, 10> Score::ConvertScore(int score) {
  std::array<int, 10> digits{};
  for (int i = 0; i < 10 && score > 0; ++i, score /= 10) digits[i] = score % 10;
  return digits;
}

void Score::Redraw() {
  StartOnce();
  Inset place = _inset;
  if (_isGauge) {
    // Needs a Gauge on the parent object. The row moves left to make room for the maximum: when
    // GetDigit gives 4, by three digit widths, or 39 for digits 13 wide.
    max = Object().Parent()->Get<Gauge>()->GetGaugeMax();
    place.x -= place.width * static_cast<float>(Header::GetDigit(max) - 1);
  }
  // A negative amount shows nothing, and 0 a single 0.
  const std::vector<int> digits = _score < 0 ? std::vector<int>{} : bars::DigitsOf(_score);
  _digit = static_cast<int>(digits.size());
  for (std::size_t i = 0; i < _scores.size(); ++i) {
    if (i >= digits.size()) {
      Show(_scores[i], false);
      continue;
    }
    // Comes before the inset is set, because the slot may still be empty and the next line uses it
    // unchecked.
    _header->SetNumberTexture(_scores[i], Object(), digits[i], IsCoin());
    _scores[i]->Get<ScreenTexture>()->SetInset(place);
    Show(_scores[i], true);
    // For digits 13 wide the next one lies 11.7 further left.
    place.x -= kDigitStep * place.width;
  }
}

// --- The slash

void ScoreSlash::OnStart() { StartOnce(); }

// A maximum may come before the first frame, and its drawing replaces the texture's inset: the design inset is taken
// before that, once.
void ScoreSlash::StartOnce() {
  // Redraw may come before OnStart and both call this; a second pass would take an already scaled
  // inset as the design one.
  if (hasStarted_) return;
  hasStarted_ = true;
  _config = Settings::Instance();
  _isDebug = _config->isDebug();
  _offsetRect = _texture->pixelInset;
  JoinUpdateList();
}

void ScoreSlash::Redraw() {
  StartOnce();
  const auto ink = isWhite ? header_pictures::Ink::White : header_pictures::Ink::Red;
  _texture->SetTexture(Resources::FindSprite(header_pictures::Slash(ink)));
  // `_isHitPoint` says which of the two gauge references is set; the matching one must be linked
  // before the first redraw.
  const int maximum = _isHitPoint ? _hpGauge->GetGaugeMax() : _gauge->GetGaugeMax();
  Inset place = _offsetRect.Scaled(_header->GetHeaderRatio());
  // Sets the slash left of the maximum's first digit, moved back right by a fifth of its width. At
  // ratio 1, with a width of 12, four digits and the maximum's last digit at 560, x is 560 - 48 +
  // 2.4 = 514.4. The count uses the slash's width, not the digits'.
  place.x = scoreMax->_inset.x - place.width * static_cast<float>(Header::GetDigit(maximum)) + 0.2f * place.width;
  _texture->SetInset(place);
}

// --- Scaled pictures

void Scale::OnStart() {
  Log::Info("Scale: Start");
  _header = FindHeader();
  _isDebug = Settings::Instance()->isDebug();
  texture_ = Object().Get<ScreenTexture>();
  // Taken before the first scaling below; read later, it would hold the scaled rectangle and the
  // scale would be applied twice.
  _offsetRect = texture_->pixelInset;
  texture_->SetOn(isEnabled);
  // Scales at once, so the picture does not wait for the next late update at its design size.
  OnLateUpdate();
  Log::Info("Scale: Ready");
}

void Scale::OnLateUpdate() { texture_->SetInset(_offsetRect.Scaled(_header->GetHeaderRatio())); }

}  // namespace legacy_header
