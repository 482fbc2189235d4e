/*
 * Turns prepared activities into text and back, for a file and for a link's fragment. parseFile
 * cuts its text into lines and parseLink into parts; both feed one Reader, which builds the
 * activity and gathers the faults side by side. Parsing goes on after a fault, so one reading can
 * report several, and finish(), called last, decides whether the activity or the faults are given.
 * The writers run the same keys and step word the other way and pass titles through cleanTitle, as
 * the Reader does. Messages go through say() with their patterns marked for translation.
 */
#include "run/activity.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <map>

#include "run/words.h"

namespace balvento::activity {
namespace {

// A sentence in the program's language, its places filled.
std::string say(const char* pattern, std::initializer_list<std::string_view> values = {})
{
    // The context "activity" has to match the one given in each QT_TRANSLATE_NOOP, since a
    // translation is looked up by context and pattern together.
    return words::say("activity", pattern, values);
}

// The readers and both writers take these two words from here, so what is written is what is
// recognised.
constexpr std::string_view kTitleKey = "titulo";
constexpr std::string_view kStepWord = "paso";
// Line ends are not blanks here: parseFile cuts at the line feed and removes a carriage return
// before it, so trimmed() has neither to deal with.
constexpr std::string_view kBlanks = " \t";
// A value quoted in a message is cut at this many bytes.
constexpr std::size_t kQuotedBytes = 40;

// Text made only of blanks gives an empty view. The result points into the caller's text and lasts
// no longer than it.
std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Bytes from 0x80 up count as text, so the pieces of a UTF-8 character are left alone. Tab, LF and
// CR do count as controls; parseFile excepts them itself, while cleanTitle turns them into spaces.
bool isControl(unsigned char byte) noexcept
{
    return byte < 0x20 || byte == 0x7F;
}

// A value as a message quotes it: cut, without splitting a character.
std::string quoted(std::string_view text)
{
    if (text.size() <= kQuotedBytes) return say(QT_TRANSLATE_NOOP("activity", "«%1»"), {text});
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back until it stands on
    // the start of one. If a two-byte character fills bytes 39 and 40, the cut goes from 40 to 39
    // and the whole character is left out.
    std::size_t cut = kQuotedBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U) --cut;
    return say(QT_TRANSLATE_NOOP("activity", "«%1…»"), {text.substr(0, cut)});
}

// How far a mistyped key is from a known one: a change of case, or a digit
// for the letter it looks like, costs 1; any other change, 4.
int distance(std::string_view typed, std::string_view known)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    const auto alike = [&lower](char a, char b) {
        const char x = lower(a);
        const char y = lower(b);
        const auto pair = [x, y](char p, char q) { return (x == p && y == q) || (x == q && y == p); };
        return x == y || pair('0', 'o') || pair('1', 'l') || pair('1', 'i');
    };
    // Edit distance kept in a single row: row[j] is the cost of turning the typed characters taken
    // so far into the first j of the known key. The start row is pure insertion, 4 for each
    // character. "VO1" against "Vo1" costs 1, "Vol" against "Vo1" also 1, and "Vo" against "Vo1"
    // costs 4.
    std::vector<int> row(known.size() + 1);
    for (std::size_t j = 0; j < row.size(); ++j) row[j] = 4 * static_cast<int>(j);
    for (std::size_t i = 1; i <= typed.size(); ++i) {
        // Holds the cell up and to the left, which the row has already overwritten by the time the
        // next column needs it.
        int diagonal = row[0];
        row[0] = 4 * static_cast<int>(i);
        for (std::size_t j = 1; j <= known.size(); ++j) {
            const char a = typed[i - 1];
            const char b = known[j - 1];
            const int change = a == b ? 0 : (alike(a, b) ? 1 : 4);
            // The three ways to reach this cell: drop the typed character, insert the known one,
            // or pair the two at the cost just worked out.
            const int best = std::min({row[j] + 4, row[j - 1] + 4, diagonal + change});
            diagonal = row[j];
            row[j] = best;
        }
    }
    return row[known.size()];
}

