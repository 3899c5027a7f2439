/*
 * Shows the current header record and keeps three recovering points moving until the next one.
 * SetHeader copies the texts, icons and purses, binds each counter to its own text and gauge, and
 * starts it from the record's times; UpdateMe then advances all three. The flag isInit joins the
 * two halves: it is down while a record is being applied and up once the counters have been
 * started.
 */
#include "shell/bars/renewal_header.h"

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/records/web_api_result.h"
#include "gear/common/out_game_icon_pool.h"
#include "shell/bars/date_time.h"
#include "shell/bars/header_footer_manager.h"
#include "shell/pages/webview.h"
#include "sound/shell_sounds.h"

namespace {

constexpr std::string_view kNoClan = "一門未所属";

using PointManager = Norvet::Common::PointManager;

void StartCounter(PointManager& counter, int point, int maximum, std::string_view lastRecovery,
                  std::string_view requestTime) {
  counter.Init(point, maximum, RenewalHeader::ParseRecoverTime(lastRecovery),
               RenewalHeader::ParseRecoverTime(requestTime));
}

}  // namespace

void RenewalHeader::OnWake() {
  CreateMissingCounters();
  JoinUpdateList();
}

// Called from both OnWake and SetHeader, so a record can be shown before the object wakes.
// Counters that exist are kept.
void RenewalHeader::CreateMissingCounters() {
  for (auto* counter : {&clsHp, &clsEp, &clsSta}) {
    if (!*counter) *counter = std::make_unique<PointManager>();
  }
}

void RenewalHeader::UpdateMe() {
  if (!isInit || !Object().IsActiveInScene()) return;
  clsHp->UpdateRecovery();
  clsEp->UpdateRecovery();
  clsSta->UpdateRecovery();
}

void RenewalHeader::SetHeader() {
  const NetworkData::HeaderInfo& record = *HeaderFooterManager::HeaderInfo();
  isInit = false;
  SetTeamActive();
  const auto pool = OutGameIconPool::Instance();
  // Without a pool the icon is emptied, so it cannot go on showing the job of an earlier record.
  jobIcon->sprite = pool ? pool->GetHeaderJobIconSprite(record.player_job) : Sprite{};

  level->SetText(fmt::format("Lv{}", record.level));
  playerName->SetText(record.player_name);
  guildName->SetText(record.team_name.empty() ? std::string(kNoClan) : record.team_name);
  zeni->SetText(record.gold_format);
  koban->SetText(record.koban_format);
  exp->SetValue(Fraction(static_cast<float>(record.exp), static_cast<float>(record.next_exp)));

  CreateMissingCounters();
  // This counter and clsEp start from the same recovery time, format_recover_time; clsSta has its
  // own in format_gasoline_lastupdate.
  clsHp->pointText = hpStats;
  clsHp->pointGauge = hp;
  clsHp->recoveryPoint = record.hp_cure_volume;
  clsHp->recoveryInterval = static_cast<float>(record.hp_interval);
  StartCounter(*clsHp, record.hp, record.max_hp, record.format_recover_time, record.request_time);

  clsEp->pointText = emoStats;
  clsEp->pointGauge = emo;
  clsEp->recoveryPoint = record.ep_cure_volume;
  clsEp->recoveryInterval = static_cast<float>(record.ep_interval);
  StartCounter(*clsEp, record.ep, record.max_ep, record.format_recover_time, record.request_time);

  clsSta->pointText = staStats;
  clsSta->pointGauge = sta;
  clsSta->recoveryPoint = record.gasoline_cure_volume;
  clsSta->recoveryInterval = static_cast<float>(record.gasoline_interval);
  StartCounter(*clsSta, record.gasoline, record.max_gasoline, record.format_gasoline_lastupdate, record.request_time);

  bgm->Play(std::to_string(record.bgm_type));
  if (_webview) _webview->Resize();
  isInit = true;
}

void RenewalHeader::SetKoban(int kobanGet) { koban->SetText(std::to_string(kobanGet)); }

// Both badges go off first, so a record that earns neither leaves none behind. gmRank takes
// precedence over guildRank.
void RenewalHeader::SetTeamActive() {
  const NetworkData::HeaderInfo& record = *HeaderFooterManager::HeaderInfo();
  guildRank->Object().SetActive(false);
  gmRank->Object().SetActive(false);
  if (record.is_gmteam_player) {
    gmRank->Object().SetActive(true);
  } else if (record.team_rank_id >= 1 && record.team_rank_id <= static_cast<int>(guildRankSprites.size())) {
    // Ids start at 1 and indices at 0: with five sprites, id 5 takes index 4, while ids 0 and 6
    // show no badge.
    guildRank->sprite = guildRankSprites[record.team_rank_id - 1];
    guildRank->Object().SetActive(true);
  }
}

// If neither time given to StartCounter can be read, both become the current local time, with next
// to nothing between them.
PointManager::ServerTime RenewalHeader::ParseRecoverTime(std::string_view strRecoverTime) {
  if (const auto parsed = bars::ParseDateTime(strRecoverTime)) return *parsed;
  return bars::LocalNow();
}
