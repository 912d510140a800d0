/*
 * Keeps two maps, from id to a blank message and from class to id, and posts through NetManager
 * what it finds in them. The constructor fills both, so sending works from then on.
 */
#include "net/message_manager.h"

#include <fmt/format.h>

#include "core/log.h"
#include "net/net_manager.h"
#include "protos/activity.h"
#include "protos/ads.h"
#include "protos/building.h"
#include "protos/elf_gift.h"
#include "protos/gong_ge.h"
#include "protos/prosperity.h"
#include "protos/ranking.h"
#include "protos/rebate.h"
#include "protos/sanctuary.h"
#include "protos/shop.h"

namespace thornvale {

// A class must be registered before it can be sent. If a second class used a taken id, it would
// enter neither map.
MessageManager::MessageManager() {
  RegMsg<protos::getElvesSanctuaryLastGetNum_C>();
  RegMsg<protos::getElvesPetSanctuaryLastGetNum_C>();
  RegMsg<protos::exchangeElvesGiftData_C>();
  RegMsg<protos::getProsperGiftData_C>();
  RegMsg<protos::GetRanking_C>();
  RegMsg<protos::GetGroupPerson_C>();
  RegMsg<protos::getRebate_C>();
  RegMsg<protos::ReceiveGiftBuilding_C>();
  RegMsg<protos::SpeedUpGiftBuilding_C>();
  RegMsg<protos::TryGetGongGeData_C>();
  RegMsg<protos::tryGetProsperGift_C>();
  RegMsg<protos::tryGetProsperRankGift_C>();
  RegMsg<protos::tryGetProsperFundReward_C>();
  RegMsg<protos::tryGetAllProsperFundReward_C>();
  RegMsg<protos::GetAdGiftInfo_C>();
  RegMsg<protos::TriggerGoldItem_C>();
  RegMsg<protos::GetAllActivity_C>();
}

void MessageManager::SendPacket(int protoId) {
  const auto blank = _postMapKey.find(protoId);
  if (blank == _postMapKey.end()) {
    return Log::Error(fmt::format("protoId not registered. protoId = {0}", protoId));
  }
  // Posts the one shared blank instance, without callbacks.
  NetManager::Post(protoId, *blank->second);
}

void MessageManager::SendPacket(const protos::Message& packet, ReplyCallback callback,
                                ErrorCallback errorCallBack) {
  // typeid looks through the reference to the packet's real class. If that is not registered, the
  // error is logged and neither callback is called.
  const auto id = _postMap.find(typeid(packet));
  if (id == _postMap.end())
    return Log::Error("packet not registered " + ShortTypeName(typeid(packet)));
  NetManager::Post(id->second, packet, std::move(callback), std::move(errorCallBack));
}

}  // namespace thornvale
