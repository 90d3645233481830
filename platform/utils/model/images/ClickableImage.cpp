/*
 * Turns a base name into the two icon sources of a button: save gives qrc:/assets/saveU.svg and
 * qrc:/assets/saveF.svg.
 */
#include "utils/model/images/ClickableImage.h"

#include <utility>

namespace utils::model::images {

ClickableImage::ClickableImage(QString normal, QString hover)
    : m_normal(std::move(normal))
    , m_hover(std::move(hover))
{
}

ClickableImage ClickableImage::fromName(const QString& name)
{
    return {QStringLiteral("qrc:/assets/%1U.svg").arg(name), QStringLiteral("qrc:/assets/%1F.svg").arg(name)};
}

} // namespace utils::model::images
