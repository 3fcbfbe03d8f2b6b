/*
 * Ends a village walk at the house named by Repository::SCREEN_TYPE and records the frame reached.
 */
#include "game/clips/symbol13_2214.hpp"

#include <string>

#include "game/com/data/repository.hpp"

namespace brisella {

Symbol13_2214::Symbol13_2214() {
  addFrameScript(1, rt::Action(*this, [this] { stop(); }));
  for (const StopFrame& stopFrame : stopFrames)
    addFrameScript(stopFrame.frame, rt::Action(*this, [this, house = stopFrame.house] { arriveAt(house); }));
  for (int frame : recordingFrames) addFrameScript(frame, rt::Action(this, &Symbol13_2214::record));
}

void Symbol13_2214::arriveAt(std::string_view house) {
  // A walk to "photo" from frame 3 passes 101 and 163 and stops at 222.
  if (Repository::SCREEN_TYPE != house) return;  // a walk passing by goes on
  stop();
  if (parent()) parent()->dispatch(startGame);
  // Written only after startGame has been dispatched.
  Repository::myHouse = std::string(house);
}

void Symbol13_2214::record() {
  Repository::lastFrame = currentFrame();
}

}  // namespace brisella
