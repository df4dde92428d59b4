#pragma once

/// The advert service's own screens: the house advert and the consent dialog.
void build_advert_screens();
