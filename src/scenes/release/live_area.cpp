#include "scenes/scenes.h"

void add_live_components(engine::Scene& /*scene*/) {}

void build_live_screens() {}
