#pragma once

#include <functional>

#include "core/script.h"

/// A call into a higher folder. An unfilled hook does nothing, and an error in one ends only the hook.
template <class... Arguments>
class Hook {
 public:
  void fill(std::function<void(Arguments...)> target) { target_ = std::move(target); }

  void operator()(Arguments... arguments) const {
    if (target_) guarded([&] { target_(arguments...); });
  }

 private:
  std::function<void(Arguments...)> target_;
};

/// Every call upward, named by what happens. `scenes/hook_wiring.cpp` fills them.
class Hooks : public StaticScript<Hooks> {
 public:
  // Into production.
  Hook<> wizard_restored;   ///< At start-up, once the themes are there: the genre label and the pick lists.
  Hook<> engines_restored;  ///< At start-up, once the engines are there: their labels and hints.
  Hook<> development_resumed;
  Hook<> research_resumed;
  Hook<> page_one_opened;
  Hook<> engine_list_opened;
  Hook<> allocation_opened;
  Hook<> start_costs_due;  ///< Stamina changed, or the allocation page came into view.
  Hook<> engine_evolved;
  Hook<int> engine_rental_counted;  ///< That engine's rental lost a day, and may have run out.

  // Into research and the market.
  Hook<> own_engine_tab_chosen;
  Hook<> rival_release_due;
  Hook<> genre_picks_changed;

  // Into release.
  Hook<> new_ip_game_started;
  Hook<> sale_resumed;  ///< The comments, the sales loop and the sales card.
  Hook<> release_page_resumed;
  Hook<> evaluation_resumed;
  Hook<> licence_countdown_resumed;
  Hook<> evaluation_opened;
  Hook<> licence_conditions_due;
  Hook<> licence_granted;
  Hook<> publisher_panels_opened;

  // Into live operation.
  Hook<> marketing_day_passed;  ///< The channels count down.
  Hook<> hacker_check_due;
  Hook<> attack_resumed;

  // Into the company and the bank.
  Hook<> company_experience_gained;
  Hook<> first_candidates_due;
  Hook<> staff_screen_opened;
  Hook<int> bill_day_counted;  ///< With the days left to the bill.
  Hook<> bill_due;
  Hook<> unpaid_bill_found;
  Hook<> loan_day_passed;
  Hook<> debt_collection_resumed;
  Hook<> server_fee_changed;  ///< And with it the bill total.

  // Into the factory.
  Hook<> factory_sales_due;
  Hook<> rom_line_due;
  Hook<> programmer_line_due;
  Hook<> cartridge_line_due;
};

inline Hooks& hooks() { return Hooks::Instance(); }
