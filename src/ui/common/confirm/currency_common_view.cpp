#include "ui/common/confirm/currency_common_view.h"

#include "ui/view_kit.h"
#include "util/ui_util.h"

namespace thornvale {

void CurrencyCommonView::InitUI() {
  OnClick("closeButton", {this, [this] { CloseView(); }});
  OnClick("Mask", {this, [this] { CloseView(); }});
}

void CurrencyCommonView::onOpen(const Payload&) {
  Game::UI()->InjectAutoCloseView(Ref<BaseUIView>(this));
}

void CurrencyCommonView::SetData(const CurrencyCommonViewData& data) {
  _closeAction = data.closeAction;
  Find<Text>("titleText")->SetText(data.title);
  // A panel without a title shows no empty board for it.
  Find("titleText")->Parent()->SetActive(!data.title.empty());
  Find<Text>("Des")->SetText(data.desc);
  Find("Des")->SetActive(!data.desc.empty());
  const Handle<Node> content = Find("itemContent");
  UIUtil::ClearAllChild(content);
  for (const CurrencyCommonItemData& way : data.itemList) {
    UIUtil::InstantiateByPath("Prefab/UI/_Common/Tips/CurrencyCommonItem", content)
        ->GetOrAdd<CurrencyCommonView_ItemScript>()
        ->SetData(way);
  }
}

void CurrencyCommonView::onClose() {
  BaseBlocker::onClose();
  UIUtil::ClearAllChild(Find("itemContent"));
  std::exchange(_closeAction, {})();
}

// One go button carries the caption, the icon, or both side by side: a second button that only
// pairs a caption with an icon would look and act the same, so the entry has just the one.
void CurrencyCommonView_ItemScript::SetData(const CurrencyCommonItemData& itemdata) {
  LoadSprite(Find<Image>("iconImage"), itemdata.iconPath);
  Find<Text>("descText")->SetText(itemdata.desc);
  Find("goBtnIcon")->SetActive(!itemdata.goBtnIconPath.empty());
  LoadSprite(Find<Image>("goBtnIcon"), itemdata.goBtnIconPath);
  Find("cofirmBtnText")->SetActive(!itemdata.goBtnDesc.empty());
  Find<Text>("cofirmBtnText")->SetText(itemdata.goBtnDesc);
  LoadSprite(Find<Image>("confirmButton"), itemdata.ConfirmButtonIconPath);

  const Callback<> go = {this, [this, callback = itemdata.btncallback] {
                           callback(Find("confirmButton")->Position());
                         }};
  OnClick("iconImage", go);
  OnClick("confirmButton", go);
}

}  // namespace thornvale
