#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "guide/activities.h"

// The tables of the teachers' guide. Each stands in the guide between a line
// "<!-- tabla: KEY -->" and a line "<!-- fin de la tabla -->" and is written
// from the program's own data: the slider table ("deslizadores") from the
// sliders' ranges, each activity's ("actividad NAME") from the activities file.
namespace balvento::guide {

// Every table the guide must hold, by key, as it must read.
std::map<std::string, std::string> tablesFor(const std::vector<Activity>& activities);

// The tables the guide holds now, by key. Throws std::runtime_error when a
// marker is unclosed or a key repeats.
std::map<std::string, std::string> tablesIn(std::string_view guide);

// The guide with every table written afresh. Throws std::runtime_error when
// the guide lacks a table or holds one nobody writes.
std::string withTables(std::string_view guide, const std::vector<Activity>& activities);

}  // namespace balvento::guide
