#pragma once

namespace thornvale {

// Runs the guides.
class IGuideService {
 public:
  virtual ~IGuideService() = default;

  virtual bool HasGoingGuide() const = 0;
  virtual void InitLocalGuideData() = 0;
  virtual void ClearAllData() = 0;
};

}  // namespace thornvale
