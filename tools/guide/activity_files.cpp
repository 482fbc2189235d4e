/*
 * Turns a guide activity into the form the program opens, under the heading the guide itself
 * prints; headingOf throws for an unknown language before a step's title is looked up.
 */
#include "guide/activity_files.h"

#include "guide/guide_text.h"

namespace balvento::guide {

activity::Activity activityFileOf(const Activity& activity, std::size_t number, std::string_view language)
{
    activity::Activity file{headingOf(number, activity, language), {}};
    for (const Step& step : activity.steps) {
        file.steps.push_back(activity::Step{step.titles.find(language)->second, step.sliders});
    }
    return file;
}

std::string activityFileName(const Activity& activity, std::size_t number)
{
    return "actividad-" + std::to_string(number) + "-" + activity.name + ".balvento";
}

}  // namespace balvento::guide
