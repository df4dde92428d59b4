#pragma once

#include "scenes/kit/node.h"

/// The way into the cartridge factory.
kit::Action open_factory();
