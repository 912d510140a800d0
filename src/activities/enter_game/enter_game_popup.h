#pragma once

#include <string>

#include "core/payload.h"
#include "core/prelude.h"
#include "engine/base/named_enum.h"
#include "tables/fwd.h"

namespace thornvale {

// The kinds of row of the popups after a login, as the type columns number them.
ENGINE_ENUM(EGPopupType, None = 0, Settle = 1, TimeLimitDuplicate = 2, ActivityStart = 3,
            PayFirst = 4, FreeReceive = 5, Pay = 6);

// The chain of popups after a login, as other features see it.
class IEnterGamePopupImpl {
 public:
  // The rewards that the chain never opens over, besides its own views: while one shows, the next
  // popup waits for it to close.
  static constexpr const char* kRewardViews[] = {"RewardView", "JouneryPhotosRewardView",
                                                 "LuckyOarView", "LotteryTicketView"};

  virtual ~IEnterGamePopupImpl() = default;

  // Always true.
  virtual bool IsEnabled() const = 0;
  // The chain is still to come or running: true from start-up and after every login until it
  // ends. Task records and notices wait for it.
  virtual bool FirstTime() const = 0;
  bool NeedPopup() const { return FirstTime(); }
  bool IsPopped() const { return FirstTime(); }
  // Collection views show their tabs only once the chain is over.
  bool ShowTabs() const { return !FirstTime(); }
  // The type being walked and the row shown last; none between chains.
  virtual Ref<EnterGame_PopupType> PopupType() const = 0;
  virtual Ref<EnterGame_Popup> Popup() const = 0;
  // Every view that the chain opens asks for the next popup when it closes. Always true.
  virtual bool PopupNext() = 0;
  // The total count of a row's showings under a subkey: true, and counted, while the row's limit
  // is not reached. Deciding modules call it from IsPopup.
  virtual bool HasTimes(const Ref<EnterGame_Popup>& popup, const std::string& subkey) = 0;
  // Ends the chain.
  virtual void Interrupt() = 0;
  // The type being walked comes after the guide's own.
  virtual bool IsGuidePriority() const = 0;
};

// A module that rows of the chain name: it says whether the row's popup has something to show.
class IEnterGamePopupDataImpl {
 public:
  virtual ~IEnterGamePopupDataImpl() = default;
  virtual bool IsPopup(const Ref<EnterGame_Popup>& row) = 0;
};

// Such a module may also give the popup its argument.
class IEnterGamePopupParamImpl {
 public:
  virtual ~IEnterGamePopupParamImpl() = default;
  virtual Payload GetPopupParam(const Ref<EnterGame_Popup>& row) = 0;
};

// A deciding module that shows its popup itself, and then calls PopupNext or Interrupt.
class IEnterGamePopupFromGuide {
 public:
  virtual ~IEnterGamePopupFromGuide() = default;
};

// A deciding module whose GetPopupParam gives a step for the sequence line instead of a view's
// argument.
class IEnterGamePopupFromChunkSetting {
 public:
  virtual ~IEnterGamePopupFromChunkSetting() = default;
};

// Tests of a row's type.
namespace EnterGame_Extension {
bool IsSettle(const EnterGame_Popup& row);
bool IsTimeLimitDuplicate(const EnterGame_Popup& row);
bool IsActivityStart(const EnterGame_Popup& row);
bool IsPayFirst(const EnterGame_Popup& row);
bool IsFreeReceive(const EnterGame_Popup& row);
bool IsPay(const EnterGame_Popup& row);
}  // namespace EnterGame_Extension

}  // namespace thornvale
