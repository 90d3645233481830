#pragma once

#include "utils/data/control/String.h"

#include <QByteArrayView>
#include <QString>

namespace razero_modem::data {
class IChanges;
}

namespace razero_modem::data::command::data {
class IHelper;
}

namespace razero_modem::data::command::data {

// A text parameter of the modem. The first value after construction or a
// clear is the value the modem reported; every later one goes to the change
// list as an edit. Its title is read from the titles table at every read, so
// that it follows the language.
class String final : public utils::data::control::String
{
public:
    String(QByteArrayView group, QByteArrayView param, IHelper& helper, IChanges& changes);

    QString name() const override;
    void clear(Clear what) override;
    void afterSetValue() override;

    // Stores the text; the flag tells whether it differed.
    void setText(QString&& text);
    // The title, with its flag telling whether it differed.
    void setTitle(QString const& title);
    // Before the user's first edit of a parameter that the modem did not
    // report: the current text counts as reported, so the edit is recorded.
    void settle();

private:
    QByteArrayView const m_group;
    QByteArrayView const m_param;
    IHelper& m_helper;
    IChanges& m_changes;
    QString m_initValue;
    bool m_received = false;
};

} // namespace razero_modem::data::command::data
