#pragma once

#include <map>
#include <string>
#include <vector>

#include "devtools/gm_mail.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

// A developer's system mail: its texts per language, rewards, times and receivers, a preview,
// the send, and a history kept in the data folder.
class GMMailView : public BasePopup {
 public:
  void LoadMail(const Ref<protos::SendMailInfo>& mail);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  int LanguageId() const;
  int SendToKind() const;
  void ResetForm();
  void ChooseLanguage(int index);
  void ChooseSendTo(int index);
  void Preview();
  std::optional<std::string> FirstFailure() const;
  Ref<protos::SendMailInfo> BuildMail() const;
  void ShowPreview(const protos::SendMailInfo& mail);
  void HidePreview();
  void Send();
  void Save();
  void AddToHistory(const std::string& label);
  void LoadHistory();
  void ShowFilters();

  std::map<int, std::string> _titleDict;
  std::map<int, std::string> _bodyDict;
  std::vector<int> _titleOrder;  // The languages in the order their titles were first stored.
  std::map<int, std::string> _sendToDict;
  bool _isAll = true;
  std::vector<Ref<protos::FiltrateItem>> _filtrateItems;
  Ref<protos::SendMailInfo> curSendMailInfo;
};

// One line of the history: its time and where it went; a press loads the mail.
class GMMailHistoryItem : public BaseItem {
 public:
  void SetData(const MailDataHistory& entry);
};

}  // namespace thornvale
