#pragma once
// specialSlider: the paged tool slider of the treatment screens. Its pages `grup1` to `grup5` each hold
// the tools of one group of steps; one page shows at a time, the player swipes it sideways to the next or
// the previous one, and a row of dots marks the current page. The treatment engine reads `stepNumber`,
// listens for "changedStep" (sent when a turn starts, while `stepNumber` still names the page leaving)
// and calls `stopSlider` when a tool is lifted out of the page. Created and owned by its screen, which
// sets `maxSteps` before adding it.

#include <array>
#include <optional>

#include "runtime/clip.hpp"
#include "runtime/stage.hpp"

namespace brisella {

class specialSlider : public rt::Clip {
 public:
  static constexpr const char* CHANGED_STEP = "changedStep";
  static constexpr double poz1X = 396;          // x of the current page at rest
  static constexpr double pozOut = 800;         // how far the other pages wait to either side
  static constexpr double slideDistance = 100;  // page-turn threshold
  static constexpr double pointPanelX = 355, pointPanelY = 1255;
  static constexpr double turnSeconds = 0.3;
  static constexpr double pageAlphaAway = 0.1;

  specialSlider();

  int maxSteps = 3;    // number of pages, 3 to 5
  int stepNumber = 1;  // the current page, from 1

  // The set-up; runs when the slider joins the stage.
  void init();
  // Ends a page drag at once and settles the pages.
  void stopSlider();

 private:
  void onJoinStage(rt::Event& event);
  void onPress(rt::Event& event);
  void onFrame(rt::Event& event);
  void onRelease(rt::Event& event);
  void arm();
  void withdrawDrag();
  void settle();
  void turn(int to);
  void movePage(int n, double x, double alpha, rt::Action done = {});
  double bottomMargin() const;

  rt::Clip* page(int n) const;
  rt::Clip* dot(int n) const;
  void showDot(int n, bool current) const;

  std::weak_ptr<rt::Clip> dots_;  // the dots panel, a child of the slider
  std::weak_ptr<rt::Stage> dragStage_;
  // Offsets of the previous, current and next page from the pointer at the press.
  std::array<std::optional<double>, 3> offsets_{};
};

}  // namespace brisella
