#pragma once

#include "scenes/kit/node.h"

/// The money, stamina and tech points that the player has, for a dialog that hides the status bar.
kit::Node purse_row();

void build_study_screens();
void build_research_screen();
void build_outings_screen();
void build_own_engine_screen();
