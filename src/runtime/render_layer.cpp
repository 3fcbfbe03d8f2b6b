/*
 * Walks the display tree and stores in each container it reaches a hash of what that container
 * draws, beside the hash from the walk before. contentOf hashes an object's own drawing and calls
 * addChild for its children; addChild adds a child's placement and look, then calls contentOf on
 * it. An object's own matrix is thus hashed by its parent, so moving a container changes the
 * signatures above it but not its own. drawnBounds is a separate walk that uses no signatures.
 */
#include "runtime/render_layer.hpp"

#include <bit>
#include <cstdint>

#include "runtime/bitmap.hpp"
#include "runtime/clip.hpp"
#include "runtime/renderer_state.hpp"
#include "runtime/svg.hpp"
#include "runtime/text.hpp"

namespace rt {
namespace {

struct Hash {
  std::uint64_t h = 0xcbf29ce484222325u;
  // The result depends on the order of the values, so restacking children changes it. The shift
  // brings high bits down, since the multiplication only carries bits upwards.
  void add(std::uint64_t v) { h = (h ^ v) * 0x100000001b3u + (h >> 29); }
  void add(double v) { add(std::bit_cast<std::uint64_t>(v)); }
  void add(const void* p) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
  void add(const Matrix& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) add(v);
  }
  void add(const Rect& r) {
    for (double v : {r.x, r.y, r.width, r.height}) add(v);
  }
};

// From `from`'s coordinates to `to`'s, through their nearest common ancestor, so that moving the ancestors
// leaves it exactly as it was.
Matrix between(const DisplayObject& from, const DisplayObject& to) {
  auto chainTo = [](const DisplayObject& o, const DisplayObject* top) {
    Matrix m;
    for (const DisplayObject* p = &o; p && p != top; p = p->parent()) m = p->localMatrix() * m;
    return m;
  };
  const DisplayObject* common = &from;
  while (common &&
         !(dynamic_cast<const Container*>(common) && static_cast<const Container*>(common)->contains(to))) {
    common = common->parent();
  }
  // Both chains stop short of the common ancestor, so its matrix never enters. With `from` at x 30
  // and `to` at x 10 under one parent, the result is a shift of 20.
  return chainTo(to, common).inverted() * chainTo(from, common);
}

struct Summary {
  std::uint64_t signature;
  int leaves;
};

Summary contentOf(DisplayObject& o);

// What one child adds to its parent's signature: its place and look, its mask, and what it draws.
int addChild(Hash& hash, DisplayObject& child) {
  hash.add(&child);
  hash.add(static_cast<std::uint64_t>(child.visible()));
  // A hidden child or one serving as a mask adds only its address and visibility, so changes
  // inside it leave this hash alone. A mask's content enters through the child it masks.
  if (!child.visible() || child.maskedObject()) return 0;
  hash.add(child.localMatrix());
  hash.add(child.alpha());
  if (auto& window = child.scrollRect()) hash.add(*window);
  if (auto& glow = child.glow()) {
    for (double v :
         {double(glow->color), glow->alpha, glow->blurX, glow->blurY, glow->strength, double(glow->inner)}) {
      hash.add(v);
    }
  }
  if (DisplayObject* mask = child.mask()) {
    // Where the mask lies from the masked child, wherever in the tree the mask is.
    hash.add(between(*mask, child));
    // Only the mask's signature is used; its leaves are not counted as drawings of the parent.
    hash.add(contentOf(*mask).signature);
  }
  Summary inner = contentOf(child);
  hash.add(inner.signature);
  return inner.leaves;
}

Summary contentOf(DisplayObject& o) {
  Hash hash;
  int leaves = 0;
  if (auto* shape = dynamic_cast<SvgShape*>(&o)) {
    hash.add(shape->piece().id());
    leaves = 1;
  } else if (auto* text = dynamic_cast<TextField*>(&o)) {
    // The id and version stand in for the content, so a change shows here only if it raises the
    // version.
    hash.add(text->id());
    hash.add(text->version());
    leaves = 1;
  } else if (auto* bitmap = dynamic_cast<Bitmap*>(&o)) {
    hash.add(bitmap->bitmapData().get());
    hash.add(bitmap->bitmapData() ? bitmap->bitmapData()->version() : 0);
    hash.add(static_cast<std::uint64_t>(bitmap->smoothing()));
    leaves = 1;
  }
  // Tested apart from the chain above because a clip can have both graphics of its own, counted as
  // one more leaf, and children.
  if (auto* clip = dynamic_cast<Clip*>(&o); clip && !clip->graphics().empty()) {
    hash.add(clip->graphics().id());
    hash.add(clip->graphics().version());
    ++leaves;
  }
  if (auto* box = dynamic_cast<Container*>(&o)) {
    for (const DisplayPtr& child : box->children()) leaves += addChild(hash, *child);
    RenderState& st = o.renderState(true);
    // The old signature must be saved before it is overwritten.
    st.previousSignature = st.signature;
    st.signature = hash.h;
    st.leaves = leaves;
  }
  return {hash.h, leaves};
}

}  // namespace

// Run this once a frame: a second walk over an unchanged tree would make both stored signatures
// equal and hide a change since the last frame.
void noteSignatures(DisplayObject& root) {
  contentOf(root);
}

Rect drawnBounds(const DisplayObject& o) {
  auto* box = dynamic_cast<const Container*>(&o);
  if (!box) return o.contentBounds();
  Rect all;
  if (auto* clip = dynamic_cast<const Clip*>(box); clip && !clip->graphics().empty())
    all = clip->graphics().bounds();
  for (const DisplayPtr& child : box->children()) {
    // Each child's bounds pass through its own matrix: 0 to 5 under a scale of 2 and a shift of 10
    // becomes 10 to 20 in the parent.
    if (child->visible()) all = all.united(child->localMatrix().apply(drawnBounds(*child)));
  }
  return all;
}

}  // namespace rt
