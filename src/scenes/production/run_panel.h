#pragma once

#include "production/timed_run.h"
#include "scenes/kit/node.h"

/// The run panel of an outing or a side job. It has no cross: it stays until its result is collected.
void build_run_panel(std::string_view title, TimedRun& run, const kit::Action& collect,
                     const kit::Action& collect_threefold);

/// An outing or a job to choose: its picture, its name and a few short lines on what it costs and brings.
/// Add a `cover` to lock it.
kit::Node activity_option(const kit::Content& toggle, std::string_view path, std::string_view name,
                          const std::vector<std::string>& lines);
