/*
 * Shows what it costs to clear a locked building and takes the player's confirmation. The run-wide
 * `only` names the tag on screen, and Show treats a repeated call for its building as a click,
 * else replaces it. OnShow builds the layout from level, lock type and bonus; clicks go through
 * OnTagClick to Finish, which starts the removal and calls back. Removal takes a frame, so
 * _isAlreadyHideTag refuses taps meanwhile, and _showVersion tells late purchases and coroutines
 * that the instance has moved on. A second, smaller logic draws the ring of a clearing in
 * progress.
 */
#include "buildings/tags/building_unlock_tag.h"

#include "activities/ad_vip/ad_vip.h"
#include "activities/scraps/scraps_data.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "buildings/tags/tag_tools.h"
#include "core/data_manager.h"
#include "player/assets_extension.h"
#include "player/expend_discount_data.h"
#include "player/row_costs.h"
#include "player/user_data_module.h"
#include "player/user_multiple_data_module.h"
#include "sdk/ads/ad_manager.h"
#include "services/entities/entity_util_keys.h"
#include "services/guide/guide_service.h"
#include "tables/Ground.h"
#include "ui/android_phone_info.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

using TagTools::ShowOnly;

constexpr float kShowSeconds = 5;
constexpr const char* kAdventureBuildingTag = "57";
constexpr const char* kEffectPrefix = "uitx_tongyong_dianji_";

// The id is written by Show and stays after the tag is gone, so it has to be checked against the
// entity service. The sid is set in OnShow and cleared in OnHide.
struct OnlyTag {
  int s_OnlyEntityID = 0;
  std::string OnlyBuildingSid;
};
constinit RunLocal<OnlyTag> only;

BuildingLockType TypeOf(const BuildingLock_tile& lock) {
  return static_cast<BuildingLockType>(lock.type);
}

// One of the three is enough. The advert manager is asked last, when neither vip test has passed.
bool AdIsAvailable() {
  const Injected<IADVIPImp> vip;
  return vip->isADVIP() || vip->isCanShowADVIP() || AdManager::CanShow(true);
}

bool HasAdventureDiscount(int cid) {
  const auto tile = Ground_tile::Get(cid);
  return tile && tile->BuildingTag.find(kAdventureBuildingTag) != std::string::npos &&
         !Game::Data()
              .ExpendDiscount->GetActiveDiscountInfo(ExpendDiscountType::AdventureEnhancementBuff)
              .empty();
}

// The scraps paper that multiplies the reward of this building, if there is one.
Ref<ScrapsPaperData> BonusPaper(int cid) {
  const Injected<IScrapsDataImpl> scraps;
  const int instanceId = Injected<IUserDataModule>()->GetSelfUser()->MainInstanceId();
  const auto paper = scraps->GetPaperData(instanceId);
  // The null tests stand before the reads of configData. A paper counts when its group is 0, it is
  // open for this instance and IsDouble accepts the building.
  const bool applies = paper && paper->configData && paper->configData->BpGroupId == 0 &&
                       scraps->IsOpen(instanceId) && scraps->IsDouble(cid);
  return applies ? paper : nullptr;
}

}  // namespace

void BuildingUnLockTagLogic::Show(const Handle<Node>& binder, const std::string& sid,
                                  const Ref<BuildingLock_tile>& buildingLockTile,
                                  const Ref<BuildingModel>& buildingModel, Callback<> callBack,
                                  int buildingCid, Vec3i buildingCellPos, bool isshowTip) {
  const auto shown = TagTools::Shown<BuildingUnLockTagLogic>(only->s_OnlyEntityID);
  // An empty sid never counts as the same building, so a thing without one gets a fresh tag on
  // each call. `isshowTip` has an effect on this path alone.
  if (shown && !sid.empty() && only->OnlyBuildingSid == sid) return shown->OnTagClick(isshowTip);
  CloseAll();
  const auto data = MakeRef<BuildingUnLockTagData>(binder, ViewLayer::Tags);
  data->BuildingLockTile = buildingLockTile;
  data->Sid = sid;
  data->BuildingModel = buildingModel;
  data->CallBack = std::move(callBack);
  data->BuildingID = buildingCid;
  data->CellPos = buildingCellPos;
  only->s_OnlyEntityID =
      ShowEntity<BuildingUnLockTagLogic>(EntityUtilKeys::KeyBuildingUnlockTag, data);
}

