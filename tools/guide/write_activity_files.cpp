// Writes the guide's activities as activity files:
//   balvento_activity_writer ACTIVITIES DIRECTORY FILE...
// FILE... are the names the build expects, in the activities' order; any
// other set of names is an error, so that the build's list and the files
// cannot part. The Spanish files go into DIRECTORY, those of each other
// language of the guide, titled in it, into DIRECTORY/LANG.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "guide/activity_files.h"

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: balvento_activity_writer ACTIVITIES DIRECTORY FILE...\n");
        return 2;
    }
    try {
        const auto activities = balvento::guide::loadActivities(argv[1]);
        const std::string directory = argv[2];
        if (static_cast<std::size_t>(argc - 3) != activities.size()) {
            throw std::runtime_error("the build expects " + std::to_string(argc - 3) + " activity files, "
                                     + std::to_string(activities.size()) + " activities are written");
        }
        for (std::size_t i = 0; i < activities.size(); ++i) {
            const std::string name = balvento::guide::activityFileName(activities[i], i + 1);
            if (name != argv[3 + i]) {
                throw std::runtime_error("the build expects " + std::string(argv[3 + i]) + ", not " + name);
            }
            for (const std::string_view language : balvento::guide::kGuideLanguages) {
                const bool spanish = language == balvento::guide::kGuideLanguages.front();
                const std::string folder = spanish ? directory : directory + "/" + std::string(language);
                std::filesystem::create_directories(folder);
                const std::string path = folder + "/" + name;
                std::ofstream out(path, std::ios::binary | std::ios::trunc);
                out << balvento::activity::writeFile(balvento::guide::activityFileOf(activities[i], i + 1, language));
                out.close();
                if (!out) throw std::runtime_error("cannot write " + path);
            }
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "balvento_activity_writer: %s\n", e.what());
        return 1;
    }
}
