/*
 * Holds the changing values behind CConst and the colours of item quality texts. The values live
 * in one Singleton, and each accessor returns a reference into it, so that callers read and assign
 * the same variable. The colour tables are built from 0xRRGGBB codes.
 */
#include "core/constants/c_const.h"

#include "core/singleton.h"

namespace thornvale::CConst {
namespace {

struct Variables : Singleton<Variables> {
  int loginErrorCheckTime = 0;
  bool isShowFaceBookBindView = false;
  bool isForceGuide = false;
  std::string firstTimeLineName;
  int firstTimeLineSkipFrame = 0;
  // The one value here that doesn't start as zero, false or empty.
  int rollback = 6;
  int rollbackState = 0;
  float cameraZoomBeforeOpenFunUI = 0;
};

constexpr Color Rgb(int code) {
  return {(code >> 16) / 255.0f, (code >> 8 & 0xFF) / 255.0f, (code & 0xFF) / 255.0f, 1};
}

constexpr Color kPlain = Rgb(0xFFFFFF);
constexpr Color kCream = Rgb(0xFEFCE1);

}  // namespace

const std::array<Color, 7> ItemQualityText = {kPlain, kCream, kCream, kCream,
                                              kCream, kCream, kCream};
// Only the outline tells the qualities 1 to 6 apart, since their text is the same cream.
const std::array<Color, 7> ItemQualityOutline = {kPlain,        Rgb(0x8D450B), Rgb(0x17800A),
                                                 Rgb(0x075BA3), Rgb(0x54139E), Rgb(0x5C65A0),
                                                 Rgb(0xD3142A)};

int& LoginErrorCheckTime() { return Variables::Instance().loginErrorCheckTime; }
bool& IsShowFaceBookBindView() { return Variables::Instance().isShowFaceBookBindView; }
bool& IsForceGuide() { return Variables::Instance().isForceGuide; }
std::string& FirstTimeLineName() { return Variables::Instance().firstTimeLineName; }
int& FirstTimeLineSkipFrame() { return Variables::Instance().firstTimeLineSkipFrame; }
int& Rollback() { return Variables::Instance().rollback; }
int& isRollbackState() { return Variables::Instance().rollbackState; }
float& CameraZoomBeforeOpenFunUI() { return Variables::Instance().cameraZoomBeforeOpenFunUI; }

}  // namespace thornvale::CConst