void BuildingUnLockTagLogic::CloseAll() { TagTools::HideIfShown(only->s_OnlyEntityID); }
bool BuildingUnLockTagLogic::IsShow() {
  return Injected<IEntityService>()->HasEntity(only->s_OnlyEntityID);
}
const std::string& BuildingUnLockTagLogic::GetBuildingSid() { return only->OnlyBuildingSid; }

void BuildingUnLockTagLogic::OnShow(const Ref<BuildingUnLockTagData>& data) {
  ViewBindEntityLogic::OnShow(data);
  _isAlreadyHideTag = false;
  // Each show gets a new number, so a purchase or a removal begun in an earlier show fails its
  // comparison.
  ++_showVersion;
  only->OnlyBuildingSid = data->BuildingModel->sid;
  cfgData = data->BuildingLockTile;
  clickCb = data->CallBack;
  showTagTime.Start(kShowSeconds);
  // Measured once per show; GetOffset adds the roof gap to it.
  BindHeight = BuildingUtils::GetBuildingHeight(Target());

  // The price stands over the island as a popup would, so the back key puts it away first.
  BackKeyPanels::Release(_backKeyHold);
  _backKeyHold = BackKeyPanels::Hold({this, &BuildingUnLockTagLogic::RemoveTag});
  ResetLayout();
  TagTools::PopIn(GetNode());
  // Below the needed level the lock and the level are the whole layout. UpdateExpend makes the
  // same test, so a later change of cost does not draw a price over them.
  if (!LevelReached()) return ShowNeededLevel();
  ShowByLockType();
  Find("repair/discountParent/discount2")
      ->SetActive(HasAdventureDiscount(data->BuildingModel->cid));
  // This comes last, because a bonus overrides parts that the lock type has just switched on or
  // off.
  ShowScrapsBonus(data->BuildingModel->cid);
}

// The instance may have been shown before with other parts, and ShowScrapsBonus may have cleared
// the click of the root. Both are set anew here, before the lock type and the bonus change them.
void BuildingUnLockTagLogic::ResetLayout() {
  ShowOnly(GetNode(), {"repair"});
  ShowOnly(Find("repair"), {"normalBg", "discountParent"});
  ShowOnly(Find("repair/discountParent"), {});
  for (const char* button :
       {".", "repairAD/adNormalRoot/adNormalBg", "repairBouns/normalRoot/bounsNormalBg"}) {
    SetOnClick(Find<Button>(button), {this, &BuildingUnLockTagLogic::OnTagHandler});
  }
  SetOnClick(Find<Button>("repairAD/adVipRoot/adVipBg"),
             {this, &BuildingUnLockTagLogic::OnTagAdVipHandler});
}

bool BuildingUnLockTagLogic::LevelReached() const {
  return Injected<IUserDataModule>()->GetSelfUser()->Level >= cfgData->repairNeedLevel;
}

void BuildingUnLockTagLogic::ShowNeededLevel() {
  ShowOnly(Find("repair"), {"notEnoughBg", "lockIcon", "num"});
  SetContent(Find<Text>("repair/num"), cfgData->repairNeedLevel);
}

// An advert lock with a vip entrance replaces the whole repair node by repairAD. Other locks keep
// the repair node and switch on the parts of their type; the closing UpdateExpend fills in a price
// for Currency and returns at once for the rest.
void BuildingUnLockTagLogic::ShowByLockType() {
  const BuildingLockType type = TypeOf(*cfgData);
  if (type == BuildingLockType::Ad && Injected<IADVIPImp>()->isHaveVipEntrance()) {
    return ShowOnly(GetNode(), {"repairAD"});
  }
  Find("repair/AdNode")->SetActive(type == BuildingLockType::Ad);
  Find("repair/NoExpendIcon")->SetActive(type == BuildingLockType::NoExpend);
  Find("repair/icon")->SetActive(type == BuildingLockType::Currency);
  Find("repair/num")->SetActive(type == BuildingLockType::Currency);
  UpdateExpend(false);
}

