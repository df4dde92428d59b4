#include "scenes/scenes.h"

void add_life_components(engine::Scene& /*scene*/) {}

void build_life_screens() {}
