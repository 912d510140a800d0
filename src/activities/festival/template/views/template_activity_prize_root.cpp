/*
 * Draws the festival's prize track and its gift page. The prize root collects the points and
 * stations placed under its nodes, gives each the group named by its groupId, and shows the score
 * as a bar. A click on a station climbs to the root, which claims a single prize at once or opens
 * the choice popup for several. The claim's effects are drawn only when the server's reply
 * arrives: the root refreshes the stations and points concerned, drops the prize and reads the
 * score again. The gift page is independent of this and builds its touch spots from a table
 * string.
 */
#include "activities/festival/template/views/template_activity_prize_root.h"

#include <algorithm>
#include <ranges>

#include "activities/festival/template/template_activity.h"
#include "buildings/building_picture.h"
#include "core/event_system.h"
#include "engine/base/errors.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "net/net_response_package.h"
#include "player/item_data_module.h"
#include "protos/template_activity.h"
#include "services/platform/sdk_service.h"
#include "tables/ShopMall.h"
#include "tables/TemplateActivity.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kRedNode[] = "Red";

// A missing parent gives an empty list, so callers can loop without a check. The list is a copy,
// so later changes to the parent's children do not disturb a loop over it.
std::vector<Handle<Node>> ChildrenOf(Handle<Node> parent) {
  std::vector<Handle<Node>> children;
  if (!parent) return children;
  for (int index = 0; index < parent->ChildCount(); ++index)
    children.push_back(parent->Child(index));
  return children;
}

// A missing parent or an index past the last child is ignored, which lets a station do without
// some decorations. The index must not be negative.
void ActivateChild(Handle<Node> parent, int index, bool active) {
  if (parent && index < parent->ChildCount()) parent->Child(index)->SetActive(active);
}

}  // namespace

void TemplateActivityPoint::Initialize(const Ref<ITemplateActivityGroup>& group) {
  // Refresh walks this list, so it has to be filled first.
  AppendList();
  Refresh(group);
  _index = 0;
}

void TemplateActivityPoint::AppendList() { _list = ChildrenOf(unActivityPointsRoot); }

void TemplateActivityPoint::Refresh(const Ref<ITemplateActivityGroup>& group) {
  // Without a group the markers keep the state they already have.
  if (!group) return;
  _isLock = group->IsLock();
  // These markers stand for the locked state: they show while the group is locked and vanish when
  // it opens.
  for (const auto& marker : _list) marker->SetActive(_isLock);
}

void TemplateActivityPoint::Dispose() {
  _list.clear();
  _isLock = false;
  _index = 0;
}

void TemplateActivityAward::Awake() {
  sourceRoot = GetNode()->FindDeep("SourceRoot");
  sourceTxt = sourceRoot ? sourceRoot->FindDeep<Text>("Text") : Handle<Text>();
}

void TemplateActivityAward::Initialize(Ref<ITemplateActivityGroup> activityGroup,
                                       Handle<Node> baseObj,
                                       Callback<void(Ref<ITemplateActivityGroup>)> clickCallBack) {
  _templateActivityGroup = std::move(activityGroup);
  _clickCallBack = std::move(clickCallBack);
  // A station without a group stays as it was laid out, and OnBtnClicked ignores its clicks.
  if (!_templateActivityGroup) return;
  if (awardRoot) {
    const auto& awards = _templateActivityGroup->AllAwards();
    // There may be more images than prizes, but not fewer. With three images and two prizes, the
    // loop below hides all three and ShowAward brings back the first two.
    if (awardRoot->ChildCount() < static_cast<int>(awards.size()))
      throw std::runtime_error(
          Format("Award count in group not equal.ChildCount:{0}  AwardId : {1}",
                 awardRoot->ChildCount(), awards.size()));
    for (int slot = 0; slot < awardRoot->ChildCount(); ++slot) {
      awardRoot->Child(slot)->SetActive(false);
      ActivateChild(unActivityItemBg, slot, false);
    }
    std::vector<Ref<TemplateActivity_Award>> rows;
    for (int slot = 0; slot < static_cast<int>(awards.size()); ++slot) {
      const auto award = TemplateActivity_Award::Get(awards[slot]);
      if (!award) throw engine::NullReference(std::to_string(awards[slot]));
      ShowAward(slot, *award, baseObj);
      rows.push_back(award);
    }
    ShowPrice(rows);
  }
  // This adds what depends on the lock: step, backgrounds, stars, tips and click handlers.
  Refresh(_templateActivityGroup);
}