void BuildingUnLockTagLogic::ShowScrapsBonus(int cid) {
  const Ref<ScrapsPaperData> paper = BonusPaper(cid);
  if (!paper) return;
  if (paper->rewardTriple == 1) {
    // The root gives up its click, which leaves the tap to the button inside the bonus node, bound
    // in ResetLayout.
    Get<Button>()->onClick.Clear();
    Find("repair")->SetActive(false);
    Find("repairBouns")->SetActive(true);
    Find("repairBouns/bounsRoot")->SetActive(false);
    return;
  }
  Find("repair")->SetActive(true);
  Find("repair/num")->SetActive(true);
  // The number field shows the factor here in place of a price: a RewardTriple of 3 reads x3.
  SetContent(Find<Text>("repair/num"), Format("x{0}", paper->configData->RewardTriple));
}

void BuildingUnLockTagLogic::UpdateExpend(bool isShowEffect) {
  // Events can call this at a time when there is no price to draw: after OnHide has dropped
  // cfgData, for another lock type, or below the needed level.
  if (!cfgData || TypeOf(*cfgData) != BuildingLockType::Currency || !LevelReached()) return;
  const ExpendInfo cost = GetExpendInfo(*cfgData);
  const AssetsEntry listed = cost.GetAssetFirst(false);
  const bool discounted = cost.HasDiscount(listed);
  Find("repair/discountParent/discount")->SetActive(discounted);
  if (discounted) {
    SetContent(Find<Text>("repair/discountParent/discount/Text"), cost.GetOriginalPrice(listed));
  }

  const Injected<UserMultipleDataModuleImpl> multiples;
  const bool affordable = cost.IsEnough();
  // Three looks come out of this. Affordable below the highest multiple shows normalBg; affordable
  // at the highest shows normalHuangBg; not affordable shows normalHuangBg and notEnoughBg
  // together. A lock without a reward is not multiplied, so it keeps normalBg while it can be
  // paid.
  const bool multiplies = affordable && !cfgData->reward.empty();
  const bool highest = multiplies && multiples->IsMaxCurMultiple();
  Find("repair/normalBg")->SetActive(affordable && !highest);
  Find("repair/normalHuangBg")->SetActive(!affordable || highest);
  Find("repair/notEnoughBg")->SetActive(!affordable);
  ShowMultiplierEffects(multiplies ? multiples->curMultiple : 1, isShowEffect);

  LoadSprite(Find<Image>("repair/icon"), cost.GetExpendIcon(), false);
  SetContent(Find<Text>("repair/num"), cost.GetAssetFirst(true).count);
}

void BuildingUnLockTagLogic::ShowMultiplierEffects(int multiple, bool isShowEffect) {
  for (const int step : {2, 3, 5}) {
    const Handle<Node> effect = Find(kEffectPrefix + std::to_string(step));
    // Switched off first, so that it starts over.
    effect->SetActive(false);
    // At most one step matches: with a multiple of 3 the effect ending in 3 plays and those for 2
    // and 5 stay off. A multiple of 1 matches none and also switches off the "stop" node below.
    effect->SetActive(isShowEffect && step == multiple);
  }
  Find(kEffectPrefix + std::string("stop"))->SetActive(multiple != 1);
}

void BuildingUnLockTagLogic::OnTagClick(bool isshowtip) {
  // During the frame between RemoveTag and the hiding, a second tap ends here and cannot confirm
  // or pay twice.
  if (_isAlreadyHideTag || !cfgData) return;
  if (!LevelReached()) {
    if (!isshowtip) Tip::T(Game::Localize("Tips_CollectionLimit"));
    return;
  }
  if (TypeOf(*cfgData) == BuildingLockType::Currency) return Pay();
  // The tag closes in either case. An advert lock with no advert to be had closes without calling
  // back, while a lock that is neither Currency nor Ad is confirmed at once.
  Finish(TypeOf(*cfgData) != BuildingLockType::Ad || AdIsAvailable());
}

void BuildingUnLockTagLogic::Pay() {
  // By the time a purchase is settled, this instance may stand over something else.
  const auto settled = [this, version = _showVersion](bool paid) {
    if (version == _showVersion) Finish(paid);
  };
  TryPayNotEnoughAssets(GetExpendInfo(*cfgData).GetLackAssets(), {this, settled}, true,
                        "BuildClear");
}

void BuildingUnLockTagLogic::Finish(bool confirmed) {
  // RemoveTag just schedules the hiding, so clickCb is still bound on the next line. OnHide, which
  // clears it, would have to come later.
  RemoveTag();
  if (confirmed) clickCb();
}

void BuildingUnLockTagLogic::OnTagAdVipHandler() {
  TagTools::OpenAdVipOffer();
  RemoveTag();
}

