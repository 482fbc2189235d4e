/*
 * Turns a sentence pattern into text by passing it through the installed translation function, if
 * any, and then filling in its values. That function and the language code sit in function-local
 * statics, built on first use.
 */
#include "run/words.h"

#include <utility>

namespace balvento::words {
namespace {

Translate& installed()
{
    static Translate translate;
    return translate;
}

std::string& spoken()
{
    static std::string language = "es";
    return language;
}

}  // namespace

void setTranslate(Translate translate)
{
    installed() = std::move(translate);
}

void setLanguage(std::string language)
{
    spoken() = std::move(language);
}

const std::string& language()
{
    return spoken();
}

std::string say(const char* context, const char* pattern, std::initializer_list<std::string_view> values)
{
    const std::string said = installed() ? installed()(context, pattern) : std::string(pattern);
    const std::string_view* const args = values.begin();
    std::string text;
    text.reserve(said.size());
    for (std::size_t i = 0; i < said.size(); ++i) {
        const char next = i + 1 < said.size() ? said[i + 1] : '\0';
        // A character below '1', the closing '\0' included, wraps to a huge index, which the
        // checks below reject. With two values, "%2" takes args[1], while "%3" stays as written.
        const auto index = static_cast<std::size_t>(next - '1');
        if (said[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            text += args[index];
            ++i;
        } else {
            text += said[i];
        }
    }
    return text;
}

}  // namespace balvento::words
