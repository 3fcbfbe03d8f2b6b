#include "game/com/utils/save_jpg.hpp"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "game/com/data/repository.hpp"
#include "runtime/bitmap.hpp"
#include "runtime/runtime.hpp"

namespace brisella {
namespace {

constexpr std::uint32_t opaqueWhite = 0xffffffff;

std::shared_ptr<rt::BitmapData> compose(int width, int height, rt::DisplayObject& holder) {
  auto picture = std::make_shared<rt::BitmapData>(width, height, false, opaqueWhite);
  picture->draw(holder);
  return picture;
}

// The gallery takes one picture at a time, from the game's thread or a writer's.
bool addToGallery(rt::Gallery& gallery, const rt::BitmapData& picture, const std::string& name, int quality) {
  static std::mutex oneAtATime;
  std::lock_guard hold(oneAtATime);
  rt::PictureView view{picture.width(), picture.height(), picture.stride(), picture.data()};
  return gallery.add(view, name, quality);
}

// Hides the controls for as long as it lives; each then has the visibility it had before.
class ControlsHidden {
 public:
  explicit ControlsHidden(const std::vector<rt::DisplayObject*>& controls) {
    for (rt::DisplayObject* control : controls) {
      if (!control) continue;
      before_.emplace_back(control, control->visible());
      control->setVisible(false);
    }
  }
  // Backwards, so a control named twice ends as it began.
  ~ControlsHidden() {
    for (auto at = before_.rbegin(); at != before_.rend(); ++at) at->first->setVisible(at->second);
  }
  ControlsHidden(const ControlsHidden&) = delete;
  ControlsHidden& operator=(const ControlsHidden&) = delete;

 private:
  std::vector<std::pair<rt::DisplayObject*, bool>> before_;
};

}  // namespace

bool saveJpg::createJPG(int q, int targetwidth, int targetheight, rt::DisplayObject& holder,
                        const std::string& pictureName) {
  auto picture = compose(targetwidth, targetheight, holder);
  return addToGallery(rt::Runtime::current().device().gallery(), *picture, pictureName, q);
}

bool saveJpg::snapshot(rt::DisplayObject& screen, std::initializer_list<rt::DisplayObject*> controls) {
  return snapshot(screen, std::vector<rt::DisplayObject*>(controls));
}

bool saveJpg::snapshot(rt::DisplayObject& screen, const std::vector<rt::DisplayObject*>& controls) {
  ControlsHidden hidden(controls);
  return createJPG(pictureQuality, pictureWidth, pictureHeight, screen, Repository::GAME_ID);
}

std::future<bool> saveJpg::snapshotAside(rt::DisplayObject& screen,
                                         const std::vector<rt::DisplayObject*>& controls) {
  std::shared_ptr<rt::BitmapData> picture;
  {
    ControlsHidden hidden(controls);
    picture = compose(pictureWidth, pictureHeight, screen);
  }
  // The gallery is the device's, which outlives every screen and so every picture being written.
  rt::Gallery& gallery = rt::Runtime::current().device().gallery();
  return std::async(std::launch::async, [&gallery, picture, name = Repository::GAME_ID] {
    return addToGallery(gallery, *picture, name, pictureQuality);
  });
}

}  // namespace brisella
