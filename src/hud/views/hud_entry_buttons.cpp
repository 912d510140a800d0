// The plain entry buttons of the strip's column, which show while their activities run, and the
// level gift, which advertises the reward of the next level.
#include "activities/battle_pass/battle_pass_data_module.h"
#include "activities/deza/deza_activity_module.h"
#include "activities/limit_time_activity.h"
#include "activities/lottery/lottery_ticket_data.h"
#include "activities/operating/rebate_data_module.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ActivityDeZa.h"
#include "tables/AgeLevelUp.h"
#include "tables/Item.h"
#include "tables/OperatingCenter.h"
#include "tasks/era_upgrade_module.h"
#include "tasks/main_task_module.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/fly_reward_view.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/assets_entry.h"
#include "util/sprite_loading.h"
#include "util/text_extensions.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr char kActivityCenter[] = "ActivityCenterView";
constexpr char kBattlePassView[] = "BattlePassView";
constexpr char kLevelGiftShown[] = "UI_Show_Level_Gift";
constexpr char kTurnTableSid[] = "24";
constexpr char kTurnTable42Sid[] = "42";
constexpr Color kLevelGiftOutline = Color::FromBytes(82, 42, 0);
constexpr char kColumn[] = "DuplicateActivityContent";
constexpr int kRebateScoreItem = 52047999;
constexpr Vec2 kRebateFlightFrame{25, 45};
constexpr float kRebateFlightLeft = 2;
constexpr char kDezaTip[] = "TipCommon_2";
constexpr char kDezaTipRoot[] = "TipCommon_2_Ani";
constexpr float kDezaTipSeconds = 3;
constexpr float kDezaTipGap = 0.5f;
constexpr float kDezaScoreDelay = 1;

void PauseEraViews(bool pause) { Injected<IEraUpgradeModule>()->SetPauseShowUI(pause); }

bool GuideRuns() { return Game::Guide()->HasGoingGuide(); }
RedManager& Reds() { return RedManager::Instance(); }

int PlayerLevel() {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  return user ? user->Level : 0;
}

// An activity of the center runs and the player may take part.
bool AnyCenterActivityRuns() {
  const auto activities = Injected<ILimitTimeActivityImp>()->GetActivityInfoList();
  return std::ranges::any_of(activities, [](const Ref<ActivityInfo>& activity) {
    return activity->GetActivityState() == ActivityState::Starting &&
           activity->ObjState() == UnlockConst::Status::Unlock;
  });
}

std::optional<RebateDataModule::Config> RunningRebate() {
  const auto rebate = Injected<RebateDataModule>();
  const auto config = rebate->ConfigData();
  if (!config) return {};
  const auto row = OperatingCenter_Data::Get(config->ActivityType);
  return rebate->IsOpen(row ? row->Params : 0) ? config : std::nullopt;
}

bool TurnTable42Runs() {
  return Injected<ILimitTimeActivityImp>()->GetActivityState(ActivityType::TurnTable42) !=
         ActivityState::Close;
}

bool LotteryRuns() { return Injected<ILotteryTicketDataImpl>()->IsRunning(0); }

bool DezaRuns() { return Injected<DeZaActivityModule>()->IsOpen(-1); }

constinit RunLocal<HudGiftAndActivityView::TurnTableWheel> s_turnTable;

bool TurnTableRuns() { return s_turnTable->runs && s_turnTable->runs(); }

std::vector<int (*)()>& WheelOfferReds() {
  static std::vector<int (*)()> counts;
  return counts;
}

// Both wheels count the offers on the wheel first, then a turn the player can pay for.
int TurnTableRed(const std::string&) {
  for (const auto count : WheelOfferReds()) {
    if (count() >= 1) return 1;
  }
  return s_turnTable->hasTurn && s_turnTable->hasTurn() ? 1 : 0;
}

int RebateRed(const std::string&) { return Injected<RebateDataModule>()->GetRed(""); }
int DezaRed(const std::string&) {
  return DezaRuns() && Injected<DeZaActivityModule>()->GetRed() > 0 ? 1 : 0;
}
int BattlePassRed(const std::string&) { return Injected<BattlePassDataModule>()->GetRed(); }
int LotteryRed(const std::string&) {
  return LotteryRuns() && Injected<ILotteryTicketDataImpl>()->GetRed("", 0) > 0 ? 1 : 0;
}

