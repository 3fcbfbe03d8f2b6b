/*
 * Draws a room and a doll from SVG text put together in code, and hangs them on a stage. A box and
 * a colour become one gradient-filled drawing, and the build functions nest these drawings in
 * containers, where order matters: what is added later covers what came before. Scene gathers the
 * handles and the count of drawings as the tree grows. The face has to be built before the brush
 * is set up, since that step makes the painting holder the brush draws in.
 */
#include "scene.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "runtime/svg.hpp"

namespace bench {
namespace {

using rt::Rect;

// Stage placement of the doll: its own units are those of the art (crown at y 0, feet at 2004).
constexpr double kDollScale = 0.55;
// The art's x that lands on the middle of the stage: the doll is placed at 360 - 730 * 0.55 =
// -41.5, so art x 730 comes out at 360.
constexpr double kDollCentre = 730;
// Stage y of the crown. The feet then stand at 110 + 2004 * 0.55, about 1212, which is on the rug.
constexpr double kDollTop = 110;

// Ids are local to one document, so the drawings can all name their gradient "g". The xlink
// namespace is needed by the room's flower references.
std::string document(const std::string& defs, const std::string& body) {
  return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'><defs>" + defs +
         "</defs>" + body + "</svg>";
}

// Scales each channel by f, cuts off the fraction and clamps, so a bright channel saturates
// instead of spilling into its neighbour: 0xd9703a at 1.25 gives #ff8c48, its red held at 255.
std::string shade(std::uint32_t rgb, double f) {
  auto ch = [&](int shift) {
    double c = ((rgb >> shift) & 0xff) * f;
    return static_cast<int>(std::clamp(c, 0.0, 255.0));
  };
  return fmt::format("#{:02x}{:02x}{:02x}", ch(16), ch(8), ch(0));
}

// Runs from top to bottom: lighter at the top, the plain colour at 60% and darker at the foot. The
// id must be unique within its document.
std::string gradient(const std::string& id, std::uint32_t rgb) {
  return fmt::format(
      "<linearGradient id='{}' x2='0' y2='1'><stop stop-color='{}'/><stop offset='.6' stop-color='{}'/>"
      "<stop offset='1' stop-color='{}'/></linearGradient>",
      id, shade(rgb, 1.25), shade(rgb, 1.0), shade(rgb, 0.85));
}

// A rounded, slightly irregular outline through eight points around the box, as drawn art has.
std::string blob(const Rect& r, double wobble) {
  double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
  std::string d;
  constexpr int kPoints = 8;
  // The ninth step returns to the first point, so the last side is curved too and the closing Z
  // has no straight gap to bridge.
  for (int i = 0; i <= kPoints; ++i) {
    double a = 2 * std::numbers::pi * i / kPoints;
    // With wobble 0.1 the bottom point (a = 90 degrees) is drawn in to 0.9 of the half height and
    // the top one pushed out to 1.1, so an outline can reach a little outside its box.
    double k = 1 + wobble * std::sin(3 * a);
    double x = cx + std::cos(a) * r.width / 2 * k, y = cy + std::sin(a) * r.height / 2 * k;
    // A third of the step between points, 15 degrees. The control point lies that far before its
    // end point and 5% further out; S mirrors it for the next curve, which keeps the joins smooth.
    double t = 2 * std::numbers::pi / kPoints / 3;
    double c1x = cx + std::cos(a - t) * r.width / 2 * 1.05 * k,
           c1y = cy + std::sin(a - t) * r.height / 2 * 1.05 * k;
    d += i == 0 ? fmt::format("M{:.1f},{:.1f}", x, y)
                : fmt::format(" S{:.1f},{:.1f} {:.1f},{:.1f}", c1x, c1y, x, y);
  }
  return d + "Z";
}

// One drawn item: a gradient-filled outline in a darker shade of its colour, a highlight and a detail line.
std::shared_ptr<rt::SvgShape> item(const Rect& r, std::uint32_t rgb, double wobble = 0.06) {
  std::string body = fmt::format(
      "<path d='{}' fill='url(#g)' stroke='{}' stroke-width='6' stroke-linejoin='round'/>"
      "<ellipse cx='{:.1f}' cy='{:.1f}' rx='{:.1f}' ry='{:.1f}' fill='#ffffff' fill-opacity='.35'/>"
      "<path d='M{:.1f},{:.1f} Q{:.1f},{:.1f} {:.1f},{:.1f}' fill='none' stroke='{}' stroke-width='4' "
      "stroke-linecap='round' stroke-opacity='.6'/>",
      blob(r, wobble), shade(rgb, 0.6), r.x + r.width * 0.35, r.y + r.height * 0.3, r.width * 0.15,
      r.height * 0.08, r.x + r.width * 0.25, r.y + r.height * 0.7, r.x + r.width / 2, r.y + r.height * 0.85,
      r.x + r.width * 0.75, r.y + r.height * 0.7, shade(rgb, 0.7));
  // Each call makes its own SvgPiece, so even a matching pair of shoes is two separate drawings.
  return rt::make<rt::SvgShape>(std::make_shared<rt::SvgPiece>(document(gradient("g", rgb), body), "bench"));
}

// The room: wall, patterned paper, a window with curtains, shelves and a rug, reaching past the stage.
std::shared_ptr<rt::SvgShape> roomPiece() {
  std::string defs =
      gradient("wall", 0xf6d8ea) + gradient("floor", 0xd9a46c) + gradient("sky", 0x9fd8ff) +
      gradient("curtain", 0xe86aa6) + gradient("wood", 0xb27443) +
      "<g id='flower'><circle r='9' fill='#ffffff' fill-opacity='.5'/><circle r='4' fill='#f4a3c8'/>"
      "<path d='M-14,0 Q0,-18 14,0 Q0,18 -14,0Z' fill='none' stroke='#e9b5d0' stroke-width='2'/></g>";
  std::string body =
      "<rect x='-160' y='-240' width='1040' height='1300' fill='url(#wall)'/>"
      "<rect x='-160' y='1060' width='1040' height='460' fill='url(#floor)'/>";
  // Odd rows shift by 38, half the column step of 76, to stagger the pattern. The 252 flowers end
  // at y 970, above the floor's edge at 1060.
  for (int row = 0; row < 18; ++row) {
    for (int col = 0; col < 14; ++col) {
      body += fmt::format("<use xlink:href='#flower' x='{}' y='{}'/>", -140 + col * 76 + (row % 2) * 38,
                          -220 + row * 70);
    }
  }
  body +=
      "<rect x='180' y='180' width='360' height='420' rx='30' fill='url(#sky)' stroke='#8a5a3a' "
      "stroke-width='18'/>"
      "<path d='M360,180 V600 M180,390 H540' stroke='#8a5a3a' stroke-width='12'/>"
      "<path d='M150,150 C230,300 120,480 210,640 L120,650 C60,470 130,300 90,150Z' fill='url(#curtain)' "
      "stroke='#a83c70' stroke-width='6'/>"
      "<path d='M570,150 C490,300 600,480 510,640 L600,650 C660,470 590,300 630,150Z' fill='url(#curtain)' "
      "stroke='#a83c70' stroke-width='6'/>";
  for (int shelf = 0; shelf < 3; ++shelf) {
    double y = 300 + shelf * 230;
    body += fmt::format("<rect x='-120' y='{}' width='240' height='22' rx='8' fill='url(#wood)'/>", y);
    body += fmt::format("<rect x='620' y='{}' width='240' height='22' rx='8' fill='url(#wood)'/>", y);
    for (int b = 0; b < 5; ++b) {
      body += fmt::format(
          "<path d='M{0},{1} q-18,-30 0,-70 q18,40 0,70Z' fill='{2}' stroke='{3}' stroke-width='4'/>",
          -95 + b * 48, y, shade(0x60c0b0 + b * 0x201000, 1), shade(0x60c0b0, 0.6));
      // Radius 16 plus half the stroke is 18, so the ball just rests on the shelf. Red and green
      // fall by 16 a step, from 0xc080e0 to 0x8040e0.
      body += fmt::format("<circle cx='{}' cy='{}' r='16' fill='{}' stroke='#7a4a8a' stroke-width='4'/>",
                          650 + b * 45, y - 18, shade(0xc080e0 - b * 0x101000, 1));
    }
  }
  body +=
      "<ellipse cx='360' cy='1250' rx='420' ry='130' fill='#f7b6d2' stroke='#c9709a' stroke-width='10' "
      "stroke-dasharray='24 12'/>"
      "<ellipse cx='360' cy='1250' rx='320' ry='90' fill='none' stroke='#ffffff' stroke-width='8' "
      "stroke-opacity='.6'/>";
  return rt::make<rt::SvgShape>(std::make_shared<rt::SvgPiece>(document(defs, body), "bench room"));
}

// Counts only drawings: containers and clips pass through uncounted. The reference returned lets a
// caller set alpha on the new child, which the parent keeps alive once the local pointer is gone.
template <class T>
T& put(rt::Container& parent, std::shared_ptr<T> child, Scene& scene) {
  parent.addChild(child);
  if constexpr (std::is_same_v<T, rt::SvgShape>) ++scene.pieces;
  return *child;
}

// Boxes are in art units, which the doll's scale and position carry to the stage. The wings go in
// first to lie behind the limbs.
void buildBody(rt::Container& doll, Scene& s) {
  auto body = rt::make<rt::Container>();
  put(doll, body, s);
  constexpr std::uint32_t kSkin = 0xffd8c0, kWing = 0xc8e8ff;
  put(*body, item({420, 500, 300, 700}, kWing, 0.12), s).setAlpha(0.8);
  put(*body, item({740, 500, 300, 700}, kWing, 0.12), s).setAlpha(0.8);
  for (double x : {600.0, 780.0}) put(*body, item({x, 1200, 110, 780}, kSkin, 0.02), s);  // legs
  for (double x : {470.0, 880.0}) put(*body, item({x, 620, 110, 560}, kSkin, 0.03), s);   // arms
  for (double x : {460.0, 900.0}) put(*body, item({x, 1160, 110, 120}, kSkin), s);        // hands
  put(*body, item({600, 520, 260, 720}, kSkin, 0.03), s);                                 // torso
  put(*body, item({690, 470, 80, 90}, kSkin), s);                                         // neck
}

// A sibling added after the body, so clothes cover skin. The bracelets share the hands' x and
// width and end at y 1160, where the hands begin.
void buildOutfit(rt::Container& doll, Scene& s) {
  auto outfit = rt::make<rt::Container>();
  put(doll, outfit, s);
  put(*outfit, item({520, 560, 420, 1040}, 0xff8cc0, 0.08), s);                          // dress
  put(*outfit, item({600, 860, 260, 60}, 0xffd050), s);                                  // belt
  for (double x : {570.0, 770.0}) put(*outfit, item({x, 1900, 160, 110}, 0xd04080), s);  // shoes
  for (double x : {460.0, 900.0}) put(*outfit, item({x, 1110, 110, 50}, 0xffd050), s);   // bracelets
  put(*outfit, item({620, 540, 220, 60}, 0xfff0a0, 0.1), s);                             // necklace
}

void buildFace(rt::Container& doll, Scene& s) {
  auto head = rt::make<rt::Container>();
  put(doll, head, s);
  // From here boxes are relative to the head's centre: the face's top at -260 falls on art y 0,
  // the crown.
  head->setPosition(730, 260);
  put(*head, item({-250, -260, 500, 700}, 0xd9703a, 0.1), s);                        // hair behind
  put(*head, item({-200, -260, 400, 520}, 0xffd8c0, 0.02), s);                       // face
  for (double x : {-230.0, 190.0}) put(*head, item({x, -60, 40, 90}, 0xffd8c0), s);  // ears
  auto face = rt::make<rt::Container>();
  put(*head, face, s);
  for (double side : {-1.0, 1.0}) {
    auto eye = rt::make<rt::Container>();
    put(*face, eye, s);
    eye->setPosition(side * 90, -20);
    put(*eye, item({-50, -30, 100, 60}, 0xffffff, 0.02), s);
    put(*eye, item({-24, -26, 48, 52}, 0x23a39a, 0.0), s);
    put(*eye, item({-46, -50, 92, 24}, 0x402020, 0.1), s);                       // lashes
    put(*eye, item({-50, -100, 100, 20}, 0x8f3a20, 0.1), s);                     // brow
    // Added to the face and not to the eye, so its x is measured from the head's centre: -170 to
    // -90 on one side, 90 to 170 on the other.
    put(*face, item({side * 130 - 40, 80, 80, 40}, 0xff9cc6), s).setAlpha(0.5);  // blush
  }
  put(*face, item({-20, 40, 40, 50}, 0xf0b8a0), s);         // nose
  put(*face, item({-60, 140, 120, 50}, 0xe0506a, 0.1), s);  // lips
  // A painted make-up layer over the lips: a windowed clip that paints with a picture brush, masked to the
  // lips' own shape.
  s.paintHolder = rt::make<rt::Clip>();
  put(*face, s.paintHolder, s);
  s.paintHolder->setPosition(-70, 130);
  // The window spans -70 to 70 by 130 to 200 in the face's units, leaving 10 around the box of the
  // lips.
  s.paintHolder->setScrollRect(Rect{0, 0, 140, 70});
  // The same box and wobble as the lips give the same outline, so change both together.
  auto lipsMask = item({-60, 140, 120, 50}, 0xffffff, 0.1);
  put(*face, lipsMask, s);
  // Only a raw pointer is passed; being a child of the face is what keeps the mask alive after
  // this function returns.
  s.paintHolder->setMask(lipsMask.get());
  put(*head, item({-230, -300, 460, 240}, 0xe08a4a, 0.12), s);                      // fringe
  put(*head, item({-110, -340, 220, 90}, 0xfff2a8, 0.15), s);                       // tiara
  for (double x : {-240.0, 200.0}) put(*head, item({x, 30, 40, 60}, 0xffd050), s);  // earrings
}

}  // namespace

// The count comes to 39 drawings: 1 for the room, 10 for the body, 7 for the outfit and 21 for the
// head, the lips' mask among them.
Scene buildScene(rt::Container& stage) {
  Scene s;
  s.room = rt::make<rt::Container>();
  stage.addChild(s.room);
  put(*s.room, roomPiece(), s);
  s.doll = rt::make<rt::Container>();
  stage.addChild(s.doll);
  s.doll->setScale(kDollScale);
  s.doll->setPosition(360 - kDollCentre * kDollScale, kDollTop);
  buildBody(*s.doll, s);
  buildOutfit(*s.doll, s);
  buildFace(*s.doll, s);
  s.brush = std::make_shared<rt::BitmapData>(32, 32, true, 0xffe0506a);
  s.brush->fillRect({8, 8, 16, 16}, 0xffff80a0);
  rt::Graphics& g = s.paintHolder->graphics();
  g.lineStyle(20);
  g.lineBitmapStyle(s.brush, {}, false, true);
  // Only places the pen; no stroke is drawn yet. In the face's units this is (-60, 165), the left
  // end of the lips at mid height.
  g.moveTo(10, 35);
  return s;
}

}  // namespace bench
