#pragma once
// CoreScreen: one screen of a framework screen manager, with hooks for its creation, preloading,
// loading and unloading. The screen itself is never on the display, yet it gets the frame tick, on which
// it waits while it animates its arrival or departure. A screen is used once.

#include <any>
#include <functional>
#include <string>

#include "runtime/event.hpp"

namespace vesk {

class BaseScreenManager;

class CoreScreen : public rt::EventDispatcher {
 public:
  explicit CoreScreen(BaseScreenManager& manager) : manager_(manager) {}

  bool isAnimating = false;
  BaseScreenManager& manager() const { return manager_; }

  virtual void create(BaseScreenManager& /*manager*/, int /*index*/ = 0) {}
  virtual void destroy() {}
  virtual void onInit() {}
  void stopAnimating() { isAnimating = false; }
  void startAnimating() { isAnimating = true; }
  virtual void onPreload(const std::any& /*parameter*/) {}

  void unload(std::function<void()> done, const std::any& parameter = {});
  virtual void onUnload(const std::any& /*parameter*/) {}
  virtual bool isUnloadAnimating() const { return isAnimating; }
  void unloadFinished();
  virtual void onUnloadFinish() {}

  void load(std::function<void()> done, const std::any& parameter = {});
  virtual void onLoad(const std::any& /*parameter*/) {}
  virtual bool isLoadAnimating() const { return isAnimating; }
  void loadFinished();
  virtual void onLoadFinish() {}

  virtual void resetScreen();
  virtual std::string screenName() const { return "CoreScreen"; }

 private:
  void unloadTick(rt::Event& event);
  void loadTick(rt::Event& event);

  BaseScreenManager& manager_;
  std::function<void()> unloadDone_;
  std::function<void()> loadDone_;
};

}  // namespace vesk
