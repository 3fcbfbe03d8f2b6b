#pragma once
// Base of everything in the runtime that owns callbacks. An Object carries a life token: callbacks,
// ticks, timeouts, tweens and requests that name the object as their owner hold only a weak view of that
// token, so they go quiet the moment the object dies and never keep it alive.
//
// Objects that own callbacks are made with rt::make. Their destruction is deferred to the end of the
// event or tick being delivered, so a handler may remove (and so release) the very object it runs in.

#include <memory>
#include <utility>

namespace rt {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // A weak view that expires when the object is released (before its memory goes).
  std::weak_ptr<const void> life() const { return life_; }
  bool alive() const { return static_cast<bool>(life_); }

 private:
  friend struct Reaper;
  std::shared_ptr<const void> life_;
};

// Deleter of rt::make: ends the object's life at once, frees it once no delivery is running.
struct Reaper {
  void operator()(Object* object) const;
};

template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
  static_assert(std::is_base_of_v<Object, T>, "rt::make makes rt::Object types");
  return std::shared_ptr<T>(new T(std::forward<Args>(args)...), Reaper{});
}

// Marks a stretch of delivery (an input event, a tick, a timer, a reply): objects released inside it are
// freed when the outermost scope closes. Every runtime entry point opens one.
class DeliveryScope {
 public:
  DeliveryScope();
  ~DeliveryScope();
  DeliveryScope(const DeliveryScope&) = delete;
  DeliveryScope& operator=(const DeliveryScope&) = delete;

  static bool active();
  // Frees everything released so far; called when the outermost scope closes.
  static void flush();
};

}  // namespace rt
