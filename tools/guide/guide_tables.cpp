// Writes the teachers' guide's tables afresh from the activities file and the
// slider table, in every language the guide is written in:
//   balvento_guide_tables ACTIVITIES DOCS
// rewrites each guide under DOCS in place; the prose around the tables is
// left as it is.
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

#include "guide/guide_text.h"

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: balvento_guide_tables ACTIVITIES DOCS\n");
        return 2;
    }
    try {
        const auto activities = balvento::guide::loadActivities(argv[1]);
        for (const std::string_view language : balvento::guide::kGuideLanguages) {
            const std::string path = std::string(argv[2]) + "/" + balvento::guide::guideFileOf(language);
            std::ifstream in(path);
            if (!in) throw std::runtime_error("cannot read " + path);
            std::ostringstream guide;
            guide << in.rdbuf();
            in.close();
            const std::string written = balvento::guide::withTables(guide.str(), activities, language);
            if (written == guide.str()) continue;
            std::ofstream out(path, std::ios::trunc);
            out << written;
            if (!out) throw std::runtime_error("cannot write " + path);
            std::printf("%s: tables written\n", path.c_str());
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "balvento_guide_tables: %s\n", e.what());
        return 1;
    }
}
