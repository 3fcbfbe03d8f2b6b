/*
 * SVG text and folders of art are loaded into a Library, and the symbol definitions that come out
 * are examined: their children, frames, bounds, text formats and the SVG document each drawing
 * carries. Some tests go on to create instances, to see that clips and fields follow their
 * definitions and when drawings are read or let go. Inline art goes through one helper that also
 * runs the library's check, so a mistake in a test's own SVG shows up as a failure of that test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "runtime/library.hpp"
#include "runtime/svg.hpp"
#include "runtime/text.hpp"

namespace {

using namespace rt;

std::string svg(const std::string& body, const std::string& attributes = "") {
  return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' " + attributes +
         ">" + body + "</svg>";
}

// Each problem is added as a failure that does not stop the test, so all of them are listed along
// with whatever goes wrong later.
void load(Library& art, const std::string& body, const std::string& attributes = "") {
  art.loadText(svg(body, attributes), "load.svg");
  for (auto& p : art.check()) ADD_FAILURE() << p.text();
}

// The child must exist and be a drawing: a failed EXPECT is only recorded, and the piece is read
// all the same. ASSERT macros cannot stand in a function that returns a value. The reference
// points into the definition, so the library must outlive it.
const SvgPiece& pieceOf(const SymbolDef& def, std::size_t child) {
  EXPECT_LT(child, def.children.size());
  EXPECT_EQ(def.children[child].kind, ChildDef::Kind::Shape);
  return *def.children[child].piece;
}

TEST(LibraryLoad, AFileHoldsSeveralSymbolsAndWhatLiesOutsideThemIsOnlyForTheEditor) {
  Library art;
  load(art, R"(
    <defs>
      <g id='button' data-symbol='Button' data-class='BasicButon' data-labels='down: 2' data-whole=''>
        <circle r='40'/>
      </g>
    </defs>
    <g data-symbol='Sheet' transform='translate(5000 0)'><rect width='10' height='10'/></g>
    <use href='#button' x='100' y='100'/>)");
  // The loose use element at the end shows the button on the page but adds no symbol.
  EXPECT_EQ(art.symbolNames(), (std::vector<std::string>{"Button", "Sheet"}));
  const SymbolDef* button = art.find("Button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->className, "BasicButon");
  EXPECT_EQ(button->totalFrames, 2);  // from the last frame named
  EXPECT_TRUE(button->takesPressesWhole);
  EXPECT_EQ(button->where, "load.svg:3");
  // A symbol's own transform only places it on the page.
  EXPECT_EQ(pieceOf(*art.find("Sheet"), 0).bounds(), (Rect{0, 0, 10, 10}));
  // Symbols are found by data-symbol alone; the element's id, "button", is no name for one.
  EXPECT_FALSE(art.has("button"));
}

TEST(LibraryLoad, PlainDrawingsSideBySideBecomeOnePieceThatStandsAlone) {
  Library art;
  load(art, R"(
    <style>.ink { stroke-linejoin: round } .rose { fill: url(#rose) }</style>
    <defs>
      <linearGradient id='rose'><stop stop-color='#ff9cc6'/></linearGradient>
      <linearGradient id='unused'><stop stop-color='#000'/></linearGradient>
      <rect id='tile' width='10' height='10'/>
      <clipPath id='cut'><rect width='5' height='5'/></clipPath>
    </defs>
    <g data-symbol='Card' class='ink' opacity='.3' transform='translate(99 99)'>
      <rect class='rose' width='20' height='20'/>
      <use href='#tile' x='50' y='50' inkscape:label='tile' xmlns:inkscape='http://www.inkscape.org/namespaces/inkscape'/>
      <use data-use='Card2' data-name='inner'/>
      <g transform='translate(0 100)' fill='#abc'>
        <rect width='10' height='10' clip-path='url(#cut)'/>
        <use data-use='Card2'/>
      </g>
    </g>
    <g data-symbol='Card2'/>)");
  const SymbolDef& card = *art.find("Card");
  // Neighbouring drawings are merged until an instance interrupts them, because what is drawn
  // before and after it must stay below and above it. That gives 0 for the box and tile, 1 for the
  // named instance, 2 for the layer's box and 3 for the layer's instance.
  ASSERT_EQ(card.children.size(), 4u);  // two drawings, the instance, the layer's drawing; then its instance
  const SvgPiece& first = pieceOf(card, 0);
  const std::string& doc = first.document();
  // A piece takes along just the definitions it reaches: the tile through its href, the gradient
  // only by way of the style rule for its class. The unused gradient stays out.
  EXPECT_NE(doc.find("id=\"rose\""), std::string::npos);
  EXPECT_NE(doc.find("id=\"tile\""), std::string::npos);
  EXPECT_NE(doc.find(".rose"), std::string::npos);
  // The symbol's own class has to come along, since the drawings inherit its line style.
  EXPECT_NE(doc.find("class=\"ink\""), std::string::npos);
  EXPECT_EQ(doc.find("unused"), std::string::npos);
  EXPECT_EQ(doc.find("inkscape"), std::string::npos);
  EXPECT_EQ(doc.find("data-"), std::string::npos);
  // The clip's own opacity and place are the clip's, not the drawing's.
  EXPECT_EQ(doc.find("opacity"), std::string::npos);
  EXPECT_EQ(first.problem(), std::nullopt);
  EXPECT_EQ(first.bounds(), (Rect{0, 0, 60, 60}));  // the box, and the tile at (50, 50)
  // Inside a layer the layer's transform, paint and clipping reach the drawing.
  const SvgPiece& layered = pieceOf(card, 2);
  // The layer moves the 10 x 10 box down by 100. The clip path of 5 x 5 does not make the bounds
  // smaller.
  EXPECT_EQ(layered.bounds(), (Rect{0, 100, 10, 10}));
  EXPECT_NE(layered.document().find("#abc"), std::string::npos);
  EXPECT_NE(layered.document().find("id=\"cut\""), std::string::npos);
  // The layer does not become a clip: its instance is a direct child of the card and carries the
  // layer's transform as its matrix.
  EXPECT_EQ(card.children[3].matrix, Matrix::translation(0, 100));
}

TEST(LibraryLoad, ClipsDrawnInPlaceHaveTimelinesOfTheirOwn) {
  Library art;
  load(art, R"(
    <g data-symbol='Doll'>
      <path d='M0 0h100v200z'/>
      <g data-name='top3' display='none' transform='translate(0 50)' data-frames='3' data-stops='1'>
        <rect width='30' height='30' data-span='2'/>
      </g>
      <rect data-name='hitpoint' data-extent='' x='-10' y='-10' width='20' height='20' transform='translate(5 5)'/>
      <circle data-name='dot' r='4' transform='translate(40 40)' opacity='.5'/>
    </g>)");
  const SymbolDef& doll = *art.find("Doll");
  ASSERT_EQ(doll.children.size(), 4u);
  const ChildDef& top = doll.children[1];
  // The lines below read through this pointer, so the test has to stop here if it is null.
  ASSERT_TRUE(top.inner);
  EXPECT_EQ(top.name, "top3");
  // An in-place clip has no data-symbol, so its definition is named by the path from the symbol
  // that holds it.
  EXPECT_EQ(top.inner->name, "Doll/top3");
  EXPECT_EQ(top.inner->totalFrames, 3);
  // On a named child, display='none' hides the clip but keeps it in the definition, where code can
  // find it.
  EXPECT_FALSE(top.visible);
  EXPECT_EQ(top.matrix, Matrix::translation(0, 50));
  EXPECT_EQ(top.inner->children.at(0).firstFrame, 2);
  // The extent is in the clip's own units; the translation by (5, 5) goes to its placement and
  // does not move the rectangle.
  EXPECT_EQ(doll.children[2].inner->extent, (Rect{-10, -10, 20, 20}));
  // A named drawing is a clip holding that drawing, placed by the element's transform.
  const ChildDef& dot = doll.children[3];
  EXPECT_EQ(dot.matrix, Matrix::translation(40, 40));
  EXPECT_DOUBLE_EQ(dot.alpha, 0.5);
  EXPECT_EQ(dot.inner->children.at(0).piece->bounds(), (Rect{-4, -4, 8, 8}));

  auto made = art.create("Doll");
  auto& topClip = made->require<Clip>("top3");
  // The stop on frame 1 holds the clip there. Its one drawing has the span 2, so there is no child
  // until the clip is sent to frame 2.
  EXPECT_FALSE(topClip.isPlaying());
  EXPECT_EQ(topClip.numChildren(), 0);
  topClip.gotoAndStop(2);
  EXPECT_EQ(topClip.numChildren(), 1);
}

TEST(LibraryLoad, DrawingsThatNoClipShowsAnyMoreAreLetGo) {
  Library art;
  load(art, R"(
    <g data-symbol='Doll'>
      <path d='M0 0h100v200z'/>
      <circle data-name='dot' r='4' transform='translate(40 40)'/>
    </g>
    <g data-symbol='Hat'><rect width='30' height='10'/></g>)");
  const SymbolDef& doll = *art.find("Doll");
  const SvgPiece& body = pieceOf(doll, 0);
  const SvgPiece& dot = *doll.children[1].inner->children.at(0).piece;
  const SvgPiece& hat = pieceOf(*art.find("Hat"), 0);
  auto made = art.create("Doll");
  // Asking for bounds makes each piece load, so all three are loaded, though only the first two
  // belong to an instance.
  for (const SvgPiece* piece : {&body, &dot, &hat}) piece->bounds();
  EXPECT_EQ(art.letGoOfUnshownDrawings(), 0);  // the doll shows; the hat was only measured
  // This was the only instance, so from here on no clip shows the doll's drawings.
  made.reset();
  EXPECT_EQ(art.letGoOfUnshownDrawings(), 2);  // the doll's own drawing and the one of its clip
  EXPECT_FALSE(body.loaded());
  EXPECT_FALSE(dot.loaded());
  // Being loaded is not enough to be let go: the hat was never shown by a clip, so it stays.
  EXPECT_TRUE(hat.loaded());
  // Drawings already let go are not counted again.
  EXPECT_EQ(art.letGoOfUnshownDrawings(), 0);
}

// Making an instance has what it shows read on other threads, ahead of its first frame; what it hides
// waits until it shows.
TEST(LibraryLoad, AnInstanceHasTheDrawingsItShowsReadAheadAndNotTheHiddenOnes) {
  Library art;
  load(art, R"(
    <g data-symbol='Doll'>
      <path d='M0 0h100v200z'/>
      <g data-name='skirt'><circle r='40'/></g>
      <g data-name='hat' visibility='hidden'><rect width='30' height='10'/></g>
    </g>)");
  const SymbolDef& doll = *art.find("Doll");
  const SvgPiece& body = pieceOf(doll, 0);
  const SvgPiece& skirt = *doll.children[1].inner->children.at(0).piece;
  const SvgPiece& hat = *doll.children[2].inner->children.at(0).piece;
  auto made = art.create("Doll");
  // Read on other threads: a while at most, even on a busy machine.
  constexpr auto patience = std::chrono::seconds(10);
  auto start = std::chrono::steady_clock::now();
  // The loop ends as soon as both are parsed and gives up after ten seconds; the checks below then
  // decide. The steady clock is used because changes to the system time do not affect it.
  while (!(body.parsed() && skirt.parsed()) && std::chrono::steady_clock::now() - start < patience)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(body.parsed());
  EXPECT_TRUE(skirt.parsed());
  // Looked at only after the other two are done, so the hidden hat has had at least as long to be
  // read.
  EXPECT_FALSE(hat.parsed());
  EXPECT_EQ(skirt.bounds(), (Rect{-40, -40, 80, 80}));
}

TEST(LibraryLoad, TextFieldsTakeTheirLookFromSvgAndTheirBoxFromDataField) {
  Library art;
  // The title is anchored in the middle at x 360 with a width of 300, so its box starts at 360 -
  // 150 = 210. Its baseline is at 100 and the font size is 40, so the top is at 60.
  load(art, R"(
    <g data-symbol='Panel' font-family="'Leckerli One', cursive">
      <text data-name='title' data-field='width: 300; height: 80' x='360' y='100' font-size='40'
            fill='#fff' text-anchor='middle' font-weight='normal'>Brisella</text>
      <text data-field='width: 200; html; wrap; align: right; colour: #123456' y='50'>Tap <b>here</b></text>
      <text data-field='width: 100; height: 60'><tspan>one</tspan><tspan> two </tspan></text>
    </g>)");
  const SymbolDef& panel = *art.find("Panel");
  const TextDef& title = panel.children[0].text;
  // The font is inherited from the symbol's element; of the list of families the first is taken,
  // without its quotes.
  EXPECT_EQ(title.format.font, "Leckerli One");
  EXPECT_EQ(title.format.size, 40);
  EXPECT_EQ(title.format.color, 0xffffffu);
  EXPECT_EQ(title.format.align, TextAlign::Center);
  EXPECT_FALSE(title.format.bold);
  EXPECT_EQ(title.text, "Brisella");
  // The box is centred on x and its top lies a font size above the baseline.
  EXPECT_EQ(panel.children[0].matrix, Matrix::translation(210, 60));
  const TextDef& rich = panel.children[1].text;
  // Bare words in data-field, without a value, switch a property on.
  EXPECT_TRUE(rich.html && rich.wrap);
  // An html field keeps its inner markup as text instead of having it flattened.
  EXPECT_EQ(rich.text, "Tap <b>here</b>");
  EXPECT_EQ(rich.format.align, TextAlign::Right);
  EXPECT_EQ(rich.format.color, 0x123456u);
  // Each tspan becomes a line of its own, with the spaces around its text removed.
  EXPECT_EQ(panel.children[2].text.text, "one\ntwo");

  auto made = art.create("Panel");
  auto& field = made->require<TextField>("title");
  EXPECT_EQ(field.text(), "Brisella");
  EXPECT_EQ(field.boxWidth(), 300);
}

TEST(LibraryLoad, FoldersAndSounds) {
  auto folder = std::filesystem::path(BRISELLA_SOURCE_DIR) / "tests/fixtures/art";
  auto good = folder / "good";
  Library art;
  art.loadFolder(good);
  EXPECT_TRUE(art.has("Transition"));
  EXPECT_TRUE(art.problems().empty());
  art.loadFolder(folder / "nowhere");  // a missing folder holds nothing
  art.loadSounds(folder / "sounds");
  // Sounds are named after their files without the extension, and a file that is no sound, such as
  // the readme, gets no name.
  EXPECT_EQ(art.soundNames(), (std::vector<std::string>{"bubble", "saveSound"}));
  EXPECT_EQ(art.soundFile("bubble").filename(), "bubble.ogg");
  EXPECT_FALSE(art.hasSound("readme"));
  // Asking for an unknown sound gives an empty path and does not throw.
  EXPECT_TRUE(art.soundFile("missing").empty());
}

}  // namespace
