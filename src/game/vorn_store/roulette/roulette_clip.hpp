#pragma once
// RouletteClip: a gift box of the daily pick's board, bound to the art's box clips myBoxRulette1 to
// myBoxRulette9. The box rests on its first frame; flipping it plays its "flip" animation, whose first
// frame rings and asks for the prize to be shown. The pick screen owns the boxes while they are on it.

#include <functional>
#include <memory>

#include "runtime/clip.hpp"

namespace brisella {

struct RouletteObject;

class RouletteClip : public rt::Clip {
 public:
  RouletteClip();

  unsigned id = 0;  // the box's index in the pick's list
  // What happens when the box's prize is to be shown; the pick screen sets it.
  std::function<void(RouletteClip&)> onShowPrize;
  std::shared_ptr<rt::Container> image_container;  // nothing fills it in this game
  std::shared_ptr<RouletteObject> data;            // nor this

  void activate();
  void flip();
  void showPrize();

 private:
  void onFlipFrame();
};

// The nine box clips of the art, one class each.
template <int N>
class myBoxRulette : public RouletteClip {};

using myBoxRulette1 = myBoxRulette<1>;
using myBoxRulette2 = myBoxRulette<2>;
using myBoxRulette3 = myBoxRulette<3>;
using myBoxRulette4 = myBoxRulette<4>;
using myBoxRulette5 = myBoxRulette<5>;
using myBoxRulette6 = myBoxRulette<6>;
using myBoxRulette7 = myBoxRulette<7>;
using myBoxRulette8 = myBoxRulette<8>;
using myBoxRulette9 = myBoxRulette<9>;

}  // namespace brisella
