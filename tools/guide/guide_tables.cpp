// Writes the teachers' guide's tables afresh from the activities file and the
// slider table, in every language the guide is written in:
//   balvento_guide_tables ACTIVITIES DOCS
// rewrites each guide under DOCS in place; the prose around the tables is
// left as it is.
//   balvento_guide_tables ACTIVITIES DOCS --browser DIRECTORY
// writes each into DIRECTORY under its own name instead, as the browser folder
// carries it (Edition::BrowserFolder: the links that open each activity and
// each step in the page beside it), to be rendered as HTML.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "guide/guide_text.h"

int main(int argc, char* argv[])
{
    const bool browser = argc == 5 && std::string_view(argv[3]) == "--browser";
    if (argc != 3 && !browser) {
        std::fprintf(stderr, "usage: balvento_guide_tables ACTIVITIES DOCS [--browser DIRECTORY]\n");
        return 2;
    }
    using balvento::guide::Edition;
    try {
        const auto activities = balvento::guide::loadActivities(argv[1]);
        if (browser) std::filesystem::create_directories(argv[4]);
        for (const std::string_view language : balvento::guide::kGuideLanguages) {
            const std::string name = balvento::guide::guideFileOf(language);
            const std::string path = std::string(argv[2]) + "/" + name;
            std::ifstream in(path);
            if (!in) throw std::runtime_error("cannot read " + path);
            std::ostringstream guide;
            guide << in.rdbuf();
            in.close();
            const std::string written = balvento::guide::withTables(guide.str(), activities, language,
                                                                    browser ? Edition::BrowserFolder : Edition::Plain);
            if (!browser && written == guide.str()) continue;
            const std::string target = browser ? std::string(argv[4]) + "/" + name : path;
            std::ofstream out(target, std::ios::trunc);
            out << written;
            out.close();
            if (!out) throw std::runtime_error("cannot write " + target);
            if (!browser) std::printf("%s: tables written\n", path.c_str());
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "balvento_guide_tables: %s\n", e.what());
        return 1;
    }
}
