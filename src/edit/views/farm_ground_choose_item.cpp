/*
 * Runs one selectable cell of the ground tool, either a list entry with an icon or the plain
 * toggle that takes roads away. A tap flips the cell, shows or hides its background and calls the
 * matching callback; when it turns on, the cell also reports to the parent dialog, which unselects
 * the one before. Init builds on InitNoIcon and adds the picture.
 */
#include "edit/views/farm_ground_choose_item.h"

#include "edit/views/dialog_edit.h"
#include "engine/base/parse.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "tables/Ground.h"
#include "util/sprite_loading.h"
#include "util/text_extensions.h"

namespace thornvale {
namespace {

// Numbered region icons share one picture and show their number.
constexpr char kNumbered[] = "area_grid_";
constexpr char kNumberedPicture[] = "area_grid_common";
constexpr int kHighestNumber = 999;

// Takes out every occurrence of the marker: "area_grid_12" becomes "12".
std::string WithoutNumbering(std::string icon) {
  for (size_t at = icon.find(kNumbered); at != std::string::npos; at = icon.find(kNumbered))
    icon.erase(at, sizeof(kNumbered) - 1);
  return icon;
}

}  // namespace

// Starts the cell unselected without calling either callback. The path is ignored, and a cell
// without a "bg" node works but shows no highlight.
void FarmGroundChooseItem::InitNoIcon(const std::string&, Callback<> selectCb,
                                      Callback<> unSelectCb) {
  selectFlag = false;
  _clickEvent = std::move(selectCb);
  _unSelectEvent = std::move(unSelectCb);
  bg = Find("bg");
  if (bg) bg->SetActive(false);
  const Handle<Node> btn = Find("btn");
  btn->GetOrAdd<Button>();
  OnClick("btn", {this, &FarmGroundChooseItem::Toggle});
}

void FarmGroundChooseItem::Init(const std::string& imgPath, const Ref<Ground_tile>& data,
                                Callback<> selectCb, Callback<> unSelectCb) {
  InitNoIcon(imgPath, std::move(selectCb), std::move(unSelectCb));
  GetNode()->SetLocalScale({1, 1, 1});
  ShowIcon(imgPath, *data);
}

void FarmGroundChooseItem::ShowIcon(const std::string& imgPath, const Ground_tile& data) {
  const bool numbered = ValidatePcbaSerialNumber(data.Icon);
  const Handle<Node> number = Find("TextID");
  if (number) number->SetActive(numbered);
  std::string picture = data.Icon;
  if (numbered) {
    const std::string rest = WithoutNumbering(data.Icon);
    SetContent(number->Get<Text>(), rest);
    // "area_grid_12" gives 12 and the shared picture. Text that does not parse counts as 0 and,
    // like 1000, falls outside the range, so the icon's own picture is loaded.
    const int n = engine::TryParseInt(rest).value_or(0);
    if (n >= 1 && n <= kHighestNumber) picture = kNumberedPicture;
  }
  Find<Image>("icon")->color.a = 1;
  LoadSprite(Find<Image>("icon"), imgPath + picture);
}

void FarmGroundChooseItem::Toggle() {
  selectFlag = !selectFlag;
  if (bg) bg->SetActive(selectFlag);
  if (!selectFlag) {
    if (_unSelectEvent) _unSelectEvent();
    return;
  }
  // The callback runs before the dialog hears of the selection, so during it the dialog still
  // holds the previous cell.
  if (_clickEvent) _clickEvent();
  if (const auto dialog = GetParent<dialog_edit>()) dialog->OnSelectGroundItem(this);
}

// Switches the cell off without calling _unSelectEvent, for callers that set the mode themselves.
void FarmGroundChooseItem::UnSelect() {
  selectFlag = false;
  if (bg) bg->SetActive(false);
}

bool FarmGroundChooseItem::ValidatePcbaSerialNumber(const std::string& text) {
  return text.find(kNumbered) != std::string::npos;
}

}  // namespace thornvale
