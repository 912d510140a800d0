/*
 * Draws a ranking popup with two tabs: the player's group, with its prizes and a stepped score
 * bar, and the total list. UpdateView sends the requests and shows the loading sign; the group and
 * rank events then redraw from lists that the data module holds. Two ChampionEnScroll lists fill
 * ChampionRankItem rows, and the total one pins the player's own row while its place is out of
 * sight. _kind and IsFamily choose the node names, requests and skins of each variant. Most
 * lookups pass Unknow, which leaves the choice of ranking to the data module.
 */
#include "activities/ranking/views/champion_view.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/ranking/champion.h"
#include "activities/ranking/champion_data_module.h"
#include "activities/ranking/views/rank_row_parts.h"
#include "core/event_args.h"
#include "core/event_system.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "navigation/skip.h"
#include "player/assets_extension.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "protos/activity_records.h"
#include "protos/player_records.h"
#include "protos/ranking.h"
#include "services/guide/guide_service.h"
#include "services/resources/resources_service.h"
#include "services/sound/sound_service_extension.h"
#include "social/other_farm_jump_button.h"
#include "tables/Champion.h"
#include "tables/Currency.h"
#include "tables/Item.h"
#include "tables/ItemBox.h"
#include "ui/binders/ranking_binders.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kToggleSound[] = "1067";
constexpr int kSteps = 5;
// Goes together with kSteps: five steps of 0.2 each fill the bar to 1.
constexpr float kStepShare = 0.2f;
constexpr float kSliderDelay = 0.5f;
constexpr float kSliderSeconds = 0.6f;
constexpr int kRewardSlots = 3;
constexpr int kBoxItemType = 12;
constexpr int kPinSlack = 6;
constexpr char kAtlas[] = "ActPlantHarvestAtlas";

// A box item takes its picture from the ItemBox row of the same id. An unknown kind or a missing
// row gives an empty name, on which SetTipReward leaves the slot's picture alone.
std::string RewardIcon(const AssetsEntry& reward) {
  if (reward.type == AssetsType::Currency) {
    const auto row = Currency_currency::Get(reward.id);
    return row ? row->ImageUrl : "";
  }
  if (reward.type != AssetsType::Item) return "";
  const auto item = Item_items::Get(reward.id);
  if (item && item->type == kBoxItemType) {
    const auto box = ItemBox_Data::Get(reward.id);
    return box ? box->Icon : "";
  }
  return item ? item->icon : "";
}

}  // namespace

// Each step fills an equal fifth of the bar, however far apart the scores lie, and the part
// between two steps is linear. With steps at 100, 200, 300, 400 and 500, a value of 250 has
// reached 2, with low 200 and high 300: 2 * 0.2 + 50 / 100 * 0.2 = 0.5. The scores must rise with
// the level.
float ChampionView::SliderValue(int value, const std::map<int, Ref<Champion_TimeLimit>>& steps) {
  int reached = 0;
  int low = 0;
  int high = 0;
  for (int level = 1; level <= kSteps; ++level) {
    const auto step = steps.find(level);
    if (step == steps.end()) continue;
    if (step->second->Experience <= value) {
      ++reached;
      low = step->second->Experience;
    } else if (high == 0) {
      // Only the first step not yet reached sets the upper end; later ones find it taken.
      high = step->second->Experience;
    }
  }
  // The map's size serves as the top level, so levels must run from 1 without gaps. This makes the
  // bar full when there are fewer than five steps: three reached steps alone would give only 0.6.
  const auto top = steps.find(static_cast<int>(steps.size()));
  if (top != steps.end() && value >= top->second->Experience) return 1;
  // Guards the division below: with no next step high stays 0. An empty map ends here with 0.
  if (high <= low) return static_cast<float>(reached) * kStepShare;
  return static_cast<float>(reached) * kStepShare +
         static_cast<float>(value - low) / static_cast<float>(high - low) * kStepShare;
}

