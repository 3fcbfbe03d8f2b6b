/*
 * Builds clips from small SVG texts and moves their playhead to see which children exist on a
 * frame, where they stand and what the labels, masks and frame limits do. Each test loads its
 * symbols into a library, creates a clip from one of them and then steps it with the goto calls,
 * nextFrame, prevFrame or advance. The last test runs the scheduler instead, because it concerns
 * the order of work within a tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/library.hpp"
#include "runtime/scheduler.hpp"
#include "support/phone_test.hpp"

namespace {

using namespace rt;
using Names = std::vector<std::string>;

// Symbols from SVG text, which must read without problems.
void load(Library& art, const std::string& body) {
  art.loadText("<svg xmlns='http://www.w3.org/2000/svg'>" + body + "</svg>", "timeline.svg");
  // ADD_FAILURE does not stop the test, so every problem in the art is reported at once.
  for (auto& p : art.check()) ADD_FAILURE() << p.text();
}

// Keeps the order of the children, so comparing names also checks what lies above what.
Names childNames(const Container& box) {
  Names names;
  for (auto& child : box.children()) names.push_back(child->name());
  return names;
}

const char* kMarks = "<g data-symbol='Mark'><rect width='10' height='10'/></g>";

TEST(ClipTimeline, ChildrenLiveOnTheFramesTheySpan) {
  Library art;
  load(art, std::string(kMarks) + R"(
    <g data-symbol='Strip' data-frames='6'>
      <use data-use='Mark' data-name='always'/>
      <use data-use='Mark' data-name='early' data-span='1-2'/>
      <use data-use='Mark' data-name='middle' data-span='3-4'/>
      <use data-use='Mark' data-name='late' data-span='5-'/>
    </g>)");
  auto strip = art.create("Strip");
  struct Step {
    int frame;
    Names shown;
  };
  // The steps also jump over frames and go backwards, so the children shown must follow from the
  // target frame and not from the way there. The span 5- runs to the last frame.
  const Step steps[] = {{1, {"always", "early"}}, {2, {"always", "early"}},  {3, {"always", "middle"}},
                        {6, {"always", "late"}},  {4, {"always", "middle"}}, {1, {"always", "early"}}};
  for (auto& step : steps) {
    strip->gotoAndStop(step.frame);
    EXPECT_EQ(childNames(*strip), step.shown) << "frame " << step.frame;
  }

  // Within its span a child stays the same object; entering the span again builds it afresh.
  auto always = strip->getChildByName("always")->self();
  // Holding early through self() keeps it alive after it leaves the clip. Without that, the parent
  // check would touch a destroyed object, and a new child could turn up at the same address and
  // pass for the old one.
  auto early = strip->getChildByName("early")->self();
  strip->gotoAndStop(2);
  EXPECT_EQ(strip->getChildByName("early"), early.get());
  strip->gotoAndStop(3);
  EXPECT_EQ(early->parent(), nullptr);
  strip->gotoAndStop(1);
  EXPECT_NE(strip->getChildByName("early"), early.get());
  EXPECT_EQ(strip->getChildByName("always"), always.get());
}

TEST(ClipTimeline, BuiltChildrenTakeTheirPlaceInTheArtsOrderBesideWhatTheGameAdded) {
  Library art;
  load(art, std::string(kMarks) + R"(
    <g data-symbol='Stack' data-frames='2'>
      <use data-use='Mark' data-name='bottom'/>
      <use data-use='Mark' data-name='between' data-span='2'/>
      <use data-use='Mark' data-name='top'/>
      <use data-use='Mark'/>
    </g>)");
  auto stack = art.create("Stack");
  auto added = art.create("Mark");
  added->setName("added");
  stack->addChild(added);
  // Entering frame 2 builds between, which must slip in above bottom and below top, while the
  // child added by the game stays last.
  stack->gotoAndStop(2);
  Names names = childNames(*stack);
  ASSERT_EQ(names.size(), 5u);
  // Index 3 is left out because the unnamed child's name is generated; it is checked by its prefix
  // below.
  EXPECT_EQ((Names{names[0], names[1], names[2], names[4]}), (Names{"bottom", "between", "top", "added"}));
  // The unnamed one keeps the runtime's own name.
  EXPECT_EQ(names[3].rfind("instance", 0), 0u) << names[3];
}

TEST(ClipTimeline, AChildTheGameRemovedIsNotBuiltAgainWithinItsSpan) {
  Library art;
  load(art, std::string(kMarks) + R"(
    <g data-symbol='Holder' data-frames='3'><use data-use='Mark' data-name='gem' data-span='1-2'/></g>)");
  auto holder = art.create("Holder");
  holder->removeChild(*holder->getChildByName("gem"));
  // Frame 2 is still within the span 1-2, so the removal holds. Only leaving the span at frame 3
  // and coming back to frame 1 builds the gem again.
  holder->gotoAndStop(2);
  EXPECT_EQ(holder->getChildByName("gem"), nullptr);
  holder->gotoAndStop(3);
  holder->gotoAndStop(1);
  EXPECT_NE(holder->getChildByName("gem"), nullptr);
}

TEST(ClipTimeline, KeyframesMoveAChildBetweenThem) {
  Library art;
  load(art, std::string(kMarks) + R"(
    <g data-symbol='Slide' data-frames='9'>
      <use data-use='Mark' data-name='linear' data-keys='3: 0,0; 7: 100,40, 2,1, 90, 0'/>
      <use data-use='Mark' data-name='out' data-keys='1: 0,0,1,1,0,1,out; 9: 80,0'/>
      <use data-use='Mark' data-name='inner' transform='translate(-5 0)' data-keys='1: 10,0; 9: 10,0, -1,1'/>
    </g>)");
  auto slide = art.create("Slide");
  // These references stay good across the jumps because the three children have no span and so
  // live on every frame.
  auto& linear = slide->require<Clip>("linear");
  auto& out = slide->require<Clip>("out");
  auto& inner = slide->require<Clip>("inner");
  struct Expect {
    int frame;
    double x, y, scaleX, rotation, alpha;
  };
  // Frame 5 is halfway between the keys at 3 and 7, so each value is halfway too: x 50 of 100,
  // scale 1.5 between 1 and 2, rotation 45 of 90. Before the first key and after the last one, the
  // nearest key's values hold.
  const Expect expected[] = {
      {1, 0, 0, 1, 0, 1}, {3, 0, 0, 1, 0, 1}, {5, 50, 20, 1.5, 45, 0.5}, {9, 100, 40, 2, 90, 0}};
  for (auto& e : expected) {
    SCOPED_TRACE(e.frame);
    slide->gotoAndStop(e.frame);
    EXPECT_DOUBLE_EQ(linear.x(), e.x);
    EXPECT_DOUBLE_EQ(linear.y(), e.y);
    EXPECT_DOUBLE_EQ(linear.scaleX(), e.scaleX);
    EXPECT_DOUBLE_EQ(linear.rotation(), e.rotation);
    EXPECT_DOUBLE_EQ(linear.alpha(), e.alpha);
  }
  // Easing out covers more than half the way by half the time.
  slide->gotoAndStop(5);
  // Frame 5 is half the way from 1 to 9. The eased share is 1 - 0.5 * 0.5 = 0.75, and 0.75 * 80 =
  // 60, where linear motion would give 40.
  EXPECT_DOUBLE_EQ(out.x(), 60);
  // The element's own transform applies inside the motion: mirrored about the key's point.
  slide->gotoAndStop(9);
  // The element's own shift of -5 is mirrored by the key's scale of -1 to +5, and the key's x of
  // 10 makes it 15.
  EXPECT_DOUBLE_EQ(inner.x(), 15);
  EXPECT_DOUBLE_EQ(inner.scaleX(), -1);
}

TEST(ClipTimeline, PlacementComesFromTheArtAndAMirrorIsANegativeHorizontalScale) {
  Library art;
  load(art, std::string(kMarks) + R"(
    <g data-symbol='Scene'>
      <g transform='translate(100 0)'>
        <use href='#mark' data-name='shifted' x='5' y='7' transform='rotate(90)' opacity='.5'/>
        <use data-use='Mark' data-name='mirrored' transform='translate(20 0) scale(-1 2)' display='none'/>
      </g>
    </g>
    <g id='mark' data-symbol='Marker'><rect width='10' height='10'/></g>)");
  auto scene = art.create("Scene");
  auto& shifted = scene->require<Clip>("shifted");
  // The use refers to an element id that appears later in the text and still gets the symbol
  // behind it.
  EXPECT_EQ(shifted.symbolName(), "Marker");
  EXPECT_NEAR(shifted.x(), 100 - 7, 1e-9);  // rotate(90) turns the use's (5, 7) to (-7, 5)
  EXPECT_NEAR(shifted.y(), 5, 1e-9);
  EXPECT_NEAR(shifted.rotation(), 90, 1e-9);
  EXPECT_DOUBLE_EQ(shifted.alpha(), 0.5);
  auto& mirrored = scene->require<Clip>("mirrored");
  // The group's 100 and the use's own 20 add up to 120.
  EXPECT_DOUBLE_EQ(mirrored.x(), 120);
  EXPECT_DOUBLE_EQ(mirrored.scaleX(), -1);
  EXPECT_DOUBLE_EQ(mirrored.scaleY(), 2);
  // The same matrix could also be read as a half turn with a negative vertical scale; the runtime
  // must choose the mirror with no rotation.
  EXPECT_DOUBLE_EQ(mirrored.rotation(), 0);
  EXPECT_FALSE(mirrored.visible());
}

TEST(ClipTimeline, LabelsStopsAndTheEnds) {
  Library art;
  load(art,
       R"(<g data-symbol='Film' data-frames='10' data-labels='fadeIn: 2, again: 4, fadeOut: 6, again: 8'/>)");
  auto film = art.create("Film");
  EXPECT_EQ(film->totalFrames(), 10);
  EXPECT_EQ(film->frameOf("again"), 8);  // the last of a repeated label wins
  EXPECT_EQ(film->frameOf("nowhere"), -1);
  film->gotoAndStop("fadeOut");
  EXPECT_EQ(film->currentFrame(), 6);
  EXPECT_EQ(film->currentFrameLabel(), "fadeOut");
  film->nextFrame();
  // Frame 7 has no label of its own: currentLabel still reports the one begun at frame 6, while
  // currentFrameLabel is empty.
  EXPECT_EQ(film->currentLabel(), "fadeOut");
  EXPECT_EQ(film->currentFrameLabel(), "");
  // An unknown label throws when used as a target, although frameOf merely answers -1.
  EXPECT_THROW(film->gotoAndPlay("nowhere"), ArtError);
  // Frame numbers out of range are clamped, 99 to 10 and -3 to 1. Stepping past either end stays
  // there and does not wrap.
  film->gotoAndStop(99);
  EXPECT_EQ(film->currentFrame(), 10);
  film->nextFrame();
  EXPECT_EQ(film->currentFrame(), 10);
  film->gotoAndStop(-3);
  EXPECT_EQ(film->currentFrame(), 1);
  film->prevFrame();
  EXPECT_EQ(film->currentFrame(), 1);
  EXPECT_FALSE(film->isPlaying());
}

TEST(ClipTimeline, APlayingClipWrapsAndAOneFrameClipStaysPut) {
  Library art;
  load(art, R"(<g data-symbol='Loop' data-frames='3'/><g data-symbol='Still'/>)");
  auto loop = art.create("Loop");
  EXPECT_TRUE(loop->isPlaying());
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    loop->advance();
    seen.push_back(loop->currentFrame());
  }
  // A new clip plays from frame 1, so four advances show 2 and 3, wrap to 1 and reach 2.
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));
  auto still = art.create("Still");
  int scripts = 0;
  still->addFrameScript(1, [&] { ++scripts; });
  still->play();
  still->advance();
  EXPECT_EQ(still->currentFrame(), 1);
  // With a single frame the playhead never enters a new one, so the script added afterwards does
  // not run.
  EXPECT_EQ(scripts, 0);
}

TEST(ClipTimeline, MasksExtentsAndWholePresses) {
  Library art;
  load(art, std::string(kMarks) + R"(
    <g data-symbol='Face' data-frames='2'>
      <g data-name='lipsHolder' transform='translate(10 20)'><rect data-extent='' width='120' height='60'/></g>
      <path data-mask='lipsHolder' data-span='2' d='M10 20h120v60z'/>
      <rect data-extent='' x='-50' y='-50' width='10' height='10'/>
      <use data-use='Mark' data-name='button' data-whole=''/>
    </g>)");
  auto face = art.create("Face");
  auto& holder = face->require<Clip>("lipsHolder");
  // The holder draws nothing; its extent alone gives the size, moved by its place at (10, 20).
  EXPECT_EQ(holder.getBounds(face.get()), (Rect{10, 20, 120, 60}));
  // The mask spans only frame 2, so the holder is unmasked until then.
  EXPECT_EQ(holder.mask(), nullptr);
  face->gotoAndStop(2);
  ASSERT_NE(holder.mask(), nullptr);
  EXPECT_EQ(holder.mask()->maskedObject(), &holder);
  // The face's own extent reaches up to (-50, -50); extents take no taps.
  Rect bounds = face->getBounds(face.get());
  EXPECT_EQ(bounds.x, -50);
  EXPECT_EQ(bounds.y, -50);
  // The point lies inside the extent, which covers -50 to -40 on both axes.
  EXPECT_EQ(face->hitTarget({-45, -45}), nullptr);
  EXPECT_FALSE(face->require<Clip>("button").mouseChildren());
}

// A clip made during a tick shows its first frame until the next tick.
class ClipTicks : public sim::PhoneTest {};

TEST_F(ClipTicks, AClipMadeDuringATickWaitsForTheNext) {
  Library& art = runtime.library();
  load(art, R"(
    <g data-symbol='Blink' data-frames='3'/>
    <g data-symbol='Host' data-frames='2' data-stops='2'><use data-use='Blink' data-name='blink' data-span='2'/></g>)");
  auto host = art.create("Host");
  stage().addChild(host);
  // This tick moves the host to frame 2, where blink is built and must not advance in the same
  // pass. The host's stop on frame 2 then keeps it there, so the second tick moves blink alone and
  // the reference stays good.
  runtime.scheduler().tick(0);
  auto& blink = host->require<Clip>("blink");
  EXPECT_EQ(blink.currentFrame(), 1);
  runtime.scheduler().tick(0);
  EXPECT_EQ(blink.currentFrame(), 2);
}

}  // namespace
