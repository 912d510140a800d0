#pragma once

#include <vector>

#include "account/mail/mail_data_module.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

// One row of the mailbox: title, date, whether it is unread and whether it holds attachments.
class MailListItem : public BaseItem {
 public:
  void SetData(const Ref<IMailData>& mailData, Callback<void(int64_t)> action);
  void RefreshUI();
  void Select(bool select);
  int64_t GetSid() const { return _MailData ? _MailData->Sid() : 0; }

 private:
  void OnSelect();

  Ref<IMailData> _MailData;
  Callback<void(int64_t)> _callBackSelect;
  bool _select = false;
};

// An attachment, explained at a tap; grey once taken.
class MailAttachmentCell : public BaseItem {
 public:
  void SetData(const AssetsEntry& asset, bool taken);
};

// The mail shown beside the list: its texts, expiry, attachments and their claim button.
class MailInfo : public BaseItem {
 public:
  // `isEditor`: a preview, which never marks the mail read.
  void SetData(const Ref<IMailData>& mailData, bool isEditor);
  // No mail at all.
  void SetData();

 private:
  bool SetItems();
  void OnBtnReceive();
  void readMe();

  Ref<IMailData> _mailData;
};

// The mailbox, alone or as a tab of the settings.
class MailView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  Handle<Node> ChangeRootParent() override;

 private:
  void InitMailList();
  void RefreshMailList();
  void UpdateMailList();
  void NewMailList(const std::vector<int64_t>& sids);
  void RefreshMailInfo(int64_t sid);
  void RefreshAllBtn();
  void NoteDeleteComesInClaimAllsPlace();
  void OnBtnAllReceive();
  void OnBtnAllDelete();
  void OnBtnClose();
  void OnDeleted(const EventObject& event);
  void OnUpdated();
  void OnNew(const EventObject& event);

  int64_t selectSid = 0;
  std::vector<Ref<IMailData>> _MailDataList;
};

}  // namespace thornvale
