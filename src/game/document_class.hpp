#pragma once
// DocumentClass: the app's main clip. Arriving on the stage, it builds the run's global objects in a
// fixed order: it lowers the rendering quality, measures the screen against the base stage, reads the
// saved records, starts the ad manager, creates the screen-flow controller (which shows the title screen
// at once), lays the tap-sparkle layer over it and creates the mini-games' reward stores. The statics it
// fills in live in DocumentStatics, for the screens; they are dropped when the main clip goes.

#include <memory>

#include "game/document_statics.hpp"
#include "runtime/clip.hpp"

namespace rt {
class Stage;
}

namespace brisella {

class codeIgniter;
class MouseTrailer;

// The visible area of a device screen in stage units.
struct VisibleSize {
  double ratio;  // device pixels per stage unit
  double wr;
  double hr;
};

class DocumentClass : public rt::Clip, public DocumentStatics {
 public:
  DocumentClass();
  ~DocumentClass() override;

  // The base stage shown whole, uniformly scaled and centred on a screen of that many pixels.
  static VisibleSize measure(int widthPx, int heightPx);

  std::shared_ptr<codeIgniter> myCodeIgniter;
  // The tap-sparkle layer, above the controller.
  std::shared_ptr<MouseTrailer> myTrail;

 private:
  void start();
  void measureStage(rt::Stage& stage);
  void setupCookies();
  void initAd(rt::Stage& stage);
  void addController();
  void addTrail();
  void setupDataManager();

  bool started_ = false;
};

}  // namespace brisella
