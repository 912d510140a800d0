/*
 * Keeps a player's invitation record and the id of whoever invited them. The record comes in
 * through SetInvitationData, the two Request methods post claims, and the bound handlers write the
 * replies back into it. IsPopup and GetPopupParam read the same record and a popup row to decide
 * whether to offer a reward and which hub entry to open. The inviter id lives in the player's
 * storage and not in the record.
 */
#include "activities/invitation/invitation_data_module.h"

#include <algorithm>

#include "activities/operating/operating_center_view_data.h"
#include "core/event_object.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "engine/base/text.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data_module.h"
#include "protos/invite.h"
#include "protos/login_data.h"
#include "tables/EnterGame.h"
#include "tables/LimitTimeActivity.h"

namespace thornvale {
namespace {

// Both modules keep the inviter id under this one key.
constexpr char deep_link_key[] = "deep_link_first_open";
constexpr char kInviterKey[] = "adj_uid";
constexpr char kInviterField[] = "adj_uid=";
constexpr int kStageBoxPopup = 1;
// Invitations open with the lucky oar.
constexpr int kLuckyOarType = 48;

// Returns the first piece between '&' signs that mentions the key, with the field name cut out:
// "a=1&adj_uid=42&b=2" gives "42". A link without the key gives an empty string, and SetDeepLink
// then saves nothing.
std::string InviterOf(const std::string& link) {
  for (std::string piece : engine::Split(link, '&')) {
    if (piece.find(kInviterKey) == std::string::npos) continue;
    for (size_t at; (at = piece.find(kInviterField)) != std::string::npos;) {
      // sizeof counts the closing zero of the literal, so 9 less one is the 8 characters of the
      // field. Each pass shortens the piece, which ends the loop.
      piece.erase(at, sizeof(kInviterField) - 1);
    }
    return piece;
  }
  return {};
}

}  // namespace

template <class Interface>
void InvitationRecordModule<Interface>::subscribeEvents(EventSystem&) {
  // Replies arrive under the id of their request, so the handlers bind to the _C types and read
  // the _S types.
  this->BindEvent(protos::InviteStageRewardGet_C::kId,
                  {this, &InvitationRecordModule::OnStageAward});
  this->BindEvent(protos::InviteRewardGet_C::kId, {this, &InvitationRecordModule::OnAward});
}

template <class Interface>
void InvitationRecordModule<Interface>::SetDeepLink(const std::string& link) {
  // The first inviter stays: once an id is saved, later links are ignored.
  if (!GetInviteId().empty()) return;
  const std::string inviter = InviterOf(link);
  if (!inviter.empty()) Game::Storage()->UserSave(deep_link_key, inviter);
}

template <class Interface>
std::string InvitationRecordModule<Interface>::GetInviteId() const {
  return Game::Storage()->UserLoad<std::string>(deep_link_key, "");
}

template <class Interface>
bool InvitationRecordModule<Interface>::IsUnlock() const {
  const auto rows = LimitTimeActivity_LimitTime::All();
  const auto row = std::ranges::find_if(
      rows, [](const auto& candidate) { return candidate->tpye == kLuckyOarType; });
  // A table without the row, or a player not yet loaded, counts as locked. Reaching exactly
  // UnLockLv is enough.
  if (row == rows.end()) return false;
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  return user && user->Level >= (*row)->UnLockLv;
}

template <class Interface>
void InvitationRecordModule<Interface>::RequestStageAward() {
  NetManager::Post(protos::InviteStageRewardGet_C{});
}

template <class Interface>
void InvitationRecordModule<Interface>::SetInvitationData(Ref<protos::InviteRewardDataBean> data) {
  // Replaces the whole record. After a null, IsPopup answers false and both reply handlers return
  // early.
  mInviteRewardDataBean = std::move(data);
}

template <class Interface>
void InvitationRecordModule<Interface>::RequestAward(int awardType) {
  protos::InviteRewardGet_C request;
  request.type = awardType;
  NetManager::Post(request);
}

template <class Interface>
bool InvitationRecordModule<Interface>::IsPopup(const Ref<EnterGame_Popup>& row) {
  const auto& record = mInviteRewardDataBean;
  if (!record) return false;
  // With a stageMaxNum of 5 the box is offered at 5 and not at 4. Any other data_param asks only
  // whether one of the two reward lists still holds something.
  if (row->data_param == kStageBoxPopup) return record->stageCurNum >= record->stageMaxNum;
  return !record->inviteAssets.empty() || !record->invitedAssets.empty();
}

template <class Interface>
Payload InvitationRecordModule<Interface>::GetPopupParam(const Ref<EnterGame_Popup>& row) {
  // data_param has two uses: IsPopup chooses its rule by it, and here the same number names the
  // hub entry to open.
  return static_cast<OperatingItemType>(row->data_param);
}

template <class Interface>
void InvitationRecordModule<Interface>::OnStageAward(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>() || !mInviteRewardDataBean) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::InviteStageRewardGet_S>();
  if (!reply) return;
  protos::InviteRewardDataBean& record = *mInviteRewardDataBean;
  record.stageMaxNum = reply->stageMaxNum;
  record.stageCurNum = reply->stageCurNum;
  // Both lists are tested because front() on an empty vector is undefined. Only the first entry is
  // replaced; any others stay.
  if (!reply->stageAssets.empty() && !record.stageAssets.empty()) {
    record.stageAssets.front() = reply->stageAssets.front();
  }
}

// Claimed rewards leave the record at once, so that the popup's rule no longer offers them and
// no second claim goes out before the next login.
template <class Interface>
void InvitationRecordModule<Interface>::OnAward(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>() || !mInviteRewardDataBean) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::InviteRewardGet_S>();
  if (!reply) return;
  // The type in the reply decides which list is emptied, not the last request: 1 clears
  // inviteAssets, 2 clears invitedAssets, and another value leaves both.
  if (reply->type == static_cast<int>(InviteAward::Inviter)) {
    mInviteRewardDataBean->inviteAssets.clear();
  } else if (reply->type == static_cast<int>(InviteAward::Invitee)) {
    mInviteRewardDataBean->invitedAssets.clear();
  }
}

// The template's bodies stand in this source file, so each interface in use has to be instantiated
// here; a further one without its own line would fail to link.
template class InvitationRecordModule<InvitationDataImpl>;
template class InvitationRecordModule<LevelGiftDataImpl>;

}  // namespace thornvale