// Shows the countdown of that timer on the button's "Text"; nothing for no timer.
void CountDown(const Handle<Node>& button, int timerId) {
  const Handle<Node> text = button ? button->Find("Text") : nullptr;
  if (text && timerId > 0) AddTimerComponent(text, timerId);
}

int RegistryTimer(ActivityType type) {
  return Injected<ILimitTimeActivityImp>()->ActivityTimeID(type, 0);
}

void LoadIcon(const Handle<Node>& button, const char* child, const std::string& icon) {
  const Handle<Node> node = button && !icon.empty() ? button->Find(child) : nullptr;
  if (const auto image = node ? node->Get<Image>() : nullptr) LoadSprite(image, icon);
}

}  // namespace

// The red paths of the entries, with their counts and the sid each registers under.
struct HudGiftAndActivityView::EntryRed {
  const char* path;
  const char* sid;
  RedManager::RedNum count;
  const char* button;
  void (HudGiftAndActivityView::*update)();
  bool updateFirst;
};

const std::vector<HudGiftAndActivityView::EntryRed>& HudGiftAndActivityView::EntryReds() {
  static const std::vector<EntryRed> reds = {
      {RedConst::Main_Ui_Rebate_Center, RedManager::kNoSid, &RebateRed, "shuiguanBtn",
       &HudGiftAndActivityView::UpdateRebate, true},
      {RedConst::Main_Ui_BattlePass_Center, RedManager::kNoSid, &BattlePassRed, "battlePassBtn",
       &HudGiftAndActivityView::UpdateBattlePass, true},
      {RedConst::Main_Ui_TurnTable_Center, kTurnTableSid, &TurnTableRed, "turnTableBtn",
       &HudGiftAndActivityView::UpdateTurnTable, true},
      {RedConst::Main_Ui_TurnTable42_Center, kTurnTable42Sid, &TurnTableRed, "turnTableBtn42",
       &HudGiftAndActivityView::UpdateTurnTable42, true},
      {RedConst::Main_Ui_LotteryTicket_Center, RedManager::kNoSid, &LotteryRed, "LotteryTicketBtn",
       &HudGiftAndActivityView::UpdateLotteryTicket, false},
      {RedConst::Main_Ui_DezaActivity_Center, RedManager::kNoSid, &DezaRed, "DezaActivityBtn",
       &HudGiftAndActivityView::UpdateDezaActivity, false},
  };
  return reds;
}

void HudGiftAndActivityView::AddWheelOfferRed(int (*count)()) { WheelOfferReds().push_back(count); }

void HudGiftAndActivityView::SetTurnTableWheel(TurnTableWheel wheel) { *s_turnTable = wheel; }

void HudGiftAndActivityView::BindEntryButtons() {
  _activityCenterBtn = Find<Button>("ActivityCenterBtn");
  SetOnClick(_activityCenterBtn, {this, [] {
                                    PlayNormalUIBtnSound();
                                    OpenView(kActivityCenter);
                                  }});
  SetEntryClick("shuiguanBtn", [] {
    if (!GuideRuns()) Injected<RebateDataModule>()->OpenView(false, {});
  });
  SetEntryClick("battlePassBtn", [] {
    if (!GuideRuns()) OpenView(kBattlePassView);
  });
  AddEntryClick("turnTableBtn", [] {
    if (s_turnTable->open) s_turnTable->open();
  });
  AddEntryClick("turnTableBtn42", [] { OpenView("TurnTableView42"); });
  AddEntryClick("LotteryTicketBtn", [] {
    if (Injected<ILotteryTicketDataImpl>()->GetTicketBean(0)) OpenView("LotteryTicketView");
  });
  AddEntryClick("DezaActivityBtn", [] {
    if (DezaRuns()) OpenView("DeZaActivityView");
  });
  if (const auto levelGift = Find<Button>("levelgift")) {
    SetOnClick(levelGift, {this, &HudGiftAndActivityView::OnLevelGiftClick});
  }
}

