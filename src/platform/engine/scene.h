#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/scheduler.h"

namespace engine {

/// A class's name as the code spells it.
std::string class_name(const std::type_info& type);

/// Owns components and their routines. The routines end first, then the components, the newest first.
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  Scheduler& routines() { return routines_; }

  /// Creates a component and runs its creation step.
  template <class T>
  T& add() {
    T* component = new T();
    adopt(component, component, sizeof(T));
    return *component;
  }

  /// Creates several, in this order.
  template <class... Ts>
  void add_all() {
    (add<Ts>(), ...);
  }

  /// The component that has a field at this address, or none.
  const Component* holder_of(const void* field) const;

  /// Starts the components that have not started yet.
  void start();
  void frame(double delta);
  void pause(bool paused);
  /// Whether every component lets the app end.
  bool close();
  void quit();
  void exit();

 private:
  struct Entry {
    std::unique_ptr<Component> component;
    const void* first_byte;
    std::size_t size;
  };

  template <class Step>
  void for_each_started(Step step);
  void adopt(Component* owned, const void* first_byte, std::size_t size);

  std::string name_;
  std::vector<Entry> entries_;
  std::vector<Component*> with_frame_step_;
  std::size_t started_ = 0;
  Scheduler routines_;
};

}  // namespace engine