// The known keys nearest a mistyped one, within two changes and sharing a
// character with it; none when nothing is that near.
std::vector<std::string> nearestKeys(std::string_view typed)
{
    constexpr int kFarthest = 8;
    std::vector<std::string> keys = sliderKeys();
    keys.emplace_back(kTitleKey);
    int best = kFarthest + 1;
    std::vector<std::string> nearest;
    for (const std::string& key : keys) {
        // Flipping bit 0x20 changes the case of an ASCII letter, so "VO" shares a character with
        // "to1" through its O. Without this test a short key could be suggested for a word that
        // has nothing in common with it.
        const bool shares = std::any_of(key.begin(), key.end(), [typed](char c) {
            return typed.find(c) != std::string_view::npos
                   || typed.find(static_cast<char>(c ^ 0x20)) != std::string_view::npos;
        });
        const int d = distance(typed, key);
        if (!shares || d > best) continue;
        // A strictly nearer key discards those gathered so far and an equal one joins them, so the
        // result holds every key tied at the smallest distance, in the sliders' order with the
        // title last.
        if (d < best) nearest.clear();
        best = d;
        nearest.push_back(key);
    }
    return nearest;
}

// "a", "a o b", "a, b o c": the last two joined by the pattern.
std::string alternatives(const std::vector<std::string>& keys, const char* lastTwo)
{
    // The keys must not be empty, since front() is read when there are fewer than two. For to1,
    // Xo1, Yo1 the head becomes "to1, Xo1" and the pattern then joins Yo1 to it.
    std::string head;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) head += (i > 0 ? ", " : "") + keys[i];
    return keys.size() < 2 ? keys.front() : say(lastTwo, {head, keys.back()});
}

// Inside Reader this chooses only the wording of messages, such as line or part and the examples
// shown. What differs in the syntax is settled by the caller before it reaches the Reader.
enum class Source { File, Link };

// The faults of one text, each with its place, and the activity they spoil.
class Reader {
public:
    explicit Reader(Source source) : source_(source) {}

    // Opens a step. The first one also settles that the activity has explicit steps, which turns
    // every slider noted in header_ into a fault at its own line.
    void stepLine(std::string_view title)
    {
        if (!haveSteps_) {
            haveSteps_ = true;
            for (const auto& [key, at] : header_) {
                fault(at, say(QT_TRANSLATE_NOOP("activity", "%1 está antes del primer %2; en una actividad con pasos, "
                                                            "cada deslizador va dentro de un paso."),
                              {key, stepExample()}));
            }
            // Drops the untitled step that setting() made for sliders placed before any step, so
            // that steps holds only the ones opened explicitly.
            activity_.steps.clear();
        }
        activity_.steps.push_back(Step{cleanTitle(title), {}});
        // Duplicates are judged within one step, so the same slider may be given again in the
        // next.
        set_.clear();
        recognised_ = true;
    }

    // Takes one key and its value. The order of the tests matters: the title is not a slider and
    // has to be handled before the search among the slider keys, which would report it as unknown.
    void setting(int line, std::string_view key, std::string_view rawValue)
    {
        if (key.empty()) {
            fault(line, say(QT_TRANSLATE_NOOP("activity", "falta el nombre del deslizador antes del signo «=».")));
            return;
        }
        if (key == kTitleKey) {
            recognised_ = true;
            if (haveSteps_) {
                fault(line, say(source_ == Source::File
                                    ? QT_TRANSLATE_NOOP("activity", "el título de la actividad va antes del primer %1; "
                                                                    "el de un paso va en su propia línea, %2.")
                                    : QT_TRANSLATE_NOOP("activity", "el título de la actividad va antes del primer %1; "
                                                                    "el de un paso va en la parte que lo abre, %2."),
                                {stepExample(), titledStepExample()}));
            } else if (titleLine_ != 0) {
                fault(line,
                      say(QT_TRANSLATE_NOOP("activity", "la actividad ya tiene título, %1."), {place(titleLine_)}));
            } else {
                titleLine_ = line;
                activity_.title = cleanTitle(rawValue);
            }
            return;
        }
        const std::vector<std::string>& keys = sliderKeys();
        const auto found = std::find(keys.begin(), keys.end(), key);
        if (found == keys.end()) {
            unknownKey(line, key);
            return;
        }
        recognised_ = true;
        const std::string name(key);
        const std::string_view value = trimmed(rawValue);
        const auto earlier = set_.find(name);
        if (earlier != set_.end()) {
            fault(line, say(haveSteps_ ? QT_TRANSLATE_NOOP("activity", "%1 ya tiene valor en este paso, %2.")
                                       : QT_TRANSLATE_NOOP("activity", "%1 ya tiene valor en esta actividad, %2."),
                            {name, place(earlier->second)}));
            return;
        }
        // Noted before the value is checked, so a slider with a bad value still counts as given: a
        // second line for it is reported as a repeat, and one placed before the first step is
        // still reported as misplaced.
        set_[name] = line;
        if (!haveSteps_) header_.emplace_back(name, line);
        // The position among the keys is also the slider's index in kSliders and in a step's
        // values, because sliderKeys() is built in the order of kSliders. Reordering one alone
        // would store values under the wrong slider.
        const auto index = static_cast<std::size_t>(found - keys.begin());
        const std::optional<int> number = integer(line, index, value);
        if (!number) return;
        sliderSet_ = true;
        // Without an explicit step, the first good value creates the single untitled one. Sliders
        // not named keep the zero from the value initialisation in Step.
        if (activity_.steps.empty()) activity_.steps.emplace_back();
        activity_.steps.back().sliders.at(index) = *number;
    }

