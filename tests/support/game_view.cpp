/*
 * Looks up clips by instance or symbol name, one level deep, among the children of the stage or of
 * the controller that the document class holds. The pointers returned are borrowed from the
 * display tree, and null means nothing matched.
 */
#include "support/game_view.hpp"

#include "game/document_class.hpp"

namespace sim {
namespace {

rt::Clip* childNamed(const rt::Container& in, std::string_view name) {
  for (const auto& child : in.children()) {
    auto* clip = dynamic_cast<rt::Clip*>(child.get());
    if (clip && (clip->name() == name || clip->symbolName() == name)) return clip;
  }
  return nullptr;
}

}  // namespace

brisella::codeIgniter* controllerOn(const rt::Stage& stage) {
  for (const auto& child : stage.children()) {
    auto* document = dynamic_cast<brisella::DocumentClass*>(child.get());
    if (document && document->myCodeIgniter) return document->myCodeIgniter.get();
  }
  return nullptr;
}

rt::Clip* onStage(const rt::Stage& stage, std::string_view name) {
  return childNamed(stage, name);
}

rt::Clip* quitDialogOn(const rt::Stage& stage) {
  // The stage is searched first, so the title's dialog is found even while there is no controller.
  if (rt::Clip* title = onStage(stage, quitDialogSymbol)) return title;
  brisella::codeIgniter* controller = controllerOn(stage);
  return controller ? childNamed(*controller, quitDialogSymbol) : nullptr;
}

}  // namespace sim
