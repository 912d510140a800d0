/*
 * Turns a view's key into its opening parameters, read from its table row, and passes them to the
 * interface service. Both ways of opening share this path and differ in the backdrop.
 */
#include "ui/ui_service.h"

#include <stdexcept>

#include "tables/AssetsUtil.h"

namespace thornvale {
namespace {

// BlackMask 1 with BlurMask 0 gives OnlyBlack; with both above 0 it is Blend.
MaskType MaskOf(const AssetsUtil_Ui& row) {
  if (row.BlackMask > 0) return row.BlurMask > 0 ? MaskType::Blend : MaskType::OnlyBlack;
  return row.BlurMask > 0 ? MaskType::OnlyBlur : MaskType::None;
}

ViewModuleParam CreateParam(const std::string& key) {
  const auto row = AssetsUtil_Ui::Get(key);
  if (!row) throw std::runtime_error("You must add key '" + key + "' in 'AssetsUtil_Ui'.");
  // A layer name that does not parse falls back to Tags, whereas the mutex number is cast without
  // a check.
  return {.path = row->Path,
          .layer = ParseEnum<ViewLayer>(row->ViewLayer).value_or(ViewLayer::Tags),
          .maskType = MaskOf(*row),
          .mutexType = static_cast<MutexType>(row->MutexType)};
}

Ref<BaseUIView> Open(const std::string& key, const ViewModuleParam& param, const Payload& arg) {
  const Ref<IUIService> ui = UIManager::Instance();
  if (!ui) throw std::runtime_error("GameApp.Resolve<IUIService>() is null");
  return ui->OpenInternal(key, param, arg);
}

}  // namespace

Ref<BaseUIView> OpenView(const std::string& key, const Payload& arg) {
  return Open(key, CreateParam(key), arg);
}

Ref<BaseUIView> OpenSubView(const std::string& key, const Payload& arg) {
  ViewModuleParam param = CreateParam(key);
  param.maskType = MaskType::None;
  return Open(key, param, arg);
}

}  // namespace thornvale
