#pragma once

#include <string_view>

/// The three modules of an engine, as the screens show them.
struct ModuleLook {
  std::string_view icon, name;
};

inline constexpr ModuleLook kGraphicsLook{"module_graphics", "图形音效"};
inline constexpr ModuleLook kPhysicsLook{"module_physics", "物理碰撞"};
inline constexpr ModuleLook kNetworkLook{"module_network", "网络通信"};

void build_engine_screen();
void build_wizard_pages();
void build_wizard_choosers();
void build_allocation_screen();
void build_development_screen();
