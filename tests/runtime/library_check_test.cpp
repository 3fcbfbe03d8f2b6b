/*
 * Small SVG texts are loaded into a Library, and the problems its check returns are compared as
 * text. One helper wraps a body in an svg element and checks it, the other joins the problems into
 * one string. The first test goes through a table with one fault per row and looks for the
 * expected words anywhere in the report; the second wants the exact report for sound art. Line
 * numbers in the expected texts depend on how the wrapper lays out the file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/library.hpp"

namespace {

using namespace rt;

std::vector<ArtProblem> problemsOf(const std::string& body, ArtCheck options = {}) {
  Library art;
  art.loadText("<svg xmlns='http://www.w3.org/2000/svg'>\n" + body + "\n</svg>", "art.svg");
  return art.check(options);
}

// An empty list gives an empty string, which is how the test of sound art recognises success.
std::string joined(const std::vector<ArtProblem>& problems) {
  std::string all;
  for (auto& p : problems) all += p.text() + "\n";
  return all;
}

TEST(LibraryCheck, FaultyArtIsReportedWithItsFileLineAndName) {
  struct Case {
    const char* body;  // it begins on line 2 of the file
    const char* expected;
  };
  const Case cases[] = {
      {"<g data-symbol='A'><rect data-nmae='x' width='1' height='1'/></g>",
       "art.svg:2: A: unknown attribute data-nmae"},
      {"<g data-symbol='A'>\n<use data-use='B' data-frames='2'/></g><g data-symbol='B'/>",
       "art.svg:3: A: data-frames does not belong on an instance"},
      {"<g data-symbol='A'><use data-use='Missing' data-name='m'/></g>",
       "art.svg:2: A: an instance of Missing, which the art lacks"},
      {"<g data-symbol='A' data-frames='2'><g data-name='x' data-span='1-two'/></g>",
       "art.svg:2: A: a span's last frame must be a frame number from 1, not \"two\""},
      {"<g data-symbol='A' data-frames='2' data-labels='end: 3'/>",
       "A: the label end lies on frame 3, after the last frame 2"},
      {"<g data-symbol='A' data-frames='2'><g data-name='x' data-span='3'/></g>",
       "A: a child begins on frame 3"},
      {"<g data-symbol='A' data-frames='4'>\n<g data-name='x' data-span='1-2'/>\n<g data-name='x' "
       "data-span='3-'/>\n"
       "<g data-name='x' data-span='4'/></g>",
       "art.svg:5: A: two children are named x on frame 4"},
      {"<g data-symbol='A'><circle r='3' data-mask='holder'/></g>",
       "A: data-mask names holder, which no sibling on the same frames is called"},
      {"<g data-symbol='A'><g data-name='x' data-keys='1: 0,0; 1: 5,5'/></g>",
       "keyframes must go in frame order"},
      {"<g data-symbol='A' data-frames='3'><g data-name='x' data-span='2-3' data-keys='1: 0,0'/></g>",
       "the keyframe on frame 1 lies outside the frames of its child"},
      {"<g data-symbol='A'/>\n<g data-symbol='A'/>",
       "art.svg:3: A: a second symbol of that name (the first is at art.svg:2)"},
      {"<g data-symbol='A'><g data-symbol='B'/></g>", "A: a symbol cannot stand inside another"},
      {"<g data-symbol='A'/><rect data-name='stray' width='1' height='1'/>", "data-name is not read here"},
      {"<g data-symbol='A'><rect width='1' height='1' display='none'/></g>",
       "A: a hidden drawing never shows"},
      {"<g data-symbol='A'><use data-use='A2' fill='red'/></g><g data-symbol='A2'/>",
       "A: fill on an instance does not reach into A2"},
      {"<g data-symbol='A'><rect fill='url(#gone)' width='1' height='1'/></g>",
       "A: the drawing refers to #gone, which the file lacks"},
      {"<g data-symbol='A'><image href='picture.png' width='1' height='1'/></g>",
       "a drawing reaches only its own file"},
      {"<g data-symbol='A'><use data-use='B'/></g><g data-symbol='B'><use data-use='A'/></g>",
       "which holds it in turn"},
      {"<g data-symbol='A'><rect data-extent='' width='0' height='4'/></g>",
       "an extent needs a width and a height"},
      {"<g data-symbol='A'><text data-field='width: 10; colour: pink'>x</text></g>",
       "a text colour is #rgb or #rrggbb"},
      {"<g data-symbol='A'><g data-name='x' transform='rotate(1 2)'/></g>",
       "cannot read the transform rotate with 2"},
      {"<g data-symbol='A' data-whole='yes'/>", "data-whole is a flag"},
      {"<g data-symbol='A'><rect width='1'", "art.svg:3: the XML does not read"},
  };
  for (auto& c : cases) {
    // On a failure this prints the body, as all rows share the same expectation.
    SCOPED_TRACE(c.body);
    std::string all = joined(problemsOf(c.body));
    // Searching for a part lets a row leave out the file and line, and lets a fault bring further
    // problems with it.
    EXPECT_NE(all.find(c.expected), std::string::npos) << all;
  }
}

TEST(LibraryCheck, SoundArtHasNoProblemsAndClassesAreCheckedOnlyWhenAsked) {
  const char* body = R"(
    <g data-symbol='Screen' data-class='someScreen' data-frames='4' data-labels='a: 1, b: 4' data-stops='1'>
      <g data-name='x' data-span='1-2'/>
      <g data-name='x' data-span='3-4'/>
      <g data-name='holder'><rect data-extent='' width='5' height='5'/></g>
      <circle r='3' data-mask='holder'/>
      <use data-use='Button' data-name='backBtn' data-keys='1: 0,0; 4: 10,0'/>
    </g>
    <g data-symbol='Button'><circle r='40' fill='#fff'/></g>)";
  EXPECT_EQ(joined(problemsOf(body)), "");
  // With both options on, the unbound class is the only addition: the drawings themselves give no
  // problem.
  EXPECT_EQ(joined(problemsOf(body, {.classes = true, .drawings = true})),
            "art.svg:3: Screen: bound to the class someScreen, which the game does not bind\n");
}

}  // namespace
