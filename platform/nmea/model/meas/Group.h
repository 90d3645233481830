#pragma once

#include "utils/model/control/String.h"

#include <QList>
#include <QObject>

#include <initializer_list>

namespace nmea::model::meas {

// One group of measurement rows; refresh() brings every row up to date with
// the texts of the data side.
class Group : public QObject
{
    Q_OBJECT

public:
    void refresh()
    {
        for (auto* text : m_texts)
            emit text->update();
    }

protected:
    Group() = default;

    void show(std::initializer_list<utils::model::control::String*> texts) { m_texts = texts; }

private:
    QList<utils::model::control::String*> m_texts;
};

} // namespace nmea::model::meas
