#include "guide/guide_text.h"

#include <sstream>
#include <stdexcept>

namespace balvento::guide {
namespace {

constexpr std::string_view kOpen = "<!-- tabla: ";
constexpr std::string_view kOpenEnd = " -->";
constexpr std::string_view kClose = "<!-- fin de la tabla -->";
constexpr std::size_t kLaunchSliders = 7;
constexpr std::size_t kEndTimeSlider = 14;

// A number as the program shows it under Spanish: a decimal comma.
std::string spanish(std::string number)
{
    for (char& c : number) {
        if (c == '.') c = ',';
    }
    return number;
}

// Semicolons between numbers that carry commas.
std::string joined(const std::vector<std::string>& values)
{
    std::string text;
    for (const std::string& v : values) {
        if (!text.empty()) text += "; ";
        text += spanish(v);
    }
    return text;
}

// The name a slider has on the screen: its column's caption. The two
// resistance sliders stand under "C1" and "C2".
std::string captionOf(std::string_view field)
{
    const std::string_view name = field.substr(field.find('.') + 1);
    return name == "C" ? "C1 y C2" : std::string(name);
}

std::string sliderTable()
{
    std::ostringstream out;
    out << "\n| Deslizador | Desde | Hasta | Con las flechas | Con un clic en la barra |\n"
        << "| :-- | --: | --: | --: | --: |\n";
    const auto row = [&out](const SliderSpec& s) {
        out << "| " << captionOf(s.field) << " | " << s.range.minimum << " | " << s.range.maximum << " | "
            << s.range.smallStep << " | " << s.range.largeStep << " |\n";
    };
    for (std::size_t i = 0; i < kLaunchSliders; ++i) {
        const SliderRange& a = kSliders.at(i).range;
        const SliderRange& b = kSliders.at(i + kLaunchSliders).range;
        // One row serves both projectiles because their sliders are alike.
        if (a.minimum != b.minimum || a.maximum != b.maximum || a.smallStep != b.smallStep
            || a.largeStep != b.largeStep) {
            throw std::logic_error(std::string("the two projectiles' sliders differ: ") + kSliders.at(i).field);
        }
        row(kSliders.at(i));
    }
    row(kSliders.at(kEndTimeSlider));
    out << "\n";
    return out.str();
}

void launchRow(std::ostringstream& out, const std::string& stepCell, int projectile, const Step& step)
{
    out << "| " << stepCell << " | " << (projectile == 1 ? "1 (azul)" : "2 (rojo)");
    const std::size_t base = projectile == 1 ? 0 : kLaunchSliders;
    for (std::size_t i = 0; i < kLaunchSliders; ++i) out << " | " << step.sliders.at(base + i);
    out << " | " << step.sliders.at(kEndTimeSlider);
    for (std::size_t i = 0; i < 4; ++i) {
        out << " | "
            << (step.result == RunResult::Drawn
                    ? spanish(step.readout.at(static_cast<std::size_t>(projectile - 1)).at(i))
                    : std::string("sin cambios"));
    }
    out << " |\n";
}

std::string activityTable(const Activity& activity)
{
    std::ostringstream out;
    out << "\n| Paso | Proyectil | to | Xo | Yo | Vo | Oo | m | C | t | X | Y | V | O |\n"
        << "| --: | :-- | --: | --: | --: | --: | --: | --: | --: | --: | --: | --: | --: | --: |\n";
    for (std::size_t i = 0; i < activity.steps.size(); ++i) {
        launchRow(out, std::to_string(i + 1), 1, activity.steps[i]);
        launchRow(out, "", 2, activity.steps[i]);
    }
    out << "\n";
    for (std::size_t i = 0; i < activity.steps.size(); ++i) {
        const Step& step = activity.steps[i];
        out << "- Paso " << i + 1 << ", «" << step.title << "». ";
        switch (step.result) {
        case RunResult::Refused:
            out << "«Aceptar» no cambia nada; el gráfico y la lectura siguen como estaban.";
            break;
        case RunResult::FrameOnly:
            out << "El gráfico muestra solo los ejes, sin trayectorias, y la lectura sigue como estaba; escala";
            break;
        case RunResult::Drawn:
            out << "Escala";
            break;
        }
        if (step.result != RunResult::Refused) {
            out << " vertical, de arriba abajo, " << joined(step.yScale)
                << "; escala horizontal, de izquierda a derecha, " << joined(step.xScale) << ".";
        }
        for (const TerminalSpeed& speed : step.terminalSpeeds) {
            out << " Velocidad límite del proyectil " << speed.projectile << ", m·g/C: " << spanish(speed.text) << ".";
        }
        out << "\n";
    }
    for (std::size_t i = 0; i < activity.steps.size(); ++i) {
        if (activity.steps[i].screenshot.empty()) continue;
        out << "\n![Pantalla de simulación tras el paso " << i + 1 << "](screenshots/" << activity.steps[i].screenshot
            << ")\n";
    }
    out << "\n";
    return out.str();
}

}  // namespace

std::map<std::string, std::string> tablesFor(const std::vector<Activity>& activities)
{
    std::map<std::string, std::string> tables{{"deslizadores", sliderTable()}};
    for (const Activity& activity : activities) tables["actividad " + activity.name] = activityTable(activity);
    return tables;
}

namespace {

// Where one table's text lies in the guide.
struct Span {
    std::string key;
    std::size_t begin;  // just after the opening marker's line
    std::size_t end;    // at the closing marker
};

std::vector<Span> spansIn(std::string_view guide)
{
    std::vector<Span> spans;
    std::size_t at = 0;
    while ((at = guide.find(kOpen, at)) != std::string_view::npos) {
        const std::size_t keyAt = at + kOpen.size();
        const std::size_t keyEnd = guide.find(kOpenEnd, keyAt);
        const std::size_t lineEnd = guide.find('\n', keyAt);
        if (keyEnd == std::string_view::npos || lineEnd == std::string_view::npos || keyEnd > lineEnd) {
            throw std::runtime_error("an opening table marker is not one line");
        }
        const std::string key(guide.substr(keyAt, keyEnd - keyAt));
        const std::size_t close = guide.find(kClose, lineEnd);
        if (close == std::string_view::npos) throw std::runtime_error("the table " + key + " is not closed");
        const std::size_t nextOpen = guide.find(kOpen, lineEnd);
        if (nextOpen != std::string_view::npos && nextOpen < close) {
            throw std::runtime_error("the table " + key + " is not closed before the next one");
        }
        for (const Span& s : spans) {
            if (s.key == key) throw std::runtime_error("the table " + key + " stands twice in the guide");
        }
        spans.push_back({key, lineEnd + 1, close});
        at = close + kClose.size();
    }
    return spans;
}

}  // namespace

std::map<std::string, std::string> tablesIn(std::string_view guide)
{
    std::map<std::string, std::string> tables;
    for (const Span& s : spansIn(guide)) tables[s.key] = std::string(guide.substr(s.begin, s.end - s.begin));
    return tables;
}

std::string withTables(std::string_view guide, const std::vector<Activity>& activities)
{
    const std::map<std::string, std::string> tables = tablesFor(activities);
    const std::vector<Span> spans = spansIn(guide);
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
        out.append(guide.substr(copied, s.begin - copied));
        out += table->second;
        copied = s.end;
    }
    out.append(guide.substr(copied));
    return out;
}

}  // namespace balvento::guide
