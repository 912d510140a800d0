/*
 * Lists the players who praised the island as links in one text, or shows another text when there
 * are none. It reads the records already held by the praise module, so they must be loaded before
 * it opens; the visit center opens it from the callback of that request.
 */
#include "social/visit/views/popup_tip_emoji.h"

#include "account/bepraised_data_module.h"
#include "protos/visit.h"
#include "social/visit/views/visit_lists.h"
#include "ui/text/emoji_text.h"
#include "ui/text/tag_parser.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kSeparator[] = ", ";

}  // namespace

void Popup_tip_Emoji::InitUI() {
  OnClick("ConfirmBtn", {this, [this] { CloseView(); }});
}

void Popup_tip_Emoji::onOpen(const Payload&) {
  SetTips(Find<Text>("title"), "ui_PopupTipEmoji_tile");
  SetTips(Find<Text>("ConfirmBtnText"), "ui_PopupTipEmoji_confirmBtnTxt");
  const Handle<EmojiText> text = Find<EmojiText>("EmojiText");
  const std::string praise = PraiseText(text);
  text->SetText(praise.empty() ? Game::Localize("ui_PopupTipEmoji_content2")
                               : Game::Localize("ui_PopupTipEmoji_content1", praise));
  Game::UI()->InjectAutoCloseView(Ref<BaseUIView>(this));
}

// A link is numbered by its place in the list, as a uid does not fit the link's number.
std::string Popup_tip_Emoji::PraiseText(const Handle<EmojiText>& text) {
  std::string praise;
  const auto& records = Injected<IBepraisedDataModule>()->GetPraiseinfo();
  for (size_t place = 0; place < records.size(); ++place) {
    const Ref<protos::PraiseInfo>& record = records[place];
    // A missing record is skipped but keeps its number: with the second of three missing, the
    // links are 0 and 2.
    if (!record) continue;
    const int64_t uid = record->uid;
    const int link = static_cast<int>(place);
    // The uid is captured by value, so a tap still finds the player if the records change
    // meanwhile.
    text->AddClickListener(link, {this, [uid] { VisitIslandOf(uid); }});
    if (!praise.empty()) praise += kSeparator;
    praise += LinkTag(record->name, link);
  }
  return praise;
}

}  // namespace thornvale
