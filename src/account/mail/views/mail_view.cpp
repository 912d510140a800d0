/*
 * Shows the mailbox as a list of rows beside the details of one chosen mail, and sends the
 * player's reading, claiming and deleting to the server. `selectSid` ties the two halves together:
 * a tapped row passes its sid to RefreshMailInfo, which fills the details and then marks the rows
 * anew. Requests change no mail here; the server's update changes the mailbox, whose events lead
 * back to OnUpdated, OnNew and OnDeleted for redrawing. `_MailDataList` holds the order on screen,
 * while single mails are looked up in the mailbox by sid.
 */
#include "account/mail/views/mail_view.h"

#include <algorithm>

#include "account/settings/settings_page.h"
#include "buildings/building_picture.h"
#include "config/tile_cfg.h"
#include "core/log.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/widgets/scroll_view.h"
#include "launch/web_site.h"
#include "net/net_manager.h"
#include "protos/mail.h"
#include "services/localization/localization_service.h"
#include "tables/AccountHeadIcon.h"
#include "tables/Ground.h"
#include "tables/ItemsSpecial.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "MailView";
constexpr char kSettings[] = "SettingToggleView";
constexpr char kRowPath[] = "Prefab/UI/Mail/MailListItem";
constexpr char kCellPath[] = "Prefab/UI/Mail/MailItem";
constexpr char kElfView[] = "GetElfView";

Ref<IMailDataModule> Mails() { return Injected<IMailDataModule>().Get(); }

// Attachments of one kind and id are shown once, with their counts added, in order of appearance.
std::vector<AssetsEntry> Merged(const std::vector<AssetsEntry>& assets) {
  // For example, item 5 with count 10, hero 2 with count 1 and item 5 with count 3 become item 5
  // with 13, then hero 2 with 1.
  std::vector<AssetsEntry> merged;
  for (const AssetsEntry& asset : assets) {
    const auto same = std::ranges::find_if(merged, [&](const AssetsEntry& held) {
      return held.type == asset.type && held.id == asset.id;
    });
    if (same == merged.end()) {
      merged.push_back(asset);
    } else {
      same->count += asset.count;
    }
  }
  return merged;
}

// What the server has granted flies to the HUD; each hero is introduced after the others.
void ShowClaimed(const std::vector<AssetsEntry>& assets) {
  // Heroes go into the drop with everything else and get their own view on top of that.
  DropHelper::Drop(DropSetting(assets), {});
  for (const AssetsEntry& asset : assets) {
    if (asset.type == AssetsType::Hero)
      Game::Sequence()->Insert(ShowUIFormChunkSetting(kElfView, asset.id));
  }
}

void PostReceive(std::vector<int64_t> sids, Callback<> onReply) {
  protos::ReceiveMail_C request;
  request.sids = std::move(sids);
  NetManager::Post(request,
                   {kNoOwner, [onReply](const Ref<protos::ReceiveMail_S>&) { onReply(); }});
}

}  // namespace

// Also runs on rows already on screen, so the mail, the callback and every label are set anew. The
// selection is left alone, and callers follow up with Select.
void MailListItem::SetData(const Ref<IMailData>& mailData, Callback<void(int64_t)> action) {
  _MailData = mailData;
  _callBackSelect = std::move(action);
  OnClick("MailNode", {this, &MailListItem::OnSelect});
  RefreshUI();
}

void MailListItem::RefreshUI() {
  GetNode()->SetActive(true);
  Find<Text>("mailTitle")->SetText(_MailData->Title());
  Find<Text>("mailDate")->SetText(_MailData->SendTime().ToString("dd/MM/yyyy"));
  const bool holdsAssets = HasUnclaimedAssets(*_MailData);
  Find("iconItem")->SetActive(holdsAssets);
  Find("iconNoItem")->SetActive(!holdsAssets);
  Find("notRead")->SetActive(!_MailData->HasRead());
}

void MailListItem::Select(bool select) {
  _select = select;
  Find("selected")->SetActive(select);
  Find("unselected")->SetActive(!select);
}

void MailListItem::OnSelect() {
  // A tap on the row already chosen does nothing, so its details are not loaded again.
  if (_select) return;
  _callBackSelect(GetSid());
  // Must follow the callback, which redraws the rows while the mail still counts as unread and so
  // lights this mark again. Hidden earlier, it would come back until the server's update.
  Find("notRead")->SetActive(false);
}

