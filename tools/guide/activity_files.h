#pragma once

#include <cstddef>
#include <string>

#include "guide/activities.h"
#include "run/activity.h"

// The guide's activities as activity files the program opens: one file per
// activity, every step in it, so that what the guide's tables show and what
// a class opens come from one source.
namespace balvento::guide {

// Activity NUMBER (from 1) of the guide, titled "Actividad N: TITLE" (the
// guide's heading in LANGUAGE, one of kGuideLanguages), every step with its
// title in that language and its sliders.
activity::Activity activityFileOf(const Activity& activity, std::size_t number,
                                  std::string_view language = kGuideLanguages.front());

// Its file's name: "actividad-N-NAME.balvento".
std::string activityFileName(const Activity& activity, std::size_t number);

}  // namespace balvento::guide