void ChampionView::InitUI() {
  // The family variant has no common binder, which is why the title and the skin roots check
  // _binder for null.
  if (!IsFamily()) _binder = RegBinder<ViewBinderChampionView>(gameobject);
  SetOnClick(Find<Button>("IntroductionBtn"), {this, &ChampionView::OnClickIntroduction});
  SetOnClick(Find<Button>(IsFamily() ? "GoBtn" : "skipButton"), {this, &ChampionView::onGoClick});
  SetOnClick(Find<Button>("CloseBtn"), {this, &ChampionView::onCloseBtnClicked});
  if (const auto atlas = Find<Button>("BtnAtlas"))
    SetOnClick(atlas, {this, &ChampionView::onBtnAtlasClick});
  _groupTog = Find<Toggle>("GroupTog");
  _rankTog = Find<Toggle>("RankTog");
  _championScroll = Find<ChampionEnScroll>("GroupRoot");
  _championScroll1 = Find<ChampionEnScroll>("GroupRoot1");
  _mineRank = Find("MineRank")->GetOrAdd<ChampionRankItem>();
  _mineRank1 = Find("MineRank1")->GetOrAdd<ChampionRankItem>();
  _allTimerTxt = Find(IsFamily() ? "EndTimeTxt" : "AllTimerTxt");
  _netLoading = Find("NetLoading");
  _Show = Find("Show");
  _TotalShow = Find("TotalShow");
  _rewardObj.clear();
  for (int i = 0; i < kSteps; ++i) _rewardObj.push_back(Find(fmt::format("DailyTaskBtn{}", i)));
  // A skinned kind has its slider inside the progress skin, which is loaded later, so ExpSlider
  // looks it up through that skin's binder.
  if (!_kind.skinned) _expSlider = Find<Slider>("ExpSlider");
  _groupTog->onValueChanged.Add({this, &ChampionView::OnGroupTogChangeClick});
  _rankTog->onValueChanged.Add({this, &ChampionView::OnRankTogChange});
}

void ChampionView::onOpen(const Payload& arg) {
  // The family variant shows its fixed type, whatever the argument holds.
  if (IsFamily()) return UpdateView(_kind.type);
  ActivityType type = ActivityType::Unknow;
  // The type may come wrapped in event arguments or bare; with neither, nothing is requested or
  // drawn.
  if (EventArgsExtend::TryGetValue(arg, type) || arg.Is<ActivityType>()) {
    if (arg.Is<ActivityType>()) type = arg.GetOr<ActivityType>();
    UpdateView(type);
  }
}

void ChampionView::OnRegEvent() {
  RegEvent(LocalMessageType::RefreshChampionGroup, {this, [this] { OnInit(); }});
  RegEvent(LocalMessageType::RefreshChampionRank, {this, [this] {
                                                     // RefreshRankUI turns the panels to the total list,
                                                     // so a reply that comes while the group tab is open
                                                     // must not call it.
                                                     if (_rankTog->IsOn()) RefreshRankUI();
                                                   }});
}

void ChampionView::UpdateView(ActivityType activityType) {
  _curActivityType = activityType;
  AddTimerComponent(_allTimerTxt, limitTimeActivityImp->ActivityTimeID(activityType, 0));
  SelfSetActive(_netLoading, true);
  SelfSetActive(_Show, true);
  SelfSetActive(_TotalShow, false);
  if (!IsFamily()) SelfSetActive(_championScroll->GetNode(), false);
  SelfSetActive(_mineRank->GetNode(), false);
  if (_kind.hidesGroupRow) SelfSetActive(_mineRank1->GetNode(), false);
  // Held back by the throttle, the request brings no reply: the held lists are drawn at once.
  const bool held =
      _championImp->HasGroupRank(activityType) && _championImp->WaitsForRefresh(activityType);
  // The held flag is worked out before this call: sending the request could itself start the wait,
  // and the old list would then pass for the final one.
  _championImp->ReqGroup(activityType);
  if (_kind.asksTotalAtOpening) _championImp->ReqRanking(activityType);
  UpdateTitle();
  UpdateSkin();
  if (_kind.announcesRank)
    EventSystem::Instance().Dispatch(LocalMessageType::RefreshChampionMyRank);
  // Stays after UpdateSkin, which makes the skinned bar that this drawing fills, and after the
  // loading sign is shown, which OnInit hides again.
  if (held) OnInit();
}

