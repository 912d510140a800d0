/*
 * Drives the HUD icons of two score ladders, which show the level the player's score stands in and
 * how full it is. A gain of the score item first starts a flight through DropHelper; the bar moves
 * on the ElfTempleFlyEnd event, not on the item change itself. ScoreLadderIcon holds the shared
 * flow and the level on screen, while the derived icons find the widgets and draw a place or a
 * filling bar. A view that cannot open yet is noted in the ladder's data module, which the
 * ladder's view shares.
 */
#include "activities/score/views/score_ladder_icons.h"

#include "activities/limit_time_activity.h"
#include "activities/score/adorable_pet_sanctuary_data_module.h"
#include "activities/score/elf_temple_data_module.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "protos/activity.h"
#include "protos/score_exchange.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ElvesSanctuary.h"
#include "tables/Item.h"
#include "tables/PhotoCard.h"
#include "ui/common/asset_icons.h"
#include "ui/common/currency_blank.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/ui_service.h"
#include "ui/view_tools.h"
#include "util/node_extensions.h"
#include "util/sprite_loading.h"
#include "util/string_extension.h"
#include "util/timer_component.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr float kFillSeconds = 0.3f;
constexpr char kTempleAtlas[] = "Atlas/ElfTemple%ElfTemple.{0}";

// The run starts from the bar's present value, so a new move carries on from where the bar stands.
Ref<Tween> TweenSlider(const Handle<Slider>& slider, float to) {
  return TweenValue(slider->Value(), to, kFillSeconds,
                    {slider, [slider](float value) { slider->SetValueSilently(value); }});
}

int Held(int itemId) { return Injected<IItemDataModule>()->getItemNumById(itemId); }

// The first of a level's rewards, or its blind box when it gives one.
AssetsEntry FirstReward(const ElvesSanctuary_Data& row, bool blindBoxIsReward) {
  // The temple passes false and keeps to RewardItemTeam, while the pet sanctuary passes true and
  // shows a blind box as one item.
  if (blindBoxIsReward && !row.BlindBoxID.empty())
    return AssetsEntry::OfItem(ParseInt(row.BlindBoxID), 1);
  // Rewards are parted by '|', and at(0) throws when there is no part; both RefershIcon methods
  // call this inside their try block.
  return CovertToAssets(Split(row.RewardItemTeam, '|').at(0));
}

// Says whether the item has a row to take its picture from.
bool LoadItemIcon(const Handle<Image>& image, int itemId) {
  const auto row = Item_items::Get(itemId);
  // Without a row the image keeps the picture it has, and the caller decides whether that is worth
  // a log line.
  if (row) LoadSprite(image, row->icon);
  return bool(row);
}

// Currencies have their pictures in their own table, which reports a missing one itself.
bool HasPictureRow(const AssetsEntry& reward) {
  if (reward.type == AssetsType::Currency) return true;
  if (reward.type == AssetsType::JouneryPhotos) return bool(PhotoCard_CardPack::Get(reward.id));
  return bool(Item_items::Get(reward.id));
}

}  // namespace

float LadderPlace::Fill() const {
  if (!row || row->Experience <= 0) return 1;
  // The casts come before the division, since whole numbers would cut 30 of 150 down to 0 instead
  // of 0.2.
  return static_cast<float>(inside) / static_cast<float>(row->Experience);
}

// Finds the first row of the ladder's group whose AllExperience, the running total at the level's
// end, lies above the total. With levels of 100 and 150 the ends are 100 and 250: a total of 130
// gives level 2 with 30 inside, and a total of exactly 100 gives level 2 with 0 inside. The
// group's rows must stand together in rising order, because the level's start is taken from the
// row passed just before.
LadderPlace GetRewardData(const ScoreLadderDataModule& ladder, int total) {
  const auto [max, last] = ladder.GetCurGroupMaxData();
  if (!last) return {};
  // A surplus past the top is dropped: with a top of 250, a total of 300 still gives the last
  // level exactly full.
  if (total >= max) return {last, last->Experience};
  ScoreLadderDataModule::Row before;
  for (const auto& row : ElvesSanctuary_Data::All()) {
    if (row->Gid == ladder.giftGroupId && total < row->AllExperience) {
      // Level 1 starts from 0 whatever row came before it, since that row may belong to another
      // group.
      const int below = row->Level == 1 || !before ? 0 : before->AllExperience;
      return {row, total - below};
    }
    before = row;
  }
  return {};
}