    void malformed(int line, std::string_view text)
    {
        fault(line, say(source_ == Source::File
                            ? QT_TRANSLATE_NOOP("activity", "%1 no es de la forma «clave = valor», como %2.")
                            : QT_TRANSLATE_NOOP("activity", "%1 no es de la forma «clave=valor», como %2."),
                        {quoted(text), settingExample()}));
    }

    // Counts as recognised although it is a fault: a line that opens with a bracket is taken as an
    // attempt at a step, so finish() lists the faults one by one.
    void badStepLine(int line, std::string_view text)
    {
        recognised_ = true;
        fault(line, say(QT_TRANSLATE_NOOP("activity", "%1 no abre un paso; un paso empieza con %2 o %3."),
                        {quoted(text), stepExample(), titledStepExample()}));
    }

    void notUtf8(int line)
    {
        fault(line, say(source_ == Source::File ? QT_TRANSLATE_NOOP(
                            "activity", "el texto no está en UTF-8; guarde el archivo con la codificación UTF-8.")
                                                : QT_TRANSLATE_NOOP("activity", "el texto no está en UTF-8.")));
    }

    void badEscape(int line, std::string_view escape)
    {
        fault(line,
              say(QT_TRANSLATE_NOOP("activity",
                                    "%1 no es un carácter codificado válido: tras «%» van dos cifras hexadecimales."),
                  {quoted(escape)}));
    }

    // A fault of the whole text: the only one given.
    Reading wholeFault(const std::string& message) const { return Reading{std::nullopt, {Fault{0, message}}}; }

    // Called once, after the last line: it moves the activity or the faults out of the Reader.
    Reading finish()
    {
        // With no slider set, the single sentence about the whole text is given in two cases:
        // there is no fault to show, as with an empty file or one holding only a title, or nothing
        // in it looked like an activity, so a list of malformed lines would not help.
        if (!sliderSet_ && (faults_.empty() || !recognised_)) {
            return wholeFault(
                say(source_ == Source::File
                        ? QT_TRANSLATE_NOOP("activity", "El archivo no es una actividad de Balvento: ninguna "
                                                        "línea da valor a un deslizador (como «Vo1 = 40»).")
                        : QT_TRANSLATE_NOOP("activity", "El enlace no trae una actividad de Balvento: no da "
                                                        "valor a ningún deslizador (como «Vo1=40»).")));
        }
        if (faults_.empty()) return Reading{std::move(activity_), {}};
        if (faults_.size() > kMaxListedFaults) {
            const std::size_t more = faults_.size() - kMaxListedFaults;
            faults_.resize(kMaxListedFaults);
            faults_.push_back(
                Fault{0, more == 1 ? say(QT_TRANSLATE_NOOP("activity", "Y un error más."))
                                   : say(QT_TRANSLATE_NOOP("activity", "Y %1 errores más."), {std::to_string(more)})});
        }
        return Reading{std::nullopt, std::move(faults_)};
    }

private:
    // Where an earlier line is, as a sentence says it: "en la línea 2".
    std::string place(int line) const
    {
        return say(source_ == Source::File ? QT_TRANSLATE_NOOP("activity", "en la línea %1")
                                           : QT_TRANSLATE_NOOP("activity", "en la parte %1"),
                   {std::to_string(line)});
    }

