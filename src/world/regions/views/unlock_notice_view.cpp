/*
 * Tells the player about a locked building with a picture and two texts from its Unlock_Notice
 * row. The row is looked up before the view opens and travels in the payload, so onOpen can read
 * it without a check for null. A tap on the background or on skipToExpButton replaces the notice
 * with the level view.
 */
#include "world/regions/views/unlock_notice_view.h"

#include "tables/Unlock.h"
#include "ui/view_kit.h"
#include "world/regions/unlock_notice.h"

namespace thornvale {
namespace {

constexpr char kPictures[] = "texture/UnlockNoticeBG/";
constexpr char kLevels[] = "LevelShowView";

}  // namespace

bool UnlockNoticeView::OpenUnlockNoticeView(int level, int cid) {
  const Ref<Unlock_Notice> row = Unlock_Notice::Get(cid);
  if (!row) return false;
  OpenView<UnlockNoticeView>(UnlockNoticeData{level, row});
  return true;
}

bool OpenUnlockNotice(int level, int cid) {
  return UnlockNoticeView::OpenUnlockNoticeView(level, cid);
}

void UnlockNoticeView::InitUI() {
  OnClick("skipToExpButton", {this, &UnlockNoticeView::ShowLevels});
  OnClick("Bg", {this, &UnlockNoticeView::ShowLevels});
  OnClick("closeButton", {this, [this] { CloseView(); }});
}

void UnlockNoticeView::onOpen(const Payload& arg) {
  // With a payload of another type nothing is filled in, and the view keeps what it was built
  // with.
  if (!arg.Is<UnlockNoticeData>()) return;
  const UnlockNoticeData data = arg.Get<UnlockNoticeData>();
  LoadSprite(Find<Image>("bgImage"), kPictures + data.localNotice->BgIcon);
  SetContent(Find<Text>("descText"), Game::Localize(data.localNotice->DescTxt));
  SetContent(Find<Text>("tileText"), Game::Localize(data.localNotice->TileTxt, data.lev));
}

void UnlockNoticeView::ShowLevels() {
  CloseView();
  OpenView(kLevels, true);
}

}  // namespace thornvale
