#include "runtime/svg.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <fmt/format.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

namespace rt {
namespace {

std::atomic<std::uint64_t> nextPieceId{1};

// A document without a size or viewBox lays out percentages against this nominal viewport; it never
// clips (librsvg does not clip the outermost element), so it only matters for percentage lengths.
constexpr double kNominalViewportWidth = 720;
constexpr double kNominalViewportHeight = 1280;

// The hit map is a small raster of the piece: at most this many pixels on its long side, and never
// finer than one pixel per unit. Paint at or above kHitAlpha counts as a hit.
constexpr double kHitMapLongSide = 256;
constexpr std::uint8_t kHitAlpha = 16;

RsvgHandle* handleOf(void* h) {
  return static_cast<RsvgHandle*>(h);
}

// The viewport that maps the document's outer coordinates to piece units one to one.
RsvgRectangle viewportOf(RsvgHandle* handle) {
  gdouble w = 0, h = 0;
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) && w > 0 && h > 0) return {0, 0, w, h};
  gboolean hasWidth, hasHeight, hasViewBox;
  RsvgLength width, height;
  RsvgRectangle viewBox;
  rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
  if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) return viewBox;
  return {0, 0, kNominalViewportWidth, kNominalViewportHeight};
}

// librsvg counts the origin into the ink rectangle of a drawing that holds a path of straight segments
// only, which leaves the origin on the rectangle's edge. There the painted area is found on a raster of
// the drawing instead: at most this many pixels on its long side and at most this many pixels per unit.
constexpr double kTrimLongSide = 512;
constexpr double kTrimFinest = 2;

// The coverage of what `paint` draws over `area`, at `scale` pixels a unit: one byte a pixel, rows of
// `width`.
struct AlphaRaster {
  int width = 0, height = 0;
  std::vector<std::uint8_t> alpha;
};
AlphaRaster alphaRaster(const Rect& area, double scale, const std::function<void(cairo_t*)>& paint) {
  AlphaRaster r;
  r.width = std::max(1, static_cast<int>(std::ceil(area.width * scale)));
  r.height = std::max(1, static_cast<int>(std::ceil(area.height * scale)));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, r.width, r.height);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -area.x, -area.y);
  paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  r.alpha.resize(static_cast<std::size_t>(r.width) * r.height);
  for (int y = 0; y < r.height; ++y) std::copy_n(data + y * stride, r.width, r.alpha.begin() + y * r.width);
  cairo_surface_destroy(surface);
  return r;
}

// The part of `ink` that the drawing paints, to within a raster pixel; `ink` when it paints nothing.
Rect paintedPart(RsvgHandle* handle, const RsvgRectangle& viewport, const Rect& ink) {
  double scale = std::min(kTrimFinest, kTrimLongSide / std::max(ink.width, ink.height));
  AlphaRaster r = alphaRaster(
      ink, scale, [&](cairo_t* cr) { rsvg_handle_render_document(handle, cr, &viewport, nullptr); });
  int left = r.width, top = r.height, right = -1, bottom = -1;
  for (int y = 0; y < r.height; ++y) {
    for (int x = 0; x < r.width; ++x) {
      if (r.alpha[static_cast<std::size_t>(y) * r.width + x] == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return ink;
  // One raster pixel more on every side, so that nothing painted falls outside.
  Rect painted{ink.x + (left - 1) / scale, ink.y + (top - 1) / scale, (right - left + 3) / scale,
               (bottom - top + 3) / scale};
  return painted.intersected(ink);
}

bool originOnEdge(const Rect& r) {
  if (r.empty() || r.x > 0 || r.y > 0 || r.right() < 0 || r.bottom() < 0) return false;
  return r.x == 0 || r.y == 0 || r.right() == 0 || r.bottom() == 0;
}

// Frames drawn so far: the clock by which a hidden piece's tree is let go.
std::atomic<std::uint64_t> framesDrawn{0};

}  // namespace

SvgPiece::SvgPiece(std::string document, std::string where)
    : document_(std::move(document)), where_(std::move(where)), id_(nextPieceId++) {}

SvgPiece::~SvgPiece() {
  releaseHandles();
}

void SvgPiece::releaseHandles() const {
  if (handle_) g_object_unref(handleOf(handle_));
  if (framed_) g_object_unref(handleOf(framed_));
  handle_ = framed_ = nullptr;
}

namespace {

// A librsvg handle of the text; null (and the reason in `error`, when given) when it cannot be read.
RsvgHandle* readHandle(const std::string& text, GError** error = nullptr) {
  return rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), error);
}

// The document with a viewBox and size on its outermost element that cover `area` one to one; nothing
// when that element already sizes itself.
std::optional<std::string> framedDocument(const std::string& document, const Rect& area) {
  std::size_t root = document.find("<svg");
  if (root == std::string::npos) return std::nullopt;
  std::size_t end = document.find('>', root);
  if (end == std::string::npos) return std::nullopt;
  std::string_view tag(document.data() + root, end - root);
  for (const char* sizing : {"viewBox", " width", " height"}) {
    if (tag.find(sizing) != std::string_view::npos) return std::nullopt;
  }
  std::string frame = fmt::format(" viewBox=\"{} {} {} {}\" width=\"{}\" height=\"{}\"", area.x, area.y,
                                  area.width, area.height, area.width, area.height);
  std::string framed = document;
  framed.insert(root + 4, frame);
  return framed;
}

// Whether librsvg may compose a part of the document apart, as a layer (a group's opacity, a filter, a
// mask or a clip, however set): a layer is cut off at the page, which a framed document has to cover.
// Anything else draws wherever it lies, so such a document draws from the tree that measured it.
bool mayComposeLayers(std::string_view document) {
  for (std::string_view word : {"filter", "mask", "clip-path", "mix-blend-mode", "isolation"}) {
    if (document.find(word) != std::string_view::npos) return true;
  }
  constexpr std::string_view opacity = "opacity";
  for (std::size_t at = document.find(opacity); at != std::string_view::npos;
       at = document.find(opacity, at + opacity.size())) {
    std::string_view before = document.substr(0, at);
    bool ofPaint = before.ends_with("fill-") || before.ends_with("stroke-") || before.ends_with("stop-") ||
                   before.ends_with("flood-");
    if (!ofPaint) return true;
  }
  return false;
}

}  // namespace