// A type other than AdorablePetSanctuary falls through to the temple's module, so a further ladder
// would need its own branch here.
ScoreLadderDataModule& ScoreLadderIcon::Ladder() const {
  if (_type == ActivityType::AdorablePetSanctuary)
    return *GameApp::Resolve<AdorablePetSanctuaryDataModule>();
  return *GameApp::Resolve<ElfTempleDataModule>();
}

// The icon needs all three: the feature unlocked, the activity running and a level still to reach.
// The answer is worked out afresh at each call, so callers may ask again after an event.
bool ScoreLadderIcon::IsOpen() const {
  const ScoreLadderDataModule& ladder = Ladder();
  return ladder.GetIsUnlock(_type) &&
         Injected<ILimitTimeActivityImp>()->GetActivityState(_type, 0) == ActivityState::Starting &&
         ladder.IsNotMax();
}

void ScoreLadderIcon::Initialize(BaseHud& baseView) {
  ActivityIconBaseView::Initialize(baseView);
  // A button already set through Fields is kept; the search is a fallback and takes in inactive
  // children too.
  if (!mainBtn) mainBtn = GetNode()->GetInChildren<Button>(Include::Inactive);
  if (mainBtn && !_clickBound) {
    // The flag keeps a second Initialize without a Dispose between from adding the handler again,
    // which would open the view twice for one press.
    mainBtn->onClick.Add({this, &ScoreLadderIcon::OnBtnClick});
    _clickBound = true;
  }
  // The widgets must be found before Show, which draws into them straight away.
  FindWidgets();
  Show();
}

void ScoreLadderIcon::Dispose() {
  ActivityIconBaseView::Dispose();
  // Handlers are removed by owner, and the flag is cleared so that a later Initialize binds the
  // click again.
  if (mainBtn) mainBtn->onClick.RemoveAll(Owner(this));
  _clickBound = false;
}

// InitView comes before RefershIcon because it picks _curDataCfg, the row from which RefershIcon
// takes the reward.
void ScoreLadderIcon::Show() {
  const bool open = IsOpen();
  GetNode()->SetActive(open);
  if (!open) return;
  InitView();
  RefershIcon();
}

void ScoreLadderIcon::InitView() {
  if (!IsOpen()) return;
  _elfExp = Held(Ladder().scoreID);
  TakeLevel(GetRewardData(Ladder(), _elfExp));
  ShowPlace({_curDataCfg, _curExp}, false);
}

// Row, score inside, size and end total are replaced together. OnScoreArrived compares the next
// total with _oldAllMaxExp, so a stale end would make it miss a filled level or fill one too
// early.
void ScoreLadderIcon::TakeLevel(const LadderPlace& place) {
  _curDataCfg = place.row;
  _curExp = place.inside;
  _oldMaxExp = place.row ? place.row->Experience : 0;
  _oldAllMaxExp = place.row ? place.row->AllExperience : 0;
}

void ScoreLadderIcon::BindCountdown(const Handle<Text>& label) const {
  if (!label) return;
  AddTimerComponent(label->GetNode(), Injected<ILimitTimeActivityImp>()->ActivityTimeID(_type, 0),
                    true, "");
}

// Earlier subscriptions are dropped first, so that calling this again does not deliver an event
// twice.
void ScoreLadderIcon::SubscribeEvents(EventSystem& events) {
  UnSubscribeEvents(events);
  using enum LocalMessageType;
  for (const EventId kind :
       {EventId(ITEM_CHANGED), EventId(EVENT_CLOSE_VIEW), EventId(CC_GUIDE_END),
        EventId(CC_ENTER_FARMSCENE), EventId(ElfTempleFlyEnd), EventId(ElfTempleGetedMaxReward),
        EventId(EVENT_ACCOUNT_LEVEL_UP), EventId(CC_VIEW_ERA_LEVEL_UP),
        EventId(LimitActivityStateChange), EventId(protos::GetAllActivity_C::kId)}) {
    events.subscribeEvent(kind, this);
  }
}

void ScoreLadderIcon::UnSubscribeEvents(EventSystem& events) { events.UnsubscribeAll(this); }

