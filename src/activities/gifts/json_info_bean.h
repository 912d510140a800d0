#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace thornvale {

// A gift pack's shelf entry as a purchase result tells it, in the JSON the store hands on.
struct JsonInfoBean {
  int giftId = 0;
  int groupId = 0;
  int shelvesId = 0;
  int64_t userId = 0;
  int payCount = 0;
  int64_t getTime = 0;
  int restrictionsnum = 0;
  int buyTime = 0;
  std::string bg;
  std::string itemContent;
  int64_t endTime = 0;
  int purchaseId = 0;
  int isPay = 0;

  void Fields(auto& visit) {
    visit("giftId", giftId);
    visit("groupId", groupId);
    visit("shelvesId", shelvesId);
    visit("userId", userId);
    visit("payCount", payCount);
    visit("getTime", getTime);
    visit("restrictionsnum", restrictionsnum);
    visit("buyTime", buyTime);
    visit("bg", bg);
    visit("itemContent", itemContent);
    visit("endTime", endTime);
    visit("purchaseId", purchaseId);
    visit("isPay", isPay);
  }
};

// The purchase result of a gift pack of a shelf: the entry as it now stands, or, when the pack has
// left the shelf, none and the slot it left.
struct ShelfGiftResult {
  std::optional<JsonInfoBean> info;
  int gid = 0;

  void Fields(auto& visit) {
    visit("info", info);
    visit("gid", gid);
  }
};

// Of the gift centre and of the blind boxes.
struct PayGift : ShelfGiftResult {};
struct BoxGift : ShelfGiftResult {};

}  // namespace thornvale
