#include "runtime/renderer.hpp"
namespace rt {
struct Renderer::Impl {
  RenderStats stats;
};
Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;
void Renderer::draw(DisplayObject&, BitmapData&, const Matrix&, bool, std::uint32_t) {}
bool Renderer::settling() const {
  return false;
}
void Renderer::trim(bool) {}
void Renderer::setBudget(std::size_t) {}
const RenderStats& Renderer::stats() const {
  return impl_->stats;
}
}  // namespace rt