    std::string stepExample() const
    {
        return say(source_ == Source::File ? QT_TRANSLATE_NOOP("activity", "«[paso]»")
                                           : QT_TRANSLATE_NOOP("activity", "«paso»"));
    }
    std::string titledStepExample() const
    {
        return say(source_ == Source::File ? QT_TRANSLATE_NOOP("activity", "«[paso Título del paso]»")
                                           : QT_TRANSLATE_NOOP("activity", "«paso=Título del paso»"));
    }
    std::string settingExample() const
    {
        return say(source_ == Source::File ? QT_TRANSLATE_NOOP("activity", "«Vo1 = 40»")
                                           : QT_TRANSLATE_NOOP("activity", "«Vo1=40»"));
    }

    // Every fault tied to a place is added here, which puts the line or part in front of the
    // sentence. One entry is enough for finish() to withhold the activity.
    void fault(int line, const std::string& what)
    {
        faults_.push_back(
            Fault{line, say(source_ == Source::File ? QT_TRANSLATE_NOOP("activity", "Línea %1: %2")
                                                    : QT_TRANSLATE_NOOP("activity", "Parte %1 del enlace: %2"),
                            {std::to_string(line), what})});
    }

    void unknownKey(int line, std::string_view key)
    {
        const std::vector<std::string> nearest = nearestKeys(key);
        // A near miss such as "vo1" is evidence that the text is meant as an activity, so its
        // faults are listed instead of the general refusal. A key near nothing gives no such
        // evidence and is answered with all the names.
        if (!nearest.empty()) recognised_ = true;
        if (nearest.empty()) {
            std::vector<std::string> all = sliderKeys();
            all.emplace_back(kTitleKey);
            fault(line,
                  say(QT_TRANSLATE_NOOP("activity", "%1 no es el nombre de ningún deslizador. Los nombres son %2."),
                      {quoted(key), alternatives(all, QT_TRANSLATE_NOOP("activity", "%1 y %2"))}));
        } else {
            fault(line, say(QT_TRANSLATE_NOOP("activity", "%1 no es el nombre de ningún deslizador. ¿%2?"),
                            {quoted(key), alternatives(nearest, QT_TRANSLATE_NOOP("activity", "%1 o %2"))}));
        }
    }

    // Gives the value only when it is a whole number within the slider's range; otherwise it
    // records exactly one fault and gives nothing.
    std::optional<int> integer(int line, std::size_t slider, std::string_view value)
    {
        const std::string& key = sliderKeys().at(slider);
        if (value.empty()) {
            fault(line, say(QT_TRANSLATE_NOOP("activity", "%1 no tiene valor; ha de ser un número entero."), {key}));
            return std::nullopt;
        }
        std::string_view digits = value;
        const bool negative = digits.front() == '-';
        // One sign is taken off by hand, since std::from_chars does not accept a plus. What is
        // left must be digits alone, so "+-5", "4.0" and a lone "-" are refused, while "+007"
        // reads as 7.
        if (negative || digits.front() == '+') digits.remove_prefix(1);
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            fault(line, say(QT_TRANSLATE_NOOP("activity", "el valor de %1, %2, no es un número entero."),
                            {key, quoted(value)}));
            return std::nullopt;
        }
        long long number = 0;
        // With only digits left, the one way to fail is a number too long for long long. It is
        // kept as a flag because number then stays 0, which could pass the range test.
        const bool huge = std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc{};
        if (negative) number = -number;
        const SliderRange& range = kSliders.at(slider).range;
        if (huge || number < range.minimum || number > range.maximum) {
            fault(line, say(QT_TRANSLATE_NOOP("activity", "%1 va de %2 a %3; no puede valer %4."),
                            {key, std::to_string(range.minimum), std::to_string(range.maximum), quoted(value)}));
            return std::nullopt;
        }
        return static_cast<int>(number);
    }

    Source source_;
    // Filled as the lines come, even after a fault; finish() decides whether it is handed over.
    Activity activity_;
    std::vector<Fault> faults_;
    std::map<std::string, int> set_;                   // the sliders set in this step, at their lines
    std::vector<std::pair<std::string, int>> header_;  // sliders set before any step
    // True only once a step has been opened explicitly; activity_.steps may already hold the
    // implicit one while this is false.
    bool haveSteps_ = false;
    // Some slider received a valid value; without one, no activity is given.
    bool sliderSet_ = false;
    bool recognised_ = false;  // some line is the activity's, whatever its fault
    int titleLine_ = 0;
};