void ChampionView::UpdateTitle() {
  if (!_binder) return;
  const std::string title = Game::Localize(_championImp->ChampionData(_curActivityType).Title);
  if (const auto text = _binder->txtTitle()) text->SetText(title);
  if (const auto text = _binder->txtTotalTitle()) text->SetText(title);
}

// Without an activity or a skin row the skins of the last opening stay.
void ChampionView::UpdateSkin() {
  if (!_kind.skinned) return;
  const auto info = limitTimeActivityImp->GetActivityInfo(_curActivityType, 0);
  if (!info) return;
  std::string capBG, titleBG, progressSkin;
  if (!ChampionDataModule::GetChampionViewSkin(info->GetSkinId(), capBG, titleBG, progressSkin))
    return;
  LoadSprite(CupImage(), capBG);
  // Each old skin is destroyed before its successor is made, so that reopenings do not pile up
  // copies under one root.
  ReleaseTitleSkin();
  LoadTitleBack(titleBG);
  ReleaseProgressSkin();
  LoadProgressBack(progressSkin);
}

void ChampionView::ReleaseTitleSkin() {
  if (_titleSkin) _titleSkin->Destroy();
  _titleSkin = nullptr;
}

void ChampionView::LoadTitleBack(const std::string& titleBG) {
  // The old skin is gone by now, so without a name, an asset or a root the title's place stays
  // empty.
  if (titleBG.empty()) return;
  const Handle<Node> skin = Injected<IResourcesService>()->LoadAsset<Node>(titleBG);
  if (skin && TitleRoot()) _titleSkin = Instantiate(skin, TitleRoot());
}

// The bar's binder goes with the skin that holds it.
void ChampionView::ReleaseProgressSkin() {
  if (_progressSkin) _progressSkin->Destroy();
  _progressSkin = nullptr;
  binderProgress = nullptr;
}

void ChampionView::LoadProgressBack(const std::string& progressSkin) {
  if (progressSkin.empty()) return;
  const Handle<Node> skin = Injected<IResourcesService>()->LoadAsset<Node>(progressSkin);
  if (!skin || !ProgressRoot()) return;
  _progressSkin = Instantiate(skin, ProgressRoot());
  binderProgress = RegBinder<ViewBinderActivityRankProgress>(_progressSkin);
}

Handle<Slider> ChampionView::ExpSlider() {
  if (!_kind.skinned) return _expSlider;
  // Null while no progress skin is loaded; ShowSlider then does nothing.
  return binderProgress && _progressSkin ? binderProgress->sliderExp() : nullptr;
}

void ChampionView::onClose() {
  // Stopped before the base closes the popup, so that the run does not go on moving the bar of a
  // closed view.
  if (_sliderTween) _sliderTween->Kill();
  _sliderTween = nullptr;
  BasePopup::onClose();
}

Handle<Image> ChampionView::CupImage() { return _binder ? _binder->imageCapBG() : nullptr; }
Handle<Node> ChampionView::TitleRoot() { return _binder ? _binder->trTitleRoot() : nullptr; }
Handle<Node> ChampionView::ProgressRoot() { return _binder ? _binder->trProgressRoot() : nullptr; }

