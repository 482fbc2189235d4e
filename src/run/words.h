#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a pattern for the translation tools where Qt is not included; the
// same definition as Qt's, so that either may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The sentences the GUI-free code writes for people (an activity's faults,
// the table of values' words) are Spanish patterns, their places marked %1 to
// %9. A program that speaks another language installs, once at start-up, how
// to say a pattern in it; without one, the patterns are said as written.
// Each pattern stands in its source inside QT_TRANSLATE_NOOP(CONTEXT, ...),
// which the translation tools read.
namespace balvento::words {

// A pattern in the program's language: the pattern itself when it has none.
using Translate = std::function<std::string(const char* context, const char* pattern)>;

void setTranslate(Translate translate);

// The language the program speaks ("es", "ca", ...), for what comes in one
// copy per language (the guide's activities); Spanish unless set.
void setLanguage(std::string language);
const std::string& language();

// The pattern in the program's language with %1 ... %9 replaced by the values,
// in one pass: a value's own "%1" stays as it is.
std::string say(const char* context, const char* pattern, std::initializer_list<std::string_view> values = {});

}  // namespace balvento::words