// A station of several prizes shows the price of its cheapest: the one price it shows is then
// true of a prize the player can take, where the last prize's price overstated the others.
void TemplateActivityAward::ShowPrice(const std::vector<Ref<TemplateActivity_Award>>& awards) {
  // The minimum below needs at least one element.
  if (awards.empty()) return;
  const auto source = GetNode()->FindDeep("SourceRoot");
  if (!source) return;
  // The first award speaks for the whole station; for Valentine's the price node is hidden.
  const bool valentine = awards[0]->ActivityType == static_cast<int>(ActivityType::ValentineDay);
  source->SetActive(!valentine);
  // Prizes at 80, 30 and 50 show 30, whatever their order.
  const auto cheapest = std::ranges::min(
      awards | std::views::transform([](const auto& award) { return award->NeedScore; }));
  if (const auto text = source->FindDeep<Text>("Text")) text->SetText(std::to_string(cheapest));
}

void TemplateActivityAward::ShowAward(int slot, const TemplateActivity_Award& award,
                                      Handle<Node> baseObj) {
  const Handle<Node> image = awardRoot->Child(slot);
  image->SetActive(true);
  ActivateChild(unActivityItemBg, slot, true);
  const AssetsEntry prize = CovertToAssets(award.Assets);
  if (const auto red = image->FindDeep(kRedNode)) {
    // The count label may sit on the red node itself or on a child named Text.
    if (const auto label = red->Get<Text>() ? red->Get<Text>() : red->FindDeep<Text>("Text"))
      label->SetText(Format("{0}", prize.count));
  }
  // A building is loaded as such only where the station has one image in all. The test counts the
  // child nodes, hidden ones included, so one building on a station with two images is drawn as a
  // sprite.
  if (awardRoot->ChildCount() == 1 && prize.type == AssetsType::Building) {
    LoadBuildingInRectTran(image, prize.id, 1);
  } else {
    LoadSprite(image->Get<Image>(), prize.type, prize.id);
  }
  // The key joins group and slot: group 3 gives 301 for its first prize and 302 for its second.
  // Keys of different groups stay apart as long as a group has at most 100 prizes, since slot 99
  // of group 3 gives 400 and group 4 starts at 401.
  UIDataBinder::DynamicBindProxy(slot + award.GroupId * 100 + 1, baseObj, image);
}

// Backgrounds and stars are first switched off and then set again from the group, so the method
// can be repeated after a reply without leaving marks of the earlier state.
void TemplateActivityAward::Refresh(const Ref<ITemplateActivityGroup>& activityGroup) {
  _templateActivityGroup = activityGroup;
  if (!activityGroup) return;
  const bool locked = activityGroup->IsLock();
  if (activityStep) activityStep->SetActive(!locked);
  if (activityItemBg) {
    activityItemBg->SetActive(!locked);
    for (const auto& child : ChildrenOf(activityItemBg)) child->SetActive(false);
  }
  for (const auto& star : ChildrenOf(activityStarRoot)) star->SetActive(false);
  const auto& awards = activityGroup->AllAwards();
  if (awardRoot) {
    for (int slot = 0; slot < static_cast<int>(awards.size()); ++slot) {
      const Handle<Node> image = awardRoot->Child(slot);
      // Locked images get the handler too; OnBtnClicked checks the lock at the time of the click.
      SetOnClick(GetOrAddComponent<Button>(image), {this, &TemplateActivityAward::OnBtnClicked});
      const auto award = TemplateActivity_Award::Get(awards[slot]);
      const AssetsEntry prize = award ? CovertToAssets(award->Assets) : AssetsEntry{};
      // A locked prize explains itself with a tip, except for currency. Once the group opens, a
      // click is for claiming, so the tip is removed.
      if (locked) {
        if (prize.type != AssetsType::Currency)
          TipControlExtension::TipItems(image, TipDirection::Up, prize);
      } else {
        ActivateChild(activityItemBg, slot, true);
        TipControlExtension::RemoveTip(image);
      }
    }
  }
  if (locked) return;
  const int stars = activityStarRoot ? activityStarRoot->ChildCount() : 0;
  // Each prize of an open group needs its own star, because a star is found by the prize's
  // position. Locked groups have returned before this check.
  if (stars < static_cast<int>(awards.size()))
    throw std::runtime_error(
        Format("Star count in group not equal.ChildCount:{0}  Star : {1}", stars, awards.size()));
  for (const int claimed : activityGroup->AlreadyGetAwards()) {
    // With awards 11, 12 and 13 and 12 claimed, the distance from the start is 1, so the second
    // star lights up. A claimed id that the group does not list is passed over.
    const auto place = std::ranges::find(awards, claimed);
    if (place != awards.end()) ActivateChild(activityStarRoot, place - awards.begin(), true);
  }
}