// Runs when the group list is ready, either on its event or at once from UpdateView, and brings
// the view to the group tab.
void ChampionView::OnInit() {
  SelfSetActive(_netLoading, false);
  if (IsFamily()) {
    // Drawn by hand when the tab is already on, because setting it again brings no change for the
    // listener to answer. A tab that is off is drawn by its listener.
    if (_groupTog->IsOn()) OnGroupTogChangeClick(true);
    _groupTog->SetOn(true);
    return;
  }
  if (Utility::IsMajorCityScene() &&
      limitTimeActivityImp->IsFishingActivityType(_curActivityType) &&
      Game::Guide()->CanStartGuide("fishing"))
    CloseView();
  // Takes back the hiding done in UpdateView while the reply was awaited.
  SelfSetActive(_championScroll->GetNode(), true);
  if (_groupTog->IsOn()) RefreshGroupUI();
  _groupTog->SetOn(true);
}

void ChampionView::OnGroupTogChangeClick(bool isOn) {
  if (!isOn) return;
  PlayUISound(kToggleSound);
  RefreshGroupUI();
}

void ChampionView::OnGroupTogChange(bool isOn) {
  if (isOn) RefreshGroupUI();
}

void ChampionView::OnRankTogChange(bool isOn) {
  if (!isOn) return;
  PlayUISound(kToggleSound);
  // A kind that asked for the total list at opening does not ask again. For the others the list
  // held now is drawn at once, and the reply redraws it through RefreshChampionRank.
  if (!_kind.asksTotalAtOpening) _championImp->ReqRanking(_curActivityType);
  RefreshRankUI();
}

// The own row shows the prize of the player's own tier.
void ChampionView::RefreshGroupUI() {
  SelfSetActive(_Show, true);
  SelfSetActive(_TotalShow, false);
  SelfSetActive(_netLoading, false);
  ReadRecordedRanks();
  const auto bean = _championImp->GetChampionMineGroupInfo(ActivityType::Unknow);
  // The family variant keeps the own row in sight even without a record; the other kinds hide it.
  SelfSetActive(_mineRank1->GetNode(), IsFamily() || bean);
  if (bean) {
    const ChampionData data = _championImp->ChampionData(ActivityType::Unknow);
    _mineRank1->SetData(bean, data.RewardOfRank(bean->ranking), false);
  }
  _championScroll1->StartShow(true);
  SaveRecordedRanks();
  if (bean) ShowMineReward(bean);
}

// The ranks of the latest group reply become those that the ranking center compares with.
void ChampionView::ReadRecordedRanks() {
  if (!_kind.recordsRanks) return;
  _recordRank = _championImp->GetRecordRank(_kind.type);
  if (_recordRank) _recordRank->ReadData();
}

// _recordRank stays null for kinds that record no ranks, so nothing is saved for them. The callers
// read before they fill the rows and save after.
void ChampionView::SaveRecordedRanks() {
  if (_recordRank) _recordRank->SaveData();
}

void ChampionView::RefreshRankUI() {
  SelfSetActive(_Show, false);
  SelfSetActive(_TotalShow, true);
  SelfSetActive(_netLoading, false);
  ReadRecordedRanks();
  if (const auto bean = _championImp->GetChampionMineInfo(ActivityType::Unknow))
    _mineRank->SetData(bean, false);
  SelfSetActive(_mineRank->GetNode(), false);
  _championScroll->StartShow(false);
  SaveRecordedRanks();
}

