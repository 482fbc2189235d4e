/*
 * Loads Qt's font list on a thread that the destructor joins, since destroying a joinable
 * std::thread terminates the program.
 */
#include "gui/application/font_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

namespace balvento {

FontWarmUp::FontWarmUp() : reader_([] { static_cast<void>(QFontDatabase::families()); }) {}

FontWarmUp::~FontWarmUp()
{
    if (reader_.joinable()) reader_.join();
}

}  // namespace balvento
