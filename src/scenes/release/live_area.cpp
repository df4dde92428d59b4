#include "scenes/release/live_screens.h"
#include "scenes/scenes.h"

void add_live_components(engine::Scene& /*scene*/) {}

void build_live_screens() {}

kit::Action open_live_update() { return {}; }
kit::Action open_marketing() { return {}; }
kit::Action open_servers() { return {}; }
