/*
 * Shows the atlas of fish: a filtered list on one side, and the chosen fish's achievements or
 * details on the other. onOpen stores the server's records of caught fish, Showitem joins them
 * with the fish table and gives the result to the fishing data module, and each cell reads its
 * entry from there by index. Cells, achievement rows and the view talk through two events, one for
 * choosing a fish and one for claiming a reward. The value -1 in _currentSelectFishID means that
 * no fish is chosen, and the methods that need one check for it.
 */
#include "modes/fishing/views/fishing_atlas_view.h"

#include <algorithm>

#include "core/log.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "modes/fishing/fishing_data_module.h"
#include "modes/fishing/views/fishing_rank_view.h"
#include "modes/fishing/views/fishing_setting_lists.h"
#include "net/net_manager.h"
#include "player/item_data_module.h"
#include "protos/fishing.h"
#include "protos/ranking.h"
#include "services/activities/activity_type.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Currency.h"
#include "tables/Fishing.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/drop_setting.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/ui_coordinates.h"
#include "util/ui_util.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr char kAchievementPath[] = "Prefab/UI/Fishing/FishingAchivementItem";
constexpr char kRewardPath[] = "Prefab/UI/Fishing/FishingAchivementRewardItem";
// The outline, and with it the shadow, of the receive button's text.
constexpr char kActiveOutline[] = "#296f03";
constexpr Color kGrayOutline{0.5f, 0.5f, 0.5f, 1};
constexpr Color kWhite{1, 1, 1, 1};

Ref<IFishingDataModule> Fishing() { return Injected<IFishingDataModule>(); }

// An item missing from the table has quality 0, which no filter accepts, so such a fish is not
// listed.
int QualityOf(int fishId) {
  const auto item = Item_items::Get(fishId);
  return item ? item->quality : 0;
}

// All covers the other two groups together: quality 3 appears under All and Ordinary, quality 4
// under All and Advanced, and quality 6 under none of them.
bool InFilter(FishingAtlasView::FilterToggleType filter, int quality) {
  using enum FishingAtlasView::FilterToggleType;
  switch (filter) {
    case All:
      return quality >= 1 && quality <= 5;
    case Ordinary:
      return quality >= 1 && quality <= 3;
    case Advanced:
      return quality == 4 || quality == 5;
    case None:
      return false;
  }
  return false;
}

bool IsClaimable(const Ref<protos::FishAchievement>& achievement) {
  return achievement->curState == static_cast<int>(AchevementState::CanReceive);
}

// The rewards that a fish's achievement shows: coins, diamonds and energy.
bool IsShownReward(const AssetsEntry& reward) {
  return reward.type == AssetsType::Currency &&
         (reward.Is(CurrencyType::Co) || reward.Is(CurrencyType::Di) ||
          reward.Is(CurrencyType::Vi));
}

}  // namespace

std::string FishingAtlasView::GetRankiconPath(int rank) {
  // Ranks 1 to 3 have icons of their own, so 2 gives rank_icon_02; any other rank, 0 included,
  // gives rank_icon_00.
  return rank >= 1 && rank <= 3 ? Format("rank_icon_0{0}", rank) : "rank_icon_00";
}

void FishingAtlasView::InitUI() {
  _scrollRect = Find<RecyclingList>("AllScroll");
  OnClick("closeBtn", {this, [this] { CloseView(); }});
  OnClick("rankBtn", {this, [this] { StartRoutine(OnRankClick()); }});
  // Set replaces the toggle's handler. The lambda copies the type, since the parameter is gone by
  // the time the toggle is used.
  const auto filter = [this](const char* name, FilterToggleType type) {
    Find<Toggle>(name)->onValueChanged.Set({this, [this, type](bool on) { OnFilter(type, on); }});
  };
  filter("allToggle", FilterToggleType::All);
  filter("ordinaryToggle", FilterToggleType::Ordinary);
  filter("seniorToggle", FilterToggleType::Advanced);
  Find<Toggle>("detailToggle")->onValueChanged.Set({this, [this](bool on) {
                                                      // The handler also runs when the toggle goes off,
                                                      // which is ignored here. With no fish chosen, there
                                                      // is nothing to show on either tab.
                                                      if (!on || _currentSelectFishID < 0) return;
                                                      PlayNormalUIBtnSound();
                                                      ShowDetails();
                                                    }});
  Find<Toggle>("achievementToggle")->onValueChanged.Set({this, [this](bool on) {
                                                           if (!on || _currentSelectFishID < 0)
                                                             return;
                                                           PlayNormalUIBtnSound();
                                                           ShowAchivement();
                                                         }});
  CalibrationScreen(Find("LeftRoot"));
}