// The rebate and the battle pass replace what the template put on their buttons.
void HudGiftAndActivityView::SetEntryClick(const char* name, void (*open)()) {
  if (const auto button = Find<Button>(name)) SetOnClick(button, {this, open});
}

void HudGiftAndActivityView::AddEntryClick(const char* name, void (*open)()) {
  if (const auto button = Find<Button>(name)) button->onClick.Add({this, open});
}

void HudGiftAndActivityView::UnbindEntryButtons() {
  SetOnClick(_activityCenterBtn, {});
  for (const EntryRed& red : EntryReds()) {
    if (const auto button = Find<Button>(red.button)) SetOnClick(button, {});
  }
  if (const auto levelGift = Find<Button>("levelgift")) SetOnClick(levelGift, {});
}

void HudGiftAndActivityView::RegisterEntryReds() {
  for (const EntryRed& red : EntryReds()) {
    Reds().RegisterRedType(red.path, red.count, red.sid);
    Reds().SetRedCallBack(red.path,
                          {this,
                           [this, &red](const RedNode& node) {
                             if (red.updateFirst) (this->*red.update)();
                             OnEntryRed(red, node);
                             if (!red.updateFirst) (this->*red.update)();
                           }},
                          red.sid);
  }
}

void HudGiftAndActivityView::OnEntryRed(const EntryRed& red, const RedNode& node) {
  const Handle<Node> button = Find(red.button);
  const Handle<Node> root = button ? button->Find("RedRoot") : nullptr;
  if (root) RedUtil::SetRedNum(root, node.pointNum, 0, 0, 1, true);
  if (red.update == &HudGiftAndActivityView::UpdateBattlePass) {
    CountDown(button, RegistryTimer(ActivityType::BattlePass));
  }
}

void HudGiftAndActivityView::UnregisterEntryReds() {
  for (const EntryRed& red : EntryReds()) {
    Reds().RemoveCallBack(red.path, red.sid);
    Reds().UnRegister(red.path, red.sid);
  }
}

// The wheels' and the pass's buttons follow their activities through the registry.
std::vector<HudGiftAndActivityView::EntryActivity> HudGiftAndActivityView::EntryActivities() {
  return {{ActivityType::TurnTable,
           Find("turnTableBtn"),
           {this, &HudGiftAndActivityView::OnTurnTableState}},
          {ActivityType::TurnTable42,
           Find("turnTableBtn42"),
           {this, &HudGiftAndActivityView::OnTurnTable42State}},
          {ActivityType::BattlePass,
           Find("battlePassBtn"),
           {this, &HudGiftAndActivityView::OnBattlePassState}}};
}

void HudGiftAndActivityView::RegisterEntryActivities() {
  for (const auto& [type, node, callback] : EntryActivities()) {
    Injected<ILimitTimeActivityImp>()->RegistActivity(type, node, callback);
  }
}

void HudGiftAndActivityView::UnregisterEntryActivities() {
  for (const auto& [type, node, callback] : EntryActivities()) {
    Injected<ILimitTimeActivityImp>()->UnRegisterActivity(type, node, callback);
  }
}

void HudGiftAndActivityView::OnTurnTableState(ActivityState) { UpdateTurnTable(); }
void HudGiftAndActivityView::OnTurnTable42State(ActivityState) { UpdateTurnTable42(); }
void HudGiftAndActivityView::OnBattlePassState(ActivityState) { UpdateBattlePass(); }

bool HudGiftAndActivityView::IsEntryOpen() const {
  return RunningRebate() || Injected<BattlePassDataModule>()->IsOpen(26) || TurnTableRuns() ||
         TurnTable42Runs() || LotteryRuns() || DezaRuns();
}

void HudGiftAndActivityView::UpdateEntryButtons() {
  if (_activityCenterBtn) SelfSetActive(_activityCenterBtn->GetNode(), AnyCenterActivityRuns());
  for (const EntryRed& red : EntryReds()) (this->*red.update)();
}

// Shows the button exactly while it is open; false when it is closed.
bool HudGiftAndActivityView::ShowEntry(const char* name, bool open) {
  SelfSetActive(Find(name), open);
  return open;
}

