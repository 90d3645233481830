/*
 * Supplies the translated texts and the completion flag of the image choice; update or a language
 * change makes bound views read the instructions again.
 */
#include "razero/model/tools/fw_loader/stage/Download.h"

#include "utils/Language.h"

namespace razero::model::tools::fw_loader::stage {

Download::Download()
{
    connect(this, &Download::update, this, &Download::infoChanged);
    // The texts are read again in the new language.
    connect(&utils::Language::instance(), &utils::Language::changed, this, &Download::infoChanged);
    connect(&utils::Language::instance(), &utils::Language::changed, this, &Download::nameFiltersChanged);
}

QStringList Download::nameFilters() const
{
    // The patterns in parentheses are what a file dialog filters by, so a translation has to keep
    // them.
    return { QObject::tr("Razero firmware file (*.img.gz)"), QObject::tr("All files (*.*)") };
}

QString Download::info() const
{
    return QObject::tr("1. Select image arhive file on your disk. Make sure the file matches your receiver model.");
}

void Download::setComplete(bool complete)
{
    // Stored before the signal, so a slot reads the new value.
    m_complete = complete;
    emit completeChanged();
}

} // namespace razero::model::tools::fw_loader::stage