// '#' starts a comment in a setting's value, never in a title.
std::string_view withoutComment(std::string_view text)
{
    return text.substr(0, text.find('#'));
}

// Sorts one line of a file, already stripped of its line end and checked as UTF-8, into blank or
// comment, step, setting or malformed, and passes it to the Reader.
void readLine(Reader& reader, int number, std::string_view line)
{
    const std::string_view text = trimmed(line);
    if (text.empty() || text.front() == '#') return;
    if (text.front() == '[') {
        // "[paso]" or "[paso Título]", then only blanks or a comment.
        const std::size_t close = text.rfind(']');
        // The last bracket closes the step, so a title may contain one: "[paso a]b]" has the title
        // "a]b".
        const std::string_view after = close == std::string_view::npos ? "" : trimmed(text.substr(close + 1));
        const bool closed = close != std::string_view::npos && (after.empty() || after.front() == '#');
        const std::string_view inside = closed ? text.substr(1, close - 1) : std::string_view{};
        // The min keeps substr from throwing when the text inside the brackets is shorter than the
        // step word; it then gives an empty rest.
        const std::string_view rest = inside.substr(std::min(inside.size(), kStepWord.size()));
        // A blank must part the word from the title: "[paso Uno]" opens a step, "[pasos]" does
        // not. An empty rest is a step without a title.
        if (!closed || inside.substr(0, kStepWord.size()) != kStepWord
            || (!rest.empty() && kBlanks.find(rest.front()) == std::string_view::npos)) {
            reader.badStepLine(number, text);
            return;
        }
        reader.stepLine(trimmed(rest));
        return;
    }
    // Only the first equals sign divides the line, so a title may contain others.
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        reader.malformed(number, trimmed(withoutComment(text)));
        return;
    }
    const std::string_view key = trimmed(text.substr(0, equals));
    const std::string_view value = text.substr(equals + 1);
    // The comment is cut from a slider's value but kept in a title: "Vo1 = 40 # m/s" gives "40",
    // while "titulo = Tiro #2" keeps "Tiro #2".
    reader.setting(number, key, key == kTitleKey ? trimmed(value) : trimmed(withoutComment(value)));
}

// Gives 0 to 15, or -1 for a character that is no hexadecimal digit; decoded() also uses -1 for an
// escape that runs past the end.
int hexDigit(char c) noexcept
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decoding, '+' as a space; nothing when an escape is broken.
std::optional<std::string> decoded(Reader& reader, int part, std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] != '%') {
            out += text[i];
        } else {
            const int high = i + 1 < text.size() ? hexDigit(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
            if (high < 0 || low < 0) {
                // The '%' and what follows it, up to two whole characters.
                std::size_t cut = i + 1;
                // The two characters are taken whole, stepping over continuation bytes, so the
                // piece quoted in the message is still valid UTF-8 when an accented letter follows
                // the percent sign.
                for (int k = 0; k < 2 && cut < text.size(); ++k) {
                    ++cut;
                    while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U) ++cut;
                }
                reader.badEscape(part, text.substr(i, cut - i));
                return std::nullopt;
            }
            out += static_cast<char>(high * 16 + low);
            // Steps over the two digits; the loop's own increment passes the percent sign.
            i += 2;
        }
    }
    return out;
}

// These characters stand for themselves in a link. The minus sign is among them, so a negative
// slider value is written without escapes.
bool isUnreserved(char c) noexcept
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
           || c == '_' || c == '~';
}

// Works byte by byte, so a character of several bytes becomes several escapes: "ó" gives "%C3%B3".
// A space becomes "%20" and a plus "%2B", so decoded() cannot confuse the two.
std::string encoded(std::string_view text)
{
    static constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        if (isUnreserved(c)) {
            out += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[byte >> 4U];
            out += kHex[byte & 0xFU];
        }
    }
    return out;
}

