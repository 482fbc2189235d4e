// Writes the teachers' guide's tables afresh from the activities file and the
// slider table:
//   balvento_guide_tables ACTIVITIES GUIDE
// rewrites GUIDE in place; the prose around the tables is left as it is.
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

#include "guide/guide_text.h"

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: balvento_guide_tables ACTIVITIES GUIDE\n");
        return 2;
    }
    try {
        const auto activities = balvento::guide::loadActivities(argv[1]);
        std::ifstream in(argv[2]);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[2]);
        std::ostringstream guide;
        guide << in.rdbuf();
        in.close();
        const std::string written = balvento::guide::withTables(guide.str(), activities);
        if (written == guide.str()) return 0;
        std::ofstream out(argv[2], std::ios::trunc);
        out << written;
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
        std::printf("%s: tables written\n", argv[2]);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "balvento_guide_tables: %s\n", e.what());
        return 1;
    }
}