void TemplateActivityAward::OnBtnClicked() {
  if (!_templateActivityGroup || _templateActivityGroup->IsLock() || !_clickCallBack) return;
  _clickCallBack(_templateActivityGroup);
}

// The callback is dropped first, so a later click finds nothing to call. The building release runs
// over all images, whether they held a building or a sprite.
void TemplateActivityAward::Dispose() {
  _clickCallBack = {};
  if (awardRoot) {
    for (const auto& image : ChildrenOf(awardRoot)) ReleaseBuildingInRectTran(image);
  }
  _templateActivityGroup = nullptr;
}

// The order matters: both Find methods ask _templateActivity for groups, and FindAwards also
// passes _baseObj on. The reply event is bound last, when the points and stations it refreshes are
// in place. A festival that is not running throws here.
void TemplateActivityPrizeRoot::Initialize(int activityType, Handle<Node> baseObj) {
  _templateActivity = GameApp::Resolve<ITemplateActivityDataModule>()->GetActivity(activityType);
  if (!_templateActivity)
    throw engine::NullReference(EnumName(static_cast<ActivityType>(activityType)));
  _baseObj = baseObj;
  FindPoints();
  FindAwards();
  UpdateHpValue();
  BindEvent(protos::TryGetAward_C::kId);
}

void TemplateActivityPrizeRoot::FindPoints() {
  const auto children = ChildrenOf(pointRoot);
  for (int index = 0; index < static_cast<int>(children.size()); ++index) {
    const auto point = children[index]->Get<TemplateActivityPoint>();
    // Children without the point component are taken as decoration and skipped. Those that have it
    // must name a group from 1 upwards.
    if (!point) continue;
    if (point->groupId < 1)
      throw std::runtime_error(Format("Point group id less or equal zero. index : {0}", index));
    point->Initialize(_templateActivity->GetGroup(point->groupId));
    _points.push_back(point);
  }
}

void TemplateActivityPrizeRoot::FindAwards() {
  const auto children = ChildrenOf(awardRoot);
  for (int index = 0; index < static_cast<int>(children.size()); ++index) {
    // Unlike a point, a station component is added where it is absent, so each child under this
    // root counts as a station and must carry a valid group id.
    const auto station = children[index]->GetOrAdd<TemplateActivityAward>();
    if (station->groupId < 1)
      throw std::runtime_error(Format("Award group id less or equal zero. index : {0}", index));
    station->Initialize(_templateActivity->GetGroup(station->groupId), _baseObj,
                        {this, &TemplateActivityPrizeRoot::OnGroupClickCallBack});
    _allAwards.push_back(station);
  }
}

void TemplateActivityPrizeRoot::UpdateHpValue() {
  const auto data = _templateActivity->Data();
  if (!data) throw engine::NullReference(std::to_string(_templateActivity->ActivityType()));
  const int count = ScoreBalance(data->id);
  const int maximum = data->ShowMaxItemNumber;
  // ScoreFill keeps the bar finite when the maximum is missing, while the text shows both numbers
  // as they are, so a score of 120 against 100 reads 120/100.
  if (hpValue) hpValue->SetFillAmount(ScoreFill(count, maximum));
  if (hpValueText) hpValueText->SetText(Format("{0}/{1}", count, maximum));
}

