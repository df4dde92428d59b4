#pragma once

/// The room with the status bar, the buttons to everything else, the place for cards, and the toast.
void build_home_screen();

/// The status panel, the settings and the help pages.
void build_status_screens();

/// The city, whose places open the gym, the bank and the rest.
void build_city_map();
