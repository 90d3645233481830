#include "razero/model/tools/fw_loader/stage/Download.h"

namespace razero::model::tools::fw_loader::stage {

Download::Download()
{
    connect(this, &Download::update, this, &Download::infoChanged);
}

QStringList Download::nameFilters() const
{
    return { QStringLiteral("Razero firmware file (*.img.gz)"), QStringLiteral("All files (*.*)") };
}

QString Download::info() const
{
    return QObject::tr("1. Select image arhive file on your disk. Make sure the file matches your receiver model.");
}

void Download::setComplete(bool complete)
{
    m_complete = complete;
    emit completeChanged();
}

} // namespace razero::model::tools::fw_loader::stage
