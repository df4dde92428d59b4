/*
 * Runs components through their life: adopt stores and creates them, start starts them in the
 * order they were added, and frame starts newcomers before it steps components and then routines.
 * The component steps run inside guarded, so one that throws doesn't stop the others. started_
 * splits entries_ into started components and those still waiting.
 */
#include "platform/engine/scene.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>

#include "platform/engine/guard.h"

namespace engine {

std::string class_name(const std::type_info& type) {
  // The demangled name is allocated with malloc, so it must be released with free.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

Scene::~Scene() {
  // Routines go first, since their frames may still refer to components.
  routines_.clear();
  while (!entries_.empty()) entries_.pop_back();
}

void Scene::adopt(Component* owned, const void* first_byte, std::size_t size) {
  // Stored before OnCreate runs, so the component is owned even if that step throws, and holder_of
  // finds it during the step.
  entries_.push_back({std::unique_ptr<Component>(owned), first_byte, size});
  guarded([&] { owned->OnCreate(); });
}

const Component* Scene::holder_of(const void* field) const {
  // Compared as integers, because ordering pointers into unrelated objects has no specified
  // result.
  const auto address = reinterpret_cast<std::uintptr_t>(field);
  for (const Entry& entry : entries_) {
    const auto first = reinterpret_cast<std::uintptr_t>(entry.first_byte);
    if (address >= first && address < first + entry.size) return entry.component.get();
  }
  return nullptr;
}

void Scene::start() {
  // The size is read again on each turn, so components added by an OnStart are started in this
  // same call.
  while (started_ < entries_.size()) {
    Component* component = entries_[started_++].component.get();
    with_frame_step_.push_back(component);
    guarded([&] { component->OnStart(); });
  }
}

void Scene::frame(double delta) {
  start();
  for (Component* component : with_frame_step_) guarded([&] { component->OnFrame(); });
  // A component that leaves `OnFrame` alone says so on its first frame, and costs nothing after it.
  std::erase_if(with_frame_step_, [](const Component* component) { return !component->has_frame_step_; });
  routines_.advance(delta);
}

template <class Step>
void Scene::for_each_started(Step step) {
  // An index survives a step that adds components and so moves the storage of entries_; an
  // iterator wouldn't.
  for (std::size_t i = 0; i < started_; ++i) guarded([&] { step(*entries_[i].component); });
}

void Scene::pause(bool paused) {
  for_each_started([paused](Component& component) { component.OnPause(paused); });
}

bool Scene::close() {
  // OnClose stands before may_end in the conjunction, so every started component is asked even
  // after one has refused.
  bool may_end = true;
  // One whose step failed keeps nobody in the game.
  for_each_started([&may_end](Component& component) { may_end = component.OnClose() && may_end; });
  return may_end;
}

void Scene::quit() { for_each_started(std::mem_fn(&Component::OnQuit)); }

void Scene::exit() { for_each_started(std::mem_fn(&Component::OnExit)); }

}  // namespace engine
