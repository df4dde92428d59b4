/*
 * Connects every script to the bootstrap's record and words the error for an absent component.
 */
#include "core/script.h"

#include <stdexcept>

#include "core/bootstrap.h"
#include "platform/engine/scene.h"

PlayerData& record() { return First::Instance().Data; }

void throw_not_in_scene(const std::type_info& component) {
  throw std::logic_error(cat("this scene has no ", engine::class_name(component)));
}
