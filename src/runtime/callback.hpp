#pragma once
// Owner-bound callbacks. A Callback remembers who it belongs to and goes quiet once that owner is
// released. A callback made from an object and one of its member functions has an identity (object and
// member), so subscribing it twice counts once and it can be unsubscribed by naming it again; one made
// from a lambda has an identity of its own.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "runtime/object.hpp"

namespace rt {

template <class... Args>
class Callback {
 public:
  Callback() = default;

  // Bound to `owner`: runs only while the owner lives.
  template <class Fn, class = std::enable_if_t<std::is_invocable_v<Fn&, Args...>>>
  Callback(const Object& owner, Fn&& fn)
      : life_(owner.life()), owned_(true), id_(nextId()), fn_(hold(std::forward<Fn>(fn))) {}

  // Unowned: for callers with no life of their own (tests, free functions).
  template <class Fn, class = std::enable_if_t<std::is_invocable_v<Fn&, Args...> &&
                                               !std::is_same_v<std::decay_t<Fn>, Callback>>>
  Callback(Fn&& fn)
      : id_(nextId()), fn_(hold(std::forward<Fn>(fn))) {}  // NOLINT(google-explicit-constructor)

  // An object's member function; its identity is the pair.
  template <class T, class R>
  Callback(T* object, R (T::*method)(Args...))
      : obj_(object),
        fn_(hold([object, method](Args... a) { (object->*method)(std::forward<Args>(a)...); })) {
    bindOwner(object);
    std::memcpy(method_, &method, std::min(sizeof(method), sizeof(method_)));
  }
  // A member function that ignores the arguments.
  template <class T, class R, std::size_t N = sizeof...(Args), class = std::enable_if_t<(N > 0)>>
  Callback(T* object, R (T::*method)())
      : obj_(object), fn_(hold([object, method](Args...) { (object->*method)(); })) {
    bindOwner(object);
    std::memcpy(method_, &method, std::min(sizeof(method), sizeof(method_)));
    method_[sizeof(method_) - 1] ^= 0x5a;  // not the same identity as a full-signature member
  }

  explicit operator bool() const { return fn_ && *fn_; }
  // Whether the owner still lives (always, for unowned callbacks).
  bool live() const { return fn_ && *fn_ && (!owned_ || !life_.expired()); }

  // Runs the function when its owner lives; returns whether it ran.
  bool operator()(Args... args) const {
    if (!live()) return false;
    auto fn = fn_;  // the call may overwrite this callback
    (*fn)(std::forward<Args>(args)...);
    return true;
  }

  bool sameAs(const Callback& other) const {
    if (obj_ || other.obj_)
      return obj_ == other.obj_ && std::memcmp(method_, other.method_, sizeof(method_)) == 0;
    return id_ == other.id_;
  }

 private:
  template <class T>
  void bindOwner(T* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
      life_ = static_cast<const Object*>(object)->life();
      owned_ = true;
    }
  }
  // Copies of a callback share its function, so a lambda's own state lasts from call to call.
  using Function = std::function<void(Args...)>;
  template <class Fn>
  static std::shared_ptr<const Function> hold(Fn&& fn) {
    return std::make_shared<const Function>(std::forward<Fn>(fn));
  }
  static std::uint64_t nextId() {
    static std::uint64_t counter = 0;
    return ++counter;
  }

  std::weak_ptr<const void> life_;
  bool owned_ = false;
  const void* obj_ = nullptr;
  unsigned char method_[24] = {};
  std::uint64_t id_ = 0;
  std::shared_ptr<const Function> fn_;
};

using Action = Callback<>;

}  // namespace rt
