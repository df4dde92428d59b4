#include "scenes/business/factory_screens.h"
#include "scenes/scenes.h"

void add_factory_components(engine::Scene& /*scene*/) {}

void build_factory_screens() {}

kit::Action open_factory() { return {}; }
