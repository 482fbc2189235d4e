#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run/slider_table.h"

// Activities a teacher prepares: the sliders of one or more steps, as a file
// (*.balvento) or as the fragment of a link. Both are read from outside and
// are untrusted: every fault is a Spanish sentence that names its line (or
// the link's part), and a faulty text gives nothing else.
//
// The file, UTF-8 text:
//
//   # a comment, from '#' to the end of the line ('#' in a title is text)
//   titulo = Actividad 1: el mismo disparo a distintos ángulos
//   [paso Los dos vuelos, hasta t = 8]
//   Vo1 = 40
//   Oo1 = 30
//
// One "clave = valor" per line; the keys are the sliders' captions with the
// projectile's number (to1 Xo1 Yo1 Vo1 Oo1 m1 C1 to2 ... C2) and t, and
// "titulo", case-sensitive; spaces and tabs around them; blank lines ignored;
// CR LF line ends and a UTF-8 byte order mark accepted. A slider not named is
// 0. "[paso]" or "[paso Título]" opens a step; a file without one is a single
// step; in a file with steps, the title comes before the first and every
// slider inside one.
//
// The link's fragment: the same keys as "clave=valor" parts joined by '&',
// percent-encoded UTF-8 ('+' reads as a space), steps opened by a part "paso"
// or "paso=Título":  #titulo=Tiro&Vo1=40&Oo1=30&t=8
namespace balvento::activity {

struct Step {
    std::string title;  // may be empty
    SliderValues sliders{};

    bool operator==(const Step&) const = default;
};

struct Activity {
    std::string title;  // may be empty
    std::vector<Step> steps;

    bool operator==(const Activity&) const = default;
};

struct Fault {
    int line = 0;         // the file's line or the link's part, from 1; 0 for the whole text
    std::string message;  // a whole Spanish sentence, starting with its line
};

// What reading gave: an activity, or the faults and nothing else.
struct Reading {
    std::optional<Activity> activity;
    std::vector<Fault> faults;

    bool ok() const noexcept { return activity.has_value(); }
};

// The key of each slider, in the order of kSliders: "to1" ... "C2", "t".
const std::vector<std::string>& sliderKeys();

// The largest file or link read: a caller checks a file's size before reading
// it whole (and shows tooLargeMessage()); parseFile refuses a larger text too.
inline constexpr std::size_t kMaxBytes = 64 * 1024;
bool tooLarge(std::uintmax_t bytes) noexcept;
std::string tooLargeMessage();

// For a caller that cannot read the file at all.
enum class ReadFailure { Vanished, Unreadable };
std::string readFailureMessage(ReadFailure failure);

// The sentence above the faults in the message box: names the file and says
// that nothing changed.
std::string faultHeading(std::string_view fileName);
std::string linkFaultHeading();

// At most this many faults are listed one by one; one more sentence counts
// the rest.
inline constexpr std::size_t kMaxListedFaults = 10;

Reading parseFile(std::string_view text);

// The fragment with or without its '#'.
Reading parseLink(std::string_view fragment);

// The text that reads back as this activity. Titles are written as they
// would read back: control characters as spaces, no blanks at either end
// (cleanTitle). A single step without a title is written without "[paso]".
std::string writeFile(const Activity& activity);

// What the screen saves: its fifteen sliders as one step.
std::string writeFile(const SliderValues& sliders, std::string_view title = {});

// The fragment, without '#', that reads back as this activity.
std::string writeLink(const Activity& activity);

// A title as the writers write it and the readers give it back.
std::string cleanTitle(std::string_view title);

// Strict UTF-8: no overlong forms, surrogates or code points past U+10FFFF.
bool isUtf8(std::string_view text) noexcept;

}  // namespace balvento::activity