void MailInfo::SetData(const Ref<IMailData>& mailData, bool isEditor) {
  _mailData = mailData;
  // A sid that the mailbox no longer holds arrives here as null and shows the empty panel.
  if (!mailData) return SetData();
  Find("HasMail")->SetActive(true);
  Find("NoMail")->SetActive(false);
  Find<Text>("mailInfoTitle")->SetText(mailData->Title());
  Find<Text>("mailContent")->SetText(mailData->Body());
  const auto timeOut = mailData->TimeOut();
  Find<Text>("mailInfoLeftTime")
      ->SetText(timeOut ? timeOut->ToString("yyyy-MM-dd") +
                              Game::LocalizationService()->GetRawString("ui_mail_timeout")
                        : "");
  ScrollToTop(Find<ScrollView>("mailContentScroll")->content);
  if (SetItems()) Find<ScrollView>("ItemList")->SetHorizontalPosition(0);
  // Showing a mail counts as reading it. HasRead turns true only with the server's update, not
  // here.
  if (!isEditor && !mailData->HasRead()) readMe();
}

void MailInfo::SetData() {
  _mailData = nullptr;
  Find("HasMail")->SetActive(false);
  Find("NoMail")->SetActive(true);
}

bool MailInfo::SetItems() {
  const Handle<Node> receive = Find("BtnReceive");
  const Handle<ScrollView> list = Find<ScrollView>("ItemList");
  const auto& assets = _mailData->Assets();
  if (!assets || assets->empty()) {
    receive->SetActive(false);
    list->GetNode()->SetActive(false);
    return false;
  }
  list->GetNode()->SetActive(true);
  // Claimed attachments stay listed in grey, since taking a mail does not empty its assets. Only
  // the claim button goes away.
  FillList<MailAttachmentCell>(list->content, kCellPath, Merged(*assets), _mailData->HasTake());
  receive->SetActive(!_mailData->HasTake());
  SetOnClick(receive->Get<Button>(), {this, &MailInfo::OnBtnReceive});
  return true;
}

void MailAttachmentCell::SetData(const AssetsEntry& asset, bool taken) {
  const Handle<Node> cell = GetNode();
  const Handle<Node> iconNode = Find("icon");
  const Handle<Image> icon = iconNode->Get<Image>();
  // The cell may have shown another asset before, so its tip and building picture are removed
  // first; otherwise they would stay with the new one.
  TipControlExtension::RemoveTipListen(cell);
  ReleaseBuildingInRectTran(iconNode);
  switch (asset.type) {
    case AssetsType::Currency:
    case AssetsType::Item:
      LoadSprite(icon, asset.type, asset.id);
      TipControlExtension::TipItems(cell, TipDirection::Up, asset);
      break;
    case AssetsType::Building:
      if (const auto tile = Ground_tile::Get(asset.id)) {
        if (TileCfg::Instance().IsFence(asset.id)) {
          LoadSprite(icon, tile->Icon);
        } else {
          // The building is drawn into the node itself, so the flat sprite is emptied to keep an
          // earlier icon from showing with it.
          icon->sprite = nullptr;
          LoadBuildingInRectTran(iconNode, asset.id);
        }
        SetSaturationMaterial_toneIntensity(iconNode, false);
        TipControlExtension::TipTitleAndDesc(cell, TipDirection::Up, tile->Name,
                                             tile->BuildingDesc);
      }
      break;
    case AssetsType::Hero:
      // A hero's icon and tip are both looked up under the Item type with the hero's own id.
      LoadSprite(icon, AssetsType::Item, asset.id);
      TipControlExtension::TipItems(cell, TipDirection::Up,
                                    {AssetsType::Item, asset.id, asset.count});
      break;
    case AssetsType::HeroFrame:
      if (const auto frame = AccountHeadIcon_HeadFrame::Get(asset.id))
        LoadSprite(icon, frame->Image);
      TipControlExtension::TipItems(cell, TipDirection::Up, asset);
      break;
    case AssetsType::Special:
      if (const auto special = ItemsSpecial_Data::Get(asset.id)) LoadSprite(icon, special->icon);
      break;
    case AssetsType::JouneryPhotos:
      LoadSprite(icon, RankingIconUtility::LoadIconName(asset));
      TipControlExtension::JouneryPhotosCardPackageTip(cell, asset.id, TipDirection::Up);
      break;
    default:
      break;
  }
  Find<Text>("num")->SetText(std::to_string(asset.count));
  SetGray(icon, taken);
}

void MailInfo::OnBtnReceive() {
  // Hidden before the reply comes, so a second tap cannot send the same claim again.
  Find("BtnReceive")->SetActive(false);
  // Claim all lies outside this panel, hence the search from the parent. It is disabled because it
  // would include this mail while its claim is still under way; RefreshAllBtn later enables or
  // hides it.
  if (const Handle<Node> all = GetNode()->Parent()->FindDeep("BtnAllReceive")) {
    SetGray(all->Get<Button>(), true);
    all->Get<Button>()->interactable = false;
  }
  // The reply needs the mail that was claimed, and `_mailData` may point to another one by then,
  // so the callback holds its own reference.
  const Ref<IMailData> mail = _mailData;
  PostReceive({mail->Sid()}, {this, [mail] {
                                if (mail->Assets()) ShowClaimed(*mail->Assets());
                              }});
}

