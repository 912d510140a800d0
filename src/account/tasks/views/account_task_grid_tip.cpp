#include "account/tasks/views/account_task_grid_tip.h"

#include <stdexcept>

#include "core/event_system.h"
#include "guide/arrow_helper.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "tables/AccountTask.h"
#include "tasks/main_task_module.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kProgress[] = "<color=#EA650D>{0}/{1}</color>";
// A task of this kind is done through the island's main tasks.
constexpr int kMainTaskOfIsland = 19;
constexpr float kArrowDelay = 4;

// The strip is placed again once the board's host has closed over it.
Task<> PointAtStripTask(int taskId) {
  co_await NextFrame();
  ArrowHelper::Handle_To_UI_Only("MainTaskView", taskId,
                                 ArrowSetting::DelayedTimeSetting(kArrowDelay));
}

}  // namespace

void AccountTaskGridTip::InitUI() {}

void AccountTaskGridTip::onOpen(const Payload& arg) {
  if (!arg.Is<Param>()) throw std::invalid_argument("_object");
  const Param param = arg.Get<Param>();
  gameobject->SetPosition(Vec3(param.position, 0));
  if (param.gridId < 1) return;
  const auto row = AccountTask_Data::Get(param.gridId);
  if (!row) throw std::invalid_argument("id");
  _accountGrid = Injected<IAccountTask>()->GetGrid(param.gridId);
  if (!_accountGrid || _accountGrid->Status() == AccountTaskStatus::Lock)
    throw std::invalid_argument("Status");
  LoadSprite(Find<Image>("Icon"), row->Icon);
  Find<Text>("Title")->SetText(
      Game::Localize(row->Title, Format(kProgress, _accountGrid->Amount(), row->TaskCount)));
  CreateItem(row->Score, AssetsEntry{AssetsType::Currency, 0, 0});
  for (const AssetsEntry& asset : _accountGrid->Assets()) CreateItem(0, asset);
  BindEvent(LocalMessageType::Skip, {this, [this] { CloseView(); }});
  Game::UI()->InjectAutoCloseView(Ref<BaseUIView>(this));
  Find("Jump")->SetActive(IsCanJump());
  if (IsCanJump()) OnClick("Icon", {this, &AccountTaskGridTip::OnFindBtnClicked});
}

// A score keeps the template's icon; without one the item shows the asset.
void AccountTaskGridTip::CreateItem(int score, const AssetsEntry& asset) {
  const Handle<Node> item = AddItem("Prefab/UI/AccountTask/AccountTaskTipItem", Find("ItemRoot"));
  item->SetActive(true);
  const auto count = ViewTools::FindByPath(item, "Count")->Get<Text>();
  if (score < 1) {
    LoadSprite(ViewTools::FindByPath(item, "Icon")->Get<Image>(), asset.type, asset.id);
    count->SetText(std::to_string(asset.count));
  } else {
    count->SetText(std::to_string(score));
  }
  _items.push_back(item);
}

// A task of a kind whose target says where it is done leads there only when it names one.
bool AccountTaskGridTip::IsCanJump() const {
  if (!_accountGrid) return false;
  const auto& row = _accountGrid->Data();
  switch (row->TaskType) {
    case 0:
      return false;
    case 1:
    case 2:
    case 3:
    case 5:
    case 14:
    case 15:
      return row->TaskTarget != 0;
    default:
      return true;
  }
}

void AccountTaskGridTip::OnFindBtnClicked() {
  const auto& row = _accountGrid->Data();
  if (row->TaskType == kMainTaskOfIsland &&
      Injected<IInstanceDataModule>()->GetCurrentInstanceId() == row->TaskTarget) {
    PointAtMainTask();
    return;
  }
  EventSystem::Instance().Dispatch(LocalMessageType::CloseOperatingCenter);
  Skip::ByTask(row);
  CloseView();
}

// With no main task running there is nothing to point at, and the tip stays.
void AccountTaskGridTip::PointAtMainTask() {
  const auto group = Injected<IMainTaskModule>()->GetWipMainTaskGroup();
  if (group.empty()) return;
  EventSystem::Instance().Dispatch(LocalMessageType::CloseOperatingCenter);
  PointAtStripTask(group.front()->Id());
  CloseView();
}

void AccountTaskGridTip::onClose() {
  BaseBlocker::onClose();
  if (const auto icon = Find<Button>("Icon")) icon->onClick.RemoveAll(Owner(this));
  ClearItem();
  _items.clear();
  _accountGrid = nullptr;
}

}  // namespace thornvale
