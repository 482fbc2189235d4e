#include "guide/activity_files.h"

namespace balvento::guide {

activity::Activity activityFileOf(const Activity& activity, std::size_t number)
{
    activity::Activity file{"Actividad " + std::to_string(number) + ": " + activity.title, {}};
    for (const Step& step : activity.steps) file.steps.push_back(activity::Step{step.title, step.sliders});
    return file;
}

std::string activityFileName(const Activity& activity, std::size_t number)
{
    return "actividad-" + std::to_string(number) + "-" + activity.name + ".balvento";
}

}  // namespace balvento::guide