// Needs a mail in `_mailData`; SetData calls it only after its null check.
void MailInfo::readMe() {
  protos::ReadMail_C request;
  request.sids = {_mailData->Sid()};
  NetManager::Post(request);
}

void MailView::InitUI() {
  OnClick("BtnClose", {this, &MailView::OnBtnClose});
  OnClick("BtnAllReceive", {this, &MailView::OnBtnAllReceive});
  OnClick("BtnAllDelete", {this, &MailView::OnBtnAllDelete});
  OnClick("BtnSupport", &WebSite::OpenSupportPage);
  OnClick("BtnEmailUs", &WebSite::OpenSupportMail);
  // RefreshMailInfo fetches this component without creating it, so it has to be added before the
  // first refresh.
  Find("MailInfo")->GetOrAdd<MailInfo>()->SetParent(Ref<BaseUIView>(this));
}

// Inside the settings it is one of their tabs, which closes it and whose veil dims the screen;
// alone it has its own close button and veil.
Handle<Node> MailView::ChangeRootParent() {
  const Handle<Node> page = PlaceOnSettingsPage(Find("MailPanel"));
  Find("BtnClose")->SetActive(!page);
  if (!page) Game::UI()->CreateUIMask(gameobject, kKey, MaskType::OnlyBlack);
  return page;
}

void MailView::onOpen(const Payload&) {
  BindEvent(LocalMessageType::EVENT_UPDATE_MAIL, {this, &MailView::OnUpdated});
  BindEvent(LocalMessageType::EVENT_NEW_MAIL, {this, &MailView::OnNew});
  BindEvent(LocalMessageType::EVENT_DELETE_MAIL, {this, &MailView::OnDeleted});
  // Zero stands for no choice yet. InitMailList then takes the first mail in the mailbox's order,
  // an unread one if there is any, so a reopened view forgets the earlier choice.
  selectSid = 0;
  SelfSetActive(Find("BtnEmailUs"), WebSite::HasSupportMail());
  InitMailList();
}

void MailView::onClose() {
  BasePopup::onClose();
  // Drops the references, so this list does not keep mails alive that the mailbox has removed.
  _MailDataList.clear();
}

void MailView::InitMailList() {
  const bool shown = Log::Guard([this] {
    _MailDataList = Mails()->GetAllMailList();
    // Only a missing choice is filled in, so a reload after some other mail was deleted stays on
    // the mail being read.
    if (!_MailDataList.empty() && selectSid == 0) selectSid = _MailDataList.front()->Sid();
    // The rows come first, because RefreshMailInfo goes on to walk them and mark the chosen one.
    RefreshMailList();
    RefreshMailInfo(_MailDataList.empty() ? 0 : selectSid);
    RefreshAllBtn();
  });
  if (!shown) Log::Warning("MaillView  邮件展示异常");
}

void MailView::RefreshMailList() {
  const auto rows =
      FillList<MailListItem>(Find("MailListContent"), kRowPath, _MailDataList,
                             Callback<void(int64_t)>(this, &MailView::RefreshMailInfo));
  // Filling a row does not touch its selection, so each one is told on or off, which also clears
  // an old mark.
  for (const auto& row : rows) row->Select(row->GetSid() == selectSid);
}

void MailView::RefreshMailInfo(int64_t sid) {
  // Zero shows the empty panel and leaves the remembered choice as it was.
  if (sid != 0) selectSid = sid;
  const Handle<MailInfo> info = Find("MailInfo")->Get<MailInfo>();
  if (sid < 1) {
    info->SetData();
  } else {
    info->SetData(Mails()->Get(selectSid), false);
  }
  UpdateMailList();
}

void MailView::UpdateMailList() {
  for (const Handle<Node>& node : ListItem()) {
    const Handle<MailListItem> row = node->Get<MailListItem>();
    // Rows that are switched off must be skipped, since SetData would switch them on again through
    // RefreshUI.
    if (!row || !node->ActiveSelf()) continue;
    // A row whose mail has left the mailbox is passed over; the deletion event refills the whole
    // list.
    if (const auto mail = Mails()->Get(row->GetSid())) {
      row->SetData(mail, {this, &MailView::RefreshMailInfo});
      row->Select(mail->Sid() == selectSid);
    }
  }
  RefreshAllBtn();
}

