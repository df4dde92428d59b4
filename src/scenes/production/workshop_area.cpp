#include "production/rivals.h"
#include "scenes/scenes.h"

void add_workshop_components(engine::Scene& scene) { scene.add<AIGongSi>(); }

void build_workshop_screens() {}