// An item change only starts the flight, and the end of the flight moves the bar. The closing of a
// view, the end of a guide and the entry to the farm scene are the moments when a postponed view
// gets another try.
void ScoreLadderIcon::handleEvent(const EventObject& event) {
  using enum LocalMessageType;
  if (event.Is(ITEM_CHANGED)) return DropScore(event);
  if (event.Is(EVENT_CLOSE_VIEW) || event.Is(CC_GUIDE_END) || event.Is(CC_ENTER_FARMSCENE))
    return OpenIfWaiting();
  if (event.Is(ElfTempleFlyEnd)) {
    // The payload carries the id of the item that landed, so an icon ignores the score of the
    // other ladder.
    if (event.m_eventData.Is<int>() && event.m_eventData.Get<int>() == Ladder().scoreID)
      OnScoreArrived();
    return;
  }
  if (event.Is(CC_VIEW_ERA_LEVEL_UP) || event.Is(LimitActivityStateChange))
    return OpenAfterClosedLogin();
  // The level-up, the top reward taken and the activities' list only show or hide the icon.
  GetNode()->SetActive(IsOpen());
  if (IsOpen()) RefershIcon();
}

void ScoreLadderIcon::DropScore(const EventObject& event) {
  if (!event.m_eventData.Is<ItemCounts>()) return;
  const ItemCounts counts = event.Data<ItemCounts>();
  const auto* change = counts.Find(Ladder().scoreID);
  // Only a gain flies in: a change of -5, or none for this ladder's item, does nothing.
  if (change && *change >= 1) Drop(*change);
}

void ScoreLadderIcon::Drop(int count) const {
  DropHelper::Drop(DropSetting(AssetsType::Item, Ladder().scoreID, count, false), {});
}

// Landing inside the level moves the bar; filling it runs the bar to its end, moves on to the
// level that holds the total and opens the ladder's view.
void ScoreLadderIcon::OnScoreArrived() {
  _elfExp = Held(Ladder().scoreID);
  // Below the level's end the size and end total stay valid, so only the row and the score inside
  // are renewed. With an end of 100, a total of 80 moves the bar, while 100 or 130 takes the path
  // that fills it.
  if (_elfExp < _oldAllMaxExp) {
    const LadderPlace place = GetRewardData(Ladder(), _elfExp);
    _curDataCfg = place.row;
    _curExp = place.inside;
    return ShowPlace(place, true);
  }
  // The new level is taken only after the bar has filled, because ShowFill still draws the old
  // level's size. GetRewardData then works from the whole total, so a gain that spans several
  // levels lands in the right one after a single fill.
  ShowFill({this, [this] {
              TakeLevel(GetRewardData(Ladder(), _elfExp));
              ShowPlace({_curDataCfg, _curExp}, false);
              RefershIcon();
              OpenElfTempleView();
            }});
}

// Besides open views and a running guide, two views are asked for by name.
bool ScoreLadderIcon::InTheWay() const {
  const auto ui = UIManager::Instance();
  return ui->HaveViewOpen() || Game::Guide()->HasGoingGuide() || ui->IsOpened("MovieView") ||
         ui->IsOpened("AccountLevelUpView");
}

// A request that cannot be met now is kept as a flag on the ladder, which OpenIfWaiting reads on
// later events and the view clears when it opens.
void ScoreLadderIcon::OpenElfTempleView() {
  ScoreLadderDataModule& ladder = Ladder();
  if (UIManager::Instance()->IsOpened(ladder.Rules().viewKey)) return;
  if (InTheWay()) {
    ladder.IsWaitOpenElfTemple = true;
    return;
  }
  ladder.OpenView(true, true);
}

void ScoreLadderIcon::OpenIfWaiting() {
  ScoreLadderDataModule& ladder = Ladder();
  if (UIManager::Instance()->IsOpened(ladder.Rules().viewKey) || !ladder.IsWaitOpenElfTemple ||
      InTheWay())
    return;
  // The flag is cleared before opening, so events raised by the opening do not ask for the view a
  // second time.
  ladder.IsWaitOpenElfTemple = false;
  ladder.OpenView(true, true);
}

// A ladder that opens after the login's own chance has passed shows itself once.
void ScoreLadderIcon::OpenAfterClosedLogin() {
  Show();
  if (!IsOpen()) return;
  ScoreLadderDataModule& ladder = Ladder();
  if (ladder.IsLoginOpenState != ActivityState::Close) return;
  // The state now differs from Close, since IsOpen has just required a running activity. Later
  // events therefore return at the check above, which is what limits this to one showing.
  ladder.IsLoginOpenState = Injected<ILimitTimeActivityImp>()->GetActivityState(_type, 0);
  // The view takes this flag when it opens and unfolds its task panel after a short wait.
  ladder.IsOpenShowTask = true;
  ladder.OpenView(true, true);
}