// Sets up the step boxes, then the bar. Without unclaimed rewards the bar goes straight to the
// score; otherwise it runs from the last shown score to the present one, and the reward popup
// opens at the end of the run.
void ChampionView::ShowMineReward(const Ref<protos::PersonBean>& bean) {
  const int type = _championImp->ChampionData(ActivityType::Unknow).Type;
  for (const auto& row : Champion_TimeLimit::All()) {
    if (row->Type == type) _curAllRewardDic[row->Level] = row;
  }
  const int score = bean->totalNumber;
  for (int i = 0; i < kSteps && i < static_cast<int>(_rewardObj.size()); ++i) {
    const Handle<Node> slot = _rewardObj[i];
    // Slots count from 0 and levels from 1, so slot 0 shows level 1.
    const auto step = _curAllRewardDic.find(i + 1);
    if (!slot || step == _curAllRewardDic.end()) continue;
    const int experience = step->second->Experience;
    // Reaching the score exactly opens the box: with a score of 200 the step at 200 is open and
    // the one at 300 closed.
    SelfSetActive(slot->Find("icon"), score < experience);
    SelfSetActive(slot->Find("icon_open"), score >= experience);
    if (const auto text = slot->Find<Text>("ValueTxt")) {
      text->SetText(std::to_string(experience));
      text->GetNode()->SetActive(true);
    }
    TipControlExtension::TipBox(slot, TipDirection::Up, "ui_levelup_Reward",
                                CoverToMultassetsT(step->second->RewardItemTeam),
                                TipTrigger::Pressed);
    SelfSetActive(slot->Find("ImgStart"), false);
  }
  const auto ships = _championImp->ChampionMyRankInfo(ActivityType::Unknow);
  if (!ships || ships->reward.empty()) return ShowSlider(SliderValue(score, _curAllRewardDic));
  // Set at once, because the run below starts only after its delay and the bar must wait at the
  // old score.
  ShowSlider(SliderValue(ships->lastGetScore, _curAllRewardDic));
  for (int i = 0; i < kSteps && i < static_cast<int>(_rewardObj.size()); ++i) {
    const auto step = _curAllRewardDic.find(i + 1);
    if (!_rewardObj[i] || step == _curAllRewardDic.end()) continue;
    const int experience = step->second->Experience;
    // Marks the steps passed since the last time, both ends included: from 150 to 320 the steps at
    // 200 and 300 light up, those at 100 and 400 do not.
    SelfSetActive(_rewardObj[i]->Find("ImgStart"),
                  experience >= ships->lastGetScore && experience <= score);
  }
  const float from = SliderValue(ships->lastGetScore, _curAllRewardDic);
  const float to = SliderValue(score, _curAllRewardDic);
  // A second redraw during a run would otherwise leave two runs moving the same bar.
  if (_sliderTween) _sliderTween->Kill();
  _sliderTween =
      TweenValue(from, to, kSliderSeconds, {this, [this](float value) { ShowSlider(value); }})
          ->SetDelay(kSliderDelay)
          ->OnComplete(
              {this, [this, ships] {
                 // The record as it stands now, which a later update may have replaced.
                 const auto record =
                     IsFamily() ? _championImp->ChampionMyRankInfo(ActivityType::Unknow) : ships;
                 // The family variant reads the record again at the end of the run, when there may
                 // be none.
                 if (!record) return;
                 OpenView("RewardView",
                          RewardModule(ProtoToAssets(_championImp->MergeAsset(record->reward)), {},
                                       true));
                 // Comes after the popup has been given the merged rewards. `record` keeps its own
                 // reference, so it can still be marked after the clearing.
                 _championImp->ClearRewardInfo(ActivityType::Unknow);
                 record->isHaveGift = false;
               }});
}

void ChampionView::ShowSlider(float value) {
  if (const auto slider = ExpSlider()) slider->SetValueSilently(value);
}

// The first match wins: a view named by the kind, then the kind's instruction type, then the ship
// or boat type of the current activity. With none of these the button does nothing.
void ChampionView::OnClickIntroduction() {
  if (_kind.instructionView) {
    OpenView(_kind.instructionView);
    return;
  }
  if (_kind.instruction) {
    OpenView("ActRankInstructionView", *_kind.instruction);
    return;
  }
  if (_curActivityType == ActivityType::ShipChampion)
    OpenView("ActRankInstructionView", ActivityRankType::ActShipOrder);
  if (_curActivityType == ActivityType::BoatChampion)
    OpenView("ActRankInstructionView", ActivityRankType::ActOrder);
}

