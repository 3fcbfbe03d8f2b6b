#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/library.hpp"

namespace {

using namespace rt;
using Log = std::vector<std::string>;

Log journal;

void load(Library& art, const std::string& body) {
  art.loadText("<svg xmlns='http://www.w3.org/2000/svg'>" + body + "</svg>", "scripts.svg");
  for (auto& p : art.check()) ADD_FAILURE() << p.text();
}

// A bound class that notes its frames' scripts, and already reaches its children while it is made.
class Noting : public Clip {
 public:
  Noting() {
    for (int frame = 1; frame <= totalFrames(); ++frame) {
      addFrameScript(frame, [this, frame] { journal.push_back(name() + ":" + std::to_string(frame)); });
    }
    childrenAtConstruction = numChildren();
  }
  int childrenAtConstruction = 0;
};

class ClipScripts : public ::testing::Test {
 protected:
  ClipScripts() {
    journal.clear();
    Library::bindClass<Noting>("Noting");
    load(art, R"(
      <g data-symbol='Leaf' data-class='Noting' data-frames='2'/>
      <g data-symbol='Branch' data-class='Noting' data-frames='4' data-stops='3' data-labels='end: 4'>
        <use data-use='Leaf' data-name='old'/>
        <use data-use='Leaf' data-name='young' data-span='2-'/>
      </g>)");
  }
  Library art;
};

TEST_F(ClipScripts, AParentsScriptRunsBeforeItsChildrensAndOnlyOnceMade) {
  auto branch = art.create<Noting>("Branch");
  branch->setName("branch");
  EXPECT_EQ(branch->childrenAtConstruction, 1);
  // The first frame's scripts ran inside create, before the name was set: unnamed then.
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[1], "old:1");
  journal.clear();
  branch->gotoAndStop(2);
  EXPECT_EQ(journal, (Log{"branch:2", "young:1"}));
}

TEST_F(ClipScripts, GoingToTheShowingFrameRunsNothingAndSkippedFramesStaySilent) {
  auto branch = art.create("Branch");
  branch->setName("branch");
  journal.clear();
  branch->gotoAndStop(1);
  branch->gotoAndPlay(1);
  EXPECT_TRUE(journal.empty());
  branch->gotoAndStop("end");
  EXPECT_EQ(journal, (Log{"branch:4", "young:1"}));
}

TEST_F(ClipScripts, TheArtsStopsHaltThePlayheadBeforeTheFramesScript) {
  auto branch = art.create("Branch");
  branch->setName("branch");
  branch->advance();
  branch->advance();
  EXPECT_EQ(branch->currentFrame(), 3);
  EXPECT_FALSE(branch->isPlaying());
  branch->advance();
  EXPECT_EQ(branch->currentFrame(), 3);

  // A script on a stop frame may play on.
  auto again = art.create("Branch");
  again->addFrameScript(3, [&] { again->play(); });
  again->gotoAndPlay(3);
  EXPECT_TRUE(again->isPlaying());
}

TEST_F(ClipScripts, AScriptMayLeaveItsFrameAtOnce) {
  auto branch = art.create("Branch");
  branch->setName("branch");
  branch->addFrameScript(2, [&] { branch->gotoAndStop(4); });
  journal.clear();
  branch->gotoAndStop(2);
  // Frame 2 built the young leaf; frame 4 keeps it, so it runs its first frame once.
  EXPECT_EQ(journal, (Log{"branch:4", "young:1"}));
  EXPECT_EQ(branch->currentFrame(), 4);
}

TEST_F(ClipScripts, TheLibraryMakesBoundClassesAndPlainClipsOtherwise) {
  load(art, R"(<g data-symbol='Loose' data-class='NobodyBindsThis'/>)");
  EXPECT_NE(std::dynamic_pointer_cast<Noting>(art.create("Leaf")), nullptr);
  auto loose = art.create("Loose");
  EXPECT_EQ(loose->symbolName(), "Loose");
  EXPECT_THROW(art.create<Noting>("Loose"), ArtError);
  EXPECT_THROW(art.create("Missing"), ArtError);
  // A clip made by the game itself is an empty one-frame clip.
  auto bare = rt::make<Clip>();
  EXPECT_EQ(bare->totalFrames(), 1);
  EXPECT_EQ(bare->symbol(), nullptr);
}

}  // namespace