void BuildingUnLockTagLogic::RemoveTag() {
  // The exchange lets one removal through per show; further calls find the flag set and start no
  // second coroutine.
  if (Available() && !std::exchange(_isAlreadyHideTag, true)) HideNextFrame();
}

Task<> BuildingUnLockTagLogic::HideNextFrame() {
  // The number is taken before the wait. If it is 4 here and the tag is hidden and shown again
  // meanwhile, OnHide makes it 5 and OnShow 6, so the new show is not hidden by the old removal.
  const int version = _showVersion;
  co_await NextFrame();
  if (version == _showVersion) HideEntity();
}

// A guide waits for the player's tap on the price, so while one runs the price stays up; else it
// goes after kShowSeconds, and a later click there reaches what lies behind.
void BuildingUnLockTagLogic::OnUpdate(float elapseSeconds, float) {
  // The price, its choice of adverts or its bonus.
  const std::initializer_list<std::string_view> parts{"repair", "repairAD",
                                                      "repairBouns/normalRoot"};
  TagTools::KeepItsPlaceWhileItGrows(GetNode(), parts);
  // The clock stands still during a guide and while the purchase popup is open, as the elapsed
  // time is not taken off on this path.
  if (Game::Guide()->HasGoingGuide() || Game::UI()->IsOpened("BuyCommonItemView")) return;
  if (!showTagTime.Running()) return ExpireNow();
  if (showTagTime.RunsOut(GetNode(), elapseSeconds, parts)) RemoveTag();
}

// A removal that has not hidden the tag by the frame after its time ran out ends here, so that an
// expired tag never lingers on screen with its taps refused.
void BuildingUnLockTagLogic::ExpireNow() {
  if (_isAlreadyHideTag) return HideEntity();
  RemoveTag();
}

void BuildingUnLockTagLogic::SubscribeEvent(EventSystem& events) {
  const EventHandler costChanged{this, &BuildingUnLockTagLogic::OnCostChanged};
  events.Listen(LocalMessageType::EVENT_UPDATE_EXPEND_DISCOUNT, costChanged);
  events.Listen(LocalMessageType::MultipleChangeRefreshBulidingUnLockTag, costChanged);
  events.Listen(LocalMessageType::OnGuideCameraMove,
                {this, &BuildingUnLockTagLogic::OnGuideCameraMove});
}

void BuildingUnLockTagLogic::OnCostChanged() {
  if (!Game::Guide()->HasGoingGuide()) UpdateExpend(true);
}

void BuildingUnLockTagLogic::OnGuideCameraMove() {
  if (!Game::Guide()->HasGoingGuide()) RemoveTag();
}

// The version goes up first, so that a pending purchase or removal no longer applies. The event
// goes out last, when the sid and the callback are already cleared; the name plate in
// building_tag.cpp is one of its listeners.
void BuildingUnLockTagLogic::OnHide(bool isShutdown, const Payload& userData) {
  ++_showVersion;
  BackKeyPanels::Release(std::exchange(_backKeyHold, 0));
  ViewBindEntityLogic::OnHide(isShutdown, userData);
  _isAlreadyHideTag = false;
  only->OnlyBuildingSid.clear();
  clickCb = nullptr;
  showTagTime.Stop();
  BindHeight = 0;
  cfgData = nullptr;
  Game::Event().Dispatch(LocalMessageType::OnRemoveBuildingLock);
}

Vec3 BuildingUnLockTagLogic::GetOffset() { return {0, BindHeight + TagTools::kRoofGap, 0}; }

void BuildingUnlockingTagLogic::OnShow(const Ref<BuildingUnlockingTagData>& data) {
  ViewBindEntityLogic::OnShow(data);
  ShowOnly(GetNode(), {"repairing"});
  // SetRepairLocalScale may have left the ring at half size in an earlier show.
  Find("repairing")->SetLocalScale(1);
  BindHeight = BuildingUtils::GetBuildingHeight(Target());
}

void BuildingUnlockingTagLogic::FillAmount(float amount) {
  Find<Image>("repairing/tweenGo")->SetFillAmount(amount);
}
void BuildingUnlockingTagLogic::SetRepairLocalScale() { Find("repairing")->SetLocalScale(0.5f); }
Vec3 BuildingUnlockingTagLogic::GetOffset() { return {0, BindHeight + TagTools::kRoofGap, 0}; }

}  // namespace thornvale