// The achievements of an earlier opening are dropped before the first fish is shown, so that it
// shows its states of now.
void FishingAtlasView::onOpen(const Payload& arg) {
  // The view may be opened again, so the records and the sum of claimable rewards are rebuilt from
  // this opening's argument. An argument of another type counts as no fish caught.
  _data.clear();
  _achevementCount = 0;
  for (const auto& fish : arg.GetOr<std::vector<Ref<protos::FishHandbook>>>({})) {
    _data[fish->fishId] = fish;
    _achevementCount += fish->canGetNum;
  }
  Fishing()->ClearFishAchevementCache();
  _currentToggleType = FilterToggleType::None;
  // Set silently so that OnFilter does not run; the direct call to Showitem then fills the list
  // once and without the click sound.
  Find<Toggle>("allToggle")->SetOnSilently(true);
  Showitem(FilterToggleType::All);
  using enum LocalMessageType;
  BindEvent(Fish_ChoiceFishOnAtlas, {this, &FishingAtlasView::OnChoice});
  BindEvent(Fish_RewardAchievement, {this, &FishingAtlasView::OnReward});
  DispatchEvent(Fish_OpenGaussianVague);
}

void FishingAtlasView::onClose() {
  // The count began as the sum of canGetNum over the caught fish and fell by one with each claim.
  // With 3 to claim and 3 claimed it is 0, and the tip outside is switched off; with some left,
  // the tip is not touched.
  if (_achevementCount <= 0) DispatchEvent(LocalMessageType::Fish_UpdateAtlasTip, false);
  DispatchEvent(LocalMessageType::Fish_CloseGaussianVague);
  ClearItem();
  BasePopup::onClose();
}

void FishingAtlasView::OnFilter(FilterToggleType filter, bool on) {
  // Changing the filter also reports the toggle that went off, and pressing the current one brings
  // nothing new. Both end here, so the list is rebuilt once per change.
  if (!on || filter == _currentToggleType) return;
  PlayNormalUIBtnSound();
  Showitem(filter);
}

void FishingAtlasView::Showitem(FilterToggleType filter) {
  _currentToggleType = filter;
  std::vector<FishingAtlasData> atlas;
  for (const auto& row : Fishing_Fish::All()) {
    if (!InFilter(filter, QualityOf(row->ID))) continue;
    const auto caught = _data.find(row->ID);
    // A fish not yet caught is still listed, with a null serviceData; the cell uses that to draw
    // it as unknown.
    atlas.push_back({caught != _data.end() ? caught->second : nullptr, row});
  }
  // Must come before Show, because the cells ask the module for their data by index. The module
  // gets the list by mutable reference, so the first entry is read only after this call.
  Fishing()->SetAtlasData(atlas);
  // The first fish is chosen automatically if it has been caught. If it is unknown, or the filter
  // lists nothing, the right side shows its placeholder.
  if (!atlas.empty() && atlas.front().serviceData) {
    _currentSelectFishID = atlas.front().localData->ID;
    // Stored before the list is shown, since each cell compares its fish with this value to decide
    // on its selection mark.
    Fishing()->SetAtlasNoneSelect(_currentSelectFishID);
    SetRightInfo(_currentSelectFishID);
  } else {
    _currentSelectFishID = -1;
    SetNoneRightInfo();
  }
  _scrollRect->Show(std::ssize(atlas), {this, &FishingAtlasView::ShowCell});
}

void FishingAtlasView::ShowCell(Handle<Node> cell, int index) {
  // Cells are reused while scrolling, so the component is added on a cell's first use and found
  // again later.
  cell->GetOrAdd<FishingAtlasItem>()->ScrollCellIndex(index);
}

