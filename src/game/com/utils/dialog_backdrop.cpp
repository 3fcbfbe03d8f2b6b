#include "game/com/utils/dialog_backdrop.hpp"

#include <string_view>

#include "runtime/library.hpp"
#include "runtime/object.hpp"
#include "runtime/runtime.hpp"
#include "runtime/stage.hpp"

namespace brisella {
namespace {

constexpr std::string_view catcherName = "tapCatcher";

// Draws nothing and has no bounds, so the dialog looks and measures as the art has it; it is hit
// wherever the screen shows, which follows the screen as it changes shape.
class TapCatcher final : public rt::DisplayObject {
 public:
  bool hitsOwnContent(rt::Point local) const override {
    const rt::Stage* on = stage();
    return on && on->visibleArea().contains(localToGlobal(local));
  }
};

}  // namespace

void takeEveryTap(rt::Container& dialog) {
  if (dialog.getChildByName(catcherName)) return;
  auto catcher = rt::make<TapCatcher>();
  catcher->setName(std::string(catcherName));
  dialog.addChildAt(catcher, 0);
}

std::shared_ptr<rt::Clip> createDialog(std::string_view symbol) {
  auto dialog = rt::Runtime::current().library().create(symbol);
  takeEveryTap(*dialog);
  return dialog;
}

}  // namespace brisella
