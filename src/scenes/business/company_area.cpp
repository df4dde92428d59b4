#include "scenes/scenes.h"

void add_company_components(engine::Scene& /*scene*/) {}

void build_company_screens() {}
