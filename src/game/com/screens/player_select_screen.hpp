#pragma once
// playerSelectScreen: where the player chooses which of the three fairies is the current one. Each
// stands on a stage as a large button in her saved outfit, the current one in the middle; a tap plays a
// voice line and brings that fairy forward, enlarged, with her name on a panel that offers select and
// close. Select makes her the current character and goes back to the village; back goes there unchanged.
// Either way the current character is saved as the screen leaves. The shell creates the screen with its
// village creator and its own remover, and owns it; the device's back key on it is the shell's.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/callback.hpp"
#include "runtime/clip.hpp"
#include "runtime/timing.hpp"

namespace brisella {

class playerSelectScreen : public rt::Clip {
 public:
  static constexpr const char* symbol = "playerSelectScreen";
  static constexpr double leaveMs = 3000;  // the cover before the village comes
  static constexpr int characters = 3;

  // Makes the screen from the art with the shell's village creator and its own remover, called in this
  // order when the screen leaves. Everything else starts when it is added to the display.
  static std::shared_ptr<playerSelectScreen> create(rt::Action addNextScreen, rt::Action destroyParent);

  playerSelectScreen();

  // Leaves at once: the village comes, this screen goes and the current character is saved. Only the
  // first call does anything.
  void destroyPlayerSelectScreen();

  int focusedPers() const { return myPers; }
  const std::string& focusedName() const { return namePers; }

 private:
  // Where a button stood after the arrangement on entry; the panel's close sends it back there.
  struct Rest {
    double x = 0, y = 0, scaleX = 1, scaleY = 1;
  };

  void onJoinStage(rt::Event& event);
  void dressCharacters();
  void arrange();
  void recordRest();
  void onTap(rt::Event& event);
  void playVoice();
  void bringForward(int pers);
  void closePanel();
  void select();
  void startLeaving();
  void enableButtons(bool on);
  void toFront(rt::Clip& fairy);

  rt::Clip& button(int pers) const;
  rt::Clip& panel() const;

  rt::Action addNextScreen;
  rt::Action destroyParent;
  int myPers = 1;        // the character in focus: the current one, then the last one tapped
  std::string namePers;  // the name of the last one tapped
  int nextVoice = 1;     // the voice line the next tap plays
  std::array<Rest, characters> rest_{};
  // Every leave asked for during the cover; the first to expire leaves and cancels the others.
  std::vector<rt::TimeoutId> leaveDelays_;
  bool left_ = false;
};

}  // namespace brisella