void SvgPiece::parse() const {
  if (parsed_.load(std::memory_order_acquire)) return;
  std::lock_guard hold(lock_);
  if (parsed_.load(std::memory_order_relaxed)) return;
  GError* error = nullptr;
  RsvgHandle* handle = readHandle(document_, &error);
  if (!handle) {
    problem_ = error ? error->message : "unreadable SVG";
    if (error) g_error_free(error);
    bounds_ = Rect{};
    parsed_.store(true, std::memory_order_release);
    return;
  }
  handle_ = handle;
  shown_ = shapes_ > 0;
  usedAtFrame_ = framesDrawn.load();
  RsvgRectangle viewport = viewportOf(handle);
  RsvgRectangle ink{}, logical{};
  if (rsvg_handle_get_geometry_for_layer(handle, nullptr, &viewport, &ink, &logical, &error)) {
    bounds_ = Rect{ink.x, ink.y, ink.width, ink.height};
    if (!bounds_->empty() && mayComposeLayers(document_)) {
      if (auto framed = framedDocument(document_, *bounds_)) {
        framed_ = readHandle(*framed);
        if (framed_) frame_ = bounds_;
      }
    }
    if (originOnEdge(*bounds_)) {
      RsvgRectangle area =
          frame_ ? RsvgRectangle{frame_->x, frame_->y, frame_->width, frame_->height} : viewport;
      bounds_ = paintedPart(handleOf(framed_ ? framed_ : handle_), area, *bounds_);
    }
    // The framed tree is the one that draws; the plain one only served to measure, and a tree takes
    // some ten times the document's text.
    if (framed_) {
      g_object_unref(handleOf(handle_));
      handle_ = nullptr;
    }
  } else {
    problem_ = error ? error->message : "no geometry";
    if (error) g_error_free(error);
    bounds_ = Rect{};
  }
  parsed_.store(true, std::memory_order_release);
}

std::optional<std::string> SvgPiece::problem() const {
  parse();
  return problem_;
}

Rect SvgPiece::bounds() const {
  parse();
  return *bounds_;
}

bool SvgPiece::loaded() const {
  std::lock_guard hold(lock_);
  return handle_ || framed_;
}

bool SvgPiece::letGoIfUnshown() const {
  std::lock_guard hold(lock_);
  if (!shown_ || (!handle_ && !framed_)) return false;
  if (shapes_ > 0 && framesDrawn.load() - usedAtFrame_.load() < keptFrames) return false;
  releaseHandles();
  shown_ = false;
  return true;
}

// Reads the document again after its tree was let go: only the handle that drawing uses.
void SvgPiece::load() const {
  if (handle_ || framed_) return;

  shown_ = shapes_ > 0;
  usedAtFrame_ = framesDrawn.load();
  if (frame_) {
    if (auto framed = framedDocument(document_, *frame_)) framed_ = readHandle(*framed);
  }
  if (!framed_) handle_ = readHandle(document_);
}

void SvgPiece::noteShown() const {
  usedAtFrame_.store(framesDrawn.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

void SvgPiece::frameDrawn() {
  framesDrawn.fetch_add(1, std::memory_order_relaxed);
}

void SvgPiece::draw(void* cairo) const {
  parse();
  std::lock_guard hold(lock_);
  if (problem_ || bounds_->empty()) return;
  load();
  if (!handle_ && !framed_) return;
  RsvgHandle* handle = handleOf(framed_ ? framed_ : handle_);
  RsvgRectangle viewport =
      frame_ ? RsvgRectangle{frame_->x, frame_->y, frame_->width, frame_->height} : viewportOf(handle);
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle, static_cast<cairo_t*>(cairo), &viewport, &error) && error) {
    g_error_free(error);
  }
}

void SvgPiece::buildAlphaMap() const {
  Rect b = bounds();
  mapScale_ = std::min(1.0, kHitMapLongSide / std::max(b.width, b.height));
  AlphaRaster r = alphaRaster(b, mapScale_, [this](cairo_t* cr) { draw(cr); });
  mapW_ = r.width;
  mapH_ = r.height;
  alphaMap_ = std::move(r.alpha);
}

bool SvgPiece::hits(Point local) const {
  Rect b = bounds();
  if (!b.contains(local)) return false;
  std::lock_guard hold(lock_);
  if (alphaMap_.empty()) buildAlphaMap();
  int x = std::clamp(static_cast<int>((local.x - b.x) * mapScale_), 0, mapW_ - 1);
  int y = std::clamp(static_cast<int>((local.y - b.y) * mapScale_), 0, mapH_ - 1);
  return alphaMap_[static_cast<std::size_t>(y) * mapW_ + x] >= kHitAlpha;
}

SvgShape::SvgShape(std::shared_ptr<const SvgPiece> piece) : piece_(std::move(piece)) {
  ++piece_->shapes_;
  piece_->shown_ = true;
}

SvgShape::~SvgShape() {
  --piece_->shapes_;
}

Rect SvgShape::contentBounds() const {
  return piece_->bounds();
}

bool SvgShape::hitsOwnContent(Point local) const {
  return piece_->hits(local);
}

}  // namespace rt
