#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/container.h"
#include "ui/base_item.h"

namespace thornvale {

class IStorageService;
enum class ShowGiftNumType;

// Offers the face gift a few times a day: once after the login, when the island has loaded, and
// whenever the player has left the island untouched for a while. It lives on an object of its own
// that outlasts the scenes.
class FaceGiftIdleCheck : public baseObject {
 public:
  // Made once the day's counts of both kinds have been used up, no checker is needed.
  static bool CountsAreSpent();
  static Handle<FaceGiftIdleCheck> Create();

  void Init();
  void Clear();
  void handleEvent(const EventObject& event) override;
  bool IsGoon() const { return _isGoon; }
  // Cleared, as at a return to the login, it hears nothing until it is armed again.
  bool IsInert() const { return !_isBound; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Bind();
  void LoadData();
  void SetLogin();
  void SetIdle();
  bool IsDestroy();
  void SaveData(ShowGiftNumType showType);
  int Shown(ShowGiftNumType showType) const;
  void OnLoaded();
  void StartAfterLoading();
  void CheckLogin();
  void CheckIdle(float elapsed);
  void ShowLoginGift();
  // The view of the face gift, or empty when none is on offer.
  std::string ChooseView();
  bool ScreenIsFree() const;

  Injected<IStorageService> storageServer;
  bool _isBound = false;
  bool _isGoon = false;
  float _idleTime = 0;
  int _idleSum = 0;
  std::vector<int> _idleCd;
  int _idlecdIndex = 0;
  int _loginSum = 0;
  bool _isShowFckGift = false;
  bool _isLevel = false;
  bool _isIdle = false;
  bool _isLogin = false;
  bool _isLoadComp = false;
  std::map<int, int> _showData;
  bool _isInit = false;
  std::string _viewsName;
};

}  // namespace thornvale
