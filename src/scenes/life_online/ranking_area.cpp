#include "scenes/scenes.h"

void add_ranking_components(engine::Scene& /*scene*/) {}

void build_ranking_screens() {}
