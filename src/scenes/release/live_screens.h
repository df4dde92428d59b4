#pragma once

#include "scenes/kit/node.h"

// The ways into the screens of live operation.
kit::Action open_live_update();
kit::Action open_marketing();
kit::Action open_servers();

void build_update_screen();
void build_team_screens();
void build_marketing_screen();
void build_server_screens();