void ChampionView::skipButtonHandler() {
  PlayNormalUIBtnSound();
  OnEscape();
  Skip::ByActivity(_curActivityType, 0, true, true);
}

void ChampionView::onCloseBtnClicked() {
  if (!IsFamily()) PlayNormalUIBtnSound();
  OnEscape();
}

void ChampionView::onGoClick() {
  if (!IsFamily()) return skipButtonHandler();
  OnEscape();
  Skip::ByActivity(_curActivityType, 0, false, true);
}

void ChampionView::onBtnAtlasClick() { OpenView(kAtlas, _curActivityType); }

void ActPlantHarvest::InitUI() {
  _plantBinder = RegBinder<ViewBinderPlantHarvest>(gameobject);
  ChampionView::InitUI();
}

// These parts exist only after InitUI has registered the binder. The base's skin loading reaches
// them through the virtual calls, so it puts the skins into this layout.
Handle<Image> ActPlantHarvest::CupImage() { return _plantBinder->imageCupBG(); }
Handle<Node> ActPlantHarvest::TitleRoot() { return _plantBinder->trTitleSkinRoot(); }
Handle<Node> ActPlantHarvest::ProgressRoot() { return _plantBinder->trProgressRoot(); }

void ActProduce::InitUI() {
  _produceBinder = RegBinder<ViewBinderActProduce>(gameobject);
  ChampionView::InitUI();
}

Handle<Image> ActProduce::CupImage() { return _produceBinder->imgCupBG(); }
Handle<Node> ActProduce::TitleRoot() { return _produceBinder->trTitleRoot(); }
Handle<Node> ActProduce::ProgressRoot() { return _produceBinder->trProgressRoot(); }

void ChampionEnScroll::Awake() {
  BaseItem::Awake();
  scroller = Get<RecyclingList>();
}

// The own row's mark is read once its list is laid out: at waking, a hidden tab is not yet.
void ChampionEnScroll::MeasurePins() {
  if (_pinsMeasured || !MainRank) return;
  // The layout has to be rebuilt first, or the position read next would be from before it.
  RebuildLayout(MainRank->Parent());
  minY = MainRank->LocalPosition();
  // Measured only once, since SetUpPos moves the row later and a new reading would take that place
  // for its resting one.
  _pinsMeasured = true;
}

void ChampionEnScroll::StartShow(bool isGroup) {
  _isGroup = isGroup;
  MeasurePins();
  SelfSetActive(MainRank, true);
  int count = 0;
  if (isGroup) {
    count = static_cast<int>(championImp->ChampionGroupRank(ActivityType::Unknow).size());
  } else {
    // -1 means that the player is not in the list. LateUpdate then leaves the row alone, so it
    // stays pinned at the bottom, where the next call puts it.
    _selfIndex = -1;
    SetDownPos();
    const auto list = championImp->ChampionRank(ActivityType::Unknow);
    const auto self = Injected<IUserDataModule>()->GetSelfUser();
    const auto own = std::ranges::find_if(
        list, [&](const auto& bean) { return self && bean->userId == self->Uid; });
    if (own != list.end()) _selfIndex = static_cast<int>(own - list.begin());
    count = static_cast<int>(list.size());
  }
  scroller->Show(count, {this, &ChampionEnScroll::GetCellView});
}

void ChampionEnScroll::GetCellView(Handle<Node> cell, int dataIndex) {
  const auto row = cell->GetOrAdd<ChampionRankItem>();
  if (_isGroup) {
    // The list is read anew for each cell, while its length was given in StartShow, so it must not
    // get shorter without another StartShow.
    const auto bean = championImp->ChampionGroupRank(ActivityType::Unknow).at(dataIndex);
    // The prize goes by place in the list, not by the record's rank: index 0 takes the prize of
    // rank 1.
    row->SetData(bean, championImp->ChampionData(ActivityType::Unknow).RewardOfRank(dataIndex + 1),
                 true);
  } else {
    row->SetData(championImp->ChampionRank(ActivityType::Unknow).at(dataIndex), true);
  }
  // Gives the row the height with which its Update compares its own position.
  if (CheckPos) row->SetMaskHeight(CheckPos->Position().y);
  // Tells LateUpdate that other rows are in sight. It then places the pinned row once a frame,
  // however many cells were filled.
  _isChange = true;
}

