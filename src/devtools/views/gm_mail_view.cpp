/*
 * Composes a system mail, previews it, posts it and keeps it in the history. Field changes are
 * stored per language and per receiver kind, so switching a dropdown brings back what was entered
 * there. Preview runs the checks and builds curSendMailInfo from the form; Send and Save work on
 * that mail, not on the fields, so later edits to the texts need another preview. LoadMail goes
 * the other way, from a history row back into the form, and makes the loaded mail current without
 * a preview. Setting a field's text also runs its handler, so the handlers must be bound before
 * the form is filled.
 */
#include "devtools/views/gm_mail_view.h"

#include <array>

#include "account/mail/mail_data.h"
#include "account/mail/views/mail_view.h"
#include "core/constants/const_string.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "devtools/views/filtrate_view.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "net/net_manager.h"
#include "protos/player_records.h"
#include "services/localization/localization_service.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/json.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

struct MailLanguage {
  int id;
  const char* name;
};

// The dropdown shows this order, so index 0 is English with id 2; the ids are the keys of the
// stored texts and serve as Language values in the preview.
constexpr std::array<MailLanguage, 15> sLanguageDict{{
    {2, "英文"},
    {1, "中文"},
    {3, "俄语"},
    {4, "意大利语"},
    {5, "德语"},
    {6, "法语"},
    {7, "葡萄牙语"},
    {8, "韩语"},
    {9, "日语"},
    {10, "泰语"},
    {11, "繁体中文"},
    {12, "波兰语"},
    {13, "印尼语"},
    {14, "西班牙语"},
    {15, "菲律宾语"},
}};
// The index is the receiver kind: 0 takes a template id for everyone, 1 takes player ids joined by
// "|".
constexpr std::array<const char*, 2> sSendToDict{"全员模板", "指定Uid"};
constexpr int kEnglish = 2;
constexpr int kSimpleChinese = 1;
const char* const kHistoryRow = "Prefab/UI/GMMailHistoryItem";
constexpr int64_t kHourSeconds = 3600;
constexpr int64_t kDaySeconds = 24 * kHourSeconds;

Handle<InputField> Field(const BaseUIView& view, const char* name) {
  return view.Find<InputField>(name);
}

// Turns the texts of languages 1 and 2 into an object with the keys "1" and "2", the form that
// FromLanguages reads back.
std::string ByLanguage(const std::map<int, std::string>& texts) {
  JsonValue json = JsonValue::object();
  for (const auto& [language, text] : texts) json[std::to_string(language)] = text;
  return json.dump();
}

// Text that does not decode gives an empty map, and a key that is not a number is passed over.
std::map<int, std::string> FromLanguages(const std::string& text) {
  std::map<int, std::string> texts;
  const auto json = JSON::TryDecode<std::map<std::string, std::string>>(text);
  for (const auto& [language, value] : json.value_or(std::map<std::string, std::string>{})) {
    if (const std::optional<int> id = TryParseInt(language)) texts[*id] = value;
  }
  return texts;
}

// Writes a reward as type, id and count: type 1, id 20, count 5 gives "1_20_5", with "|" between
// rewards. LoadMail puts this into the field that BuildMail parses.
std::string AssetsText(const std::vector<Ref<protos::Assets>>& assets) {
  std::string text;
  for (const auto& asset : assets) {
    if (!text.empty()) text += '|';
    text += Format("{0}_{1}_{2}", asset->AssetsType, asset->AssetsCid, asset->AssetsNum);
  }
  return text;
}

std::string SendTimeText(int64_t seconds) { return TimeUtil::TimestampToString(seconds); }

}  // namespace

void GMMailView::InitUI() {
  std::vector<std::string> languages;
  for (const MailLanguage& language : sLanguageDict) languages.emplace_back(language.name);
  Find<Dropdown>("Language")->SetOptions(languages);
  Find<Dropdown>("SendTo")->SetOptions({sSendToDict.begin(), sSendToDict.end()});
  OnClick("BtnPre", {this, &GMMailView::Preview});
  OnClick("BtnSend", {this, &GMMailView::Send});
  OnClick("BtnSave", {this, &GMMailView::Save});
  OnClick("BtnCancelPreView", {this, &GMMailView::HidePreview});
  OnClick("BtnClose", {this, [this] { CloseView(); }});
  OnClick("FiltrateBtn", {this, &GMMailView::ShowFilters});
}

