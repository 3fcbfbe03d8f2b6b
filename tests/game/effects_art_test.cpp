/*
 * Loads the game's real art and checks it against the constants and classes that the effect code
 * relies on. A renamed label, a shortened timeline or a dropped symbol in the art fails here
 * rather than on screen.
 */
#include <gtest/gtest.h>

#include "game/classes.hpp"
#include "game/clips/photo_flare.hpp"
#include "game/clips/symbol47_1562.hpp"
#include "game/com/particle_effect/star_burst.hpp"
#include "game/com/utils/picture_notice.hpp"
#include "game/tranzition_anim.hpp"
#include "runtime/library.hpp"
#include "support/phone_test.hpp"

namespace brisella {
namespace {

// The game's own art for the shared widgets has the frames, labels and classes their code acts on.
class EffectsArtTest : public sim::PhoneTest {
 protected:
  EffectsArtTest() {
    bindClasses();
    runtime.library().loadFolder(std::filesystem::path(BRISELLA_ASSETS_DIR) / "art");
  }
  rt::Library& art() { return runtime.library(); }
};

TEST_F(EffectsArtTest, TheTransitionAndFlaresActOnFramesTheyHave) {
  auto transition = art().create<Symbol47_1562>("Symbol47_1562");
  // The labels must sit exactly on the frames the code names, while for the frame constants below
  // it is enough that the timeline reaches that far.
  EXPECT_EQ(transition->frameOf("fadeIn"), Symbol47_1562::coverStart);
  EXPECT_EQ(transition->frameOf("fadeOut"), Symbol47_1562::revealStart);
  EXPECT_GE(transition->totalFrames(), Symbol47_1562::interstitialFrame);
  auto old = art().create<tranzitionAnim>("tranzitionAnim");
  EXPECT_GE(old->totalFrames(), tranzitionAnim::openedFrame);
  EXPECT_GE(art().create<Symbol34_1561>("Symbol34_1561")->totalFrames(), Symbol34_1561::doneFrame);
  EXPECT_GE(art().create<Symbol34_1717>("Symbol34_1717")->totalFrames(), Symbol34_1717::doneFrame);
}

TEST_F(EffectsArtTest, TheNoticeAndTheParticlesAreThere) {
  auto notice = art().create(PictureNotice::symbol);
  // Both labels must lie past frame 1 and apart from each other, so that either result moves the
  // notice off its first frame and the two outcomes look different.
  EXPECT_GT(notice->frameOf(PictureNotice::savedLabel), 1);
  EXPECT_GT(notice->frameOf(PictureNotice::notSavedLabel), 1);
  EXPECT_NE(notice->frameOf(PictureNotice::savedLabel), notice->frameOf(PictureNotice::notSavedLabel));
  for (const char* symbol :
       {"bat1", "bat2", "myParticle", "bubbleParticle1", "bubbleParticle2", "bubbleParticle3"}) {
    EXPECT_TRUE(art().has(symbol)) << symbol;
  }
  // These two are made as their own classes, so the binding is checked along with the symbol.
  EXPECT_NE(art().create<StarOn>("StarOn"), nullptr);
  EXPECT_NE(art().create<StarAnim>("StarAnim"), nullptr);
}

}  // namespace
}  // namespace brisella