void ChampionEnScroll::LateUpdate() {
  if (_isGroup || _selfIndex == -1 || !_isChange || !MainRank) return;
  const int end = scroller->LastIndex();
  // With the last filled index at 15, an own index of 20 lies below and pins the row at the
  // bottom, one of 2 is under 15 - 6 = 9 and pins it at the top, and one of 10 counts as in sight
  // and hides it.
  if (end < _selfIndex) {
    SetDownPos();
  } else if (_selfIndex < std::max(end - kPinSlack, 0)) {
    SetUpPos();
  } else {
    MainRank->SetActive(false);
    // With the pinned row hidden, the list gets the whole frame back at both ends.
    scroller->Scroll()->StartPast({});
    scroller->Scroll()->EndPast({});
  }
  _isChange = false;
}

void ChampionEnScroll::SetDownPos() {
  if (!MainRank) return;
  RankRow::ShowPinned(MainRank, false);
  MainRank->SetLocalPosition({minY.x, minY.y, 0});
  // The list ends above it, and reaches the bottom of its frame while the row is put away.
  scroller->Scroll()->StartPast({});
  scroller->Scroll()->EndPast(MainRank);
}

void ChampionEnScroll::SetUpPos() {
  if (!MainRank) return;
  RankRow::ShowPinned(MainRank, true);
  const Vec3 at = MainRank->LocalPosition();
  // Only the height changes; without a Top mark the row keeps the height it had.
  MainRank->SetLocalPosition({at.x, Top ? Top->LocalPosition().y : at.y, at.z});
  // There it stands over no row of the list.
  scroller->Scroll()->StartPast(MainRank);
  scroller->Scroll()->EndPast({});
}

void ChampionRankItem::Init() {
  if (_bound) return;
  _bound = true;
  const auto self = Injected<IUserDataModule>()->GetSelfUser();
  // Read once, at the first binding, and compared with each record that the row shows later.
  _myUid = self ? self->Uid : 0;
  _rankTxt = Find<Text>("RankBg/RankNum/Text");
  _handImg = Find<Image>("RankBg/Bg/HeadImg");
  _headFrame = Find<Image>("RankBg/HeadKWhite");
  _sourceTxt = Find<Text>("RankBg/RankValue/ValueTxt");
  _levelTxt = Find<Text>("RankBg/LV/Text");
  _nameTxt = Find<Text>("RankBg/NameTxt");
  _tipGo = Find("RankBg/RankValue/Image");
  // A missing node still takes its place in these lists, so that an index keeps matching the
  // number in the name.
  for (int i = 1; i <= 4; ++i) _bgs.push_back(Find(fmt::format("RankBg/MineBg{}", i)));
  for (int i = 0; i < kRewardSlots; ++i)
    _rewardObj.push_back(Find(fmt::format("RankBg/Reward/Reward{}", i)));
  _effectRoot = Find("RankBg/RankNum/Effect");
  if (const auto visit = JumpBtn ? JumpBtn->Get<Button>() : nullptr)
    SetOnClick(visit, {this, [this] { _routines.Start(jumpClick()); }});
  if (_tipGo)
    TipControlExtension::TipTitleAndDesc(_tipGo, TipDirection::Up, "score_title", "score_describe",
                                         TipTrigger::Pressed);
}