// The steps as the writers write them: "[paso]" lines are needed unless the
// activity is one step without a title.
bool needsSteps(const Activity& activity)
{
    // The title is cleaned first, so one made only of blanks counts as none, just as it would when
    // read back.
    return activity.steps.size() != 1 || !cleanTitle(activity.steps.front().title).empty();
}

}  // namespace

const std::vector<std::string>& sliderKeys()
{
    // "first.Vo" is Vo1, "second.C" is C2, "t" is t.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const SliderSpec& slider : kSliders) {
            const std::string_view field = slider.field;
            const std::size_t dot = field.find('.');
            if (dot == std::string_view::npos) {
                all.emplace_back(field);
            } else {
                all.push_back(std::string(field.substr(dot + 1)) + (field.substr(0, dot) == "first" ? "1" : "2"));
            }
        }
        return all;
    }();
    return keys;
}

// Walks character by character: the lead byte gives the length and, for some leads, a narrower
// range for the second byte. C0, C1 and anything from F5 up cannot lead, nor can a continuation
// byte. Empty text is valid.
bool isUtf8(std::string_view text) noexcept
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 a second byte below A0 would be an overlong form, and after ED one above 9F
            // would be a surrogate. The bounds for F0 and F4 below likewise shut out overlong
            // forms and code points past U+10FFFF.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // A character cut off by the end of the text is refused here, before the loop reads bytes
        // that are not there.
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            // Only the second byte has the narrowed range; the later ones may be anything from 80
            // to BF.
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
        }
        i += length;
    }
    return true;
}

bool tooLarge(std::uintmax_t bytes) noexcept
{
    // Exactly 65536 bytes are still accepted.
    return bytes > kMaxBytes;
}

std::string tooLargeMessage()
{
    return say(
        QT_TRANSLATE_NOOP("activity", "El archivo ocupa más de 64 KiB, demasiado para ser una actividad de Balvento."));
}

std::string readFailureMessage(ReadFailure failure)
{
    switch (failure) {
    case ReadFailure::Vanished:
        return say(QT_TRANSLATE_NOOP("activity", "El archivo ya no existe: puede que se haya movido o borrado."));
    case ReadFailure::Unreadable:
        break;
    }
    return say(QT_TRANSLATE_NOOP("activity",
                                 "No se ha podido leer el archivo: no hay permiso para leerlo o el disco ha fallado."));
}

std::string faultHeading(std::string_view fileName)
{
    return say(
        QT_TRANSLATE_NOOP("activity", "No se ha abierto la actividad «%1»; los deslizadores siguen como estaban."),
        {fileName});
}

std::string linkFaultHeading()
{
    return say(
        QT_TRANSLATE_NOOP("activity", "El enlace no trae una actividad válida; los deslizadores siguen como estaban."));
}

// Controls become spaces before the ends are trimmed, so a line feed at the end goes away too:
// "Tiro" followed by one gives "Tiro". Inside a title each control becomes one space, which keeps
// a written title on its single line.
std::string cleanTitle(std::string_view title)
{
    std::string text(title);
    for (char& c : text) {
        if (isControl(static_cast<unsigned char>(c))) c = ' ';
    }
    return std::string(trimmed(text));
}

// The checks on the whole text come first, size and then control bytes, and each ends the reading
// with a single fault. After them every line is read, whatever the earlier ones gave.
Reading parseFile(std::string_view text)
{
    Reader reader(Source::File);
    if (tooLarge(text.size())) return reader.wholeFault(tooLargeMessage());
    if (std::any_of(text.begin(), text.end(), [](char c) {
            return isControl(static_cast<unsigned char>(c)) && c != '\t' && c != '\n' && c != '\r';
        })) {
        return reader.wholeFault(say(QT_TRANSLATE_NOOP(
            "activity", "El archivo no es una actividad de Balvento: no es un texto, sino datos binarios.")));
    }
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Removed before the lines are cut; left in, it would become part of the first line and spoil
    // its key or its comment sign.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    for (int number = 1;; ++number) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The rest is emptied at the last line, and the loop ends by looking at end, not at the
        // text. A final line feed therefore yields one more empty line, which readLine ignores.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Checked line by line so that the fault can name the line. No line is broken inside a
        // character, because the byte of a line feed does not occur within a longer UTF-8
        // sequence.
        if (!isUtf8(line)) {
            reader.notUtf8(number);
        } else {
            readLine(reader, number, line);
        }
        if (end == std::string_view::npos) break;
    }
    return reader.finish();
}