void MailView::NewMailList(const std::vector<int64_t>& sids) {
  for (const int64_t sid : sids) {
    // Each mail goes to the very front, so new sids 7 and 8 end up as 8, 7 and then the old rows.
    // The mailbox's own order returns at the next InitMailList.
    if (const auto mail = Mails()->Get(sid)) _MailDataList.insert(_MailDataList.begin(), mail);
  }
  RefreshMailList();
  RefreshAllBtn();
}

void MailView::RefreshAllBtn() {
  const auto claimable = [](const Ref<IMailData>& mail) { return HasUnclaimedAssets(*mail); };
  const bool anyToClaim = std::ranges::any_of(_MailDataList, claimable);
  const Handle<Button> receive = Find<Button>("BtnAllReceive");
  const Handle<Button> remove = Find<Button>("BtnAllDelete");
  // Has to run before the buttons are switched below: it applies only if Claim all is still
  // visible, and it measures that button where it stands.
  if (!anyToClaim && receive->GetNode()->ActiveInTree()) NoteDeleteComesInClaimAllsPlace();
  receive->GetNode()->SetActive(anyToClaim);
  remove->GetNode()->SetActive(!anyToClaim);
  if (anyToClaim) {
    // Undoes the greying done when a claim was sent, in case other mails still hold attachments.
    receive->interactable = true;
    SetGray(receive, false);
    return;
  }
  remove->interactable = true;
  // With no read mail the button is grey but still takes taps; OnBtnAllDelete then finds nothing
  // to delete and returns.
  SetGray(remove, std::ranges::none_of(_MailDataList, &IMailData::HasRead));
}

// Once the last gift is claimed, by its own Claim say, Delete read comes where Claim all stood: a
// click on its way to Claim all as it went would otherwise ask to delete the mail.
void MailView::NoteDeleteComesInClaimAllsPlace() {
  PointerDispatcher& pointer = PointerDispatcher::Current();
  const Rect claimAll = ScreenRect(Find("BtnAllReceive"));
  pointer.NoteGoneFromUnder(claimAll);
  pointer.NoteComeInItsPlace(claimAll);
}

void MailView::OnBtnAllReceive() {
  std::vector<int64_t> sids;
  std::vector<AssetsEntry> assets;
  for (const auto& mail : _MailDataList) {
    if (!HasUnclaimedAssets(*mail)) continue;
    sids.push_back(mail->Sid());
    assets.insert(assets.end(), mail->Assets()->begin(), mail->Assets()->end());
  }
  const Handle<Button> receive = Find<Button>("BtnAllReceive");
  // Both claim buttons go out of use before the request is sent, so no mail in it can be claimed a
  // second time meanwhile.
  SetGray(receive, true);
  receive->interactable = false;
  Find("BtnReceive")->SetActive(false);
  // The callback works on its own copy of the assets and touches nothing of the view, which may
  // have been closed before the reply.
  PostReceive(std::move(sids), {kNoOwner, [assets] {
                                  ShowClaimed(assets);
                                  CloseView(kKey);
                                  CloseView(kSettings);
                                }});
}

void MailView::OnBtnAllDelete() {
  std::vector<int64_t> sids;
  for (const auto& mail : _MailDataList) {
    // A read mail with attachments still to be taken is left out, so deleting cannot lose them.
    if (mail->HasRead() && mail->Sid() >= 0 && !HasUnclaimedAssets(*mail))
      sids.push_back(mail->Sid());
  }
  if (sids.empty()) return;
  const std::string question = Game::Localize("ui_mail_delete_ask", sids.size());
  // The sids are fixed when the question is asked, so what gets deleted is exactly what the
  // question counted, even if the mailbox changes before the answer.
  Tip::P2(question,
          {kNoOwner,
           [sids] {
             protos::DeleteMail_C request;
             request.sids = sids;
             NetManager::Post(request);
           }},
          {}, Game::Localize("15"), "16", Game::Localize("ui_mail_delete"));
}

void MailView::OnBtnClose() {
  CloseView(kKey);
  // Mail may be a tab inside the settings, so closing it closes them as well.
  CloseView(kSettings);
}

void MailView::OnDeleted(const EventObject& event) {
  const auto& sids = event.Data<std::vector<int64_t>>();
  // If the mail on show was deleted, the choice goes back to zero and InitMailList picks the first
  // one left. Keeping the old sid would leave the details empty while other mails remain.
  if (std::ranges::find(sids, selectSid) != sids.end()) selectSid = 0;
  InitMailList();
}

void MailView::OnUpdated() {
  UpdateMailList();
  // The details are filled again too, so a mail that has just been claimed turns its attachments
  // grey.
  RefreshMailInfo(selectSid);
}

// New rows leave the chosen mail and its details as they are.
void MailView::OnNew(const EventObject& event) { NewMailList(event.Data<std::vector<int64_t>>()); }

}  // namespace thornvale
