#pragma once

#include "settings/ISettingValue.h"

#include <QMap>
#include <QObject>
#include <QStringList>

#include <functional>

namespace receiver::model::tools::ntrip::client {

// One choice of the NTRIP client: an integer setting, the field of the
// request it feeds, and the texts shown for its values 0 to n-1. A stored
// value outside the texts becomes the index past the last text, and is
// written back as such.
class Choice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList values READ values NOTIFY valuesChanged)
    Q_PROPERTY(qsizetype index READ index WRITE setIndex NOTIFY indexChanged)

public:
    using Texts = std::function<QMap<int, QString>()>;
    using Field = std::function<void(int)>;

    // texts is asked again whenever the list is rebuilt.
    Choice(settings::ISettingValue<int>& setting, Field field, Texts texts);

    QStringList values() const { return m_values; }
    qsizetype index() const { return m_index; }
    // Stores the index in the field and the setting; the views offer only
    // valid indexes.
    void setIndex(qsizetype index);

signals:
    void valuesChanged();
    void indexChanged();
    void setValue(qsizetype index);

protected:
    // Builds the list of texts anew and announces it.
    void rebuild();

private:
    settings::ISettingValue<int>& m_setting;
    Field const m_field;
    Texts const m_texts;
    QList<int> m_keys;
    QStringList m_values;
    qsizetype m_index = 0;
};

} // namespace receiver::model::tools::ntrip::client
