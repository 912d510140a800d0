#pragma once

#include "account/mail/mail_data_module.h"
#include "protos/fwd.h"
#include "services/localization/language.h"

namespace thornvale {

// A text that holds every language at once, as a JSON object keyed by language numbers, in the
// wanted one, else in English, else the first; any other text is shown as it is.
std::string ParseLanguage(const std::string& text, Language language);

class MailData final : public IMailData {
 public:
  // `language` Unspecified follows the game's language.
  explicit MailData(const protos::Mail& mail, Language language = Language::Unspecified);

  void UpdateData(const protos::Mail& mail);
  void Dispose();

  int64_t Sid() const override { return _sid; }
  const std::string& Title() const override { return _title; }
  const std::string& Body() const override { return _body; }
  int64_t Sender() const override { return _sender; }
  const std::string& SenderName() const override { return _senderName; }
  int SenderIcon() const override { return 0; }
  DateTime SendTime() const override { return _sendTime; }
  std::optional<DateTime> TimeOut() const override { return _timeOut; }
  bool HasRead() const override { return _hasRead; }
  bool HasTake() const override { return _hasTake; }
  const std::optional<std::vector<AssetsEntry>>& Assets() const override { return _assets; }
  MailType Type() const override { return _type; }

 private:
  std::string InLanguage(const std::string& text) const;

  Language _customLanguage;
  int64_t _sid = 0;
  std::string _title, _body, _senderName;
  int64_t _sender = 0;
  DateTime _sendTime;
  std::optional<DateTime> _timeOut;
  bool _hasRead = false;
  bool _hasTake = false;
  std::optional<std::vector<AssetsEntry>> _assets;
  MailType _type = MailType::Global;
};

}  // namespace thornvale
