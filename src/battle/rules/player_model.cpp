/*
 * Holds one participant of the battle: the server's numbers, the rules drawn from them and the
 * figure on the stage. Create clones the template and Init copies the record into fields, then
 * takes pictures, masters and buddy and colours the view. Later the setters clamp the server's
 * values, store them and refill gauges, while SetStatus turns the passives into flags that the
 * rules and the view read. The user's own model registers itself as Player's UserPlayer during
 * Init, and the team's action points are kept in Player, not here.
 */
#include "battle/rules/player_model.h"

#include "battle/presentation/auras.h"
#include "battle/presentation/chat_text.h"
#include "battle/presentation/job_icon.h"
#include "battle/presentation/legible_name.h"
#include "battle/presentation/main_ui_canvas.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/player_info_presenter.h"
#include "battle/presentation/status_icon_list.h"
#include "battle/presentation/status_menu_presenter.h"
#include "battle/rules/higher_order_job_range.h"
#include "battle/rules/job_lib.h"
#include "battle/rules/passive_names.h"
#include "battle/rules/player.h"
#include "battle/rules/stage_builder.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/utf16.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/assets/image_cache.h"

using NetworkData::PassiveType;

namespace {

constexpr int kBlueGroup = 1;
constexpr int kMostActionPoints = 1000;

void ShowIfPresent(const Ref<SceneObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

bool IsShown(const Ref<Component>& part) { return part && part->Object().IsActiveSelf(); }

template <class Gauge>
void Fill(const Ref<Gauge>& gauge, int now, int max) {
  gauge->SetGaugeValue(static_cast<float>(now), static_cast<float>(max));
}

template <class Skill>
std::vector<Position> RangeOf(const Shared<Skill>& skill) {
  return skill ? skill->effectablePositions.OrEmpty() : std::vector<Position>();
}

}  // namespace

PlayerModel::EpChangeAction& PlayerModel::onEpChanged() {
  // One event for all models, made on first use.
  static RunState<EpChangeAction> event;
  return *event;
}

// --- Set-up

Ref<PlayerModel> PlayerModel::Create(const Shared<NetworkData::InitPlayer>& p, bool isKurovane) {
  const auto model = Player::Instance()->playerTemplate.Instantiate(Player::Instance()->Object());
  model->Object().SetPosition(StageBuilder::Instance()->GetPositionFor(p->x, p->y));
  model->Init(p, isKurovane);
  return model;
}

void PlayerModel::OnWake() {
  stageBuilder = StageBuilder::Instance();
  changeGaugeStatus(false);
  if (!rootAvatarObj) return;
  // Kept as laid out, since ShowGroundAvatar starts from these positions each time.
  rootAvatarObjVector3 = rootAvatarObj->LocalPosition();
  avatarNameLabelObjVector3 = avatarNameLabel->Object().LocalPosition();
  Watch(this, [this] { return IsEagle; }, [this](bool flying) { ShowGroundAvatar(flying); });
}

void PlayerModel::Init(const Shared<NetworkData::InitPlayer>& p, bool isKurovane) {
  InitPlayer = p;
  PlayerId = p->id;
  GroupId = p->groupId;
  maxHp = hp = p->maxHp;
  maxEmotion = emotion = p->maxEmotion;
  speed = p->speed;
  PlayerX = p->x;
  PlayerY = p->y;
  // Not the starting cell: Player::StartPhaseOf fills this from the server's record.
  RealPosition = Position();
  CanUseDeadly = p->canDeadly;
  canUseSuperDeadly = p->canSuperDeadly;
  Object().name = fmt::format("Player {}", PlayerId);

  // IsPlayer compares PlayerId, so the id has to be stored before this.
  if (IsPlayer()) {
    const auto menu = MenuManager::Instance()->StatusMenu;
    menu->Open();
    menu->PlayerInfo->InitData(*p);
    Player::Instance()->UserPlayer = this;
  }
  TakePictures(isKurovane);
  TakeMasters();
  TakeBuddy();
  CreateSuperiorJobEffect();
  ShowNameAndColours();
  if (const auto hud = MainUICanvas::Instance()) actionPointBarFillGauge = hud->ActionPointBarFillGauge;
}

void PlayerModel::TakePictures(bool isKurovane) {
  // Needs both the URL and the card id; one alone loads nothing.
  if (!InitPlayer->displayCardUrl.empty() && InitPlayer->displaySkillCardId != 0) {
    myDisplayCard =
        ImageCache::Instance()->FetchAvatarImage(ImageCache::ImageType::displayCard, InitPlayer->displayCardUrl);
  }
  if (isKurovane) {
    LoadKurovane();
  } else if (!InitPlayer->avatarUrl.empty()) {
    Run(IELoadImage(InitPlayer->avatarUrl));
  }
}

// The figure keeps the template's picture until its own has come.
Sequence PlayerModel::IELoadImage(std::string url) {
  // Shared with the callback, which may run after this coroutine is gone, or already during the
  // fetch, in which case the wait ends at once.
  const auto loaded = std::make_shared<bool>(false);
  const Sprite avatar =
      ImageCache::Instance()->FetchAvatarImage(ImageCache::ImageType::avatar, url, [loaded] { *loaded = true; });
  co_await Until([loaded] { return *loaded; });
  ShowAvatar(avatar);
}

void PlayerModel::LoadKurovane() { ShowAvatar(Player::Instance()->Kurovane); }

void PlayerModel::ShowAvatar(const Sprite& avatar) {
  avatarImage->sprite = avatar;
  if (rootAvatarObj) rootAvatarObj->Get<SpriteRenderer>()->sprite = avatar;
}

void PlayerModel::TakeMasters() {
  const auto& p = *InitPlayer;
  MyJobMaster = Master::Job{.id = p.jobId,
                            .name = p.jobName,
                            .isFloatable = p.isFloatable,
                            .moveablePositions = p.movablePositions,
                            .attackablePositions = p.attackablePositions};
  MoveRange = p.movablePositions;
  AttackRange = p.attackablePositions;
  // This opens the left weapon to CanUseLeftSkill; for other jobs it stays shut.
  IsDualWield = p.jobId == JobLib::Nirenza;

  // An id of 0 takes no weapon for that hand, and RangeOf gives an empty range for an absent
  // master.
  if (p.rightSkillWeaponId > 0) MyRightWeaponMaster = p.rightSkillWeapon;
  if (p.leftSkillWeaponId > 0) MyLeftWeaponMaster = p.leftSkillWeapon;
  RightSkillRange = RangeOf(MyRightWeaponMaster);
  LeftSkillRange = RangeOf(MyLeftWeaponMaster);
  HishoRange = HigherOrderJobRange::HishoAddSkillWeaponRange();
  MyProtectionMasters = p.protectionSkills;
  MyDeadlyMaster = RootMyDeadlyMaster = p.deadly;
  DeadlyRange = RootDeadlyRange = RangeOf(p.deadly);
}

void PlayerModel::TakeBuddy() {
  MyBuddy = InitPlayer->buddy;
  if (!MyBuddy) return;
  FetchBuddyPictures();
  const auto& blast = MyBuddy->buddySkillBlast;
  if (!blast) return;
  // The cells come as records that may be null; the others are gathered as Positions in
  // rangePositions.
  for (const auto& cell : blast->rangeInfo.OrEmpty()) {
    if (cell) blast->rangePositions.push_back({cell->x, cell->y});
  }
}

void PlayerModel::FetchBuddyPictures() {
  const auto cache = ImageCache::Instance();
  if (!InitPlayer->avatarUrl.empty()) {
    myDisplayAvatar = cache->FetchAvatarImage(ImageCache::ImageType::avatar, InitPlayer->avatarUrl);
  }
  if (!MyBuddy->buddyUrl.empty()) {
    myDisplayBuddy = cache->FetchAvatarImage(ImageCache::ImageType::background, MyBuddy->buddyUrl);
  }
}

void PlayerModel::ShowNameAndColours() {
  const std::string name = StripSurrogates(InitPlayer->name);
  for (const auto& label : {nameLabel, avatarNameLabel}) {
    if (!label) continue;
    // Only nameLabel gets the name broken into lines; the ground avatar's label takes it whole.
    label->SetText(label == nameLabel ? NameOnLines(name) : name);
    if (IsPlayer()) label->color = ownNameColor;
  }
  if (IsPlayer()) {
    for (const auto& [canvas, order] : ownOrders) canvas->sortOrder = order;
  }
  emotionalLabel->SetText(std::to_string(maxEmotion));
  shadowSprite->color = GroupId == kBlueGroup ? colors::kBlue : colors::kRed;
  healthBarFore->sprite = GroupId == kBlueGroup ? BlueGauge : RedGauge;
  jobicon->SetJobIcon(JobId());
  FaceDefault();
}

// --- Rules

bool PlayerModel::IsPlayer() const { return PlayerId == Player::PlayerId(); }

bool PlayerModel::IsMyTeam() const { return GroupId == Player::WarTeamId(); }

bool PlayerModel::CanAfford(const Shared<Master::Weapon>& weapon) const {
  // With IsEmotionZero any cost passes: an emotion of 20 does for a useEp of 30, which is refused
  // otherwise. An absent weapon is never affordable.
  return weapon && (IsEmotionZero || emotion >= weapon->useEp);
}

bool PlayerModel::CanUseRightSkill() const { return CanAfford(MyRightWeaponMaster); }

bool PlayerModel::CanUseLeftSkill() const {
  // CanAfford comes before the comparison because it rules out an absent master. The weapon must
  // be of the base job: for Nirenza, 12, that is jobId 1.
  return IsDualWield && CanAfford(MyLeftWeaponMaster) && JobLib::GetCommonJobId(JobId()) == MyLeftWeaponMaster->jobId;
}

bool PlayerModel::canUseDeadly() const {
  if (!MyDeadlyMaster || !CanUseDeadly) return false;
  switch (MyDeadlyMaster->id) {
    // Integer division rounds down: with a maxEmotion of 100 this asks for 33, and the next case
    // for 50.
    case JobLib::Druid: return emotion >= maxEmotion / 3;
    case JobLib::Tokenshi: return emotion >= maxEmotion / 2;
    case JobLib::Oboro: return emotion >= NEED_OBORO_ATTACK_EMOTION;
    default: return true;
  }
}

// --- The server's numbers

void PlayerModel::SetHP(int value) {
  const int held = Clamp(value, 0, maxHp);
  // exchange stores the new value and returns the old one, so the gauge is refilled only on a
  // change. With a maxHp of 500, a value of 620 is held as 500.
  if (std::exchange(hp, held) != held) Fill(healthBarFillGauge, hp, maxHp);
}

void PlayerModel::SetEp(int ep) {
  const int held = Clamp(ep, 0, maxEmotion);
  // Written before the comparison, so the label is refreshed even when the emotion hasn't changed;
  // the gauge and the event wait for a change.
  emotionalLabel->SetText(std::to_string(held));
  if (std::exchange(emotion, held) == held) return;
  Fill(emotionBarFillGauge, emotion, maxEmotion);
  onEpChanged().Invoke();
}

void PlayerModel::SetKetsujinValue(int value) {
  // While the gauge is hidden the value isn't stored either.
  if (!IsShown(ketsujinValueBarFillGauge)) return;
  const int held = Clamp(value, 0, NEED_KETSUJINVALUE);
  if (std::exchange(KetsujinValue, held) != held) Fill(ketsujinValueBarFillGauge, held, NEED_KETSUJINVALUE);
  ActiveKetsujinAura();
}

void PlayerModel::SetActionPoint(const Ref<PlayerModel>& player, int value) {
  Player& registry = *Player::Instance();
  if (!IsShown(actionPointBarFillGauge) || !player || !registry.UserPlayer) return;
  // The bar shows the user's own group, so points of the other one are dropped.
  if (player->GroupId != registry.UserPlayer->GroupId) return;
  // A reference into Player, so this updates the sum that RefreshBuddyBlast compares with the
  // blast's cost. A value of 1200 is held as 1000.
  int& points = player->GroupId == kBlueGroup ? registry.Group1ActionPoint : registry.Group2ActionPoint;
  points = Clamp(value, 0, kMostActionPoints);
  Fill(actionPointBarFillGauge, points, kMostActionPoints);
}

void PlayerModel::SetPlusHpValue(int value, int max) {
  if (IsShown(plusHpValueBarFillGauge)) Fill(plusHpValueBarFillGauge, value, max);
}

void PlayerModel::SetStatus(const Passives& passives) {
  // An absent list leaves everything as it is; an empty one goes on and lowers all four flags.
  if (!passives) return;
  for (const auto& aura : {superiorJobDeadlyEffect, superiorJobSpecialDeadlyEffect}) {
    if (aura) aura->ValidateBuffDeadlyAura(passives);
  }
  IsRizin = HasPassive(passives, PassiveType::rizin);
  IsThrow = HasPassive(passives, PassiveType::_throw);
  // The watch set up in OnWake answers a change of this flag by showing or hiding the ground
  // avatar.
  IsEagle = HasPassive(passives, PassiveType::eagle);
  IsEmotionZero = HasPassive(passives, PassiveType::emotion_cost_zero);
  iconLists->UpdateStatusList(passives);
  // The name and the emotion label take turns in changeGaugeStatus, so the name returns only while
  // the other is hidden.
  if (!passives.HasItems() && !IsShown(emotionalLabel)) nameLabel->Object().SetActive(true);
}

// --- View

void PlayerModel::changeGaugeStatus(bool isHealth) {
  emotionalGaugeObject->SetActive(isHealth);
  emotionalLabel->Object().SetActive(isHealth);
  nameLabel->Object().SetActive(!isHealth);
}

void PlayerModel::ChangeKetsujinGaugeStatus(bool isKetsujin) { ShowIfPresent(ketsujinValueGaugeObject, isKetsujin); }

void PlayerModel::ChangePlusHpGaugeStatus(bool isPlusHp) { ShowIfPresent(plusHpValueGaugeObject, isPlusHp); }

void PlayerModel::ChangeRootAvatarParentObj(bool isSameGroup) {
  ShowIfPresent(rootAvatarParentObj, isSameGroup);
  ShowIfPresent(rootAvatarNameLabelRootObj, isSameGroup);
}

void PlayerModel::ShowEffectCrownSkillJobSkill() { ShowIfPresent(crownSkillEffect, true); }

void PlayerModel::ShowGroundAvatar(bool flying) {
  const auto place = [flying](SceneObject& part, Vec3 asLaidOut) {
    part.SetLocalPosition(asLaidOut);
    // The drop is in world space and comes after the reset to the laid-out place, so repeated
    // calls don't add up.
    if (flying) part.SetPosition(part.Position() - Vec3(0, EAGLE_JUMP_BUFFER, 0));
    part.SetActive(flying);
  };
  place(*rootAvatarObj, rootAvatarObjVector3);
  place(avatarNameLabel->Object(), avatarNameLabelObjVector3);
}

// Right is the mirrored side: a negative x scale flips the figure.
void PlayerModel::FaceRight() { avatarRoot->SetLocalScale({-1, 1, 1}); }

void PlayerModel::FaceLeft() { avatarRoot->SetLocalScale({1, 1, 1}); }

void PlayerModel::FaceDefault() { GroupId == kBlueGroup ? FaceRight() : FaceLeft(); }

void PlayerModel::Show() {
  billboardRoot->SetActive(true);
  shadowSprite->Object().SetActive(true);
}

void PlayerModel::Hide() {
  billboardRoot->SetActive(false);
  shadowSprite->Object().SetActive(false);
}

void PlayerModel::ShowChat(const std::string& message, int groupId) {
  try {
    chatText->SetText(message, groupId);
  } catch (const std::exception& error) {
    Log::Warning("[PlayerModel] Warning: ShowChat Exception: {} Stacktrace: {}", error.what(), StackTraceOf(error));
    // Rethrown after logging, so the caller still has to deal with it.
    throw;
  }
}
