#pragma once

#include <QStringList>

namespace kit {

// The ordered record of what a view did to a stand-in: operations and
// signals by name ("update", "selected(2)"), property writes as
// "name=value" ("index=2").
class CallLog
{
public:
    void add(QString const& call) { calls_.append(call); }
    void clear() { calls_.clear(); }
    QStringList const& list() const { return calls_; }

    // How many entries are the call `name`, a write of `name` or an
    // invocation of `name` with arguments.
    int count(QString const& name) const
    {
        int n = 0;
        for (QString const& call : calls_) {
            if (call == name || call.startsWith(name + QLatin1Char('='))
                || call.startsWith(name + QLatin1Char('(')))
                ++n;
        }
        return n;
    }

private:
    QStringList calls_;
};

} // namespace kit