// Serves both record types, which only need to share these field names.
template <class Bean>
void ChampionRankItem::ShowEntry(const Bean& bean, bool isScroll) {
  Init();
  _isMine = bean.userId == _myUid;
  _isScroll = isScroll;
  _rankIndex = bean.ranking;
  SelfSetActive(Find("RankBg"), true);
  // A rank of -1 is shown as dots in place of a number.
  if (_rankTxt) _rankTxt->SetText(bean.ranking == -1 ? "..." : std::to_string(bean.ranking));
  if (_nameTxt) _nameTxt->SetText(bean.userName);
  RankRow::ShowHead(_handImg, _headFrame, bean.userHeadPhoto, bean.userHeadFrame);
  if (_sourceTxt) _sourceTxt->SetText(std::to_string(bean.totalNumber));
  if (_levelTxt) _levelTxt->SetText(std::to_string(bean.level));
  changeBg(bean.ranking);
  // A reused row may still carry the effect of its former place; Update lights it again if the new
  // place calls for it.
  if (isScroll) DisEnableEffect();
}

void ChampionRankItem::SetData(const Ref<protos::PersonBean>& bean, const std::string& rewards,
                               bool isScroll) {
  ShowEntry(*bean, isScroll);
  SetTipReward(rewards);
}

void ChampionRankItem::SetData(const Ref<protos::RankingBean>& bean, bool isScroll) {
  // Kept for jumpClick, which does nothing on a row that was filled only with group records.
  _bean = bean;
  ShowEntry(*bean, isScroll);
  // A place of the total list earns no tier's prize.
  SetTipReward("");
  if (JumpBtn) {
    if (const auto visit = JumpBtn->Get<OtherFarmJumpButton>())
      visit->SetUID(static_cast<int>(bean->robotId), bean->userId, bean->userName, bean->level);
    // The player's own island is no trip.
    if (_isMine) JumpBtn->SetActive(false);
  }
}

Task<> ChampionRankItem::jumpClick() {
  if (!_bean || _isMine) co_return;
  // A robot's id takes the place of the user id when it is not zero: robot 7 is visited as 7, and
  // with robot 0 the user id is used.
  const int64_t id = _bean->robotId != 0 ? _bean->robotId : _bean->userId;
  co_await VisitOtherFarm(_bean->robotId, id, _bean->userName);
}

void ChampionRankItem::changeBg(int rank) {
  for (const auto& bg : _bgs) SelfSetActive(bg, false);
  // Ranks 1 to 3 have a background each, so rank 2 shows index 1. Any other rank, -1 included,
  // shows the fourth.
  const size_t shown = rank >= 1 && rank <= 3 ? rank - 1 : 3;
  if (shown < _bgs.size()) SelfSetActive(_bgs[shown], true);
}

void ChampionRankItem::SetTipReward(const std::string& rewards) {
  const auto entries = CoverToMultassetsT(rewards);
  for (size_t i = 0; i < _rewardObj.size(); ++i) {
    const Handle<Node> slot = _rewardObj[i];
    if (!slot) continue;
    // Two prizes show slots 0 and 1 and hide slot 2; prizes beyond the third have no slot and are
    // left out.
    slot->SetActive(i < entries.size());
    if (i >= entries.size()) continue;
    const Handle<Node> image = slot->Find("Image");
    if (image)
      TipControlExtension::TipItems(image, TipDirection::Up, entries[i], TipTrigger::Pressed);
    if (const std::string icon = RewardIcon(entries[i]); !icon.empty())
      LoadSprite(image ? image->Get<Image>() : Handle<Image>(), icon);
    if (const auto tip = slot->Find<Text>("Tip")) tip->SetText(std::to_string(entries[i].count));
  }
}

void ChampionRankItem::DisEnableEffect() { RankRow::HideEffects(_effectRoot); }

void ChampionRankItem::Update() {
  // Rows outside a list have no mask height to compare with. A list row checks in every update,
  // because scrolling moves it without a new SetData.
  if (!_isScroll) return;
  RankRow::ShowTopEffect(_effectRoot, _rankIndex, GetNode()->Position().y <= _maskHeight);
}

}  // namespace thornvale
