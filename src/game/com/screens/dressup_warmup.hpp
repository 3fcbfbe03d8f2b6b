#pragma once
// Reads the drawings of the studio's strip items ahead of the player, on a worker thread, so that the
// first opening of a category does not stall a frame: the glittering swatches take a large part of a
// second to read. Only the art's own drawings are touched there, each of which serialises its own
// reading; no game state is. The screen owns it; going, it stops the worker after the drawing at hand.

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace rt {
class Library;
class SvgPiece;
}  // namespace rt

namespace brisella {

class DrawingWarmup {
 public:
  // Reads every drawing of the symbols, in the order given (instances inside them included).
  DrawingWarmup(const rt::Library& art, const std::vector<std::string>& symbols);
  ~DrawingWarmup();
  DrawingWarmup(const DrawingWarmup&) = delete;
  DrawingWarmup& operator=(const DrawingWarmup&) = delete;

 private:
  std::jthread worker_;
};

}  // namespace brisella