void HudGiftAndActivityView::UpdateRebate() {
  const auto config = RunningRebate();
  if (!ShowEntry("shuiguanBtn", config.has_value())) {
    Injected<RebateDataModule>()->CloseView();
    return;
  }
  const Handle<Node> button = Find("shuiguanBtn");
  LoadIcon(button, "TemplateActivityIcon", config->enterIcon);
  CountDown(button, RegistryTimer(static_cast<ActivityType>(config->ActivityType)));
}

void HudGiftAndActivityView::UpdateBattlePass() {
  const auto pass = Injected<BattlePassDataModule>();
  if (!ShowEntry("battlePassBtn", pass->IsOpen(26))) {
    if (Game::UI()->IsOpened(kBattlePassView)) CloseView(kBattlePassView);
    return;
  }
  LoadIcon(Find("battlePassBtn"), "activityIcon", pass->CurrentIcon());
}

void HudGiftAndActivityView::UpdateTurnTable() {
  if (ShowEntry("turnTableBtn", TurnTableRuns())) {
    CountDown(Find("turnTableBtn"), RegistryTimer(ActivityType::TurnTable));
  }
}

void HudGiftAndActivityView::UpdateTurnTable42() {
  if (ShowEntry("turnTableBtn42", TurnTable42Runs())) {
    CountDown(Find("turnTableBtn42"), RegistryTimer(ActivityType::TurnTable42));
  }
}

void HudGiftAndActivityView::UpdateLotteryTicket() {
  if (!ShowEntry("LotteryTicketBtn", LotteryRuns())) return;
  const Handle<Node> button = Find("LotteryTicketBtn");
  LoadIcon(button, "ActivityIcon", Injected<ILotteryTicketDataImpl>()->EnterIcon(0));
  if (const auto activity =
          Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::LotteryTicket, 0)) {
    CountDown(button, activity->ActivityData().timerID);
  }
}

// Each task that the player advances shows beside the Deza entry for a few seconds, one after
// another; a finished one flies the score that it gained.
void HudGiftAndActivityView::DezaOpenTips() {
  if (!DezaRuns()) return;
  const auto deza = Injected<DeZaActivityModule>();
  const Handle<Node> tip = Find(kDezaTip);
  if (deza->dezaTaskShowTipQueue.empty() || !tip || tip->ActiveSelf()) return;
  const DezaTaskBeanQueue entry = deza->dezaTaskShowTipQueue.front();
  deza->dezaTaskShowTipQueue.pop_front();
  try {
    ShowDezaTip(tip, entry);
  } catch (const std::exception& e) {
    Log::Warning(Format("{0}.DezaOpenTips() e={1}", getName(), e.what()));
  }
  RemoveOneTimer(std::exchange(dezaTimerId, 0));
  dezaTimerId =
      RegTimerOneWithSecond(kDezaTipSeconds, {this, [this](const Payload&) { EndDezaTip(); }});
}

void HudGiftAndActivityView::ShowDezaTip(const Handle<Node>& tip, const DezaTaskBeanQueue& entry) {
  tip->SetActive(false);
  const Handle<Node> button = Find("DezaActivityBtn");
  if (const Handle<Node> column = Find(kColumn); button && column) {
    button->SetParent(column);
    button->SetAsFirstSibling();
    column->SetLocalPosition({0, 0, 0});
  }
  const auto& task = entry.dezaTaskBean;
  if (!task) return;
  const bool done = task->curNum >= task->needNum;
  if (button) SelfSetActive(button->Find("nodeEffect2"), done);
  const auto row = ActivityDeZa_Data::Get(task->taskId);
  if (!row) return;
  tip->SetActive(true);
  if (const Handle<Node> root = tip->Find(kDezaTipRoot)) {
    if (const auto animator = root->Get<Animator>()) {
      animator->Play(done ? "TipCommon_finish" : "TipCommon_new");
    }
  }
  FillDezaTip(tip, *row, *task);
  if (entry.flyNum > 0 && entry.itemConfig) {
    const int id = entry.itemConfig->id;
    const int count = entry.flyNum;
    DelayedCall(kDezaScoreDelay, {this, [id, count] {
                                    DropSetting drop(AssetsType::PetSanctuaryScore, id, count);
                                    drop.jumpDirection = TipDirection::Left;
                                    DropHelper::Drop(drop, {});
                                  }});
  }
}

