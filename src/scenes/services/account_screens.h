#pragma once

/// The screens of the account service and of the play-time service.
void build_account_screens();
