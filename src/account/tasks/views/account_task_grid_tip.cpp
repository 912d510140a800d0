#include "account/tasks/views/account_task_grid_tip.h"

#include <stdexcept>

#include "core/event_system.h"
#include "navigation/skip.h"
#include "tables/AccountTask.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kProgress[] = "<color=#EA650D>{0}/{1}</color>";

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
  CreateItem(AssetsEntry{AssetsType::Currency, 0, 0}, std::to_string(row->Score));
  for (const AssetsEntry& asset : _accountGrid->Assets()) {
    CreateItem(asset, std::to_string(asset.count));
  }
  BindEvent(LocalMessageType::Skip, {this, [this] { CloseView(); }});
  Game::UI()->InjectAutoCloseView(Ref<BaseUIView>(this));
  Find("Jump")->SetActive(IsCanJump());
  if (IsCanJump()) OnClick("Icon", {this, &AccountTaskGridTip::OnFindBtnClicked});
}

void AccountTaskGridTip::CreateItem(const AssetsEntry& asset, const std::string& text) {
  const Handle<Node> item = AddItem("Prefab/UI/AccountTask/AccountTaskTipItem", Find("ItemRoot"));
  item->SetActive(true);
  if (asset.type != AssetsType::Currency || asset.id != 0)
    LoadSprite(ViewTools::FindByPath(item, "Icon")->Get<Image>(), asset.type, asset.id);
  ViewTools::FindByPath(item, "Count")->Get<Text>()->SetText(text);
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
  EventSystem::Instance().Dispatch(LocalMessageType::CloseOperatingCenter);
  Skip::ByTask(_accountGrid->Data());
  CloseView();
}

void AccountTaskGridTip::onClose() {
  BaseBlocker::onClose();
  ClearItem();
  _items.clear();
  _accountGrid = nullptr;
}

}  // namespace thornvale