void FishingAtlasView::SetRightInfo(int fishId) {
  // A new fish starts on the achievement tab. The silent change avoids the toggle's handler and
  // its sound, and ShowAchivement is called directly below.
  Find<Toggle>("achievementToggle")->SetOnSilently(true);
  SetContent(Find<Text>("nameText"), UIUtil::GetTitleWithId(fishId));
  SetContent(Find<Text>("countText"), Game::DataItem()->getItemNumById(fishId));
  SelfSetActive(Find("heldText"), true);
  SelfSetActive(Find("NoFIshTip"), false);
  // The goals of the fish shown before go at once, whenever the new fish's answer comes.
  _achevementDatas.clear();
  ShowAchivement();
  // The callback fills the list that was just emptied. It carries no fish id: ShowAchevementPoint
  // reads the current selection, so an answer that arrives after another choice shows that fish's
  // goals, not those of the one asked for.
  Fishing()->CheckFishAchevement(fishId, {this, &FishingAtlasView::ShowAchevementPoint});
}

void FishingAtlasView::SetNoneRightInfo() {
  Find<Toggle>("achievementToggle")->SetOnSilently(true);
  SelfSetActive(Find("detailInfo"), false);
  SelfSetActive(Find("achivementInfo"), false);
  SelfSetActive(Find("redPoint"), false);
  SelfSetActive(Find("NoFIshTip"), true);
  SetContent(Find<Text>("nameText"), "???");
  // With no fish chosen there is no count for the word to name.
  SelfSetActive(Find("heldText"), false);
  SetContent(Find<Text>("countText"), "");
}

// Claimable ones first.
void FishingAtlasView::ShowAchevementPoint() {
  // The answer may come after a filter change has left no fish chosen.
  if (_currentSelectFishID < 0) return;
  _achevementDatas = Fishing()->GetFishAchevement(_currentSelectFishID);
  // The partition is stable, so order within each group is kept: in progress, claimable A,
  // received, claimable B becomes claimable A, claimable B, in progress, received.
  std::ranges::stable_partition(_achevementDatas, IsClaimable);
  SelfSetActive(Find("redPoint"), std::ranges::any_of(_achevementDatas, IsClaimable));
  ShowAchivement();
}

// A list that fails half-way stays as far as it came.
void FishingAtlasView::ShowAchivement() {
  try {
    SelfSetActive(Find("detailInfo"), false);
    SelfSetActive(Find("achivementInfo"), true);
    const Handle<Node> content = Find("achivementInfo/Viewport/Content");
    FillList<FishingAchivementItem>(content, kAchievementPath, _achevementDatas,
                                    _currentSelectFishID);
    // Back to the start of the scroll area, so a new fish's goals do not open at the place where
    // the last list was left.
    content->SetAnchoredPosition({0, 0});
  } catch (const std::exception& e) {
    Log::Error(Format("{0}.ShowAchivement() fishId={1}, e={2}", "FishingAtlasView",
                      _currentSelectFishID, e.what()));
  }
}

void FishingAtlasView::ShowDetails() {
  SelfSetActive(Find("detailInfo"), true);
  SelfSetActive(Find("achivementInfo"), false);
  const auto fish = Fishing_Fish::Get(_currentSelectFishID);
  SetContent(Find<Text>("Info"), fish && !fish->Txt.empty() ? Game::Localize(fish->Txt) : "");
  std::vector<int> uses;
  // The field lists item ids separated by bars: 101|102 gives 101 and 102. Empty parts are
  // skipped, which also covers a missing row, but a part that does not begin with a number makes
  // stoi throw.
  for (const std::string& part : Split(fish ? fish->use : std::string(), '|')) {
    if (!part.empty()) uses.push_back(std::stoi(part));
  }
  if (const auto list = Find<FishingSettingCreelPathItemEnScroll>("CreelPathScroll"))
    list->StartShow(uses);
}

// The chosen fish's size ranking, as the server has it.
Task<> FishingAtlasView::OnRankClick() {
  if (_currentSelectFishID < 0) co_return;
  protos::GetGroupPerson_C request;
  request.activityType = static_cast<int>(ActivityType::FiShingReward);
  request.instanceId = _currentSelectFishID;
  const auto reply = co_await NetManager::Ask(request);
  // The ranking view opens only with the server's answer as its argument; if the request fails,
  // nothing opens.
  if (reply) OpenView(FishingRankView::kKey, reply.reply);
}

