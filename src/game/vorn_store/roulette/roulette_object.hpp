#pragma once
// RouletteObject: one box of a daily pick as its host builds it: the prize id that the pick announces,
// the box clip on the board and the picture that the prize popup shows. In this game all nine boxes of a
// pick hold the same prize and share one picture.

#include <memory>
#include <string>

#include "game/vorn_store/roulette/roulette_clip.hpp"

namespace brisella {

struct RouletteObject {
  RouletteObject(std::string id, std::shared_ptr<RouletteClip> clip,
                 std::shared_ptr<rt::DisplayObject> object_image, std::string prize_text = "")
      : id(std::move(id)),
        clip(std::move(clip)),
        object_image(std::move(object_image)),
        prize_text(std::move(prize_text)) {}

  std::string id;
  std::shared_ptr<RouletteClip> clip;
  std::shared_ptr<rt::DisplayObject> object_image;
  std::string prize_text;  // nothing reads it
};

}  // namespace brisella
