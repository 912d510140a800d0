/*
 * Puts up the screen from which a merge game is started and lets the server's replies decide
 * whether the start button is open. Opening it looks up the building, takes its level, fills one
 * row per unlock level and asks the server about the power currency. The reply arrives as an event
 * and either starts a countdown with a filling bar or opens the button; when a countdown ends, the
 * same question is asked again. The building and its level are read once on opening, so title,
 * rows and upgrade button all show the state of that moment.
 */
#include "modes/merge/views/merge_game_entrance_view.h"

#include "buildings/building_model.h"
#include "buildings/building_update_utils.h"
#include "buildings/building_utils.h"
#include "buildings/skins/skin_list_view_call_btn.h"
#include "core/game_app.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "guide/arrow_helper.h"
#include "modes/merge/merge_game_data_module.h"
#include "net/net_response_package.h"
#include "net/send_msg_to_server.h"
#include "protos/currency.h"
#include "services/guide/guide_service.h"
#include "services/localization/localization_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Currency.h"
#include "tables/Merge.h"
#include "tasks/main_task_module.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/timer_component.h"
#include "util/tools.h"

namespace thornvale {
namespace {

constexpr int kPower = static_cast<int>(CurrencyType::Power);
constexpr int kUpgradeArrow = -2;
constexpr float kArrowSeconds = 3;

Ref<IMergeGameDataModule> Board() { return GameApp::Resolve<IMergeGameDataModule>(); }

// An unknown currency or a missing image leaves the picture as it was.
void ShowCurrencyIcon(const Handle<Image>& image, int currency) {
  if (const auto row = Currency_currency::Get(currency); row && image) {
    LoadSprite(image, row->ImageUrl, false);
  }
}

}  // namespace

void MergeGameEntranceUnlockItem::SetData(const Ref<Merge_Reward>& data, bool isSatisfyLevel) {
  const auto icon = Find<Image>("Icon");
  LoadSprite(icon, data->Icon, false);
  icon->preserveAspect = true;
  Tools::SpriteMakeGray(icon, isSatisfyLevel);
  const AssetsEntry reward = CovertToAssets(data->Reward);
  ShowCurrencyIcon(Find<Image>("RewardIcon"), reward.id);
  SetContent(Find<Text>("RewardTxt"), std::to_string(reward.count));
}

// An empty list returns before anything is touched. The first entry's level stands for the whole
// list, so its entries must share one: at level 3, a list that unlocks at 5 shows as locked and
// one that unlocks at 3 does not.
void MergeGameEntranceItem::SetData(const std::vector<Ref<Merge_Reward>>& mergeLst, int level) {
  if (mergeLst.empty()) return;
  const int unlockLevel = mergeLst.front()->BuidingLevel;
  const bool locked = level < unlockLevel;
  Find("UnlockBg")->SetActive(!locked);
  Find("LockBg")->SetActive(locked);
  Find("LockIcon")->SetActive(locked);
  if (const auto badge = Merge_LevelIcon::Get(unlockLevel)) {
    LoadSprite(Find<Image>("LV"), badge->Icon, false);
  }
  const Handle<Node> root = Find("UnlockItemRoot");
  // Hidden first so that cells of a longer, earlier list don't stay in view: with five children
  // and three entries, the last two remain off.
  for (const Handle<Node>& child : root->Children()) child->SetActive(false);
  const Handle<Node> cell = Find("UnlockItem");
  for (size_t i = 0; i < mergeLst.size(); ++i) {
    Handle<Node> item = i < static_cast<size_t>(root->ChildCount())
                            ? root->Child(static_cast<int>(i))
                            : Instantiate(cell, root);
    item->SetActive(true);
    item->GetOrAdd<MergeGameEntranceUnlockItem>()->SetData(mergeLst[i], level >= unlockLevel);
  }
}

void MergeGameEntranceView::InitUI() {
  // Without a currency row the total is 0, and OnPower then starts the bar empty instead of
  // dividing by it.
  const auto power = Currency_currency::Get(kPower);
  _totalTime = power ? power->RechargeRate : 0;
}

void MergeGameEntranceView::onOpen(const Payload&) {
  OnClick("Close", {this, [this] { CloseView(); }});
  OnClick("Entrance", {this, &MergeGameEntranceView::OnEntranceBtnClicked});
  OnClick("Upgrade", {this, &MergeGameEntranceView::OnUpgradeBtnClick});
  _buildingModel = BuildingUtils::GetModelPosByCid(Board()->MergeGameBuldingCid());
  // Must be set before RefreshContent and ShowUpgradeState, which both read it; without a building
  // it is 0.
  level = _buildingModel ? _buildingModel->level : 0;
  SetContent(Find<Text>("TitalTxt"), Game::Localize("item_name_magicSandbox_1", level));
  RefreshContent();
  GetRemainTime();
  ShowUpgradeState();
  BindEvent(LocalMessageType::Skip, {this, [this] { CloseView(); }});
  BindEvent(protos::Refresh_C::kId, {this, &MergeGameEntranceView::OnPower});
  if (_buildingModel) {
    Find("SkinListViewCallBtn")
        ->GetOrAdd<SkinListViewCallBtn>()
        ->InitCallBtn(SkinUseType::Building, transform, _buildingModel->cid, _buildingModel->sid);
  }
  PointAtUpgradeForTask();
}

void MergeGameEntranceView::ShowUpgradeState() {
  using State = BuildingUpdateUtils::BuildingUpdateState;
  const int cid = Board()->MergeGameBuldingCid();
  // The state is looked up by building id and level in one number: id 305 at level 3 gives 305 *
  // 10 + 3 = 3053.
  const auto verdict = BuildingUpdateUtils::GetBuildingUpdateState(cid * 10 + level);
  const auto upgrade = Find<Button>("Upgrade");
  upgrade->interactable = verdict.state == State::Updata || verdict.state == State::StuffLimit;
  if (const auto label = upgrade->GetNode()->FindDeep<Text>("Text"))
    SetContent(label, verdict.hint);
  Find("UpdateRed")->SetActive(verdict.state == State::Updata);
}

// A task's go-to that asked for the sandbox's upgrade points at the button for a moment.
void MergeGameEntranceView::PointAtUpgradeForTask() {
  const auto tasks = Injected<IMainTaskModule>();
  // On this early return the request stays as it is, so a later opening can still answer it.
  if (Game::Guide()->HasGoingGuide() || !tasks->iSupgrade ||
      tasks->architectureId != Board()->MergeGameBuldingCid()) {
    return;
  }
  ArrowHelper::Handle_To_UI_Only(getName(), kUpgradeArrow,
                                 ArrowSetting::DelayedTimeSetting(kArrowSeconds));
  // The request is used up here; left set, it would bring the arrow back at the next opening.
  tasks->iSupgrade = false;
  tasks->architectureId = -1;
}

// A level's row is used again where one is there; every later level gets a new one.
void MergeGameEntranceView::RefreshContent() {
  const Handle<Node> root = Find("Content");
  for (const Handle<Node>& child : root->Children()) child->SetActive(false);
  // Taken before the loop on purpose. With two old rows and four levels, the third level adds a
  // row while index stays at 2; a live count would then be 3, and the fourth level would overwrite
  // the row just added.
  const size_t count = root->ChildCount();
  size_t index = 0;
  for (const auto& [unlockLevel, rows] : Board()->AllMergeDataWithLvDic()) {
    Handle<MergeGameEntranceItem> item;
    if (index < count) {
      const Handle<Node> child = root->Child(static_cast<int>(index++));
      child->SetActive(true);
      item = child->GetOrAdd<MergeGameEntranceItem>();
    } else {
      item = AddItem<MergeGameEntranceItem>(mergeGameEntranceItemPath, root);
    }
    item->SetData(rows, level);
  }
}

void MergeGameEntranceView::GetRemainTime() {
  SendMsgToServer::SendRefreshAutoIncrement(CurrencyType::Power);
}

// Errors and unsuccessful replies both end in ShowReady, so the player is not held back by a
// countdown that has no length. A successful reply closes the entrance for nextSecond seconds and
// replaces the timer, the bar and the labels together.
void MergeGameEntranceView::OnPower(const EventObject& event) {
  const auto progress = Find<Image>("TimeProgress");
  KillTweens(progress->GetNode());
  const auto& reply = event.Data<NetResponsePackage>();
  if (reply.HasError()) return ShowReady();
  const auto power = reply.GetData<protos::Refresh_S>();
  if (!power) throw std::runtime_error("Response type is not 'Refresh_S'");
  // Replies for other currencies come in under the same message id and must not start this
  // countdown.
  if (power->currencyType != kPower) return;
  if (!power->successful) return ShowReady();
  Find<Button>("Entrance")->SetEnabled(false);
  if (_timer != 0 && Timer::IsTimerOpen(_timer)) Timer::CloseOneTimer(_timer);
  _timer = Timer::OpenOneTimerWithSecond(static_cast<float>(power->nextSecond),
                                         {this, [this](const Payload&) { OnRechargeCallBack(); }});
  // The share of the recharge already behind: with a total of 300 and 120 seconds left, the bar
  // starts at 180 / 300 = 0.6. The cast comes before the division, which would otherwise drop the
  // fraction.
  const float start = power->nextSecond >= 1 && _totalTime > 0
                          ? static_cast<float>(_totalTime - power->nextSecond) / _totalTime
                          : 0;
  progress->SetFillAmount(start);
  // Tied to the bar's node through SetTarget, so that KillTweens on that node can end it when the
  // next reply comes.
  TweenValue(start, 1.f, static_cast<float>(power->nextSecond),
             {this,
              [progress](float fill) {
                if (progress) progress->SetFillAmount(fill);
              }})
      ->SetTarget(progress->GetNode());
  Find("GoTxt")->SetActive(false);
  Find("EndTime")->SetActive(true);
  AddTimerComponent(Find("EndTimeRankTxt"), _timer);
}

// Closing the timer here keeps an older countdown from asking the server again after the button
// has opened; 0 stands for no timer.
void MergeGameEntranceView::ShowReady() {
  if (_timer != 0 && Timer::IsTimerOpen(_timer)) Timer::CloseOneTimer(_timer);
  _timer = 0;
  Find("EndTime")->SetActive(false);
  Find<Image>("TimeProgress")->SetFillAmount(1);
  Find("GoTxt")->SetActive(true);
  Find<Button>("Entrance")->SetEnabled(true);
}

// The end of the countdown does not open the button by itself: the next reply does, or it starts
// another countdown.
void MergeGameEntranceView::OnRechargeCallBack() { GetRemainTime(); }

void MergeGameEntranceView::OnEntranceBtnClicked() {
  PlayNormalUIBtnSound();
  const auto enter = Find<Button>("Entrance");
  // Switched off before the attempt so that a second tap can't start another game. It stays off on
  // success and is given back on failure. This is a separate switch from SetEnabled, which follows
  // the recharge.
  enter->interactable = false;
  if (Board()->TryCreateNewGame()) return;
  Tip::T(Game::LocalizationService()->GetRawString("tilibuzu"));
  enter->interactable = true;
}

void MergeGameEntranceView::OnUpgradeBtnClick() {
  PlayNormalUIBtnSound();
  // Held in a local so that the next view still gets the building whatever closing does to the
  // member.
  const Ref<BuildingModel> building = _buildingModel;
  CloseView();
  OpenView("BuildUp", building);
}

void MergeGameEntranceView::onClose() {
  BasePopup::onClose();
  // A successful start leaves the button off, so it is restored here for the next opening.
  Find<Button>("Entrance")->interactable = true;
}

}  // namespace thornvale