void FishingAtlasView::OnChoice(const EventObject& event) {
  const int fishId = event.m_eventData.GetOr<int>(-1);
  // Choosing the same fish again keeps the open tab and avoids another request for its
  // achievements.
  if (fishId == _currentSelectFishID) return;
  _currentSelectFishID = fishId;
  SetRightInfo(fishId);
}

void FishingAtlasView::OnReward(const EventObject& event) {
  const auto ids = event.m_eventData.GetOr<std::vector<int>>({});
  if (!ids.empty() && ids[0] == _currentSelectFishID) {
    SelfSetActive(Find("redPoint"), std::ranges::any_of(_achevementDatas, IsClaimable));
  }
  // The count covers the whole atlas, so it falls with any claim, whichever fish the claim belongs
  // to.
  --_achevementCount;
}

// Fills a reused cell, so whatever the last fish may have switched on is set again. Listen comes
// first and binds once; its handlers read _fishId and _caught when an event arrives and so follow
// the cell to its new fish.
void FishingAtlasItem::ScrollCellIndex(int index) {
  Listen();
  const FishingAtlasData& data = Fishing()->GetAtlasData(index);
  _caught = data.serviceData;
  _fishId = data.localData->ID;
  SelfSetActive(Find("know"), static_cast<bool>(_caught));
  SelfSetActive(Find("unknow"), !_caught);
  // Both signs are hidden before the early return for an unknown fish, which would otherwise keep
  // those of the cell's previous fish.
  SelfSetActive(Find("new"), false);
  SelfSetActive(Find("tanhao"), false);
  SelfSetActive(Find("Select"), _fishId == Fishing()->AtlasNoneSelect());
  LoadSprite(Find<Image>(_caught ? "haveFishIcon" : "unhaveFishIcon"), _fishId);
  SelfSetActive(Find("count"), static_cast<bool>(_caught));
  if (!_caught) return;
  SetContent(Find<Text>("count"), Format("x{0}", Game::DataItem()->getItemNumById(_fishId)));
  SelfSetActive(Find("new"), _caught->isNew);
  RefreshSigns();
}

void FishingAtlasItem::OnClick() {
  if (_caught) Game::Event().Dispatch(LocalMessageType::Fish_ChoiceFishOnAtlas, _fishId);
}

void FishingAtlasItem::Listen() {
  if (std::exchange(_listening, true)) return;
  // The base class must be named, because this class's own OnClick without parameters hides the
  // one that binds a button.
  BaseItem::OnClick("know", {this, &FishingAtlasItem::OnClick});
  BindEvent(LocalMessageType::Fish_ChoiceFishOnAtlas,
            {this, [this](const EventObject& event) {
               // The event reaches the other listening cells as well. The chosen one plays the
               // sound and shows its mark, and the rest clear theirs, which keeps the sound from
               // playing once per cell.
               const bool chosen = event.m_eventData.GetOr<int>(-1) == _fishId;
               if (chosen) PlayNormalUIBtnSound();
               SelfSetActive(Find("Select"), chosen);
             }});
  BindEvent(LocalMessageType::Fish_RewardAchievement,
            {this, [this](const EventObject& event) {
               const auto ids = event.m_eventData.GetOr<std::vector<int>>({});
               // The first id in the event is the fish and the second the achievement; a cell
               // needs only the first to know whether the claim is its own.
               if (!_caught || ids.empty() || ids[0] != _fishId) return;
               _caught->canGetNum -= 1;
               RefreshSigns();
             }});
}

void FishingAtlasItem::RefreshSigns() {
  SelfSetActive(Find("tanhao"), _caught && _caught->canGetNum > 0);
}

