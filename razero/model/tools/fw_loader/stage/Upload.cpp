/*
 * Supplies the translated instructions and the size text of the copy step, signalling when either
 * should be read again.
 */
#include "razero/model/tools/fw_loader/stage/Upload.h"

#include "utils/Language.h"

namespace razero::model::tools::fw_loader::stage {

Upload::Upload()
{
    // The texts are read again in the new language.
    connect(&utils::Language::instance(), &utils::Language::changed, this, &Upload::infoChanged);
    connect(this, &Upload::update, this, &Upload::infoChanged);
}

void Upload::setFileSize(QString const& size)
{
    // The size arrives as ready text and is kept as given, with no parsing here.
    m_fileSize = size;
    emit fileSizeChanged();
}

QString Upload::info() const
{
    return QObject::tr("2. Select the receiver as one of the USB drive (~130MB, root folder) to upload the file.");
}

} // namespace razero::model::tools::fw_loader::stage
