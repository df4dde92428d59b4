#include "core/hooks.h"
#include "scenes/scenes.h"

namespace {

void fill_wizard_hooks(Hooks& /*hook*/) {
  // None yet.
}

void fill_workshop_hooks(Hooks& /*hook*/) {
  // None yet.
}

void fill_release_hooks(Hooks& /*hook*/) {
  // None yet.
}

void fill_live_hooks(Hooks& /*hook*/) {
  // None yet.
}

void fill_company_hooks(Hooks& /*hook*/) {
  // None yet.
}

void fill_factory_hooks(Hooks& /*hook*/) {
  // None yet.
}

}  // namespace

void fill_hooks() {
  for (const auto fill : {fill_wizard_hooks, fill_workshop_hooks, fill_release_hooks, fill_live_hooks,
                          fill_company_hooks, fill_factory_hooks})
    fill(hooks());
}
