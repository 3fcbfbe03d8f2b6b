/*
 * Puts a notice on a screen and later fades it out; a caller that passes its earlier notice gets
 * the same clip back, so repeated pictures do not stack up several.
 */
#include "game/com/utils/picture_notice.hpp"

#include "runtime/runtime.hpp"
#include "runtime/tween.hpp"

namespace brisella {

std::shared_ptr<rt::Clip> PictureNotice::show(rt::Container& screen, bool saved,
                                              std::shared_ptr<rt::Clip> notice) {
  if (!notice) notice = rt::Runtime::current().library().create(symbol);
  screen.addChild(notice);
  notice->gotoAndStop(saved ? savedLabel : notSavedLabel);
  return notice;
}

void PictureNotice::fadeAway(rt::Clip& notice) {
  rt::tween::to(notice, fadeSeconds, {.alpha = 0, .onComplete = rt::Action(notice, [&notice] {
                                                    // A notice that was taken off its screen during the
                                                    // fade has no parent by now, and nothing is removed.
                                                    if (auto* parent = notice.parent())
                                                      parent->removeChild(notice);
                                                  })});
}

}  // namespace brisella