// Cuts the fragment at each ampersand before decoding, so an escaped one, "%26", stays inside a
// title. Empty parts are skipped but still counted: in "Vo1=40&&t=8" the slider t is part 3.
Reading parseLink(std::string_view fragment)
{
    Reader reader(Source::Link);
    if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
    if (tooLarge(fragment.size())) {
        return reader.wholeFault(say(QT_TRANSLATE_NOOP(
            "activity", "El enlace es demasiado largo para ser una actividad de Balvento: pasa de 64 KiB.")));
    }
    for (int number = 1;; ++number) {
        const std::size_t end = fragment.find('&');
        const std::string_view part = fragment.substr(0, end);
        fragment = end == std::string_view::npos ? std::string_view{} : fragment.substr(end + 1);
        if (!isUtf8(part)) {
            reader.notUtf8(number);
        } else if (!part.empty()) {
            const std::size_t equals = part.find('=');
            const std::optional<std::string> key = decoded(reader, number, part.substr(0, equals));
            std::optional<std::string> value;
            // The value is decoded only when the key was, so a part with broken escapes gives one
            // fault, not two. A part without an equals sign gets an empty value, which lets "paso"
            // alone open an untitled step.
            if (key) value = equals == std::string_view::npos ? "" : decoded(reader, number, part.substr(equals + 1));
            if (key && value) {
                // The check made before decoding saw only the escapes as written; "%FF" passes it
                // and becomes an invalid byte only now.
                if (!isUtf8(*key) || !isUtf8(*value)) {
                    reader.notUtf8(number);
                } else if (*key == kStepWord) {
                    reader.stepLine(trimmed(*value));
                } else if (equals == std::string_view::npos) {
                    reader.malformed(number, *key);
                } else {
                    reader.setting(number, *key, *value);
                }
            }
        }
        if (end == std::string_view::npos) break;
    }
    return reader.finish();
}

// Writes every slider of every step, zeros included, so the file shows all the keys and does not
// lean on the default.
std::string writeFile(const Activity& activity)
{
    std::string text = "# Actividad de Balvento: una línea por deslizador, «clave = valor».\n";
    const std::string title = cleanTitle(activity.title);
    if (!title.empty()) text += std::string(kTitleKey) + " = " + title + "\n";
    const bool steps = needsSteps(activity);
    for (const Step& step : activity.steps) {
        if (steps) {
            const std::string stepTitle = cleanTitle(step.title);
            text += "\n[" + std::string(kStepWord) + (stepTitle.empty() ? "" : " " + stepTitle) + "]\n";
        }
        for (std::size_t i = 0; i < kSliderCount; ++i) {
            text += sliderKeys()[i] + " = " + std::to_string(step.sliders.at(i)) + "\n";
        }
    }
    return text;
}

std::string writeFile(const SliderValues& sliders, std::string_view title)
{
    // The title goes to the activity and the step has none, so needsSteps() is false and the
    // sliders are written without a step line.
    return writeFile(Activity{std::string(title), {Step{{}, sliders}}});
}

// Joins the parts in the order the reader requires: the title first, then each step's opening
// part, if needed, followed by its sliders.
std::string writeLink(const Activity& activity)
{
    std::string link;
    // Puts an ampersand before every part but the first. Values are encoded and keys are not;
    // withValue is false only for an untitled step, written as "paso" with no equals sign.
    const auto add = [&link](std::string_view key, std::string_view value, bool withValue) {
        if (!link.empty()) link += '&';
        link += key;
        if (withValue) link += "=" + encoded(value);
    };
    const std::string title = cleanTitle(activity.title);
    if (!title.empty()) add(kTitleKey, title, true);
    const bool steps = needsSteps(activity);
    for (const Step& step : activity.steps) {
        if (steps) {
            const std::string stepTitle = cleanTitle(step.title);
            add(kStepWord, stepTitle, !stepTitle.empty());
        }
        for (std::size_t i = 0; i < kSliderCount; ++i) add(sliderKeys()[i], std::to_string(step.sliders.at(i)), true);
    }
    return link;
}

}  // namespace balvento::activity