// The lock is checked here as well as in the station. Two or more prizes open the choice popup,
// which makes the claim itself; a group with one goes straight to payment.
void TemplateActivityPrizeRoot::OnGroupClickCallBack(Ref<ITemplateActivityGroup> group) {
  if (!group || group->IsLock() || !_templateActivity) return;
  const int type = _templateActivity->ActivityType();
  if (group->AllAwards().size() >= 2) {
    OpenView("TemplateActivitySelectItemView",
             std::pair<ActivityType, int>(static_cast<ActivityType>(type), group->ID()));
    return;
  }
  for (const auto& award : TemplateActivity_Award::All()) {
    // The first table row of this festival and group is the one claimed, and the loop ends there
    // whether or not the payment goes through.
    if (award->ActivityType != type || award->GroupId != group->ID()) continue;
    // The festival is looked up again because it may have ended since the window opened; the click
    // then does nothing.
    if (const auto festival = GameApp::Resolve<ITemplateActivityDataModule>()->GetActivity(type))
      festival->TryPayAward(group->ID(), award->id);
    return;
  }
}

void TemplateActivityPrizeRoot::handleEvent(const EventObject& event) {
  // Events with another payload, or with a reply of another type, change nothing on the track.
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TryGetAward_S>();
  if (!reply || !_templateActivity) return;
  GetAward(reply->id, reply->nextEnableGroupId);
  UpdateHpValue();
}

// The groups' states are already the reply's updates'.
void TemplateActivityPrizeRoot::GetAward(int id, const std::vector<int>& nextEnableGroup) {
  // For an award of group 2 that opens group 3, point 3 is refreshed, station 2 is refreshed and
  // drops its prize, and station 3 is refreshed. The others are left alone.
  const auto award = TemplateActivity_Award::Get(id);
  if (!award) throw engine::NullReference(std::to_string(id));
  const auto unlocked = [&](int group) { return std::ranges::count(nextEnableGroup, group) > 0; };
  for (const auto& point : _points) {
    if (point && unlocked(point->groupId))
      point->Refresh(_templateActivity->GetGroup(point->groupId));
  }
  for (const auto& station : _allAwards) {
    if (!station) continue;
    if (station->groupId == award->GroupId) {
      station->Refresh(_templateActivity->GetGroup(station->groupId));
      const AssetsEntry prize = CovertToAssets(award->Assets);
      // The drop starts at the station, so the prize seems to come out of the place that was
      // clicked.
      const Vec3 from = station->GetNode()->Position();
      // Only the claimed station reaches this, so a newly opened one is redrawn without a drop.
      DropHelper::Drop(DropSetting(prize.type, prize.id, prize.count).From({from.x, from.y}), {});
    } else if (unlocked(station->groupId)) {
      station->Refresh(_templateActivity->GetGroup(station->groupId));
    }
  }
}

void TemplateActivityPrizeRoot::Dispose() {
  for (const auto& point : _points) {
    if (point) point->Dispose();
  }
  // Both Find methods append to their lists, so leftovers would be handled twice after another
  // Initialize.
  _points.clear();
  for (const auto& station : _allAwards) {
    if (station) station->Dispose();
  }
  _allAwards.clear();
  UnBindEvent(protos::TryGetAward_C::kId);
  _baseObj = {};
}

void TemplateActivityGiftRoot::Initialize(int activityType) {
  _tableData = TemplateActivity_Data::Get(activityType);
  // Without a table row the page stays unfilled, and OnBuyBtnClick does nothing because _tableData
  // is null.
  if (!_tableData) return;
  LoadSprite(_bgImg, _tableData->ActivitySaleTexture);
  SetOnClick(_buyBtn, {this, &TemplateActivityGiftRoot::OnBuyBtnClick});
  SetTrigger();
  _buyTxt->SetText(GameApp::Resolve<ISdkService>()->GetSkuPrice(_tableData->ActivityPayID));
  RefreshUIInfo();
}

