#pragma once
// Plain drawings of the art: a piece of SVG, drawn whole by librsvg. Asking for a piece's bounds parses
// it once; nothing rasterises until the renderer shows it, at the size at which it shows. Pieces are
// shared (by the symbols of the art library and the shapes made from them) and never change.
//
// librsvg's tree of a parsed document takes some ten times the document's text, and the library holds
// every piece of the game for the whole run; so once no shape shows a piece any more, or the shapes made
// of it stayed hidden for a while (a doll's items not worn), the library may let go of its tree (keeping
// its bounds and hit map), and the piece reads its document again when it is next drawn.
//
// A piece's units are the user units of its document's outermost element: without a viewBox one unit
// is one CSS pixel, and the document's point (0, 0) is the piece's origin, so a piece may reach into
// negative coordinates.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display.hpp"

namespace rt {

class SvgPiece {
 public:
  // `document` is a whole SVG document holding the piece (with the defs it needs); `where` names the file
  // and line for messages.
  SvgPiece(std::string document, std::string where);
  ~SvgPiece();
  SvgPiece(const SvgPiece&) = delete;
  SvgPiece& operator=(const SvgPiece&) = delete;

  const std::string& where() const { return where_; }
  const std::string& document() const { return document_; }
  // Whether the document was read (its bounds are known), though its tree may have been let go since.
  bool parsed() const { return parsed_.load(std::memory_order_acquire); }
  // Why librsvg refused the document, or nothing when it reads; parses the piece when not yet parsed.
  std::optional<std::string> problem() const;
  // Bounds of the painted area (strokes included) in the piece's own units; empty when nothing paints.
  Rect bounds() const;
  // Draws onto a Cairo context (cairo_t*) in the piece's units, under the context's current matrix.
  // May be called from a worker thread: calls on one piece are serialised.
  void draw(void* cairo) const;
  // Whether paint lies under the point (tested on a coarse alpha map).
  bool hits(Point local) const;
  // A number that tells pieces apart, for raster caches.
  std::uint64_t id() const { return id_; }

  // Whether librsvg's tree of the document is held now.
  bool loaded() const;
  // Lets go of librsvg's tree if shapes showed the piece since it was read and none does any more, or if
  // none was drawn for `keptFrames` frames, counted by frameDrawn(), since it was read or last shown; a
  // piece read ahead of its first shape keeps it. Whether it let go.
  bool letGoIfUnshown() const;
  // Notes that a frame shows a shape of the piece (the renderer's walk, once a frame).
  void noteShown() const;
  // Counts a frame drawn, for telling how long ago a piece was read or shown.
  static void frameDrawn();
  // So many frames, about two seconds of play, keep the tree of a hidden piece read for its shapes.
  static constexpr std::uint64_t keptFrames = 120;

 private:
  friend class SvgShape;
  void parse() const;
  void load() const;
  void releaseHandles() const;
  void buildAlphaMap() const;
  std::string document_;
  std::string where_;
  std::uint64_t id_;
  mutable std::recursive_mutex lock_;  // librsvg handles are not to be used from two threads at once
  mutable std::atomic<bool> parsed_ = false;
  mutable std::atomic<int> shapes_ = 0;                 // alive now
  mutable std::atomic<bool> shown_ = false;             // a shape was made since the tree was read
  mutable std::atomic<std::uint64_t> usedAtFrame_ = 0;  // when the tree was read or a shape last showed
  mutable void* handle_ = nullptr;  // RsvgHandle* of the document as given, unless the framed one is read
  // A handle of the same document framed to its own painted area, so that librsvg's layers (opacity,
  // filters, masks) are not cut off outside an implicit page at the origin; null when the document
  // brings its own frame or composes no layer, and then the plain handle draws.
  mutable void* framed_ = nullptr;
  mutable std::optional<Rect> frame_;
  mutable std::optional<std::string> problem_;
  mutable std::optional<Rect> bounds_;
  mutable std::vector<std::uint8_t> alphaMap_;
  mutable int mapW_ = 0, mapH_ = 0;
  mutable double mapScale_ = 0;
};

class SvgShape : public DisplayObject {
 public:
  explicit SvgShape(std::shared_ptr<const SvgPiece> piece);
  ~SvgShape() override;
  SvgShape(const SvgShape&) = delete;
  SvgShape& operator=(const SvgShape&) = delete;
  const SvgPiece& piece() const { return *piece_; }
  const std::shared_ptr<const SvgPiece>& piecePtr() const { return piece_; }
  Rect contentBounds() const override;
  bool hitsOwnContent(Point local) const override;

 private:
  std::shared_ptr<const SvgPiece> piece_;
};

}  // namespace rt