void FishingAchivementItem::SetData(const Ref<protos::FishAchievement>& achievement, int fishId) {
  _data = achievement;
  _fishId = fishId;
  // A row can be filled again with another achievement, so the mark of a claim under way does not
  // carry over.
  _claiming = false;
  const auto row = Fishing_Achievement::Get(achievement->aid);
  if (!row) {
    Log::Error(Format("{0}.SetData() fishId={1}, aid={2}", "FishingAchivementItem", fishId,
                      achievement->aid));
    return;
  }
  if (row->Describe.empty()) {
    Log::Error(Format("localdata.Describe is null or empty localdata.ID = {0}", row->ID));
  } else {
    SetContent(Find<Text>("info"), Game::Localize(row->Describe, row->TargetCount));
  }
  // Hidden first, so that each state below has to switch on only what it needs.
  for (const char* hidden : {"time", "received", "receiveBtn"}) SelfSetActive(Find(hidden), false);
  SetContent(Find<Text>("countText"), Format("{0}/{1}", achievement->curNum, row->TargetCount));
  const auto slider = Find<Slider>("Slider");
  switch (static_cast<AchevementState>(achievement->curState)) {
    case AchevementState::Received:
      SelfSetActive(Find("received"), true);
      slider->SetValueSilently(1);
      break;
    case AchevementState::CantReceive:
      // Progress of 3 towards 12 fills a quarter of the bar. The cast keeps the division from
      // being done in whole numbers, and a target of 0 gives an empty bar.
      slider->SetValueSilently(
          row->TargetCount > 0 ? static_cast<float>(achievement->curNum) / row->TargetCount : 0);
      SelfSetActive(Find("receiveBtn"), true);
      SetReceiveBtnGray(true);
      break;
    case AchevementState::CanReceive:
      slider->SetValueSilently(1);
      SelfSetActive(Find("receiveBtn"), true);
      SetReceiveBtnGray(false);
      break;
  }
  std::vector<AssetsEntry> rewards;
  const std::vector<AssetsEntry> listed = CoverToMultassetsT(row->Reward);
  for (size_t index = 0; index < listed.size(); ++index) {
    const AssetsEntry& reward = listed[index];
    if (!IsShownReward(reward)) continue;
    // A reward without a currency row is logged and left out here, because
    // FishingAchivementRewardItem::SetData reads that row without a check of its own.
    if (Currency_currency::Get(reward.id)) {
      rewards.push_back(reward);
    } else {
      Log::Error(Format("{0}.SetData() fishId={1}, aid={2}, assetsList[{3}].id={4}",
                        "FishingAchivementItem", fishId, achievement->aid, index, reward.id));
    }
  }
  FillList<FishingAchivementRewardItem>(Find("Rewards"), kRewardPath, rewards);
  OnClick("receiveBtn", {this, [this] { OnReceiveClick(); }});
}

// A goal under way shows its button grey; the button then claims nothing.
void FishingAchivementItem::SetReceiveBtnGray(bool gray) {
  SetGray(Find<Button>("receiveBtn"), gray, true);
  if (const auto label = Find<Text>("receiveBtn/Text"))
    label->outlineColor = gray ? kGrayOutline : Color::Parse(kActiveOutline).value_or(kWhite);
}

// One claim at a time; the server pays a claimable achievement once.
Task<> FishingAchivementItem::OnReceiveClick() {
  // The grey button can still lead here, so the state is checked again. _claiming is set before
  // the wait, which makes a second click during the request do nothing.
  if (_claiming || !_data || !IsClaimable(_data)) co_return;
  _claiming = true;
  protos::GetFishAchievementReward_C request;
  request.aid = _data->aid;
  const auto reply = co_await NetManager::Ask(request);
  // Cleared before the reply is tested, so the player can try again after a failed request.
  _claiming = false;
  if (!reply) co_return;
  const auto row = Fishing_Achievement::Get(_data->aid);
  if (row) {
    const auto rewards = CoverToMultassetsT(row->Reward);
    if (!rewards.empty())
      DropHelper::Drop(DropSetting(rewards).From(Vec2(GetNode()->Position())), {});
  }
  // The view and the fish's cell learn of the claim through this event, with the fish id first and
  // the achievement id second; their handlers rely on that order.
  Game::Event().Dispatch(LocalMessageType::Fish_RewardAchievement,
                         std::vector<int>{_fishId, _data->aid});
  SetData(_data, _fishId);
}

void FishingAchivementRewardItem::SetData(const AssetsEntry& reward) {
  // Relies on the caller to pass only rewards whose currency row exists.
  LoadSprite(Find<Image>("icon"), Currency_currency::Get(reward.id)->ImageUrl);
  SetContent(Find<Text>("count"), Format("x{0}", reward.count));
}

}  // namespace thornvale