// The table string holds entries split by a bar, each with position, size and asset. The entry
// 10_20,80_60,2_5 puts a spot at (10, 20), 80 wide and 60 high, for asset type 2 with id 5. An
// entry with fewer than three parts is skipped, and a number that is absent or cannot be read
// counts as 0.
void TemplateActivityGiftRoot::SetTrigger() {
  // Switching all spots off marks them as free, which is how GetTrigger finds nodes to use again.
  for (const auto& spot : ChildrenOf(_triggerRoot)) spot->SetActive(false);
  for (const auto& entry : Split(_tableData->itemClick, '|')) {
    const auto parts = Split(entry, ',');
    if (parts.size() < 3) continue;
    const auto pair = [](std::string_view text) {
      const auto numbers = Split(text, '_');
      return std::pair(numbers.size() > 0 ? TryParseInt(numbers[0]).value_or(0) : 0,
                       numbers.size() > 1 ? TryParseInt(numbers[1]).value_or(0) : 0);
    };
    const auto [x, y] = pair(parts[0]);
    const auto [w, h] = pair(parts[1]);
    const auto [type, id] = pair(parts[2]);
    const Handle<Node> spot = GetTrigger();
    spot->SetLocalPosition(Vec3(static_cast<float>(x), static_cast<float>(y), 0));
    spot->SetSizeDelta(Vec2(static_cast<float>(w), static_cast<float>(h)));
    // The count of 1 serves the tip only; ShowContent takes the real amount from the pack.
    const AssetsEntry item{static_cast<AssetsType>(type), id, 1};
    TipControlExtension::TipItems(spot, TipDirection::Up, item, TipTrigger::Pressed);
    ShowContent(spot, item);
  }
}

// Each spot shows the item it stands for and how many the pack holds, so that what is bought is
// seen before the price: the basket's picture alone said nothing of its contents.
void TemplateActivityGiftRoot::ShowContent(const Handle<Node>& spot,
                                           const AssetsEntry& item) const {
  const auto pack = ShopMall_Purchase::Get(_tableData->ActivityPayID);
  const std::vector<AssetsEntry> contents =
      pack ? CovertToMultAssets(pack->reward) : std::vector<AssetsEntry>{};
  // Type and id must both match, since ids are looked up per asset type, and the first match
  // decides. If the pack holds five of the item, the label reads x5; without a match, or without
  // the pack's row, the label is emptied and the icon still loads.
  const auto held = std::ranges::find_if(contents, [&item](const AssetsEntry& content) {
    return content.type == item.type && content.id == item.id;
  });
  if (const auto icon = spot->FindDeep<Image>("Icon")) LoadSprite(icon, item.type, item.id);
  if (const auto count = spot->FindDeep<Text>("Count"))
    count->SetText(held == contents.end() ? "" : Format("x{0}", held->count));
}

// An active spot counts as taken. With two spots under the root and three entries, the first two
// calls reuse them and the third makes a new one from the template.
Handle<Node> TemplateActivityGiftRoot::GetTrigger() {
  for (const auto& spot : ChildrenOf(_triggerRoot)) {
    if (spot->ActiveSelf()) continue;
    spot->SetActive(true);
    return spot;
  }
  const auto spot = Instantiate(_triggerTemplate, _triggerRoot);
  spot->SetActive(true);
  return spot;
}

void TemplateActivityGiftRoot::RefreshUIInfo() {
  const auto info = GameApp::Resolve<ITemplateActivityDataModule>()->GiftInfo();
  // Until the gift record has arrived, the button and the hint keep their present look.
  if (!info) return;
  // With one of three bought, the hint ends in 1/3 and the button keeps its colour; at 3/3 it
  // turns grey.
  SetGray(_buyBtn, info->currentCount >= info->maxCount);
  _hintTxt->SetText(Format("{0} {1}/{2}", Game::Localize("UI_GIFT_limitbuy"), info->currentCount,
                           info->maxCount));
}

void TemplateActivityGiftRoot::OnBuyBtnClick() {
  if (_tableData)
    GameApp::Resolve<ITemplateActivityDataModule>()->BuyGift(_tableData->ActivityPayID);
}

void TemplateActivityGiftRoot::Dispose() {
  // Only the listeners owned by this page are removed from the button.
  if (_buyBtn) _buyBtn->onClick.RemoveAll(Owner(this));
}

}  // namespace thornvale
