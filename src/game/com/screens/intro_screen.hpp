#pragma once
// introScreen: the title screen, the first screen of every run and the one the player comes back to
// after quitting the village. It offers play (on to the village), more games, the shop and a sound
// toggle; it starts the game's music, and with ads on it covers itself with a loader for a while as it
// waits for the cross-promotion card, which it opens the moment the card is ready. The shell creates
// it with its two callbacks and owns it; the back key on it is the shell's.

#include <memory>

#include "runtime/callback.hpp"
#include "runtime/clip.hpp"
#include "runtime/timing.hpp"

namespace brisella {

class introScreen : public rt::Clip {
 public:
  static constexpr const char* symbol = "introScreen";
  static constexpr double loaderMs = 5000;  // the longest the loader waits for the card
  static constexpr double leaveMs = 3000;   // the cover before the village comes

  // Makes the screen from the art with the shell's village creator and its own remover, called in this
  // order when the player leaves. Everything else starts when it is added to the display.
  static std::shared_ptr<introScreen> create(rt::Action addNextScreen, rt::Action destroyParent);

  introScreen();

 private:
  void onJoinStage(rt::Event& event);
  void showLoader();
  void closeLoader();
  void pollCard(rt::Event& event);
  void stopPolling();
  void onTap(rt::Event& event);
  void play();
  void leave();

  rt::Action addNextScreen;
  rt::Action destroyParent;
  std::shared_ptr<rt::Clip> myLoadingScreen;  // the loader while it shows
  rt::TimeoutId loaderTimeout_ = 0;
};

}  // namespace brisella
