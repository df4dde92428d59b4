#pragma once

#include "scenes/kit/node.h"

/// The way into the cartridge factory.
kit::Action open_factory();

// The pages of its four tabs.
kit::Node factory_sales_page();
kit::Node factory_orders_page();
kit::Node factory_processing_page();
kit::Node factory_materials_page();

void build_publish_settings();
