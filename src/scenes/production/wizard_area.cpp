#include "scenes/scenes.h"

void add_wizard_components(engine::Scene& /*scene*/) {}

void build_wizard_screens() {}
