/*
 * Builds the client's copy of a mail from the server's record and picks one language out of its
 * texts. The constructor and later updates take the same path through UpdateData, so a held mail
 * changes in place and whoever shares it sees the new state.
 */
#include "account/mail/mail_data.h"

#include "core/game.h"
#include "protos/player_records.h"
#include "services/localization/localization_service.h"
#include "util/json.h"
#include "util/time_ex.h"

namespace thornvale {

std::string ParseLanguage(const std::string& text, Language language) {
  JsonValue texts;
  // Plain text makes the parser throw and is returned as it came. A text such as `2024` is valid
  // JSON but no object, so the check after this returns it unchanged too.
  try {
    texts = json::Parse(text);
  } catch (const std::exception&) {
    return text;
  }
  if (!texts.is_object() || texts.empty()) return text;
  // Keys are the language's enum number written as text; a value that is not a string counts as
  // absent.
  for (const Language wanted : {language, Language::English}) {
    const auto found = texts.find(std::to_string(static_cast<int>(wanted)));
    if (found != texts.end() && found->is_string()) return found->get<std::string>();
  }
  const auto& first = texts.begin().value();
  return first.is_string() ? first.get<std::string>() : text;
}

MailData::MailData(const protos::Mail& mail, Language language) : _customLanguage(language) {
  UpdateData(mail);
}

std::string MailData::InLanguage(const std::string& text) const {
  // The language is read at each update, so texts already held stay in the earlier one until the
  // mail's next update.
  const Language language = _customLanguage == Language::Unspecified
                                ? Game::LocalizationService()->GetLanguage()
                                : _customLanguage;
  return ParseLanguage(text, language);
}

void MailData::UpdateData(const protos::Mail& mail) {
  _sid = mail.sid;
  _title = InLanguage(mail.title);
  _body = InLanguage(mail.content);
  _sender = mail.fromUid;
  _senderName = InLanguage(mail.fromName);
  _sendTime = CreateDateTimeFromJavaMillis(mail.time);
  // Zero or less means no expiry date, not a date in 1970.
  _timeOut =
      mail.timeOut >= 1 ? std::optional(CreateDateTimeFromJavaMillis(mail.timeOut)) : std::nullopt;
  _hasRead = mail.read;
  _hasTake = mail.take;
  _type = static_cast<MailType>(mail.tp);
  // An update without attachments keeps those of the mail's first sending.
  if (mail.assets.empty()) return;
  // Starts from an empty list, so new attachments replace the earlier ones instead of adding to
  // them.
  _assets.emplace();
  for (const auto& asset : mail.assets) {
    _assets->push_back(
        {static_cast<AssetsType>(asset->AssetsType), asset->AssetsCid, asset->AssetsNum});
  }
}

void MailData::Dispose() {
  _sid = 0;
  _sender = 0;
  _title.clear();
  _body.clear();
  _senderName.clear();
  _sendTime = {};
  _timeOut.reset();
  _hasRead = false;
  _hasTake = false;
  _assets.reset();
  _type = MailType::Global;
}

}  // namespace thornvale
