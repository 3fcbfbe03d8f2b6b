#pragma once
// BaseScreenManager: changes screens strictly one after another through a serial queue, letting the
// leaving and the arriving screen hold the change, tick by tick, while they animate. ScreenManager binds
// it to a structure's root, its screen containers and its event clip.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/vesk/force/events/special_event.hpp"
#include "game/vesk/wit/i_core_clip.hpp"
#include "game/vesk/wit/screen/core_screen.hpp"
#include "game/vesk/wit/stacker.hpp"

namespace vesk {

class Core;
class CoreClip;

// A screen class: its names and how to make one for a manager.
struct ScreenClass {
  std::string name;           // as logged: "[class Name]"
  std::string qualifiedName;  // package and class, for the screen's avatar name
  std::function<std::shared_ptr<CoreScreen>(BaseScreenManager&)> make;

  template <class S>
  static ScreenClass of(const std::string& name, const std::string& package) {
    std::string qualified = package.empty() ? name : package + "::" + name;
    return {"[class " + name + "]", qualified,
            [](BaseScreenManager& m) -> std::shared_ptr<CoreScreen> { return rt::make<S>(m); }};
  }
};

class BaseScreenManager : public rt::Object {
 public:
  static constexpr const char* FINISHED_LOAD_SCREEN = "sm_finishedloadscr";

  BaseScreenManager();
  ~BaseScreenManager() override;

  std::shared_ptr<CoreClip> screenContainer;
  std::shared_ptr<CoreClip> overContainer;
  bool CLEAR_LAST_SCREEN = true;
  std::shared_ptr<CoreScreen> currentScreen;
  Stacker stacker;

  // Queues a change to a new screen of the class; the parameter reaches its onPreload and onLoad.
  void loadScreen(ScreenClass screenClass, std::any parameter = {});
  void startPreLoadScreen(const ScreenClass& screenClass, const std::any& parameter);
  virtual Core* getRoot() { return nullptr; }
  // The class of the change that runs, if one does.
  const ScreenClass* loadingClass() const { return loading_ ? &*loading_ : nullptr; }

  // The manager's events travel through an avatar, which only the concrete manager has.
  virtual void addEventListener(std::string_view type, rt::Listener function) = 0;
  virtual void removeEventListener(std::string_view type, const rt::Listener& function) = 0;
  virtual void dispatchEvent(std::string_view type, std::optional<Parameters> parameters = std::nullopt) = 0;

 protected:
  virtual void createContainers();
  virtual void refreshClips();
  std::any loadScreenParameter;

 private:
  void afterUnload();
  void finish();

  std::shared_ptr<CoreScreen> leaving_;
  std::optional<ScreenClass> loading_;
};

}  // namespace vesk
