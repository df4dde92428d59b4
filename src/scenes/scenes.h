#pragma once

#include "platform/engine/scene.h"

void build_menu_scene(engine::Scene& scene);
void build_game_scene(engine::Scene& scene);

// Each area of the game first creates its components. Once those of all areas exist, it builds its screens.

/// Themes, engines, the wizard and the development of a game.
void add_wizard_components(engine::Scene& scene);
void build_wizard_screens();

/// Study, research, outings, the own engine and the rivals.
void add_workshop_components(engine::Scene& scene);
void build_workshop_screens();

/// The road from the evaluation to the works list.
void add_release_components(engine::Scene& scene);
void build_release_screens();

/// Live updates, marketing, servers and hackers.
void add_live_components(engine::Scene& scene);
void build_live_screens();

/// The company, its staff, shares, the bank and debts.
void add_company_components(engine::Scene& scene);
void build_company_screens();

/// The cartridge factory.
void add_factory_components(engine::Scene& scene);
void build_factory_screens();

/// Shop, backpack, gym, hospital, side jobs and the daily reward.
void add_life_components(engine::Scene& scene);
void build_life_screens();

/// The rankings and the leaderboards.
void add_ranking_components(engine::Scene& scene);
void build_ranking_screens();

/// Points every hook of the core at the component that answers it.
void fill_hooks();
