#pragma once

#include "scenes/kit/node.h"

void build_company_screen();  ///< With strategy and public relations.
void build_staff_screen();
void build_shares_screen();
void build_bank_screens();  ///< With the bill and debt collection.

/// The player's money, for the dialogs that spend it and hide the status bar.
kit::Node purse();
