#include "scenes/scenes.h"

void add_factory_components(engine::Scene& /*scene*/) {}

void build_factory_screens() {}
