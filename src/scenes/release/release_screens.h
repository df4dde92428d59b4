#pragma once

#include "scenes/kit/node.h"

void build_evaluation_screen();
void build_release_page();
void build_publisher_screens();
void build_sales_card();
void build_agent_screens();
void build_settlement_screen();

/// Builds the works list, and returns the way into it.
kit::Action open_works_list();

/// A review score on a gold disc.
kit::Node score_disc(const kit::Content& score, float size);
/// "动作 · 赛博朋克": captions with dots between them.
kit::Node dotted(const std::vector<kit::Content>& words);