void GMMailView::onOpen(const Payload&) {
  Find<Dropdown>("Language")->onValueChanged.Set({this, &GMMailView::ChooseLanguage});
  Find<Dropdown>("SendTo")->onValueChanged.Set({this, &GMMailView::ChooseSendTo});
  Field(*this, "TitleKey")->onValueChanged.Set({this, [this](const std::string& text) {
                                                  // Tested before the write below, which creates the
                                                  // key; otherwise the language would not enter the
                                                  // order.
                                                  if (!_titleDict.contains(LanguageId()))
                                                    _titleOrder.push_back(LanguageId());
                                                  _titleDict[LanguageId()] = text;
                                                }});
  Field(*this, "Contentkey")->onValueChanged.Set({this, [this](const std::string& text) {
                                                    _bodyDict[LanguageId()] = text;
                                                  }});
  Field(*this, "IDList")->onValueChanged.Set({this, [this](const std::string& text) {
                                                _sendToDict[SendToKind()] = text;
                                              }});
  // Comes after the bindings because the default texts reach the dictionaries through the handlers
  // above.
  ResetForm();
}

int GMMailView::LanguageId() const {
  const int index = Find<Dropdown>("Language")->Value();
  return index >= 0 && index < std::ssize(sLanguageDict) ? sLanguageDict[index].id : kEnglish;
}

int GMMailView::SendToKind() const {
  const int index = Find<Dropdown>("SendTo")->Value();
  return index >= 0 && index < std::ssize(sSendToDict) ? index : 0;
}

void GMMailView::ResetForm() {
  HidePreview();
  // Set before the texts, so that the defaults are stored under English.
  Find<Dropdown>("Language")->SetValueSilently(0);
  const auto texts = Game::LocalizationService();
  Field(*this, "TitleKey")->SetText(texts->GetString("gmmail_send_title_1"));
  Field(*this, "Contentkey")->SetText(texts->GetString("gmmail_send_content_1"));
  const int64_t now = TimeUtil::GetNowTimeStamp();
  // An hour ahead, and an end fifteen days after that, both clear the 300-second margins of
  // CheckTimes.
  Field(*this, "SendTime")->SetText(SendTimeText(now + kHourSeconds));
  Field(*this, "LastTime")->SetText(SendTimeText(now + kHourSeconds + 15 * kDaySeconds));
  Find<Dropdown>("SendTo")->SetValueSilently(0);
  // The silent set above runs no handler, so the call here brings _isAll and the receivers' field
  // into line.
  ChooseSendTo(0);
  LoadHistory();
}

// A text shown this way is stored under the new language like a typed one.
void GMMailView::ChooseLanguage(int) {
  const int language = LanguageId();
  Field(*this, "TitleKey")->SetText(_titleDict.contains(language) ? _titleDict[language] : "");
  Field(*this, "Contentkey")->SetText(_bodyDict.contains(language) ? _bodyDict[language] : "");
}

void GMMailView::ChooseSendTo(int) {
  const int kind = SendToKind();
  _isAll = kind == 0;
  Field(*this, "IDList")->SetText(_sendToDict.contains(kind) ? _sendToDict[kind] : "");
}

// Checks receivers, then titles, then times, and returns the first failure. A language enters the
// title check once a title was stored for it, even an empty one, so clearing a title blocks the
// preview rather than dropping the language.
std::optional<std::string> GMMailView::FirstFailure() const {
  if (auto failure = CheckReceivers(_isAll, Field(*this, "IDList")->GetText())) return failure;
  for (const int language : _titleOrder) {
    // The lookup relies on _titleOrder holding no language that _titleDict lacks, which the title
    // handler and LoadMail both keep.
    if (!_titleDict.at(language).empty()) continue;
    const auto named = std::ranges::find(sLanguageDict, language, &MailLanguage::id);
    return std::string(named == sLanguageDict.end() ? "" : named->name) + " 语言标题未填写.";
  }
  return CheckTimes(Field(*this, "SendTime")->GetText(), Field(*this, "LastTime")->GetText(),
                    TimeUtil::GetNowTimeStamp());
}

void GMMailView::Preview() {
  if (const std::optional<std::string> failure = FirstFailure()) return Tip::T(*failure);
  curSendMailInfo = BuildMail();
  ShowPreview(*curSendMailInfo);
}

Ref<protos::SendMailInfo> GMMailView::BuildMail() const {
  const auto mail = MakeRef<protos::SendMailInfo>();
  mail->receiver = Field(*this, "IDList")->GetText();
  mail->mailType = 1;
  mail->title = ByLanguage(_titleDict);
  mail->content = ByLanguage(_bodyDict);
  mail->senderUid = 0;
  mail->senderName = "GM";
  mail->senderTime = Field(*this, "SendTime")->GetText();
  mail->outTime = Field(*this, "LastTime")->GetText();
  mail->sendAll = _isAll;
  // The list is copied; its entries are references to the same filters that the filter rows edit.
  mail->filtrateItems = _filtrateItems;
  for (const AssetsEntry& entry : CoverToMultassetsT(Field(*this, "Items")->GetText())) {
    const auto asset = MakeRef<protos::Assets>();
    asset->AssetsType = static_cast<int>(entry.type);
    asset->AssetsCid = entry.id;
    asset->AssetsNum = entry.count;
    mail->assets.push_back(asset);
  }
  return mail;
}

