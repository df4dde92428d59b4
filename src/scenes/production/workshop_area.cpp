#include "scenes/scenes.h"

void add_workshop_components(engine::Scene& /*scene*/) {}

void build_workshop_screens() {}
