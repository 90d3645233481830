#pragma once

#include <QString>
#include <QStringList>

namespace utils::model::images {

// The image sources of one tool-bar button: the normal icon and the one shown
// while the pointer hovers it.
class ClickableImage
{
public:
    ClickableImage() = default;
    ClickableImage(QString normal, QString hover);

    // The icons "qrc:/assets/<name>U.svg" (normal) and "<name>F.svg" (hover).
    static ClickableImage fromName(const QString& name);

    const QString& normal() const { return m_normal; }
    const QString& hover() const { return m_hover; }
    // [normal, hover], as the tool-bar buttons take them.
    QStringList sources() const { return {m_normal, m_hover}; }

private:
    QString m_normal;
    QString m_hover;
};

} // namespace utils::model::images