namespace {

// The mail as a player would open it, without attachments, never marked read.
protos::Mail PreviewMail(const protos::SendMailInfo& info) {
  protos::Mail mail;
  mail.title = info.title;
  mail.content = info.content;
  mail.fromName = "GM";
  return mail;
}

}  // namespace

// The summary's start time is the send time that the composer filled.
void GMMailView::ShowPreview(const protos::SendMailInfo& info) {
  Find("preview")->SetActive(true);
  const protos::Mail mail = PreviewMail(info);
  // Shows the mail twice, in English and in Chinese, each with its own MailData because the
  // language is given to its constructor.
  for (const auto& [path, language] : {std::pair{"MailInfoEn/MailInfo", kEnglish},
                                       std::pair{"MailInfoCn/MailInfo", kSimpleChinese}}) {
    const Handle<MailInfo> widget = Find(path)->GetOrAdd<MailInfo>();
    widget->SetParent(Ref<BaseUIView>(this));
    widget->SetData(MakeRef<MailData>(mail, static_cast<Language>(language)), true);
  }
  Find<Text>("SendPreTxt")->SetText("收信人:" + info.receiver + "\n开始时间：" + info.senderTime);
}

void GMMailView::HidePreview() { Find("preview")->SetActive(false); }

void GMMailView::Send() {
  if (!curSendMailInfo) return;
  protos::SendMailByGm_C request;
  request.infos = curSendMailInfo;
  // The history line is written on the reply, not on the press, and is labelled with the selected
  // address and port.
  NetManager::Post(request, {this, [this](const Ref<protos::SendMailByGm_S>&) {
                               const auto storage = Game::Storage();
                               AddToHistory(storage->ConfigureLoad(ConstString::SELECTED_IP, "") +
                                            ":" +
                                            storage->ConfigureLoad(ConstString::SELECTED_PORT, ""));
                               HidePreview();
                             }});
}

// Records the current mail without posting it; with none previewed or loaded yet, this just hides
// the preview.
void GMMailView::Save() {
  HidePreview();
  if (curSendMailInfo) AddToHistory("保存");
}

void GMMailView::AddToHistory(const std::string& label) {
  const MailDataHistory entry{TimeUtil::GetNowTimeStamp(), label, curSendMailInfo};
  if (!GmMailHistory(GmMailHistory::DefaultPath()).Add(entry))
    Log::Warning("The mail history could not be written");
  LoadHistory();
}

void GMMailView::LoadHistory() {
  FillList<GMMailHistoryItem>(Find("HistoryContent"), kHistoryRow,
                              GmMailHistory(GmMailHistory::DefaultPath()).Load());
}

void GMMailView::LoadMail(const Ref<protos::SendMailInfo>& mail) {
  curSendMailInfo = mail;
  _titleDict = FromLanguages(mail->title);
  _bodyDict = FromLanguages(mail->content);
  _filtrateItems = mail->filtrateItems;
  _titleOrder.clear();
  // The order of entry is not part of the mail, so the titles are taken in ascending id.
  for (const auto& [language, title] : _titleDict) _titleOrder.push_back(language);
  Find<Dropdown>("Language")->SetValueSilently(0);
  ChooseLanguage(0);
  Field(*this, "SendTime")->SetText(mail->senderTime);
  Field(*this, "LastTime")->SetText(mail->outTime);
  Field(*this, "Items")->SetText(AssetsText(mail->assets));
  const int kind = mail->sendAll ? 0 : 1;
  // Stored before ChooseSendTo, which fills the field from this dictionary.
  _sendToDict[kind] = mail->receiver;
  Find<Dropdown>("SendTo")->SetValueSilently(kind);
  ChooseSendTo(kind);
}

void GMMailView::ShowFilters() {
  const Handle<Node> panel = Find("FiltrateView");
  const Handle<FiltrateView> filters = panel->GetOrAdd<FiltrateView>();
  // Removes rows left from an earlier showing; Initialize adds rows and would otherwise repeat
  // them.
  filters->Dispose();
  panel->SetActive(true);
  filters->Initialize(&_filtrateItems);
}

void GMMailHistoryItem::SetData(const MailDataHistory& entry) {
  Find<Text>("Text")->SetText(TimeUtil::TimestampToString(entry.time, "MM-dd HH:mm") + " " +
                              entry.net);
  // The row's action keeps its own reference to the mail; Load admits no entry without one, so
  // LoadMail can dereference it.
  OnClick(".", {this, [this, mail = entry.info] { GetParent<GMMailView>()->LoadMail(mail); }});
}

}  // namespace thornvale
