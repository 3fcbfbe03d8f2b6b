#include "game/com/utils/save_jpg.hpp"

#include <utility>
#include <vector>

#include "game/com/data/repository.hpp"
#include "runtime/bitmap.hpp"
#include "runtime/runtime.hpp"

namespace brisella {
namespace {

constexpr std::uint32_t opaqueWhite = 0xffffffff;

}  // namespace

bool saveJpg::createJPG(int q, int targetwidth, int targetheight, rt::DisplayObject& holder,
                        const std::string& pictureName) {
  rt::BitmapData picture(targetwidth, targetheight, false, opaqueWhite);
  picture.draw(holder);
  rt::PictureView view{picture.width(), picture.height(), picture.stride(), picture.data()};
  return rt::Runtime::current().device().gallery().add(view, pictureName, q);
}

bool saveJpg::snapshot(rt::DisplayObject& screen, std::initializer_list<rt::DisplayObject*> controls) {
  return snapshot(screen, std::vector<rt::DisplayObject*>(controls));
}

bool saveJpg::snapshot(rt::DisplayObject& screen, const std::vector<rt::DisplayObject*>& controls) {
  std::vector<std::pair<rt::DisplayObject*, bool>> before;
  for (rt::DisplayObject* control : controls) {
    if (!control) continue;
    before.emplace_back(control, control->visible());
    control->setVisible(false);
  }
  bool saved = createJPG(pictureQuality, pictureWidth, pictureHeight, screen, Repository::GAME_ID);
  // Backwards, so a control named twice ends as it began.
  for (auto at = before.rbegin(); at != before.rend(); ++at) at->first->setVisible(at->second);
  return saved;
}

}  // namespace brisella
