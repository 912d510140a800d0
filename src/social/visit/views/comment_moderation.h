#pragma once

#include <cstdint>
#include <string>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class InputField;
}  // namespace engine

namespace thornvale {

struct OtherFarmConfirmMessage {
  std::string Title;
  std::string Tip;
  std::string Content;
  Callback<void(OtherFarmConfirmMessage)> Call;
};

// The reasons ticked in a report, as "2,5,", and the player's own words.
struct OtherFarmReportMessage {
  std::string Title;
  std::string ReportType;
  std::string ReportContent;
  Callback<void(OtherFarmReportMessage)> Call;
};

// A comment on the player's own board, which the player may delete, report or block the author of,
// or whose author's island the player may visit.
class OtherFarmMessageBoardEnScrollCell : public BaseItem {
 public:
  void SetData(const Ref<protos::CommentBean>& bean, Callback<void(int)> deleteAct,
               Callback<void(int)> warnAct, Callback<void(int64_t)> blackAct, int index);

 protected:
  void Awake() override;

 private:
  bool IsOwn() const;
  void onClickHandle();
  void onWarnClick();
  void onBlackClick();
  Task<> Delete();
  Task<> Report(OtherFarmReportMessage message);
  void Block(const OtherFarmReportMessage& message);

  Ref<protos::CommentBean> _bean;
  Callback<void(int)> _deleteAct, _warnAct;
  Callback<void(int64_t)> _blackAct;
  int _index = 0;
  Routines _routines;
};

// Asks before a comment is deleted.
class OtherFarmConfirm : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  OtherFarmConfirmMessage _message;
};

// The reasons for reporting a comment, or for blocking its author: ticks and a line of words.
class OtherFarmReport : public BasePopup {
 public:
  static constexpr int kReasons = 7;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  virtual int Reasons() const { return kReasons; }
  virtual const char* TitleKey() const { return "visit_report_10"; }
  // The block keeps no words for the next time; the report does.
  virtual bool ForgetsWords() const { return false; }

 private:
  void Confirm();

  OtherFarmReportMessage _message;
  Handle<InputField> _inputField;
};

class OtherFarmBlackReport : public OtherFarmReport {
 public:
  static constexpr int kBlackReasons = 4;

 protected:
  int Reasons() const override { return kBlackReasons; }
  const char* TitleKey() const override { return "visit_Block_10"; }
  bool ForgetsWords() const override { return true; }
};

}  // namespace thornvale
