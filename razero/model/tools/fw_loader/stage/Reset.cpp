/*
 * Supplies the translated instructions and warning of the reboot step. Nothing is cached: each
 * read translates anew, so a change signal is all that a new language needs.
 */
#include "razero/model/tools/fw_loader/stage/Reset.h"

#include "utils/Language.h"

namespace razero::model::tools::fw_loader::stage {

Reset::Reset()
{
    // The texts are read again in the new language.
    connect(&utils::Language::instance(), &utils::Language::changed, this, &Reset::infoChanged);
    connect(&utils::Language::instance(), &utils::Language::changed, this, &Reset::warnChanged);
    // One update has to refresh both texts, since each property has its own notify signal.
    connect(this, &Reset::update, this, [this] {
        emit infoChanged();
        emit warnChanged();
    });
}

QString Reset::info() const
{
    // The adjacent literals form one source string, and a translation is looked up by the whole of
    // it.
    return QObject::tr("3. Reboot the receiver to install the firmware. It may take a few minutes. The receiver will "
                       "be unavailable at the moment. You must be connected to the receiver by COM/USB. Otherwise, "
                       "restart the receiver manually.");
}

QString Reset::warn() const
{
    return QObject::tr("WARNING! To boot properly, close all file managers with a connected USB drive before "
                       "restarting.");
}

} // namespace razero::model::tools::fw_loader::stage
