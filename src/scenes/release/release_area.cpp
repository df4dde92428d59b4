#include "scenes/scenes.h"

void add_release_components(engine::Scene& /*scene*/) {}

void build_release_screens() {}
