#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "guide/activities.h"

// The tables of the teachers' guide, in each of its languages. Each stands in
// the guide between a line "<!-- tabla: KEY -->" and a line "<!-- fin de la
// tabla -->" and is written from the program's own data: the slider table
// ("deslizadores") from the sliders' ranges, each activity's ("actividad
// NAME") from the activities file.
namespace balvento::guide {

// The guide's file under docs/ in a language of kGuideLanguages:
// "guia-docente.md" for Spanish, "guia-docente.LANG.md" for the others.
std::string guideFileOf(std::string_view language);

// Where the guide in a language finds its screenshots, beside it: the
// Spanish screens in "screenshots/", each other language's in
// "screenshots/LANG/" (scripts/screenshots takes them).
std::string screenshotFolderOf(std::string_view language);

// The decimal separator the program shows under the language's usual locale,
// and so the guide's: a point in English, a comma in the others.
char decimalSeparatorOf(std::string_view language);

// An activity's heading in the guide: "Actividad 1: " and its title, in the
// language.
std::string headingOf(std::size_t number, const Activity& activity, std::string_view language);

// The guide as the repository and the packages hold it, or as the browser
// folder carries it: there each activity's table has above it a link that
// opens the activity in the page beside it (index.html, "?lang=LANG" for a
// guide in another language than Spanish) with every step, and each step's
// sentence is a link that opens that step alone.
enum class Edition { Plain, BrowserFolder };

// Every table the guide in the language must hold, by key, as it must read.
std::map<std::string, std::string> tablesFor(const std::vector<Activity>& activities, std::string_view language,
                                             Edition edition = Edition::Plain);

// The tables the guide holds now, by key. Throws std::runtime_error when a
// marker is unclosed or a key repeats.
std::map<std::string, std::string> tablesIn(std::string_view guide);

// The guide in the language with every table written afresh. Throws
// std::runtime_error when the guide lacks a table or holds one nobody writes.
std::string withTables(std::string_view guide, const std::vector<Activity>& activities, std::string_view language,
                       Edition edition = Edition::Plain);

}  // namespace balvento::guide
