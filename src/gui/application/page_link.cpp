/*
 * Opens the activity written in the page's link, once at start and again when the fragment
 * changes. followPageLink() stores the Navigation first, then starts it, and only then has the
 * window's hashchange event call fragmentChanged() under the name bound at the end.
 */
#include "gui/application/page_link.h"

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include <QByteArray>

#include "gui/screens/activity_commands.h"
#include "gui/screens/navigation.h"

namespace balvento {
namespace {

Navigation* followed = nullptr;

// The fragment without its '#'; empty when the link has none.
QByteArray pageFragment()
{
    // Without a fragment location.hash is an empty string, and mid(1) of an empty array is empty
    // too.
    const std::string hash = emscripten::val::global("location")["hash"].as<std::string>();
    return QByteArray::fromStdString(hash).mid(1);
}

void openFragment(const QByteArray& fragment, bool atStart)
{
    // The lambda carries its own copy of the fragment.
    const auto open = [fragment](ActivityCommands& activities) { activities.openLink(fragment); };
    if (atStart) {
        followed->startWith(open);
    } else {
        followed->openActivity(open);
    }
}

void fragmentChanged(emscripten::val /*event*/)
{
    const QByteArray fragment = pageFragment();
    // Clearing the fragment opens nothing.
    if (followed != nullptr && !fragment.isEmpty()) openFragment(fragment, false);
}

}  // namespace

void followPageLink(Navigation& navigation)
{
    followed = &navigation;
    const QByteArray fragment = pageFragment();
    if (fragment.isEmpty()) {
        navigation.start();
    } else {
        openFragment(fragment, true);
    }
    emscripten::val::global("window").call<void>("addEventListener", std::string("hashchange"),
                                                 emscripten::val::module_property("balventoFragmentChanged"));
}

}  // namespace balvento

EMSCRIPTEN_BINDINGS(balvento_page_link)
{
    emscripten::function("balventoFragmentChanged", &balvento::fragmentChanged);
}