void HudGiftAndActivityView::FillDezaTip(const Handle<Node>& tip, const ActivityDeZa_Data& row,
                                         const protos::DezaTaskBean& task) {
  const std::string bg = std::string(kDezaTipRoot) + "/Bg3/";
  if (const Handle<Node> icon = tip->Find(bg + "Image/taskIcon")) {
    LoadSprite(icon->Get<Image>(), row.TsakIcon);
  }
  if (const Handle<Node> title = tip->Find(bg + "TitleRoot/Title")) {
    SetContent(title->Get<Text>(), Game::Localize(row.TaskTxT, task.needNum));
  }
  const Handle<Node> items = tip->Find(bg + "DescRoot/itemRoot");
  if (!items) return;
  const std::vector<Handle<Node>> cells = items->Children();
  for (const Handle<Node>& cell : cells) cell->SetActive(false);
  const auto deza = Injected<DeZaActivityModule>();
  const auto config = deza->dezaData ? ActivityDeZa_Config::Get(deza->dezaData->groupId) : nullptr;
  if (!config) return;
  const std::vector<AssetsEntry> rewards = deza->GetCurDezaDataReward(row, *config);
  for (size_t i = 0; i < rewards.size() && i < cells.size(); ++i) {
    const AssetsEntry& reward = rewards[i];
    cells[i]->SetActive(true);
    const bool empty = reward.type == AssetsType::Currency && reward.id == 0 && reward.count == 0;
    if (const Handle<Node> icon = cells[i]->Find("iconImage"); icon && !empty) {
      LoadSprite(icon->Get<Image>(), UIUtil::GetItemIcon(reward));
    }
    if (const Handle<Node> count = cells[i]->Find("numText")) {
      SetContent(count->Get<Text>(), std::to_string(reward.count));
    }
  }
}

void HudGiftAndActivityView::EndDezaTip() {
  dezaTimerId = 0;
  if (const Handle<Node> button = Find("DezaActivityBtn")) {
    SelfSetActive(button->Find("nodeEffect2"), false);
  }
  SelfSetActive(Find(kDezaTip), false);
  if (Injected<DeZaActivityModule>()->dezaTaskShowTipQueue.empty()) return;
  DelayedCall(kDezaTipGap, {this, &HudGiftAndActivityView::DezaOpenTips});
}

void HudGiftAndActivityView::UpdateDezaActivity() {
  if (!ShowEntry("DezaActivityBtn", DezaRuns())) return;
  DezaOpenTips();
  const auto deza = Injected<DeZaActivityModule>();
  const Handle<Node> button = Find("DezaActivityBtn");
  LoadIcon(button, "ActivityIcon", deza->EnterIcon());
  CountDown(button, deza->endTimerid);
}

// Before the sequence has played the template's text stays at level 2; after it, or from level 3
// on, it names the next level.
void HudGiftAndActivityView::ShowLevelGiftCondition() {
  const Handle<Node> timer = _levelGift ? _levelGift->Find("TimerText") : nullptr;
  const auto text = timer ? timer->Get<Text>() : nullptr;
  if (!text) return;
  const bool shown = Game::Storage()->UserLoad<bool>(kLevelGiftShown, false);
  const int next = PlayerLevel() + 1;
  if (!shown && next == 3) return;
  text->SetText("<size=25>" + Game::Localize("dengjilibao_rukou_btn", next) + "</size>");
  text->color = kWhite;
  text->outlineColor = kLevelGiftOutline;
  timer->SetActive(true);
}

void HudGiftAndActivityView::OnLevelGiftClick() {
  if (GuideRuns()) {
    Tip::T(Game::Localize("TaskCompleteTip"));
    return;
  }
  const auto row = AgeLevelUp_Data::Get(PlayerLevel());
  if (!row || !row->LevelReward.empty()) OpenView("LevelGiftPreview");
}

