#pragma once

#include "receiver/data/control/IEdit.h"
#include "receiver/data/control/IReadWriteObserver.h"
#include "utils/Language.h"

#include <QObject>
#include <QString>

namespace receiver::model::control {

// An editable receiver value for QML. Writing `value` sends it; the property
// shows the new text once the receiver's answer has been read back. A
// refused write gives `error()` and reads the value back; a write without
// answer gives `timeout()`, and the acceptance that comes after it
// `recovered()`: what was said of the time-out no longer holds (a refusal
// after it gives `error()`). `reported()` follows every read the template
// tells of, a refusal and a time-out: `value` is what the receiver holds as
// far as the model knows, also where it did not change, for a view that
// still shows the text written.
class Edit : public QObject, public receiver::data::control::IReadWriteObserver
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit Edit(receiver::data::control::IEdit& data)
        : m_data(data)
    {
        // Titles and choices are read in the language of the moment.
        connect(&utils::Language::instance(), &utils::Language::changed, this, &Edit::nameChanged);
        m_data.attachObserver(this);
        connect(this, &Edit::update, this, [this] { m_data.request(); });
    }

    QString name() const;
    QString value() const;
    void setValue(QString const& value);

    void dataUpdated() override;
    void validSendOccured() override;
    void errorSendOccured() override;
    void timeoutOccured() override;

signals:
    void update();
    void idle();
    void nameChanged();
    void valueChanged();
    void error();
    void timeout();
    void recovered();
    void reported();

private:
    receiver::data::control::IEdit& m_data;
    // A time-out was told, and no verdict came since.
    bool m_timedOut = false;
};

} // namespace receiver::model::control