void ScoreLadderIcon::OnBtnClick() {
  // The press is reported before the guide is checked, so one that opens nothing during a guide is
  // still counted.
  if (const char* view = ClickView())
    Game::Sdk()->ViewButtonClick(view, "AdorablePetSanctuaryBtn_特殊圣殿", "");
  if (Game::Guide()->HasGoingGuide()) return;
  PlayNormalUIBtnSound();
  Ladder().OpenView(false, false);
}

void ElfTempleIcon::Initialize(BaseHud& baseView) {
  ScoreLadderIcon::Initialize(baseView);
  // The registry entry is made once until Dispose, however often Initialize runs.
  if (_registered) return;
  _registered = true;
  Injected<ILimitTimeActivityImp>()->RegistActivity(
      _type, GetNode(), {this, &ElfTempleIcon::OnTimeLimitActivityChangeState}, 0);
}

void ElfTempleIcon::Dispose() {
  ScoreLadderIcon::Dispose();
  // The flag is cleared before the call, so a failure below does not lead to a second attempt.
  if (!std::exchange(_registered, false)) return;
  try {
    Injected<ILimitTimeActivityImp>()->UnRegisterActivity(
        _type, GetNode(), {this, &ElfTempleIcon::OnTimeLimitActivityChangeState}, 0);
  } catch (const std::exception& error) {
    // Disposing may come after the activities have gone; the icon is let go all the same.
    Log::Debug("The spirit temple's icon was not unregistered: {0}", error.what());
  }
}

void ElfTempleIcon::SubscribeEvents(EventSystem& events) {
  // The base call must come first: it unsubscribes everything of this icon and would take the
  // extra event away again.
  ScoreLadderIcon::SubscribeEvents(events);
  events.subscribeEvent(LocalMessageType::GetAllActivity_C_Refresh, this);
}

// The temple at its top level stays hidden, though its activity runs on.
void ElfTempleIcon::handleEvent(const EventObject& event) {
  if (!event.Is(LocalMessageType::GetAllActivity_C_Refresh))
    return ScoreLadderIcon::handleEvent(event);
  // An icon that has not registered, or has been disposed, must not enter the registry by this
  // way.
  if (_registered)
    RejoinActivityRegistry(_type, {this, &ElfTempleIcon::OnTimeLimitActivityChangeState});
}

void ElfTempleIcon::FindWidgets() {
  FindOpenButtonWidgets(GetNode());
  _dikuang_icon = ViewTools::FindByPath<Image>(GetNode(), "OpenBtn/dikuang_icon");
  _dikuang_image = ViewTools::FindByPath(GetNode(), "OpenBtn/image");
  _money = ViewTools::FindByPath<Image>(GetNode(), "OpenBtn/money");
}

// Without animation the counter is set up anew with the level's size and the countdown is bound;
// with it, the size on the counter stays and only the count and the bar move.
void ElfTempleIcon::ShowPlace(const LadderPlace& place, bool animate) {
  const int size = place.row ? place.row->Experience : 0;
  if (!animate) {
    BindCountdown(_timeText);
    _proSlider->SetValueSilently(place.Fill());
    _enCtl->Init(place.inside, size, true);
    return;
  }
  _enCtl->SetCount(place.inside, true);
  TweenSlider(_proSlider, place.Fill());
}

void ElfTempleIcon::ShowFill(Callback<> filled) {
  // The counter goes to the old level's full size while the bar runs to its end. _oldMaxExp still
  // holds that size, because the new level is taken inside filled.
  _enCtl->SetCount(_oldMaxExp, true);
  // Switching the effect off first makes it start over if it was still active from an earlier
  // fill.
  _effect->SetActive(false);
  _effect->SetActive(true);
  TweenSlider(_proSlider, 1.f)->OnComplete({this, [this, filled] {
                                              _effect->SetActive(false);
                                              filled();
                                              // By now filled has taken the new level, so
                                              // _oldMaxExp is the new size. The counter restarts
                                              // at 0 and goes to _curExp, for example from 0 to 30
                                              // of 150.
                                              _enCtl->Init(0, _oldMaxExp, true);
                                              _enCtl->SetCount(_curExp, true);
                                            }});
}

