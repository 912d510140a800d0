/*
 * Sets up the skin button for one building, shows it if the module lists a key for that building,
 * and lights its red dot. A tap first closes the popup that carries the button, then hands over to
 * the module's camera move.
 */
#include "buildings/skins/skin_list_view_call_btn.h"

#include "buildings/red/red_manager.h"
#include "buildings/skins/building_skin_module.h"
#include "core/game.h"
#include "engine/base/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "tables/SkinBuilding.h"
#include "ui/ui_service.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

constexpr int kBigShipBuilding = 823101;

// A view's root is named after its key.
void CloseViewOf(const Handle<Node>& root) {
  if (!root) return;
  const std::string key = Replace(root->name, "(Clone)", "");
  // The view is closed only if the one open under this key is this very node, so another view of
  // the same name stays open.
  if (Game::UI()->GetOpenedView(key) == root) Game::UI()->CloseView(key);
}

}  // namespace

void SkinListViewCallBtn::InitCallBtn(SkinUseType value, Handle<Node> basefrom, int buildId,
                                      const std::string& sid) {
  _skinUserType = value;
  _baseFrom = std::move(basefrom);
  _sid = sid;
  _buildId = buildId;
  const auto button = GetNode()->Get<Button>();
  // The button can be set up again for another building; without the clear, one tap would run the
  // handler twice.
  button->onClick.Clear();
  button->onClick.Add({this, &SkinListViewCallBtn::OnBtnSkin});
  OnChenckSkinReddot();
  // Hidden until a key such as "823101_1" is found to contain the building's id.
  GetNode()->SetActive(false);
  for (const std::string& key : Injected<BuildingSkinModule>()->AllSkinBuildingId()) {
    if (!Contains(key, std::to_string(buildId))) continue;
    GetNode()->SetActive(true);
    UnlockUtil::BindUnlockNode(UnlockConst::UnlockID::SkinFunc, GetNode(), {}, {}, true);
  }
}

void SkinListViewCallBtn::OnChenckSkinReddot() {
  std::vector<int> skins;
  for (const auto& skin : SkinBuilding_Skin::All()) {
    if (skin->BuildingID == _buildId && skin->UseType == static_cast<int>(_skinUserType))
      skins.push_back(skin->ID);
  }
  if (const auto dot = GetNode()->FindDeep<Image>("Reddot"))
    dot->SetEnabled(RedManager::Instance().HasSkinRed(skins) > 0);
}

void SkinListViewCallBtn::OnBtnSkin() {
  // The popup goes first, so it does not cover the building or the chooser that opens after the
  // camera move.
  CloseViewOf(_baseFrom);
  const Injected<BuildingSkinModule> skins;
  // The big ship is found by its fixed building id, not by _buildId, and uses slot 1. The -1 means
  // that no shop tab reopens when the chooser closes.
  if (_skinUserType == SkinUseType::BigShip)
    return skins->CameraToSkinBuilding(kBigShipBuilding, _sid, SkinUseType::BigShip, 0, -1, {}, {},
                                       1);
  skins->CameraToSkinBuilding(_buildId, _sid, SkinUseType::Building);
}

}  // namespace thornvale