void HudGiftAndActivityView::OnEntryEvent(const EventObject& event) {
  using enum LocalMessageType;
  switch (event.Type()) {
    case ACTIVITY_BattlePass_REMOVE:
      UpdateBattlePass();
      break;
    case ACTIVITY_TurnTable_REMOVE:
      UpdateTurnTable();
      break;
    case ACTIVITY_LotteryTicket_REMOVE:
      UpdateLotteryTicket();
      break;
    case ACTIVITY_Deza_REMOVE:
    case DezaDataInit:
    case DezaDataEnd:
      UpdateDezaActivity();
      break;
    case DezaDataRefresh:
      DezaOpenTips();
      break;
    case ShuiGuan_FlyRebateScore:
      ShuiGuanFlyRebateScore(event.Data<int>());
      break;
    case PlayLevelGiftUnlockAni:
      PlayLevelGiftUnlock();
      break;
    default:
      break;
  }
}

// The score flies from just left of the rebate button, brought to the top of the column, to it.
void HudGiftAndActivityView::ShuiGuanFlyRebateScore(int itemCound) {
  const Handle<Node> button = Find("shuiguanBtn");
  const Handle<Node> column = Find(kColumn);
  if (!button || !column) return;
  button->SetParent(column);
  button->SetAsFirstSibling();
  DelayedCall(1, {this, [this, itemCound] {
                    const Handle<Node> target = Find("shuiguanBtn");
                    if (!target) return;
                    const Vec3 at = target->Position();
                    DropSetting drop(AssetsType::PetSanctuaryScore, kRebateScoreItem, itemCound);
                    drop.From(Vec2(UIUtil::CheckPos(at - Vec3(kRebateFlightLeft, 0, 0),
                                                    kRebateFlightFrame)),
                              PosType::Screen);
                    drop.flyEndPos = Vec2(at);
                    drop.jumpDirection = TipDirection::Up;
                    DropHelper::Drop(drop, {});
                  }});
}

// The lock falls away, the text comes back naming the next level, and the reward flies out.
void HudGiftAndActivityView::PlayLevelGiftUnlock() {
  PauseEraViews(true);
  const bool shown = Game::Storage()->UserLoad<bool>(kLevelGiftShown, false);
  if (shown) {
    DelayedCall(1, {this, &HudGiftAndActivityView::OpenLevelGiftReward});
    return;
  }
  Game::Storage()->UserSave(kLevelGiftShown, true);
  DelayedCall(1, {this, [this] {
                    if (const auto animator = _levelGift ? _levelGift->Get<Animator>() : nullptr) {
                      animator->Play("levelgift");
                    }
                  }});
  DelayedCall(2.25f, {this, [this] { ShowLevelGiftParts(false); }});
  DelayedCall(3.75f, {this, [this] {
                        ShowLevelGiftCondition();
                        ShowLevelGiftParts(true);
                      }});
  DelayedCall(1.5f, {this, &HudGiftAndActivityView::OpenLevelGiftReward});
}

void HudGiftAndActivityView::ShowLevelGiftParts(bool show) {
  if (!_levelGift) return;
  SelfSetActive(_levelGift->Find("icon_dark"), show);
  SelfSetActive(_levelGift->Find("TimerText"), show);
  if (!show) SelfSetActive(_levelGift->Find("lock"), false);
}

void HudGiftAndActivityView::OpenLevelGiftReward() {
  if (GuideRuns()) {
    PauseEraViews(false);
    return;
  }
  const auto row = AgeLevelUp_Data::Get(PlayerLevel() - 1);
  if (row && row->LevelReward.empty()) {
    PauseEraViews(false);
    Injected<IMainTaskModule>()->PlayMFrontDialogQueue();
    return;
  }
  const Handle<Node> bright = _levelGift ? _levelGift->Find("icon_bright") : nullptr;
  const auto image = bright ? bright->Get<Image>() : nullptr;
  const Vec3 start =
      _levelGift ? Vec3(UIUtil::WorldPos2CanvasPosWithCamera(_levelGift->Position()), 0) : Vec3(0);
  OpenView("FlyRewardView", FlyRewardViewData(image ? image->sprite : nullptr, start,
                                              FlyRewardViewData::EffectType::ShowType,
                                              {this, [] { OpenView("LevelGiftView"); }}));
}

}  // namespace thornvale
