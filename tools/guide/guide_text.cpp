/*
 * Builds the Markdown tables of the guide from the slider specifications and the activities, in
 * the wording of one language, and splices them into an existing guide text. The language picks a
 * row of kWords, and that row is handed down to the functions that render sliders, launches,
 * sentences, links and pictures. tablesFor renders the tables under their keys, while spansIn
 * finds the marked places for the same keys in a guide. withTables joins the two and demands that
 * keys and places match one to one before it returns a text. The code keeps no state between calls
 * and reads or writes no files; broken input is reported by exceptions.
 */
#include "guide/guide_text.h"

#include <array>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "guide/activity_files.h"

namespace balvento::guide {
namespace {

// The key is whatever stands between kOpen and kOpenEnd. Their inner spaces belong to the markers,
// so a key may hold spaces itself, as "actividad NAME" does, but has none added at its ends.
constexpr std::string_view kOpen = "<!-- tabla: ";
constexpr std::string_view kOpenEnd = " -->";
constexpr std::string_view kClose = "<!-- fin de la tabla -->";
// Sliders 0 to 6 set projectile 1, 7 to 13 the same quantities of projectile 2 in the same order,
// and 14 the end time both share. The table code relies on this layout.
constexpr std::size_t kLaunchSliders = 7;
constexpr std::size_t kEndTimeSlider = 14;

// The words the guide's tables are written in, one row per language of
// kGuideLanguages. In the sentences {n} is a step's number, {title} its title,
// {y} and {x} the scales, {p} a projectile and {v} a speed.
struct Words {
    std::string_view language;
    // A single char, because localised() swaps it in place for the point.
    char decimal;                 // the decimal separator
    // Differs from the decimal separator, so that a scale in a language with decimal commas can
    // still be told apart into its numbers.
    std::string_view between;     // between the numbers of a scale
    std::string_view heading;     // an activity's heading before its title
    // Must have five columns, as the alignment row and the rows in sliderTable do.
    std::string_view sliderHead;  // the slider table's header row
    std::string_view bothC;       // the row of the two resistance sliders
    // Left without a closing bar, since activityTable appends the other twelve headers, which are
    // the same in every language.
    std::string_view stepHead;    // the activity tables' first two headers
    std::string_view first, second, unchanged;
    std::string_view step;  // what a step's sentence starts with, after "- " and before ". "
    // The terminal sentence starts with a space because it follows another sentence on the same
    // line. The picture text is only the bracketed half of a Markdown image; activityTable adds
    // the path in parentheses.
    std::string_view refused, frameOnly, drawn, terminal, picture;
    std::string_view open;  // the browser edition's link to a whole activity, {link} and {k} its steps
};

// Rows are filled by position, so the strings must keep the order of the fields in Words.
// Neighbouring literals without a comma form one string, which is how the long sentences are
// split; a comma lost between two fields would merge them and shift the rest. A row too many does
// not compile, but one too few leaves an empty row, and wordsOf then throws for the language that
// lacks its words.
constexpr std::array<Words, kGuideLanguages.size()> kWords{{
    {"es", ',', "; ", "Actividad {n}: ", "| Deslizador | Desde | Hasta | Con las flechas | Con un clic en la barra |",
     "C1 y C2", "| Paso | Proyectil", "1 (azul)", "2 (rojo)", "sin cambios", "Paso {n}, «{title}»",
     "«Aceptar» no cambia nada; el gráfico y la lectura siguen como estaban.",
     "El gráfico muestra solo los ejes, sin trayectorias, y la lectura sigue como estaba; escala vertical, de "
     "arriba abajo, {y}; escala horizontal, de izquierda a derecha, {x}.",
     "Escala vertical, de arriba abajo, {y}; escala horizontal, de izquierda a derecha, {x}.",
     " Velocidad límite del proyectil {p}, m·g/C: {v}.", "![Pantalla de simulación tras el paso {n}]",
     "[Abrir la actividad en Balvento]({link}), con sus {k} pasos. Cada paso de la lista de debajo de la tabla "
     "abre solo ese paso."},
    {"ca", ',', "; ",
     "Activitat {n}: ", "| Control lliscant | Des de | Fins a | Amb les fletxes | Amb un clic a la barra |", "C1 i C2",
     "| Pas | Projectil", "1 (blau)", "2 (vermell)", "sense canvis", "Pas {n}, «{title}»",
     "«Acceptar» no canvia res; el gràfic i la lectura continuen com estaven.",
     "El gràfic mostra només els eixos, sense trajectòries, i la lectura continua com estava; escala vertical, "
     "de dalt a baix, {y}; escala horitzontal, d'esquerra a dreta, {x}.",
     "Escala vertical, de dalt a baix, {y}; escala horitzontal, d'esquerra a dreta, {x}.",
     " Velocitat límit del projectil {p}, m·g/C: {v}.", "![Pantalla de simulació després del pas {n}]",
     "[Obrir l'activitat a Balvento]({link}), amb els seus {k} passos. Cada pas de la llista de sota la taula "
     "obre només aquest pas."},
    {"eu", ',', "; ", "{n}. jarduera: ", "| Graduatzailea | Gutxienez | Gehienez | Geziekin | Barran klik eginez |",
     "C1 eta C2", "| Urratsa | Jaurtigaia", "1 (urdina)", "2 (gorria)", "aldaketarik ez", "{n}. urratsa, «{title}»",
     "«Onartu» sakatuta ez da ezer aldatzen; grafikoak eta irakurketak lehen bezala jarraitzen dute.",
     "Grafikoak ardatzak baino ez ditu erakusten, ibilbiderik gabe, eta irakurketak lehen bezala jarraitzen du; "
     "eskala bertikala, goitik behera, {y}; eskala horizontala, ezkerretik eskuinera, {x}.",
     "Eskala bertikala, goitik behera, {y}; eskala horizontala, ezkerretik eskuinera, {x}.",
     " {p}. jaurtigaiaren muga-abiadura, m·g/C: {v}.", "![Simulazio-pantaila {n}. urratsaren ondoren]",
     "[Ireki jarduera Balventon]({link}), bere {k} urratsekin. Taularen azpiko zerrendako urrats bakoitzak "
     "urrats hori bakarrik irekitzen du."},
    {"gl", ',', "; ", "Actividade {n}: ", "| Deslizador | Desde | Ata | Coas frechas | Cun clic na barra |", "C1 e C2",
     "| Paso | Proxectil", "1 (azul)", "2 (vermello)", "sen cambios", "Paso {n}, «{title}»",
     "«Aceptar» non cambia nada; o gráfico e a lectura seguen como estaban.",
     "O gráfico amosa só os eixes, sen traxectorias, e a lectura segue como estaba; escala vertical, de arriba "
     "abaixo, {y}; escala horizontal, de esquerda a dereita, {x}.",
     "Escala vertical, de arriba abaixo, {y}; escala horizontal, de esquerda a dereita, {x}.",
     " Velocidade límite do proxectil {p}, m·g/C: {v}.", "![Pantalla de simulación despois do paso {n}]",
     "[Abrir a actividade en Balvento]({link}), cos seus {k} pasos. Cada paso da lista de debaixo da táboa "
     "abre só ese paso."},
    {"en", '.', ", ", "Activity {n}: ", "| Slider | From | To | With the arrows | With a click on the track |",
     "C1 and C2", "| Step | Projectile", "1 (blue)", "2 (red)", "unchanged", "Step {n}, “{title}”",
     "“OK” changes nothing; the plot and the readout stay as they were.",
     "The plot shows only the axes, with no trajectories, and the readout stays as it was; vertical scale, top "
     "to bottom, {y}; horizontal scale, left to right, {x}.",
     "Vertical scale, top to bottom, {y}; horizontal scale, left to right, {x}.",
     " Terminal speed of projectile {p}, m·g/C: {v}.", "![Simulation screen after step {n}]",
     "[Open the activity in Balvento]({link}), with its {k} steps. Each step in the list below the table "
     "opens that step alone."},
}};

// The reference points into the constant table, so it stays valid for the whole run. The match is
// exact.
const Words& wordsOf(std::string_view language)
{
    for (const Words& words : kWords) {
        if (words.language == language) return words;
    }
    throw std::invalid_argument("the guide has no language " + std::string(language));
}

// The text with each {name} of the pairs replaced by its value.
std::string filled(std::string_view text, std::initializer_list<std::pair<std::string_view, std::string>> values)
{
    std::string out(text);
    // Pairs are applied in turn, so a later name is also replaced inside values put in earlier.
    // That is why activityTable gives the title after the number: a title that holds "{n}" keeps
    // it.
    for (const auto& [name, value] : values) {
        const std::string field = "{" + std::string(name) + "}";
        // The search goes on behind the inserted value, so a value that contains its own field is
        // not expanded again and the loop ends.
        for (std::size_t at = out.find(field); at != std::string::npos; at = out.find(field, at + value.size())) {
            out.replace(at, field.size(), value);
        }
    }
    return out;
}

// A number as the program shows it under the language's locale; the
// activities file writes a point.
std::string localised(std::string number, const Words& words)
{
    // Every point is changed, not just the first: "12.5" becomes "12,5" with a decimal comma and
    // stays as it is in English.
    for (char& c : number) {
        if (c == '.') c = words.decimal;
    }
    return number;
}

// A scale's numbers, one after the other.
std::string joined(const std::vector<std::string>& values, const Words& words)
{
    std::string text;
    // The separator goes in before each number once there is text, so 10, 5, 0 gives "10; 5; 0" in
    // Spanish, and an empty scale gives an empty text.
    for (const std::string& v : values) {
        if (!text.empty()) text += words.between;
        text += localised(v, words);
    }
    return text;
}

// The name a slider has on the screen: its column's caption. The two
// resistance sliders stand under "C1" and "C2".
std::string captionOf(std::string_view field, const Words& words)
{
    // Keeps what follows the first point. Without a point, find gives npos, and npos + 1 wraps to
    // 0, so the whole field is the name.
    const std::string_view name = field.substr(field.find('.') + 1);
    return std::string(name == "C" ? words.bothC : name);
}

std::string sliderTable(const Words& words)
{
    std::ostringstream out;
    // The text starts and ends with a line break so that a blank line separates the table from the
    // marker lines around it.
    out << "\n"
        << words.sliderHead << "\n"
        << "| :-- | --: | --: | --: | --: |\n";
    const auto row = [&out, &words](const SliderSpec& s) {
        out << "| " << captionOf(s.field, words) << " | " << s.range.minimum << " | " << s.range.maximum << " | "
            << s.range.smallStep << " | " << s.range.largeStep << " |\n";
    };
    // Pairs each slider of projectile 1 with its counterpart seven places on: 0 with 7, up to 6
    // with 13.
    for (std::size_t i = 0; i < kLaunchSliders; ++i) {
        const SliderRange& a = kSliders.at(i).range;
        const SliderRange& b = kSliders.at(i + kLaunchSliders).range;
        // One row serves both projectiles because their sliders are alike.
        if (a.minimum != b.minimum || a.maximum != b.maximum || a.smallStep != b.smallStep
            || a.largeStep != b.largeStep) {
            // A logic_error, since the slider table is part of the program and not something read
            // from a file.
            throw std::logic_error(std::string("the two projectiles' sliders differ: ") + kSliders.at(i).field);
        }
        row(kSliders.at(i));
    }
    row(kSliders.at(kEndTimeSlider));
    out << "\n";
    return out.str();
}

// Writes fourteen cells: step, projectile, seven launch values, end time and four readout values.
// The projectile must be 1 or 2, as it also picks the readout row.
void launchRow(std::ostringstream& out, const std::string& stepCell, int projectile, const Step& step,
               const Words& words)
{
    out << "| " << stepCell << " | " << (projectile == 1 ? words.first : words.second);
    const std::size_t base = projectile == 1 ? 0 : kLaunchSliders;
    for (std::size_t i = 0; i < kLaunchSliders; ++i) out << " | " << step.sliders.at(base + i);
    // The shared end time is repeated in both projectiles' rows.
    out << " | " << step.sliders.at(kEndTimeSlider);
    for (std::size_t i = 0; i < 4; ++i) {
        // Only drawn steps carry a readout; for refused and frame-only steps all four cells say
        // that nothing changed.
        out << " | "
            << (step.result == RunResult::Drawn
                    ? localised(step.readout.at(static_cast<std::size_t>(projectile - 1)).at(i), words)
                    : std::string(words.unchanged));
    }
    out << " |\n";
}

// Where the browser folder's guide sends an activity: the page beside it, in
// the guide's language, with the activity in its link.
std::string browserLink(const activity::Activity& activity, const Words& words)
{
    const bool spanish = words.language == kGuideLanguages.front();
    // The query has to stand before the "#", as everything after that belongs to the fragment. An
    // English link starts "index.html?lang=en#", a Spanish one "index.html#".
    return "index.html" + (spanish ? std::string() : "?lang=" + std::string(words.language)) + "#"
           + activity::writeLink(activity);
}

// An activity's table; with links (the browser folder's guide), a link that
// opens the whole activity above it, and each step's sentence a link that
// opens that step alone.
std::string activityTable(const Activity& activity, std::size_t activityNumber, const Words& words, bool links)
{
    // Holds the same steps in the same order as the activity, with titles in the table's language,
    // so index i means the same step in both. Labels and links take their titles from here.
    const activity::Activity whole = activityFileOf(activity, activityNumber, words.language);
    std::ostringstream out;
    if (links) {
        out << "\n"
            << filled(words.open, {{"link", browserLink(whole, words)}, {"k", std::to_string(activity.steps.size())}})
            << "\n";
    }
    // The two headers of stepHead and the twelve here make fourteen, which must agree with the
    // alignment row and with launchRow.
    out << "\n"
        << words.stepHead << " | to | Xo | Yo | Vo | Oo | m | C | t | X | Y | V | O |\n"
        << "| --: | :-- | --: | --: | --: | --: | --: | --: | --: | --: | --: | --: | --: | --: |\n";
    // Two rows a step, the second with an empty step cell: three steps give six rows.
    for (std::size_t i = 0; i < activity.steps.size(); ++i) {
        launchRow(out, std::to_string(i + 1), 1, activity.steps[i], words);
        launchRow(out, "", 2, activity.steps[i], words);
    }
    out << "\n";
    for (std::size_t i = 0; i < activity.steps.size(); ++i) {
        const Step& step = activity.steps[i];
        const std::string number = std::to_string(i + 1);
        const std::string label = filled(words.step, {{"n", number}, {"title", whole.steps[i].title}});
        if (links) {
            // Keeps the title of the whole activity but carries a single step.
            const activity::Activity alone{whole.title, {whole.steps[i]}};
            out << "- [" << label << "](" << browserLink(alone, words) << "). ";
        } else {
            out << "- " << label << ". ";
        }
        const std::string y = joined(step.yScale, words);
        const std::string x = joined(step.xScale, words);
        switch (step.result) {
        case RunResult::Refused:
            out << words.refused;
            break;
        case RunResult::FrameOnly:
            out << filled(words.frameOnly, {{"y", y}, {"x", x}});
            break;
        case RunResult::Drawn:
            out << filled(words.drawn, {{"y", y}, {"x", x}});
            break;
        }
        // Follows the step's sentence on the same line whatever the result was; a step without
        // quoted speeds adds nothing.
        for (const TerminalSpeed& speed : step.terminalSpeeds) {
            out << filled(words.terminal,
                          {{"p", std::to_string(speed.projectile)}, {"v", localised(speed.text, words)}});
        }
        out << "\n";
    }
    // Pictures come after the whole list. A step without one is skipped but still counts, so a
    // picture of step 3 says 3 even when step 2 has none.
    for (std::size_t i = 0; i < activity.steps.size(); ++i) {
        if (activity.steps[i].screenshot.empty()) continue;
        out << "\n"
            << filled(words.picture, {{"n", std::to_string(i + 1)}}) << "(" << screenshotFolderOf(words.language)
            << activity.steps[i].screenshot << ")\n";
    }
    out << "\n";
    return out.str();
}

}  // namespace

// The lookup is made only for its check: an unknown language throws std::invalid_argument instead
// of yielding a plausible file name.
std::string guideFileOf(std::string_view language)
{
    (void)wordsOf(language);
    return language == kGuideLanguages.front() ? "guia-docente.md" : "guia-docente." + std::string(language) + ".md";
}

// Ends in a slash, so that callers can append the file name directly. Unknown languages throw as
// in guideFileOf.
std::string screenshotFolderOf(std::string_view language)
{
    (void)wordsOf(language);
    return language == kGuideLanguages.front() ? "screenshots/" : "screenshots/" + std::string(language) + "/";
}

char decimalSeparatorOf(std::string_view language)
{
    return wordsOf(language).decimal;
}

// The number counts from 1. The activity's titles must hold the language, because the entry found
// is read directly. The title is appended after the filling, so braces in it are left alone.
std::string headingOf(std::size_t number, const Activity& activity, std::string_view language)
{
    return filled(wordsOf(language).heading, {{"n", std::to_string(number)}}) + activity.titles.find(language)->second;
}

std::map<std::string, std::string> tablesFor(const std::vector<Activity>& activities, std::string_view language,
                                             Edition edition)
{
    const Words& words = wordsOf(language);
    std::map<std::string, std::string> tables{{"deslizadores", sliderTable(words)}};
    for (std::size_t i = 0; i < activities.size(); ++i) {
        // Keys are the same in every language, so the markers in translated guides are not
        // translated. The activity's place in the list gives its number, so reordering the list
        // renumbers headings, links and titles built from it.
        tables["actividad " + activities[i].name] =
            activityTable(activities[i], i + 1, words, edition == Edition::BrowserFolder);
    }
    return tables;
}

namespace {

// Where one table's text lies in the guide.
struct Span {
    // The offsets below count bytes of the guide text that was searched and mean nothing in
    // another text.
    std::string key;
    std::size_t begin;  // just after the opening marker's line
    std::size_t end;    // at the closing marker
};

// Returns the spans in the order they stand in the guide and never overlapping, which withTables
// needs to copy the text between them.
std::vector<Span> spansIn(std::string_view guide)
{
    std::vector<Span> spans;
    std::size_t at = 0;
    while ((at = guide.find(kOpen, at)) != std::string_view::npos) {
        const std::size_t keyAt = at + kOpen.size();
        const std::size_t keyEnd = guide.find(kOpenEnd, keyAt);
        const std::size_t lineEnd = guide.find('\n', keyAt);
        // An end found beyond the line break belongs to some later comment, so it does not count.
        // The marker's line must also end in a line break, as the table's text starts right after
        // it.
        if (keyEnd == std::string_view::npos || lineEnd == std::string_view::npos || keyEnd > lineEnd) {
            throw std::runtime_error("an opening table marker is not one line");
        }
        const std::string key(guide.substr(keyAt, keyEnd - keyAt));
        const std::size_t close = guide.find(kClose, lineEnd);
        if (close == std::string_view::npos) throw std::runtime_error("the table " + key + " is not closed");
        // Without this check a forgotten closing marker would make the table swallow the prose and
        // the opening marker up to the next table's end.
        const std::size_t nextOpen = guide.find(kOpen, lineEnd);
        if (nextOpen != std::string_view::npos && nextOpen < close) {
            throw std::runtime_error("the table " + key + " is not closed before the next one");
        }
        for (const Span& s : spans) {
            if (s.key == key) throw std::runtime_error("the table " + key + " stands twice in the guide");
        }
        // With "<!-- tabla: deslizadores -->" at offset 0, the key runs from 12 to 24, the line
        // break is at 28 and the table begins at 29. A closing marker right there gives an empty
        // table.
        spans.push_back({key, lineEnd + 1, close});
        at = close + kClose.size();
    }
    return spans;
}

}  // namespace

// Cuts the text at the same bounds withTables fills, so the result can be compared entry by entry
// with that of tablesFor.
std::map<std::string, std::string> tablesIn(std::string_view guide)
{
    std::map<std::string, std::string> tables;
    for (const Span& s : spansIn(guide)) tables[s.key] = std::string(guide.substr(s.begin, s.end - s.begin));
    return tables;
}

std::string withTables(std::string_view guide, const std::vector<Activity>& activities, std::string_view language,
                       Edition edition)
{
    const std::map<std::string, std::string> tables = tablesFor(activities, language, edition);
    const std::vector<Span> spans = spansIn(guide);
    // Together with the check in the loop below, this makes the keys of the tables and of the
    // guide the same set. A mismatch throws before any text is returned, so the caller has nothing
    // half written.
    for (const auto& [key, text] : tables) {
        bool found = false;
        for (const Span& s : spans) found = found || s.key == key;
        if (!found) throw std::runtime_error("the guide has no place for the table " + key);
    }
    std::string out;
    std::size_t copied = 0;
    for (const Span& s : spans) {
        const auto table = tables.find(s.key);
        if (table == tables.end()) throw std::runtime_error("nothing writes the guide's table " + s.key);
        // Copies the prose since the last table together with this table's opening marker line.
        // With spans 29 to 100 and 180 to 250, it copies 0 to 29 and then 100 to 180.
        out.append(guide.substr(copied, s.begin - copied));
        out += table->second;
        // Skips the old table but not its closing marker, which goes out with the next piece of
        // prose. The markers thus survive, and a second run on the result gives the same text.
        copied = s.end;
    }
    // The rest of the guide, starting with the last table's closing marker.
    out.append(guide.substr(copied));
    return out;
}

}  // namespace balvento::guide