void ElfTempleIcon::RefershIcon() {
  try {
    if (_curDataCfg) {
      // A level without a RewardItem picture shows its first reward with a count such as "x5"; one
      // with a picture hides the count.
      if (_curDataCfg->RewardItem.empty()) {
        _numText->GetNode()->SetActive(true);
        const AssetsEntry reward = FirstReward(*_curDataCfg, false);
        _numText->SetText(Format("x{0}", reward.count));
        if (HasPictureRow(reward)) {
          LoadSprite(_icon, reward.type, reward.id);
        } else {
          Log::Error("{0}.RefershIcon() the reward {1} of kind {2} is missing",
                     ShortTypeName(typeid(*this)), reward.id, static_cast<int>(reward.type));
        }
      } else {
        _numText->GetNode()->SetActive(false);
        LoadSprite(_icon, Format(kTempleAtlas, _curDataCfg->RewardItem));
      }
    }
    for (const auto& row : ElvesSanctuary_Config::All()) {
      // The loop does not stop at a match, so the last row of the group is the one kept.
      if (row->GroupId == Ladder().giftGroupId) _configCfg = row;
    }
    if (!LoadItemIcon(_money, Ladder().scoreID))
      Log::Error("{0}.RefershIcon() the score item {1} is missing", ShortTypeName(typeid(*this)),
                 Ladder().scoreID);
  } catch (const std::exception& fault) {
    Log::Error("{0}.RefershIcon() {1}", ShortTypeName(typeid(*this)), fault.what());
  }
}

// The state passed in is not used; IsOpen asks for it again together with the unlock and the top
// level.
void ElfTempleIcon::OnTimeLimitActivityChangeState(ActivityState) {
  GetNode()->SetActive(IsOpen());
  BindCountdown(_timeText);
}

void FeaturesAdorablePetSanctuaryBtn::FindWidgets() {
  _proTxt = ViewTools::FindByPath<Text>(GetNode(), "Root/ExpSlider/proTxt");
  _timeText = ViewTools::FindByPath<Text>(GetNode(), "Root/TimeLimitNumTxt");
  _icon = ViewTools::FindByPath<Image>(GetNode(), "Root/Image/icon");
  _iconNum = ViewTools::FindByPath<Text>(GetNode(), "Root/Image/iconNum");
  _scoreIcon = ViewTools::FindByPath<Image>(GetNode(), "Root/Image/scoreIcon");
  _proSlider = ViewTools::FindByPath<Slider>(GetNode(), "Root/ExpSlider");
}

void FeaturesAdorablePetSanctuaryBtn::ShowPlace(const LadderPlace& place, bool animate) {
  const int size = place.row ? place.row->Experience : 0;
  _proTxt->SetText(std::to_string(place.inside) + "/" + std::to_string(size));
  if (!animate) {
    BindCountdown(_timeText);
    _proSlider->SetValueSilently(place.Fill());
    return;
  }
  TweenSlider(_proSlider, place.Fill());
}

// There is no counter or effect to settle here, so the shared follow-up is the tween's completion
// itself.
void FeaturesAdorablePetSanctuaryBtn::ShowFill(Callback<> filled) {
  TweenSlider(_proSlider, 1.f)->OnComplete(std::move(filled));
}

void FeaturesAdorablePetSanctuaryBtn::RefershIcon() {
  try {
    LoadItemIcon(_scoreIcon, Ladder().scoreID);
    if (!_curDataCfg) return;
    // Cleared first because the branch for a RewardItem picture returns early and would otherwise
    // leave the former level's count.
    _iconNum->SetText("");
    if (!_curDataCfg->RewardItem.empty()) {
      LoadSprite(_icon, Format(kTempleAtlas, _curDataCfg->RewardItem));
      return;
    }
    const AssetsEntry reward = FirstReward(*_curDataCfg, true);
    // A single reward shows no number: a count of 1 gives an empty text and 3 gives "3".
    _iconNum->SetText(reward.count < 2 ? "" : std::to_string(reward.count));
    LoadSprite(_icon, reward.type, reward.id);
  } catch (const std::exception& fault) {
    Log::Error("{0}.RefershIcon() {1}", ShortTypeName(typeid(*this)), fault.what());
  }
}

// The sanctuary's score flies as its own kind of asset.
void FeaturesAdorablePetSanctuaryBtn::Drop(int count) const {
  DropHelper::Drop(DropSetting(AssetsType::PetSanctuaryScore, Ladder().scoreID, count, false), {});
}

}  // namespace thornvale
