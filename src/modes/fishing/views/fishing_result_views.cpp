#include "modes/fishing/views/fishing_result_views.h"

#include "activities/limit_time_activity.h"
#include "activities/ranking/ranking_center_module.h"
#include "engine/anim/tween.h"
#include "protos/fishing.h"
#include "tables/Fishing.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/drops/drop_setting.h"
#include "ui/view_kit.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr float kTitleSeconds = 0.5f;
constexpr float kSkipSeconds = 0.3f;
constexpr float kNewSeconds = 0.3f;
constexpr float kCloseNoticeSeconds = 2;
constexpr int kPurple = 4;
constexpr int kGold = 5;

struct SizeUnit {
  int divisor;
  const char* suffix;
};
constexpr SizeUnit kUnits[] = {{100, "MM"}, {1000, "CM"}, {100000, "M"}};

}  // namespace

std::string FishSizeText(int fishId, int fishSize) {
  const auto fish = Fishing_Fish::Get(fishId);
  if (!fish || fish->Unit < 1 || fish->Unit > 3) return "0.00";
  const SizeUnit unit = kUnits[fish->Unit - 1];
  return fmt::format("{:.2f}{}", static_cast<double>(fishSize) / unit.divisor, unit.suffix);
}

float FishingGetItem::RevealSeconds(int quality) {
  if (quality >= 1 && quality <= 3) return 0.3f;
  if (quality == kPurple) return 0.5f;
  if (quality == kGold) return 0.8f;
  return 0;
}

int FishingGetItem::Quality() const {
  const auto item = _info ? Item_items::Get(_info->fishId) : nullptr;
  return item ? item->quality : 0;
}

void FishingGetItem::SetData(const Ref<protos::FishInfo>& info) {
  _info = info;
  LoadSprite(Find<Image>("icon"), info->fishId);
  SetContent(Find<Text>("_name"), UIUtil::GetTitleWithId(info->fishId));
  SetContent(Find<Text>("size"), FishSizeText(info->fishId, info->fishSize));
  for (const char* hidden :
       {"diaoyu_pinzhi_zi", "diaoyu_pinzhi_jin", "_name", "isNew", "icon", "size"}) {
    SelfSetActive(Find(hidden), false);
  }
}

void FishingGetItem::DoSpawn() { SelfSetActive(Find("icon"), true); }

Task<> FishingGetItem::DoColor() {
  const int quality = Quality();
  const float seconds = RevealSeconds(quality);
  for (const char* part : {"icon", "_name", "size"}) {
    const Handle<Node> node = Find(part);
    SelfSetActive(node, true);
    node->SetLocalScale(0.0f);
    TweenScale(node, 1.0f, seconds);
  }
  co_await Delay(seconds);
  SelfSetActive(Find("diaoyu_pinzhi_zi"), quality == kPurple);
  SelfSetActive(Find("diaoyu_pinzhi_jin"), quality == kGold);
}

void FishingGetItem::DoNew() {
  const Handle<Node> sign = Find("isNew");
  SelfSetActive(sign, true);
  sign->SetLocalScale(0.0f);
  TweenScale(sign, 1.0f, kNewSeconds)->SetEase(Ease::InOutElastic);
}

void FishingResultTenView::InitUI() {
  OnClick("skipBtn", {this, &FishingResultTenView::OnSkipClick});
}

void FishingResultTenView::onOpen(const Payload& arg) {
  isStop = false;
  _data = arg.GetOr<std::vector<Ref<protos::FishInfo>>>({});
  Find("skipBtn")->SetLocalScale(0.0f);
  StartRoutine(ShowTenInfo());
}

// Every card starts its reveal in the same frame; the new marks follow, then skip comes up.
Task<> FishingResultTenView::ShowTenInfo() {
  const Handle<Node> title = Find("Title");
  title->SetLocalScale(Vec3(0, 1, 1));
  TweenScaleX(title, 1, kTitleSeconds)->SetEase(Ease::InOutElastic);
  co_await Delay(kTitleSeconds);
  _items = FillList<FishingGetItem>(Find("Grid"), FishingGetItem::kPath, _data);
  float longest = 0;
  for (const auto& item : _items) item->DoSpawn();
  for (const auto& item : _items) {
    StartRoutine(item->DoColor());
    longest = std::max(longest, FishingGetItem::RevealSeconds(item->Quality()));
  }
  co_await Delay(longest);
  for (size_t i = 0; i < _items.size(); ++i) {
    if (_data[i]->isNew) _items[i]->DoNew();
  }
  TweenScale(Find("skipBtn"), 1.0f, kSkipSeconds);
  co_await Delay(kSkipSeconds);
  isStop = true;
}

void FishingResultTenView::OnSkipClick() {
  if (!isStop) return;
  DropScore();
  CloseView();
}

// While the fishing ranking runs, each fish's points and the fish itself fly off its card.
void FishingResultTenView::DropScore() {
  if (!Injected<ILimitTimeActivityImp>()->IsFishingActivityStarting()) return;
  const Vec3 collect = Find("CollectBtnPos")->Position();
  for (size_t i = 0; i < _items.size(); ++i) {
    const auto fish = Fishing_Fish::Get(_data[i]->fishId);
    const Vec2 from(_items[i]->GetNode()->Position());
    if (fish) {
      Injected<IRankingCenterModule>()->DropScore(ActivityType::FiShingReward, 0, fish->RankScore,
                                                  from, PosType::Screen);
    }
    DropSetting drop(_data[i]->fishId, 1, true);
    drop.From(from);
    drop.flyEndPos = Vec2(collect);
    drop.straightLineFlyDirection = TipDirection::Down;
    drop.ScreenOriginScale = 1.3f;
    DropHelper::Drop(drop, {});
  }
}

void FishingResultTenView::onClose() {
  ClearItem();
  _items.clear();
  BasePopup::onClose();
  DelayedCall(kCloseNoticeSeconds,
              {kNoOwner, [] { Game::Event().Dispatch(LocalMessageType::CloseFishingTenView); }});
}

}  // namespace thornvale
